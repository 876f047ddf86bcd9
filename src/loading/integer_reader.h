#pragma once
// The one reader of every number in the interpreter's dump.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvex {

// The reader of every form readInteger accepts, white space, signs, parentheses and all.
std::int64_t readIntegerInFull(std::string_view line);

// Reads a whole line as one integer: white space around, an optional minus sign (white
// space may follow it), decimal digits or 0x/0X hexadecimal or 0o/0O octal digits, the
// whole optionally inside balanced parentheses (white space around each). A minus sign
// outside the parentheses, a plus sign, a fraction, an exponent or any other text fails
// plainly with "Prelude.read: no parse". Numbers beyond 64 bits wrap.
// Inline for the plain form below, the full reader for everything else.
inline std::int64_t readInteger(std::string_view line);

// Nearly every line of a dump is a short plain decimal number (a count or a code byte). Reads
// a line of one to eighteen decimal digits (which cannot wrap) into VALUE; false, leaving
// VALUE as it was, for any other line.
inline bool readPlainInteger(std::string_view line, std::int64_t& value) {
  const auto digit = [&](std::size_t i) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(line[i])) - std::uint64_t{'0'};
  };
  // The lengths of nearly every line, each read without a loop, the commonest first.
  const std::size_t size = line.size();
  if (size == 1) {
    const std::uint64_t d0 = digit(0);
    if (d0 > 9) return false;
    value = static_cast<std::int64_t>(d0);
    return true;
  }
  if (size == 3) {
    const std::uint64_t d0 = digit(0), d1 = digit(1), d2 = digit(2);
    if ((d0 > 9) | (d1 > 9) | (d2 > 9)) return false;
    value = static_cast<std::int64_t>(d0 * 100 + d1 * 10 + d2);
    return true;
  }
  if (size == 2) {
    const std::uint64_t d0 = digit(0), d1 = digit(1);
    if ((d0 > 9) | (d1 > 9)) return false;
    value = static_cast<std::int64_t>(d0 * 10 + d1);
    return true;
  }
  if (line.empty() || line.size() > 18) return false;
  std::uint64_t read = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::uint64_t d = digit(i);
    if (d > 9) return false;
    read = read * 10 + d;
  }
  value = static_cast<std::int64_t>(read);
  return true;
}

inline std::int64_t readInteger(std::string_view line) {
  std::int64_t value = 0;
  return readPlainInteger(line, value) ? value : readIntegerInFull(line);
}

}  // namespace quorvex
