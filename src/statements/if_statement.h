#pragma once
// Two-way branches and conditions on the simulated value stack. A branch becomes If/Else,
// or, for the shapes the compiler makes of `and`, `or` and conditional expressions, a
// single expression left on the stack or returned. The blocks arrive cleaned: a condition
// that ended in a jump-if-true instruction leaves Unary Not v, so the condition value is
// true exactly when the fall-through arm runs.
#include "expressions/build_state.h"
#include "flow/block.h"
#include "tree/ast.h"

namespace quorvex {

// Runs the condition, leaves its value on top of the stack and yields the statements its
// code produced.
Built<Body> buildCondition(const Build& state, const Cond& condition);

// The left condition, its value popped, the right condition, its value popped, then
// Binary False op left right pushed.
Built<Body> buildBoolOp(const Build& state, const Cond& left, const Cond& right, BinOp op);

// The statements of one BIf block. keepValue is the block's flag for the jumps that keep
// the tested value (JUMP_IF_FALSE_OR_POP, JUMP_IF_TRUE_OR_POP). Both arms are built, the
// fall-through arm first; the stack after is the one below the condition value, with the
// combined value pushed where the branch is an expression.
Built<Body> ifStatement(const Build& state, bool keepValue, const Cond& condition, const Blocks& fallThrough,
                        const Blocks& jumpTarget);

}  // namespace quorvex
