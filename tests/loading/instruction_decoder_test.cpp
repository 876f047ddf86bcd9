#include "loading/instruction_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/textual_form.h"
#include "loading/instruction_normaliser.h"
#include "loading/failure_outcome.h"
#include "loading/streamed_text.h"

namespace quorvex {
namespace {

using testing::outcome;

const std::string kNoParse = "fail: Prelude.read: no parse";
std::string invalidOpcode(const std::string& n) {
  return "fail: Invalid Python 3.7 opcode: " + n + " @ Language.Python.Decompile.OpCode:253:10";
}

std::string decodeAll(const std::vector<std::string>& lines) {
  return outcome([&] { return show(decodeInstructions(0, DumpLines::of(lines)).get()); });
}

TEST(InstructionDecoder, PairsOfLines) {
  struct Row {
    std::vector<std::string> lines;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {{}, "[]"},
      {{"83"}, "[]"},
      {{"not a number"}, "[]"},
      {{"124", "0", "83", "0"},
       "[Instruction {row = 0, opcode = LOAD_FAST, argument = 0},"
       "Instruction {row = 2, opcode = RETURN_VALUE, argument = 0}]"},
      {{"100", "1", "not a number"}, "[Instruction {row = 0, opcode = LOAD_CONST, argument = 1}]"},
      {{"1", "7"}, "[Instruction {row = 0, opcode = POP_TOP, argument = 7}]"},
      {{"144", "1", "100", "2"},
       "[Instruction {row = 0, opcode = EXTENDED_ARG, argument = 1},"
       "Instruction {row = 2, opcode = LOAD_CONST, argument = 2}]"},
      {{"100", "300"}, "[Instruction {row = 0, opcode = LOAD_CONST, argument = 300}]"},
      {{"100", "-5"}, "[Instruction {row = 0, opcode = LOAD_CONST, argument = -5}]"},
      {{"161", " (3) "}, "[Instruction {row = 0, opcode = CALL_METHOD, argument = 3}]"},
      {{"0", "0"}, invalidOpcode("0")},
      {{"6", "0"}, invalidOpcode("6")},
      {{"30", "0"}, invalidOpcode("30")},
      {{"49", "0"}, invalidOpcode("49")},
      {{"159", "0"}, invalidOpcode("159")},
      {{"162", "0"}, invalidOpcode("162")},
      {{"255", "0"}, invalidOpcode("255")},
      {{"256", "0"}, invalidOpcode("256")},
      {{"-1", "0"}, invalidOpcode("-1")},
      // The argument line is read before the opcode line, and the number mapped last.
      {{"0", "x"}, kNoParse},
      {{"x", "0"}, kNoParse},
      {{"x", "y"}, kNoParse},
      {{"100", "0", "1", "0", "0", "x"}, kNoParse},
      {{"100", "0", "1", "0", "0", "0"}, invalidOpcode("0")},
      // Later pairs in a form other than plain digits read as the first pair's do.
      {{"100", "1", "161", " (3) ", "83", "0"},
       "[Instruction {row = 0, opcode = LOAD_CONST, argument = 1},"
       "Instruction {row = 2, opcode = CALL_METHOD, argument = 3},"
       "Instruction {row = 4, opcode = RETURN_VALUE, argument = 0}]"},
      {{"100", "1", "0x53", "-0", "1", "7"},
       "[Instruction {row = 0, opcode = LOAD_CONST, argument = 1},"
       "Instruction {row = 2, opcode = RETURN_VALUE, argument = 0},"
       "Instruction {row = 4, opcode = POP_TOP, argument = 7}]"},
      {{"100", "1", "83", "0", "x"},
       "[Instruction {row = 0, opcode = LOAD_CONST, argument = 1},"
       "Instruction {row = 2, opcode = RETURN_VALUE, argument = 0}]"},
      {{"100", "1", "83", "1234567890123456789"},
       "[Instruction {row = 0, opcode = LOAD_CONST, argument = 1},"
       "Instruction {row = 2, opcode = RETURN_VALUE, argument = 1234567890123456789}]"},
      {{"100", "1", "83", "0", "256", "0"}, invalidOpcode("256")},
      {{"100", "1", "83", "0", "9", "0 x"}, kNoParse},
  };
  for (const auto& row : rows) EXPECT_EQ(decodeAll(row.lines), row.expected) << ::testing::PrintToString(row.lines);
}

TEST(InstructionDecoder, RowsCountFromTheFirstRow) {
  auto insts = decodeInstructions(10, DumpLines::of({"9", "0", "9", "0", "9", "0"})).get();
  ASSERT_EQ(insts.size(), 3u);
  EXPECT_EQ(insts[0].row, 10);
  EXPECT_EQ(insts[1].row, 12);
  EXPECT_EQ(insts[2].row, 14);
}

TEST(InstructionDecoder, LongListsDecodeEveryPair) {
  // Thousands of pairs (past the batches and blocks the decoder and the lines work in), whole
  // and streamed in pieces that cut lines anywhere.
  std::vector<std::string> lines;
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    lines.push_back(i % 3 == 0 ? "100" : "1");
    lines.push_back(std::to_string(i % 500));
  }
  for (const auto& line : lines) text += line + "\n";
  // Also behind one line of something else, so pairs straddle the line table's blocks.
  std::vector<std::string> behind = lines;
  behind.insert(behind.begin(), "header");
  for (const DumpLines& way : {DumpLines::of(lines), testing::streamed(text, 7), testing::streamed(text, 4096),
                               DumpLines::of(behind).drop(1), testing::streamed("header\n" + text, 5).drop(1)}) {
    auto insts = decodeInstructions(0, way).get();
    ASSERT_EQ(insts.size(), 3000u);
    for (std::size_t i = 0; i < insts.size(); ++i) {
      ASSERT_EQ(insts[i], (Instruction{static_cast<std::int64_t>(2 * i), i % 3 == 0 ? OpCode::LOAD_CONST : OpCode::POP_TOP,
                                       static_cast<std::int64_t>(i % 500)}))
          << i;
    }
  }
}

TEST(InstructionDecoder, AFaultPastTheFirstBlockShowsWhenRead) {
  // A pair that is not plain, split between two blocks of the line table, leaves the list to
  // be decoded when read, and its fault shows then.
  std::vector<std::string> lines = {"header"};
  for (int i = 0; i < 600; ++i) {
    lines.push_back("1");
    lines.push_back("0");
  }
  lines[1024] = "x";  // the argument line of the pair whose two lines lie in two blocks
  InstructionList insts = decodeInstructions(0, DumpLines::of(lines).drop(1));
  EXPECT_EQ(outcome([&] { return show(insts.get()); }), kNoParse);
}

TEST(InstructionDecoder, FirstPairIsDecodedAtOnce) {
  // A fault in the first pair shows when the list is made, before anything reads it.
  EXPECT_EQ(outcome([] {
              decodeInstructions(0, DumpLines::of({"0", "0", "100", "0"}));
              return std::string("made");
            }),
            invalidOpcode("0"));
  EXPECT_EQ(outcome([] {
              decodeInstructions(0, DumpLines::of({"100", "x"}));
              return std::string("made");
            }),
            kNoParse);
}

TEST(InstructionDecoder, LaterPairsAreDecodedWhenRead) {
  InstructionList insts = decodeInstructions(0, DumpLines::of({"100", "0", "1", "0", "200", "0", "83", "0"}));
  EXPECT_FALSE(insts.computed());
  EXPECT_EQ(outcome([&] { return show(insts.get()); }), invalidOpcode("200"));
  // A failed read decodes nothing for good: the next read fails the same way.
  EXPECT_EQ(outcome([&] { return show(insts.get()); }), invalidOpcode("200"));
}

TEST(InstructionDecoder, CleanedListIsTheDecodedListCleanedUp) {
  // The plain lists are cleaned up in the walk that decodes them: prefixes (alone, chained, at
  // the end), relative jumps (also after a prefix), jumps to a prefix, value jumps; from row 0
  // and from another first row; whole and streamed in pieces.
  const std::vector<std::vector<std::string>> lists = {
      {"100", "1", "83", "0"},
      {"144", "1", "100", "2", "83", "0"},
      {"144", "1", "144", "2", "100", "3", "113", "0"},
      {"100", "0", "144", "5"},
      {"100", "0", "144", "1", "144", "5"},
      {"144", "1", "110", "4", "113", "0", "144", "1", "113", "2"},
      {"120", "8", "144", "1", "93", "4", "1", "0", "113", "2", "87", "0"},
      {"124", "0", "111", "6", "124", "1", "114", "10", "144", "0", "115", "12", "83", "0"},
      {"124", "0", "144", "0", "111", "6", "114", "12", "124", "1", "83", "0", "83", "0"},
  };
  for (const auto& lines : lists) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    for (std::int64_t firstRow : {0, 10}) {
      for (const DumpLines& way : {DumpLines::of(lines), testing::streamed(text, 3)}) {
        InstructionList insts = decodeInstructions(firstRow, way);
        const std::vector<Instruction> cleaned = insts.cleaned();
        EXPECT_FALSE(insts.computed()) << ::testing::PrintToString(lines);
        EXPECT_EQ(show(cleaned), show(cleanInstructions(insts.get()))) << ::testing::PrintToString(lines);
      }
    }
  }
}

TEST(InstructionDecoder, LaterPairsAreDecodedWhenEitherListIsRead) {
  // Reading the cleaned list first shows a later pair's fault as reading the list itself does.
  for (const auto& [lines, fault] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"100", "0", "1", "0", "200", "0", "83", "0"}, invalidOpcode("200")},
           {{"100", "0", "144", "1", "100", " x", "83", "0"}, kNoParse}}) {
    InstructionList insts = decodeInstructions(0, DumpLines::of(lines));
    EXPECT_EQ(outcome([&] { return show(insts.cleaned()); }), fault);
    EXPECT_EQ(outcome([&] { return show(insts.get()); }), fault);
  }
  // A pair in another form than plain digits is read when the cleaned list is.
  InstructionList insts = decodeInstructions(0, DumpLines::of({"144", "1", " 100", "(2)", "110", "4"}));
  EXPECT_EQ(show(insts.cleaned()),
            "[Instruction {row = 2, opcode = LOAD_CONST, argument = 258},"
            "Instruction {row = 4, opcode = JUMP_FORWARD, argument = 10}]");
}

TEST(InstructionDecoder, DecodedListIsKept) {
  InstructionList insts = decodeInstructions(0, DumpLines::of({"100", "0", "83", "0"}));
  const auto& first = insts.get();
  EXPECT_TRUE(insts.computed());
  EXPECT_EQ(&first, &insts.get());
}

}  // namespace
}  // namespace quorvex
