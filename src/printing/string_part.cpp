#include "printing/string_part.h"

#include "printing/names.h"
#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {

std::string showFormat(const Expr& part) {
  if (const auto* v = getIf<expr::Value>(part); v && v->kind == BasicType::Str) return unquotedText(v->literal);
  if (const auto* f = getIf<expr::Format>(part)) {
    std::string out(litLBrace);
    out += showExpr(kContextTop, f->value);
    out += litRBrace;
    return out;
  }
  showAsStringPartError(part);
}

std::string showSlicePart(const Expr& component) {
  if (is<expr::None>(component)) return std::string(emptyText);
  return showExpr(kContextTop, component);
}

}  // namespace quorvex
