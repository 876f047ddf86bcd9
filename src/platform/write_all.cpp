/*
 * Writes a buffer in full under a SigpipeGuard, retrying after interrupted and partial writes, so
 * a reader that has gone shows as BrokenPipe rather than a signal.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

#include "platform/sigpipe_guard.h"
#include "platform/system_error.h"

namespace quorvex {

WriteStatus writeAll(int fd, std::string_view data, std::string_view operation) {
  SigpipeGuard guard;
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) return WriteStatus::BrokenPipe;
      failSystem(operation, errno);
    }
    // A partial write drops only the bytes written, and the loop sends the rest.
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return WriteStatus::Written;
}

}  // namespace quorvex
