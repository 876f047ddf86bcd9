#include "loading/integer_reader.h"

#include <array>
#include <optional>

#include "common/failure.h"

namespace quorvex {
namespace {

// Code points counted as white space: the ASCII ones, no-break space and the other
// Unicode space separators.
constexpr std::array<char32_t, 22> kSpaces = {
    U' ', U'\t', U'\n', U'\v', U'\f', U'\r', U'\u00A0', U'\u1680', U'\u2000', U'\u2001', U'\u2002',
    U'\u2003', U'\u2004', U'\u2005', U'\u2006', U'\u2007', U'\u2008', U'\u2009', U'\u200A', U'\u202F',
    U'\u205F', U'\u3000'};

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  void skipSpaces() {
    while (std::size_t width = spaceWidth()) pos_ += width;
  }
  bool atEnd() const { return pos_ == text_.size(); }
  bool take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  std::optional<char> peek(std::size_t ahead = 0) const {
    if (pos_ + ahead < text_.size()) return text_[pos_ + ahead];
    return std::nullopt;
  }
  void advance(std::size_t n) { pos_ += n; }

 private:
  // The length in bytes of the white-space character at the cursor, or 0.
  std::size_t spaceWidth() const {
    if (pos_ >= text_.size()) return 0;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text_[pos_ + i]); };
    char32_t c = 0;
    std::size_t width = 0;
    unsigned char lead = byte(0);
    if (lead < 0x80) {
      c = lead;
      width = 1;
    } else if ((lead & 0xE0) == 0xC0 && pos_ + 1 < text_.size()) {
      c = (char32_t{lead} & 0x1F) << 6 | (byte(1) & 0x3F);
      width = 2;
    } else if ((lead & 0xF0) == 0xE0 && pos_ + 2 < text_.size()) {
      c = (char32_t{lead} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 | (byte(2) & 0x3F);
      width = 3;
    } else {
      return 0;
    }
    for (std::size_t i = 1; i < width; ++i)
      if ((byte(i) & 0xC0) != 0x80) return 0;
    for (char32_t space : kSpaces)
      if (c == space) return width;
    return 0;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

[[noreturn]] void noParse() { failPlain("Prelude.read: no parse"); }

std::optional<unsigned> digitValue(char c, unsigned base) {
  unsigned value = 0;
  if (c >= '0' && c <= '9') value = static_cast<unsigned>(c - '0');
  else if (c >= 'a' && c <= 'f') value = static_cast<unsigned>(c - 'a' + 10);
  else if (c >= 'A' && c <= 'F') value = static_cast<unsigned>(c - 'A' + 10);
  else return std::nullopt;
  if (value >= base) return std::nullopt;
  return value;
}

// One run of at least one digit of BASE, accumulated with 64-bit wrap-around.
std::uint64_t readDigits(Cursor& cursor, unsigned base) {
  std::uint64_t value = 0;
  bool any = false;
  while (auto c = cursor.peek()) {
    auto digit = digitValue(*c, base);
    if (!digit) break;
    value = value * base + *digit;
    any = true;
    cursor.advance(1);
  }
  if (!any) noParse();
  return value;
}

// The unsigned number at the cursor: 0x/0o prefixed when a digit of that base follows the
// prefix, decimal otherwise.
std::uint64_t readMagnitude(Cursor& cursor) {
  auto first = cursor.peek();
  if (!first || !digitValue(*first, 10)) noParse();
  if (*first == '0') {
    auto mark = cursor.peek(1);
    auto digit = cursor.peek(2);
    unsigned base = 0;
    if (mark == 'x' || mark == 'X') base = 16;
    if (mark == 'o' || mark == 'O') base = 8;
    if (base != 0 && digit && digitValue(*digit, base)) {
      cursor.advance(2);
      return readDigits(cursor, base);
    }
  }
  return readDigits(cursor, 10);
}

// A number with its optional minus sign, inside any number of balanced parentheses.
std::uint64_t readParenthesised(Cursor& cursor) {
  cursor.skipSpaces();
  if (cursor.take('(')) {
    std::uint64_t value = readParenthesised(cursor);
    cursor.skipSpaces();
    if (!cursor.take(')')) noParse();
    return value;
  }
  bool negative = false;
  if (cursor.take('-')) {
    cursor.skipSpaces();
    negative = true;
  }
  std::uint64_t magnitude = readMagnitude(cursor);
  return negative ? std::uint64_t{0} - magnitude : magnitude;
}

}  // namespace

std::int64_t readIntegerInFull(std::string_view line) {
  Cursor cursor(line);
  std::uint64_t value = readParenthesised(cursor);
  cursor.skipSpaces();
  if (!cursor.atEnd()) noParse();
  return static_cast<std::int64_t>(value);
}

}  // namespace quorvex
