#pragma once
// Runs work on a thread with a very large stack, so that plain recursion over deep inputs
// (long instruction lists, deeply nested expressions) cannot overflow it.
#include <cstddef>
#include <functional>

namespace quorvex {

// The stack reserved for the work: address space only; pages are committed as touched.
inline constexpr std::size_t kLargeStackBytes = std::size_t{4} << 30;

// Runs WORK to its end on a thread with a stack of about kLargeStackBytes (less when the
// system refuses that much) and waits for it; an exception thrown by WORK is rethrown
// here. When no such thread can be made, WORK runs on the calling thread.
void runWithLargeStack(const std::function<void()>& work);

}  // namespace quorvex
