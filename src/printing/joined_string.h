#pragma once
// Joined strings (f-strings): the parts of a `String`, or one `Format` field standing alone,
// as Python 3.7 text with the same value.
//
// Python 3.7 reads an f-string in two steps: the tokenizer finds the end of the string at its
// closing quote, escapes included, and only then are the replacement fields parsed. So the
// text must meet three rules besides the usual escapes of a string literal: literal braces are
// doubled; a replacement field holds no backslash at all and not the outer quote; inside a
// format spec a literal brace cannot be written, and a field there may not hold a
// format spec with fields of its own ("expressions nested too deeply").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tree/ast.h"

namespace quorvex {

// The outer quotes an f-string may take, in the order they are tried.
enum class Quote : std::uint8_t { Single, Double, TripleSingle, TripleDouble };
std::string_view quoteText(Quote quote);

// The parts as an f-string with the first quote under which every part can be written; where
// none serves, the equivalent without nesting: the literal parts as string constants and each
// field as `'{!r:{}}'.format(value, spec)`, joined by "+" (str.format takes the same
// conversions and formats its arguments as a field does, in the same order; every piece is an
// exact str, so "+" joins as the f-string would). The level decides the parentheses of that
// fallback (it binds like "+", or like a call when it has one piece); the f-string is an atom.
// Fails through showAsStringPartError on a part that is neither a string constant nor a field,
// or a field whose conversion is not 0 to 3.
std::string showJoinedString(int level, const std::vector<Expr>& parts);

// The text that stands for one part between the quotes of an f-string with the given quote,
// at `depth` 0 in the string itself, 1 in a format spec, 2 in a format spec's
// field's format spec; nothing when the part cannot be written there. Fails as
// showJoinedString does.
std::optional<std::string> showFormat(const Expr& part, Quote quote, int depth = 0);

}  // namespace quorvex
