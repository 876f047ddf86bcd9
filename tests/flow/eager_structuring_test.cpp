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
  std::size_t eager = 0;
  std::size_t deferred = 0;
  for (const auto& group : {"src", "stress"}) {
    for (const auto& entry : std::filesystem::directory_iterator(corpusPath(std::string("dump/") + group))) {
      if (entry.path().extension() != ".dump") continue;
      for (const auto& code : allCodes(loadCorpus(group, entry.path().stem().string()))) {
        const auto segments = splitSegments(buildSetupBlocks(basicBlocks(cleanInstructions(code->insts.get()))));
        for (const auto& segment : segments) {
          const SegmentShape shape = segmentShape(segment);
          const std::optional<Blocks> made = structureEagerly(segment, shape);
          if (!made) {
            ++deferred;
            continue;
          }
          ++eager;
          const std::string expected = shown([&] { return structureGraphDeferred(segment); });
          EXPECT_EQ(show(*made), expected) << entry.path().filename() << " segment at row " << segment.front().row();
          EXPECT_FALSE(shape.jumpsBack);
        }
      }
    }
  }
  // Most segments of compiled code have no jump back; loops' segments go the deferred way.
  EXPECT_GT(eager, 500u);
  EXPECT_GT(deferred, 0u);
}

TEST(EagerStructuring, LeavesSegmentsWithAJumpBackToTheDeferredSteps) {
  // while a: pass (the test at 2 jumps back from 6)
  const Blocks loop = {blk(0, O::SETUP_LOOP, branch(2, 10)), ifFalse(2, 4, 8), jumpTo(4, 2),
                       blk(8, O::POP_BLOCK, next(10)), ret(10)};
  const SegmentShape shape = segmentShape(loop);
  ASSERT_TRUE(shape.jumpsBack);
  EXPECT_FALSE(structureEagerly(loop, shape).has_value());
  EXPECT_EQ(shown([&] { return structureGraph(loop); }), shown([&] { return structureGraphDeferred(loop); }));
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
