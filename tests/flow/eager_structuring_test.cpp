#include "flow/eager_structuring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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
