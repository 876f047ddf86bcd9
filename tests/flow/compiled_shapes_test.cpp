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

// Chains the four stages in this order, each taking the previous one's result: basic blocks from
// the instruction list, then setup regions over those blocks, then segments split from the
// regions, then the segments structured into nested statements. Every row passed to check is
// structured by this chain, and checkBothWays repeats its steps by hand, so a change to a stage or
// to the order must be made in both places.
Blocks structure(const std::vector<Instruction>& instructions) {
  // Each stage receives a temporary, so no intermediate result survives for inspection; to look at
  // one, split the chain into named locals the way checkBothWays does.
  return structureSegments(splitSegments(buildSetupBlocks(basicBlocks(instructions))));
}

// One case of a table: the Python source the listing came from, the listing itself, and the sketch
// the whole chain must print for it. Rows are aggregate-initialised in field order, so the three
// fields must keep this order.
struct Row {
  // Only streamed into the failure message to name the failing row and never parsed, which is why
  // it may carry a parenthesised note after the code.
  const char* source;
  // Entries are "row OPNAME argument" joined by "; ", and jump arguments name rows: "4
  // POP_JUMP_IF_FALSE 20" sends the false case to "20 LOAD_NAME 4". A gap wider than two bytes, as
  // from 578 to 582, is where a folded EXTENDED_ARG sat.
  const char* instructions;  // CPython 3.7, normalised
  // A std::string so a row can build it with +, as ChainedComparisonFailingToAContinuePastAPrefix
  // does with forCondition. In the sketches, B with a number is the block starting at that row,
  // BIf@n and BWhile@n carry a condition and bracketed arms or body, and CTrue marks a loop with
  // no test.
  std::string expected;
};

// Runs each row on its own and keeps going after a mismatch, since EXPECT_EQ records a failure
// without returning; the row's source goes into the message, so a failing row names itself.
void check(const std::vector<Row>& rows) {
  // Parses the listing with code, structures it and compares the rendered sketch as text, so any
  // change in block boundaries, nesting or annotations such as ~continue fails the row.
  for (const auto& row : rows) EXPECT_EQ(sketch(structure(code(row.instructions))), row.expected) << row.source;
}

// In the first row the inner test at row 10 sends b to 16, and the inner true arm's "14
// JUMP_FORWARD 18" lands on "18 JUMP_FORWARD 22", the jump that itself ends the outer true arm.
// B18 is therefore both where the inner arms B12 and B16 meet and the last block of the outer true
// arm: it appears after the inner BIf, inside the outer arm, and the outer arms then meet at B22.
TEST(CompiledShapes, JumpToAnInstructionThatEndsABlock) {
  // In the second row "2 POP_JUMP_IF_FALSE 10" lands on the SETUP_LOOP itself, so B10 stands alone
  // between the if and the loop, whose head is row 12. The break at 18 goes to 24, the
  // SETUP_LOOP's exit row, so B24 follows the loop; "22 POP_BLOCK" is reached by nothing and no
  // B22 appears.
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

// In the first row "586 JUMP_FORWARD 596" names a row no entry has, since 596 held the prefix of
// "598 JUMP_ABSOLUTE 566"; the sketch puts B598 where the break arm B584 and the else arm B588
// meet, so the jump must resolve to the instruction after its prefix. In the second row "18
// POP_JUMP_IF_FALSE 24" resolves the same way to "26 JUMP_FORWARD 384", which becomes B26 after
// the inner if. The SETUP_LOOP at 564 stays a block of its own, B564, before the loop whose head
// is 566.
TEST(CompiledShapes, JumpToAPrefixedInstruction) {
  // Past 256 bytes of code, jump arguments need EXTENDED_ARG prefixes; a jump names the row of
  // the prefix, which folding removed. The rows below are those of a function whose filler
  // assignments take rows 0 to 563.
  check({
      {"while True:\n    n += 1\n    if n > a: break\n    else: n += 1\n(the arm's JUMP_FORWARD lands on the "
       "prefix of the JUMP_ABSOLUTE that closes the loop)",
       "564 SETUP_LOOP 602; 566 LOAD_FAST 72; 568 LOAD_CONST 2; 570 INPLACE_ADD 0; 572 STORE_FAST 72; "
       "574 LOAD_FAST 72; 576 LOAD_FAST 0; 578 COMPARE_OP 4; 582 POP_JUMP_IF_FALSE 588; 584 BREAK_LOOP 0; "
       "586 JUMP_FORWARD 596; 588 LOAD_FAST 72; 590 LOAD_CONST 2; 592 INPLACE_ADD 0; 594 STORE_FAST 72; "
       "598 JUMP_ABSOLUTE 566; 600 POP_BLOCK 0; 602 LOAD_CONST 0; 604 RETURN_VALUE 0",
       "[B564, BWhile@566 CTrue [BIf@566 False (CBlock B566) [B584] [B588], B598], B602]"},
      {"if a == 1:\n    r = 1\n    if b: r = 2\nelif a == 2: (long)\nelse: r = 3\n(the inner if's jump lands on the "
       "prefix of the JUMP_FORWARD that ends the first arm)",
       "4 LOAD_FAST 0; 6 LOAD_CONST 2; 8 COMPARE_OP 2; 10 POP_JUMP_IF_FALSE 28; 12 LOAD_CONST 3; 14 STORE_FAST 2; "
       "16 LOAD_FAST 1; 18 POP_JUMP_IF_FALSE 24; 20 LOAD_CONST 4; 22 STORE_FAST 2; 26 JUMP_FORWARD 384; "
       "28 LOAD_FAST 0; 30 LOAD_CONST 5; 32 COMPARE_OP 2; 36 POP_JUMP_IF_FALSE 380; 38 LOAD_CONST 6; "
       "40 STORE_FAST 2; 42 JUMP_FORWARD 384; 380 LOAD_CONST 7; 382 STORE_FAST 2; 384 LOAD_FAST 2; "
       "386 RETURN_VALUE 0",
       "[BIf@4 False (CBlock B4) [BIf@12 False (CBlock B12) [B20] [], B26] "
       "[BIf@28 False (CBlock B28) [B38] [B380]], B384]"},
  });
}

// The chain's two failures take different routes: the first comparison's jump to 362 runs "362
// POP_TOP; 364 JUMP_FORWARD 376", and 376 held the prefix of "378 JUMP_ABSOLUTE 334", while "358
// POP_JUMP_IF_FALSE 334" goes straight to the head. The sketch joins them as CNot over CAnd of the
// two comparisons, or'd with the p == prev test B366, with B378~continue as the only arm. In the
// for loop FOR_ITER ends a block, so the test starts at 336; in the while loop the body's first
// statements share the test's block, so its first part is B322.
TEST(CompiledShapes, ChainedComparisonFailingToAContinuePastAPrefix) {
  // `if not (a < p < b) or p == prev: continue` in a loop past 256 bytes: the optimiser sends the
  // last comparison's jump on to the loop's head, but the JUMP_FORWARD after the POP_TOP that
  // drops the chain's copy would need a prefix to go there, and still lands on the continue.
  // Both failures of the chain go on at the continue, which the test after it also reaches. The
  // for loop's body is structured eagerly, the while loop's through the deferred steps.
  const std::string forCondition = "(COr (CNot (CAnd (CBlock B336) (CBlock B352))) (CBlock B366))";
  // forCondition is spliced into the first row's expected string; the second row writes the same
  // condition out with B322 in place of B336, and the third with every row moved by 70000, so the
  // three rows hold one condition shape to three placements.
  check({
      {"for p in points: (the rows of a function whose fillers take rows 0 to 319)",
       "320 LOAD_CONST 0; 322 STORE_FAST 83; 324 BUILD_LIST 0; 326 STORE_FAST 84; 328 SETUP_LOOP 404; "
       "330 LOAD_FAST 0; 332 GET_ITER 0; 334 FOR_ITER 402; 336 STORE_FAST 85; 338 LOAD_FAST 1; "
       "340 LOAD_FAST 85; 342 DUP_TOP 0; 344 ROT_THREE 0; 346 COMPARE_OP 0; 350 POP_JUMP_IF_FALSE 362; "
       "352 LOAD_FAST 2; 354 COMPARE_OP 0; 358 POP_JUMP_IF_FALSE 334; 360 JUMP_FORWARD 366; 362 POP_TOP 0; "
       "364 JUMP_FORWARD 376; 366 LOAD_FAST 85; 368 LOAD_FAST 83; 370 COMPARE_OP 2; "
       "374 POP_JUMP_IF_FALSE 380; 378 JUMP_ABSOLUTE 334; 380 LOAD_FAST 84; 382 LOAD_METHOD 0; "
       "384 LOAD_FAST 83; 386 LOAD_FAST 85; 388 BUILD_TUPLE 2; 390 CALL_METHOD 1; 392 POP_TOP 0; "
       "394 LOAD_FAST 85; 396 STORE_FAST 83; 400 JUMP_ABSOLUTE 334; 402 POP_BLOCK 0; 404 LOAD_FAST 84; "
       "406 RETURN_VALUE 0",
       "[B320, B330, B334, BFor@336 [BIf@336 False " + forCondition + " [B378~continue] [], B380], B402, B404]"},
      {"while i < len(points): p = points[i]; i += 1; (the same test)",
       "294 LOAD_CONST 0; 296 STORE_FAST 138; 298 BUILD_LIST 0; 300 STORE_FAST 139; 302 LOAD_CONST 2; "
       "304 STORE_FAST 140; 306 SETUP_LOOP 404; 308 LOAD_FAST 140; 310 LOAD_GLOBAL 1; 312 LOAD_FAST 0; "
       "314 CALL_FUNCTION 1; 316 COMPARE_OP 0; 320 POP_JUMP_IF_FALSE 402; 322 LOAD_FAST 0; "
       "324 LOAD_FAST 140; 326 BINARY_SUBSCR 0; 328 STORE_FAST 141; 330 LOAD_FAST 140; 332 LOAD_CONST 3; "
       "334 INPLACE_ADD 0; 336 STORE_FAST 140; 338 LOAD_FAST 1; 340 LOAD_FAST 141; 342 DUP_TOP 0; "
       "344 ROT_THREE 0; 346 COMPARE_OP 0; 350 POP_JUMP_IF_FALSE 362; 352 LOAD_FAST 2; 354 COMPARE_OP 0; "
       "358 POP_JUMP_IF_FALSE 308; 360 JUMP_FORWARD 366; 362 POP_TOP 0; 364 JUMP_FORWARD 376; "
       "366 LOAD_FAST 141; 368 LOAD_FAST 138; 370 COMPARE_OP 2; 374 POP_JUMP_IF_FALSE 380; "
       "378 JUMP_ABSOLUTE 308; 380 LOAD_FAST 139; 382 LOAD_METHOD 2; 384 LOAD_FAST 138; 386 LOAD_FAST 141; "
       "388 BUILD_TUPLE 2; 390 CALL_METHOD 1; 392 POP_TOP 0; 394 LOAD_FAST 141; 396 STORE_FAST 138; "
       "400 JUMP_ABSOLUTE 308; 402 POP_BLOCK 0; 404 LOAD_FAST 139; 406 RETURN_VALUE 0",
       "[B294, BWhile@308 (CBlock B308) [BIf@322 False (COr (CNot (CAnd (CBlock B322) (CBlock B352))) (CBlock B366)) "
       "[B378~continue] [], B380], B402, B404]"},
      {"for p in points: (the first rows, moved past 65536, where jumps to the head need two prefixes)",
       "70320 LOAD_CONST 0; 70322 STORE_FAST 83; 70324 BUILD_LIST 0; 70326 STORE_FAST 84; "
       "70328 SETUP_LOOP 70404; 70330 LOAD_FAST 0; 70332 GET_ITER 0; 70334 FOR_ITER 70402; "
       "70336 STORE_FAST 85; 70338 LOAD_FAST 1; 70340 LOAD_FAST 85; 70342 DUP_TOP 0; 70344 ROT_THREE 0; "
       "70346 COMPARE_OP 0; 70350 POP_JUMP_IF_FALSE 70362; 70352 LOAD_FAST 2; 70354 COMPARE_OP 0; "
       "70358 POP_JUMP_IF_FALSE 70334; 70360 JUMP_FORWARD 70366; 70362 POP_TOP 0; 70364 JUMP_FORWARD 70376; "
       "70366 LOAD_FAST 85; 70368 LOAD_FAST 83; 70370 COMPARE_OP 2; 70374 POP_JUMP_IF_FALSE 70380; "
       "70378 JUMP_ABSOLUTE 70334; 70380 LOAD_FAST 84; 70382 LOAD_METHOD 0; 70384 LOAD_FAST 83; "
       "70386 LOAD_FAST 85; 70388 BUILD_TUPLE 2; 70390 CALL_METHOD 1; 70392 POP_TOP 0; 70394 LOAD_FAST 85; "
       "70396 STORE_FAST 83; 70400 JUMP_ABSOLUTE 70334; 70402 POP_BLOCK 0; 70404 LOAD_FAST 84; "
       "70406 RETURN_VALUE 0",
       "[B70320, B70330, B70334, BFor@70336 [BIf@70336 False (COr (CNot (CAnd (CBlock B70336) (CBlock B70352))) "
       "(CBlock B70366)) [B70378~continue] [], B70380], B70402, B70404]"},
  });
}

// Feeds only the loop body, rows 336 to 400, through basic blocks and setup regions and hands it
// to the graph structurers directly, with no segment split. Each jump back names row 334, which
// has no entry here, so those edges leave the graph; the condition and the ~continue must still
// come out as in the full loop of the previous test.
TEST(CompiledShapes, ChainedComparisonFailingToAContinueThroughTheDeferredSteps) {
  // The body of the for loop above on its own (its jumps back leave it), through the deferred
  // steps as well as the eager run.
  const Blocks body = buildSetupBlocks(basicBlocks(code(
      "336 STORE_FAST 85; 338 LOAD_FAST 1; 340 LOAD_FAST 85; 342 DUP_TOP 0; 344 ROT_THREE 0; 346 COMPARE_OP 0; "
      "350 POP_JUMP_IF_FALSE 362; 352 LOAD_FAST 2; 354 COMPARE_OP 0; 358 POP_JUMP_IF_FALSE 334; 360 JUMP_FORWARD 366; "
      "362 POP_TOP 0; 364 JUMP_FORWARD 376; 366 LOAD_FAST 85; 368 LOAD_FAST 83; 370 COMPARE_OP 2; "
      "374 POP_JUMP_IF_FALSE 380; 378 JUMP_ABSOLUTE 334; 380 LOAD_FAST 84; 382 LOAD_METHOD 0; 384 LOAD_FAST 83; "
      "386 LOAD_FAST 85; 388 BUILD_TUPLE 2; 390 CALL_METHOD 1; 392 POP_TOP 0; 394 LOAD_FAST 85; 396 STORE_FAST 83; "
      "400 JUMP_ABSOLUTE 334")));
  // One expected string serves both calls below, so the eager and deferred structurers must agree
  // with each other on the same blocks as well as match this shape.
  const std::string expected =
      "[BIf@336 False (COr (CNot (CAnd (CBlock B336) (CBlock B352))) (CBlock B366)) [B378~continue] [], B380]";
  // The eager run: if only this check fails, the deferred steps still give the right shape and the
  // eager path has drifted, and the converse holds for the next line.
  EXPECT_EQ(sketch(structureGraph(body)), expected);
  EXPECT_EQ(sketch(structureGraphDeferred(body)), expected);
}

// In the third row the inner loop's exit row 70 is "70 JUMP_ABSOLUTE 14", which the else arm's
// kept.append at 60 to 68 also runs into. So B70 closes both the first arm, after the inner while,
// and the elif's false arm [B60, B70]: the block is expected in two places. Rows 48 and 50, after
// the inner loop's body, are reached by nothing and do not appear, and B74 after the outer loop is
// reached only through the break at 56.
TEST(CompiledShapes, CodeThatOnlyABreakReaches) {
  // In the first row the break at 8 leaves for row 20, so g() at B10 is not in the if's arm but
  // follows it inside the loop, and B20 follows the loop. In the second row the inner loop's break
  // at 8 goes to 14, which is also where the outer test's false case lands, so the arms meet at
  // B14, the outer break, and the inner loop ends the first arm.
  check({
      {"while True:\n    if f(): break\n    g()\nh()",
       "0 SETUP_LOOP 20; 2 LOAD_NAME 0; 4 CALL_FUNCTION 0; 6 POP_JUMP_IF_FALSE 10; 8 BREAK_LOOP 0; 10 LOAD_NAME 1; "
       "12 CALL_FUNCTION 0; 14 POP_TOP 0; 16 JUMP_ABSOLUTE 2; 18 POP_BLOCK 0; 20 LOAD_NAME 2; 22 CALL_FUNCTION 0; "
       "24 POP_TOP 0; 26 LOAD_CONST 0; 28 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B8] [], B10], B20]"},
      // The inner loop's exit row is where the test's other arm goes too: the arms meet there,
      // the inner loop (which only its break leaves) is the first arm, and the break after it
      // follows the if; the code at the outer loop's exit row follows that loop.
      {"while True:\n    if x:\n        while True: break\n        break\n    else: break\nreturn 'after'",
       "0 SETUP_LOOP 20; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 14; 6 SETUP_LOOP 14; 8 BREAK_LOOP 0; "
       "10 JUMP_ABSOLUTE 8; 12 POP_BLOCK 0; 14 BREAK_LOOP 0; 16 JUMP_ABSOLUTE 2; 18 POP_BLOCK 0; "
       "20 LOAD_CONST 1; 22 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B6, BWhile@8 CTrue [B8]] [], B14], B20]"},
      {"while True:\n    line = next(it)\n    if line == 'start':\n        while True:\n"
       "            if next(it) == 'stop': break\n    elif not line: break\n    else: kept.append(line)\n"
       "kept.append('end')",
       "0 LOAD_GLOBAL 0; 2 LOAD_FAST 0; 4 CALL_FUNCTION 1; 6 STORE_FAST 1; 8 BUILD_LIST 0; 10 STORE_FAST 2; "
       "12 SETUP_LOOP 74; 14 LOAD_GLOBAL 1; 16 LOAD_FAST 1; 18 CALL_FUNCTION 1; 20 STORE_FAST 3; 22 LOAD_FAST 3; "
       "24 LOAD_CONST 1; 26 COMPARE_OP 2; 28 POP_JUMP_IF_FALSE 52; 30 SETUP_LOOP 70; 32 LOAD_GLOBAL 1; "
       "34 LOAD_FAST 1; 36 CALL_FUNCTION 1; 38 LOAD_CONST 2; 40 COMPARE_OP 2; 42 POP_JUMP_IF_FALSE 32; "
       "44 BREAK_LOOP 0; 46 JUMP_ABSOLUTE 32; 48 POP_BLOCK 0; 50 JUMP_ABSOLUTE 14; 52 LOAD_FAST 3; "
       "54 POP_JUMP_IF_TRUE 60; 56 BREAK_LOOP 0; 58 JUMP_ABSOLUTE 14; 60 LOAD_FAST 2; 62 LOAD_METHOD 2; "
       "64 LOAD_FAST 3; 66 CALL_METHOD 1; 68 POP_TOP 0; 70 JUMP_ABSOLUTE 14; 72 POP_BLOCK 0; 74 LOAD_FAST 2; "
       "76 LOAD_METHOD 2; 78 LOAD_CONST 3; 80 CALL_METHOD 1; 82 POP_TOP 0; 84 LOAD_FAST 2; 86 RETURN_VALUE 0",
       "[B0, BWhile@14 CTrue [BIf@14 False (CBlock B14) [B30, BWhile@32 CTrue [BIf@32 False (CBlock B32) [B44] []], "
       "B70] [BIf@52 False (CBlock B52) [B56] [B60, B70]]], B74]"},
  });
}

// In the first row the loop has "4 SETUP_LOOP 28" but no test and no POP_BLOCK, and nothing jumps
// to 28, yet B28 follows the loop because the SETUP_LOOP names it. The k <= n test shares block B6
// with k += 1, so it is read as an if whose true arm B22 jumps back as a continue. In the second
// row the inner SETUP_LOOP 22 and the outer test "8 POP_JUMP_IF_FALSE 22" name the same row, so
// the if ends there and B22 follows it.
TEST(CompiledShapes, LoopsWithoutANormalExit) {
  // In the third row the while's false exit runs into "16 POP_BLOCK" and the else clause's test in
  // the same block, so the else clause shows as BIf@16 after the loop; the inner break at 28 and
  // that test's false case both go to 34, and B34 follows once. In the fourth row the remnant loop
  // at 14 to 32 stays in the if's true arm after the return, and B58 follows the outer if, reached
  // by "34 JUMP_FORWARD 58" and by the elif's false case.
  check({
      // The head's statements run on every round: the test after them is an if statement's,
      // inside a loop without an exit test (not `k += 1` then `while k <= n`). The closing
      // return after the loop is the source's, though nothing reaches it.
      {"while 1:\n    k += 1\n    if k <= n: continue\n    return k",
       "0 LOAD_CONST 1; 2 STORE_FAST 1; 4 SETUP_LOOP 28; 6 LOAD_FAST 1; 8 LOAD_CONST 2; 10 INPLACE_ADD 0; "
       "12 STORE_FAST 1; 14 LOAD_FAST 1; 16 LOAD_FAST 0; 18 COMPARE_OP 1; 20 POP_JUMP_IF_FALSE 24; "
       "22 JUMP_ABSOLUTE 6; 24 LOAD_FAST 1; 26 RETURN_VALUE 0; 28 LOAD_CONST 0; 30 RETURN_VALUE 0",
       "[B0, BWhile@6 CTrue [BIf@6 False (CBlock B6) [B22~continue] [], B24], B28]"},
      // No break leaves the inner loop: nothing follows it in the arm, and `a -= 1` follows the
      // if statement (the arms meet at the inner loop's exit row).
      {"while a:\n    if b:\n        while 1:\n            if a: continue\n            return 1\n    a -= 1\nreturn 0",
       "0 SETUP_LOOP 34; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 32; 6 LOAD_FAST 1; 8 POP_JUMP_IF_FALSE 22; "
       "10 SETUP_LOOP 22; 12 LOAD_FAST 0; 14 POP_JUMP_IF_FALSE 18; 16 JUMP_ABSOLUTE 12; 18 LOAD_CONST 1; "
       "20 RETURN_VALUE 0; 22 LOAD_FAST 0; 24 LOAD_CONST 1; 26 INPLACE_SUBTRACT 0; 28 STORE_FAST 0; "
       "30 JUMP_ABSOLUTE 2; 32 POP_BLOCK 0; 34 LOAD_CONST 2; 36 RETURN_VALUE 0",
       "[B0, BWhile@2 (CBlock B2) [BIf@6 False (CBlock B6) [B10, BWhile@12 CTrue [BIf@12 False (CBlock B12) "
       "[B16~continue] [], B18]] [], B22], B32, B34]"},
      // The break of the inner loop and the if's other arm meet at the same row, after both
      // loops: the code there follows the whole statement once.
      {"while a: a -= 1\nelse:\n    if c:\n        while 1:\n            if d: break\nprint(2)",
       "0 SETUP_LOOP 34; 2 LOAD_NAME 0; 4 POP_JUMP_IF_FALSE 16; 6 LOAD_NAME 0; 8 LOAD_CONST 0; "
       "10 INPLACE_SUBTRACT 0; 12 STORE_NAME 0; 14 JUMP_ABSOLUTE 2; 16 POP_BLOCK 0; 18 LOAD_NAME 1; "
       "20 POP_JUMP_IF_FALSE 34; 22 SETUP_LOOP 34; 24 LOAD_NAME 2; 26 POP_JUMP_IF_FALSE 24; 28 BREAK_LOOP 0; "
       "30 JUMP_ABSOLUTE 24; 32 POP_BLOCK 0; 34 LOAD_NAME 3; 36 LOAD_CONST 1; 38 CALL_FUNCTION 1; 40 POP_TOP 0; "
       "42 LOAD_CONST 2; 44 RETURN_VALUE 0",
       "[B0, BWhile@2 (CBlock B2) [B6], BIf@16 False (CBlock B16) [B22, BWhile@24 CTrue [BIf@24 False (CBlock B24) "
       "[B28] []]] [], B34]"},
      // A while loop written after a return keeps its head, test and POP_BLOCK (a jump names
      // them) but not its SETUP_LOOP: that POP_BLOCK follows the remnant's jump back to its own
      // head and ends no loop around it, so the else arm that goes on past it gets no break.
      {"while True:\n    if x > -1:\n        return x\n        while w < 0: x -= 1\n    elif x % 2 == 0: f()\n"
       "    return x",
       "0 SETUP_LOOP 62; 2 LOAD_FAST 0; 4 LOAD_CONST 1; 6 COMPARE_OP 4; 8 POP_JUMP_IF_FALSE 36; 10 LOAD_FAST 0; "
       "12 RETURN_VALUE 0; 14 LOAD_GLOBAL 0; 16 LOAD_CONST 2; 18 COMPARE_OP 0; 20 POP_JUMP_IF_FALSE 32; "
       "22 LOAD_FAST 0; 24 LOAD_CONST 3; 26 INPLACE_SUBTRACT 0; 28 STORE_FAST 0; 30 JUMP_ABSOLUTE 14; "
       "32 POP_BLOCK 0; 34 JUMP_FORWARD 58; 36 LOAD_FAST 0; 38 LOAD_CONST 4; 40 BINARY_MODULO 0; 42 LOAD_CONST 2; "
       "44 COMPARE_OP 2; 46 POP_JUMP_IF_FALSE 58; 48 LOAD_GLOBAL 1; 50 LOAD_METHOD 2; 52 LOAD_CONST 5; "
       "54 CALL_METHOD 1; 56 POP_TOP 0; 58 LOAD_FAST 0; 60 RETURN_VALUE 0; 62 LOAD_CONST 0; 64 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B10, BWhile@14 (CBlock B14) [B22], B32] "
       "[BIf@36 False (CBlock B36) [B48] []], B58], B62]"},
  });
}

// In the first row the handler B14 runs to its return, and the try body's "12 JUMP_FORWARD 24"
// marks where it ends, so B24 follows the BExcept. In the third row that exit jump goes back to 6,
// so the handler ends where its code stops at 46 and the dead "48 JUMP_ABSOLUTE 6" stays in the
// loop body as B48. The fourth row's CONTINUE_LOOP at 16 still leaves the finally clause at B22.
// In the last row the dead "42 JUMP_ABSOLUTE 30" stays in the inner if's arm, and the clause runs
// on to the END_FINALLY at 52.
TEST(CompiledShapes, HandlerWithoutEndFinally) {
  // 3.7's optimiser drops the END_FINALLY after a bare clause or finally code that returns:
  // the handler still ends where the try body's exit jump goes, or where its own code stops.
  check({
      {"try: y = 10 // x\nexcept: return 0\ndone(y)\nreturn y + 1",
       "0 SETUP_EXCEPT 14; 2 LOAD_CONST 1; 4 LOAD_FAST 0; 6 BINARY_FLOOR_DIVIDE 0; 8 STORE_FAST 1; "
       "10 POP_BLOCK 0; 12 JUMP_FORWARD 24; 14 POP_TOP 0; 16 POP_TOP 0; 18 POP_TOP 0; 20 LOAD_CONST 2; "
       "22 RETURN_VALUE 0; 24 LOAD_GLOBAL 0; 26 LOAD_FAST 1; 28 CALL_FUNCTION 1; 30 POP_TOP 0; "
       "32 LOAD_FAST 1; 34 LOAD_CONST 3; 36 BINARY_ADD 0; 38 RETURN_VALUE 0",
       "[B0, BExcept@2 [B2] [B14], B24]"},
      {"for i in range(3):\n    try: y = 10 // x\n    except: return 0\n    done(y)\nreturn y",
       "0 SETUP_LOOP 50; 2 LOAD_GLOBAL 0; 4 LOAD_CONST 1; 6 CALL_FUNCTION 1; 8 GET_ITER 0; 10 FOR_ITER 48; "
       "12 STORE_FAST 1; 14 SETUP_EXCEPT 28; 16 LOAD_CONST 2; 18 LOAD_FAST 0; 20 BINARY_FLOOR_DIVIDE 0; "
       "22 STORE_FAST 2; 24 POP_BLOCK 0; 26 JUMP_FORWARD 38; 28 POP_TOP 0; 30 POP_TOP 0; 32 POP_TOP 0; "
       "34 LOAD_CONST 3; 36 RETURN_VALUE 0; 38 LOAD_GLOBAL 1; 40 LOAD_FAST 2; 42 CALL_FUNCTION 1; "
       "44 POP_TOP 0; 46 JUMP_ABSOLUTE 10; 48 POP_BLOCK 0; 50 LOAD_FAST 2; 52 RETURN_VALUE 0",
       "[B0, B2, B10, BFor@12 [B12, BExcept@16 [B16] [B28], B38], B48, B50]"},
      // The body's exit jump goes back to the loop head: the handler ends where its own code
      // stops reaching, and the loop's test and exit stay outside it.
      {"while i < n:\n    i += 1\n    try: log.append(i)\n    except: return 'handled'\nreturn 'done'",
       "0 LOAD_CONST 1; 2 STORE_FAST 1; 4 SETUP_LOOP 52; 6 LOAD_FAST 1; 8 LOAD_FAST 0; 10 COMPARE_OP 0; "
       "12 POP_JUMP_IF_FALSE 50; 14 LOAD_FAST 1; 16 LOAD_CONST 2; 18 INPLACE_ADD 0; 20 STORE_FAST 1; "
       "22 SETUP_EXCEPT 38; 24 LOAD_GLOBAL 0; 26 LOAD_METHOD 1; 28 LOAD_FAST 1; 30 CALL_METHOD 1; 32 POP_TOP 0; "
       "34 POP_BLOCK 0; 36 JUMP_ABSOLUTE 6; 38 POP_TOP 0; 40 POP_TOP 0; 42 POP_TOP 0; 44 LOAD_CONST 3; "
       "46 RETURN_VALUE 0; 48 JUMP_ABSOLUTE 6; 50 POP_BLOCK 0; 52 LOAD_CONST 4; 54 RETURN_VALUE 0",
       "[B0, BWhile@6 (CBlock B6) [B14, BExcept@24 [B24] [B38], B48], B50, B52]"},
      {"while a:\n    try:\n        a -= 1\n        continue\n    finally: return 'finally'\nreturn 'end'",
       "0 SETUP_LOOP 28; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 26; 6 SETUP_FINALLY 22; 8 LOAD_FAST 0; 10 LOAD_CONST 1; "
       "12 INPLACE_SUBTRACT 0; 14 STORE_FAST 0; 16 CONTINUE_LOOP 2; 18 POP_BLOCK 0; 20 LOAD_CONST 0; "
       "22 LOAD_CONST 2; 24 RETURN_VALUE 0; 26 POP_BLOCK 0; 28 LOAD_CONST 3; 30 RETURN_VALUE 0",
       "[B0, BWhile@2 (CBlock B2) [B6, BFinally@8 [B8] [B22]], B26, B28]"},
      // The if's own jump over its else arm (B26, dead after the return) and the else arm
      // follow the try: the handler's code reaches neither.
      {"if a:\n    try: g()\n    except: return 1\nelse: return 2",
       "0 LOAD_FAST 0; 2 POP_JUMP_IF_FALSE 28; 4 SETUP_EXCEPT 16; 6 LOAD_GLOBAL 0; 8 CALL_FUNCTION 0; "
       "10 POP_TOP 0; 12 POP_BLOCK 0; 14 JUMP_ABSOLUTE 32; 16 POP_TOP 0; 18 POP_TOP 0; 20 POP_TOP 0; "
       "22 LOAD_CONST 1; 24 RETURN_VALUE 0; 26 JUMP_FORWARD 32; 28 LOAD_CONST 2; 30 RETURN_VALUE 0; "
       "32 LOAD_CONST 0; 34 RETURN_VALUE 0",
       "[BIf@0 False (CBlock B0) [B4, BExcept@6 [B6] [B16], B26] [B28], B32]"},
      // The END_FINALLY after the inner finally's return closes the outer finally (the inner
      // one's was dropped): the code after it follows the outer statement.
      {"try: raise KeyError\nfinally:\n    if a:\n        try: pass\n        finally: return 3",
       "0 SETUP_FINALLY 10; 2 LOAD_GLOBAL 0; 4 RAISE_VARARGS 1; 6 POP_BLOCK 0; 8 LOAD_CONST 0; 10 LOAD_FAST 0; "
       "12 POP_JUMP_IF_FALSE 24; 14 SETUP_FINALLY 20; 16 POP_BLOCK 0; 18 LOAD_CONST 0; 20 LOAD_CONST 1; "
       "22 RETURN_VALUE 0; 24 END_FINALLY 0; 26 LOAD_CONST 0; 28 RETURN_VALUE 0",
       "[B0, BFinally@2 [B2] [BIf@10 False (CBlock B10) [B14, BFinally@16 [B16] [B20]] [], B24], B26]"},
      // Dead code inside a clause (the for loop's closing jump after a return) does not end it.
      {"try: return g(x)\nexcept ValueError:\n    for y in ys:\n        if y: return y\n    raise",
       "0 SETUP_EXCEPT 10; 2 LOAD_GLOBAL 0; 4 LOAD_FAST 0; 6 CALL_FUNCTION 1; 8 RETURN_VALUE 0; 10 DUP_TOP 0; "
       "12 LOAD_GLOBAL 1; 14 COMPARE_OP 10; 16 POP_JUMP_IF_FALSE 52; 18 POP_TOP 0; 20 POP_TOP 0; 22 POP_TOP 0; "
       "24 SETUP_LOOP 46; 26 LOAD_FAST 1; 28 GET_ITER 0; 30 FOR_ITER 44; 32 STORE_FAST 2; 34 LOAD_FAST 2; "
       "36 POP_JUMP_IF_FALSE 30; 38 LOAD_FAST 2; 40 RETURN_VALUE 0; 42 JUMP_ABSOLUTE 30; 44 POP_BLOCK 0; "
       "46 RAISE_VARARGS 0; 48 POP_EXCEPT 0; 50 JUMP_FORWARD 54; 52 END_FINALLY 0; 54 LOAD_CONST 0; "
       "56 RETURN_VALUE 0",
       "[B0, BExcept@2 [B2] [BIf@10 False (CBlock B10) [B18, B26, B30, BFor@32 [BIf@32 False (CBlock B32) [B38, B42] []], B44, B46] [B52]], B54]"},
  });
}

// In the first row the inner FOR_ITER at 28 runs out to "40 POP_BLOCK; 42 JUMP_ABSOLUTE 14", one
// block jumping to the outer FOR_ITER, so it is marked B40~continue inside the outer body. The
// inner break at 36 goes to 44, the inner SETUP_LOOP's exit row, and r.append(i) at B44 follows
// the continue in the same body. The while row has the same shape: the test's false case runs into
// "56 POP_BLOCK; 58 JUMP_ABSOLUTE 10", B56~continue, and the break at 44 reaches B60.
TEST(CompiledShapes, LoopElseEndingInContinue) {
  // The inner loop's else clause is a continue of the outer loop (a jump back to its FOR_ITER):
  // it becomes an explicit continue, and the code after the inner loop, which only break
  // reaches, follows it.
  check({
      {"for i in range(3):\n    for j in range(3):\n        if j: break\n    else: continue\n    r.append(i)",
       "0 BUILD_LIST 0; 2 STORE_FAST 0; 4 SETUP_LOOP 58; 6 LOAD_GLOBAL 0; 8 LOAD_CONST 1; "
       "10 CALL_FUNCTION 1; 12 GET_ITER 0; 14 FOR_ITER 56; 16 STORE_FAST 1; 18 SETUP_LOOP 44; "
       "20 LOAD_GLOBAL 0; 22 LOAD_CONST 1; 24 CALL_FUNCTION 1; 26 GET_ITER 0; 28 FOR_ITER 40; "
       "30 STORE_FAST 2; 32 LOAD_FAST 2; 34 POP_JUMP_IF_FALSE 28; 36 BREAK_LOOP 0; 38 JUMP_ABSOLUTE 28; "
       "40 POP_BLOCK 0; 42 JUMP_ABSOLUTE 14; 44 LOAD_FAST 0; 46 LOAD_METHOD 1; 48 LOAD_FAST 1; "
       "50 CALL_METHOD 1; 52 POP_TOP 0; 54 JUMP_ABSOLUTE 14; 56 POP_BLOCK 0; 58 LOAD_FAST 0; "
       "60 RETURN_VALUE 0",
       "[B0, B6, B14, BFor@16 [B16, B20, B28, BFor@30 [BIf@30 False (CBlock B30) [B36] []], B40~continue, B44], B56, "
       "B58]"},
      {"for row in rows:\n    i = 0\n    while i < len(row):\n        if row[i] < 0: break\n        i += 1\n"
       "    else: continue\n    out.append(i)",
       "0 BUILD_LIST 0; 2 STORE_FAST 1; 4 SETUP_LOOP 74; 6 LOAD_FAST 0; 8 GET_ITER 0; 10 FOR_ITER 72; "
       "12 STORE_FAST 2; 14 LOAD_CONST 1; 16 STORE_FAST 3; 18 SETUP_LOOP 60; 20 LOAD_FAST 3; "
       "22 LOAD_GLOBAL 0; 24 LOAD_FAST 2; 26 CALL_FUNCTION 1; 28 COMPARE_OP 0; 30 POP_JUMP_IF_FALSE 56; "
       "32 LOAD_FAST 2; 34 LOAD_FAST 3; 36 BINARY_SUBSCR 0; 38 LOAD_CONST 1; 40 COMPARE_OP 0; "
       "42 POP_JUMP_IF_FALSE 46; 44 BREAK_LOOP 0; 46 LOAD_FAST 3; 48 LOAD_CONST 2; 50 INPLACE_ADD 0; "
       "52 STORE_FAST 3; 54 JUMP_ABSOLUTE 20; 56 POP_BLOCK 0; 58 JUMP_ABSOLUTE 10; 60 LOAD_FAST 1; "
       "62 LOAD_METHOD 1; 64 LOAD_FAST 3; 66 CALL_METHOD 1; 68 POP_TOP 0; 70 JUMP_ABSOLUTE 10; "
       "72 POP_BLOCK 0; 74 LOAD_FAST 1; 76 RETURN_VALUE 0",
       "[B0, B6, B10, BFor@12 [B12, BWhile@20 (CBlock B20) [BIf@32 False (CBlock B32) [B44] [], B46], B56~continue, "
       "B60], B72, B74]"},
  });
}

// The outer head block B2 holds prefix = None and "6 SETUP_LOOP 90", so B2 is both the while's
// head and the first block of its body. The inner for's exit row 90 is the outer loop's closing
// break, B90, reached by the breaks at 20 and 52. The else clause runs from 56 through the second
// for loop to "88 JUMP_ABSOLUTE 2", marked B78~continue because row 2 is the outer head even
// though it shares a block with the inner setup.
TEST(CompiledShapes, ElseContinueOfALoopWhoseHeadSharesTheSetupBlock) {
  // The inner SETUP_LOOP shares its block with the outer loop's head (row 2): the jump back to
  // row 2 leaves the inner loop all the same.
  check({
      {"while True:\n    prefix = None\n    for item in items:\n        if not item: break\n        ...\n"
       "    else:\n        for item in items: del item[0]\n        sub.append(prefix)\n        continue\n    break",
       "0 SETUP_LOOP 96; 2 LOAD_CONST 0; 4 STORE_FAST 2; 6 SETUP_LOOP 90; 8 LOAD_FAST 0; 10 GET_ITER 0; "
       "12 FOR_ITER 56; 14 STORE_FAST 3; 16 LOAD_FAST 3; 18 POP_JUMP_IF_TRUE 22; 20 BREAK_LOOP 0; "
       "22 LOAD_FAST 2; 24 LOAD_CONST 0; 26 COMPARE_OP 8; 28 POP_JUMP_IF_FALSE 40; 30 LOAD_FAST 3; "
       "32 LOAD_CONST 1; 34 BINARY_SUBSCR 0; 36 STORE_FAST 2; 38 JUMP_ABSOLUTE 12; 40 LOAD_FAST 3; "
       "42 LOAD_CONST 1; 44 BINARY_SUBSCR 0; 46 LOAD_FAST 2; 48 COMPARE_OP 3; 50 POP_JUMP_IF_FALSE 12; "
       "52 BREAK_LOOP 0; 54 JUMP_ABSOLUTE 12; 56 POP_BLOCK 0; 58 SETUP_LOOP 78; 60 LOAD_FAST 0; "
       "62 GET_ITER 0; 64 FOR_ITER 76; 66 STORE_FAST 3; 68 LOAD_FAST 3; 70 LOAD_CONST 1; "
       "72 DELETE_SUBSCR 0; 74 JUMP_ABSOLUTE 64; 76 POP_BLOCK 0; 78 LOAD_FAST 1; 80 LOAD_METHOD 0; "
       "82 LOAD_FAST 2; 84 CALL_METHOD 1; 86 POP_TOP 0; 88 JUMP_ABSOLUTE 2; 90 BREAK_LOOP 0; "
       "92 JUMP_ABSOLUTE 2; 94 POP_BLOCK 0; 96 LOAD_FAST 1; 98 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [B2, B8, B12, BFor@14 [BIf@14 False (CBlock B14) [B20] [], BIf@22 False (CBlock B22) "
       "[B30] [BIf@40 False (CBlock B40) [B52] []]], B56, B60, B64, BFor@66 [B66], B76, B78~continue, B90], B96]"},
  });
}

// In the third row the and test fails to 14, the POP_BLOCK plus the else clause, so B14 follows
// the loop and B20 after it. In the fourth row the test's second part opens with a conditional
// expression whose own test is a chain; the sketch wraps it in CPrefixed with the final comparison
// B38 after it. In the fifth row the inner loop only breaks, and its exit row 46 holds the outer
// loop's jump back, which stays B46 in the outer body.
TEST(CompiledShapes, LoopWithoutBackEdge) {
  // No path of the body goes back to the head: the SETUP_LOOP alone says there is a loop.
  check({
      {"while a:\n    if b: break\n    return y\nreturn 'after'",
       "0 SETUP_LOOP 18; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 16; 6 LOAD_FAST 1; 8 POP_JUMP_IF_FALSE 12; "
       "10 BREAK_LOOP 0; 12 LOAD_FAST 2; 14 RETURN_VALUE 0; 16 POP_BLOCK 0; 18 LOAD_CONST 1; "
       "20 RETURN_VALUE 0",
       "[B0, BWhile@2 (CBlock B2) [BIf@6 False (CBlock B6) [B10] [], B12], B16, B18]"},
      {"while True:\n    if b: break\n    return y\nreturn 'after'\n(no test, no POP_BLOCK)",
       "0 SETUP_LOOP 12; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 8; 6 BREAK_LOOP 0; 8 LOAD_FAST 1; "
       "10 RETURN_VALUE 0; 12 LOAD_CONST 1; 14 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B6] [], B8], B12]"},
      {"while a and b:\n    return y\nelse:\n    y = 2\nreturn 'after'",
       "0 SETUP_LOOP 20; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 14; 6 LOAD_FAST 1; 8 POP_JUMP_IF_FALSE 14; "
       "10 LOAD_FAST 2; 12 RETURN_VALUE 0; 14 POP_BLOCK 0; 16 LOAD_CONST 1; 18 STORE_FAST 2; "
       "20 LOAD_CONST 2; 22 RETURN_VALUE 0",
       "[B0, BWhile@2 (CAnd (CBlock B2) (CBlock B6)) [B10], B14, B20]"},
      {"while a and y != (c if d < e < 1 else 0):\n    return y\nreturn 1\n(the conditional expression, whose "
       "test is a chain, is a prefix of the test's second part: the whole test is the loop's)",
       "0 SETUP_LOOP 48; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 46; 6 LOAD_FAST 4; 8 LOAD_FAST 2; 10 LOAD_FAST 3; "
       "12 DUP_TOP 0; 14 ROT_THREE 0; 16 COMPARE_OP 0; 18 POP_JUMP_IF_FALSE 28; 20 LOAD_CONST 1; 22 COMPARE_OP 0; "
       "24 POP_JUMP_IF_FALSE 36; 26 JUMP_FORWARD 32; 28 POP_TOP 0; 30 JUMP_FORWARD 36; 32 LOAD_FAST 1; "
       "34 JUMP_FORWARD 38; 36 LOAD_CONST 2; 38 COMPARE_OP 3; 40 POP_JUMP_IF_FALSE 46; 42 LOAD_FAST 4; "
       "44 RETURN_VALUE 0; 46 POP_BLOCK 0; 48 LOAD_CONST 1; 50 RETURN_VALUE 0",
       "[B0, BWhile@2 (CAnd (CBlock B2) (CPrefixed [BIf@6 False (CAnd (CBlock B6) (CBlock B20)) [B26, B32] [B36]] "
       "(CBlock B38))) [B42], B46, B48]"},
      {"while n < 3:\n    n += 1\n    while a:\n        seen.append(n)\n        break\n        return 'dead'\n"
       "return n\n(the inner loop's exit goes back to the outer head: that back edge is still pending)",
       "0 LOAD_CONST 1; 2 STORE_FAST 1; 4 SETUP_LOOP 50; 6 LOAD_FAST 1; 8 LOAD_CONST 2; 10 COMPARE_OP 0; "
       "12 POP_JUMP_IF_FALSE 48; 14 LOAD_FAST 1; 16 LOAD_CONST 3; 18 INPLACE_ADD 0; 20 STORE_FAST 1; "
       "22 SETUP_LOOP 46; 24 LOAD_FAST 0; 26 POP_JUMP_IF_FALSE 44; 28 LOAD_GLOBAL 0; 30 LOAD_METHOD 1; "
       "32 LOAD_FAST 1; 34 CALL_METHOD 1; 36 POP_TOP 0; 38 BREAK_LOOP 0; 40 LOAD_CONST 4; 42 RETURN_VALUE 0; "
       "44 POP_BLOCK 0; 46 JUMP_ABSOLUTE 6; 48 POP_BLOCK 0; 50 LOAD_FAST 1; 52 RETURN_VALUE 0",
       "[B0, BWhile@6 (CBlock B6) [B14, BWhile@24 (CBlock B24) [B28], B44, B46], B48, B50]"},
  });
}

// In these rows "else to n" records where an else clause ends: the row a handler's exit jump
// reaches when it differs from the try body's exit. In the first row the body exits to 38 and the
// handler's "34 JUMP_FORWARD 44" to 44, so the else clause is B38 and B44 follows it. In the
// second row both jumps go to 38, so there is no else. The third row's handler jumps back to the
// loop head, giving "else to end": the else clause B44 runs to the end of the loop body.
TEST(CompiledShapes, TryElseClauseEnd) {
  // The fourth row's handler only returns, so there is no else and B30, the END_FINALLY, stays
  // inside the handler after its test. In the sixth row the body returns with no exit jump, so the
  // else clause starts right after the END_FINALLY at 28, as B30, and ends at the handler's target
  // 36. In the seventh the bare clause returns and leaves no END_FINALLY, and the else clause B42
  // still ends at 48. In the last two the else clause ends at 70 and at 64, and a continue inside
  // it does not end it.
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
      {"n = 0\nwhile 1:\n    n += 1\n    try: a(next(it))\n    except KeyError: pass\n    else: break\nreturn n",
       "0 LOAD_GLOBAL 0; 2 LOAD_FAST 0; 4 CALL_FUNCTION 1; 6 STORE_FAST 1; 8 LOAD_CONST 1; 10 STORE_FAST 2; "
       "12 SETUP_LOOP 66; 14 LOAD_FAST 2; 16 LOAD_CONST 2; 18 INPLACE_ADD 0; 20 STORE_FAST 2; "
       "22 SETUP_EXCEPT 40; 24 LOAD_GLOBAL 1; 26 LOAD_GLOBAL 2; 28 LOAD_FAST 1; 30 CALL_FUNCTION 1; "
       "32 CALL_FUNCTION 1; 34 POP_TOP 0; 36 POP_BLOCK 0; 38 JUMP_FORWARD 60; 40 DUP_TOP 0; "
       "42 LOAD_GLOBAL 3; 44 COMPARE_OP 10; 46 POP_JUMP_IF_FALSE 58; 48 POP_TOP 0; 50 POP_TOP 0; "
       "52 POP_TOP 0; 54 POP_EXCEPT 0; 56 JUMP_ABSOLUTE 14; 58 END_FINALLY 0; 60 BREAK_LOOP 0; "
       "62 JUMP_ABSOLUTE 14; 64 POP_BLOCK 0; 66 LOAD_FAST 2; 68 RETURN_VALUE 0",
       "[B0, BWhile@14 CTrue [B14, BExcept@24 [B24] [BIf@40 False (CBlock B40) [B48] [B58]] else to end, B60], B66]"},
      {"try: return a(v)\nexcept KeyError: pass\nelse: b()\nc()\n(the try body returns: no exit jump)",
       "0 SETUP_EXCEPT 10; 2 LOAD_GLOBAL 0; 4 LOAD_FAST 0; 6 CALL_FUNCTION 1; 8 RETURN_VALUE 0; "
       "10 DUP_TOP 0; 12 LOAD_GLOBAL 1; 14 COMPARE_OP 10; 16 POP_JUMP_IF_FALSE 28; 18 POP_TOP 0; "
       "20 POP_TOP 0; 22 POP_TOP 0; 24 POP_EXCEPT 0; 26 JUMP_FORWARD 36; 28 END_FINALLY 0; "
       "30 LOAD_GLOBAL 2; 32 CALL_FUNCTION 0; 34 POP_TOP 0; 36 LOAD_GLOBAL 3; 38 CALL_FUNCTION 0; "
       "40 POP_TOP 0; 42 LOAD_CONST 0; 44 RETURN_VALUE 0",
       "[B0, BExcept@2 [B2] [BIf@10 False (CBlock B10) [B18] [B28]] else to 36, B30, B36]"},
      {"try: a(v)\nexcept KeyError: pass\nexcept: return 'bare'\nelse: b()\nc()\n(no END_FINALLY: the bare clause "
       "returns)",
       "0 SETUP_EXCEPT 14; 2 LOAD_GLOBAL 0; 4 LOAD_FAST 0; 6 CALL_FUNCTION 1; 8 POP_TOP 0; 10 POP_BLOCK 0; "
       "12 JUMP_FORWARD 42; 14 DUP_TOP 0; 16 LOAD_GLOBAL 1; 18 COMPARE_OP 10; 20 POP_JUMP_IF_FALSE 32; "
       "22 POP_TOP 0; 24 POP_TOP 0; 26 POP_TOP 0; 28 POP_EXCEPT 0; 30 JUMP_FORWARD 48; 32 POP_TOP 0; "
       "34 POP_TOP 0; 36 POP_TOP 0; 38 LOAD_CONST 1; 40 RETURN_VALUE 0; 42 LOAD_GLOBAL 2; "
       "44 CALL_FUNCTION 0; 46 POP_TOP 0; 48 LOAD_GLOBAL 3; 50 CALL_FUNCTION 0; 52 POP_TOP 0; "
       "54 LOAD_CONST 0; 56 RETURN_VALUE 0",
       "[B0, BExcept@2 [B2] [BIf@14 False (CBlock B14) [B22] [B32]] else to 48, B42, B48]"},
      {"for v in vals:\n    try: x = 10 // v\n    except ZeroDivisionError: out.append('zero')\n"
       "    else:\n        out.append(x)\n        continue\n    out.append('after')\n(only the handler reaches the "
       "code after the statement)",
       "0 BUILD_LIST 0; 2 STORE_FAST 1; 4 SETUP_LOOP 84; 6 LOAD_FAST 0; 8 GET_ITER 0; 10 FOR_ITER 82; "
       "12 STORE_FAST 2; 14 SETUP_EXCEPT 28; 16 LOAD_CONST 1; 18 LOAD_FAST 2; 20 BINARY_FLOOR_DIVIDE 0; "
       "22 STORE_FAST 3; 24 POP_BLOCK 0; 26 JUMP_FORWARD 58; 28 DUP_TOP 0; 30 LOAD_GLOBAL 0; "
       "32 COMPARE_OP 10; 34 POP_JUMP_IF_FALSE 56; 36 POP_TOP 0; 38 POP_TOP 0; 40 POP_TOP 0; "
       "42 LOAD_FAST 1; 44 LOAD_METHOD 1; 46 LOAD_CONST 2; 48 CALL_METHOD 1; 50 POP_TOP 0; 52 POP_EXCEPT 0; "
       "54 JUMP_FORWARD 70; 56 END_FINALLY 0; 58 LOAD_FAST 1; 60 LOAD_METHOD 1; 62 LOAD_FAST 3; "
       "64 CALL_METHOD 1; 66 POP_TOP 0; 68 JUMP_ABSOLUTE 10; 70 LOAD_FAST 1; 72 LOAD_METHOD 1; "
       "74 LOAD_CONST 3; 76 CALL_METHOD 1; 78 POP_TOP 0; 80 JUMP_ABSOLUTE 10; 82 POP_BLOCK 0; "
       "84 LOAD_FAST 1; 86 RETURN_VALUE 0",
       "[B0, B6, B10, BFor@12 [B12, BExcept@16 [B16] [BIf@28 False (CBlock B28) [B36] [B56]] else to 70, "
       "B58~continue, B70], B82, B84]"},
      {"for k in items:\n    try: v = table[k]\n    except KeyError: pass\n    else:\n        if v: continue\n"
       "        out.append('value')\n    out.append('after')\n(a continue inside the else clause: the clause "
       "still ends where the handler's exit goes)",
       "0 BUILD_LIST 0; 2 STORE_FAST 2; 4 SETUP_LOOP 78; 6 LOAD_FAST 0; 8 GET_ITER 0; 10 FOR_ITER 76; "
       "12 STORE_FAST 3; 14 SETUP_EXCEPT 28; 16 LOAD_FAST 1; 18 LOAD_FAST 3; 20 BINARY_SUBSCR 0; 22 STORE_FAST 4; "
       "24 POP_BLOCK 0; 26 JUMP_FORWARD 48; 28 DUP_TOP 0; 30 LOAD_GLOBAL 0; 32 COMPARE_OP 10; "
       "34 POP_JUMP_IF_FALSE 46; 36 POP_TOP 0; 38 POP_TOP 0; 40 POP_TOP 0; 42 POP_EXCEPT 0; 44 JUMP_FORWARD 64; "
       "46 END_FINALLY 0; 48 LOAD_FAST 4; 50 POP_JUMP_IF_FALSE 54; 52 JUMP_ABSOLUTE 10; 54 LOAD_FAST 2; "
       "56 LOAD_METHOD 1; 58 LOAD_CONST 1; 60 CALL_METHOD 1; 62 POP_TOP 0; 64 LOAD_FAST 2; 66 LOAD_METHOD 1; "
       "68 LOAD_CONST 2; 70 CALL_METHOD 1; 72 POP_TOP 0; 74 JUMP_ABSOLUTE 10; 76 POP_BLOCK 0; 78 LOAD_FAST 2; "
       "80 RETURN_VALUE 0",
       "[B0, B6, B10, BFor@12 [B12, BExcept@16 [B16] [BIf@28 False (CBlock B28) [B36] [B46]] else to 64, "
       "BIf@48 False (CBlock B48) [B52~continue] [], B54, B64], B76, B78]"},
  });
}

// In the first row the arm's continue "18 JUMP_ABSOLUTE 6" is followed by the dead "20
// JUMP_ABSOLUTE 6" that would skip the else arm; both stay in the true arm as B18~continue and
// B20, and the elif at B22 forms the other arm. In the second row the test itself jumps to the
// head, 6, so the dead jumps at 28 and 30 belong to no arm and do not appear. In the last row the
// only jump back closes an empty body, so B12 is the body and gets no ~continue.
TEST(CompiledShapes, ContinueBeforeAnElseArm) {
  // After an arm that ends in `continue`, the compiler's jump past the else arm stays, dead:
  // the arm's jump back becomes an explicit continue that meets the else arm's end. An arm
  // that is nothing but a jump back is a continue too.
  check({
      {"for x in xs:\n    if x is None: continue\n    elif x > 0: out.append(x)\n    else: out.append(-x)",
       "0 SETUP_LOOP 58; 2 LOAD_FAST 0; 4 GET_ITER 0; 6 FOR_ITER 56; 8 STORE_FAST 2; 10 LOAD_FAST 2; "
       "12 LOAD_CONST 0; 14 COMPARE_OP 8; 16 POP_JUMP_IF_FALSE 22; 18 JUMP_ABSOLUTE 6; 20 JUMP_ABSOLUTE 6; "
       "22 LOAD_FAST 2; 24 LOAD_CONST 1; 26 COMPARE_OP 4; 28 POP_JUMP_IF_FALSE 42; 30 LOAD_FAST 1; "
       "32 LOAD_METHOD 0; 34 LOAD_FAST 2; 36 CALL_METHOD 1; 38 POP_TOP 0; 40 JUMP_ABSOLUTE 6; 42 LOAD_FAST 1; "
       "44 LOAD_METHOD 0; 46 LOAD_FAST 2; 48 UNARY_NEGATIVE 0; 50 CALL_METHOD 1; 52 POP_TOP 0; "
       "54 JUMP_ABSOLUTE 6; 56 POP_BLOCK 0; 58 LOAD_FAST 1; 60 RETURN_VALUE 0",
       "[B0, B2, B6, BFor@8 [BIf@8 False (CBlock B8) [B18~continue, B20] [BIf@22 False (CBlock B22) [B30] [B42]]], "
       "B56, B58]"},
      {"for j0 in items:\n    if j0 > 0: total -= j0\n    else: continue\n(the test jumps to the head itself: the "
       "dead jumps that follow the arm start no else arm, and nothing changes)",
       "0 SETUP_LOOP 34; 2 LOAD_FAST 0; 4 GET_ITER 0; 6 FOR_ITER 32; 8 STORE_FAST 1; 10 LOAD_FAST 1; "
       "12 LOAD_CONST 1; 14 COMPARE_OP 4; 16 POP_JUMP_IF_FALSE 6; 18 LOAD_FAST 2; 20 LOAD_FAST 1; "
       "22 INPLACE_SUBTRACT 0; 24 STORE_FAST 2; 26 JUMP_ABSOLUTE 6; 28 JUMP_ABSOLUTE 6; 30 JUMP_ABSOLUTE 6; "
       "32 POP_BLOCK 0; 34 LOAD_FAST 2; 36 LOAD_CONST 2; 38 INPLACE_ADD 0; 40 STORE_FAST 2; 42 LOAD_CONST 0; "
       "44 RETURN_VALUE 0",
       "[B0, B2, B6, BFor@8 [BIf@8 False (CBlock B8) [B18] []], B32, B34]"},
      {"for x in xs:\n    o = m.get(x)\n    if o is None: continue\n    g(o)\n(an arm that only jumps back: the "
       "code the test jumps to follows the if)",
       "0 SETUP_LOOP 42; 2 LOAD_FAST 0; 4 GET_ITER 0; 6 FOR_ITER 40; 8 STORE_FAST 2; 10 LOAD_FAST 1; "
       "12 LOAD_METHOD 0; 14 LOAD_FAST 2; 16 CALL_METHOD 1; 18 STORE_FAST 3; 20 LOAD_FAST 3; 22 LOAD_CONST 0; "
       "24 COMPARE_OP 8; 26 POP_JUMP_IF_FALSE 30; 28 JUMP_ABSOLUTE 6; 30 LOAD_GLOBAL 1; 32 LOAD_FAST 3; "
       "34 CALL_FUNCTION 1; 36 POP_TOP 0; 38 JUMP_ABSOLUTE 6; 40 POP_BLOCK 0; 42 LOAD_CONST 0; 44 RETURN_VALUE 0",
       "[B0, B2, B6, BFor@8 [BIf@8 False (CBlock B8) [B28~continue] [], B30], B40, B42]"},
      {"while r.read(4): pass\nreturn r\n(the jump back closes the loop's empty body: no continue)",
       "0 SETUP_LOOP 16; 2 LOAD_FAST 0; 4 LOAD_METHOD 0; 6 LOAD_CONST 1; 8 CALL_METHOD 1; 10 POP_JUMP_IF_FALSE 14; "
       "12 JUMP_ABSOLUTE 2; 14 POP_BLOCK 0; 16 LOAD_FAST 0; 18 RETURN_VALUE 0",
       "[B0, BWhile@2 (CBlock B2) [B12], B14, B16]"},
  });
}

// The structuring of a list through the eager run and through the deferred steps alone, which
// must agree.
void checkBothWays(const std::vector<Row>& rows) {
  // For each row, structures the same blocks twice, once through structureSegments and once by
  // running structureGraphDeferred on each segment and joining the results, and expects the one
  // sketch from both.
  for (const auto& row : rows) {
    // Blocks are built once and shared by both paths, so a difference between the two sketches
    // comes from structuring alone, not from block building.
    const Blocks blocks = buildSetupBlocks(basicBlocks(code(row.instructions)));
    // The eager path: the same chain as structure, started from the shared blocks.
    EXPECT_EQ(sketch(structureSegments(splitSegments(blocks))), row.expected) << row.source;
    // Collects each segment's deferred result.
    Blocks deferred;
    // splitSegments runs a second time on the same blocks; both paths compare against one expected
    // string, so the segments must come out as they did for the eager call.
    for (const auto& segment : splitSegments(blocks)) {
      // Each segment is structured on its own through the deferred steps.
      Blocks part = structureGraphDeferred(segment);
      // Appending in segment order makes the joined list read like the eager result, for example
      // B0, then the BWhile, then the blocks after the loop.
      deferred.insert(deferred.end(), part.begin(), part.end());
    }
    // The suffix tells a deferred failure apart from the eager one above it, which carries only
    // the source.
    EXPECT_EQ(sketch(deferred), row.expected) << row.source << " (deferred)";
  }
}

// In the first row the inner loop's only back edge is the continue at 36; its closing "42
// JUMP_ABSOLUTE 2" follows a return and stays in the inner body as B42, and its exit row 48 is the
// outer loop's jump back, where the if's arms meet. In the third row the inner loop's exit row 60
// is "60 JUMP_ABSOLUTE 2", marked B60~continue in the elif arm, with the dead "62 JUMP_FORWARD 72"
// after it as B62, and B72 follows the whole chain once.
TEST(CompiledShapes, LoopsInLoops) {
  // In the second row the inner loop's exit row 24 is x(), so B24 follows the inner while in the
  // true arm, whose "30 JUMP_FORWARD 38" meets the else arm B32 at B38, z(). Each row must come
  // out the same through the eager run and the deferred steps.
  checkBothWays({
      {"while a:\n    a -= 1\n    if b:\n        while True:\n            b += 1\n            if b % 3: continue\n            return b\n    else: b = 1\n(the inner loop's only back edge past its return is dead code, its exit row an enclosing statement's: the inner loop forms all the same)",
       "0 SETUP_LOOP 52; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 50; 6 LOAD_FAST 0; 8 LOAD_CONST 1; "
       "10 INPLACE_SUBTRACT 0; 12 STORE_FAST 0; 14 LOAD_FAST 1; 16 POP_JUMP_IF_FALSE 44; 18 SETUP_LOOP 48; "
       "20 LOAD_FAST 1; 22 LOAD_CONST 1; 24 INPLACE_ADD 0; 26 STORE_FAST 1; 28 LOAD_FAST 1; "
       "30 LOAD_CONST 2; 32 BINARY_MODULO 0; 34 POP_JUMP_IF_FALSE 38; 36 JUMP_ABSOLUTE 20; 38 LOAD_FAST 1; "
       "40 RETURN_VALUE 0; 42 JUMP_ABSOLUTE 2; 44 LOAD_CONST 1; 46 STORE_FAST 1; 48 JUMP_ABSOLUTE 2; "
       "50 POP_BLOCK 0; 52 LOAD_CONST 0; 54 RETURN_VALUE 0",
       "[B0, BWhile@2 (CBlock B2) [BIf@6 False (CBlock B6) [B18, BWhile@20 CTrue [BIf@20 False (CBlock B20) [B36~continue] [], B38, B42]] [B44], B48], B50, B52]"},
      {"while a:\n    if b:\n        while True:\n            if g(): break\n        x()\n    else: y()\n    z()\n(the walk passes over the inner loop to its exit row: the arms meet at z())",
       "0 SETUP_LOOP 48; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 46; 6 LOAD_FAST 1; 8 POP_JUMP_IF_FALSE 32; "
       "10 SETUP_LOOP 24; 12 LOAD_GLOBAL 0; 14 CALL_FUNCTION 0; 16 POP_JUMP_IF_FALSE 12; 18 BREAK_LOOP 0; "
       "20 JUMP_ABSOLUTE 12; 22 POP_BLOCK 0; 24 LOAD_GLOBAL 1; 26 CALL_FUNCTION 0; 28 POP_TOP 0; "
       "30 JUMP_FORWARD 38; 32 LOAD_GLOBAL 2; 34 CALL_FUNCTION 0; 36 POP_TOP 0; 38 LOAD_GLOBAL 3; "
       "40 CALL_FUNCTION 0; 42 POP_TOP 0; 44 JUMP_ABSOLUTE 2; 46 POP_BLOCK 0; 48 LOAD_CONST 0; "
       "50 RETURN_VALUE 0",
       "[B0, BWhile@2 (CBlock B2) [BIf@6 False (CBlock B6) [B10, BWhile@12 CTrue [BIf@12 False (CBlock B12) [B18] []], B24] [B32], B38], B46, B48]"},
      {"while 1:\n    tt = lex.get()\n    if not tt: break\n    elif tt == 'm': name = lex.get()\n    elif tt == 'd':\n        while 1:\n            if not lex.line(): break\n        continue\n    else: raise ValueError(tt)\n    hosts[name] = lex.get()\n(the inner loop's exit holds the continue; the code after the chain follows it once)",
       "0 SETUP_LOOP 88; 2 LOAD_FAST 0; 4 LOAD_METHOD 0; 6 CALL_METHOD 0; 8 STORE_FAST 2; 10 LOAD_FAST 2; "
       "12 POP_JUMP_IF_TRUE 18; 14 BREAK_LOOP 0; 16 JUMP_FORWARD 72; 18 LOAD_FAST 2; 20 LOAD_CONST 1; "
       "22 COMPARE_OP 2; 24 POP_JUMP_IF_FALSE 36; 26 LOAD_FAST 0; 28 LOAD_METHOD 0; 30 CALL_METHOD 0; "
       "32 STORE_FAST 3; 34 JUMP_FORWARD 72; 36 LOAD_FAST 2; 38 LOAD_CONST 2; 40 COMPARE_OP 2; "
       "42 POP_JUMP_IF_FALSE 64; 44 SETUP_LOOP 60; 46 LOAD_FAST 0; 48 LOAD_METHOD 1; 50 CALL_METHOD 0; "
       "52 POP_JUMP_IF_TRUE 46; 54 BREAK_LOOP 0; 56 JUMP_ABSOLUTE 46; 58 POP_BLOCK 0; 60 JUMP_ABSOLUTE 2; "
       "62 JUMP_FORWARD 72; 64 LOAD_GLOBAL 2; 66 LOAD_FAST 2; 68 CALL_FUNCTION 1; 70 RAISE_VARARGS 1; "
       "72 LOAD_FAST 0; 74 LOAD_METHOD 0; 76 CALL_METHOD 0; 78 LOAD_FAST 1; 80 LOAD_FAST 3; "
       "82 STORE_SUBSCR 0; 84 JUMP_ABSOLUTE 2; 86 POP_BLOCK 0; 88 LOAD_CONST 0; 90 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B14] [BIf@18 False (CBlock B18) [B26] [BIf@36 False (CBlock B36) [B44, BWhile@46 CTrue [BIf@46 False (CBlock B46) [B54] []], B60~continue, B62] [B64]]], B72], B88]"},
  });
}

// In these rows a jump back that ends an arm, such as "26 JUMP_ABSOLUTE 2" in the first, is marked
// ~continue, while an inner test sent to the head, like "18 POP_JUMP_IF_FALSE 2", leaves that if
// with an empty arm. In the second row the jump back at 64 sits inside the conditional expression,
// so it stays part of CIf's B60 and only "74 JUMP_ABSOLUTE 6" is a continue. In the last row the
// handler's "48 JUMP_ABSOLUTE 2" sets the else clause's end at 60, which is B60~continue.
TEST(CompiledShapes, ArmsThatLeaveMeetAfterTheStatement) {
  // An arm that leaves by a continue meets the statement's other arms where the code after the
  // statement starts, so that code follows the statement once.
  checkBothWays({
      {"while True:\n    if a: pass\n    elif b:\n        if c:\n            if d: w()\n            continue\n        if e: y()\n    while d: z()\n(the code after the continue, followed along its paths, meets the inner loop where the earlier arms go: the jump back is a continue)",
       "0 SETUP_LOOP 58; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 8; 6 JUMP_FORWARD 38; 8 LOAD_FAST 1; 10 POP_JUMP_IF_FALSE 38; "
       "12 LOAD_FAST 2; 14 POP_JUMP_IF_FALSE 28; 16 LOAD_FAST 3; 18 POP_JUMP_IF_FALSE 2; 20 LOAD_GLOBAL 0; "
       "22 CALL_FUNCTION 0; 24 POP_TOP 0; 26 JUMP_ABSOLUTE 2; 28 LOAD_FAST 4; 30 POP_JUMP_IF_FALSE 38; 32 LOAD_GLOBAL 1; "
       "34 CALL_FUNCTION 0; 36 POP_TOP 0; 38 SETUP_LOOP 54; 40 LOAD_FAST 3; 42 POP_JUMP_IF_FALSE 52; 44 LOAD_GLOBAL 2; "
       "46 CALL_FUNCTION 0; 48 POP_TOP 0; 50 JUMP_ABSOLUTE 40; 52 POP_BLOCK 0; 54 JUMP_ABSOLUTE 2; 56 POP_BLOCK 0; "
       "58 LOAD_CONST 0; 60 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B6] [BIf@8 False (CBlock B8) [BIf@12 False (CBlock B12) "
       "[BIf@16 False (CBlock B16) [B20] [], B26~continue] [], BIf@28 False (CBlock B28) [B32] []] []], B38, "
       "BWhile@40 (CBlock B40) [B44], B52, B54], B58]"},
      {"while H and w < 3:\n    w += 1\n    if -1 not in [H, 3]: print('t10')\n    elif (not G if 2 >= len(p7) else 8 > p3): continue\n    else: print('t11')\n    print('t12')\n(the jump back that ends the conditional expression's true arm stays a jump: the code after it is the false arm, whose test goes back too)",
       "0 LOAD_CONST 1; 2 STORE_FAST 4; 4 SETUP_LOOP 98; 6 LOAD_FAST 0; 8 POP_JUMP_IF_FALSE 96; 10 LOAD_FAST 4; "
       "12 LOAD_CONST 2; 14 COMPARE_OP 0; 16 POP_JUMP_IF_FALSE 96; 18 LOAD_FAST 4; 20 LOAD_CONST 3; 22 INPLACE_ADD 0; "
       "24 STORE_FAST 4; 26 LOAD_CONST 4; 28 LOAD_FAST 0; 30 LOAD_CONST 2; 32 BUILD_LIST 2; 34 COMPARE_OP 7; "
       "36 POP_JUMP_IF_FALSE 48; 38 LOAD_GLOBAL 0; 40 LOAD_CONST 5; 42 CALL_FUNCTION 1; 44 POP_TOP 0; "
       "46 JUMP_FORWARD 86; 48 LOAD_CONST 6; 50 LOAD_GLOBAL 1; 52 LOAD_FAST 3; 54 CALL_FUNCTION 1; 56 COMPARE_OP 5; "
       "58 POP_JUMP_IF_FALSE 66; 60 LOAD_FAST 2; 62 POP_JUMP_IF_TRUE 78; 64 JUMP_ABSOLUTE 6; 66 LOAD_CONST 7; "
       "68 LOAD_FAST 1; 70 COMPARE_OP 4; 72 POP_JUMP_IF_FALSE 78; 74 JUMP_ABSOLUTE 6; 76 JUMP_FORWARD 86; "
       "78 LOAD_GLOBAL 0; 80 LOAD_CONST 8; 82 CALL_FUNCTION 1; 84 POP_TOP 0; 86 LOAD_GLOBAL 0; 88 LOAD_CONST 9; "
       "90 CALL_FUNCTION 1; 92 POP_TOP 0; 94 JUMP_ABSOLUTE 6; 96 POP_BLOCK 0; 98 LOAD_CONST 0; 100 RETURN_VALUE 0",
       "[B0, BWhile@6 (CAnd (CBlock B6) (CBlock B10)) [BIf@18 False (CBlock B18) [B38] [BIf@48 False (CIf (CBlock B48) "
       "(CBlock B60) (CBlock B66)) [B74~continue, B76] [B78]], B86], B96, B98]"},
      {"while True:\n    if a: pass\n    elif b:\n        if c:\n            if d: w()\n            continue\n        y()\n    while d: z()\n(y() runs on into the inner loop, where the earlier arms go: the jump back is a continue, and the loop follows the chain once)",
       "0 SETUP_LOOP 54; 2 LOAD_FAST 0; 4 POP_JUMP_IF_FALSE 8; 6 JUMP_FORWARD 34; 8 LOAD_FAST 1; 10 POP_JUMP_IF_FALSE 34; "
       "12 LOAD_FAST 2; 14 POP_JUMP_IF_FALSE 28; 16 LOAD_FAST 3; 18 POP_JUMP_IF_FALSE 2; 20 LOAD_GLOBAL 0; "
       "22 CALL_FUNCTION 0; 24 POP_TOP 0; 26 JUMP_ABSOLUTE 2; 28 LOAD_GLOBAL 1; 30 CALL_FUNCTION 0; 32 POP_TOP 0; "
       "34 SETUP_LOOP 50; 36 LOAD_FAST 3; 38 POP_JUMP_IF_FALSE 48; 40 LOAD_GLOBAL 2; 42 CALL_FUNCTION 0; 44 POP_TOP 0; "
       "46 JUMP_ABSOLUTE 36; 48 POP_BLOCK 0; 50 JUMP_ABSOLUTE 2; 52 POP_BLOCK 0; 54 LOAD_CONST 0; 56 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B6] [BIf@8 False (CBlock B8) [BIf@12 False (CBlock B12) "
       "[BIf@16 False (CBlock B16) [B20] [], B26~continue] [], B28] []], B34, BWhile@36 (CBlock B36) [B40], B48, B50], B54]"},
      {"while True:\n    this = src.next()\n    if verbose:\n        g()\n        if this == '#':\n            src.skip()\n            continue\n    x(this)\n(both statements' tests jump to x(this): the jump back is a continue, and x(this) follows both)",
       "0 SETUP_LOOP 50; 2 LOAD_FAST 0; 4 LOAD_METHOD 0; 6 CALL_METHOD 0; 8 STORE_FAST 2; 10 LOAD_FAST 1; "
       "12 POP_JUMP_IF_FALSE 38; 14 LOAD_GLOBAL 1; 16 CALL_FUNCTION 0; 18 POP_TOP 0; 20 LOAD_FAST 2; "
       "22 LOAD_CONST 1; 24 COMPARE_OP 2; 26 POP_JUMP_IF_FALSE 38; 28 LOAD_FAST 0; 30 LOAD_METHOD 2; "
       "32 CALL_METHOD 0; 34 POP_TOP 0; 36 JUMP_ABSOLUTE 2; 38 LOAD_GLOBAL 3; 40 LOAD_FAST 2; "
       "42 CALL_FUNCTION 1; 44 POP_TOP 0; 46 JUMP_ABSOLUTE 2; 48 POP_BLOCK 0; 50 LOAD_CONST 0; "
       "52 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [BIf@14 False (CBlock B14) [B28~continue] []] [], B38], B50]"},
      {"for j in items:\n    if j > 1: pass\n    elif not x: pass\n    else:\n        continue\n        x += 1\n    g(x)\n(the test sent to the head goes to the continue, dead code after it stays in the arm, g(x) follows)",
       "0 SETUP_LOOP 48; 2 LOAD_FAST 0; 4 GET_ITER 0; 6 FOR_ITER 46; 8 STORE_FAST 2; 10 LOAD_FAST 2; "
       "12 LOAD_CONST 1; 14 COMPARE_OP 4; 16 POP_JUMP_IF_FALSE 20; 18 JUMP_FORWARD 36; 20 LOAD_FAST 1; "
       "22 POP_JUMP_IF_TRUE 6; 24 JUMP_FORWARD 36; 26 JUMP_ABSOLUTE 6; 28 LOAD_FAST 1; 30 LOAD_CONST 1; "
       "32 INPLACE_ADD 0; 34 STORE_FAST 1; 36 LOAD_GLOBAL 0; 38 LOAD_FAST 1; 40 CALL_FUNCTION 1; "
       "42 POP_TOP 0; 44 JUMP_ABSOLUTE 6; 46 POP_BLOCK 0; 48 LOAD_CONST 0; 50 RETURN_VALUE 0",
       "[B0, B2, B6, BFor@8 [BIf@8 False (CBlock B8) [B18] [BIf@20 False (CBlock B20) [B24] [B26~continue, B28]], B36], B46, B48]"},
      {"while 1:\n    tt = lexer.get()\n    if tt == '#':\n        if lexer.x: lexer.read()\n        continue\n    elif tt == 'm': name = lexer.get()\n    else: raise ValueError\n    lexer.push(name)\n(the inner test sent to the head past the continue that ends the enclosing arm goes to it)",
       "0 SETUP_LOOP 72; 2 LOAD_FAST 0; 4 LOAD_METHOD 0; 6 CALL_METHOD 0; 8 STORE_FAST 1; 10 LOAD_FAST 1; "
       "12 LOAD_CONST 1; 14 COMPARE_OP 2; 16 POP_JUMP_IF_FALSE 36; 18 LOAD_FAST 0; 20 LOAD_ATTR 1; "
       "22 POP_JUMP_IF_FALSE 2; 24 LOAD_FAST 0; 26 LOAD_METHOD 2; 28 CALL_METHOD 0; 30 POP_TOP 0; "
       "32 JUMP_ABSOLUTE 2; 34 JUMP_FORWARD 58; 36 LOAD_FAST 1; 38 LOAD_CONST 2; 40 COMPARE_OP 2; "
       "42 POP_JUMP_IF_FALSE 54; 44 LOAD_FAST 0; 46 LOAD_METHOD 0; 48 CALL_METHOD 0; 50 STORE_FAST 2; "
       "52 JUMP_FORWARD 58; 54 LOAD_GLOBAL 3; 56 RAISE_VARARGS 1; 58 LOAD_FAST 0; 60 LOAD_METHOD 4; "
       "62 LOAD_FAST 2; 64 CALL_METHOD 1; 66 POP_TOP 0; 68 JUMP_ABSOLUTE 2; 70 POP_BLOCK 0; "
       "72 LOAD_CONST 0; 74 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [BIf@18 False (CBlock B18) [B24] [], B32~continue, B34] [BIf@36 False (CBlock B36) [B44] [B54]], B58], B72]"},
      {"while 1:\n    k += 1\n    if k == 2:\n        try: g(k)\n        except ZeroDivisionError: pass\n        else: h(5)\n        continue\n    elif k > x: break\n    h(10)\n(the handler sent to the head past the continue after the try statement goes to it: the else clause ends there)",
       "0 SETUP_LOOP 86; 2 LOAD_FAST 0; 4 LOAD_CONST 1; 6 INPLACE_ADD 0; 8 STORE_FAST 0; 10 LOAD_FAST 0; "
       "12 LOAD_CONST 2; 14 COMPARE_OP 2; 16 POP_JUMP_IF_FALSE 64; 18 SETUP_EXCEPT 32; 20 LOAD_GLOBAL 0; "
       "22 LOAD_FAST 0; 24 CALL_FUNCTION 1; 26 POP_TOP 0; 28 POP_BLOCK 0; 30 JUMP_FORWARD 52; 32 DUP_TOP 0; "
       "34 LOAD_GLOBAL 1; 36 COMPARE_OP 10; 38 POP_JUMP_IF_FALSE 50; 40 POP_TOP 0; 42 POP_TOP 0; "
       "44 POP_TOP 0; 46 POP_EXCEPT 0; 48 JUMP_ABSOLUTE 2; 50 END_FINALLY 0; 52 LOAD_GLOBAL 2; "
       "54 LOAD_CONST 3; 56 CALL_FUNCTION 1; 58 POP_TOP 0; 60 JUMP_ABSOLUTE 2; 62 JUMP_FORWARD 74; "
       "64 LOAD_FAST 0; 66 LOAD_FAST 1; 68 COMPARE_OP 4; 70 POP_JUMP_IF_FALSE 74; 72 BREAK_LOOP 0; "
       "74 LOAD_GLOBAL 2; 76 LOAD_CONST 4; 78 CALL_FUNCTION 1; 80 POP_TOP 0; 82 JUMP_ABSOLUTE 2; "
       "84 POP_BLOCK 0; 86 LOAD_CONST 0; 88 RETURN_VALUE 0",
       "[B0, BWhile@2 CTrue [BIf@2 False (CBlock B2) [B18, BExcept@20 [B20] [BIf@32 False (CBlock B32) [B40] [B50]] else to 60, B52, B60~continue, B62] [BIf@64 False (CBlock B64) [B72] []], B74], B86]"},
  });
}

}  // namespace
}  // namespace quorvex
