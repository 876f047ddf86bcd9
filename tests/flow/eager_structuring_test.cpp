#include "flow/eager_structuring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "common/failure.h"
#include "common/textual_form.h"
#include "corpus_support.h"
#include "flow/graph_budget.h"
#include "flow/segments.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;
using O = OpCode;

std::string failureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Failure& e) {
    return e.message();
  }
  return "";
}

// The whole textual form of a list of records (every record examined), or the failure met.
std::string shown(const std::function<Blocks()>& make) {
  try {
    return show(make());
  } catch (const Failure& e) {
    return "failure: " + e.message();
  }
}

TEST(EagerStructuring, AgreesWithTheDeferredStepsOnEveryCorpusSegment) {
  std::size_t forward = 0;
  std::size_t loops = 0;
  for (const auto& group : {"src", "stress"}) {
    for (const auto& entry : std::filesystem::directory_iterator(corpusPath(std::string("dump/") + group))) {
      if (entry.path().extension() != ".dump") continue;
      for (const auto& code : allCodes(loadCorpus(group, entry.path().stem().string()))) {
        const auto segments = splitSegments(buildSetupBlocks(basicBlocks(cleanInstructions(code->insts.get()))));
        for (const auto& segment : segments) {
          const SegmentShape shape = segmentShape(segment);
          const std::optional<Blocks> made = structureEagerly(segment, shape);
          if (!made) continue;
          ++(shape.jumpsBack ? loops : forward);
          const std::string expected = shown([&] { return structureGraphDeferred(segment); });
          EXPECT_EQ(show(*made), expected) << entry.path().filename() << " segment at row " << segment.front().row();
        }
      }
    }
  }
  EXPECT_GT(forward, 500u);
  EXPECT_GT(loops, 3u);
}

// The records of a run and the budget it used (none: it gave up).
struct Counted {
  std::optional<std::string> records;
  std::size_t used;
};
Counted counted(std::optional<Blocks> (*run)(std::span<const BlockP>, const SegmentShape&), const Blocks& segment) {
  GraphBudgetScope scope;
  allowGraphNodes(segment.size());
  const std::optional<Blocks> made = run(segment, segmentShape(segment));
  return {made ? std::optional<std::string>(show(*made)) : std::nullopt, graph_budget::made};
}

// The shortcut for a segment of one branch gives the run's records and counts its nodes.
TEST(EagerStructuring, OneBranchAgreesWithTheRunOnNodesOnEveryCorpusSegment) {
  std::size_t compared = 0;
  for (const auto& group : {"src", "stress"}) {
    for (const auto& entry : std::filesystem::directory_iterator(corpusPath(std::string("dump/") + group))) {
      if (entry.path().extension() != ".dump") continue;
      for (const auto& code : allCodes(loadCorpus(group, entry.path().stem().string()))) {
        for (const auto& segment : splitSegments(buildSetupBlocks(basicBlocks(cleanInstructions(code->insts.get()))))) {
          const Counted fast = counted(structureEagerly, segment);
          const Counted nodes = counted(structureEagerlyOnNodes, segment);
          EXPECT_EQ(fast.records, nodes.records) << entry.path().filename() << " segment at row " << segment.front().row();
          EXPECT_EQ(fast.used, nodes.used) << entry.path().filename() << " segment at row " << segment.front().row();
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 900u);
}

TEST(EagerStructuring, OneBranchShapes) {
  struct Row {
    const char* name;
    Blocks segment;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"if without else", {ifFalse(0, 2, 4), plain(2, 4), ret(4)}, "[BIf@0 False (CBlock B0) [B2] [], B4]"},
      {"if and else", {ifFalse(0, 2, 6), blk(2, O::JUMP_FORWARD, jump(8), true), plain(6, 8), ret(8)},
       "[BIf@0 False (CBlock B0) [B2] [B6], B8]"},
      {"code before the test", {plain(0, 2), plain(2, 4), ifTrue(4, 6, 8), ret(6), ret(8)},
       "[B0, B2, BIf@4 False (CBlock B4) [B6] [], B8]"},
      {"arms that never meet", {ifFalse(0, 2, 6), jumpTo(2, 10), plain(4, 6), ret(6), ret(8)},
       "[BIf@0 False (CBlock B0) [B2] [B6, B8]]"},
      {"a jump out of the segment", {plain(2, 4), ifFalse(4, 6, 0), ret(6)}, "[B2, BIf@4 False (CBlock B4) [B6] []]"},
      {"a test passed over", {blk(0, O::JUMP_FORWARD, jump(4)), ifFalse(2, 4, 6), ret(4), ret(6)}, "[B0, B4, B6]"},
      {"a value test", {blk(0, O::JUMP_IF_FALSE_OR_POP, branch(2, 4)), plain(2, 4), ret(4)},
       "[BIf@0 True (CBlock B0) [B2] [], B4]"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Counted fast = counted(structureEagerly, row.segment);
    const Counted nodes = counted(structureEagerlyOnNodes, row.segment);
    ASSERT_TRUE(fast.records.has_value());
    EXPECT_EQ(fast.records, nodes.records);
    EXPECT_EQ(fast.used, nodes.used);
    EXPECT_EQ(*fast.records, shown([&] { return structureGraphDeferred(row.segment); }));
    EXPECT_EQ(sketch(structureGraph(row.segment)), row.expected);
  }
}

// Segments of one branch drawn at random (a fixed seed): forward jumps that pass over blocks,
// leave the segment backward or go past its end, arms that meet or never do.
TEST(EagerStructuring, OneBranchAgreesWithTheRunOnNodesOnDrawnSegments) {
  std::mt19937 draw(17);
  auto pick = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  std::size_t made = 0;
  for (int round = 0; round < 3000; ++round) {
    const int n = 2 + pick(7);
    const int branchAt = pick(n);
    // Rows 10, 12, ...; a target is a row of the segment past the block, the row past its end,
    // or row 0 before it.
    auto target = [&](int at) -> std::int64_t {
      const int k = pick(n - at + 1);
      return k == n - at ? 0 : 10 + 2 * (at + 1 + k);
    };
    Blocks segment;
    for (int at = 0; at < n; ++at) {
      const std::int64_t row = 10 + 2 * at;
      if (at == branchAt) {
        segment.push_back(pick(2) == 0 ? ifFalse(row, row + 2, target(at))
                                       : blk(row, O::JUMP_IF_TRUE_OR_POP, branch(row + 2, target(at))));
      } else if (pick(3) == 0) {
        segment.push_back(blk(row, O::JUMP_FORWARD, jump(target(at)), pick(2) == 0));
      } else {
        segment.push_back(pick(2) == 0 ? plain(row, row + 2) : ret(row));
      }
    }
    SCOPED_TRACE(sketch(segment));
    const Counted fast = counted(structureEagerly, segment);
    const Counted nodes = counted(structureEagerlyOnNodes, segment);
    ASSERT_EQ(fast.records, nodes.records);
    ASSERT_EQ(fast.used, nodes.used);
    if (fast.records) {
      ++made;
      ASSERT_EQ(*fast.records, shown([&] { return structureGraphDeferred(segment); }));
    }
  }
  EXPECT_GT(made, 2000u);
}

TEST(EagerStructuring, LoopsAndTheirFailures) {
  struct Row {
    const char* name;
    Blocks segment;
    bool eager;
    std::string expected;
  };
  const std::vector<Row> rows = {
      // while a: pass (the test at 2, the jump back at 4)
      {"while loop",
       {blk(0, O::SETUP_LOOP, branch(2, 10)), ifFalse(2, 4, 8), jumpTo(4, 2), blk(8, O::POP_BLOCK, next(10)), ret(10)},
       true,
       "[B0, BWhile@2 (CBlock B2) [B4], B8, B10]"},
      // A loop entered at two places (2 from 0, and 4 from 0's jump): its jump back at 4 goes
      // to a block that does not come first on every walk, which only the deferred steps take.
      {"loop entered twice", {ifFalse(0, 2, 4), plain(2, 4), ifFalse(4, 6, 2), ret(6)}, false, ""},
      // Two loops (heads 2 and 4) whose back edges leave one branch's two arms.
      {"conflicting loops",
       {plain(0, 2), plain(2, 4), plain(4, 6), ifFalse(6, 8, 10), jumpTo(8, 4), jumpTo(10, 2), ret(12)},
       false,
       "failure: mergeLoops': Conflicting loops."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<Blocks> made = structureEagerly(row.segment, segmentShape(row.segment));
    EXPECT_EQ(made.has_value(), row.eager);
    const std::string deferred = shown([&] { return structureGraphDeferred(row.segment); });
    if (made) {
      EXPECT_EQ(show(*made), deferred);
    }
    if (!row.expected.empty()) {
      EXPECT_EQ(made ? sketch(*made) : deferred, row.expected);
    }
    EXPECT_EQ(shown([&] { return structureGraph(row.segment); }), deferred);
  }
}

TEST(EagerStructuring, GivesUpWhereARecordWouldFailSoTheFailureShowsOnlyWhenRead) {
  // A loop set-up whose exit row is the very next block: the loop without an exit test has an
  // empty body, and its record no row.
  const Blocks segment = {blk(0, O::SETUP_LOOP, branch(2, 2)), ret(2)};
  EXPECT_FALSE(structureEagerly(segment, segmentShape(segment)).has_value());
  const Blocks made = structureGraph(segment);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0].row(), 0);
  EXPECT_FALSE(made[1].examined());
  EXPECT_EQ(made[2].row(), 2);
  EXPECT_EQ(failureOf([&] { (void)made[1].block(); }), "firstRow: No row found.");
}

TEST(EagerStructuring, CountsItsNodesAgainstTheBudgetAndGivesThemBackWhenItGivesUp) {
  // if a: x else: y, then the code after both
  const Blocks segment = {ifFalse(0, 2, 6), blk(2, O::JUMP_FORWARD, jump(8), true), blk(6, O::NOP, next(8), true),
                          ret(8)};
  const SegmentShape shape = segmentShape(segment);
  GraphBudgetScope scope;
  allowGraphNodes(segment.size());
  const std::optional<Blocks> made = structureEagerly(segment, shape);
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(sketch(*made), sketch(structureGraphDeferred(segment)));
  const std::size_t used = graph_budget::made;
  EXPECT_GT(used, 0u);
  // Too few nodes left: the run stops, and what it counted is given back.
  graph_budget::allowed = used + 3;
  EXPECT_FALSE(structureEagerly(segment, shape).has_value());
  EXPECT_EQ(graph_budget::made, used);
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

using namespace test;
using O = OpCode;

TEST(EagerStructuring, AgreesWithTheDeferredStepsOnConditionalAndComputedTests) {
  // if (b if a else c); if (b if a else 1); if (1 if a else 2); while [b or a]; while w and [b or a]
  const std::vector<Blocks> segments = {
      {ifFalse(0, 4, 10), ifFalse(4, 8, 18), blk(8, O::JUMP_FORWARD, jump(14)), ifFalse(10, 14, 18), plain(14, 18),
       ret(18)},
      {ifFalse(0, 4, 10), ifFalse(4, 8, 14), blk(8, O::JUMP_FORWARD, jump(10)), plain(10, 14), ret(14)},
      {ifFalse(0, 4, 6), blk(4, O::JUMP_FORWARD, jump(6)), plain(6, 10), ret(10)},
      {blk(0, O::SETUP_LOOP, branch(2, 16)), blk(2, O::JUMP_IF_TRUE_OR_POP, branch(4, 6)), plain(4, 6),
       ifFalse(6, 8, 12), blk(8, O::NOP, next(10), true), jumpTo(10, 2), blk(12, O::POP_BLOCK, next(16)), ret(16)},
      {blk(0, O::SETUP_LOOP, branch(2, 18)), ifFalse(2, 4, 14), blk(4, O::JUMP_IF_TRUE_OR_POP, branch(6, 8)),
       plain(6, 8), ifFalse(8, 10, 14), blk(10, O::NOP, next(12), true), jumpTo(12, 2), blk(14, O::POP_BLOCK, next(18)),
       ret(18)},
  };
  const std::vector<std::string> tests = {"CIf", "CIf", "CIf", "BWhile (CPrefixed", "BWhile (CAnd"};
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const Blocks& segment = segments[k];
    SCOPED_TRACE(sketch(segment));
    const std::optional<Blocks> made = structureEagerly(segment, segmentShape(segment));
    ASSERT_TRUE(made.has_value());
    EXPECT_NE(show(*made).find(tests[k]), std::string::npos) << show(*made);
    EXPECT_EQ(show(*made), shown([&] { return structureGraphDeferred(segment); }));
  }
}

}  // namespace
}  // namespace quorvex
