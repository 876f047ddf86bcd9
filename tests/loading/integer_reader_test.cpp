/*
 * Checks readInteger against a table of lines it must accept, each with its value, and a list of
 * lines it must reject. Every line goes through read, so a value and a failure are both compared
 * as plain text.
 */
#include "loading/integer_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "loading/failure_outcome.h"

namespace quorvex {
namespace {

using testing::outcome;

// Gives the decimal text of the parsed value, or the failure text that outcome produces when
// readInteger fails.
std::string read(const std::string& line) {
  return outcome([&] { return std::to_string(readInteger(line)); });
}

TEST(IntegerReader, AcceptedForms) {
  struct Row {
    std::string line;
    std::int64_t expected;
  };
  // The last row shows overflow wrapping modulo 2^64: 18446744073709551617 is 2^64 + 1, so the
  // value kept is 1.
  const std::vector<Row> rows = {
      {"7", 7},
      {"0", 0},
      {"255", 255},
      {"  7  ", 7},
      {"\t7\r", 7},
      {"\v\f7", 7},
      {"\xC2\xA0" "7", 7},            // no-break space
      {"\xE3\x80\x80" "7", 7},        // ideographic space
      {"(7)", 7},
      {"((7))", 7},
      {" ( ( 7 ) ) ", 7},
      {"-7", -7},
      {"- 7", -7},
      {"(-7)", -7},
      {"( - 7 )", -7},
      {"007", 7},
      {"0x1F", 31},
      {"0X1f", 31},
      {"0o17", 15},
      {"0O17", 15},
      {"-0x10", -16},
      {"(0xff)", 255},
      {"999999999999999999", 999999999999999999},    // the longest plain line read directly
      {"1000000000000000000", 1000000000000000000},  // one digit more: the full reader
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"18446744073709551617", 1},  // beyond 64 bits: wraps
  };
  // The line is printed in brackets so that leading and trailing white space shows in a failure
  // message.
  for (const auto& row : rows) EXPECT_EQ(read(row.line), std::to_string(row.expected)) << "line [" << row.line << "]";
}

TEST(IntegerReader, RejectedFormsFailWithoutLocation) {
  const std::vector<std::string> lines = {
      "",     " ",    "7.0",  "7.",   "+7",   "7a",   "-(7)", "(7",   "7)",   "((7)", "()",  "(-)",
      "-",    "--7",  "- -7", "-+7",  "1e5",  "1E0",  "7 7",  "1_000", "1,000", "0x",  "0xg", "0o8",
      "0b1",  "x",    "None", "\xD9\xA3",  // an Arabic-Indic digit is no digit here
      "\xE2\x80\x8B" "7",                    // zero-width space is no white space
  };
  // Every rejected line gives the same text, with no position after an @, unlike the opcode
  // failures.
  for (const auto& line : lines) EXPECT_EQ(read(line), "fail: Prelude.read: no parse") << "line [" << line << "]";
}

}  // namespace
}  // namespace quorvex
