/*
 * Tests that basicBlocks cuts an instruction list into blocks at jump targets and after
 * block-ending opcodes. Each block is checked through a one-line summary of its first row,
 * instruction rows, last opcode, Target and statement flag. The table covers empty input, targets
 * on row 0, duplicate targets, targets naming absent rows, targets past the end, loops and
 * statement flags. Further tests cover the helpers splitAtTargets, jumpTargets and
 * sortedJumpTargets, the sizes and nesting of the opcode groups, and the row lookups on Target.
 */
#include "flow/basic_blocks.h"

#include <gtest/gtest.h>

#include "loading/opcode_groups.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using test::code;
using test::ins;
using O = OpCode;

// One line per block: its instruction rows, last opcode, target and statement flag.
std::vector<std::string> summary(const Blocks& blocks) {
  // Builds one string per block, e.g. "0 [0 2] RETURN_VALUE TNext 4 stmt": block row, the rows of
  // its instructions, the name of its last opcode, the shown target, and " stmt" only when hasStmt
  // is set.
  std::vector<std::string> out;
  for (const auto& b : blocks) {
    // Blocks coming straight out of basicBlocks are compared here through their BBasic instruction
    // lists.
    const auto& insts = getIf<block::BBasic>(b.block())->instructions;
    std::string rows;
    // The space goes in front of every row but the first, so the bracket never opens with a space.
    for (const auto& i : insts) rows += (rows.empty() ? "" : " ") + std::to_string(i.row);
    out.push_back(std::to_string(b.row()) + " [" + rows + "] " + std::string(showName(b.opcode())) + " " +
                  show(b.target()) + (b.hasStmt() ? " stmt" : ""));
  }
  return out;
}

// Each row names its case, and its expected summaries show where the cuts fall and what Target
// each block gets.
TEST(BasicBlocks, CutsAtTargetsAndAfterBlockEnds) {
  struct Row {
    const char* name;
    std::vector<Instruction> input;
    std::vector<std::string> expected;
  };
  // Worked case, removed prefix: target 10 names no present row, so the cut lands at 12, the next
  // instruction. The branch shows TBranch 4 12 and the block at 4 falls through to 12, not 10.
  // Worked case, target 40 past the end: no cut is made, and the last block's fall-through is 6 +
  // 2 = 8.
  const std::vector<Row> rows = {
      {"empty list", {}, {}},
      {"return of a constant",
       {ins(0, O::LOAD_CONST), ins(2, O::RETURN_VALUE)},
       {"0 [0 2] RETURN_VALUE TNext 4 stmt"}},
      {"a jump target that ends a block still starts one: the value jump lands on RETURN_VALUE alone",
       {ins(0, O::LOAD_FAST), ins(2, O::JUMP_IF_FALSE_OR_POP, 6), ins(4, O::LOAD_FAST), ins(6, O::RETURN_VALUE)},
       {"0 [0 2] JUMP_IF_FALSE_OR_POP TBranch 4 6", "4 [4] LOAD_FAST TNext 6", "6 [6] RETURN_VALUE TNext 8 stmt"}},
      {"(a if c else b) if d else e: the inner true arm jumps to the outer arm's JUMP_FORWARD",
       code("0 LOAD_NAME 0; 2 POP_JUMP_IF_FALSE 20; 4 LOAD_NAME 1; 6 POP_JUMP_IF_FALSE 12; 8 LOAD_NAME 2; "
            "10 JUMP_FORWARD 14; 12 LOAD_NAME 3; 14 JUMP_FORWARD 22; 20 LOAD_NAME 4; 22 STORE_NAME 5"),
       {"0 [0 2] POP_JUMP_IF_FALSE TBranch 4 20", "4 [4 6] POP_JUMP_IF_FALSE TBranch 8 12",
        "8 [8 10] JUMP_FORWARD TJump 14", "12 [12] LOAD_NAME TNext 14", "14 [14] JUMP_FORWARD TJump 22",
        "20 [20] LOAD_NAME TNext 22", "22 [22] STORE_NAME TNext 24 stmt"}},
      {"a loop right after a loop: its SETUP_LOOP, the first loop's exit row, is cut from the POP_BLOCK",
       code("0 SETUP_LOOP 10; 2 LOAD_NAME 0; 4 POP_JUMP_IF_FALSE 8; 6 JUMP_ABSOLUTE 2; 8 POP_BLOCK 0; "
            "10 SETUP_LOOP 20"),
       {"0 [0] SETUP_LOOP TBranch 2 10", "2 [2 4] POP_JUMP_IF_FALSE TBranch 6 8", "6 [6] JUMP_ABSOLUTE TJump 2",
        "8 [8] POP_BLOCK TNext 10", "10 [10] SETUP_LOOP TBranch 12 20"}},
      {"a jump to row 0 makes no empty first block",
       {ins(0, O::LOAD_NAME), ins(2, O::POP_TOP), ins(4, O::JUMP_ABSOLUTE, 0)},
       {"0 [0 2 4] JUMP_ABSOLUTE TJump 0 stmt"}},
      {"two jumps to one row make one cut",
       {ins(0, O::LOAD_NAME), ins(2, O::POP_JUMP_IF_FALSE, 8), ins(4, O::LOAD_NAME), ins(6, O::POP_JUMP_IF_TRUE, 8),
        ins(8, O::LOAD_CONST), ins(10, O::RETURN_VALUE)},
       {"0 [0 2] POP_JUMP_IF_FALSE TBranch 4 8", "4 [4 6] POP_JUMP_IF_TRUE TBranch 8 8",
        "8 [8 10] RETURN_VALUE TNext 12 stmt"}},
      {"a target naming a removed prefix row is a jump to the prefixed instruction: it cuts there, and the block "
       "before falls through to that instruction's row",
       {ins(0, O::LOAD_NAME), ins(2, O::POP_JUMP_IF_FALSE, 10), ins(4, O::LOAD_NAME), ins(6, O::POP_TOP),
        ins(8, O::LOAD_NAME), ins(12, O::LOAD_CONST, 300), ins(14, O::RETURN_VALUE)},
       {"0 [0 2] POP_JUMP_IF_FALSE TBranch 4 12", "4 [4 6 8] LOAD_NAME TNext 12 stmt",
        "12 [12 14] RETURN_VALUE TNext 16 stmt"}},
      {"a chain of two prefixes: a target on the first of them lands on the instruction",
       {ins(0, O::LOAD_NAME), ins(2, O::POP_JUMP_IF_TRUE, 6), ins(4, O::LOAD_NAME), ins(10, O::JUMP_ABSOLUTE, 70000),
        ins(12, O::LOAD_CONST), ins(14, O::RETURN_VALUE)},
       {"0 [0 2] POP_JUMP_IF_TRUE TBranch 4 10", "4 [4] LOAD_NAME TNext 10", "10 [10] JUMP_ABSOLUTE TJump 70000",
        "12 [12 14] RETURN_VALUE TNext 16 stmt"}},
      {"a block ending in a branch before a prefixed instruction falls through to that instruction's row",
       {ins(0, O::LOAD_NAME), ins(2, O::POP_JUMP_IF_FALSE, 12), ins(6, O::LOAD_CONST, 300), ins(8, O::RETURN_VALUE),
        ins(12, O::LOAD_CONST, 301), ins(14, O::RETURN_VALUE)},
       {"0 [0 2] POP_JUMP_IF_FALSE TBranch 6 12", "6 [6 8] RETURN_VALUE TNext 12 stmt",
        "12 [12 14] RETURN_VALUE TNext 16 stmt"}},
      {"a target beyond the last row is ignored; the fall-through row is last row + 2",
       {ins(0, O::LOAD_NAME), ins(2, O::POP_JUMP_IF_TRUE, 40), ins(4, O::LOAD_NAME), ins(6, O::STORE_NAME)},
       {"0 [0 2] POP_JUMP_IF_TRUE TBranch 4 40", "4 [4 6] STORE_NAME TNext 8 stmt"}},
      {"a block ending right before a target gets TNext of the next block's row",
       {ins(0, O::LOAD_NAME), ins(2, O::POP_JUMP_IF_FALSE, 8), ins(4, O::LOAD_NAME), ins(6, O::STORE_NAME),
        ins(8, O::LOAD_NAME), ins(10, O::STORE_NAME)},
       {"0 [0 2] POP_JUMP_IF_FALSE TBranch 4 8", "4 [4 6] STORE_NAME TNext 8 stmt", "8 [8 10] STORE_NAME TNext 12 stmt"}},
      {"FOR_ITER and SETUP_LOOP get two-way targets",
       {ins(0, O::LOAD_NAME), ins(2, O::SETUP_LOOP, 30), ins(4, O::LOAD_NAME), ins(20, O::FOR_ITER, 40)},
       {"0 [0 2] SETUP_LOOP TBranch 4 30", "4 [4 20] FOR_ITER TBranch 22 40"}},
      {"a for loop: the jump back to FOR_ITER cuts before it",
       {ins(0, O::SETUP_LOOP, 14), ins(2, O::LOAD_NAME), ins(4, O::GET_ITER), ins(6, O::FOR_ITER, 12),
        ins(8, O::STORE_NAME), ins(10, O::JUMP_ABSOLUTE, 6), ins(12, O::POP_BLOCK), ins(14, O::LOAD_CONST),
        ins(16, O::RETURN_VALUE)},
       {"0 [0] SETUP_LOOP TBranch 2 14", "2 [2 4] GET_ITER TNext 6", "6 [6] FOR_ITER TBranch 8 12",
        "8 [8 10] JUMP_ABSOLUTE TJump 6 stmt", "12 [12] POP_BLOCK TNext 14", "14 [14 16] RETURN_VALUE TNext 18 stmt"}},
      {"statement opcodes set the flag; a comparison alone does not",
       {ins(0, O::LOAD_NAME), ins(2, O::LOAD_NAME), ins(4, O::COMPARE_OP), ins(6, O::POP_JUMP_IF_FALSE, 16),
        ins(8, O::LOAD_NAME), ins(10, O::STORE_NAME), ins(12, O::LOAD_NAME), ins(14, O::POP_JUMP_IF_FALSE, 16),
        ins(16, O::DELETE_NAME), ins(18, O::YIELD_VALUE)},
       {"0 [0 2 4 6] POP_JUMP_IF_FALSE TBranch 8 16", "8 [8 10 12 14] POP_JUMP_IF_FALSE TBranch 16 16 stmt",
        "16 [16 18] YIELD_VALUE TNext 20"}},
      {"RAISE_VARARGS, BREAK_LOOP and POP_BLOCK do not end a block; END_FINALLY and WITH_CLEANUP_FINISH do",
       {ins(0, O::RAISE_VARARGS, 1), ins(2, O::LOAD_NAME), ins(4, O::BREAK_LOOP), ins(6, O::POP_BLOCK),
        ins(8, O::END_FINALLY), ins(10, O::WITH_CLEANUP_FINISH), ins(12, O::NOP)},
       {"0 [0 2 4 6 8] END_FINALLY TNext 10 stmt", "10 [10] WITH_CLEANUP_FINISH TNext 12", "12 [12] NOP TNext 14"}},
  };
  // The row name goes into the failure message so a mismatch can be traced to its case.
  for (const auto& row : rows) {
    EXPECT_EQ(summary(basicBlocks(row.input)), row.expected) << row.name;
  }
}

// x = 0; while x < 3: x = x + 1, as CPython 3.7 compiles it.
std::vector<Instruction> whileExample() {
  // Rows step by two. SETUP_LOOP names 26 as the loop exit, JUMP_ABSOLUTE returns to 6 and the
  // failed test jumps to 24, so the cuts fall at 6, 14, 24 and 26.
  return {ins(0, O::LOAD_CONST, 0),  ins(2, O::STORE_NAME, 0),       ins(4, O::SETUP_LOOP, 26),
          ins(6, O::LOAD_NAME, 0),   ins(8, O::LOAD_CONST, 1),       ins(10, O::COMPARE_OP, 0),
          ins(12, O::POP_JUMP_IF_FALSE, 24), ins(14, O::LOAD_NAME, 0), ins(16, O::LOAD_CONST, 2),
          ins(18, O::BINARY_ADD, 0), ins(20, O::STORE_NAME, 0),      ins(22, O::JUMP_ABSOLUTE, 6),
          ins(24, O::POP_BLOCK, 0),  ins(26, O::LOAD_CONST, 3),      ins(28, O::RETURN_VALUE, 0)};
}

// The blocks at 0, 14 and 26 hold STORE_NAME or RETURN_VALUE and carry the stmt flag. The test
// block at 6 and the POP_BLOCK block at 24 do not.
TEST(BasicBlocks, WhileLoopGivesFiveBlocks) {
  EXPECT_EQ(summary(basicBlocks(whileExample())),
            (std::vector<std::string>{"0 [0 2 4] SETUP_LOOP TBranch 6 26 stmt",
                                      "6 [6 8 10 12] POP_JUMP_IF_FALSE TBranch 14 24",
                                      "14 [14 16 18 20 22] JUMP_ABSOLUTE TJump 6 stmt", "24 [24] POP_BLOCK TNext 26",
                                      "26 [26 28] RETURN_VALUE TNext 30 stmt"}));
}

// Concatenating the blocks' instructions must give back the input exactly, so no instruction is
// dropped, repeated or reordered by the cutting.
TEST(BasicBlocks, KeepsEveryInstructionOnceInOrder) {
  const auto input = whileExample();
  std::vector<Instruction> joined;
  for (const auto& b : basicBlocks(input)) {
    const auto& insts = getIf<block::BBasic>(b.block())->instructions;
    joined.insert(joined.end(), insts.begin(), insts.end());
  }
  EXPECT_EQ(joined, input);
}

TEST(BasicBlocks, SplitAtTargetsKeepsEmptyChunks) {
  // The first row is a target, and a target follows a block end: both leave empty chunks,
  // as does the final block end.
  const std::vector<Instruction> input = {ins(0, O::LOAD_NAME), ins(2, O::RETURN_VALUE), ins(4, O::LOAD_NAME),
                                          ins(6, O::RETURN_VALUE)};
  // With targets {0, 4}: an empty chunk before row 0, then [0 2] closed by RETURN_VALUE, an empty
  // chunk between that end and target 4, then [4 6], and an empty chunk after the last block end.
  // That gives sizes 0, 2, 0, 2, 0.
  auto chunks = splitAtTargets({0, 4}, input);
  std::vector<std::size_t> sizes;
  for (const auto& c : chunks) sizes.push_back(c.size());
  EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 2, 0, 2, 0}));
  // An empty chunk yields no block, so the empty chunks above never appear in basicBlocks output.
  EXPECT_FALSE(makeBasicBlock({}).has_value());
}

TEST(BasicBlocks, JumpTargetsInInstructionOrderAndSorted) {
  const std::vector<Instruction> input = {ins(0, O::SETUP_LOOP, 30), ins(2, O::FOR_ITER, 20), ins(4, O::LOAD_CONST, 7),
                                          ins(6, O::JUMP_FORWARD, 10), ins(8, O::JUMP_ABSOLUTE, 2),
                                          ins(10, O::CONTINUE_LOOP, 2)};
  // Targets come from SETUP_LOOP, FOR_ITER, JUMP_FORWARD and JUMP_ABSOLUTE in instruction order.
  // LOAD_CONST 7 and CONTINUE_LOOP 2 add nothing, which is why 2 appears only once.
  EXPECT_EQ(jumpTargets(input), (std::vector<std::int64_t>{30, 20, 10, 2}));
  EXPECT_EQ(sortedJumpTargets(input), (std::vector<std::int64_t>{2, 10, 20, 30}));
}

// The group sizes grow 2, 4, 9, 11, 14, 17. The loops check the chain valueJump ⊂ condJump ⊂
// branch ⊂ jump ⊂ blockEnd; statementOps is only size-checked here.
TEST(OpcodeGroups, SizesAndNestedMembership) {
  EXPECT_EQ(valueJumpOps.size(), 2u);
  EXPECT_EQ(condJumpOps.size(), 4u);
  EXPECT_EQ(branchOps.size(), 9u);
  EXPECT_EQ(jumpOps.size(), 11u);
  EXPECT_EQ(blockEndOps.size(), 14u);
  EXPECT_EQ(statementOps.size(), 17u);
  // Each group holds the one before it.
  for (OpCode op : valueJumpOps) EXPECT_TRUE(inGroup(op, condJumpOps)) << showName(op);
  for (OpCode op : condJumpOps) EXPECT_TRUE(inGroup(op, branchOps)) << showName(op);
  for (OpCode op : branchOps) EXPECT_TRUE(inGroup(op, jumpOps)) << showName(op);
  for (OpCode op : jumpOps) EXPECT_TRUE(inGroup(op, blockEndOps)) << showName(op);
  // These opcodes stay inside a block, matching the table row where RAISE_VARARGS, BREAK_LOOP and
  // POP_BLOCK run on until END_FINALLY.
  for (OpCode op : {O::RAISE_VARARGS, O::BREAK_LOOP, O::CONTINUE_LOOP, O::POP_BLOCK, O::POP_EXCEPT,
                    O::WITH_CLEANUP_START, O::SETUP_ASYNC_WITH, O::YIELD_VALUE}) {
    EXPECT_FALSE(inGroup(op, blockEndOps)) << showName(op);
  }
  // DELETE_NAME and YIELD_VALUE are outside statementOps, which is why the table's final block [16
  // 18] has no stmt flag.
  for (OpCode op : {O::DELETE_NAME, O::DELETE_ATTR, O::DELETE_GLOBAL, O::DELETE_DEREF, O::IMPORT_STAR, O::MAP_ADD,
                    O::PRINT_EXPR, O::YIELD_VALUE}) {
    EXPECT_FALSE(inGroup(op, statementOps)) << showName(op);
  }
}

// TBranch answers both lookups, TNext only the next row, TJump only the jump row, and the empty
// target neither.
TEST(BlockModel, TargetRowLookups) {
  using test::branch;
  const Target b = branch(12, 40);
  EXPECT_EQ(targetNextRow(b), 12);
  EXPECT_EQ(targetJumpRow(b), 40);
  EXPECT_EQ(targetNextRow(test::next(8)), 8);
  EXPECT_EQ(targetJumpRow(test::next(8)), std::nullopt);
  EXPECT_EQ(targetNextRow(test::jump(6)), std::nullopt);
  EXPECT_EQ(targetJumpRow(test::jump(6)), 6);
  EXPECT_EQ(targetNextRow(test::none()), std::nullopt);
  EXPECT_EQ(targetJumpRow(test::none()), std::nullopt);
  EXPECT_EQ(show(b), "TBranch 12 40");
}

}  // namespace
}  // namespace quorvex
