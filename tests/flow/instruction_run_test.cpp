#include "flow/instruction_run.h"

#include <gtest/gtest.h>

#include "flow/basic_blocks.h"
#include "flow/block_clean.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using test::code;

std::vector<Instruction> listOf(std::span<const Instruction> view) { return {view.begin(), view.end()}; }

// The blocks cut from one list share it: each block's cleaned instructions are the clean-up of
// its own instructions, and a block the clean-up leaves alone says so.
TEST(InstructionRun, BlocksOfOneListCarryTheirCleanedInstructions) {
  const std::vector<Instruction> input =
      code("0 SETUP_LOOP 20; 2 LOAD_GLOBAL 0; 4 GET_ITER 0; 6 FOR_ITER 12; 8 STORE_FAST 1; 10 JUMP_ABSOLUTE 6; "
           "12 POP_BLOCK 0; 14 LOAD_FAST 1; 16 LOAD_METHOD 2; 18 CALL_METHOD 0; 20 LOAD_CONST 0; 22 RETURN_VALUE 0");
  const Blocks blocks = basicBlocks(input);
  ASSERT_GE(blocks.size(), 4u);
  std::vector<Instruction> all;
  std::size_t unchanged = 0;
  for (const BlockP& b : blocks) {
    const InstructionRun& run = getIf<block::BBasic>(b.block())->instructions;
    all.insert(all.end(), run.begin(), run.end());
    EXPECT_EQ(listOf(run.cleanedView()), cleanBlockInstructions({run.begin(), run.end()})) << show(b);
    EXPECT_EQ(listOf(run.cleaned()), listOf(run.cleanedView()));
    EXPECT_EQ(run.cleaningChanges(), listOf(run) != listOf(run.cleanedView())) << show(b);
    unchanged += run.cleaningChanges() ? 0 : 1;
  }
  EXPECT_EQ(all, input);  // every instruction in one block, in order
  EXPECT_EQ(unchanged, 1u);  // only the return of None
}

TEST(InstructionRun, ARunOfItsOwnAndItsCleanedRun) {
  const InstructionRun run(code("6 LOAD_GLOBAL 0; 8 POP_JUMP_IF_TRUE 30"));
  EXPECT_EQ(show(run), show(code("6 LOAD_GLOBAL 0; 8 POP_JUMP_IF_TRUE 30")));
  EXPECT_TRUE(run.cleaningChanges());
  const InstructionRun clean = run.cleaned();
  EXPECT_EQ(listOf(clean), code("6 LOAD_NAME 0; 8 UNARY_NOT 30"));
  // Cleaning again changes nothing.
  EXPECT_FALSE(clean.cleaningChanges());
  EXPECT_EQ(listOf(clean.cleaned()), listOf(clean));
  EXPECT_EQ(listOf(clean.cleanedView()), listOf(clean));
  // Runs compare by their instructions.
  EXPECT_EQ(clean, InstructionRun(code("6 LOAD_NAME 0; 8 UNARY_NOT 30")));
  EXPECT_NE(clean, run);
  EXPECT_TRUE(InstructionRun().empty());
  EXPECT_TRUE(InstructionRun(code("0 JUMP_ABSOLUTE 0")).cleaned().empty());
}

}  // namespace
}  // namespace quorvex
