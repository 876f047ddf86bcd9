#pragma once
// One part of a joined string (an f-string) and one component of a slice.
#include <string>

#include "tree/ast.h"

namespace quorvex {

// A `Str` constant gives the characters between its quotes exactly as the interpreter wrote
// them (nothing escaped or unescaped); `Format` e gives "{", e at context 0, "}"; anything else
// fails through showAsStringPartError.
std::string showFormat(const Expr& part);

// `None` (an omitted bound or step) gives the empty text; anything else showExpr at 0.
std::string showSlicePart(const Expr& component);

}  // namespace quorvex
