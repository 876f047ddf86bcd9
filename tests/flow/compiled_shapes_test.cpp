// Whole structuring (basic blocks, regions, segments, graph) of statements as CPython 3.7
// compiles them, for shapes whose meaning depends on a jump target that ends a block, on the
// code that only a break reaches, or on the else clause of a try statement.
#include <gtest/gtest.h>

#include "flow/basic_blocks.h"
#include "flow/segments.h"
#include "flow/setup_regions.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;

Blocks structure(const std::vector<Instruction>& instructions) {
  return structureSegments(splitSegments(buildSetupBlocks(basicBlocks(instructions))));
}

struct Row {
  const char* source;
  const char* instructions;  // CPython 3.7, normalised
  std::string expected;
};

void check(const std::vector<Row>& rows) {
  for (const auto& row : rows) EXPECT_EQ(sketch(structure(code(row.instructions))), row.expected) << row.source;
}

TEST(CompiledShapes, JumpToAnInstructionThatEndsABlock) {
  check({
      {"r = (a if c else b) if d else e\n(the inner true arm jumps to the JUMP_FORWARD that ends the outer one)",
       "0 LOAD_NAME 0; 4 POP_JUMP_IF_FALSE 20; 6 LOAD_NAME 1; 10 POP_JUMP_IF_FALSE 16; 12 LOAD_NAME 2; "
       "14 JUMP_FORWARD 18; 16 LOAD_NAME 3; 18 JUMP_FORWARD 22; 20 LOAD_NAME 4; 22 STORE_NAME 5; 24 LOAD_CONST 0; "
       "26 RETURN_VALUE 0",
       // The inner branch's arms (B12 a, B16 b) join at B18; e (B20) stands only in the outer false arm.
       "[BIf@0 False (CBlock B0) [BIf@6 False (CBlock B6) [B12] [B16], B18] [B20], B22]"},
      {"if c: x()\nwhile True:\n    if f(): break\nh()\n(the if's jump lands on the SETUP_LOOP)",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_FALSE 10; 4 LOAD_NAME 1; 6 CALL_FUNCTION 0; 8 POP_TOP 0; 10 SETUP_LOOP 24; "
       "12 LOAD_NAME 2; 14 CALL_FUNCTION 0; 16 POP_JUMP_IF_FALSE 12; 18 BREAK_LOOP 0; 20 JUMP_ABSOLUTE 12; "
       "22 POP_BLOCK 0; 24 LOAD_NAME 3; 26 CALL_FUNCTION 0; 28 POP_TOP 0; 30 LOAD_CONST 0; 32 RETURN_VALUE 0",
       "[BIf@0 False (CBlock B0) [B4] [], B10, BWhile@12 CTrue [BIf@12 False (CBlock B12) [B18] []], B24]"},
  });
}

TEST(CompiledShapes, CodeThatOnlyABreakReaches) {
  check({
      {"while True:\n    if f(): break\n    g()\nh()",
       "0 SETUP_LOOP 20; 2 LOAD_NAME 0; 4 CALL_FUNCTION 0; 6 POP_JUMP_IF_FALSE 10; 8 BREAK_LOOP 0; 10 LOAD_NAME 1; "
       "12 CALL_FUNCTION 0; 14 POP_TOP 0; 16 JUMP_ABSOLUTE 2; 18 POP_BLOCK 0; 20 LOAD_NAME 2; 22 CALL_FUNCTION 0; "
       "24 POP_TOP 0; 26 LOAD_CONST 0; 28 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B8] [], B10], B20]"},
  });
}

TEST(CompiledShapes, TryElseClauseEnd) {
  check({
      {"try: a()\nexcept E: b()\nelse: c()",
       "0 SETUP_EXCEPT 12; 2 LOAD_NAME 0; 4 CALL_FUNCTION 0; 6 POP_TOP 0; 8 POP_BLOCK 0; 10 JUMP_FORWARD 38; "
       "12 DUP_TOP 0; 14 LOAD_NAME 1; 16 COMPARE_OP 10; 18 POP_JUMP_IF_FALSE 36; 20 POP_TOP 0; 22 POP_TOP 0; "
       "24 POP_TOP 0; 26 LOAD_NAME 2; 28 CALL_FUNCTION 0; 30 POP_TOP 0; 32 POP_EXCEPT 0; 34 JUMP_FORWARD 44; "
       "36 END_FINALLY 0; 38 LOAD_NAME 3; 40 CALL_FUNCTION 0; 42 POP_TOP 0; 44 LOAD_CONST 0; 46 RETURN_VALUE 0",
       "[B0, BExcept@2 [B2] [BIf@12 False (CBlock B12) [B20] [B36]] else to 44, B38, B44]"},
      {"try: a()\nexcept E: b()\nc()\n(the handler jumps to the row after it: no else)",
       "0 SETUP_EXCEPT 12; 2 LOAD_NAME 0; 4 CALL_FUNCTION 0; 6 POP_TOP 0; 8 POP_BLOCK 0; 10 JUMP_FORWARD 38; "
       "12 DUP_TOP 0; 14 LOAD_NAME 1; 16 COMPARE_OP 10; 18 POP_JUMP_IF_FALSE 36; 20 POP_TOP 0; 22 POP_TOP 0; "
       "24 POP_TOP 0; 26 LOAD_NAME 2; 28 CALL_FUNCTION 0; 30 POP_TOP 0; 32 POP_EXCEPT 0; 34 JUMP_FORWARD 38; "
       "36 END_FINALLY 0; 38 LOAD_NAME 3; 40 CALL_FUNCTION 0; 42 POP_TOP 0; 44 LOAD_CONST 0; 46 RETURN_VALUE 0",
       "[B0, BExcept@2 [B2] [BIf@12 False (CBlock B12) [B20] [B36]], B38]"},
      {"while a:\n    try: x()\n    except E: y()\n    else: z()\n(the handler's exit is a jump back to the loop head)",
       "0 SETUP_LOOP 54; 2 LOAD_NAME 0; 4 POP_JUMP_IF_FALSE 52; 6 SETUP_EXCEPT 18; 8 LOAD_NAME 1; 10 CALL_FUNCTION 0; "
       "12 POP_TOP 0; 14 POP_BLOCK 0; 16 JUMP_FORWARD 44; 18 DUP_TOP 0; 20 LOAD_NAME 2; 22 COMPARE_OP 10; "
       "24 POP_JUMP_IF_FALSE 42; 26 POP_TOP 0; 28 POP_TOP 0; 30 POP_TOP 0; 32 LOAD_NAME 3; 34 CALL_FUNCTION 0; "
       "36 POP_TOP 0; 38 POP_EXCEPT 0; 40 JUMP_ABSOLUTE 2; 42 END_FINALLY 0; 44 LOAD_NAME 4; 46 CALL_FUNCTION 0; "
       "48 POP_TOP 0; 50 JUMP_ABSOLUTE 2; 52 POP_BLOCK 0; 54 LOAD_CONST 0; 56 RETURN_VALUE 0",
       "[B0, BWhile@2 (CBlock B2) [B6, BExcept@8 [B8] [BIf@18 False (CBlock B18) [B26] [B42]] else to end, B44], B52, "
       "B54]"},
      {"def f():\n    try: a()\n    except E: return 1\n    else: c()\n(the handler never jumps out: no else)",
       "0 SETUP_EXCEPT 12; 2 LOAD_GLOBAL 0; 4 CALL_FUNCTION 0; 6 POP_TOP 0; 8 POP_BLOCK 0; 10 JUMP_FORWARD 32; "
       "12 DUP_TOP 0; 14 LOAD_GLOBAL 1; 16 COMPARE_OP 10; 18 POP_JUMP_IF_FALSE 30; 20 POP_TOP 0; 22 POP_TOP 0; "
       "24 POP_TOP 0; 26 LOAD_CONST 1; 28 RETURN_VALUE 0; 30 END_FINALLY 0; 32 LOAD_GLOBAL 2; 34 CALL_FUNCTION 0; "
       "36 POP_TOP 0; 38 LOAD_CONST 0; 40 RETURN_VALUE 0",
       "[B0, BExcept@2 [B2] [BIf@12 False (CBlock B12) [B20] [], B30], B32]"},
  });
}

}  // namespace
}  // namespace quorvex
