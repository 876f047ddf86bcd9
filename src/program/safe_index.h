#pragma once
// Picking an element of a list by index, with a fallback for an index the list lacks.
#include <cstdint>
#include <vector>

namespace quorvex {

// F applied to element INDEX of LIST, or FALLBACK() when there is no such element (an
// index past the end or a negative one). FALLBACK is called only then, so it may fail.
template <class T, class F, class G>
auto safeIndex(std::int64_t index, const std::vector<T>& list, F&& f, G&& fallback) -> decltype(f(list.front())) {
  if (index < 0 || static_cast<std::uint64_t>(index) >= list.size()) return fallback();
  return f(list[static_cast<std::size_t>(index)]);
}

}  // namespace quorvex
