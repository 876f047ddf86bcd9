#include "flow/segments.h"

#include <gtest/gtest.h>

#include "common/failure.h"
#include "flow/branch_joining.h"
#include "flow/condition_merging.h"
#include "flow/graph.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;
using O = OpCode;
using Rows = std::vector<std::vector<std::int64_t>>;

TEST(SplitSegments, CutsWhereNoJumpCrosses) {
  struct Row {
    const char* name;
    Blocks blocks;
    Rows expected;
  };
  const BlockP b0 = plain(0, 4), b4 = plain(4, 8), b8to16 = blk(8, O::JUMP_FORWARD, jump(16)), b12to4 = jumpTo(12, 4),
               b16 = ret(16);
  const std::vector<Row> rows = {
      {"empty", {}, {}},
      {"one block", {ret(0)}, {{0}}},
      {"no backward jumps", {b0, b4, b8to16, plain(12, 16), b16}, {{0, 4, 8, 12, 16}}},
      {"no forward jumps", {b0, b4, plain(8, 12), b12to4, b16}, {{0, 4, 8, 12, 16}}},
      {"forward (8,16), backward (12,4)", {b0, b4, b8to16, b12to4, b16}, {{0}, {4, 8, 12, 16}}},
      // A later backward edge spanning the cut holds it too (a nested loop's jump back does
      // not hide a jump back to the enclosing loop's head).
      {"every backward edge is tested", {b0, b4, b8to16, b12to4, b16, jumpTo(20, 0)}, {{0, 4, 8, 12, 16, 20}}},
      {"forward (8,16), backward (12,8)", {b0, b4, b8to16, jumpTo(12, 8), b16}, {{0}, {4}, {8, 12, 16}}},
      {"a forward edge landing on a block keeps it from ending a segment",
       {blk(0, O::JUMP_FORWARD, jump(4)), b4, b8to16, jumpTo(12, 8), b16}, {{0, 4, 8, 12, 16}}},
      {"a self jump adds no edge", {b0, jumpTo(4, 4), b8to16, b12to4, b16}, {{0}, {4, 8, 12, 16}}},
      {"a SETUP_LOOP's jump row is a forward edge",
       {blk(0, O::SETUP_LOOP, branch(2, 30)), plain(2, 6), jumpTo(6, 2), ret(30), jumpTo(32, 30)},
       {{0, 2, 6, 30, 32}}},
  };
  for (const auto& row : rows) EXPECT_EQ(segmentRows(splitSegments(row.blocks)), row.expected) << row.name;
  EXPECT_TRUE(structureSegments({}).empty());
}

TEST(SplitSegments, JumpEdges) {
  EXPECT_EQ(jumpEdge(jumpTo(12, 4)), (JumpEdge{12, 4}));
  EXPECT_EQ(jumpEdge(ifFalse(2, 6, 20)), (JumpEdge{2, 20}));
  EXPECT_EQ(jumpEdge(ret(2)), std::nullopt);
  EXPECT_EQ(jumpEdge(blk(2, O::NOP, none())), std::nullopt);
  EXPECT_EQ(segmentRows(cutSegments({{8, 16}}, {{12, 4}}, {plain(0, 4), plain(4, 8), plain(8, 12), plain(12, 16),
                                                            ret(16)})),
            (Rows{{0}, {4, 8, 12, 16}}));
}

std::string failureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Failure& failure) {
    return failure.message();
  }
  return "no failure";
}

TEST(GraphToBlocks, RecordsFromGraphNodes) {
  const Graph none = graph::GNone{};
  struct Row {
    const char* name;
    Graph g;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"sequence", graph::GCons{graph::GBlock{plain(0, 4)}, graph::GCons{graph::GBlock{plain(4, 8)}, none}}, "[B0, B4]"},
      {"back edge", graph::GRevisit{2}, "[]"},
      {"branch with empty arms",
       graph::GBranch{LazyFlag::ready(false), LazyCond::ready(cond::CBlock{ifFalse(2, 6, 8)}), none, none},
       "[BIf@2 False (CBlock B2) [] []]"},
      {"branch whose condition has no row starts at its fall-through arm",
       graph::GBranch{LazyFlag::ready(true), LazyCond::ready(cond::CTrue{}), graph::GCons{graph::GBlock{plain(8, 10)}, none},
                      graph::GCons{graph::GBlock{plain(4, 6)}, none}},
       "[BIf@8 True CTrue [B8] [B4]]"},
      {"branch whose condition has no row and empty fall-through arm starts at its jump arm",
       graph::GBranch{LazyFlag::ready(false), LazyCond::ready(cond::CTrue{}), none,
                      graph::GCons{graph::GBlock{plain(4, 6)}, none}},
       "[BIf@4 False CTrue [] [B4]]"},
      {"endless loop", graph::GLoop{LazyCond::ready(cond::CTrue{}), graph::GCons{graph::GBlock{plain(6, 8)}, none}},
       "[BWhile@6 CTrue [B6]]"},
  };
  for (const auto& row : rows) EXPECT_EQ(sketch(graphToBlocks(row.g)), row.expected) << row.name;

  Blocks made = graphToBlocks(graph::GLoop{LazyCond::ready(cond::CBlock{ifFalse(6, 10, 14)}), none});
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].opcode(), O::NOP);
  EXPECT_EQ(show(made[0].target()), "TNone");
  EXPECT_TRUE(made[0].hasStmt());
}

TEST(GraphToBlocks, RowlessRecordFailsOnlyWhenExamined) {
  Blocks made = graphToBlocks(graph::GLoop{LazyCond::ready(cond::CTrue{}), graph::GNone{}});
  ASSERT_EQ(made.size(), 1u);
  EXPECT_FALSE(made[0].examined());
  // Any field examines the whole record, not only its row.
  EXPECT_EQ(failureOf([&] { (void)made[0].block(); }), "firstRow: No row found.");
  EXPECT_EQ(failureOf([&] { (void)made[0].hasStmt(); }), "firstRow: No row found.");
}

TEST(FirstRow, ConditionThenFirstNonEmptyList) {
  const Cond b6 = cond::CBlock{ifFalse(6, 10, 14)};
  EXPECT_EQ(firstRow(b6, {{plain(2, 4)}}), 6);
  EXPECT_EQ(firstRow(cond::CAnd{cond::CTrue{}, b6}, {{}, {plain(12, 14)}, {plain(2, 4)}}), 12);
  EXPECT_EQ(failureOf([&] { firstRow(cond::CTrue{}, {{}, {}}); }), "firstRow: No row found.");
}

TEST(StructureSegments, WhileExampleRoundTrip) {
  // x = 0; while x < 3: x = x + 1 (five basic blocks, one segment)
  Blocks blocks = {blk(0, O::SETUP_LOOP, branch(6, 26), true), ifFalse(6, 14, 24), blk(14, O::JUMP_ABSOLUTE, jump(6), true),
                   blk(24, O::POP_BLOCK, next(26)), ret(26)};
  auto segments = splitSegments(blocks);
  EXPECT_EQ(segmentRows(segments), (Rows{{0, 6, 14, 24, 26}}));
  Blocks out = structureSegments(segments);
  EXPECT_EQ(sketch(out), "[B0, BWhile@6 (CBlock B6) [B14], B24, B26]");
}

TEST(StructureSegments, SegmentsAreStructuredApart) {
  // Two loops in a row with straight code between them: the cut falls after the first
  // block that no jump lands on or crosses.
  Blocks blocks = {ifFalse(0, 4, 8), jumpTo(4, 0), plain(8, 10), plain(10, 12), ifFalse(12, 16, 20), jumpTo(16, 12),
                   ret(20)};
  auto segments = splitSegments(blocks);
  EXPECT_EQ(segmentRows(segments), (Rows{{0, 4, 8, 10}, {12, 16, 20}}));
  EXPECT_EQ(sketch(structureSegments(segments)),
            "[BWhile@0 (CBlock B0) [B4], B8, B10, BWhile@12 (CBlock B12) [B16], B20]");
}

TEST(StructureBlocks, AsTheSegmentsCutAndStructuredOneByOne) {
  const std::vector<Blocks> lists = {
      {},
      {ret(0)},
      // one segment (no jump back)
      {ifFalse(0, 4, 8), plain(4, 8), ret(8)},
      // two loops, two segments
      {ifFalse(0, 4, 8), jumpTo(4, 0), plain(8, 10), plain(10, 12), ifFalse(12, 16, 20), jumpTo(16, 12), ret(20)},
      // three segments: a loop between straight code
      {plain(0, 4), plain(4, 8), blk(8, O::JUMP_FORWARD, jump(16)), jumpTo(12, 8), ret(16)},
      // jumps back only, and jumps forward only: one segment
      {plain(0, 2), ifFalse(2, 4, 0), jumpTo(4, 2), ret(6)},
      {ifFalse(0, 4, 8), blk(4, O::JUMP_FORWARD, jump(10)), plain(8, 10), ret(10)},
  };
  for (const auto& blocks : lists) {
    const std::string expected = show(structureSegments(splitSegments(blocks)));
    EXPECT_EQ(show(structureBlocks(blocks)), expected) << sketch(blocks);
    // A list handed over is structured the same.
    EXPECT_EQ(show(structureBlocks(Blocks(blocks))), expected) << sketch(blocks);
  }
}

TEST(StructureBlocks, OneBlockAsTheGraphStructuresIt) {
  // A block alone is its own path unless it branches or jumps to itself; either way the list,
  // given or handed over, comes out as the graph's steps make it.
  const std::vector<Blocks> lists = {
      {ret(0)}, {plain(0, 2)}, {jumpTo(4, 0)}, {blk(0, O::JUMP_FORWARD, jump(8))}, {ifFalse(0, 2, 4)}, {jumpTo(0, 0)},
  };
  for (const auto& blocks : lists) {
    const std::string expected = show(structureGraphDeferred(blocks));
    EXPECT_EQ(show(structureBlocks(blocks)), expected) << sketch(blocks);
    EXPECT_EQ(show(structureBlocks(Blocks(blocks))), expected) << sketch(blocks);
  }
}

TEST(StructureBlocks, ExaminesEveryBlockBeforeStructuringAny) {
  // A later block that fails when examined: the cutting meets it before the first segment (a
  // loop) is structured, as splitSegments does.
  bool structured = false;
  const Blocks blocks = {ifFalse(0, 4, 8), jumpTo(4, 0), plain(8, 10),
                         BlockP::onDemand([&]() -> BlockRecord { failPlain("late block"); })};
  EXPECT_EQ(failureOf([&] { structured = !structureBlocks(blocks).empty(); }), "late block");
  EXPECT_FALSE(structured);
  EXPECT_EQ(failureOf([&] { (void)splitSegments(blocks); }), "late block");
}

TEST(StructureGraph, OnePathSegmentsAsTheGraphWalksThem) {
  // Segments without a two-way branch, a loop set-up or a jump back: the records must come out
  // as the graph walk gives them (a forward jump passes over blocks, a jump out of the segment
  // or past its end ends it, a region's setup block falls through).
  const std::vector<Blocks> cases = {
      {plain(0, 2), plain(2, 4), ret(4)},
      {jumpTo(0, 6), plain(2, 4), plain(4, 6), ret(6)},
      {plain(10, 12), jumpTo(12, 4), plain(14, 16)},
      {plain(0, 2), jumpTo(2, 40), plain(4, 6)},
      {blk(0, O::SETUP_EXCEPT, branch(2, 8)), jumpTo(2, 10), plain(8, 10), ret(10)},
  };
  for (const auto& segment : cases) {
    const Graph walked = joinBranches(mergeConditions(buildGraph(segment, segmentShape(segment))));
    EXPECT_EQ(sketch(structureGraph(segment)), sketch(graphToBlocks(walked))) << sketch(segment);
  }
  EXPECT_EQ(sketch(structureGraph({jumpTo(0, 6), plain(2, 4), plain(4, 6), ret(6)})), "[B0, B6]");
}

}  // namespace
}  // namespace quorvex
