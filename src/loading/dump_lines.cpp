#include "loading/dump_lines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvex {
std::size_t DumpLines::Storage::cut(std::string_view text, std::size_t from) {
  const char* start = text.data();
  std::span<Line> room = lines.room();
  Line* out = room.data();
  Line* outBegin = out;
  Line* outEnd = out + room.size();
  // Ends the line that the line feed at FEED ends, where there is room for it.
  auto put = [&](const char* feed) {
    *out++ = Line{start, static_cast<std::size_t>(feed - start)};
    start = feed + 1;
  };
  // The same, first making room where there is none.
  auto add = [&](const char* feed) {
    if (out == outEnd) {
      lines.added(static_cast<std::size_t>(out - outBegin));
      room = lines.room();
      out = outBegin = room.data();
      outEnd = out + room.size();
    }
    put(feed);
  };
  const char* at = text.data() + from;
  const char* const end = text.data() + text.size();
  // A dump's lines are a few characters long, so a search call per line costs more than
  // looking at every byte; on x86-64 sixteen bytes are looked at at once.
#if defined(__SSE2__)
  const __m128i feeds = _mm_set1_epi8('\n');
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feeds)));
    // Room for sixteen lines is asked for once, not once a line.
    if (outEnd - out >= 16) {
      for (; mask != 0; mask &= mask - 1) put(at + __builtin_ctz(mask));
    } else {
      for (; mask != 0; mask &= mask - 1) add(at + __builtin_ctz(mask));
    }
  }
#endif
  for (; at < end; ++at) {
    if (*at == '\n') add(at);
  }
  lines.added(static_cast<std::size_t>(out - outBegin));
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
