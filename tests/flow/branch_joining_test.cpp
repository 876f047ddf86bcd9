/*
 * Tests joinBranches on graphs built from block segments by buildGraph then mergeConditions. Where
 * both arms of a branch reach the same row, the code from that row is placed once after the
 * branch. A loop arm that ends in a revisit keeps the exit inside the branch, except for a while
 * test whose exit starts at POP_BLOCK. splitAtJoin is tested directly: it walks two arms in row
 * order and returns each arm's own part plus the shared continuation. Two tests use graphs that
 * fail when read to show that nothing past the join is ever forced.
 */
#include "flow/branch_joining.h"

#include <gtest/gtest.h>

#include "common/failure.h"
#include "flow/condition_merging.h"
#include "flow/segments.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;
using O = OpCode;

// Conditions are merged before joining, matching the order the graph passes through them.
Graph joined(const Blocks& segment) { return joinBranches(mergeConditions(buildGraph(segment))); }

TEST(JoinBranches, ArmsMeetAndTheirCommonCodeFollowsOnce) {
  struct Row {
    const char* name;
    Blocks segment;
    std::string expected;
  };
  // Worked case, first row: the fall arm B4 jumps to 18 and the jump arm B12 runs into 18. Both
  // reach 18, so B18 follows the GBranch once and each arm keeps only its own block.
  const std::vector<Row> rows = {
      {"if/else with a common continuation",
       {ifFalse(0, 4, 12), blk(4, O::JUMP_FORWARD, jump(18)), plain(12, 18), ret(18)},
       "GCons (GBranch False (CBlock B0) (GCons (GBlock B4) GNone) (GCons (GBlock B12) GNone)) "
       "(GCons (GBlock B18) GNone)"},
      {"if without else: the jump arm's own part is empty", {ifFalse(0, 4, 8), plain(4, 8), ret(8)},
       "GCons (GBranch False (CBlock B0) (GCons (GBlock B4) GNone) GNone) (GCons (GBlock B8) GNone)"},
      {"a jump to the very next block", {ifFalse(0, 4, 4), ret(4)},
       "GCons (GBranch False (CBlock B0) GNone GNone) (GCons (GBlock B4) GNone)"},
      {"a plain while loop: no join",
       {ifFalse(2, 6, 10), jumpTo(6, 2), ret(10)},
       "GCons (GBranch False (CBlock B2) (GCons (GBlock B6) (GRevisit 2)) (GCons (GBlock B10) GNone)) GNone"},
      {"an if in a loop whose arms both jump back to the head: they join at the back edge",
       {ifFalse(0, 4, 20), ifFalse(4, 8, 14), jumpTo(8, 0), jumpTo(14, 0), ret(20)},
       "GCons (GBranch False (CBlock B0) (GCons (GBranch False (CBlock B4) (GCons (GBlock B8) GNone) "
       "(GCons (GBlock B14) GNone)) (GRevisit 0)) (GCons (GBlock B20) GNone)) GNone"},
      {"a while test (its exit starts at the loop's POP_BLOCK): the exit follows the branch",
       {ifFalse(2, 6, 10), jumpTo(6, 2), blk(10, O::POP_BLOCK, next(12)), ret(12)},
       "GCons (GBranch False (CBlock B2) (GCons (GBlock B6) (GRevisit 2)) GNone) "
       "(GCons (GBlock B10) (GCons (GBlock B12) GNone))"},
      {"an if without else whose arm holds a while loop: the loop's exit follows the loop, and the arms "
       "meet after it",
       {ifFalse(0, 4, 18), blk(4, O::SETUP_LOOP, branch(6, 16)), ifFalse(6, 10, 14), jumpTo(10, 6),
        blk(14, O::POP_BLOCK, next(16)), ret(18)},
       "GCons (GBranch False (CBlock B0) (GCons (GBlock B4) (GCons (GBranch False (CBlock B6) "
       "(GCons (GBlock B10) (GRevisit 6)) GNone) (GCons (GBlock B14) GNone))) GNone) (GCons (GBlock B18) GNone)"},
      {"a test whose exit starts at POP_BLOCK but whose body goes back elsewhere keeps its arms",
       {plain(0, 2), ifFalse(2, 6, 10), jumpTo(6, 0), blk(10, O::POP_BLOCK, next(12)), ret(12)},
       "GCons (GBlock B0) (GCons (GBranch False (CBlock B2) (GCons (GBlock B6) (GRevisit 0)) (GCons (GBlock B10) "
       "(GCons (GBlock B12) GNone))) GNone)"},
      {"a nested branch is joined first and walked as one element",
       {ifFalse(0, 4, 20), ifFalse(4, 8, 12), blk(8, O::JUMP_FORWARD, jump(16)), plain(12, 16),
        blk(16, O::JUMP_FORWARD, jump(24)), plain(20, 24), ret(24)},
       "GCons (GBranch False (CBlock B0) (GCons (GBranch False (CBlock B4) (GCons (GBlock B8) GNone) "
       "(GCons (GBlock B12) GNone)) (GCons (GBlock B16) GNone)) (GCons (GBlock B20) GNone)) (GCons (GBlock B24) GNone)"},
  };
  for (const auto& row : rows) EXPECT_EQ(sketch(joined(row.segment)), row.expected) << row.name;
}

// Shows the three parts as "ownFall | ownJump | continuation".
std::string split(const Graph& a, const Graph& b) {
  JoinSplit s = splitAtJoin(a, b);
  return sketch(s.ownFall) + " | " + sketch(s.ownJump) + " | " + sketch(s.continuation);
}

// Builds a chain of two-row plain blocks, one per row, back to front so the first row ends up at
// the head, ending in the given tail.
Graph seq(std::initializer_list<std::int64_t> rows, Graph end = graph::GNone{}) {
  Graph g = std::move(end);
  std::vector<std::int64_t> rs(rows);
  for (auto it = rs.rbegin(); it != rs.rend(); ++it) g = graph::GCons{graph::GBlock{plain(*it, *it + 2)}, g};
  return g;
}

TEST(SplitAtJoin, WalksBothArmsInRowOrder) {
  struct Row {
    const char* name;
    Graph a;
    Graph b;
    std::string expected;
  };
  // Worked case, "the smaller row advances": arms 4,12,16 and 8,16. The walk takes 4, then 8, then
  // 12, and meets at 16, which becomes the continuation.
  const std::vector<Row> rows = {
      {"both empty", graph::GNone{}, graph::GNone{}, "GNone | GNone | GNone"},
      {"an empty arm joins only an empty arm", graph::GNone{}, seq({4}), "GNone | GCons (GBlock B4) GNone | GNone"},
      {"two back edges to different rows", seq({4}, graph::GRevisit{0}), seq({8}, graph::GRevisit{2}),
       "GCons (GBlock B4) (GRevisit 0) | GCons (GBlock B8) (GRevisit 2) | GNone"},
      {"two back edges to one row join there", seq({4}, graph::GRevisit{0}), seq({8}, graph::GRevisit{0}),
       "GCons (GBlock B4) GNone | GCons (GBlock B8) GNone | GRevisit 0"},
      {"a back edge waits while the other arm runs to its end", graph::GRevisit{2}, seq({10}),
       "GRevisit 2 | GCons (GBlock B10) GNone | GNone"},
      {"the smaller row advances", seq({4, 12, 16}), seq({8, 16}),
       "GCons (GBlock B4) (GCons (GBlock B12) GNone) | GCons (GBlock B8) GNone | GCons (GBlock B16) GNone"},
      {"an arm that cannot advance ends the walk", graph::GBlock{plain(4, 6)}, seq({8}),
       "GBlock B4 | GCons (GBlock B8) GNone | GNone"},
  };
  for (const auto& row : rows) EXPECT_EQ(split(row.a, row.b), row.expected) << row.name;
}

TEST(SplitAtJoin, ReadsNeitherArmPastTheJoin) {
  // This tail fails if forced and sits right after row 12 in both arms. The walk stops once both
  // arms reach 12, so it must never be read.
  Graph boom = Graph::later([]() -> Graph { failPlain("read past the join"); });
  JoinSplit s = splitAtJoin(seq({4, 12}, boom), seq({12}, boom));
  EXPECT_EQ(sketch(s.ownFall), "GCons (GBlock B4) GNone");
  EXPECT_EQ(sketch(s.ownJump), "GNone");
  // Only the continuation's first row, 12, is inspected; reading it does not force the failing
  // tail.
  EXPECT_EQ(graphFirstRow(s.continuation), GraphStart{std::int64_t{12}});
}

TEST(JoinBranches, DropsTheJumpArmCopyUnread) {
  // The jump arm's copy of the code after the join would fail if it were read.
  Graph boom = Graph::later([]() -> Graph { failPlain("jump arm copy read"); });
  // The fall arm runs 4, 12, 16 and the jump arm 8, 12, then a failing tail. They join at 12, so
  // the continuation is taken from the fall arm and the jump arm's copy from 12 onward is dropped
  // without being read.
  Graph g = graph::GBranch{LazyFlag::ready(false), LazyCond::ready(cond::CBlock{ifFalse(0, 4, 8)}), seq({4, 12, 16}),
                           graph::GCons{graph::GBlock{plain(8, 12)}, graph::GCons{graph::GBlock{plain(12, 14)}, boom}}};
  EXPECT_EQ(sketch(joinBranches(g)),
            "GCons (GBranch False (CBlock B0) (GCons (GBlock B4) GNone) (GCons (GBlock B8) GNone)) "
            "(GCons (GBlock B12) (GCons (GBlock B16) GNone))");
}

}  // namespace
}  // namespace quorvex
