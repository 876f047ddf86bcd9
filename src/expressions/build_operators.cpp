/*
 * Operator expressions are rebuilt from popped operands, and the first pop is the right-hand one.
 */
#include "expressions/build_operators.h"

namespace quorvex {

void unaryEffect(Builder& b, UnOp op) {
  Expr x = b.pop();
  b.push(expr::Unary{op, std::move(x)});
}

void binaryEffect(Builder& b, BinOp op, bool inPlace) {
  Expr x = b.pop();
  // After pushes of a and then b, x is b and y is a, which gives Binary(a, b) in source order.
  Expr y = b.pop();
  b.push(expr::Binary{inPlace, op, std::move(y), std::move(x)});
}

void onBinarySubscr(Builder& b) {
  Expr x = b.pop();
  Expr y = b.pop();
  b.push(expr::Index{std::move(y), std::move(x)});
}

void onCompareOp(Builder& b, std::int64_t code) {
  BinOp op = toCompareOp(code);
  binaryEffect(b, op, false);
}

}  // namespace quorvex
