/*
 * Unit tests for the text helpers the printers rely on: replacing encoded surrogates, a growable
 * text buffer checked against std::string, joining, tuple notation, indentation and padding. Most
 * tests are tables of cases run in a loop. Failures raised inside a helper are captured with
 * failureOf and checked by their message.
 */
#include "printing/text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "printing/expr_fixtures.h"

namespace quorvex {
namespace {

using fixtures::failureOf;

TEST(PackText, ReplacesExactlyTheSurrogates) {
  struct Case {
    std::string in;
    std::string expected;
  };
  // The UTF-8 encoding of U+FFFD, the replacement each surrogate becomes.
  const std::string fffd = "\xEF\xBF\xBD";
  std::vector<Case> cases = {
      {"", ""},
      {"name", "name"},
      {"x\xED\xA0\x80y", "x" + fffd + "y"},      // U+D800
      {"\xED\xAF\xBF", fffd},                    // U+DBFF
      {"\xED\xB0\x80", fffd},                    // U+DC00
      {"a\xED\xB2\x80", "a" + fffd},             // U+DC80
      {"\xED\xBF\xBF", fffd},                    // U+DFFF
      {"\xED\x9F\xBF", "\xED\x9F\xBF"},          // U+D7FF stays
      {"\xEE\x80\x80", "\xEE\x80\x80"},          // U+E000 stays
      {fffd, fffd},                              // U+FFFD stays
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // U+1F600 stays one character
      // A surrogate pair written as two surrogates is two code points: two replacements.
      {"\xED\xA0\xBD\xED\xB8\x80", fffd + fffd},
      {"'a\\nb\"'", "'a\\nb\"'"},  // escapes and quotes are not touched
      {"\xED\xA0", "\xED\xA0"},    // a truncated sequence is no surrogate and passes unchanged
  };
  // Streaming the input after a failed check names the case that broke.
  for (const auto& c : cases) EXPECT_EQ(packText(c.in), c.expected) << c.in;
}

// The printers' buffer against a string fed the same steps: appends of every size (past many
// doublings of its room), cuts back, and insertions.
TEST(TextBuffer, HoldsWhatAStringFedTheSameStepsHolds) {
  TextBuffer buffer;
  std::string expected;
  EXPECT_EQ(buffer.view(), "");
  EXPECT_EQ(buffer.str(), "");
  // Each step of this loop is mirrored on the std::string, so any divergence shows as a size
  // mismatch at that index.
  for (int i = 0; i < 2000; ++i) {
    // Pieces run from 0 to 36 bytes, and their letter cycles through the alphabet; for example, i
    // = 40 appends three 'o'.
    const std::string piece(static_cast<std::size_t>(i % 37), static_cast<char>('a' + i % 26));
    buffer += piece;
    expected += piece;
    buffer += ',';
    expected += ',';
    // At i = 0 all three branches run: the one comma is appended, zero spaces are added,
    // truncating to 1 / 2 = 0 empties both, and "<inserted>" goes in at position 0.
    if (i % 97 == 0) {
      buffer.append(static_cast<std::size_t>(i % 300), ' ');
      expected.append(static_cast<std::size_t>(i % 300), ' ');
    }
    if (i % 211 == 0) {
      buffer.truncate(expected.size() / 2);
      expected.resize(expected.size() / 2);
    }
    if (i % 149 == 0) {
      buffer.insert(expected.size() / 3, "<inserted>");
      expected.insert(expected.size() / 3, "<inserted>");
    }
    // ASSERT stops at the first mismatching step rather than reporting every later one.
    ASSERT_EQ(buffer.size(), expected.size()) << i;
  }
  EXPECT_EQ(buffer.view(), expected);
  // The only check on the argument is that the returned string has at least that much spare
  // capacity beyond its contents.
  const std::string taken = buffer.str(1);
  EXPECT_EQ(taken, expected);
  EXPECT_GE(taken.capacity(), taken.size() + 1);
  // Inserting at the very end and inserting an empty string are the boundary cases of insert; only
  // "end" should appear.
  buffer.insert(buffer.size(), "end");
  buffer.insert(0, "");
  EXPECT_EQ(buffer.view(), expected + "end");
}

TEST(ShowText, PacksTheTextualForm) {
  EXPECT_EQ(showText(fixtures::name("x")), R"(Name "x")");
  EXPECT_EQ(showText(Expr(expr::TTuple{2})), "TTuple 2");
}

TEST(IntercalateMap, JoinsWithTheSeparatorBetweenNeighboursOnly) {
  struct Case {
    std::string separator;
    std::vector<std::string> elements;
    std::string expected;
  };
  std::vector<Case> cases = {
      {", ", {"a", "b", "c"}, "a, b, c"},
      {", ", {"a"}, "a"},
      {", ", {}, ""},
      {"\n", {}, ""},
      {", ", {"a", "", "b"}, "a, , b"},
      {"\n", {"", ""}, "\n"},
      {"", {"a", "b", "c"}, "abc"},
  };
  // identityText passes elements through unchanged, so only the separators are tested; with two
  // empty elements, just one "\n" lies between them.
  for (const auto& c : cases) EXPECT_EQ(intercalateMap(c.separator, identityText, c.elements), c.expected);
}

// The recorded calls show that elements are printed left to right, each exactly once, and that
// none is printed after the one that fails.
TEST(IntercalateMap, PrintsEachElementOnceInOrderAndStopsAtAFailure) {
  std::vector<int> printed;
  auto print = [&](int n) {
    printed.push_back(n);
    if (n == 2) failPlain("element 2");
    return std::to_string(n);
  };
  EXPECT_EQ(intercalateMap("-", print, std::vector<int>{}), "");
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(intercalateMap("-", print, std::vector<int>{5, 3}), "5-3");
  EXPECT_EQ(printed, (std::vector<int>{5, 3}));
  printed.clear();
  auto caught = failureOf([&] { intercalateMap("-", print, std::vector<int>{1, 2, 3}); });
  ASSERT_TRUE(caught);
  EXPECT_EQ(caught->message, "element 2");
  EXPECT_EQ(printed, (std::vector<int>{1, 2}));
}

TEST(RenderTuple, UsesPythonTupleNotation) {
  struct Case {
    std::vector<std::string> elements;
    std::string expected;
  };
  // A single element keeps a trailing comma, as in Python's one-element tuple.
  std::vector<Case> cases = {{{}, "()"}, {{"a"}, "(a,)"}, {{"a", "b"}, "(a, b)"}, {{"a", "b", "c"}, "(a, b, c)"}};
  for (const auto& c : cases) EXPECT_EQ(renderTuple(identityText, c.elements), c.expected);
}

TEST(Indent, PutsFourSpacesPerLevelBeforeTheFirstLineOnly) {
  struct Case {
    std::int64_t level;
    std::string text;
    std::string expected;
  };
  std::vector<Case> cases = {
      {0, "x", "x"},
      {-3, "x", "x"},
      {0, "", ""},
      {1, "x", "    x"},
      {3, "x", "            x"},
      {2, "a\nb", "        a\nb"},
      {2, "", "        "},
      {1, "\nx", "    \nx"},
  };
  // Levels of zero or below add nothing; only the first line gets the prefix, so level 2 on "a\nb"
  // indents only "a".
  for (const auto& c : cases) EXPECT_EQ(indent(c.level, c.text), c.expected) << c.level << " " << c.text;
}

TEST(Indent, ALevelWhosePrefixLengthOverflowsStopsTheRun) {
  // Four spaces times 2^62 levels is 2^64, beyond a signed 64-bit length, so the prefix length
  // overflows.
  auto caught = failureOf([] { indent(std::int64_t{1} << 62, "x"); });
  ASSERT_TRUE(caught);
  EXPECT_EQ(caught->message, "overflow");
}

TEST(Pad, FillsWithSpacesUpToAWidthCountedInCodePoints) {
  struct Case {
    std::int64_t width;
    std::string text;
    std::string right;
    std::string left;
  };
  std::vector<Case> cases = {
      {5, "ab", "ab   ", "   ab"},
      {2, "ab", "ab", "ab"},
      {1, "ab", "ab", "ab"},
      {0, "ab", "ab", "ab"},
      {-4, "ab", "ab", "ab"},
      {3, "", "   ", "   "},
      {3, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80  ", "  \xF0\x9F\x98\x80"},  // one character outside the BMP
      {3, "e\xCC\x81", "e\xCC\x81 ", " e\xCC\x81"},                          // a letter and a combining accent
  };
  // Width counts code points, not bytes: the four-byte emoji counts as one and gets two spaces,
  // while e plus a combining accent counts as two and gets one.
  for (const auto& c : cases) {
    EXPECT_EQ(padRight(c.width, c.text), c.right) << c.width << " " << c.text;
    EXPECT_EQ(padLeft(c.width, c.text), c.left) << c.width << " " << c.text;
  }
}

}  // namespace
}  // namespace quorvex
