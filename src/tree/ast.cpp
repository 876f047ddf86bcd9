#include "tree/ast.h"

#include <array>

#include "common/textual_form.h"

namespace quorvex {

std::string_view showName(Collection kind) {
  static constexpr std::array<std::string_view, 4> kNames = {"Tuple", "List", "Set", "Dict"};
  return kNames[static_cast<std::size_t>(kind)];
}

std::string showsPrecExpr(int d, const Expr& e) {
  std::string out;
  showsPrec(out, d, e);
  return out;
}

std::string showsPrecStatement(int d, const Statement& s) {
  std::string out;
  showsPrec(out, d, s);
  return out;
}

}  // namespace quorvex
