#include "expressions/build_loads.h"

#include "expressions/build_expression.h"

namespace quorvex {

Build onLoadConst(const Build& state, std::int64_t index) { return push(state, valueToExpr(getConst(state, index))); }

Build onLoadName(const Build& state, std::int64_t index) { return push(state, expr::Name{getName(state, index)}); }

Build onLoadFast(const Build& state, std::int64_t index) { return push(state, expr::Name{getVar(state, index)}); }

Build onLoadDeref(const Build& state, std::int64_t index) { return push(state, expr::Name{getDeref(state, index)}); }

Build onLoadAttr(const Build& state, std::int64_t index) {
  auto x = pop(state);
  return push(x.state, expr::Attr{x.value, getName(state, index)});
}

Build onLoadBuildClass(const Build& state) { return push(state, expr::TBuildClass{}); }

}  // namespace quorvex
