#pragma once
// The one reader of every number in the interpreter's dump.
#include <cstdint>
#include <string_view>

namespace quorvex {

// Reads a whole line as one integer: white space around, an optional minus sign (white
// space may follow it), decimal digits or 0x/0X hexadecimal or 0o/0O octal digits, the
// whole optionally inside balanced parentheses (white space around each). A minus sign
// outside the parentheses, a plus sign, a fraction, an exponent or any other text fails
// plainly with "Prelude.read: no parse". Numbers beyond 64 bits wrap.
std::int64_t readInteger(std::string_view line);

}  // namespace quorvex
