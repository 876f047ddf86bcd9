#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>

#include <chrono>

#include "corpus_support.h"
#include "flow/branch_joining.h"
#include "flow/condition_merging.h"
#include "flow/graph.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;
using Clock = std::chrono::steady_clock;

Ref<Code> stressModule(const std::string& name) { return loadCorpus("stress", name); }

// A whole block tree worked out: every record at every depth examined.
std::size_t examineAll(const Blocks& blocks);
std::size_t examineCond(const Cond& c) {
  return match(
      c, [](const cond::CBlock& b) { return examineAll({b.block}); }, [](const cond::CTrue&) { return std::size_t{0}; },
      [](const cond::CNot& n) { return examineCond(n.operand); },
      [](const cond::CAnd& a) { return examineCond(a.left) + examineCond(a.right); },
      [](const cond::COr& o) { return examineCond(o.left) + examineCond(o.right); },
      [](const cond::CIf& i) { return examineCond(i.test) + examineCond(i.then) + examineCond(i.otherwise); },
      [](const cond::CPrefixed& p) { return examineAll(p.prefix) + examineCond(p.test); });
}
std::size_t examineAll(const Blocks& blocks) {
  std::size_t n = 0;
  for (const auto& b : blocks) {
    n += 1 + match(
                 b.block(), [](const block::BBasic&) { return std::size_t{0}; },
                 [](const block::BWith& w) { return examineAll(w.body); },
                 [](const block::BExcept& e) { return examineAll(e.body) + examineAll(e.handler); },
                 [](const block::BFinally& f) { return examineAll(f.body) + examineAll(f.handler); },
                 [](const block::BIf& i) { return examineCond(i.condition) + examineAll(i.trueArm) + examineAll(i.falseArm); },
                 [](const block::BWhile& w) { return examineCond(w.condition) + examineAll(w.body); },
                 [](const block::BFor& f) { return examineAll(f.body); });
  }
  return n;
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The processor time this thread has used, in seconds: unlike the wall clock, other processes
// on a loaded machine do not add to it.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

TEST(Stress, SixtyIfElseInARowReadOnlyWhatIsAsked) {
  const auto start = Clock::now();
  auto segments = splitSegments(buildSetupBlocks(basicBlocks(cleanInstructions(stressModule("seq_if")->insts.get()))));
  ASSERT_EQ(segments.size(), 1u);
  // 2^60 paths: only on-demand building can answer these.
  Graph g = joinBranches(mergeConditions(buildGraph(segments[0])));
  EXPECT_EQ(graphFirstRow(g), GraphStart{std::int64_t{0}});
  // Walk one path of the raw graph: always the jump arm, to the end.
  Graph raw = buildGraph(segments[0]);
  std::size_t branches = 0;
  for (Graph at = raw;;) {
    if (const auto* c = getIf<graph::GCons>(at)) {
      at = c->rest;
    } else if (const auto* b = getIf<graph::GBranch>(at)) {
      ++branches;
      EXPECT_TRUE(condFirstRow(b->condition.get()).has_value());
      at = b->jump;
    } else {
      break;
    }
  }
  EXPECT_EQ(branches, 60u);
  EXPECT_LT(secondsSince(start), 5.0);
}

TEST(Stress, StressModulesStructureCompletely) {
  struct Row {
    const char* name;
    std::size_t minRecords;
  };
  for (const Row& row : {Row{"seq_if", 60}, Row{"nested_if", 40}, Row{"long_function", 1}}) {
    const auto start = Clock::now();
    std::size_t records = 0;
    for (const auto& code : allCodes(stressModule(row.name))) {
      records += examineAll(cleanBlocks(structureCode(*code)));
    }
    EXPECT_GE(records, row.minRecords) << row.name;
    EXPECT_LT(secondsSince(start), 5.0) << row.name;
  }
}

// "if a == k: x = k" N times in a row, as CPython 3.7 compiles it (rows without prefixes),
// at the top of the code or inside "while a: ..." (LOOP true).
std::vector<Instruction> ifsInARow(std::int64_t n, bool loop) {
  using O = OpCode;
  std::vector<Instruction> out;
  const std::int64_t head = loop ? 2 : 0;
  const std::int64_t first = loop ? 6 : 0;
  const std::int64_t end = first + n * 12;  // the loop's back jump, or the final return
  if (loop) {
    out.push_back({0, O::SETUP_LOOP, end + 6});
    out.push_back({2, O::LOAD_NAME, 0});
    out.push_back({4, O::POP_JUMP_IF_FALSE, end + 2});
  }
  for (std::int64_t k = 0; k < n; ++k) {
    const std::int64_t row = first + k * 12;
    out.push_back({row, O::LOAD_NAME, 0});
    out.push_back({row + 2, O::LOAD_CONST, k});
    out.push_back({row + 4, O::COMPARE_OP, 2});
    out.push_back({row + 6, O::POP_JUMP_IF_FALSE, k + 1 == n && loop ? head : row + 12});
    out.push_back({row + 8, O::LOAD_CONST, k});
    out.push_back({row + 10, O::STORE_NAME, 1});
  }
  if (loop) {
    out.push_back({end, O::JUMP_ABSOLUTE, head});
    out.push_back({end + 2, O::POP_BLOCK, 0});
  }
  out.push_back({loop ? end + 6 : end, O::LOAD_CONST, 0});
  out.push_back({loop ? end + 8 : end + 2, O::RETURN_VALUE, 0});
  return out;
}

// Structures N ifs in a row (inside a while loop when LOOP), checks the shape and returns the
// best of three timings in processor time, so a loaded machine disturbs the figure less.
double structureIfsInARow(std::int64_t n, bool loop) {
  double best = 1e9;
  for (int round = 0; round < 3; ++round) {
    const double start = threadSeconds();
    Blocks blocks = cleanBlocks(structureSegments(splitSegments(buildSetupBlocks(basicBlocks(ifsInARow(n, loop))))));
    const Blocks* level = &blocks;
    if (loop) {
      EXPECT_EQ(blocks.size(), 4u);  // SETUP_LOOP, the loop, POP_BLOCK, the return
      const auto* w = blocks.size() == 4u ? getIf<block::BWhile>(blocks[1].block()) : nullptr;
      EXPECT_NE(w, nullptr);
      if (w == nullptr) return best;
      level = &w->body;
    }
    std::size_t ifs = 0;
    for (const auto& b : *level) ifs += is<block::BIf>(b.block()) ? 1 : 0;
    EXPECT_EQ(ifs, static_cast<std::size_t>(n)) << (loop ? "in a loop" : "at the top");
    EXPECT_GE(examineAll(blocks), static_cast<std::size_t>(2 * n));
    best = std::min(best, threadSeconds() - start);
  }
  return best;
}

TEST(Stress, TwoThousandIfsInARowStructureInLinearTime) {
  // Each if's jump arm holds a copy of the rest; condition merging must not merge those
  // copies down to the end of the chain, one walk per if (that took minutes for 2,000). In
  // processor time, which a loaded machine does not inflate, 2,000 take a few hundredths of a
  // second, and well under a second even in a sanitizer build.
  for (bool loop : {false, true}) {
    EXPECT_LT(structureIfsInARow(2000, loop), 1.0) << (loop ? "in a loop" : "at the top");
  }
}

}  // namespace
}  // namespace quorvex
