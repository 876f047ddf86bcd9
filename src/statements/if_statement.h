#pragma once
// Two-way branches and conditions on the simulated value stack. A branch becomes If/Else,
// or, for the shapes the compiler makes of `and`, `or`, conditional expressions and chained
// comparisons, a single expression left on the stack or returned. The blocks arrive
// cleaned: a condition that ended in a jump-if-true instruction leaves Unary Not v (the
// condition value is true exactly when the fall-through arm runs); as a value, v is taken
// without that negation, so `not a and b` and `a or b` keep what they compute.
//
// An expression is built from each of its tests once: the structuring puts code that two
// paths reach into both arms of a branch, and a test whose failure continues where a later
// test's does (`(a and b) or c`) is read from one arm only, so the text stays as long as
// the byte-code.
#include <cstddef>
#include <optional>
#include <span>

#include "expressions/build_state.h"
#include "flow/block.h"
#include "tree/ast.h"

namespace quorvex {

// Runs the condition, leaves its value on top of the stack and yields the statements its
// code produced (with their filler Pass statements or not, see Fillers).
Built<Body> buildCondition(const Build& state, const Cond& condition, Fillers fillers = Fillers::Keep);

// The test of a conditional expression, its value popped, then each arm from the stack the test
// left, their values popped, then the conditional expression pushed.
Built<Body> buildConditionalTest(const Build& state, const cond::CIf& condition, Fillers fillers = Fillers::Keep);

// The left condition, its value popped, the right condition, its value popped, then
// Binary False op left right pushed.
Built<Body> buildBoolOp(const Build& state, const Cond& left, const Cond& right, BinOp op,
                        Fillers fillers = Fillers::Keep);

// The statements of one BIf block. keepValue is the block's flag for the jumps that keep
// the tested value (JUMP_IF_FALSE_OR_POP, JUMP_IF_TRUE_OR_POP): `x and <fall-through>`,
// `x or <fall-through>`, or a link of a chained comparison. A branch on a popping jump is a
// conditional expression where each arm leaves or returns one value, an `and`/`or` where the
// fall-through arm's tests continue at the jump arm, and otherwise an if statement. The stack
// after is the one below the condition value, with the expression pushed where it is one.
Built<Body> ifStatement(const Build& state, bool keepValue, const Cond& condition, const Blocks& fallThrough,
                        const Blocks& jumpTarget);
// The same on a working state: the branch starts from its state (made a persistent value, which
// the arms start from) and leaves it as the branch ends; the statements are returned, with
// their filler Pass statements as the state keeps them (the branch rules read through them).
Body ifStatement(Builder& run, bool keepValue, const Cond& condition, const Blocks& fallThrough,
                 const Blocks& jumpTarget);

// Where the statements start with an if statement that only tests (`if c: pass`, an empty
// else arm after it or none: what a test whose outcome is fixed leaves among statements, see
// flow/fixed_tests.h), that test as a value whose jumps are the same, `<c negated> or True`,
// and how many statements it takes.
struct FixedTest {
  Expr value;
  std::size_t statements;
};
std::optional<FixedTest> leadingFixedTest(std::span<const Statement> statements);

// The one expression a statement list returns when it is made of nothing but returns and
// if/else statements around them, every path ending in a return: [Return r] is r, and
// [If c [… return a], Else [e…], rest…] is `a if c else <e… rest…>`. This is the shape the
// compiler leaves for a returned conditional expression (a jump to a RETURN_VALUE becomes one).
std::optional<Expr> returnedValue(const Body& body);

}  // namespace quorvex
