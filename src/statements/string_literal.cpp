#include "statements/string_literal.h"

#include <cstddef>
#include <cstdint>

namespace quorvex {

namespace {

// Writes one code point as one to four UTF-8 bytes, chosen by its range; U+00E9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Reads hex digits of either case, four bits each; any other character gives nothing.
std::optional<std::uint32_t> hexDigits(std::string_view digits) {
  std::uint32_t value = 0;
  for (char d : digits) {
    value <<= 4;
    if (d >= '0' && d <= '9') value |= static_cast<std::uint32_t>(d - '0');
    else if (d >= 'a' && d <= 'f') value |= static_cast<std::uint32_t>(d - 'a' + 10);
    else if (d >= 'A' && d <= 'F') value |= static_cast<std::uint32_t>(d - 'A' + 10);
    else return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::string> stringLiteralText(std::string_view literal) {
  if (literal.size() < 2 || (literal.front() != '\'' && literal.front() != '"') || literal.back() != literal.front()) {
    return std::nullopt;
  }
  std::string_view body = literal.substr(1, literal.size() - 2);
  std::string out;
  for (std::size_t k = 0; k < body.size(); ++k) {
    if (body[k] != '\\') {
      out += body[k];
      continue;
    }
    // A backslash that ends the body escapes nothing, so the literal is rejected.
    if (++k >= body.size()) return std::nullopt;
    const char e = body[k];
    std::size_t width = 0;
    switch (e) {
      case '\\': out += '\\'; continue;
      case '\'': out += '\''; continue;
      case '"': out += '"'; continue;
      case 'n': out += '\n'; continue;
      case 'r': out += '\r'; continue;
      case 't': out += '\t'; continue;
      case 'x': width = 2; break;
      case 'u': width = 4; break;
      case 'U': width = 8; break;
      default: return std::nullopt;
    }
    // The digits sit right after the escape letter; fewer than its width left rejects the literal.
    if (k + 1 + width > body.size()) return std::nullopt;
    auto code = hexDigits(body.substr(k + 1, width));
    if (!code || *code > 0x10FFFF) return std::nullopt;
    appendUtf8(out, *code);
    // Skips the digits; the loop's increment then steps past the last one.
    k += width;
  }
  return out;
}

}  // namespace quorvex
