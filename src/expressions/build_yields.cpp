#include "expressions/build_yields.h"

namespace quorvex {

void onYieldValue(Builder& b) {
  Expr x = b.pop();
  b.push(expr::Yield{std::move(x)});
}

void onYieldFrom(Builder& b) {
  b.pop();  // the value sent in
  Expr y = b.pop();
  b.push(expr::YieldFrom{std::move(y)});
}

}  // namespace quorvex
