#include "loading/dump_lines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvex {
void DumpLines::Storage::cut(std::string_view text) {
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
  const char* at = text.data();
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
}

DumpLines DumpLines::split(std::string text) {
  auto storage = std::make_shared<Storage>();
  // A last line without a line feed gets one; the padding follows the text.
  if (!text.empty() && text.back() != '\n') text += '\n';
  const std::size_t size = text.size();
  text.append(kPadding, '\0');
  storage->whole = std::move(text);
  storage->pieces.push_back(Piece{storage->whole.data(), size});
  return DumpLines(std::move(storage), 0, kOpen, Position{0, 0});
}

DumpLines DumpLines::stream(Source source) {
  auto storage = std::make_shared<Storage>();
  storage->source = std::move(source);
  return DumpLines(std::move(storage), 0, kOpen, Position{0, 0});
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
    const std::size_t started = pieces.empty() ? 0 : pieces.back().end;
    const std::size_t carried = filled - started;
    const std::size_t size = std::max(kPieceSize, 2 * carried + kLeastRoom);
    auto next = std::make_unique_for_overwrite<char[]>(size + kPadding);
    if (carried != 0) std::memcpy(next.get(), pieces.back().text + started, carried);
    pieces.push_back(Piece{owned.emplace_back(std::move(next)).get(), 0});
    room = size;
    filled = carried;
  }
  Piece& piece = pieces.back();
  const std::size_t got = source(std::span<char>(piece.text + filled, room - filled));
  std::memset(piece.text + filled + got, 0, kPadding);
  if (got == 0) {
    source = nullptr;
    if (filled == piece.end) return false;
    // The last line, which has no line feed, is given one (there is room for it).
    piece.text[filled++] = '\n';
    piece.end = filled;
    return true;
  }
  // The lines the text read ends: up to its last line feed.
  for (std::size_t k = filled + got; k > filled; --k) {
    if (piece.text[k - 1] == '\n') {
      piece.end = k;
      break;
    }
  }
  filled += got;
  return true;
}

void DumpLines::Storage::upTo(std::size_t n) {
  while (lines.size() < n) {
    if (cutPiece < pieces.size()) {
      const Piece& piece = pieces[cutPiece];
      if (cutOffset < piece.end) {
        cut(std::string_view(piece.text + cutOffset, piece.end - cutOffset));
        cutOffset = piece.end;
        continue;
      }
      if (cutPiece + 1 < pieces.size()) {
        ++cutPiece;
        cutOffset = 0;
        continue;
      }
    }
    if (!more()) return;
  }
}

DumpLines::Position DumpLines::Storage::positionOf(std::size_t i) const {
  const char* data = lines[i].data;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (data >= pieces[p].text && data < pieces[p].text + pieces[p].end)
      return Position{p, static_cast<std::size_t>(data - pieces[p].text)};
  }
  return Position{pieces.size(), 0};  // not reached: every line lies in a piece
}

DumpLines::LineReader::LineReader(const DumpLines& lines)
    : storage_(lines.storage_), index_(lines.begin_), end_(lines.end_) {
  Position at = lines.position_;
  if (at.piece == Position::kUnknown) {
    // A window made by position: where its first line lies, or the end of the text.
    storage_->upTo(index_ + 1);
    if (index_ < storage_->lines.size()) {
      at = storage_->positionOf(index_);
    } else {
      at = storage_->pieces.empty() ? Position{0, 0} : Position{storage_->pieces.size() - 1, storage_->pieces.back().end};
    }
  }
  piece_ = at.piece;
  offset_ = at.offset;
}

bool DumpLines::LineReader::refill() {
  Storage& storage = *storage_;
  for (;;) {
    if (piece_ < storage.pieces.size()) {
      const Piece& piece = storage.pieces[piece_];
      if (at_ == nullptr) at_ = piece.text + offset_;
      limit_ = piece.text + piece.end;
      if (at_ < limit_) return true;
      if (piece_ + 1 < storage.pieces.size()) {
        // The piece's lines are all read (the line not yet ended went on into the next).
        ++piece_;
        at_ = storage.pieces[piece_].text;
        continue;
      }
    }
    if (!storage.more()) return false;
  }
}

DumpLines DumpLines::LineReader::rest() const {
  const Position at = at_ == nullptr ? Position{piece_, offset_}
                                     : Position{piece_, static_cast<std::size_t>(at_ - storage_->pieces[piece_].text)};
  return DumpLines(storage_, index_, end_, at);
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
