#pragma once
// Condition merging: a branch whose arm is itself a plain test sharing one outcome with the
// other arm folds into one branch with an and / or / not condition.
#include "flow/graph.h"

namespace quorvex {

// Every branch of the graph folded (twice: on the arms as built, then on the merged arms).
Graph mergeConditions(const Graph& g);
// The same within a run over several graphs (MEMO kept across the calls): a node that they
// share is merged once, into one result node.
Graph mergeConditions(const Graph& g, const std::shared_ptr<NodeMemo>& memo);

// mergeConditions of a graph that starts where the stack holds nothing of an expression (a
// code object's first row): a branch there that starts a value it tests (`[a or b]` tested)
// is that test (CPrefixed), and so on along the arms of tests there that pop their value.
Graph mergeConditionsAtStatement(const Graph& g);

// (condition, fall-through arm, jump arm) of a branch.
struct BranchParts {
  Cond condition;
  Graph fall;
  Graph jump;
};

// Where a fold may pass over the blocks of a chained comparison: a condition whose last test
// is a link may pass over the block that drops its copy and over the jump after the chain's
// last comparison; one whose last test is the comparison after a link, over that jump.
struct Passage {
  bool jump;
  bool drop;
};
Passage passageOf(const Cond& c);
// Whether the passage lets a walk go past the leading block B: a block that only jumps, or
// once a block that drops one value (the passage then allows no further drop).
bool passesOver(Passage& passage, const BlockP& b);
// Whether the block drops one value, then goes on (a jump at most).
bool dropsOne(const BlockP& b);

// The test of a condition that tests one block (with a prefix that computes its value, or
// without); none for any other.
const cond::CBlock* oneTest(const Cond& c);
// Whether C is one test that ends with a comparison (as a chain's last one does, whose true arm
// then starts with a lone jump).
bool lastComparison(const Cond& c);
// The head of the loop that the block goes back to, where it is a lone explicit continue (a
// CONTINUE_LOOP block: a jump back that the structuring made a statement).
std::optional<std::int64_t> continueHead(const BlockP& b);
// Whether the block drops the copy that a chained comparison's value keeps where a link fails
// (ROT_TWO, POP_TOP, and a jump at most): part of the value, though POP_TOP drops a value.
bool dropsChainCopy(const BlockP& b);
// Whether the block is a lone JUMP_FORWARD to the row right after it.
bool jumpsToNextRow(const BlockP& b);
// Whether the block's last work (before a jump) ends a statement: a store, a delete, a return,
// raise, break or continue, the POP_TOP of an expression statement (not a chain's dropped copy,
// nor a lone POP_TOP), the end of a loop's or handler's block; or the block is the record of a
// whole statement. What follows starts where the stack holds nothing of an expression.
bool endsStatement(const BlockP& b);

// Whether the block is a lone JUMP_FORWARD that lands elsewhere than ROW. The compiler turns a
// forward jump that lands on another jump into a JUMP_ABSOLUTE to where that one goes, so a
// JUMP_FORWARD reaches ROW's code past ROW's own jump only where it is an if statement's arm
// leaving over the clauses after it, not a conditional expression's true arm.
bool forwardJumpElsewhere(const BlockP& b, std::int64_t row);
// Whether C is one test that jumps when its value is true.
bool jumpsOnTrueTest(const Cond& c);
// Whether the branch testing C keeps the tested value (and/or values): its first test does,
// as a fold keeps the flag of the branch it folds into.
bool keepsValue(const Cond& c);

// A condition `L and R` or `L or R` (the same operator down its right side: `a and b and r`)
// split where its part R starts at ROW.
struct SplitCondition {
  bool conjunction;
  Cond left;
  Cond right;
};
std::optional<SplitCondition> splitAt(const Cond& c, std::int64_t row);

// The test of one arm of a conditional expression tested (`x if c else y`), and the places
// where its branch goes on when it holds and when it fails (past lone jumps).
struct ArmTest {
  Cond test;
  GraphStart hold;
  GraphStart fail;
};
// The test `X if C else Y` of arms whose tests are X and Y, and where it goes on when it holds
// and when it fails: both arms hold in one place and fail in one place, an arm whose test goes
// on one place either way (`x or True`) holding where the other holds. The arms are code of
// their own: X's tests all come before Y's. An arm whose test took a test after the
// conditional expression (the arms are merged first: in `(x if c else y) and r`, y has taken
// r) is split where the other arm leads: `(x if c else y) and r`. SHARE_TESTS: arms that share
// a test are read too (`(b or d) if c else d`, the same meaning as the compiler's `c and b
// or d`, which the fold regroups first): the reading of last resort.
struct ArmsJoined {
  Cond condition;
  GraphStart hold;
  GraphStart fail;
};
std::optional<ArmsJoined> joinArms(const Cond& c, const ArmTest& x, const ArmTest& y, bool shareTests = false);

// One fold: absorbs at most one nested branch of an arm, or gives its inputs back.
BranchParts foldBranchCondition(const Cond& c, const Graph& t, const Graph& e);
// The fold's rules for a test whose outcome is fixed (its arms go on at the same row) alone.
BranchParts foldFixedTest(const Cond& c, const Graph& t, const Graph& e);
// The parts folded again while a fold absorbs more (at most kFurtherFolds times): after a
// branch's second fold, its merged arms may hold tests that the new condition now meets.
inline constexpr int kFurtherFolds = 8;
BranchParts foldedFurther(BranchParts parts);
// The fold of a conditional expression's test alone (after the second fold made the test it
// needs whole), or the parts as they are.
BranchParts foldConditionalTest(const BranchParts& parts);

}  // namespace quorvex
