#include "expressions/build_shuffles.h"

namespace quorvex {

Build onRotTwo(const Build& state) {
  auto x = pop(state);
  auto y = pop(x.state);
  return push(push(y.state, x.value), y.value);
}

Build onRotThree(const Build& state) {
  auto x = pop(state);
  auto y = pop(x.state);
  auto z = pop(y.state);
  return push(push(push(z.state, x.value), z.value), y.value);
}

Build onDupTop(const Build& state) {
  auto x = pop(state);
  return push(push(x.state, x.value), x.value);
}

Build onDupTopTwo(const Build& state) {
  auto x = pop(state);
  auto y = pop(x.state);
  return push(push(push(push(y.state, y.value), x.value), y.value), x.value);
}

}  // namespace quorvex
