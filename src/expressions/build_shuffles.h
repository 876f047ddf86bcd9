#pragma once
// The stack shuffles. Each pops its operands (a missing one is TEmptyStack) and pushes them
// back in the new order, so a short stack is filled up with TEmptyStack.
#include "expressions/build_state.h"

namespace quorvex {

void onRotTwo(Builder& b);     // x, y      -> y, x
void onRotThree(Builder& b);   // x, y, z   -> y, z, x
void onDupTop(Builder& b);     // x         -> x, x
void onDupTopTwo(Builder& b);  // x, y      -> x, y, x, y

}  // namespace quorvex
