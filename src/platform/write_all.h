#pragma once
// Writing a whole buffer to a file descriptor, telling a reader that has gone apart from
// every other failure.
#include <string_view>

namespace quorvex {

enum class WriteStatus { Written, BrokenPipe };

// Writes all of DATA to FD (blocking). A closed reading end gives BrokenPipe and never a
// SIGPIPE; any other failure fails plainly with "OPERATION: KIND (SYSTEM TEXT)".
WriteStatus writeAll(int fd, std::string_view data, std::string_view operation);

}  // namespace quorvex
