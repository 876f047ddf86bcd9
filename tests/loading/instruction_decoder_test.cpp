#include "loading/instruction_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textual_form.h"
#include "loading/failure_outcome.h"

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

TEST(InstructionDecoder, DecodedListIsKept) {
  InstructionList insts = decodeInstructions(0, DumpLines::of({"100", "0", "83", "0"}));
  const auto& first = insts.get();
  EXPECT_TRUE(insts.computed());
  EXPECT_EQ(&first, &insts.get());
}

}  // namespace
}  // namespace quorvex
