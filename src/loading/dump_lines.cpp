#include "loading/dump_lines.h"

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
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
    for (; mask != 0; mask &= mask - 1) found(i + static_cast<std::size_t>(__builtin_ctz(mask)));
  }
#endif
  for (; i < text.size(); ++i) {
    if (text[i] == '\n') found(i);
  }
}

}  // namespace

std::size_t DumpLines::Storage::cut(std::string_view text, std::size_t from) {
  const std::string_view rest = text.substr(from);
  const char* start = text.data();
  std::span<Line> room = lines.room();
  std::size_t used = 0;
  eachLineFeed(rest, [&](std::size_t feed) {
    if (used == room.size()) {
      lines.added(used);
      room = lines.room();
      used = 0;
    }
    const char* end = rest.data() + feed;
    room[used++] = Line{start, static_cast<std::size_t>(end - start)};
    start = end + 1;
  });
  lines.added(used);
  return static_cast<std::size_t>(start - text.data());
}

DumpLines DumpLines::split(std::string text) {
  auto storage = std::make_shared<Storage>();
  std::string_view all = storage->pieces.emplace_back(std::move(text));
  const std::size_t start = storage->cut(all, 0);
  if (start != all.size()) storage->lines.push_back(Line{all.data() + start, all.size() - start});
  std::size_t count = storage->lines.size();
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
    std::string_view last = pieces.emplace_back(std::move(piece));
    lines.push_back(Line{last.data(), last.size()});
    return true;
  }
  std::string_view all = pieces.emplace_back(std::move(piece));
  carried.assign(all.substr(cut(all, carriedLength)));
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
