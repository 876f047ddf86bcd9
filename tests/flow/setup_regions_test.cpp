/*
 * Tests for buildSetupBlocks and its builders, which fold each region opened by a SETUP_* block,
 * or by a FOR_ITER body, into one synthesised NOP record holding its body and any handler as
 * nested blocks. structure runs basicBlocks, buildSetupBlocks, splitSegments and structureSegments
 * in turn, so the first table checks whole compiled statements from instruction text. Other tests
 * pin the synthesised record's row, opcode and target, the region end found by findRegionEnd, and
 * the messages and sites of builder failures. The last tests show that a record whose building
 * fails raises its Failure only when a field is read, while records before it are built at once.
 */
#include "flow/setup_regions.h"

#include <gtest/gtest.h>

#include "common/failure.h"
#include "flow/basic_blocks.h"
#include "flow/segments.h"
#include "flow_support.h"

namespace quorvex {
namespace {

using namespace test;
using O = OpCode;

// The driver's structuring steps up to the clean-up.
Blocks structure(const std::vector<Instruction>& instructions) {
  // buildSetupBlocks runs before splitSegments, so each region is already one record when segments
  // are cut and structured.
  return structureSegments(splitSegments(buildSetupBlocks(basicBlocks(instructions))));
}

// Each expected sketch shows a try as BExcept or BFinally with its body and then its handler, and
// a with as BWith with its body. In the for row, FOR_ITER stays as B6 ahead of the BFor record.
// With clean-up rows 18 to 22 leave no block behind.
TEST(SetupRegions, CompiledStatementsBecomeNestedRecords) {
  struct Row {
    const char* source;
    const char* instructions;  // CPython 3.7, normalised
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"try: f()\nexcept: g()\nh()",
       "0 SETUP_EXCEPT 12; 2 LOAD_NAME 0; 4 CALL_FUNCTION 0; 6 POP_TOP 0; 8 POP_BLOCK 0; 10 JUMP_FORWARD 30; "
       "12 POP_TOP 0; 14 POP_TOP 0; 16 POP_TOP 0; 18 LOAD_NAME 1; 20 CALL_FUNCTION 0; 22 POP_TOP 0; 24 POP_EXCEPT 0; "
       "26 JUMP_FORWARD 30; 28 END_FINALLY 0; 30 LOAD_NAME 2; 32 CALL_FUNCTION 0; 34 POP_TOP 0; 36 LOAD_CONST 0; "
       "38 RETURN_VALUE 0",
       "[B0, BExcept@2 [B2] [B12], B30]"},
      {"try: f()\nexcept E as e: g(e)\nh()",
       "0 SETUP_EXCEPT 12; 2 LOAD_NAME 0; 4 CALL_FUNCTION 0; 6 POP_TOP 0; 8 POP_BLOCK 0; 10 JUMP_FORWARD 54; "
       "12 DUP_TOP 0; 14 LOAD_NAME 1; 16 COMPARE_OP 10; 18 POP_JUMP_IF_FALSE 52; 20 POP_TOP 0; 22 STORE_NAME 2; "
       "24 POP_TOP 0; 26 SETUP_FINALLY 40; 28 LOAD_NAME 3; 30 LOAD_NAME 2; 32 CALL_FUNCTION 1; 34 POP_TOP 0; "
       "36 POP_BLOCK 0; 38 LOAD_CONST 0; 40 LOAD_CONST 0; 42 STORE_NAME 2; 44 DELETE_NAME 2; 46 END_FINALLY 0; "
       "48 POP_EXCEPT 0; 50 JUMP_FORWARD 54; 52 END_FINALLY 0; 54 LOAD_NAME 4; 56 CALL_FUNCTION 0; 58 POP_TOP 0; "
       "60 LOAD_CONST 0; 62 RETURN_VALUE 0",
       "[B0, BExcept@2 [B2] [BIf@12 False (CBlock B12) [B20, BFinally@28 [B28] [B40], B48] [B52]], B54]"},
      {"try: f()\nfinally: g()",
       "0 SETUP_FINALLY 12; 2 LOAD_NAME 0; 4 CALL_FUNCTION 0; 6 POP_TOP 0; 8 POP_BLOCK 0; 10 LOAD_CONST 0; "
       "12 LOAD_NAME 1; 14 CALL_FUNCTION 0; 16 POP_TOP 0; 18 END_FINALLY 0; 20 LOAD_CONST 0; 22 RETURN_VALUE 0",
       "[B0, BFinally@2 [B2] [B12], B20]"},
      {"with a as b: f(b)\ng()",
       "0 LOAD_NAME 0; 2 SETUP_WITH 18; 4 STORE_NAME 1; 6 LOAD_NAME 2; 8 LOAD_NAME 1; 10 CALL_FUNCTION 1; "
       "12 POP_TOP 0; 14 POP_BLOCK 0; 16 LOAD_CONST 0; 18 WITH_CLEANUP_START 0; 20 WITH_CLEANUP_FINISH 0; "
       "22 END_FINALLY 0; 24 LOAD_NAME 3; 26 CALL_FUNCTION 0; 28 POP_TOP 0; 30 LOAD_CONST 0; 32 RETURN_VALUE 0",
       "[B0, BWith@4 [B4], B24]"},
      {"try: f()\nexcept:\n  try: g()\n  except: h()\nk()",
       "0 SETUP_EXCEPT 12; 2 LOAD_NAME 0; 4 CALL_FUNCTION 0; 6 POP_TOP 0; 8 POP_BLOCK 0; 10 JUMP_FORWARD 54; "
       "12 POP_TOP 0; 14 POP_TOP 0; 16 POP_TOP 0; 18 SETUP_EXCEPT 30; 20 LOAD_NAME 1; 22 CALL_FUNCTION 0; "
       "24 POP_TOP 0; 26 POP_BLOCK 0; 28 JUMP_FORWARD 48; 30 POP_TOP 0; 32 POP_TOP 0; 34 POP_TOP 0; 36 LOAD_NAME 2; "
       "38 CALL_FUNCTION 0; 40 POP_TOP 0; 42 POP_EXCEPT 0; 44 JUMP_FORWARD 48; 46 END_FINALLY 0; 48 POP_EXCEPT 0; "
       "50 JUMP_FORWARD 54; 52 END_FINALLY 0; 54 LOAD_NAME 3; 56 CALL_FUNCTION 0; 58 POP_TOP 0; 60 LOAD_CONST 0; "
       "62 RETURN_VALUE 0",
       "[B0, BExcept@2 [B2] [B12, BExcept@20 [B20] [B30], B48], B54]"},
      {"for x in y: f(x)",
       "0 SETUP_LOOP 14; 2 LOAD_NAME 0; 4 GET_ITER 0; 6 FOR_ITER 12; 8 STORE_NAME 1; 10 JUMP_ABSOLUTE 6; "
       "12 POP_BLOCK 0; 14 LOAD_CONST 0; 16 RETURN_VALUE 0",
       "[B0, B2, B6, BFor@8 [B8], B12, B14]"},
  };
  // Each row's instruction text is parsed by code and structured before sketching.
  for (const auto& row : rows) EXPECT_EQ(sketch(structure(code(row.instructions))), row.expected) << row.source;
}

// at throws std::out_of_range if k is past the end.
std::string targetOf(const Blocks& blocks, std::size_t k) { return show(blocks.at(k).target()); }

TEST(SetupRegions, SynthesisedRecordFields) {
  // for: row is the setup's fall-through row, target TNext of the exit row.
  Blocks forLoop = buildSetupBlocks(basicBlocks(code(
      "0 SETUP_LOOP 14; 2 LOAD_NAME 0; 4 GET_ITER 0; 6 FOR_ITER 12; 8 STORE_NAME 1; 10 JUMP_ABSOLUTE 6; "
      "12 POP_BLOCK 0; 14 LOAD_CONST 0; 16 RETURN_VALUE 0")));
  // The six records are B0, B2, the FOR_ITER block B6, the synthesised record, B12 and B14; the
  // body blocks at 8 and 10 live only inside the record.
  ASSERT_EQ(forLoop.size(), 6u);
  // The record takes row 8, the FOR_ITER's fall-through row.
  EXPECT_EQ(forLoop[3].row(), 8);
  EXPECT_EQ(forLoop[3].opcode(), O::NOP);
  EXPECT_TRUE(forLoop[3].hasStmt());
  // Its target is TNext 12, the FOR_ITER's jump row, where the code after the loop body starts.
  EXPECT_EQ(targetOf(forLoop, 3), "TNext 12");
  // The setup block (FOR_ITER alone: the loop's back jump targets it) keeps its own fields.
  EXPECT_EQ(forLoop[2].opcode(), O::FOR_ITER);
  // FOR_ITER still branches to body row 8 or exit row 12.
  EXPECT_EQ(targetOf(forLoop, 2), "TBranch 8 12");

  struct Row {
    const char* name;
    Blocks input;
    std::string expected;  // sketch, then the synthesised record's target
  };
  // A handler's record ends with TNext of the row after an END_FINALLY, or TNext 12 past the
  // returning block at 10, and ends with TNone when the handler ends in a jump or the handler row
  // lies past the last block.
  const std::vector<Row> rows = {
      {"no region: unchanged", {blk(0, O::SETUP_LOOP, branch(2, 10)), ifFalse(2, 6, 8), ret(8)}, "[B0, B2, B8]"},
      {"empty list", {}, "[]"},
      {"FOR_ITER block last: empty body", {blk(20, O::FOR_ITER, branch(22, 40))}, "[B20, BFor@22 []] TNext 40"},
      {"exit row beyond the last block: the body takes the rest",
       {blk(0, O::FOR_ITER, branch(2, 90)), plain(2, 6), jumpTo(6, 0)}, "[B0, BFor@2 [B2, B6]] TNext 90"},
      {"handler closed by no END_FINALLY, ending in RETURN_VALUE",
       {blk(0, O::SETUP_EXCEPT, branch(2, 6)), blk(2, O::JUMP_FORWARD, jump(40)), plain(6, 10), ret(10)},
       "[B0, BExcept@2 [B2] [B6, B10]] TNext 12"},
      {"handler closed by no END_FINALLY, ending in a jump",
       {blk(0, O::SETUP_FINALLY, branch(2, 6)), plain(2, 6), jumpTo(6, 30)}, "[B0, BFinally@2 [B2] [B6]] TNone"},
      {"try whose handler row is beyond the last block",
       {blk(0, O::SETUP_EXCEPT, branch(2, 50)), plain(2, 6), ret(6)}, "[B0, BExcept@2 [B2, B6] []] TNone"},
      {"handler whose last block ends in END_FINALLY", {blk(0, O::SETUP_EXCEPT, branch(2, 4)), plain(2, 4),
                                                       blk(4, O::END_FINALLY, next(6)), ret(6)},
       "[B0, BExcept@2 [B2] [B4], B6] TNext 6"},
      {"asynchronous with's END_FINALLY at depth 0 closes the handler",
       {blk(0, O::SETUP_EXCEPT, branch(2, 4)), plain(2, 4), blk(4, O::SETUP_ASYNC_WITH, branch(6, 8)), plain(6, 8),
        blk(8, O::END_FINALLY, next(10)), blk(10, O::END_FINALLY, next(12)), ret(12)},
       "[B0, BExcept@2 [B2] [B4, B6, B8], B10, B12] TNext 10"},
      {"with clean-up blocks vanish",
       {blk(0, O::SETUP_WITH, branch(2, 6)), plain(2, 6), blk(6, O::WITH_CLEANUP_FINISH, next(8)),
        blk(8, O::END_FINALLY, next(10)), ret(10)},
       "[B0, BWith@2 [B2], B10] TNext 10"},
      {"two regions in a row",
       {blk(0, O::SETUP_FINALLY, branch(2, 4)), plain(2, 4), blk(4, O::END_FINALLY, next(6)),
        blk(6, O::SETUP_EXCEPT, branch(8, 10)), plain(8, 10), blk(10, O::END_FINALLY, next(12)), ret(12)},
       "[B0, BFinally@2 [B2] [B4], B6, BExcept@8 [B8] [B10], B12] TNext 6"},
  };
  // Only when out[1] is a NOP record is its target added to the sketch, so the rows with no
  // region, or with an empty list, print the sketch alone.
  for (const auto& row : rows) {
    Blocks out = buildSetupBlocks(row.input);
    std::string got = sketch(out);
    if (out.size() >= 2 && out[1].opcode() == O::NOP) got += " " + targetOf(out, 1);
    EXPECT_EQ(got, row.expected) << row.name;
  }
}

// The first END_FINALLY closes a nested setup; the second, met at depth 0, ends the region and is
// kept in it, so the rest starts at B12.
TEST(SetupRegions, FindRegionEndCountsNestedSetups) {
  Blocks blocks = {plain(0, 2),
                   blk(2, O::SETUP_FINALLY, branch(4, 8)),
                   blk(4, O::FOR_ITER, branch(6, 8)),
                   blk(6, O::SETUP_LOOP, branch(8, 8)),
                   blk(8, O::END_FINALLY, next(10)),
                   blk(10, O::END_FINALLY, next(12)),
                   ret(12)};
  auto [region, rest] = findRegionEnd(0, blocks);
  EXPECT_EQ(sketch(region), "[B0, B2, B4, B6, B8, B10]");
  EXPECT_EQ(sketch(rest), "[B12]");
  // With no END_FINALLY the region takes every block and the rest is empty.
  auto [all, none] = findRegionEnd(0, Blocks{plain(0, 2), ret(2)});
  EXPECT_EQ(all.size(), 2u);
  EXPECT_TRUE(none.empty());
  // notEndFinally is false only for the END_FINALLY block here.
  EXPECT_TRUE(notEndFinally(ret(0)));
  EXPECT_FALSE(notEndFinally(blk(0, O::END_FINALLY, next(2))));
}

// When the failure has a site, "@line:column" is appended, so the expected strings also pin where
// the builder failed.
std::string failureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Failure& failure) {
    std::string out = failure.message();
    // Failures without a site print their message alone, as the pattern failures below do.
    if (failure.site()) out += " @" + std::to_string(failure.site()->line) + ":" + std::to_string(failure.site()->column);
    return out;
  }
  return "no failure";
}

// Empty lists fail with a site; a missing row or block instead fails with its location text inside
// the message.
TEST(SetupRegions, BuilderFailures) {
  // The location prefix that the pattern failures carry in their message.
  const std::string at = "src\\Language\\Python\\Decompile\\Build\\Block:";
  const BlockP endFinally = blk(8, O::END_FINALLY, next(10));
  struct Row {
    const char* name;
    std::function<void()> run;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"buildWith on empty", [] { buildWith({}); }, "buildWith: empty list @46:16"},
      {"buildFor on empty", [] { buildFor({}); }, "buildFor: empty list @61:15"},
      {"buildTry on empty", [] { buildTry(TryKind::Except, {}); }, "buildTry: empty list @81:17"},
      {"with: no jump row", [&] { buildWith({blk(0, O::SETUP_WITH, next(2)), endFinally}); },
       at + "42:7-32: Irrefutable pattern failed for pattern Just m"},
      {"with: no END_FINALLY after the body, checked before the setup's next row",
       [] { buildWith({blk(0, O::SETUP_WITH, jump(4)), plain(2, 4), ret(4)}); },
       at + "44:7-62: Irrefutable pattern failed for pattern (_, b' : bs1)"},
      {"with: END_FINALLY block without next row",
       [] { buildWith({blk(0, O::SETUP_WITH, branch(2, 4)), blk(4, O::END_FINALLY, jump(2))}); },
       at + "45:7-33: Irrefutable pattern failed for pattern Just n'"},
      {"with: setup without next row", [&] { buildWith({blk(0, O::SETUP_WITH, jump(4)), endFinally}); },
       at + "41:7-32: Irrefutable pattern failed for pattern Just n"},
      {"for: no jump row", [] { buildFor({blk(0, O::FOR_ITER, next(2))}); },
       at + "59:7-26: Irrefutable pattern failed for pattern Just m"},
      {"for: no next row", [] { buildFor({blk(0, O::FOR_ITER, jump(2))}); },
       at + "58:7-26: Irrefutable pattern failed for pattern Just n"},
      {"try: no jump row", [] { buildTry(TryKind::Finally, {blk(0, O::SETUP_FINALLY, none())}); },
       at + "74:7-26: Irrefutable pattern failed for pattern Just m"},
      {"try: no next row", [] { buildTry(TryKind::Except, {blk(0, O::SETUP_EXCEPT, jump(2))}); },
       at + "73:7-26: Irrefutable pattern failed for pattern Just n"},
      {"through buildSetupBlocks", [] { buildSetupBlocks({plain(0, 2), blk(2, O::SETUP_WITH, branch(4, 8)), ret(4)}); },
       at + "44:7-62: Irrefutable pattern failed for pattern (_, b' : bs1)"},
  };
  // Each builder runs inside failureOf, which returns "no failure" if nothing is raised.
  for (const auto& row : rows) EXPECT_EQ(failureOf(row.run), row.expected) << row.name;
}

TEST(SetupRegions, NestedFailureShowsWhenTheRecordIsExamined) {
  // The for body holds a with statement that no END_FINALLY closes.
  Blocks out = buildSetupBlocks(
      {blk(0, O::FOR_ITER, branch(2, 20)), blk(2, O::SETUP_WITH, branch(4, 10)), jumpTo(4, 0), ret(20)});
  // The result is B0, the for record and B20; building the record's body, with its unclosed with,
  // is put off.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_FALSE(out[1].examined());
  // Reading any field builds the record, and the with's failure escapes then.
  EXPECT_EQ(failureOf([&] { (void)out[1].row(); }),
            "src\\Language\\Python\\Decompile\\Build\\Block:44:7-62: Irrefutable pattern failed for pattern (_, b' : bs1)");
  // The record after the failing one reads normally.
  EXPECT_EQ(out[2].row(), 20);
}

TEST(SetupRegions, RecordsAreCompleteAtOnceUntilOneFails) {
  // Three for loops in a row; the second one's body holds a with statement that no END_FINALLY
  // closes.
  Blocks out = buildSetupBlocks({blk(0, O::FOR_ITER, branch(2, 6)), jumpTo(2, 0), blk(6, O::FOR_ITER, branch(8, 14)),
                                 blk(8, O::SETUP_WITH, branch(10, 12)), jumpTo(10, 6), blk(14, O::FOR_ITER, branch(16, 20)),
                                 jumpTo(16, 14), ret(20)});
  // Seven records: B0, a for record, B6, a for record, B14, a for record and B20.
  ASSERT_EQ(out.size(), 7u);
  // The first record is complete, its body structured.
  EXPECT_TRUE(out[1].examined());
  // The first record was built when buildSetupBlocks returned, before any field was read.
  EXPECT_EQ(sketch(Blocks{out[1]}), "[BFor@2 [B2]]");
  // The failing one raises its failure when read, each time it is read.
  EXPECT_FALSE(out[3].examined());
  const std::string failure =
      "src\\Language\\Python\\Decompile\\Build\\Block:44:7-62: Irrefutable pattern failed for pattern (_, b' : bs1)";
  // The same failure is raised on every read and by every field.
  EXPECT_EQ(failureOf([&] { (void)out[3].row(); }), failure);
  EXPECT_EQ(failureOf([&] { (void)out[3].block(); }), failure);
  // The one after it is worked out only when read, and then holds what it would have held.
  EXPECT_FALSE(out[5].examined());
  EXPECT_EQ(sketch(Blocks{out[5]}), "[BFor@16 [B16]]");
  EXPECT_TRUE(out[5].examined());
  // The plain blocks around the last record are untouched.
  EXPECT_EQ(sketch(Blocks{out[4], out[6]}), "[B14, B20]");
}

}  // namespace
}  // namespace quorvex
