/*
 * Tests cleanBlockInstructions, which removes fourteen structural opcodes and renames others:
 * POP_JUMP_IF_TRUE and JUMP_IF_TRUE_OR_POP become UNARY_NOT, LOAD_GLOBAL becomes LOAD_NAME, method
 * loads and calls become attribute loads and plain calls, and closure and class-cell loads become
 * LOAD_DEREF. cleanBlock and cleanBlocks apply this to basic blocks at every depth of a nested
 * block, keeping each record's row, opcode, target and flag. Idempotence, equality of untouched
 * records and laziness are checked too.
 */
#include "flow/block_clean.h"

#include <gtest/gtest.h>

#include "common/failure.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;
using O = OpCode;

TEST(CleanBlockInstructions, RemovesStructuralOpcodesAndRenames) {
  struct Row {
    const char* name;
    const char* input;
    const char* expected;
  };
  const std::vector<Row> rows = {
      {"a lone jump leaves an empty list", "0 JUMP_ABSOLUTE 6", ""},
      {"POP_JUMP_IF_TRUE becomes UNARY_NOT keeping row and argument", "6 LOAD_NAME 0; 10 POP_JUMP_IF_TRUE 30",
       "6 LOAD_NAME 0; 10 UNARY_NOT 30"},
      {"method calls and globals", "0 LOAD_GLOBAL 1; 2 LOAD_METHOD 2; 4 LOAD_FAST 0; 6 CALL_METHOD 1",
       "0 LOAD_NAME 1; 2 LOAD_ATTR 2; 4 LOAD_FAST 0; 6 CALL_FUNCTION 1"},
      {"cell loads", "0 LOAD_CLOSURE 0; 2 LOAD_CLASSDEREF 1; 4 JUMP_IF_TRUE_OR_POP 8",
       "0 LOAD_DEREF 0; 2 LOAD_DEREF 1; 4 UNARY_NOT 8"},
      {"all fourteen structural opcodes go",
       "0 END_FINALLY 0; 2 FOR_ITER 9; 4 GET_ITER 0; 6 GET_YIELD_FROM_ITER 0; 8 JUMP_ABSOLUTE 0; 10 JUMP_FORWARD 4; "
       "12 JUMP_IF_FALSE_OR_POP 2; 14 POP_BLOCK 0; 16 POP_EXCEPT 0; 18 POP_JUMP_IF_FALSE 2; 20 SETUP_EXCEPT 4; "
       "22 SETUP_FINALLY 4; 24 SETUP_LOOP 4; 26 SETUP_WITH 4",
       ""},
      {"others pass unchanged",
       "0 WITH_CLEANUP_START 0; 2 WITH_CLEANUP_FINISH 0; 4 SETUP_ASYNC_WITH 8; 6 BEFORE_ASYNC_WITH 0; 8 BREAK_LOOP 0; "
       "10 CONTINUE_LOOP 2; 12 RETURN_VALUE 0; 14 NOP 0",
       "0 WITH_CLEANUP_START 0; 2 WITH_CLEANUP_FINISH 0; 4 SETUP_ASYNC_WITH 8; 6 BEFORE_ASYNC_WITH 0; 8 BREAK_LOOP 0; "
       "10 CONTINUE_LOOP 2; 12 RETURN_VALUE 0; 14 NOP 0"},
  };
  // Both sides are parsed from "row OPCODE argument" text, so rows and arguments must survive the
  // renaming as well as the opcodes.
  for (const auto& row : rows) EXPECT_EQ(cleanBlockInstructions(code(row.input)), code(row.expected)) << row.name;
}

// The block's row is taken from its first instruction; last, target and hasStmt are set by hand
// and are independent of the instructions.
BlockP basic(const char* instructions, OpCode last, Target target, bool hasStmt = false) {
  auto insts = code(instructions);
  return BlockP(BlockRecord{insts.front().row, block::BBasic{insts}, last, std::move(target), hasStmt});
}
// Copies the run into a vector so it can be compared with the parsed instruction lists from
// code().
std::vector<Instruction> instructionsOf(const BlockP& b) {
  const InstructionRun& run = getIf<block::BBasic>(b.block())->instructions;
  return {run.begin(), run.end()};
}

TEST(CleanBlock, KeepsEveryOtherField) {
  BlockP b = basic("6 JUMP_ABSOLUTE 6", O::JUMP_ABSOLUTE, jump(6), true);
  // A block whose only instruction is a jump ends up empty but otherwise unchanged.
  BlockP c = cleanBlock(b);
  EXPECT_TRUE(instructionsOf(c).empty());
  EXPECT_EQ(c.row(), 6);
  EXPECT_EQ(c.opcode(), O::JUMP_ABSOLUTE);
  EXPECT_EQ(show(c.target()), "TJump 6");
  EXPECT_TRUE(c.hasStmt());
  // The record keeps POP_JUMP_IF_TRUE as its opcode even though the instruction inside becomes
  // UNARY_NOT 30.
  BlockP t = cleanBlock(basic("8 LOAD_NAME 0; 10 POP_JUMP_IF_TRUE 30", O::POP_JUMP_IF_TRUE, branch(12, 30)));
  EXPECT_EQ(t.opcode(), O::POP_JUMP_IF_TRUE);
  EXPECT_EQ(instructionsOf(t), code("8 LOAD_NAME 0; 10 UNARY_NOT 30"));
}

TEST(CleanBlock, CleansEveryDepthAndIsIdempotent) {
  // Each dirty block holds a renamed LOAD_GLOBAL and a dropped POP_JUMP_IF_FALSE, so after
  // cleaning it holds exactly one LOAD_NAME.
  auto dirty = [](std::int64_t row) {
    return basic((std::to_string(row) + " LOAD_GLOBAL 0; " + std::to_string(row + 2) + " POP_JUMP_IF_FALSE 0").c_str(),
                 O::POP_JUMP_IF_FALSE, branch(row + 4, 0));
  };
  auto made = [](Block contents) { return BlockP(BlockRecord{0, std::move(contents), O::NOP, none(), true}); };
  const Cond deep = cond::COr{cond::CNot{cond::CBlock{dirty(10)}}, cond::CAnd{cond::CBlock{dirty(20)}, cond::CTrue{}}};
  // Eleven dirty blocks, rows 10 to 110, sit inside For, With, Except, Finally, If (with a nested
  // Or/Not/And condition) and While, so every kind of nesting must be walked.
  BlockP tree = made(block::BFor{{made(block::BWith{{dirty(30)}}),
                                 made(block::BExcept{{dirty(40)}, {dirty(50)}}),
                                 made(block::BFinally{{dirty(60)}, {dirty(70)}}),
                                 made(block::BIf{true, deep, {dirty(80)}, {dirty(90)}}),
                                 made(block::BWhile{cond::CBlock{dirty(100)}, {dirty(110)}})}});
  BlockP once = cleanBlock(tree);
  const std::string text = show(once);
  EXPECT_EQ(text.find("LOAD_GLOBAL"), std::string::npos);
  EXPECT_EQ(text.find("opcode = POP_JUMP_IF_FALSE"), std::string::npos);
  // Eleven basic blocks, each now holding one LOAD_NAME.
  std::size_t count = 0;
  for (std::size_t at = text.find("LOAD_NAME"); at != std::string::npos; at = text.find("LOAD_NAME", at + 1)) ++count;
  EXPECT_EQ(count, 11u);
  // Cleaning again changes neither the shown text nor the record.
  EXPECT_EQ(show(cleanBlock(once)), text);
  EXPECT_EQ(cleanBlock(once), once);
  // The record's own fields are kept: the last opcode of a cleaned condition block included.
  EXPECT_NE(text.find("opcode' = POP_JUMP_IF_FALSE"), std::string::npos);
}

TEST(CleanBlock, RecordWithoutAffectedOpcodesIsUnchanged) {
  BlockP b = basic("0 LOAD_NAME 0; 2 STORE_NAME 1; 4 RETURN_VALUE 0", O::RETURN_VALUE, next(6), true);
  // A block with nothing to rename or remove compares equal to the original after cleaning.
  EXPECT_EQ(cleanBlock(b), b);
  EXPECT_EQ(cleanBlocks({b, b}).size(), 2u);
}

TEST(CleanBlock, DoesNotExamineARecordBeforeItsTime) {
  // The record fails as soon as it is built, so cleanBlocks must leave it unbuilt; the failure
  // only shows when block() is finally read.
  BlockP lazy = BlockP::onDemand([]() -> BlockRecord { failPlain("firstRow: No row found."); });
  Blocks cleaned = cleanBlocks({lazy});
  ASSERT_EQ(cleaned.size(), 1u);
  EXPECT_THROW((void)cleaned[0].block(), Failure);
}

}  // namespace
}  // namespace quorvex
