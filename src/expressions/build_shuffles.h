#pragma once
// The stack shuffles. Each pops its operands (a missing one is TEmptyStack) and pushes them
// back in the new order, so a short stack is filled up with TEmptyStack.
#include "expressions/build_state.h"

namespace quorvex {

Build onRotTwo(const Build& state);     // x, y      -> y, x
Build onRotThree(const Build& state);   // x, y, z   -> y, z, x
Build onDupTop(const Build& state);     // x         -> x, x
Build onDupTopTwo(const Build& state);  // x, y      -> x, y, x, y

}  // namespace quorvex
