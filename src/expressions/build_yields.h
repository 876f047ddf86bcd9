#pragma once
// The two yields of generator code.
#include "expressions/build_state.h"

namespace quorvex {

// YIELD_VALUE: pop x; push Yield x.
void onYieldValue(Builder& b);
// YIELD_FROM: pop and drop the value sent in, pop y; push YieldFrom y.
void onYieldFrom(Builder& b);

}  // namespace quorvex
