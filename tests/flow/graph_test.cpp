/*
 * Checks buildGraph, which turns a segment of blocks into a graph of sequence, branch and revisit
 * nodes that is built only as it is read, together with segmentShape, graphFirstRow and the
 * condition queries condFirstRow and condHasStmt. Blocks made by hand with the support helpers
 * give each case an exact shape, and blocks or graphs that fail as soon as they are read show
 * which parts a step leaves alone. Passing segmentShape's result to buildGraph must not change the
 * sketch; without a jump back it lets paths that reach the same block share one node.
 */
#include "flow/graph.h"

#include <gtest/gtest.h>

#include "common/failure.h"
#include "flow/basic_blocks.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;
using O = OpCode;

// A record that fails when examined: stands for a part no step may read.
BlockP untouchable(const char* what) {
  // The lambda never returns normally: failPlain raises the Failure that the laziness tests expect
  // from EXPECT_THROW.
  return BlockP::onDemand([what]() -> BlockRecord { failPlain(std::string("examined ") + what); });
}
Graph untouchableGraph() {
  // The graph counterpart: reading this part raises Failure instead of giving a node.
  return Graph::later([]() -> Graph { failPlain("graph part read"); });
}

// Each row is a hand-made segment; in the if-without-else row B8 is reached both by falling
// through B4 and by B0's jump, so it appears in both arms.
TEST(BuildGraph, ShapesOfSmallSegments) {
  struct Row {
    const char* name;
    Blocks segment;
    std::string expected;
  };
  // A jump past the last block, or back before the segment's first row, ends the path with GNone;
  // a jump to a row where no block starts, such as 6, goes on at the next block after it, here B8,
  // leaving B4 out.
  const std::vector<Row> rows = {
      {"empty list", {}, "GNone"},
      {"one block", {ret(0)}, "GCons (GBlock B0) GNone"},
      {"if without else: the block after it stands in both arms",
       {ifFalse(0, 4, 8), plain(4, 8), ret(8)},
       "GBranch False (CBlock B0) (GCons (GBlock B4) (GCons (GBlock B8) GNone)) (GCons (GBlock B8) GNone)"},
      {"while loop: the SETUP_LOOP jump row is not followed",
       {blk(0, O::SETUP_LOOP, branch(2, 14)), ifFalse(2, 6, 12), jumpTo(6, 2), blk(12, O::POP_BLOCK, next(14)), ret(14)},
       "GCons (GBlock B0) (GBranch False (CBlock B2) (GCons (GBlock B6) (GRevisit 2)) "
       "(GCons (GBlock B12) (GCons (GBlock B14) GNone)))"},
      {"a block jumping to its own row", {jumpTo(2, 2)}, "GCons (GBlock B2) (GRevisit 2)"},
      {"a conditional jump to its own row", {ifFalse(2, 4, 2), ret(4)},
       "GBranch False (CBlock B2) (GCons (GBlock B4) GNone) (GRevisit 2)"},
      {"a jump between two blocks goes on at the later one",
       {blk(0, O::JUMP_FORWARD, jump(6)), plain(4, 6), ret(8)}, "GCons (GBlock B0) (GCons (GBlock B8) GNone)"},
      {"a jump past the last block ends the path", {jumpTo(0, 40), ret(4)}, "GCons (GBlock B0) GNone"},
      {"a jump before the segment's start ends the path", {plain(10, 12), jumpTo(12, 4)},
       "GCons (GBlock B10) (GCons (GBlock B12) GNone)"},
      {"a backward jump into the other arm builds that code again",
       {ifFalse(0, 4, 8), jumpTo(4, 10), ret(8), jumpTo(10, 8)},
       "GBranch False (CBlock B0) (GCons (GBlock B4) (GCons (GBlock B10) (GCons (GBlock B8) (GRevisit 10)))) "
       "(GCons (GBlock B8) (GCons (GBlock B10) (GRevisit 8)))"},
      {"value-keeping jumps set the flag",
       {blk(0, O::JUMP_IF_TRUE_OR_POP, branch(2, 6)), blk(2, O::JUMP_IF_FALSE_OR_POP, branch(4, 6)), ret(6)},
       "GBranch True (CBlock B0) (GBranch True (CBlock B2) (GCons (GBlock B6) GNone) (GCons (GBlock B6) GNone)) "
       "(GCons (GBlock B6) GNone)"},
      {"POP_JUMP_IF_TRUE gives flag False", {ifTrue(0, 2, 4), plain(2, 4), ret(4)},
       "GBranch False (CBlock B0) (GCons (GBlock B2) (GCons (GBlock B4) GNone)) (GCons (GBlock B4) GNone)"},
      {"FOR_ITER and SETUP_ blocks are plain sequence nodes",
       {blk(0, O::FOR_ITER, branch(2, 8)), blk(2, O::SETUP_EXCEPT, branch(4, 8)), ret(4), ret(8)},
       "GCons (GBlock B0) (GCons (GBlock B2) (GCons (GBlock B4) (GCons (GBlock B8) GNone)))"},
      {"TNone falls through to the next block", {blk(0, O::NOP, none()), ret(2)},
       "GCons (GBlock B0) (GCons (GBlock B2) GNone)"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(sketch(buildGraph(row.segment)), row.expected) << row.name;
    // What the segment's shape lets the walk skip changes nothing in the graph.
    if (!row.segment.empty()) {
      EXPECT_EQ(sketch(buildGraph(row.segment, segmentShape(row.segment))), row.expected) << row.name;
    }
  }
}

// Trace of the last row: the jump from 10 to 8 goes back into the jump arm of the branch at 0,
// which the path through 4 and 10 never passed, so laterArms is false and 8 is not listed; a
// self-jump at 2 counts as a jump back to 2.
TEST(BuildGraph, SegmentShape) {
  struct Row {
    const char* name;
    Blocks segment;
    bool jumpsBack;
    bool laterArms;
    std::vector<std::int64_t> backTargets;
  };
  const std::vector<Row> rows = {
      {"no jump back: no path comes back", {ifFalse(0, 4, 8), plain(4, 8), ret(8)}, false, true, {}},
      {"a jump before the segment's start leaves it", {plain(10, 12), jumpTo(12, 4)}, false, true, {}},
      {"a SETUP_LOOP's exit row is a forward edge", {blk(0, O::SETUP_LOOP, branch(2, 6)), plain(2, 6), ret(6)}, false,
       true, {}},
      {"a while loop: the jump back goes to the head, which every path to it passes",
       {blk(0, O::SETUP_LOOP, branch(2, 14)), ifFalse(2, 6, 12), jumpTo(6, 2), blk(12, O::POP_BLOCK, next(14)), ret(14)},
       true, true, {2}},
      {"a block jumping to its own row", {jumpTo(2, 2)}, true, true, {2}},
      {"a backward jump into the other arm of an earlier branch (not passed on the way there)",
       {ifFalse(0, 4, 8), jumpTo(4, 10), ret(8), jumpTo(10, 8)}, true, false, {}},
  };
  for (const auto& row : rows) {
    const SegmentShape shape = segmentShape(row.segment);
    EXPECT_EQ(shape.jumpsBack, row.jumpsBack) << row.name;
    EXPECT_EQ(shape.laterArms, row.laterArms) << row.name;
    EXPECT_EQ(shape.backTargets, row.backTargets) << row.name;
  }
}

TEST(BuildGraph, WhileExampleFromInstructions) {
  // x = 0; while x < 3: x = x + 1
  const std::vector<Instruction> code = {
      ins(0, O::LOAD_CONST, 0),          ins(2, O::STORE_NAME, 0),  ins(4, O::SETUP_LOOP, 26),
      ins(6, O::LOAD_NAME, 0),           ins(8, O::LOAD_CONST, 1),  ins(10, O::COMPARE_OP, 0),
      ins(12, O::POP_JUMP_IF_FALSE, 24), ins(14, O::LOAD_NAME, 0),  ins(16, O::LOAD_CONST, 2),
      ins(18, O::BINARY_ADD, 0),         ins(20, O::STORE_NAME, 0), ins(22, O::JUMP_ABSOLUTE, 6),
      ins(24, O::POP_BLOCK, 0),          ins(26, O::LOAD_CONST, 3), ins(28, O::RETURN_VALUE, 0)};
  // Rows 0 to 4 form B0, ending at SETUP_LOOP, whose exit row is not followed; B6 runs the compare
  // and test, its fall-through B14 ends by jumping back to 6 as GRevisit 6, and its jump arm runs
  // the POP_BLOCK at 24 and then the return at 26.
  EXPECT_EQ(sketch(buildGraph(basicBlocks(code))),
            "GCons (GBlock B0) (GBranch False (CBlock B6) (GCons (GBlock B14) (GRevisit 6)) "
            "(GCons (GBlock B24) (GCons (GBlock B26) GNone)))");
}

TEST(BuildGraph, WithoutAJumpBackEveryPathSharesTheGraphFromABlock) {
  // (a and b) or c: B0 pops and jumps to B8 on false, B4 keeps its value and jumps to B10 on
  // true, B8 falls through to B10; B8 and B10 stand in several arms.
  Blocks segment = {ifFalse(0, 4, 8), blk(4, O::JUMP_IF_TRUE_OR_POP, branch(8, 10)), plain(8, 10), ret(10)};
  const SegmentShape shape = segmentShape(segment);
  ASSERT_FALSE(shape.jumpsBack);
  // tree is built without the shape and shared with it; both must sketch the same.
  Graph tree = buildGraph(segment), shared = buildGraph(segment, shape);
  EXPECT_EQ(sketch(shared), sketch(tree));
  const auto* top = getIf<graph::GBranch>(shared);
  ASSERT_NE(top, nullptr);
  const auto* keep = getIf<graph::GBranch>(top->fall);
  ASSERT_NE(keep, nullptr);
  // B8, reached by the jump of B0 and by the fall-through of B4: one node.
  EXPECT_EQ(keep->fall.sharedNode(), top->jump.sharedNode());
  const auto* treeTop = getIf<graph::GBranch>(tree);
  // Without the shape, B8 reached along the two paths is built twice, as two separate nodes.
  EXPECT_NE(getIf<graph::GBranch>(treeTop->fall)->fall.sharedNode(), treeTop->jump.sharedNode());
}

TEST(BuildGraph, BuildsNothingUntilRead) {
  // Every block after the first fails when examined; reading the first node examines only B0.
  Blocks segment = {plain(0, 2), untouchable("B2"), untouchable("B4")};
  Graph g = buildGraph(segment);
  // Creating the graph builds nothing; getIf builds only the head, and that reads B0 alone.
  EXPECT_FALSE(g.built());
  const auto* cons = getIf<graph::GCons>(g);
  ASSERT_NE(cons, nullptr);
  // The first row comes from the head's B0, so the tail stays unbuilt, as the next check shows.
  EXPECT_EQ(graphFirstRow(g), GraphStart{std::int64_t{0}});
  EXPECT_FALSE(cons->rest.built());
  // Forcing the tail reaches B2, whose record raises Failure.
  EXPECT_THROW((void)cons->rest.node(), Failure);
}

TEST(BuildGraph, ArmsAreBuiltApartAndOnlyWhenRead) {
  // The jump arm reaches a block that fails when examined; the fall-through arm does not.
  Blocks segment = {ifFalse(10, 14, 18), jumpTo(14, 2), untouchable("B18")};
  Graph g = buildGraph(segment);
  const auto* b = getIf<graph::GBranch>(g);
  ASSERT_NE(b, nullptr);
  // The fall arm runs B14, whose jump to 2 lies before the segment's start at 10, so the path ends
  // there and never reaches B18.
  EXPECT_EQ(sketch(b->fall), "GCons (GBlock B14) GNone");
  EXPECT_FALSE(b->jump.built());
  // The jump arm's first row needs B18, so asking for it builds that arm and fails.
  EXPECT_THROW((void)graphFirstRow(b->jump), Failure);
}

TEST(GraphFirstRow, ReadsOnlyWhatItNeeds) {
  const BlockP b8 = ret(8);
  const Graph none = graph::GNone{};
  const GraphStart srNone = SpecialRow{special::SRNone{}};
  // An empty graph starts at the special SRNone rather than a row.
  EXPECT_EQ(graphFirstRow(none), srNone);
  // A leading GNone in a sequence is passed over, so the first block found, B8, gives the start.
  EXPECT_EQ(graphFirstRow(graph::GCons{none, graph::GCons{graph::GBlock{b8}, none}}), GraphStart{std::int64_t{8}});
  // A revisit at the head gives SRRevisit of its row, and the untouchable rest is never read.
  EXPECT_EQ(graphFirstRow(graph::GCons{graph::GRevisit{4}, untouchableGraph()}),
            GraphStart{SpecialRow{special::SRRevisit{4}}});
  // A branch whose condition has no row and whose fall-through arm is empty starts at its
  // jump arm.
  EXPECT_EQ(graphFirstRow(graph::GBranch{LazyFlag::ready(false), LazyCond::ready(cond::CTrue{}), none,
                                         graph::GCons{graph::GBlock{b8}, none}}),
            GraphStart{std::int64_t{8}});
  // A branch whose condition has a row starts there without reading its arms.
  EXPECT_EQ(graphFirstRow(graph::GBranch{LazyFlag::ready(false), LazyCond::ready(cond::CBlock{ifFalse(2, 4, 8)}),
                                         untouchableGraph(), untouchableGraph()}),
            GraphStart{std::int64_t{2}});
  // A loop whose condition has no row starts where its body starts, here a revisit of 6.
  EXPECT_EQ(graphFirstRow(graph::GLoop{LazyCond::ready(cond::CTrue{}), graph::GRevisit{6}}),
            GraphStart{SpecialRow{special::SRRevisit{6}}});
  // Starts compare by kind and row.
  EXPECT_NE(GraphStart{SpecialRow{special::SRRevisit{4}}}, GraphStart{std::int64_t{4}});
  EXPECT_NE(GraphStart{SpecialRow{special::SRRevisit{4}}}, srNone);
  EXPECT_NE(GraphStart{SpecialRow{special::SRRevisit{4}}}, GraphStart{SpecialRow{special::SRRevisit{6}}});
}

TEST(CondQueries, LeftmostRowAndStatementFlag) {
  const Cond b2 = cond::CBlock{ifFalse(2, 4, 8)};
  const Cond b6 = cond::CBlock{ifFalse(6, 8, 10)};
  const Cond withStmt = cond::CBlock{blk(10, O::POP_JUMP_IF_FALSE, branch(12, 20), true)};
  const Cond never = cond::CBlock{untouchable("right operand")};
  // The leftmost operand decides: a CTrue there gives nullopt even though b6 on the right has a
  // row.
  EXPECT_EQ(condFirstRow(cond::CAnd{cond::CTrue{}, b6}), std::nullopt);
  // CNot is looked through, so the row of b2 under it is the answer.
  EXPECT_EQ(condFirstRow(cond::COr{cond::CNot{b2}, b6}), 2);
  // Once the left operand gives a row the right one is never examined, so the untouchable block
  // does not fail.
  EXPECT_EQ(condFirstRow(cond::CAnd{b6, never}), 6);
  EXPECT_EQ(condFirstRow(cond::CTrue{}), std::nullopt);
  // The search stops at the first block that has a statement, leaving the untouchable right
  // operand unread.
  EXPECT_TRUE(condHasStmt(cond::COr{withStmt, never}));
  EXPECT_FALSE(condHasStmt(cond::CTrue{}));
  EXPECT_FALSE(condHasStmt(cond::CAnd{b2, cond::CNot{b6}}));
  // The statement flag of a block under a CNot counts, as for the row query.
  EXPECT_TRUE(condHasStmt(cond::CAnd{b2, cond::CNot{withStmt}}));
}

}  // namespace
}  // namespace quorvex
