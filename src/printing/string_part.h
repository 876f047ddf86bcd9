#pragma once
// One component of a slice.
#include <string>

#include "tree/ast.h"
#include "printing/text.h"

namespace quorvex {

// `None` (an omitted bound or step) gives the empty text; anything else showExpr at 0.
std::string showSlicePart(const Expr& component);
void showSlicePart(TextBuffer& out, const Expr& component);

}  // namespace quorvex
