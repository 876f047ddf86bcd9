#include "expressions/build_operators.h"

namespace quorvex {

Build unaryEffect(const Build& state, UnOp op) {
  auto x = pop(state);
  return push(x.state, expr::Unary{op, x.value});
}

Build binaryEffect(const Build& state, BinOp op, bool inPlace) {
  auto x = pop(state);
  auto y = pop(x.state);
  return push(y.state, expr::Binary{inPlace, op, y.value, x.value});
}

Build onBinarySubscr(const Build& state) {
  auto x = pop(state);
  auto y = pop(x.state);
  return push(y.state, expr::Index{y.value, x.value});
}

Build onCompareOp(const Build& state, std::int64_t code) {
  BinOp op = toCompareOp(code);
  return binaryEffect(state, op, false);
}

}  // namespace quorvex
