/*
 * Tests for mergeLoopsP and structureGraph, which turn back edges (GRevisit nodes) in a flow graph
 * into GLoop nodes. The helper formed runs mergeLoopsP and prints the row of any back edge still
 * pending, or "-", beside a sketch of the resulting graph. formedFromSegment first passes a block
 * segment through buildGraph, mergeConditions and joinBranches, so the loop step sees merged
 * conditions and joined branches. Some tables start from segments; others build graphs by hand
 * with br and back to reach each branch rule. Lazy graphs that raise a Failure when forced show
 * which parts the loop step reads and which it skips.
 */
#include "flow/loop_forming.h"

#include <gtest/gtest.h>

#include "common/failure.h"
#include "flow/branch_joining.h"
#include "flow/condition_merging.h"
#include "flow/segments.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;
using O = OpCode;

// The pending row belongs to a back edge that mergeLoopsP could not close inside this graph, so an
// enclosing node has to close it; "-" means none is left.
std::string formed(const Graph& g) {
  LoopsFormed r = mergeLoopsP(g);
  return (r.pending ? std::to_string(*r.pending) : std::string("-")) + " | " + sketch(r.graph);
}
// Conditions are merged and branches joined before back edges are matched to loop heads, the same
// order structureGraph uses for a segment.
std::string formedFromSegment(const Blocks& segment) {
  return formed(joinBranches(mergeConditions(buildGraph(segment))));
}

// A back edge to the head's test row becomes a GLoop whose condition is that test; an ifTrue head
// gives CNot, and a head with no test of its own gives CTrue.
TEST(MergeLoops, BackEdgesBecomeLoops) {
  struct Row {
    const char* name;
    Blocks segment;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"plain while loop",
       {blk(0, O::SETUP_LOOP, branch(2, 12)), ifFalse(2, 6, 10), jumpTo(6, 2), ret(10)},
       "- | GCons (GBlock B0) (GCons (GCons (GLoop (CBlock B2) (GCons (GBlock B6) GNone)) (GCons (GBlock B10) GNone)) "
       "GNone)"},
      {"endless loop headed by a plain block", {plain(0, 2), jumpTo(2, 0)},
       "- | GLoop CTrue (GCons (GBlock B0) (GCons (GBlock B2) GNone))"},
      {"endless loop whose body starts with an if/else jumping back from both arms",
       {ifFalse(0, 4, 8), jumpTo(4, 0), jumpTo(8, 0)},
       "- | GLoop CTrue (GCons (GBranch False (CBlock B0) (GCons (GBlock B4) GNone) (GCons (GBlock B8) GNone)) GNone)"},
      {"loop whose jump arm returns to the head: while not",
       {ifTrue(2, 6, 10), jumpTo(6, 40), jumpTo(10, 2)},
       "- | GCons (GCons (GLoop (CNot (CBlock B2)) (GCons (GBlock B10) GNone)) (GCons (GBlock B6) GNone)) GNone"},
      {"no back edge: unchanged", {ifFalse(0, 4, 8), plain(4, 8), ret(8)},
       "- | GCons (GBranch False (CBlock B0) (GCons (GBlock B4) GNone) GNone) (GCons (GBlock B8) GNone)"},
  };
  // The row name labels a failing comparison.
  for (const auto& row : rows) EXPECT_EQ(formedFromSegment(row.segment), row.expected) << row.name;
}

// The inner jump back, 12 to 8, closes the inner loop and 24 to 2 closes the outer, so the inner
// BWhile sits in the outer body ahead of its POP_BLOCK block B22 and the jump block B24.
TEST(MergeLoops, NestedWhileLoopsStructureCompletely) {
  // while a:
  //     while b: body
  //     after_inner
  Blocks segment = {blk(0, O::SETUP_LOOP, branch(2, 30)), ifFalse(2, 6, 28), blk(6, O::SETUP_LOOP, branch(8, 24)),
                    ifFalse(8, 12, 22), jumpTo(12, 8), blk(22, O::POP_BLOCK, next(24)), jumpTo(24, 2),
                    blk(28, O::POP_BLOCK, next(30)), ret(30)};
  // The sketch shows each loop as BWhile with its head row after the @ and its condition in
  // brackets.
  EXPECT_EQ(sketch(structureGraph(segment)),
            "[B0, BWhile@2 (CBlock B2) [B6, BWhile@8 (CBlock B8) [B12], B22, B24], B28, B30]");
}

TEST(MergeLoops, EndlessLoopIsFollowedByTheCodeAtItsExitRow) {
  // A loop without an exit test is left only by break, which jumps to the SETUP_LOOP's exit
  // row; that code comes after the loop (the POP_BLOCK before it is dead code).
  struct Row {
    const char* source;
    Blocks segment;
    std::string expected;
  };
  // In every row the block at the SETUP_LOOP's exit row (14, 20, 26) comes right after the loop,
  // while the POP_BLOCK rows (12, 18, 24) are absent; with exit row 90, past the segment, nothing
  // follows.
  const std::vector<Row> rows = {
      {"while True:\n    if f(): break\n    g()\nh()",
       {blk(0, O::SETUP_LOOP, branch(2, 14)), ifFalse(2, 6, 8), brk(6, 8), jumpTo(8, 2),
        blk(12, O::POP_BLOCK, next(14)), ret(14)},
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B6] [], B8], B14]"},
      {"while a:\n    while True:\n        if f(): break\n        g()\n    h()\n(the exit jumps back to the outer head)",
       {blk(0, O::SETUP_LOOP, branch(2, 30)), ifFalse(2, 6, 28), blk(6, O::SETUP_LOOP, branch(8, 20)),
        ifFalse(8, 12, 14), brk(12, 14), jumpTo(14, 8), blk(18, O::POP_BLOCK, next(20)), jumpTo(20, 2),
        blk(28, O::POP_BLOCK, next(30)), ret(30)},
       "[B0, BWhile@2 (CBlock B2) [B6, BWhile@8 CTrue [BIf@8 False (CBlock B8) [B12] [], B14], B20], B28, B30]"},
      {"while True:\n    while True:\n        if f(): break\n    if g(): break\nh()\n(the outer head is the inner SETUP_LOOP)",
       {blk(0, O::SETUP_LOOP, branch(2, 26)), blk(2, O::SETUP_LOOP, branch(4, 14)), ifFalse(4, 8, 10), brk(8, 10),
        jumpTo(10, 4), blk(12, O::POP_BLOCK, next(14)), ifFalse(14, 18, 20), brk(18, 20), jumpTo(20, 2),
        blk(24, O::POP_BLOCK, next(26)), ret(26)},
       "[B0, BWhile@2 CTrue [B2, BWhile@4 CTrue [BIf@4 False (CBlock B4) [B8] [], B10], BIf@14 False (CBlock B14) "
       "[B18] [], B20], B26]"},
      {"an exit row past the segment: nothing follows",
       {blk(0, O::SETUP_LOOP, branch(2, 90)), ifFalse(2, 6, 8), brk(6, 8), jumpTo(8, 2)},
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B6] [], B8]]"},
  };
  for (const auto& row : rows) EXPECT_EQ(sketch(structureGraph(row.segment)), row.expected) << row.source;
}

// The condition is an ifFalse block at condRow with jump row 90, so only the arms passed in decide
// which loop rule applies.
Graph br(std::int64_t condRow, Graph t, Graph e) {
  return graph::GBranch{LazyFlag::ready(true), LazyCond::ready(cond::CBlock{ifFalse(condRow, condRow + 4, 90)}),
                        std::move(t), std::move(e)};
}
// back(r) stands for a jump back to row r, which mergeLoopsP compares with the condition's row.
Graph back(std::int64_t r) { return graph::GRevisit{r}; }

// An arm whose back edge reaches the condition's own row makes the branch a loop head: the
// fall-through arm gives GLoop (CBlock), the jump arm GLoop (CNot ...), both arms an endless loop.
// A back edge to another row stays pending. When the arms differ, the one at the condition's row
// closes and the other row stays pending.
TEST(MergeLoops, BranchRuleTable) {
  const Graph none = graph::GNone{};
  struct Row {
    const char* name;
    Graph g;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"both arms at the condition's row", br(6, back(6), back(6)),
       "- | GLoop CTrue (GBranch True (CBlock B6) GNone GNone)"},
      {"both arms at another row", br(6, back(2), back(2)), "2 | GBranch True (CBlock B6) GNone GNone"},
      {"fall-through arm at the condition's row", br(6, back(6), none),
       "- | GCons (GLoop (CBlock B6) GNone) GNone"},
      {"fall-through arm elsewhere", br(6, back(2), none), "2 | GBranch True (CBlock B6) GNone GNone"},
      {"jump arm at the condition's row", br(6, none, back(6)),
       "- | GCons (GLoop (CNot (CBlock B6)) GNone) GNone"},
      {"jump arm elsewhere", br(6, none, back(2)), "2 | GBranch True (CBlock B6) GNone GNone"},
      {"different rows, fall-through arm's closes", br(6, back(6), back(2)),
       "2 | GCons (GLoop (CBlock B6) GNone) GNone"},
      {"different rows, jump arm's closes", br(6, back(2), back(6)),
       "2 | GCons (GLoop (CNot (CBlock B6)) GNone) GNone"},
      {"nothing pending", br(6, none, none), "- | GBranch True (CBlock B6) GNone GNone"},
      {"a back edge to no enclosing node stays pending", graph::GCons{graph::GBlock{plain(4, 6)}, back(2)},
       "2 | GCons (GBlock B4) GNone"},
  };
  for (const auto& row : rows) EXPECT_EQ(formed(row.g), row.expected) << row.name;
}

TEST(MergeLoops, OnlyALoopWithoutExitTestReadsTheExitGraph) {
  // Forcing boom raises a Failure with the message "exit read", so the message shows whether the
  // exit graph was read.
  Graph boom = Graph::later([]() -> Graph { failPlain("exit read"); });
  // SETUP_LOOP at row 0 with head row 2 and exit row 12; the false flag marks it as not a for
  // loop's setup.
  const Graph setup = graph::GBlock{blk(0, O::SETUP_LOOP, branch(2, 12)), graph::LoopSetup{boom, LazyFlag::ready(false)}};
  const Graph body = graph::GCons{graph::GBlock{plain(6, 8)}, back(2)};
  // while a: body -- left through the test's jump arm, the exit graph stays unread.
  Graph withTest = graph::GCons{setup, br(2, body, graph::GCons{graph::GBlock{plain(10, 12)}, graph::GNone{}})};
  // The test's jump arm, B10, follows the loop as plain code, and boom is never forced.
  EXPECT_EQ(formed(withTest),
            "- | GCons (GBlock B0) (GCons (GLoop (CBlock B2) (GCons (GBlock B6) GNone)) (GCons (GBlock B10) GNone))");
  // A back edge that stays pending past the SETUP_LOOP block: no loop of its own is formed.
  EXPECT_EQ(formed(graph::GCons{setup, graph::GCons{graph::GBlock{plain(2, 4)}, back(0)}}),
            "- | GLoop CTrue (GCons (GBlock B0) (GCons (GBlock B2) GNone))");
  // while True: body, left by a break -- the exit graph is read, and its failure shows.
  try {
    // A break block followed by a jump back to 2, with no exit test, makes an endless loop left by
    // break, so the exit graph is read and boom's Failure escapes formed.
    formed(graph::GCons{setup, graph::GCons{graph::GBlock{brk(2, 4)}, back(2)}});
    // Reached only if formed returns without forcing the exit graph.
    ADD_FAILURE() << "exit graph not read";
  } catch (const Failure& f) {
    EXPECT_EQ(f.message(), "exit read");
  }
}

TEST(MergeLoops, LoopSetupWithoutBackEdge) {
  // SETUP_LOOP at 0 with exit row 12; nothing jumps back to the head at row 2.
  auto setup = [](bool forLoop, Graph exit) {
    return Graph(graph::GBlock{blk(0, O::SETUP_LOOP, branch(2, 12)), graph::LoopSetup{exit, LazyFlag::ready(forLoop)}});
  };
  // Walking the list backwards builds the GCons chain in list order; {a, b} gives GCons a (GCons b
  // GNone).
  auto seq = [](std::initializer_list<BlockP> blocks) {
    Graph g = graph::GNone{};
    for (auto b = std::rbegin(blocks); b != std::rend(blocks); ++b) g = graph::GCons{graph::GBlock{*b}, g};
    return g;
  };
  // POP_BLOCK at 10 falls through to the exit row 12, the sign that a test leading there is the
  // loop's own test.
  const BlockP popBlock = blk(10, O::POP_BLOCK, next(12));
  const Graph exit = seq({ret(12)});
  // A loop whose exit row other jumps reach too.
  graph::LoopSetup others{exit, LazyFlag::ready(false)};
  // exitOwned false says other jumps reach the exit row too, so in the no-break row the exit graph
  // is not placed after the loop.
  others.exitOwned = LazyFlag::ready(false);
  const Graph setupOfOthers = graph::GBlock{blk(0, O::SETUP_LOOP, branch(2, 12)), others};
  struct Row {
    const char* name;
    Graph g;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"a test whose failing side starts at POP_BLOCK is the loop's test",
       graph::GCons{setup(false, exit), br(2, seq({ret(6)}), seq({popBlock, ret(12)}))},
       "- | GCons (GBlock B0) (GCons (GLoop (CBlock B2) (GCons (GBlock B6) GNone)) (GCons (GCons (GBlock B10) (GCons "
       "(GBlock B12) GNone)) GNone))"},
      {"a test that joins its other side at POP_BLOCK (the continuation) is the loop's test",
       graph::GCons{setup(false, exit), graph::GCons{br(2, seq({ret(6)}), graph::GNone{}), seq({popBlock, ret(12)})}},
       "- | GCons (GBlock B0) (GCons (GLoop (CBlock B2) (GCons (GBlock B6) GNone)) (GCons GNone (GCons (GBlock B10) "
       "(GCons (GBlock B12) GNone))))"},
      {"no test: a loop without exit test up to the exit row, then the exit graph where a break leaves it",
       graph::GCons{setup(false, exit), graph::GCons{br(2, seq({ret(6)}), graph::GNone{}), seq({brk(8, 12), ret(12)})}},
       "- | GCons (GBlock B0) (GCons (GLoop CTrue (GCons (GBranch True (CBlock B2) (GCons (GBlock B6) GNone) GNone) "
       "(GCons (GBlock B8) GNone))) (GCons (GBlock B12) GNone))"},
      {"no test and no break: the loop never completes, and the exit graph, an enclosing statement's, does not "
       "follow it",
       graph::GCons{setupOfOthers, graph::GCons{br(2, seq({ret(6)}), graph::GNone{}), seq({ret(8), ret(12)})}},
       "- | GCons (GBlock B0) (GCons (GLoop CTrue (GCons (GBranch True (CBlock B2) (GCons (GBlock B6) GNone) GNone) "
       "(GCons (GBlock B8) GNone))) GNone)"},
      {"a for loop's SETUP_LOOP is left as it is", graph::GCons{setup(true, exit), seq({plain(2, 4), ret(12)})},
       "- | GCons (GBlock B0) (GCons (GBlock B2) (GCons (GBlock B12) GNone))"},
  };
  // Each row's graph is formed and compared with its expected text.
  for (const auto& row : rows) EXPECT_EQ(formed(row.g), row.expected) << row.name;
}

// Both arms jump back to different rows, 2 and 4, and neither is the condition's row 6, so
// mergeLoopsP cannot keep both pending and raises a Failure.
TEST(MergeLoops, ConflictingLoops) {
  try {
    mergeLoopsP(br(6, back(2), back(4)));
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.message(), "mergeLoops': Conflicting loops.");
    // The failure carries a source site, and the test pins its module, line and column.
    ASSERT_TRUE(f.site().has_value());
    EXPECT_EQ(f.site()->module, "Language.Python.Decompile.Build.Graph");
    EXPECT_EQ(f.site()->line, 158);
    EXPECT_EQ(f.site()->column, 25);
  }
}

TEST(MergeLoops, SkipsTheRestBehindAPendingFirstPartAndLoopBodies) {
  Graph boom = Graph::later([]() -> Graph { failPlain("visited"); });
  // The first part of the GCons leaves row 2 pending, so the rest is skipped and boom, which would
  // raise "visited", is never forced.
  EXPECT_EQ(formed(graph::GCons{br(6, back(2), graph::GNone{}), boom}), "2 | GBranch True (CBlock B6) GNone GNone");
  // A GLoop's body is not walked either, and the loop leaves no back edge pending.
  LoopsFormed loop = mergeLoopsP(graph::GLoop{LazyCond::ready(cond::CTrue{}), boom});
  EXPECT_FALSE(loop.pending.has_value());
}

}  // namespace
}  // namespace quorvex
