// Placeholder so the stage library exists until its first file lands.
namespace quorvex {}
