#pragma once
// Tests whose outcome is fixed. The compiler drops a truthy constant that ends an `or` in a
// test (`x or True`: LOAD_CONST True, POP_JUMP_IF_FALSE), and its jump with it: the test
// before it then jumps to its own next instruction, and the arm the dropped jump went to (the
// else value of a conditional expression, the else clause of an if statement) is code that
// nothing reaches. Aimed at that arm again, the test is an ordinary branch whose condition is
// `<test> or True`.
#include "flow/block.h"

namespace quorvex {

// The blocks, each test that goes on at one row either way (its jump lands on its own next
// instruction, or where a lone jump after it goes) aimed at the arm its dropped constant test
// jumped to, where that arm is found: code that nothing reaches, right after the path from the
// test ends in a jump over it or in a return, the path holding no loop, no handler set-up and
// no jump back. A chained comparison's last test takes the copy the chain kept, so no test of
// the chain is fixed alone: there the constant test is put back, a block of its own at the odd
// row before where the chain goes on, which the chain's failures reach. Later tests go first,
// so an enclosing test's path passes over the arms of the tests inside it.
Blocks withFixedTestArms(Blocks blocks);

// The condition a branch block tests: the block itself; for a test aimed at a found arm,
// `<test> or True` (the test's value taken when it jumps: it jumped where the constant led);
// for a constant test put back, True.
Cond testCondition(const BlockP& b);

// Whether the tests of C evaluate their values and nothing else, taking nothing from below
// (a chained comparison's links pass on the copies they keep): a condition that may be an
// operand of `and` (see fixedOutcome's folds). A test whose block also begins a larger value
// (a function loaded for the call that the test's conditional expression is an argument of)
// is none.
bool pureTest(const Cond& c);

// `<c> or True`, where C is true when its branch falls through and the branch's two ways
// lead to the same code: the condition taken is the one that jumps, so the constant comes
// last as the compiler dropped it.
Cond fixedOutcome(const Cond& c);

}  // namespace quorvex
