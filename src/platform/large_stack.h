#pragma once
// Runs work on a thread with a very large stack, so that plain recursion over deep inputs
// (long instruction lists, deeply nested expressions) cannot overflow it.
#include <cstddef>
#include <functional>
#include <string_view>

namespace quorvex {

// The stack reserved for the work: address space only; pages are committed as touched.
inline constexpr std::size_t kLargeStackBytes = std::size_t{4} << 30;

// Runs WORK to its end on a thread with a stack of about STACK_BYTES (less when the system
// refuses that much) and waits for it; an exception thrown by WORK is rethrown here. When no
// such thread can be made, WORK runs on the calling thread.
//
// Should WORK still run off the end of that stack (only input far deeper than any Python
// compiler makes can), the process does not crash: it writes the stack-overflow report to
// standard error and exits with status 1.
void runWithLargeStack(const std::function<void()>& work, std::size_t stackBytes = kLargeStackBytes);

// The text written on a stack overflow (at most 1 KiB is kept); "stack overflow\n" until set.
void setStackOverflowReport(std::string_view text);

}  // namespace quorvex
