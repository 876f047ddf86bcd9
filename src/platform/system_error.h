#pragma once
// How an operating-system error reads in a report: its kind, then the system's own text in
// parentheses, e.g. "does not exist (No such file or directory)".
#include <string>
#include <string_view>

namespace quorvex {

// The kind of an errno value ("does not exist", "permission denied", ...).
std::string_view errorKind(int err);

// "KIND (SYSTEM TEXT)" for an errno value.
std::string describeError(int err);

// Fails plainly with "OPERATION: KIND (SYSTEM TEXT)".
[[noreturn]] void failSystem(std::string_view operation, int err);

}  // namespace quorvex
