/*
 * Turns errno values into report text: errorKind finds a coarse kind by a linear search of a fixed
 * table, describeError adds the system's strerror text in parentheses, and failSystem puts the
 * operation's name in front and fails through failPlain.
 */
#include "platform/system_error.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/failure.h"

namespace quorvex {
namespace {

// errno values grouped by the kind a report names them with; anything else is "failed".
struct KindRow {
  int err;
  std::string_view kind;
};
// Several errno values share one kind; the first matching row wins, so a value listed twice would
// take its earlier kind.
constexpr KindRow kKinds[] = {
    {ENOENT, "does not exist"},        {ENOTDIR, "does not exist"},        {ENXIO, "does not exist"},
    {ESRCH, "does not exist"},         {EACCES, "permission denied"},      {EPERM, "permission denied"},
    {EROFS, "permission denied"},      {EEXIST, "already exists"},         {EBUSY, "resource busy"},
    {ETXTBSY, "resource busy"},        {EAGAIN, "resource exhausted"},     {ENOMEM, "resource exhausted"},
    {ENOSPC, "resource exhausted"},    {EMFILE, "resource exhausted"},     {ENFILE, "resource exhausted"},
    {E2BIG, "resource exhausted"},     {EDQUOT, "resource exhausted"},     {EPIPE, "resource vanished"},
    {ECONNRESET, "resource vanished"}, {EINVAL, "invalid argument"},       {ENOEXEC, "invalid argument"},
    {ELOOP, "invalid argument"},       {ENAMETOOLONG, "invalid argument"}, {EBADF, "invalid argument"},
    {EISDIR, "inappropriate type"},    {EIO, "hardware fault"},            {EINTR, "interrupted"},
    {EFBIG, "unsatisfied constraints"}, {ENOSYS, "unsupported operation"}, {EOPNOTSUPP, "unsupported operation"},
};

}  // namespace

std::string_view errorKind(int err) {
  for (const auto& row : kKinds)
    if (row.err == err) return row.kind;
  // Any value the table lacks, 0 included, reads as "failed".
  return "failed";
}

// For EACCES this gives "permission denied (Permission denied)" with the usual C library text.
std::string describeError(int err) {
  std::string text(errorKind(err));
  text += " (";
  text += std::strerror(err);
  text += ')';
  return text;
}

// failPlain must not return, since the header declares failSystem noreturn.
void failSystem(std::string_view operation, int err) {
  std::string message(operation);
  message += ": ";
  message += describeError(err);
  failPlain(std::move(message));
}

}  // namespace quorvex
