/*
 * Each shuffle pops all its operands before pushing any back, so a short stack yields TEmptyStack
 * values that are pushed back like real ones.
 */
#include "expressions/build_shuffles.h"

namespace quorvex {

void onRotTwo(Builder& b) {
  Expr x = b.pop();
  Expr y = b.pop();
  b.push(std::move(x));
  b.push(std::move(y));
}

void onRotThree(Builder& b) {
  Expr x = b.pop();
  Expr y = b.pop();
  Expr z = b.pop();
  // A stack with x on top, then y, then z ends with y on top, then z, then x.
  b.push(std::move(x));
  b.push(std::move(z));
  b.push(std::move(y));
}

void onDupTop(Builder& b) {
  Expr x = b.pop();
  b.push(x);
  b.push(std::move(x));
}

void onDupTopTwo(Builder& b) {
  Expr x = b.pop();
  Expr y = b.pop();
  b.push(y);
  b.push(x);
  b.push(std::move(y));
  b.push(std::move(x));
}

}  // namespace quorvex
