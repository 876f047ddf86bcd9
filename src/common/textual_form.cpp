/*
 * Writes a string literal in the textual form. Each UTF-8 code point is decoded; quotes and
 * backslashes are escaped, printable ASCII passes through, control characters get their names and
 * other code points their decimal number.
 */
#include "common/textual_form.h"

#include <array>

namespace quorvex {
namespace {

// Decodes one UTF-8 code point at s[i], advancing i; a malformed byte stands for itself.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
  auto b0 = static_cast<unsigned char>(s[i]);
  auto cont = [&](std::size_t k) -> int {
    if (i + k >= s.size()) return -1;
    auto b = static_cast<unsigned char>(s[i + k]);
    return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
  };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  // The lead byte picks the sequence length; a continuation byte or a lead from 0xF8 up gives 0
  // and is taken as a single byte.
  int len = b0 >= 0xF0 && b0 < 0xF8 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
  if (len > 0) {
    // For C3 A9: 0x03 << 6 | 0x29 = 0xE9, printed as \233.
    char32_t cp = b0 & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    bool ok = true;
    for (int k = 1; k < len && ok; ++k) {
      int c = cont(static_cast<std::size_t>(k));
      if (c < 0) ok = false;
      else cp = (cp << 6) | static_cast<char32_t>(c);
    }
    if (ok) {
      i += static_cast<std::size_t>(len);
      return cp;
    }
  }
  ++i;
  return b0;
}

constexpr std::array<std::string_view, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",   "b",   "t",  "n",  "v",  "f",  "r",  "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

}  // namespace

void showString(std::string& out, std::string_view s) {
  out += '"';
  std::size_t i = 0;
  while (i < s.size()) {
    char32_t c = nextCodePoint(s, i);
    bool nextIsDigit = i < s.size() && s[i] >= '0' && s[i] <= '9';
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      out += '\\';
      out += kControlNames[c];
      // \SO followed by H would read back as \SOH, so \& separates them.
      if (c == 0x0E && i < s.size() && s[i] == 'H') out += "\\&";
    } else if (c == 0x7F) {
      out += "\\DEL";
    } else {
      out += '\\';
      out += std::to_string(static_cast<std::uint32_t>(c));
      // \& ends the decimal escape, so a following digit is not read as part of the number.
      if (nextIsDigit) out += "\\&";
    }
  }
  out += '"';
}

}  // namespace quorvex
