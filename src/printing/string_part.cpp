/*
 * Prints one slice component, either into a shared text or as a string of its own; an omitted
 * component prints nothing.
 */
#include "printing/string_part.h"

#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {

void showSlicePart(TextBuffer& out, const Expr& component) {
  if (!is<expr::None>(component)) showExpr(out, kContextTop, component);
}

std::string showSlicePart(const Expr& component) {
  TextBuffer out;
  showSlicePart(out, component);
  return out.str();
}

}  // namespace quorvex
