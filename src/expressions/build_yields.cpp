#include "expressions/build_yields.h"

namespace quorvex {

Build onYieldValue(const Build& state) {
  auto x = pop(state);
  return push(x.state, expr::Yield{x.value});
}

Build onYieldFrom(const Build& state) {
  auto sent = pop(state);
  auto y = pop(sent.state);
  return push(y.state, expr::YieldFrom{y.value});
}

}  // namespace quorvex
