#pragma once
// One part of a joined string (an f-string) and one component of a slice.
#include <string>

#include "tree/ast.h"

namespace quorvex {

// A `Str` constant gives the characters between its quotes exactly as the interpreter wrote
// them (nothing escaped or unescaped); a `Format` gives "{", its value at context 0, its
// conversion ("!s", "!r", "!a"), ":" and its format specification when it has one, and "}";
// anything else (a `Format` whose conversion is not 0 to 3 included) fails through
// showAsStringPartError.
std::string showFormat(const Expr& part);

// A format specification as the inside of an f-string: a joined string gives its parts by
// showFormat, any other expression is one part.
std::string showFormatSpec(const Expr& spec);

// `None` (an omitted bound or step) gives the empty text; anything else showExpr at 0.
std::string showSlicePart(const Expr& component);

}  // namespace quorvex
