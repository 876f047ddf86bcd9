#include "flow/condition_merging.h"
#include "flow/basic_blocks.h"

#include <gtest/gtest.h>

#include "common/failure.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;
using O = OpCode;

Graph untouchableGraph(std::string what = "graph part") {
  return Graph::later([what]() -> Graph { failPlain(what + " read"); });
}

// The condition of the first branch of the merged graph, passing over leading blocks.
std::string topCondition(const Blocks& segment) {
  Graph g = mergeConditions(buildGraph(segment));
  while (const auto* c = getIf<graph::GCons>(g)) g = c->rest;
  const auto* b = getIf<graph::GBranch>(g);
  return b == nullptr ? "no branch" : sketch(b->condition.get());
}

TEST(MergeConditions, ShortCircuitChainsFoldIntoOneCondition) {
  struct Row {
    const char* source;
    Blocks segment;
    std::string expected;
  };
  // Blocks A, B, C, D hold the tests at rows 0, 4, 8, 12; each condition holds on fall-through.
  const std::vector<Row> rows = {
      {"if a and b", {ifFalse(0, 4, 12), ifFalse(4, 8, 12), plain(8, 12), ret(12)}, "CAnd (CBlock B0) (CBlock B4)"},
      {"if a or b", {ifTrue(0, 4, 8), ifFalse(4, 8, 12), plain(8, 12), ret(12)}, "COr (CNot (CBlock B0)) (CBlock B4)"},
      {"if a and b and c",
       {ifFalse(0, 4, 16), ifFalse(4, 8, 16), ifFalse(8, 12, 16), plain(12, 16), ret(16)},
       "CAnd (CAnd (CBlock B0) (CBlock B4)) (CBlock B8)"},
      {"if a or b or c",
       {ifTrue(0, 4, 12), ifTrue(4, 8, 12), ifFalse(8, 12, 16), plain(12, 16), ret(16)},
       "COr (CNot (CAnd (CBlock B0) (CBlock B4))) (CBlock B8)"},
      {"if a and b and c and d",
       {ifFalse(0, 4, 20), ifFalse(4, 8, 20), ifFalse(8, 12, 20), ifFalse(12, 16, 20), plain(16, 20), ret(20)},
       "CAnd (CAnd (CBlock B0) (CBlock B4)) (CAnd (CBlock B8) (CBlock B12))"},
      {"if a or b or c or d",
       {ifTrue(0, 4, 16), ifTrue(4, 8, 16), ifTrue(8, 12, 16), ifFalse(12, 16, 20), plain(16, 20), ret(20)},
       "COr (CNot (CAnd (CBlock B0) (CBlock B4))) (COr (CNot (CBlock B8)) (CBlock B12))"},
      {"if a or b and c",
       {ifTrue(0, 4, 12), ifFalse(4, 8, 16), ifFalse(8, 12, 16), plain(12, 16), ret(16)},
       "COr (CNot (CBlock B0)) (CAnd (CBlock B4) (CBlock B8))"},
      {"if a and b or c",
       {ifFalse(0, 4, 8), ifTrue(4, 8, 12), ifFalse(8, 12, 16), plain(12, 16), ret(16)},
       "COr (CNot (COr (CNot (CBlock B0)) (CBlock B4))) (CBlock B8)"},
      {"if (a or b) and c",
       {ifTrue(0, 4, 8), ifFalse(4, 8, 16), ifFalse(8, 12, 16), plain(12, 16), ret(16)},
       "CAnd (COr (CNot (CBlock B0)) (CBlock B4)) (CBlock B8)"},
      {"if a: with a statement before if b: nothing folds",
       {ifFalse(0, 4, 12), blk(4, O::POP_JUMP_IF_FALSE, branch(8, 12), true), plain(8, 12), ret(12)}, "CBlock B0"},
      {"if a: X elif b: Y stays nested",
       {ifFalse(0, 4, 8), blk(4, O::JUMP_FORWARD, jump(16)), ifFalse(8, 12, 16), plain(12, 16), ret(16)}, "CBlock B0"},
      {"x = a and b and c keeps its value-keeping branches",
       {blk(0, O::JUMP_IF_FALSE_OR_POP, branch(4, 12)), blk(4, O::JUMP_IF_FALSE_OR_POP, branch(8, 12)), plain(8, 12),
        ret(12)},
       "CBlock B0"},
      {"if (b if a else c): unrelated outcomes match no rule",
       {ifFalse(0, 4, 8), blk(4, O::JUMP_FORWARD, jump(10)), plain(8, 10), ifFalse(10, 14, 18), plain(14, 18),
        ret(18)},
       "CBlock B0"},
  };
  for (const auto& row : rows) EXPECT_EQ(topCondition(row.segment), row.source == nullptr ? "" : row.expected) << row.source;
}

TEST(MergeConditions, ChainedComparisonsFoldLikeTheirLinksJoinedByAnd) {
  // As Python 3.7 lays them out: a < b keeps a copy of b (DUP_TOP, ROT_THREE) and fails to a
  // block that drops it (POP_TOP); after b < c a lone JUMP_FORWARD passes over that block.
  const std::string chain =
      "0 LOAD_FAST 0; 2 LOAD_FAST 1; 4 DUP_TOP; 6 ROT_THREE; 8 COMPARE_OP 0; 10 POP_JUMP_IF_FALSE 20; "
      "12 LOAD_FAST 2; 14 COMPARE_OP 0; ";
  struct Row {
    const char* source;
    std::string code;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"if a < b < c: return 1", chain + "16 POP_JUMP_IF_FALSE 28; 18 JUMP_FORWARD 24; 20 POP_TOP; 22 JUMP_FORWARD 28; "
                                         "24 LOAD_CONST 1; 26 RETURN_VALUE; 28 LOAD_CONST 0; 30 RETURN_VALUE",
       "CAnd (CBlock B0) (CBlock B12)"},
      {"if not a < b < c: return 1", chain + "16 POP_JUMP_IF_TRUE 26; 18 JUMP_FORWARD 22; 20 POP_TOP; "
                                             "22 LOAD_CONST 1; 24 RETURN_VALUE; 26 LOAD_CONST 2; 28 RETURN_VALUE",
       "COr (CNot (CBlock B0)) (CBlock B12)"},
      {"if a < b < c or d: return 1",
       chain + "16 POP_JUMP_IF_TRUE 26; 18 JUMP_FORWARD 22; 20 POP_TOP; 22 LOAD_GLOBAL 0; 24 POP_JUMP_IF_FALSE 30; "
               "26 LOAD_CONST 1; 28 RETURN_VALUE; 30 LOAD_CONST 0; 32 RETURN_VALUE",
       "COr (CNot (COr (CNot (CBlock B0)) (CBlock B12))) (CBlock B22)"},
      // The same blocks after a test that keeps no copy: the POP_TOP drops a value of its own.
      {"a < b without the copy: nothing folds",
       "0 LOAD_FAST 0; 2 LOAD_FAST 1; 4 COMPARE_OP 0; 6 POP_JUMP_IF_FALSE 16; 8 LOAD_FAST 2; 10 COMPARE_OP 0; "
       "12 POP_JUMP_IF_FALSE 24; 14 JUMP_FORWARD 20; 16 POP_TOP; 18 JUMP_FORWARD 24; 20 LOAD_CONST 1; 22 RETURN_VALUE; "
       "24 LOAD_CONST 0; 26 RETURN_VALUE",
       "CBlock B0"},
  };
  for (const auto& row : rows) EXPECT_EQ(topCondition(basicBlocks(code(row.code))), row.expected) << row.source;
}

TEST(MergeConditions, FoldedBranchTakesTheNestedArms) {
  // if a and b: body; rest
  Graph g = mergeConditions(buildGraph(Blocks{ifFalse(0, 4, 12), ifFalse(4, 8, 12), plain(8, 12), ret(12)}));
  EXPECT_EQ(sketch(g),
            "GBranch False (CAnd (CBlock B0) (CBlock B4)) (GCons (GBlock B8) (GCons (GBlock B12) GNone)) "
            "(GCons (GBlock B12) GNone)");
}

TEST(MergeConditions, TestsAtTheEndOfALoopBodyJumpingBackToTheHead) {
  // while h: if a and b: body   -- both tests jump back to the loop head at row 2
  Blocks segment = {blk(0, O::SETUP_LOOP, branch(2, 20)), ifFalse(2, 6, 18), ifFalse(6, 10, 2), ifFalse(10, 14, 2),
                    jumpTo(14, 2), blk(18, O::POP_BLOCK, next(20)), ret(20)};
  EXPECT_EQ(sketch(mergeConditions(buildGraph(segment))),
            "GCons (GBlock B0) (GBranch False (CBlock B2) "
            "(GBranch False (CAnd (CBlock B6) (CBlock B10)) (GCons (GBlock B14) (GRevisit 2)) (GRevisit 2)) "
            "(GCons (GBlock B18) (GCons (GBlock B20) GNone)))");
}

TEST(MergeConditions, GraphWithoutBranchesIsUnchanged) {
  Graph g = mergeConditions(buildGraph(Blocks{plain(0, 2), jumpTo(2, 6), ret(6)}));
  EXPECT_EQ(sketch(g), "GCons (GBlock B0) (GCons (GBlock B2) (GCons (GBlock B6) GNone))");
}

// Direct folds on hand-made graphs.
Graph seq(const BlockP& b) { return graph::GCons{graph::GBlock{b}, graph::GNone{}}; }
Graph br(bool flag, const Cond& c, Graph t, Graph e) {
  return graph::GBranch{LazyFlag::ready(flag), LazyCond::ready(c), std::move(t), std::move(e)};
}
std::string folded(const BranchParts& p) {
  return sketch(p.condition) + " | " + sketch(p.fall) + " | " + sketch(p.jump);
}

TEST(FoldBranchCondition, RuleOrderAndGuards) {
  const Cond c = cond::CBlock{ifFalse(0, 4, 8)};
  const Cond c2 = cond::CBlock{ifFalse(4, 8, 8)};
  const Cond c2stmt = cond::CBlock{blk(4, O::POP_JUMP_IF_FALSE, branch(8, 8), true)};
  const Graph at8 = seq(ret(8));
  const Graph at12 = seq(ret(12));
  struct Row {
    const char* name;
    Cond outer;
    Graph t;
    Graph e;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"e, t2 and e2 all start alike: rule 1 before rule 2", c, br(false, c2, at8, at8), at8,
       "COr (CNot (CBlock B0)) (CBlock B4) | GCons (GBlock B8) GNone | GCons (GBlock B8) GNone"},
      {"t, t2 and e2 all start alike: rule 3 before rule 4", c, at8, br(false, c2, at8, at8),
       "COr (CBlock B0) (CBlock B4) | GCons (GBlock B8) GNone | GCons (GBlock B8) GNone"},
      {"rule 4: outer fall-through arm starts with the nested jump arm", c, at8, br(false, c2, at12, at8),
       "CAnd (CNot (CBlock B0)) (CBlock B4) | GCons (GBlock B12) GNone | GCons (GBlock B8) GNone"},
      {"rules 1 and 2 fail, rules 3 and 4 still tried", c, br(false, c2, at12, at12),
       br(false, cond::CBlock{ifFalse(16, 20, 24)}, seq(ret(4)), at12),
       "COr (CBlock B0) (CBlock B16) | GCons (GBlock B4) GNone | GCons (GBlock B12) GNone"},
      {"a value-keeping nested branch is never absorbed", c, br(true, c2, at8, at12), at12,
       "CBlock B0 | GBranch True (CBlock B4) (GCons (GBlock B8) GNone) (GCons (GBlock B12) GNone) | GCons (GBlock B12) GNone"},
      {"an outer value-keeping flag is not looked at", c, br(false, c2, at8, at12), at12,
       "CAnd (CBlock B0) (CBlock B4) | GCons (GBlock B8) GNone | GCons (GBlock B12) GNone"},
      {"an empty arm only matches an empty arm", c, br(false, c2, at8, graph::GNone{}), graph::GNone{},
       "CAnd (CBlock B0) (CBlock B4) | GCons (GBlock B8) GNone | GNone"},
      {"a back edge only matches a back edge to the same row", c, br(false, c2, at8, graph::GRevisit{4}),
       graph::GRevisit{2}, "CBlock B0 | GBranch False (CBlock B4) (GCons (GBlock B8) GNone) (GRevisit 4) | GRevisit 2"},
  };
  for (const auto& row : rows) EXPECT_EQ(folded(foldBranchCondition(row.outer, row.t, row.e)), row.expected) << row.name;

  // The cheap tests come first: a nested condition with a statement, or a flagged nested
  // branch, ends the rule before any arm is walked.
  EXPECT_EQ(sketch(foldBranchCondition(c, br(false, c2stmt, untouchableGraph(), untouchableGraph()), at8).condition),
            "CBlock B0");
  EXPECT_EQ(sketch(foldBranchCondition(c, at8, br(true, c2, untouchableGraph(), untouchableGraph())).condition),
            "CBlock B0");
  // Within a rule the outer arm is walked before the nested one.
  try {
    foldBranchCondition(c, br(false, c2, untouchableGraph("nested arm"), at8), untouchableGraph("outer arm"));
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.message(), "outer arm read");
  }
}

TEST(FoldBranchCondition, TestsWithAFixedOutcomeJoinTheirNeighbourWithAnd) {
  // Tests of one name each (or of two, leaving one under the test), as the compiler lays them out.
  auto test = [](const char* instructions) { return Cond(cond::CBlock{basicBlocks(code(instructions)).front()}); };
  const Cond c = test("0 LOAD_NAME 0; 2 POP_JUMP_IF_FALSE 12");
  const Cond fixed = test("4 LOAD_NAME 1; 6 POP_JUMP_IF_TRUE 8");
  const Cond fixedLeavingOne = test("4 LOAD_NAME 1; 6 LOAD_NAME 2; 8 POP_JUMP_IF_TRUE 10");
  const Cond next = test("4 LOAD_NAME 1; 6 POP_JUMP_IF_FALSE 12");
  const Graph at8 = seq(ret(8));
  const Graph at12 = seq(ret(12));
  struct Row {
    const char* name;
    Cond outer;
    Graph t;
    Graph e;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"c and (x or True): the fixed test on the fall-through arm joins c", c, br(false, fixed, at8, at8), at12,
       "CAnd (CBlock B0) (COr (CNot (CBlock B4)) CTrue) | GCons (GBlock B8) GNone | GCons (GBlock B12) GNone"},
      {"(c or True) and y: the fixed test joins the test both its arms go on with", c,
       br(false, next, at8, at12), br(false, next, at8, at12),
       "CAnd (COr (CNot (CBlock B0)) CTrue) (CBlock B4) | GCons (GBlock B8) GNone | GCons (GBlock B12) GNone"},
      {"a fixed test that leaves a value under its own is no operand", c, br(false, fixedLeavingOne, at8, at8), at12,
       "CBlock B0 | GBranch False (CBlock B4) (GCons (GBlock B8) GNone) (GCons (GBlock B8) GNone) | "
       "GCons (GBlock B12) GNone"},
      {"nor is a value-keeping branch's arm", test("0 LOAD_NAME 0; 2 JUMP_IF_FALSE_OR_POP 12"),
       br(false, fixed, at8, at8), at12,
       "CBlock B0 | GBranch False (CBlock B4) (GCons (GBlock B8) GNone) (GCons (GBlock B8) GNone) | "
       "GCons (GBlock B12) GNone"},
  };
  for (const auto& row : rows) EXPECT_EQ(folded(foldBranchCondition(row.outer, row.t, row.e)), row.expected) << row.name;
}

TEST(FoldBranchCondition, KnownFactsSpareTheNestedBranch) {
  // A nested branch whose condition and arms may not be read: only its facts are known.
  const Cond c = cond::CBlock{ifFalse(0, 4, 8)};
  const LazyCond unreadCond([]() -> Cond { failPlain("nested condition read"); });
  auto nested = [&](bool laterArms) {
    return Graph(graph::GBranch{LazyFlag::ready(false), unreadCond, untouchableGraph("nested arm"),
                                untouchableGraph("nested arm"), graph::BranchFacts{10, false, laterArms}});
  };
  const Graph at4 = seq(ret(4));
  // Its test is at row 10 and its arms only hold later rows: an outer arm at row 4 cannot
  // start where they do, and the fold leaves everything as it is without reading them.
  const BranchParts kept = foldBranchCondition(c, at4, nested(true));
  EXPECT_EQ(sketch(kept.condition), "CBlock B0");
  EXPECT_EQ(sketch(kept.fall), "GCons (GBlock B4) GNone");
  // Without that fact the nested arms must be walked.
  try {
    foldBranchCondition(c, at4, nested(false));
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.message(), "nested arm read");
  }
  // A merged branch starts where its first test does, without merging anything.
  const Graph merged = mergeConditions(graph::GBranch{LazyFlag::ready(false), LazyCond::ready(c),
                                                      untouchableGraph("arm"), untouchableGraph("arm"),
                                                      graph::BranchFacts{0, false, true}});
  EXPECT_EQ(graphFirstRow(merged), GraphStart{std::int64_t{0}});
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

using namespace test;
using O = OpCode;

TEST(MergeConditions, ConditionalExpressionsAsTestsFoldIntoOneCondition) {
  struct Row {
    const char* source;
    Blocks segment;
    std::string expected;
  };
  // As Python 3.7 lays them out: the true arm's test leaves over the false arm's with a jump; a
  // true constant arm has no test (the compiler drops LOAD_CONST, POP_JUMP_IF_FALSE).
  const std::vector<Row> rows = {
      {"if (b if a else c)",
       {ifFalse(0, 4, 10), ifFalse(4, 8, 18), blk(8, O::JUMP_FORWARD, jump(14)), ifFalse(10, 14, 18), plain(14, 18),
        ret(18)},
       "CIf (CBlock B0) (CBlock B4) (CBlock B10)"},
      {"if (1 if a else c)",
       {ifFalse(0, 2, 4), blk(2, O::JUMP_FORWARD, jump(8)), ifFalse(4, 8, 12), plain(8, 12), ret(12)},
       "CIf (CBlock B0) CTrue (CBlock B4)"},
      {"if (b if a else 1): the true arm's jump lands on the row after it",
       {ifFalse(0, 4, 10), ifFalse(4, 8, 14), blk(8, O::JUMP_FORWARD, jump(10)), plain(10, 14), ret(14)},
       "CIf (CBlock B0) (CBlock B4) CTrue"},
      {"if (1 if a else 2): the test always holds",
       {ifFalse(0, 4, 6), blk(4, O::JUMP_FORWARD, jump(6)), plain(6, 10), ret(10)}, "CIf (CBlock B0) CTrue CTrue"},
      {"if a: (if b: pass) elif ...: the arm's jump passes more code, no conditional expression",
       {ifFalse(0, 4, 12), ifFalse(4, 8, 10), blk(8, O::JUMP_FORWARD, jump(12)), plain(10, 12), ret(12)},
       "CBlock B0"},
      {"if (b if a and d else c): the and folded below widens the test",
       {ifFalse(0, 2, 12), ifFalse(2, 6, 12), ifFalse(6, 10, 20), blk(10, O::JUMP_FORWARD, jump(16)),
        ifFalse(12, 16, 20), plain(16, 20), ret(20)},
       "CIf (CAnd (CBlock B0) (CBlock B2)) (CBlock B6) (CBlock B12)"},
  };
  for (const auto& row : rows) EXPECT_EQ(topCondition(row.segment), row.expected) << row.source;
  // Both arms the very same test (a test whose outcome is fixed goes on there either way): no
  // conditional expression, whose true arm's test comes first.
  const Graph nested = buildGraph(Blocks{ifFalse(4, 8, 12), plain(8, 12), ret(12)});
  const BranchParts same = foldBranchCondition(cond::CBlock{ifFalse(0, 4, 4)}, nested, nested);
  EXPECT_FALSE(is<cond::CIf>(same.condition)) << sketch(same.condition);
}

TEST(MergeConditions, AValueComputedWithBranchesIsOneTestAtALoopsHead) {
  // while [b or a]: the head computes b or a (JUMP_IF_TRUE_OR_POP), then tests the list.
  const Blocks loop = {blk(0, O::SETUP_LOOP, branch(2, 16)), blk(2, O::JUMP_IF_TRUE_OR_POP, branch(4, 6)), plain(4, 6),
                       ifFalse(6, 8, 12), blk(8, O::NOP, next(10), true), jumpTo(10, 2), plain(12, 16), ret(16)};
  EXPECT_EQ(topCondition(loop), "CPrefixed [BIf@2 True (CBlock B2) [B4] []] (CBlock B6)");
  // The same value where the stack may hold more of an expression stays a value-keeping branch.
  const Blocks alone = {blk(2, O::JUMP_IF_TRUE_OR_POP, branch(4, 6)), plain(4, 6), ifFalse(6, 8, 12),
                        blk(8, O::NOP, next(12), true), ret(12)};
  EXPECT_EQ(topCondition(alone), "CBlock B2");
}

}  // namespace
}  // namespace quorvex
