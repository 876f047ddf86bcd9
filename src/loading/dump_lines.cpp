#include "loading/dump_lines.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvex {
namespace {

// Calls found(i) for the position of every line feed in TEXT, in order. A dump's lines are a
// few characters long, so a search call per line costs more than looking at every byte; on
// x86-64 sixteen bytes are looked at at once.
template <class Found>
void eachLineFeed(std::string_view text, Found&& found) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i feeds = _mm_set1_epi8('\n');
  for (; i + 16 <= text.size(); i += 16) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feeds)));
    while (mask != 0) {
      found(i + static_cast<std::size_t>(__builtin_ctz(mask)));
      mask &= mask - 1;
    }
  }
#endif
  for (; i < text.size(); ++i) {
    if (text[i] == '\n') found(i);
  }
}

}  // namespace

DumpLines DumpLines::split(std::string text) {
  auto storage = std::make_shared<Storage>();
  std::string_view all = storage->pieces.emplace_back(std::move(text));
  auto& lines = storage->lines;
  lines.reserve(all.size() / 3 + 1);  // about one line feed in three bytes
  std::size_t start = 0;
  eachLineFeed(all, [&](std::size_t feed) {
    lines.emplace_back(all.data() + start, feed - start);
    start = feed + 1;
  });
  if (start != all.size()) lines.push_back(all.substr(start));
  std::size_t count = lines.size();
  return DumpLines(std::move(storage), 0, count);
}

DumpLines DumpLines::stream(Source source) {
  auto storage = std::make_shared<Storage>();
  storage->source = std::move(source);
  return DumpLines(std::move(storage), 0, kOpen);
}

bool DumpLines::Storage::more() {
  if (!source) return false;
  // The line carried over begins the new piece, so every line lies within one piece.
  std::string piece = std::move(carried);
  carried.clear();
  const std::size_t carriedLength = piece.size();
  if (!source(piece)) {
    source = nullptr;
    if (piece.empty()) return false;
    lines.push_back(pieces.emplace_back(std::move(piece)));
    return true;
  }
  std::string_view all = pieces.emplace_back(std::move(piece));
  // About one line feed in three bytes; growing at least twofold keeps pieces of any size linear.
  const std::size_t expected = lines.size() + (all.size() - carriedLength) / 3 + 1;
  if (expected > lines.capacity()) lines.reserve(std::max(expected, 2 * lines.capacity()));
  std::size_t start = 0;
  eachLineFeed(all.substr(carriedLength), [&](std::size_t feed) {
    feed += carriedLength;
    lines.emplace_back(all.data() + start, feed - start);
    start = feed + 1;
  });
  carried.assign(all.substr(start));
  return true;
}

DumpLines DumpLines::of(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += '\n';
  }
  return split(std::move(text));
}

}  // namespace quorvex
