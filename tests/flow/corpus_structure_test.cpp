/*
 * Checks the flow structuring of the compiled corpus modules in three ways. The first test lays
 * out each module's structured block tree and compares it with a golden file, or rewrites that
 * file on request. The second structures and cleans every code object, reads every record at every
 * depth so any deferred failure is raised, and then looks for structural opcodes the clean-up
 * should have removed. The last traces the while loop at the end of realistic.main through each
 * step: basic blocks, graph, segments, structuring and clean-up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "corpus_support.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;

// The structured block trees of corpus modules against the golden files beside this test.
// QUORVEX_UPDATE_GOLDEN=1 rewrites the files from the current result.
TEST(CorpusStructure, MatchesGoldenTrees) {
  const char* update = std::getenv("QUORVEX_UPDATE_GOLDEN");
  // Only the exact value "1" rewrites; unset or any other value compares against the files.
  const bool rewrite = update != nullptr && std::string(update) == "1";
  for (const std::string name : {"loops", "branches", "exceptions", "withs", "realistic"}) {
    const std::string path = std::string(QUORVEX_SOURCE_DIR) + "/tests/flow/golden/" + name + ".blocks";
    const std::string got = layoutModule("src", name);
    if (rewrite) {
      // Rewrite mode skips the comparison, so the test passes and any failure text from
      // layoutModule is written into the golden file as it stands.
      std::ofstream(path, std::ios::binary) << got;
      continue;
    }
    const std::string expected = readFile(path);
    // readFile gives an empty string for a missing file, so an empty golden file counts as
    // missing; ASSERT ends the whole test at the first one.
    ASSERT_FALSE(expected.empty()) << "missing golden file " << path;
    EXPECT_EQ(got, expected) << name;
  }
}

// Every record reached, at every depth: all of the tree is worked out.
void examineAll(const Blocks& blocks);
// Reading each record through block() is what works it out, so a Failure hidden in any record at
// any depth propagates to the caller. A CBlock's single block is wrapped in a one-element list to
// reuse examineAll.
void examineCond(const Cond& c) {
  match(
      c, [](const cond::CBlock& b) { examineAll({b.block}); }, [](const cond::CTrue&) {},
      [](const cond::CNot& n) { examineCond(n.operand); },
      [](const cond::CAnd& a) { examineCond(a.left), examineCond(a.right); },
      [](const cond::COr& o) { examineCond(o.left), examineCond(o.right); },
      [](const cond::CIf& i) { examineCond(i.test), examineCond(i.then), examineCond(i.otherwise); },
      [](const cond::CPrefixed& p) { examineAll(p.prefix), examineCond(p.test); });
}
// Recursion goes through examineCond for conditions and examineAll for nested lists; basic blocks
// have nothing further to read.
void examineAll(const Blocks& blocks) {
  for (const auto& b : blocks) {
    match(
        b.block(), [](const block::BBasic&) {}, [](const block::BWith& w) { examineAll(w.body); },
        [](const block::BExcept& e) { examineAll(e.body), examineAll(e.handler); },
        [](const block::BFinally& f) { examineAll(f.body), examineAll(f.handler); },
        [](const block::BIf& i) { examineCond(i.condition), examineAll(i.trueArm), examineAll(i.falseArm); },
        [](const block::BWhile& w) { examineCond(w.condition), examineAll(w.body); },
        [](const block::BFor& f) { examineAll(f.body); });
  }
}

// Structural opcodes left anywhere in a cleaned tree.
std::vector<std::string> leftovers(const Blocks& blocks) {
  // Opcodes that must not survive cleanBlocks: jumps, block set-ups and tear-downs, iterator
  // set-ups, and load and call forms that cleaning replaces (LOAD_METHOD becomes LOAD_ATTR, as the
  // loop test below checks).
  static const std::vector<OpCode> gone = {
      OpCode::END_FINALLY,   OpCode::FOR_ITER,          OpCode::GET_ITER,      OpCode::GET_YIELD_FROM_ITER,
      OpCode::JUMP_ABSOLUTE, OpCode::JUMP_FORWARD,      OpCode::JUMP_IF_FALSE_OR_POP, OpCode::POP_BLOCK,
      OpCode::POP_EXCEPT,    OpCode::POP_JUMP_IF_FALSE, OpCode::SETUP_EXCEPT,  OpCode::SETUP_FINALLY,
      OpCode::SETUP_LOOP,    OpCode::SETUP_WITH,        OpCode::LOAD_GLOBAL,   OpCode::LOAD_METHOD,
      OpCode::CALL_METHOD,   OpCode::LOAD_CLOSURE,      OpCode::LOAD_CLASSDEREF, OpCode::POP_JUMP_IF_TRUE,
      OpCode::JUMP_IF_TRUE_OR_POP};
  std::vector<std::string> found;
  // Declared first so walkCond can capture it by reference; it is assigned before the first call,
  // which makes the two lambdas mutually recursive.
  std::function<void(const Blocks&)> walk;
  std::function<void(const Cond&)> walkCond = [&](const Cond& c) {
    match(
        c, [&](const cond::CBlock& b) { walk({b.block}); }, [](const cond::CTrue&) {},
        [&](const cond::CNot& n) { walkCond(n.operand); },
        [&](const cond::CAnd& a) { walkCond(a.left), walkCond(a.right); },
        [&](const cond::COr& o) { walkCond(o.left), walkCond(o.right); },
        [&](const cond::CIf& i) { walkCond(i.test), walkCond(i.then), walkCond(i.otherwise); },
        [&](const cond::CPrefixed& p) { walk(p.prefix), walkCond(p.test); });
  };
  walk = [&](const Blocks& list) {
    for (const auto& b : list) {
      match(
          b.block(),
          [&](const block::BBasic& basic) {
            for (const auto& i : basic.instructions) {
              // Each match is kept as its shown text, so a failing expectation prints every
              // leftover instruction.
              if (std::find(gone.begin(), gone.end(), i.opcode) != gone.end()) found.push_back(show(i));
            }
          },
          [&](const block::BWith& w) { walk(w.body); },
          [&](const block::BExcept& e) { walk(e.body), walk(e.handler); },
          [&](const block::BFinally& f) { walk(f.body), walk(f.handler); },
          [&](const block::BIf& i) { walkCond(i.condition), walk(i.trueArm), walk(i.falseArm); },
          [&](const block::BWhile& w) { walkCond(w.condition), walk(w.body); },
          [&](const block::BFor& f) { walk(f.body); });
    }
  };
  walk(blocks);
  return found;
}

TEST(CorpusStructure, EveryCorpusCodeObjectStructuresAndCleans) {
  for (const std::string name :
       {"assign", "asyncs", "branches", "calls", "classes", "collections_", "comprehensions", "empty", "exceptions",
        "expressions", "extended_arg", "fstrings", "functions", "generators", "imports", "literals", "loops", "misc",
        "realistic", "withs"}) {
    auto codes = allCodes(loadCorpus("src", name));
    for (std::size_t k = 0; k < codes.size(); ++k) {
      // Tags every failure below with the module and the code object's index in allCodes order.
      SCOPED_TRACE(name + " code " + std::to_string(k));
      Blocks cleaned;
      try {
        Blocks structured = structureCode(*codes[k]);
        examineAll(structured);
        cleaned = cleanBlocks(structured);
        examineAll(cleaned);
      } catch (const Failure& f) {
        ADD_FAILURE() << f.message();
        continue;
      }
      // Comparing with an empty vector makes gtest print the leftovers when any are found.
      EXPECT_EQ(leftovers(cleaned), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

using namespace test;

// The code object of a corpus module listed under NAME in its disassembly.
Ref<Code> corpusCode(const std::string& module, const std::string& name) {
  auto codes = allCodes(loadCorpus("src", module));
  auto names = disNames("src", module);
  // Matches by position, since allCodes and disNames both list the module first and then nested
  // objects depth first in constant order. The loop stops at the shorter list, and with duplicate
  // names the first one wins.
  for (std::size_t k = 0; k < codes.size() && k < names.size(); ++k) {
    if (names[k] == name) return codes[k];
  }
  // A std::runtime_error rather than a Failure, so gtest reports it as an uncaught exception.
  throw std::runtime_error("no code object " + name);
}

TEST(CorpusStructure, WhileLoopFromRealInstructions) {
  // The tail of realistic.main:  while inv.total() > 100: ...  return 0
  std::vector<Instruction> tail;
  for (const auto& i : cleanInstructions(corpusCode("realistic", "main")->insts.get())) {
    // Keeps the instructions from the loop set-up at row 78 onward.
    if (i.row >= 78) tail.push_back(i);
  }
  Blocks blocks = basicBlocks(tail);
  std::vector<std::string> shape;
  for (const auto& b : blocks) shape.push_back(std::to_string(b.row()) + " " + std::string(showName(b.opcode())) + " " + show(b.target()));
  // The SETUP_LOOP at 78 branches to 80 (the test) and 130 (past the loop). The test at 80 goes on
  // to 92 or exits to 128, and 92 jumps back to 80.
  EXPECT_EQ(shape, (std::vector<std::string>{"78 SETUP_LOOP TBranch 80 130", "80 POP_JUMP_IF_FALSE TBranch 92 128",
                                             "92 JUMP_ABSOLUTE TJump 80", "128 POP_BLOCK TNext 130",
                                             "130 RETURN_VALUE TNext 134"}));
  // The jump back from B92 appears as GRevisit 80 instead of a second copy of the loop.
  EXPECT_EQ(sketch(buildGraph(blocks)),
            "GCons (GBlock B78) (GBranch False (CBlock B80) (GCons (GBlock B92) (GRevisit 80)) "
            "(GCons (GBlock B128) (GCons (GBlock B130) GNone)))");
  auto segments = splitSegments(buildSetupBlocks(blocks));
  ASSERT_EQ(segments.size(), 1u);
  Blocks structured = structureSegments(segments);
  // Blocks 80 and 92 fold into one BWhile headed at row 80, with B80 as its condition and B92 as
  // its body.
  EXPECT_EQ(sketch(structured), "[B78, BWhile@80 (CBlock B80) [B92], B128, B130]");
  // The clean-up leaves the loop's computations and drops its control-flow opcodes.
  Blocks cleaned = cleanBlocks(structured);
  // B78 held only the SETUP_LOOP, so nothing is left in it after cleaning.
  EXPECT_TRUE(getIf<block::BBasic>(cleaned[0].block())->instructions.empty());
  const auto* loop = getIf<block::BWhile>(cleaned[1].block());
  ASSERT_NE(loop, nullptr);
  const auto& condition = getIf<block::BBasic>(getIf<cond::CBlock>(loop->condition)->block.block())->instructions;
  EXPECT_EQ(condition.back().opcode, OpCode::COMPARE_OP);
  EXPECT_EQ(condition[1].opcode, OpCode::LOAD_ATTR);  // was LOAD_METHOD
  EXPECT_EQ(getIf<block::BBasic>(loop->body[0].block())->instructions.back().opcode, OpCode::POP_TOP);
  // B128 held only POP_BLOCK; B130 keeps its two instructions, including RETURN_VALUE.
  EXPECT_TRUE(getIf<block::BBasic>(cleaned[2].block())->instructions.empty());
  EXPECT_EQ(getIf<block::BBasic>(cleaned[3].block())->instructions.size(), 2u);
}

}  // namespace
}  // namespace quorvex
