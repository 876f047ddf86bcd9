#pragma once
// Operator effects of the stack simulation: unary and binary operators, subscripting and
// comparisons. Every missing operand is TEmptyStack.
#include <cstdint>

#include "expressions/build_state.h"
#include "loading/operation.h"

namespace quorvex {

// pop x; push Unary u x.
void unaryEffect(Builder& b, UnOp op);
// pop x (right), pop y (left); push Binary inPlace op y x.
void binaryEffect(Builder& b, BinOp op, bool inPlace);
// BINARY_SUBSCR: pop x, pop y; push Index y x.
void onBinarySubscr(Builder& b);
// COMPARE_OP: the operator is decoded before any operand is looked at, so a bad code fails
// whatever the stack holds; then as a binary effect that is not in place.
void onCompareOp(Builder& b, std::int64_t code);

}  // namespace quorvex
