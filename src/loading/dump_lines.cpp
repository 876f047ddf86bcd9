#include "loading/dump_lines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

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
  // looking at every byte; on x86-64 sixty-four bytes are looked at at once.
#if defined(__SSE2__)
  const __m128i feeds = _mm_set1_epi8('\n');
  // Sixty-four bytes at a time: four sixteen-byte looks make one mask of line feeds.
  auto feedsAt = [&](const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feeds))));
  };
  for (; end - at >= 64; at += 64) {
    std::uint64_t mask = feedsAt(at) | feedsAt(at + 16) << 16 | feedsAt(at + 32) << 32 | feedsAt(at + 48) << 48;
    // Room for sixty-four lines is asked for once, not once a line.
    if (outEnd - out >= 64) {
      for (; mask != 0; mask &= mask - 1) put(at + static_cast<unsigned>(std::countr_zero(mask)));
    } else {
      for (; mask != 0; mask &= mask - 1) add(at + static_cast<unsigned>(std::countr_zero(mask)));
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
  storage->whole = std::move(text);
  std::string_view all = storage->whole;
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

namespace {
// The size of a piece of a stream's text, and the least room a read is given.
constexpr std::size_t kPieceSize = std::size_t{1} << 16;
constexpr std::size_t kLeastRoom = std::size_t{1} << 12;
}  // namespace

bool DumpLines::Storage::more() {
  if (!source) return false;
  if (room - filled < kLeastRoom) {
    // A new piece, begun with the line not yet ended (room for twice as much, so a long line
    // is copied a bounded number of times).
    const std::size_t carried = filled - started;
    const std::size_t size = std::max(kPieceSize, 2 * carried + kLeastRoom);
    auto next = std::make_unique_for_overwrite<char[]>(size);
    if (carried != 0) std::memcpy(next.get(), piece + started, carried);
    piece = pieces.emplace_back(std::move(next)).get();
    room = size;
    filled = carried;
    started = 0;
  }
  const std::size_t got = source(std::span<char>(piece + filled, room - filled));
  if (got == 0) {
    source = nullptr;
    if (filled == started) return false;
    lines.push_back(Line{piece + started, filled - started});
    started = filled;
    return true;
  }
  // The text from the line not yet ended on; the part of it read before holds no line feed.
  const std::string_view text(piece + started, filled + got - started);
  started += cut(text, filled - started);
  filled += got;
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
