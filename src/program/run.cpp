// Placeholder so the stage library exists until the run lands.
namespace quorvex {}
