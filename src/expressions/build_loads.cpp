/*
 * Each load pushes one expression built from an entry of the code object's tables, and the entry
 * is looked up before the push. Only LOAD_ATTR takes an operand, and the popped value becomes the
 * owner of the attribute.
 */
#include "expressions/build_loads.h"

#include "expressions/build_expression.h"

namespace quorvex {

void onLoadConst(Builder& b, std::int64_t index) { b.push(valueToExpr(constAt(b.code(), index))); }

void onLoadName(Builder& b, std::int64_t index) { b.push(expr::Name{nameAt(b.code(), index)}); }

void onLoadFast(Builder& b, std::int64_t index) { b.push(expr::Name{varAt(b.code(), index)}); }

void onLoadDeref(Builder& b, std::int64_t index) { b.push(expr::Name{derefAt(b.code(), index)}); }

void onLoadAttr(Builder& b, std::int64_t index) {
  Expr x = b.pop();
  b.push(expr::Attr{std::move(x), nameAt(b.code(), index)});
}

void onLoadBuildClass(Builder& b) { b.push(expr::TBuildClass{}); }

}  // namespace quorvex
