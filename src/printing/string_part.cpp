#include "printing/string_part.h"

#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {

std::string showSlicePart(const Expr& component) {
  if (is<expr::None>(component)) return std::string(emptyText);
  return showExpr(kContextTop, component);
}

}  // namespace quorvex
