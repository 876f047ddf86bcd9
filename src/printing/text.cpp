/*
 * Holds output text in a TextBuffer whose room comes in growing pieces, with indenting, padding
 * and surrogate-replacing helpers around it. Appends fill the current piece, and what does not fit
 * goes to startPiece, which moves the full piece into earlier_ and opens a larger one. view and
 * insert gather all pieces into one first, and truncate steps back through them with dropPieces.
 * The string helpers check sizes before allocating and stop the run through failPlain.
 */
#include "printing/text.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "common/failure.h"

namespace quorvex {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The three-byte UTF-8 form of a surrogate starts at s[i]: ED, then A0..BF, then a
// continuation byte.
bool surrogateAt(std::string_view s, std::size_t i) {
  // The i + 2 bound keeps all three bytes in range, and masking the second byte with E0 accepts
  // only A0..BF, so ED 80..9F (U+D000..U+D7FF) passes unchanged.
  return i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xED &&
         (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0xA0 && isContinuation(s[i + 2]);
}

// Code points of UTF-8 text: every byte that does not continue a sequence starts one.
std::int64_t codePointCount(std::string_view text) {
  std::int64_t n = 0;
  for (char c : text) n += isContinuation(c) ? 0 : 1;
  return n;
}

// An empty string with room for `extra` more bytes than `base`; a size that does not fit, or
// memory that cannot be had, stops the run.
std::string withRoom(std::int64_t extra, std::size_t base) {
  std::string out;
  // Checked before reserving so that extra + base cannot wrap; every caller here passes a positive
  // extra.
  if (static_cast<std::uint64_t>(extra) > out.max_size() - base) failPlain("overflow");
  try {
    out.reserve(static_cast<std::size_t>(extra) + base);
  } catch (const std::bad_alloc&) {
    failPlain("out of memory");
  } catch (const std::length_error&) {
    failPlain("out of memory");
  }
  return out;
}

template <class Out>
void replaceSurrogatesInto(Out& out, std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (surrogateAt(s, i)) {
      out += kReplacementCharacter;
      // Together with the loop's ++i this skips all three bytes of the form.
      i += 2;
    } else {
      out += s[i];
    }
  }
}

}  // namespace

void TextBuffer::startPiece(std::size_t n) {
  constexpr std::size_t kFirstRoom = 64;
  const std::size_t limit = max_size();
  if (n > limit - size()) throw std::length_error("TextBuffer::startPiece");
  // The first piece gets 64 bytes and each later one doubles the last room, capped at the limit,
  // unless n needs more: with room_ 64 and n 10 the new room is 128.
  const std::size_t room = std::max({kFirstRoom, n, room_ <= limit / 2 ? room_ * 2 : limit});
  // Everything that can fail comes before the current piece is handed on.
  std::unique_ptr<char[]> data(new char[room]);
  if (used_ != 0 && earlier_.size() == earlier_.capacity()) earlier_.reserve(2 * earlier_.size() + 4);
  if (data_ != nullptr) {
    // An empty current piece is freed rather than kept, so earlier_ never holds a piece without
    // bytes.
    if (used_ == 0) {
      data_.reset();
    } else {
      earlier_.push_back(Piece{std::move(data_), used_, room_});
      before_ += used_;
    }
  }
  data_ = std::move(data);
  used_ = 0;
  room_ = room;
}

void TextBuffer::spill(const char* s, std::size_t n) {
  const std::size_t fits = room_ - used_;
  if (fits != 0) {
    // The current piece is filled to its end before the rest opens a new piece, so the bytes stay
    // in order across pieces.
    std::memcpy(data_.get() + used_, s, fits);
    used_ += fits;
  }
  startPiece(n - fits);
  std::memcpy(data_.get(), s + fits, n - fits);
  used_ = n - fits;
}

void TextBuffer::append(std::size_t n, char c) {
  while (n > room_ - used_) {
    const std::size_t fits = room_ - used_;
    if (fits != 0) std::memset(data_.get() + used_, c, fits);
    used_ += fits;
    n -= fits;
    startPiece(n);
  }
  if (n != 0) std::memset(data_.get() + used_, c, n);
  used_ += n;
}

void TextBuffer::dropPieces(std::size_t n) {
  // Pops whole pieces until the last one popped holds byte n; the old current piece and the later
  // bytes are discarded.
  while (n < before_) {
    Piece& last = earlier_.back();
    data_ = std::move(last.data);
    used_ = last.used;
    room_ = last.room;
    before_ -= used_;
    earlier_.pop_back();
  }
}

void TextBuffer::gather() {
  const std::size_t total = size();
  // Only view calls this, with earlier_ non-empty; afterwards the single piece is exactly full, so
  // the next non-empty append opens a new piece.
  std::unique_ptr<char[]> data(new char[total]);
  std::size_t at = 0;
  for (const Piece& piece : earlier_) {
    std::memcpy(data.get() + at, piece.data.get(), piece.used);
    at += piece.used;
  }
  if (used_ != 0) std::memcpy(data.get() + at, data_.get(), used_);
  earlier_.clear();
  before_ = 0;
  data_ = std::move(data);
  used_ = total;
  room_ = total;
}

std::string TextBuffer::str(std::size_t spare) const {
  // Copies the pieces in place without gathering, so a const text can be read out.
  std::string out;
  out.reserve(size() + spare);
  for (const Piece& piece : earlier_) out.append(piece.data.get(), piece.used);
  out.append(data_.get(), used_);
  return out;
}

void TextBuffer::insert(std::size_t at, std::string_view s) {
  const std::size_t n = s.size();
  if (n == 0) return;
  view();
  const std::size_t tail = used_ - at;
  // Without room, startPiece opens a piece big enough for the whole text: "abcd" in a full
  // four-byte piece with "X" inserted at 1 gets room 64 and becomes "aXbcd".
  if (n > room_ - used_) startPiece(used_ + n);
  // A new piece is empty: the text is gathered back into it around the inserted bytes.
  if (used_ == 0 && !earlier_.empty()) {
    Piece old = std::move(earlier_.back());
    earlier_.pop_back();
    before_ -= old.used;
    std::memcpy(data_.get(), old.data.get(), at);
    std::memcpy(data_.get() + at + n, old.data.get() + at, tail);
  } else {
    std::memmove(data_.get() + at + n, data_.get() + at, tail);
  }
  std::memcpy(data_.get() + at, s.data(), n);
  used_ = at + n + tail;
}

std::string packText(std::string_view s) {
  std::string out;
  appendPacked(out, s);
  return out;
}

void appendReplacingSurrogates(std::string& out, std::string_view s) { replaceSurrogatesInto(out, s); }
void appendReplacingSurrogates(TextBuffer& out, std::string_view s) { replaceSurrogatesInto(out, s); }

std::string indent(std::int64_t level, std::string_view text) {
  if (level <= 0) return std::string(text);
  std::int64_t prefix = 0;
  // A product that wraps stops the run; level 2 gives a prefix of 8 bytes.
  if (__builtin_mul_overflow(level, static_cast<std::int64_t>(indentUnit.size()), &prefix)) failPlain("overflow");
  std::string out = withRoom(prefix, text.size());
  for (std::int64_t i = 0; i < level; ++i) out += indentUnit;
  out += text;
  return out;
}

void writeDeepIndent(TextBuffer& out, std::int64_t level) {
  std::int64_t prefix = 0;
  if (__builtin_mul_overflow(level, static_cast<std::int64_t>(indentUnit.size()), &prefix)) failPlain("overflow");
  if (static_cast<std::uint64_t>(prefix) > out.max_size() - out.size()) failPlain("overflow");
  try {
    // Every byte of indentUnit is a space, so prefix copies of its first byte equal level copies
    // of the unit.
    out.append(static_cast<std::size_t>(prefix), indentUnit[0]);
  } catch (const std::bad_alloc&) {
    failPlain("out of memory");
  } catch (const std::length_error&) {
    failPlain("out of memory");
  }
}

std::string padRight(std::int64_t width, std::string_view text) {
  // Width counts code points, not bytes: width 5 with "é" (two bytes, one code point) gives fill 4
  // and a six-byte result.
  std::int64_t fill = width - codePointCount(text);
  if (fill <= 0) return std::string(text);
  std::string out = withRoom(fill, text.size());
  out += text;
  out.append(static_cast<std::size_t>(fill), spaceText[0]);
  return out;
}

std::string padLeft(std::int64_t width, std::string_view text) {
  std::int64_t fill = width - codePointCount(text);
  if (fill <= 0) return std::string(text);
  std::string out = withRoom(fill, text.size());
  out.append(static_cast<std::size_t>(fill), spaceText[0]);
  out += text;
  return out;
}

}  // namespace quorvex
