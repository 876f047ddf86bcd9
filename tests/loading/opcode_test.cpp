/*
 * Checks the mapping from numbers to OpCode against a table of CPython 3.7 opcodes read from the
 * test corpus. It then checks the edge numbers, the round trip through opCodeNumber, the decoding
 * of compare ops and the names that show gives for operators. Every decode goes through outcome,
 * so a failure is compared as the text it produces.
 */
#include "loading/opcode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "common/textual_form.h"
#include "loading/failure_outcome.h"
#include "loading/operation.h"

namespace quorvex {
namespace {

using testing::outcome;

std::string decode(std::int64_t n) {
  return outcome([&] { return std::string(showName(toOpCode(n))); });
}

// Builds the exact failure text for number n. The position after the @ is fixed, so moving the
// place where the failure is raised changes this text.
std::string invalid(const std::string& n) {
  return "fail: Invalid Python 3.7 opcode: " + n + " @ Language.Python.Decompile.OpCode:253:10";
}

// CPython 3.7's own opcode table: number → name.
std::map<int, std::string> cpythonOpcodes() {
  // The path is fixed at build time by QUORVEX_SOURCE_DIR. A file that cannot be opened gives an
  // empty table, not an error.
  std::ifstream file(QUORVEX_SOURCE_DIR "/tests/corpus/opcodes37.tsv");
  std::map<int, std::string> table;
  std::string line;
  std::getline(file, line);  // column titles
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    int number = 0;
    std::string name;
    // A line that does not start with a number and a name is skipped, and a repeated number keeps
    // its last name.
    if (fields >> number >> name) table[number] = name;
  }
  return table;
}

TEST(OpCode, AgreesWithCPythonForEveryByte) {
  auto table = cpythonOpcodes();
  // Pins the table to 119 opcodes, so a cut or missing file fails here at once instead of as many
  // separate byte mismatches.
  ASSERT_EQ(table.size(), 119u);
  for (int n = 0; n <= 255; ++n) {
    auto entry = table.find(n);
    // Numbers missing from the table must fail with the invalid text, so gaps such as 99 or 162
    // are checked as well as the names.
    EXPECT_EQ(decode(n), entry == table.end() ? invalid(std::to_string(n)) : entry->second) << n;
  }
}

TEST(OpCode, EdgeNumbers) {
  struct Row {
    std::int64_t n;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {1, "POP_TOP"},          {9, "NOP"},          {29, "INPLACE_TRUE_DIVIDE"}, {50, "GET_AITER"},
      {143, "SETUP_WITH"},     {144, "EXTENDED_ARG"}, {145, "LIST_APPEND"},       {154, "SETUP_ASYNC_WITH"},
      {161, "CALL_METHOD"},    {0, invalid("0")},   {-1, invalid("-1")},           {256, invalid("256")},
      {99, invalid("99")},     {162, invalid("162")},
      {std::numeric_limits<std::int64_t>::min(), invalid("-9223372036854775808")},
      {std::numeric_limits<std::int64_t>::max(), invalid("9223372036854775807")},
  };
  for (const auto& row : rows) EXPECT_EQ(decode(row.n), row.expected) << row.n;
}

TEST(OpCode, EveryAlternativeHasOneNumberAndItsName) {
  std::set<int> numbers;
  // Casting each index relies on the enumerators running from 0 to kOpCodeCount - 1 without gaps.
  for (int i = 0; i < kOpCodeCount; ++i) {
    auto op = static_cast<OpCode>(i);
    numbers.insert(opCodeNumber(op));
    EXPECT_EQ(toOpCode(opCodeNumber(op)), op) << showName(op);
  }
  // An equal size means no two alternatives share a number, so together with the round trip above
  // the mapping is one to one.
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kOpCodeCount));
  // Declaration order: EXTENDED_ARG stands after LOAD_CLASSDEREF.
  EXPECT_EQ(static_cast<int>(OpCode::EXTENDED_ARG), 106);
  // Enumerator order is not opcode order: LIST_APPEND has number 145 but index 102, and
  // EXTENDED_ARG has number 144 but index 106.
  EXPECT_EQ(static_cast<int>(OpCode::LIST_APPEND), 102);
  EXPECT_EQ(static_cast<int>(OpCode::BUILD_LIST_UNPACK), 107);
  EXPECT_EQ(show(OpCode::BUILD_TUPLE_UNPACK_WITH_CALL), "BUILD_TUPLE_UNPACK_WITH_CALL");
  // Only shows that std::hash is specialised for OpCode and gives the same value twice.
  EXPECT_EQ(std::hash<OpCode>{}(OpCode::NOP), std::hash<OpCode>{}(OpCode::NOP));
}

// Numbers 0 to 11 decode to names, with 11 being BAD. Twelve and above, and negative numbers, fail
// with their own text and position.
TEST(CompareOp, Decoding) {
  struct Row {
    std::int64_t n;
    std::string expected;
  };
  auto invalidCompare = [](const std::string& n) {
    return "fail: Invalid Python 3.7 compare op: " + n + " @ Language.Python.Decompile.Operation:54:8";
  };
  const std::vector<Row> rows = {
      {0, "Less"},     {1, "LessEqual"},     {2, "Equal"}, {3, "NotEqual"},      {4, "Greater"},
      {5, "GreaterEqual"}, {6, "In"},        {7, "NotIn"}, {8, "Is"},            {9, "IsNot"},
      {10, "ExceptionMatch"}, {11, "BAD"},   {12, invalidCompare("12")},         {-1, invalidCompare("-1")},
      {255, invalidCompare("255")},
  };
  for (const auto& row : rows)
    EXPECT_EQ(outcome([&] { return std::string(showName(toCompareOp(row.n))); }), row.expected) << row.n;
}

TEST(Operators, TextualFormIsTheName) {
  EXPECT_EQ(show(BinOp::XOr), "XOr");
  EXPECT_EQ(show(BinOp::BoolAnd), "BoolAnd");
  EXPECT_EQ(show(BinOp::Divide), "Divide");
  EXPECT_EQ(show(UnOp::Positive), "Positive");
  // The enumerator values are pinned as well as the names, so reordering BinOp or UnOp shows up
  // here.
  EXPECT_EQ(static_cast<int>(BinOp::BoolOr), 26);
  EXPECT_EQ(static_cast<int>(UnOp::Positive), 3);
}

}  // namespace
}  // namespace quorvex
