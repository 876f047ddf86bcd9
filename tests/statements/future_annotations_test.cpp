/*
 * Checks two readers: one that turns a Python str repr into its characters, and one that turns
 * string annotations into names when a code object carries the futures flag. stringLiteralText
 * handles plain quoted text and the escapes, and gives nothing for any form it does not know.
 * writtenAnnotations uses stringLiteralText on each annotation value and leaves the positional
 * defaults alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "statements/future_annotations.h"
#include "statements/string_literal.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {
using namespace testing;

TEST(FutureAnnotations, StringLiteralsReadAsTheirCharacters) {
  struct Row {
    std::string literal;
    std::optional<std::string> text;
  };
  // The nullopt rows cover a bytes prefix, quotes that do not match, an unknown escape, a \x with
  // only one hex digit, a backslash that escapes the closing quote, and a lone quote.
  const std::vector<Row> rows = {
      {"'List[int]'", "List[int]"},
      {R"("Literal['x']")", "Literal['x']"},
      {R"('a \'b\' "c"')", R"(a 'b' "c")"},
      {R"('back\\slash')", R"(back\slash)"},
      {R"('\n\t\r')", "\n\t\r"},
      {R"('\x7f\xe9')", "\x7f\xc3\xa9"},
      {R"('\u20ac\U0001f600')", "\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"'Ünïcode'", "Ünïcode"},
      {"''", ""},
      // Not a str repr this reader knows: nothing.
      {"b'x'", std::nullopt},
      {"'x\"", std::nullopt},
      {R"('\q')", std::nullopt},
      {R"('\x4')", std::nullopt},
      {R"('\')", std::nullopt},
      {"'", std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(stringLiteralText(row.literal), row.text) << row.literal;
}

TEST(FutureAnnotations, AnnotationsPrintAsTheirTextUnderTheFuturesFlag) {
  Expr str = expr::Value{BasicType::Str, "'List[int]'"};
  auto mapping = [](std::string key, Expr value) {
    return Item(item::Mapping{expr::Value{BasicType::Str, "'" + key + "'"}, std::move(value)});
  };
  ParamData given{std::vector<Item>{itemOf(str)}, std::nullopt,
                  std::vector<Item>{mapping("x", str), mapping("return", expr::Value{BasicType::Str, "'a\\nb'"}),
                                    mapping("y", name("already"))}};
  // The two codes differ only in the 0x100000 bit of their flags. Without that bit,
  // writtenAnnotations returns its input unchanged, as the check on plain shows.
  Code future{0x100043, 0, 0, {}, {}, {}, {}, {}, InstructionList::ready({})};
  Code plain{0x43, 0, 0, {}, {}, {}, {}, {}, InstructionList::ready({})};

  ParamData written = writtenAnnotations(future, given);
  ASSERT_TRUE(written.annotations);
  // The default is a value, not an annotation; a text with a line break, which the compiler
  // never writes, and a value that is no string stay as they are.
  EXPECT_EQ(written.defaultPos, given.defaultPos);
  // 'List[int]' becomes Name "List[int]" because its text reads cleanly. The value of the return
  // annotation decodes to text with a line break, so it stays a Value. The name already stays as
  // it is.
  EXPECT_EQ(shown(std::vector<Expr>{
                getIf<item::Mapping>((*written.annotations)[0])->value,
                getIf<item::Mapping>((*written.annotations)[1])->value,
                getIf<item::Mapping>((*written.annotations)[2])->value,
            }),
            (std::vector<std::string>{R"(Name "List[int]")", R"(Value Str "'a\\nb'")", R"(Name "already")"}));
  EXPECT_EQ(writtenAnnotations(plain, given), given);
  // An empty ParamData has no annotations to rewrite and comes back equal, even under the flag.
  EXPECT_EQ(writtenAnnotations(future, ParamData{}), ParamData{});
}

}  // namespace
}  // namespace quorvex
