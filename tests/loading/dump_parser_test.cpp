#include "loading/dump_parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/textual_form.h"
#include "loading/failure_outcome.h"
#include "loading/streamed_text.h"

namespace quorvex {
namespace {

using testing::outcome;
using testing::streamed;
using Lines = std::vector<std::string>;

const std::string kNoParse = "fail: Prelude.read: no parse";
const std::string kNoCodeData = "fail: parseCode: No more data. @ Language.Python.Decompile.CallPython:52:15";
const std::string kNoValueData = "fail: parseValue: No more data. @ Language.Python.Decompile.CallPython:83:16";

Lines concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A code object's nine header lines.
Lines header(int flags, int args, int kw, int names, int vars, int cells, int frees, int consts, int bytes) {
  return {std::to_string(flags), std::to_string(args), std::to_string(kw),    std::to_string(names), std::to_string(vars),
          std::to_string(cells), std::to_string(frees), std::to_string(consts), std::to_string(bytes)};
}
const Lines kEmptyCode = header(0, 0, 0, 0, 0, 0, 0, 0, 0);

// The parsed code in its textual form (which reads every part of it) and how many lines
// were left.
std::string parseAll(const Lines& lines) {
  return outcome([&] {
    auto parsed = parseCode(DumpLines::of(lines));
    return show(parsed.value) + " +" + std::to_string(parsed.rest.size());
  });
}

std::string joined(const Lines& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The same as parseAll, the lines streamed in pieces of PIECE bytes.
std::string parseStreamed(const Lines& lines, std::size_t piece) {
  return outcome([&] {
    auto parsed = parseCode(streamed(joined(lines), piece));
    return show(parsed.value) + " +" + std::to_string(parsed.rest.size());
  });
}

std::string emptyCodeText(int flags = 0, int args = 0, int kw = 0) {
  return "Code {flags = " + std::to_string(flags) + ", argCount = " + std::to_string(args) +
         ", kwCount = " + std::to_string(kw) +
         ", names = [], vars = [], cell = [], free = [], consts = [], insts = []}";
}

TEST(DumpParser, Table) {
  struct Row {
    std::string what;
    Lines lines;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"empty output", {}, kNoCodeData},
      {"eight lines", Lines(8, "0"), kNoCodeData},
      {"nine zeros", kEmptyCode, emptyCodeText() + " +0"},
      {"the small function",
       {"3", "1", "0", "0", "1", "0", "0", "1", "4", "x", "none", "124", "0", "83", "0"},
       "Code {flags = 3, argCount = 1, kwCount = 0, names = [], vars = [\"x\"], cell = [], free = [], "
       "consts = [VNone], insts = [Instruction {row = 0, opcode = LOAD_FAST, argument = 0},"
       "Instruction {row = 2, opcode = RETURN_VALUE, argument = 0}]} +0"},
      {"lines after the code object are left", concat({kEmptyCode, {"garbage", "code"}}), emptyCodeText() + " +2"},
      {"header numbers in the reader's other forms",
       {" 7 ", "(-7)", "((7))", "0", "0", "0", "0", "0", "0"},
       emptyCodeText(7, -7, 7) + " +0"},
      {"flags line unreadable", {"7.0", "0", "0", "0", "0", "0", "0", "0", "0"}, kNoParse},
      {"count line with a plus sign", {"0", "0", "0", "+7", "0", "0", "0", "0", "0"}, kNoParse},
      {"empty count line", {"0", "0", "0", "0", "0", "0", "0", "", "0"}, kNoParse},
      {"the four name lists in order",
       concat({header(0, 0, 0, 1, 2, 1, 1, 0, 0), {"n", "v1", "v2", "c", "f"}}),
       "Code {flags = 0, argCount = 0, kwCount = 0, names = [\"n\"], vars = [\"v1\",\"v2\"], cell = [\"c\"], "
       "free = [\"f\"], consts = [], insts = []} +0"},
      {"names are taken verbatim",
       concat({header(0, 0, 0, 2, 0, 0, 0, 0, 0), {" spaced ", ""}}),
       "Code {flags = 0, argCount = 0, kwCount = 0, names = [\" spaced \",\"\"], vars = [], cell = [], free = [], "
       "consts = [], insts = []} +0"},
      {"a name count beyond the lines takes what is left",
       concat({header(0, 0, 0, 3, 1, 0, 0, 0, 0), {"a", "b"}}),
       "Code {flags = 0, argCount = 0, kwCount = 0, names = [\"a\",\"b\"], vars = [], cell = [], free = [], "
       "consts = [], insts = []} +0"},
      {"then a constant is missing", concat({header(0, 0, 0, 3, 0, 0, 0, 1, 0), {"a", "b"}}), kNoValueData},
      {"a negative name count takes nothing",
       concat({header(0, 0, 0, -1, 1, 0, 0, 0, 0), {"x"}}),
       "Code {flags = 0, argCount = 0, kwCount = 0, names = [], vars = [\"x\"], cell = [], free = [], "
       "consts = [], insts = []} +0"},
      {"a negative code-byte count takes nothing", concat({header(0, 0, 0, 0, 0, 0, 0, 0, -1), {"1", "2"}}),
       emptyCodeText() + " +2"},
      {"a negative constant count reads until the lines give out",
       concat({header(0, 0, 0, 0, 0, 0, 0, -1, 0), {"none", "none"}}), kNoValueData},
      {"an odd code-byte count drops the last byte",
       concat({header(0, 0, 0, 0, 0, 0, 0, 0, 3), {"1", "7", "9", "after"}}),
       "Code {flags = 0, argCount = 0, kwCount = 0, names = [], vars = [], cell = [], free = [], consts = [], "
       "insts = [Instruction {row = 0, opcode = POP_TOP, argument = 7}]} +1"},
      {"every constant kind",
       concat({header(0, 0, 0, 0, 0, 0, 0, 9, 0),
               {"none", "ellipsis", "bool", "True", "int", "-3", "float", "inf", "complex", "(1+2j)", "str",
                "'a\\nb'", "bytes", "b'\\x00'", "frozenset", "1", "str", "'s'"}}),
       "Code {flags = 0, argCount = 0, kwCount = 0, names = [], vars = [], cell = [], free = [], consts = "
       "[VNone,VEllipsis,VBasic Bool \"True\",VBasic Int \"-3\",VBasic Float \"inf\",VBasic Complex \"(1+2j)\","
       "VBasic Str \"'a\\\\nb'\",VBasic Bytes \"b'\\\\x00'\",VFrozenSet [VBasic Str \"'s'\"]], insts = []} +0"},
      {"a code object inside a tuple",
       concat({header(0, 0, 0, 0, 0, 0, 0, 1, 0), {"tuple", "2", "code"}, header(1, 0, 0, 0, 0, 0, 0, 0, 0),
               {"none", "rest"}}),
       "Code {flags = 0, argCount = 0, kwCount = 0, names = [], vars = [], cell = [], free = [], consts = "
       "[VTuple [VCode (" + emptyCodeText(1) + "),VNone]], insts = []} +1"},
      {"tuple as the last line", concat({header(0, 0, 0, 0, 0, 0, 0, 1, 0), {"tuple"}}), kNoValueData},
      {"empty tuple", concat({header(0, 0, 0, 0, 0, 0, 0, 1, 0), {"tuple", "0"}}),
       "Code {flags = 0, argCount = 0, kwCount = 0, names = [], vars = [], cell = [], free = [], consts = "
       "[VTuple []], insts = []} +0"},
      {"tuple count unreadable", concat({header(0, 0, 0, 0, 0, 0, 0, 1, 0), {"tuple", "x"}}), kNoParse},
      {"basic literal without its line", concat({header(0, 0, 0, 0, 0, 0, 0, 1, 0), {"int"}}), kNoValueData},
      {"short nested code object", concat({header(0, 0, 0, 0, 0, 0, 0, 1, 0), {"code", "0", "0"}}), kNoCodeData},
      // Faults met in the order: nine lines, counts, constants, first instruction, header 3..1.
      {"count before constant", concat({{"0", "0", "0", "0", "0", "0", "0", "1", "x"}, {"code"}}), kNoParse},
      {"constant before first instruction",
       concat({header(0, 0, 0, 0, 0, 0, 0, 1, 2), {"tuple", "x", "0", "0"}}), kNoParse},
      {"constant before first instruction (other message)",
       concat({header(0, 0, 0, 0, 0, 0, 0, 1, 2), {"code", "0", "0", "0"}}), kNoCodeData},
      {"first instruction before the header numbers",
       concat({{"x", "x", "x", "0", "0", "0", "0", "0", "2"}, {"0", "0"}}),
       "fail: Invalid Python 3.7 opcode: 0 @ Language.Python.Decompile.OpCode:253:10"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(parseAll(row.lines), row.expected) << row.what;
    // Lines that come in pieces, cut anywhere, parse alike and fail alike.
    for (std::size_t piece : {1, 2, 3, 7, 4096}) {
      EXPECT_EQ(parseStreamed(row.lines, piece), row.expected) << row.what << ", pieces of " << piece;
    }
  }
}

TEST(DumpParser, NestedCodeWorkSeesEachConstantCodeObjectAsSoonAsItIsRead) {
  // A module with a function holding a lambda, then a second constant: the work sees the
  // lambda, then the function, each before the lines after it have been asked for.
  const Lines lambda = concat({header(0, 0, 0, 0, 0, 0, 0, 0, 2), {"100", "0"}});
  const Lines function = concat({header(1, 0, 0, 0, 0, 0, 0, 1, 2), {"code"}, lambda, {"100", "0"}});
  const Lines module = concat({header(2, 0, 0, 0, 0, 0, 0, 2, 2), {"code"}, function, {"int", "5"}, {"100", "0"}});
  const std::string text = joined(module);
  struct Seen {
    std::int64_t flags;
    int piecesAsked;
  };
  static thread_local std::vector<Seen>* seen = nullptr;
  static thread_local std::shared_ptr<int> calls;
  std::vector<Seen> got;
  seen = &got;
  calls = std::make_shared<int>(0);
  {
    NestedCodeWork work([](const Ref<Code>& code) { seen->push_back({code->flags, *calls}); });
    auto parsed = parseCode(streamed(text, 2, calls));
    EXPECT_EQ(parsed.value->flags, 2);
  }
  seen = nullptr;
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].flags, 0);
  EXPECT_EQ(got[1].flags, 1);
  // The function is handed over before the module's last lines (its second constant and
  // its code) have been asked for.
  EXPECT_LT(got[0].piecesAsked, got[1].piecesAsked);
  EXPECT_LT(got[1].piecesAsked, static_cast<int>(text.size() / 2));
  // Without the work open, nothing is handed over.
  parseCode(DumpLines::of(module));
  EXPECT_EQ(got.size(), 2u);
}

TEST(DumpLines, StreamedLinesAreAskedForOnlyAsFarAsNeeded) {
  auto calls = std::make_shared<int>(0);
  DumpLines lines = streamed("a\nb\nc\nd\ne", 2, calls);
  EXPECT_TRUE(lines.hasAtLeast(2));
  EXPECT_EQ(*calls, 2);
  EXPECT_EQ(lines[1], "b");
  DumpLines rest = lines.drop(2);
  EXPECT_EQ(rest[0], "c");
  EXPECT_EQ(*calls, 3);
  EXPECT_FALSE(rest.hasAtLeast(4));  // reads to the end: c, d, e
  EXPECT_EQ(rest.size(), 3u);
  EXPECT_EQ(rest[2], "e");
  EXPECT_EQ(rest.take(2).size(), 2u);
  EXPECT_TRUE(rest.drop(3).empty());
}

TEST(DumpParser, KeywordsAreWholeLinesWithCase) {
  // "None" and "CODE" are no keywords of the parser: each is a basic literal's keyword,
  // mapped only when the constant is looked at.
  auto parsed = parseCode(DumpLines::of(concat({header(0, 0, 0, 0, 0, 0, 0, 3, 0),
                                                {"None", "x", "CODE", "y", "none ", "z"}})));
  const auto& consts = parsed.value->consts;
  ASSERT_EQ(consts.size(), 3u);
  const auto* first = getIf<value::VBasic>(consts[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "x");
  EXPECT_EQ(testing::outcome([&] { return std::string(showName(first->type())); }),
            "fail: parseValue: None not implemented. @ Language.Python.Decompile.CallPython:93:23");
  EXPECT_EQ(testing::outcome([&] { return show(consts[1]); }),
            "fail: parseValue: CODE not implemented. @ Language.Python.Decompile.CallPython:93:23");
  EXPECT_EQ(testing::outcome([&] { return show(consts[2]); }),
            "fail: parseValue: none  not implemented. @ Language.Python.Decompile.CallPython:93:23");
}

TEST(DumpParser, UnknownLiteralKeywordFailsOnlyWhenLookedAt) {
  auto parsed = parseCode(DumpLines::of(concat({header(0, 0, 0, 0, 0, 0, 0, 2, 0), {"long", "5", "int", "6"}})));
  const auto& consts = parsed.value->consts;
  ASSERT_EQ(consts.size(), 2u);
  EXPECT_EQ(show(consts[1]), "VBasic Int \"6\"");
  EXPECT_EQ(testing::outcome([&] { return show(consts[0]); }),
            "fail: parseValue: long not implemented. @ Language.Python.Decompile.CallPython:93:23");
  // Comparing looks at the kind too.
  EXPECT_EQ(testing::outcome([&] { return std::string(consts[0] == consts[0] ? "same" : "other"); }), "same");
  Value copy = value::VBasic{"long", "5"};
  EXPECT_EQ(testing::outcome([&] { return std::string(copy == consts[0] ? "same" : "other"); }),
            "fail: parseValue: long not implemented. @ Language.Python.Decompile.CallPython:93:23");
}

TEST(DumpParser, NestedInstructionsAfterTheFirstAreDecodedWhenRead) {
  // The nested code object's third pair has an unassigned opcode; loading succeeds.
  auto parsed = parseCode(DumpLines::of(concat(
      {header(0, 0, 0, 0, 0, 0, 0, 1, 0), {"code"}, header(0, 0, 0, 0, 0, 0, 0, 0, 6), {"100", "0", "83", "0", "7", "0"}})));
  const auto* nested = getIf<value::VCode>(parsed.value->consts.at(0));
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(testing::outcome([&] { return show(nested->code->insts.get()); }),
            "fail: Invalid Python 3.7 opcode: 7 @ Language.Python.Decompile.OpCode:253:10");
}

TEST(DumpLines, SplitAtLineFeeds) {
  struct Row {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Row> rows = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\n\n", {"", ""}},
      {"a\r\nb", {"a\r", "b"}},
      // Line feeds on both sides of the sixteen-byte blocks the search looks at together ...
      {std::string(15, 'x') + "\n" + std::string(16, 'y') + "\n", {std::string(15, 'x'), std::string(16, 'y')}},
      {"\n" + std::string(15, 'a') + "\nb", {"", std::string(15, 'a'), "b"}},
      {std::string(40, 'z'), {std::string(40, 'z')}},
      {std::string(33, '\n'), std::vector<std::string>(33, "")},
      // ... and of the sixty-four-byte runs they are gathered in.
      {std::string(63, 'x') + "\n" + std::string(64, 'y') + "\n" + std::string(63, 'z') + "\n\n",
       {std::string(63, 'x'), std::string(64, 'y'), std::string(63, 'z'), ""}},
      {std::string(130, '\n'), std::vector<std::string>(130, "")},
      // More lines than one block of the line list holds.
      {std::string(2500, '\n') + "end", [] {
         std::vector<std::string> many(2500, "");
         many.push_back("end");
         return many;
       }()},
  };
  for (const auto& row : rows) {
    // Whole, and streamed in pieces that cut lines (and line feeds from lines) anywhere.
    std::vector<DumpLines> ways = {DumpLines::split(row.text)};
    for (std::size_t piece : {1, 2, 5, 16, 100, 1000}) ways.push_back(streamed(row.text, piece));
    for (const auto& lines : ways) {
      std::vector<std::string> got;
      for (std::size_t i = 0; i < lines.size(); ++i) got.emplace_back(lines[i]);
      EXPECT_EQ(got, row.lines) << ::testing::PrintToString(row.text);
    }
  }
}

TEST(DumpLines, StreamedTextFillsPiecesAndCarriesTheUnendedLine) {
  // A stream is read into pieces of fixed size: lines that run over the end of a piece, a line
  // longer than a piece, lines ending at a piece's very end, and many pieces, whatever the reads.
  std::string text;
  std::vector<std::string> expected;
  for (int i = 0; i < 40000; ++i) {
    std::string line = i % 9000 == 4321 ? std::string(200000 + static_cast<std::size_t>(i), 'L') : std::to_string(i);
    text += line + "\n";
    expected.push_back(std::move(line));
  }
  text += "last";
  expected.emplace_back("last");
  for (std::size_t piece : {std::size_t{1} << 20, std::size_t{65536}, std::size_t{4093}, std::size_t{100001}}) {
    DumpLines lines = streamed(text, piece);
    ASSERT_EQ(lines.size(), expected.size()) << piece;
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(lines[i], expected[i]) << piece << " " << i;
  }
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

TEST(DumpLines, ALineReaderReadsTheLinesAsPositionsDoAndKnowsWhereItStopped) {
  // Numbers and other lines, lines longer than sixteen bytes, and a last line without a line
  // feed, read whole and in pieces that cut lines anywhere.
  const std::string text = "12\n0\n\n123456789012345678\n1234567890123456789\n-1\n 7\nname\n" + std::string(40, '9') +
                           "\n007\nx" + std::string(30, 'y') + "\n255\nlast";
  std::vector<DumpLines> ways = {DumpLines::split(text)};
  for (std::size_t piece : {1, 2, 3, 5, 16, 17, 4096}) ways.push_back(streamed(text, piece));
  for (std::size_t way = 0; way < ways.size(); ++way) {
    const DumpLines& lines = ways[way];
    DumpLines::LineReader reader(lines);
    std::vector<std::string> got;
    std::vector<std::string> numbers;
    for (;;) {
      std::int64_t value = 0;
      std::string_view line;
      if (reader.nextPlain(value)) {
        numbers.push_back(std::to_string(value));
        got.push_back("#" + std::to_string(value));
      } else if (reader.next(line)) {
        got.emplace_back(line);
      } else {
        break;
      }
      // Where the reader stopped is where the lines by position go on.
      if (got.size() == 4) {
        DumpLines rest = reader.rest();
        EXPECT_EQ(rest.size(), 9u) << way;
        EXPECT_EQ(rest[0], "1234567890123456789") << way;
        EXPECT_EQ(lines.drop(4)[0], rest[0]) << way;
      }
    }
    // Only lines of one to eighteen digits are plain; nineteen digits, signs, spaces are not.
    const std::vector<std::string> expected = {"#12", "#0", "", "#123456789012345678", "1234567890123456789", "-1",
                                               " 7", "name", std::string(40, '9'), "#7", "x" + std::string(30, 'y'),
                                               "#255", "last"};
    EXPECT_EQ(got, expected) << way;
    EXPECT_EQ(numbers, (std::vector<std::string>{"12", "0", "123456789012345678", "7", "255"})) << way;
    EXPECT_TRUE(reader.rest().empty()) << way;
    // A reader of a window made by position starts at its first line and stops at its end.
    DumpLines::LineReader window(lines.drop(5).take(2));
    std::string_view line;
    ASSERT_TRUE(window.next(line)) << way;
    EXPECT_EQ(line, "-1") << way;
    ASSERT_TRUE(window.next(line)) << way;
    EXPECT_EQ(line, " 7") << way;
    EXPECT_FALSE(window.next(line)) << way;
  }
}

}  // namespace
}  // namespace quorvex
