// Tests whose outcome is fixed (`x or True`): the arm the compiler's dropped constant test
// jumped to, found again; and the folds that join such a test to the test before or after it.
// The instructions are CPython 3.7's, normalised (jump arguments absolute).
#include "flow/fixed_tests.h"

#include <gtest/gtest.h>

#include "flow/basic_blocks.h"
#include "flow/segments.h"
#include "flow/setup_regions.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;

// The target and tested condition of each block that ends in a popping test.
std::vector<std::string> tests(const Blocks& blocks) {
  std::vector<std::string> out;
  for (const auto& b : blocks) {
    // Only blocks ending in a popping test are kept; value-keeping jumps, plain jumps and
    // fall-through blocks are passed over, so each expected list has one entry per popping test,
    // in block order.
    if (b.opcode() != OpCode::POP_JUMP_IF_TRUE && b.opcode() != OpCode::POP_JUMP_IF_FALSE) continue;
    // Each entry is the target followed by the tested condition; in the first row the test at row
    // 2 was written as a jump to 4, its own fall-through row, and now shows as TBranch 4 8, aimed
    // at the unreached D at 8, with the condition COr (CNot (CBlock B0)) CTrue.
    out.push_back(show(b.target()) + " " + sketch(testCondition(b)));
  }
  return out;
}

// Every listing holds a popping test whose jump argument is the row just after it, so taken or not
// it goes on the same way; the rows check which later row is chosen as its other arm, or that none
// is.
TEST(FixedTests, TheDroppedTestsArmIsFoundAgain) {
  // source holds the Python line and the case it shows, instructions the normalised listing,
  // expected what tests() gives for it.
  struct Row {
    const char* source;
    const char* instructions;
    std::vector<std::string> expected;
  };
  // When no arm is found the test keeps a target whose two rows are equal and a bare CBlock
  // condition, as in TBranch 4 4 CBlock B0 for (x or True) and y; only a found arm brings the COr
  // with CTrue.
  const std::vector<Row> rows = {
      {"r = V if x or True else D: the jump over D ends the path",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4; 4 LOAD_NAME 1; 6 JUMP_FORWARD 10; 8 LOAD_NAME 2; 10 STORE_NAME 3; "
       "12 LOAD_CONST 1; 14 RETURN_VALUE",
       {"TBranch 4 8 COr (CNot (CBlock B0)) CTrue"}},
      {"return c if x or True else d: a return ends the path",
       "0 LOAD_GLOBAL 0; 2 POP_JUMP_IF_TRUE 4; 4 LOAD_GLOBAL 1; 6 RETURN_VALUE; 8 LOAD_GLOBAL 2; 10 RETURN_VALUE",
       {"TBranch 4 8 COr (CNot (CBlock B0)) CTrue"}},
      {"r = f(a, V if x or True else D): the test's block loads the call's first values",
       "0 LOAD_NAME 0; 2 LOAD_NAME 1; 4 LOAD_NAME 2; 6 POP_JUMP_IF_TRUE 8; 8 LOAD_NAME 3; 10 JUMP_FORWARD 14; "
       "12 LOAD_NAME 4; 14 CALL_FUNCTION 2; 16 STORE_NAME 5; 18 LOAD_CONST 1; 20 RETURN_VALUE",
       {"TBranch 8 12 COr (CNot (CBlock B0)) CTrue"}},
      {"r = (V if c else D) if x or True else E: the path holds a branch, its jump threaded past E",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4; 4 LOAD_NAME 1; 6 POP_JUMP_IF_FALSE 12; 8 LOAD_NAME 2; "
       "10 JUMP_ABSOLUTE 18; 12 LOAD_NAME 3; 14 JUMP_FORWARD 18; 16 LOAD_NAME 4; 18 STORE_NAME 5; 20 LOAD_CONST 1; "
       "22 RETURN_VALUE",
       {"TBranch 4 16 COr (CNot (CBlock B0)) CTrue", "TBranch 8 12 CBlock B4"}},
      {"r = (p if z or True else q) if x or True else w: the inner test takes q, the outer passes over it",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4; 4 LOAD_NAME 1; 6 POP_JUMP_IF_TRUE 8; 8 LOAD_NAME 2; "
       "10 JUMP_ABSOLUTE 18; 12 LOAD_NAME 3; 14 JUMP_FORWARD 18; 16 LOAD_NAME 4; 18 STORE_NAME 5; 20 LOAD_CONST 1; "
       "22 RETURN_VALUE",
       {"TBranch 4 16 COr (CNot (CBlock B0)) CTrue", "TBranch 8 12 COr (CNot (CBlock B4)) CTrue"}},
      {"if x or True: a = 1 else: a = 2",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4; 4 LOAD_CONST 1; 6 STORE_NAME 1; 8 JUMP_FORWARD 14; 10 LOAD_CONST 2; "
       "12 STORE_NAME 1; 14 LOAD_CONST 3; 16 RETURN_VALUE",
       {"TBranch 4 10 COr (CNot (CBlock B0)) CTrue"}},
      {"r = V if (True if a else True) else D: both constant tests dropped, the arms meet past a lone jump",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_FALSE 6; 4 JUMP_FORWARD 6; 6 LOAD_NAME 1; 8 JUMP_FORWARD 12; 10 LOAD_NAME 2; "
       "12 STORE_NAME 3; 14 LOAD_CONST 1; 16 RETURN_VALUE",
       {"TBranch 4 10 COr (CNot (CBlock B0)) CTrue"}},
      {"r = ((p if q else w) + 1, V if (True if x else True) else D): the test's block starts by adding to a "
       "value made before it",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_FALSE 8; 4 LOAD_NAME 1; 6 JUMP_FORWARD 10; 8 LOAD_NAME 2; 10 LOAD_CONST 0; "
       "12 BINARY_ADD; 14 LOAD_NAME 3; 16 POP_JUMP_IF_FALSE 20; 18 JUMP_FORWARD 20; 20 LOAD_NAME 4; 22 JUMP_FORWARD 26; "
       "24 LOAD_NAME 5; 26 BUILD_TUPLE 2; 28 STORE_NAME 6; 30 LOAD_CONST 2; 32 RETURN_VALUE",
       {"TBranch 4 8 CBlock B0", "TBranch 18 24 COr (CNot (CBlock B10)) CTrue"}},
      {"if x or True: pass else: a = 2: the empty arm's lone jump passes over the unreached else clause",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 10; 4 JUMP_FORWARD 10; 6 LOAD_CONST 1; 8 STORE_NAME 1; 10 LOAD_CONST 2; "
       "12 RETURN_VALUE",
       {"TBranch 4 6 COr (CNot (CBlock B0)) CTrue"}},
      {"if x: pass elif x or True: pass else: a = 2: the same test as an elif",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_FALSE 6; 4 JUMP_FORWARD 16; 6 LOAD_NAME 0; 8 POP_JUMP_IF_TRUE 16; "
       "10 JUMP_FORWARD 16; 12 LOAD_CONST 1; 14 STORE_NAME 1; 16 LOAD_CONST 2; 18 RETURN_VALUE",
       {"TBranch 4 6 CBlock B0", "TBranch 10 12 COr (CNot (CBlock B6)) CTrue"}},
      {"if x or True: try: a() except E: pass else: b = 2: the path passes over the try statement, its handler "
       "reached from its set-up",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4; 4 SETUP_EXCEPT 16; 6 LOAD_NAME 1; 8 CALL_FUNCTION 0; 10 POP_TOP 0; "
       "12 POP_BLOCK 0; 14 JUMP_ABSOLUTE 42; 16 DUP_TOP 0; 18 LOAD_NAME 2; 20 COMPARE_OP 10; 22 POP_JUMP_IF_FALSE 34; "
       "24 POP_TOP 0; 26 POP_TOP 0; 28 POP_TOP 0; 30 POP_EXCEPT 0; 32 JUMP_ABSOLUTE 42; 34 END_FINALLY 0; "
       "36 JUMP_FORWARD 42; 38 LOAD_CONST 1; 40 STORE_NAME 3; 42 LOAD_CONST 2; 44 RETURN_VALUE 0",
       {"TBranch 4 38 COr (CNot (CBlock B0)) CTrue", "TBranch 24 34 CBlock B16"}},
      {"if x or True: pass else: try: b = 1 finally: c = 0: the unreached arm starts with its set-up",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 22; 4 JUMP_FORWARD 22; 6 SETUP_FINALLY 16; 8 LOAD_CONST 1; "
       "10 STORE_NAME 1; 12 POP_BLOCK 0; 14 LOAD_CONST 2; 16 LOAD_CONST 3; 18 STORE_NAME 2; 20 END_FINALLY 0; "
       "22 LOAD_CONST 2; 24 RETURN_VALUE 0",
       {"TBranch 4 6 COr (CNot (CBlock B0)) CTrue"}},
      {"if (a or 0 or True if c or True else []): x(): the lone jump after `0` passes over the dead arm of the "
       "enclosing test, which takes it",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4; 4 LOAD_NAME 1; 6 POP_JUMP_IF_TRUE 18; 8 LOAD_CONST 1; "
       "10 POP_JUMP_IF_TRUE 18; 12 JUMP_FORWARD 18; 14 BUILD_LIST 0; 16 POP_JUMP_IF_FALSE 24; 18 LOAD_NAME 2; "
       "20 CALL_FUNCTION 0; 22 POP_TOP 0; 24 LOAD_CONST 2; 26 RETURN_VALUE 0",
       {"TBranch 4 14 COr (CNot (CBlock B0)) CTrue", "TBranch 8 18 CBlock B4", "TBranch 12 18 CBlock B8",
        "TBranch 18 24 CBlock B14"}},
      {"r = V if a and x or True else D: the earlier test jumps to where the fixed one goes on",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_FALSE 8; 4 LOAD_NAME 1; 6 POP_JUMP_IF_TRUE 8; 8 LOAD_NAME 2; 10 JUMP_FORWARD 14; "
       "12 LOAD_NAME 3; 14 STORE_NAME 4; 16 LOAD_CONST 1; 18 RETURN_VALUE",
       {"TBranch 4 8 CBlock B0", "TBranch 8 12 COr (CNot (CBlock B4)) CTrue"}},
      // No arm: every block is reached.
      {"if (x or True) and y: a()",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4; 4 LOAD_NAME 1; 6 POP_JUMP_IF_FALSE 14; 8 LOAD_NAME 2; "
       "10 CALL_FUNCTION 0; 12 POP_TOP; 14 LOAD_CONST 1; 16 RETURN_VALUE",
       {"TBranch 4 4 CBlock B0", "TBranch 8 14 CBlock B4"}},
      // The first unreached code after the test (the dead arm of `k if True else s`) lies past
      // code that an earlier jump enters: it is not this test's arm.
      {"r = (g if (a or True) and xs else h) if c else (k if True else s)",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_FALSE 20; 4 LOAD_NAME 1; 6 POP_JUMP_IF_TRUE 8; 8 LOAD_NAME 2; "
       "10 POP_JUMP_IF_FALSE 16; 12 LOAD_NAME 3; 14 JUMP_ABSOLUTE 26; 16 LOAD_NAME 4; 18 JUMP_FORWARD 26; "
       "20 LOAD_NAME 5; 22 JUMP_FORWARD 26; 24 LOAD_NAME 6; 26 STORE_NAME 7; 28 LOAD_CONST 1; 30 RETURN_VALUE",
       {"TBranch 4 20 CBlock B0", "TBranch 8 8 CBlock B4", "TBranch 12 16 CBlock B8"}},
      // A loop on the path: the unreached POP_BLOCK is the loop's, not an arm.
      {"while x or True: break",
       "0 SETUP_LOOP 12; 2 LOAD_NAME 0; 4 POP_JUMP_IF_TRUE 6; 6 BREAK_LOOP; 8 JUMP_ABSOLUTE 2; 10 POP_BLOCK; "
       "12 LOAD_CONST 1; 14 RETURN_VALUE",
       {"TBranch 6 6 CBlock B2"}},
  };
  // Only basicBlocks is run here; the row's source text is streamed into the failure message, so a
  // mismatch names its case.
  for (const auto& row : rows) EXPECT_EQ(tests(basicBlocks(code(row.instructions))), row.expected) << row.source;
}

// Each block's row and target, and the condition of each test.
std::vector<std::string> layout(const Blocks& blocks) {
  std::vector<std::string> out;
  for (const auto& b : blocks) {
    // test marks popping tests; only they get a condition appended, so other blocks show as their
    // row and target, such as 18 TJump 21.
    const bool test = b.opcode() == OpCode::POP_JUMP_IF_TRUE || b.opcode() == OpCode::POP_JUMP_IF_FALSE;
    // The row comes first because a put-back test sits at a row no instruction in the listing has,
    // 21 or 23 in these cases.
    out.push_back(std::to_string(b.row()) + " " + show(b.target()) + (test ? " " + sketch(testCondition(b)) : ""));
  }
  return out;
}

// A chained comparison's tests take the copy its first comparison keeps: none of them has a
// fixed outcome of its own, the chain as a whole has. The constant test is put back where
// the chain's failures went (at the odd row before the one they all go on at), aimed at the
// unreached arm.
TEST(FixedTests, AChainPutsTheConstantTestBack) {
  struct Row {
    const char* source;
    const char* instructions;
    std::vector<std::string> expected;
  };
  // In the second row the block at 20 ends with its own jump to 24, so only block 18 leads to the
  // test at 23, while block 20 keeps its TJump 24 on to V.
  const std::vector<Row> rows = {
      {"r = V if x < y < z or True else D: the lone jump and the block dropping the copy go to the test",
       "0 LOAD_NAME 0; 2 LOAD_NAME 1; 4 DUP_TOP; 6 ROT_THREE; 8 COMPARE_OP 0; 10 POP_JUMP_IF_FALSE 20; 12 LOAD_NAME 2; "
       "14 COMPARE_OP 0; 16 POP_JUMP_IF_TRUE 22; 18 JUMP_FORWARD 22; 20 POP_TOP; 22 LOAD_NAME 3; 24 JUMP_FORWARD 28; "
       "26 LOAD_NAME 4; 28 STORE_NAME 5; 30 LOAD_CONST 1; 32 RETURN_VALUE",
       {"0 TBranch 12 20 CBlock B0", "12 TBranch 18 22 CBlock B12", "18 TJump 21", "20 TNext 21",
        "21 TBranch 22 26 CTrue", "22 TJump 28", "26 TNext 28", "28 TNext 34"}},
      {"r = V if not x < y < z or True else D: the block dropping the copy goes on to V",
       "0 LOAD_NAME 0; 2 LOAD_NAME 1; 4 DUP_TOP; 6 ROT_THREE; 8 COMPARE_OP 0; 10 POP_JUMP_IF_FALSE 20; 12 LOAD_NAME 2; "
       "14 COMPARE_OP 0; 16 POP_JUMP_IF_FALSE 24; 18 JUMP_FORWARD 24; 20 POP_TOP; 22 JUMP_FORWARD 24; 24 LOAD_NAME 3; "
       "26 JUMP_FORWARD 30; 28 LOAD_NAME 4; 30 STORE_NAME 5; 32 LOAD_CONST 1; 34 RETURN_VALUE",
       {"0 TBranch 12 20 CBlock B0", "12 TBranch 18 24 CBlock B12", "18 TJump 23", "20 TJump 24",
        "23 TBranch 24 28 CTrue", "24 TJump 30", "28 TNext 30", "30 TNext 36"}},
      {"if x < y < z or True: a(): no unreached arm, nothing put back",
       "0 LOAD_NAME 0; 2 LOAD_NAME 1; 4 DUP_TOP; 6 ROT_THREE; 8 COMPARE_OP 0; 10 POP_JUMP_IF_FALSE 20; 12 LOAD_NAME 2; "
       "14 COMPARE_OP 0; 16 POP_JUMP_IF_TRUE 22; 18 JUMP_FORWARD 22; 20 POP_TOP; 22 LOAD_NAME 3; 24 CALL_FUNCTION 0; "
       "26 POP_TOP; 28 LOAD_CONST 0; 30 RETURN_VALUE",
       {"0 TBranch 12 20 CBlock B0", "12 TBranch 18 22 CBlock B12", "18 TJump 22", "20 TNext 22", "22 TNext 32"}},
  };
  // Same comparison as the test above, but over every block, so retargeted jumps and fall-throughs
  // can be checked as well as tests.
  for (const auto& row : rows) EXPECT_EQ(layout(basicBlocks(code(row.instructions))), row.expected) << row.source;
}

// Runs the structuring steps in order, basic blocks, then setup blocks, then segment splitting,
// then structuring, and checks whether the fixed test becomes a BIf of its own or is joined by
// CAnd to the test beside it.
TEST(FixedTests, StructuredAsABranchOrJoinedToTheNextTest) {
  struct Row {
    const char* source;
    const char* instructions;
    std::string expected;
  };
  // Each step takes the previous one's result, so this lambda gives the whole path from
  // instructions to a structured sketch.
  auto structure = [](const std::vector<Instruction>& instructions) {
    return sketch(structureSegments(splitSegments(buildSetupBlocks(basicBlocks(instructions)))));
  };
  // In the chain row the constant True is or-ed with the whole chain, COr (CNot (COr (CNot (CBlock
  // B0)) (CBlock B12))) CTrue, and its arms are the V block at 22 and the D block at 26.
  const std::vector<Row> rows = {
      {"r = V if x or True else D: a conditional expression again",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4; 4 LOAD_NAME 1; 6 JUMP_FORWARD 10; 8 LOAD_NAME 2; 10 STORE_NAME 3; "
       "12 LOAD_CONST 1; 14 RETURN_VALUE",
       "[BIf@0 False (COr (CNot (CBlock B0)) CTrue) [B4] [B8], B10]"},
      {"if (x or True) and y: a()",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4; 4 LOAD_NAME 1; 6 POP_JUMP_IF_FALSE 14; 8 LOAD_NAME 2; "
       "10 CALL_FUNCTION 0; 12 POP_TOP; 14 LOAD_CONST 1; 16 RETURN_VALUE",
       "[BIf@0 False (CAnd (COr (CNot (CBlock B0)) CTrue) (CBlock B4)) [B8] [], B14]"},
      {"r = V if y and (x or True) else D",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_FALSE 12; 4 LOAD_NAME 1; 6 POP_JUMP_IF_TRUE 8; 8 LOAD_NAME 2; "
       "10 JUMP_FORWARD 14; 12 LOAD_NAME 3; 14 STORE_NAME 4; 16 LOAD_CONST 1; 18 RETURN_VALUE",
       "[BIf@0 False (CAnd (CBlock B0) (COr (CNot (CBlock B4)) CTrue)) [B8] [B12], B14]"},
      {"r = V if x < y < z or True else D: the chain, then the constant test put back",
       "0 LOAD_NAME 0; 2 LOAD_NAME 1; 4 DUP_TOP; 6 ROT_THREE; 8 COMPARE_OP 0; 10 POP_JUMP_IF_FALSE 20; 12 LOAD_NAME 2; "
       "14 COMPARE_OP 0; 16 POP_JUMP_IF_TRUE 22; 18 JUMP_FORWARD 22; 20 POP_TOP; 22 LOAD_NAME 3; 24 JUMP_FORWARD 28; "
       "26 LOAD_NAME 4; 28 STORE_NAME 5; 30 LOAD_CONST 1; 32 RETURN_VALUE",
       "[BIf@0 False (COr (CNot (COr (CNot (CBlock B0)) (CBlock B12))) CTrue) [B22] [B26], B28]"},
      {"r = m(2 if (x or True) and a else a): the first test may begin a larger value",
       "0 LOAD_NAME 0; 2 LOAD_NAME 1; 4 POP_JUMP_IF_TRUE 6; 6 LOAD_NAME 2; 8 POP_JUMP_IF_FALSE 14; 10 LOAD_CONST 1; "
       "12 JUMP_FORWARD 16; 14 LOAD_NAME 2; 16 CALL_FUNCTION 1; 18 STORE_NAME 3; 20 LOAD_CONST 2; 22 RETURN_VALUE",
       "[BIf@0 False (CAnd (COr (CNot (CBlock B0)) CTrue) (CBlock B6)) [B10] [B14], B16]"},
      // The fixed test's block loads m for the call its conditional expression is an argument
      // of: read as an operand of `s and …`, m would be loaded on one arm only. It joins the
      // test after it instead.
      {"r = m(2 if (x or True) and a else a) if s else b",
       "0 LOAD_NAME 0; 2 POP_JUMP_IF_FALSE 24; 4 LOAD_NAME 1; 6 LOAD_NAME 2; 8 POP_JUMP_IF_TRUE 10; "
       "10 LOAD_NAME 3; 12 POP_JUMP_IF_FALSE 18; 14 LOAD_CONST 1; 16 JUMP_FORWARD 20; 18 LOAD_NAME 3; "
       "20 CALL_FUNCTION 1; 22 JUMP_FORWARD 26; 24 LOAD_NAME 4; 26 STORE_NAME 5; 28 LOAD_CONST 2; 30 RETURN_VALUE",
       "[BIf@0 False (CBlock B0) [BIf@4 False (CAnd (COr (CNot (CBlock B4)) CTrue) (CBlock B10)) [B14] [B18], B20] "
       "[B24], B26]"},
  };
  // code() parses each listing first, and the row's source text is the failure message.
  for (const auto& row : rows) EXPECT_EQ(structure(code(row.instructions)), row.expected) << row.source;
}

// Gives the first block of a parsed listing; below it supplies the CBlock inside the put-back COr
// that pureTest is given.
BlockP firstBlockOf(const char* instructions) { return basicBlocks(code(instructions)).front(); }

// pureTest is checked on the block of a single test; the rows change what that block does besides
// working out the value it tests.
TEST(FixedTests, PureTestsEvaluateOneValueAlone) {
  struct Row {
    const char* what;
    const char* instructions;
    bool pure;
  };
  // Two names loaded before a test that pops one leave a value under it, so not pure; a name and a
  // constant joined by COMPARE_OP leave one value, so pure; a COMPARE_OP fed by one load takes its
  // other operand from below, so not pure.
  const std::vector<Row> rows = {
      {"a name", "0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4", true},
      {"a call with keywords and a method call", "0 LOAD_NAME 0; 2 LOAD_NAME 1; 4 LOAD_CONST 0; 6 CALL_FUNCTION_KW 1; "
                                                 "8 LOAD_METHOD 2; 10 CALL_METHOD 0; 12 POP_JUMP_IF_TRUE 14",
       true},
      {"a comparison", "0 LOAD_NAME 0; 2 LOAD_CONST 1; 4 COMPARE_OP 0; 6 POP_JUMP_IF_FALSE 8", true},
      {"a value left under the test", "0 LOAD_NAME 0; 2 LOAD_NAME 1; 4 POP_JUMP_IF_TRUE 6", false},
      {"a value taken from below (a chain's second comparison)", "0 LOAD_NAME 0; 2 COMPARE_OP 0; 4 POP_JUMP_IF_TRUE 6",
       false},
      {"a copy kept (a chain's first comparison)",
       "0 LOAD_NAME 0; 2 LOAD_NAME 1; 4 DUP_TOP; 6 ROT_THREE; 8 COMPARE_OP 0; 10 POP_JUMP_IF_FALSE 12", false},
      {"an instruction outside expressions", "0 LOAD_NAME 0; 2 STORE_NAME 1; 4 LOAD_NAME 0; 6 POP_JUMP_IF_TRUE 8", false},
  };
  for (const auto& row : rows) {
    const Blocks blocks = basicBlocks(code(row.instructions));
    // Each row's first block is wrapped alone in a CBlock, so pureTest sees only that block's
    // stack effect.
    EXPECT_EQ(pureTest(cond::CBlock{blocks.front()}), row.pure) << row.what;
  }
  // A chained comparison's links together: the second takes the copy the first kept.
  const Blocks chain = basicBlocks(code("0 LOAD_NAME 0; 2 LOAD_NAME 1; 4 DUP_TOP; 6 ROT_THREE; 8 COMPARE_OP 0; "
                                        "10 POP_JUMP_IF_FALSE 20; 12 LOAD_NAME 2; 14 COMPARE_OP 0; 16 POP_JUMP_IF_TRUE 22"));
  // Together the two links are pure: the copy that DUP_TOP and ROT_THREE leave in the first block
  // is what the second block's COMPARE_OP takes, so nothing stays behind and nothing is taken from
  // below.
  EXPECT_TRUE(pureTest(cond::CAnd{cond::CBlock{chain[0]}, cond::CBlock{chain[1]}}));
  // Alone, the second link takes a value from below, like the row for a chain's second comparison.
  EXPECT_FALSE(pureTest(cond::CBlock{chain[1]}));
  // A put-back fixed test over a lone name is still pure: the CNot and the CTrue add no block of
  // their own.
  EXPECT_TRUE(pureTest(cond::COr{cond::CNot{cond::CBlock{firstBlockOf("0 LOAD_NAME 0; 2 POP_JUMP_IF_TRUE 4")}}, cond::CTrue{}}));
}

}  // namespace
}  // namespace quorvex
