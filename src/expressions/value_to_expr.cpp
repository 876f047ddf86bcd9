// The expression a code object's constant stands for.
#include "expressions/build_expression.h"

namespace quorvex {
namespace {

// Each element goes through valueToExpr in turn, so a tuple nested in a tuple becomes a collection
// nested in a collection, with items in element order.
std::vector<Item> convertedItems(const std::vector<Value>& elements) {
  std::vector<Item> items;
  items.reserve(elements.size());
  for (const auto& e : elements) items.push_back(item::Item{valueToExpr(e)});
  return items;
}

}  // namespace

Expr valueToExpr(const Value& value) {
  // Basic literals are most constants.
  if (const auto* b = getIf<value::VBasic>(value)) return expr::Value{b->type(), b->text};
  // The remaining kinds map one to one: a code object becomes a function with default parameter
  // data, a tuple becomes a tuple collection and a frozen set becomes a set collection.
  return match(
      value,
      [](const value::VCode& c) -> Expr { return expr::TFunction{c.code, ParamData{}}; },
      [](const value::VNone&) -> Expr { return expr::None{}; },
      [](const value::VEllipsis&) -> Expr { return expr::Ellipsis{}; },
      [](const value::VBasic& b) -> Expr { return expr::Value{b.type(), b.text}; },
      [](const value::VTuple& t) -> Expr { return expr::Collection{Collection::Tuple, convertedItems(t.elements)}; },
      [](const value::VFrozenSet& s) -> Expr { return expr::Collection{Collection::Set, convertedItems(s.elements)}; });
}

}  // namespace quorvex
