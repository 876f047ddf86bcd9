// Names, parenthesisation, collection displays, items, call arguments, comprehension clauses,
// joined-string parts and slice parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/collection.h"
#include "printing/comprehension_clause.h"
#include "printing/expr_fixtures.h"
#include "printing/items.h"
#include "printing/joined_string.h"
#include "printing/names.h"
#include "printing/parenthesize.h"
#include "printing/show_expr.h"
#include "printing/string_part.h"

namespace quorvex {
namespace {

using namespace fixtures;

// A Name gives its identifier. A string constant gives the text between its quotes, with escapes
// kept as written ("a b\\n" keeps its backslash), and the last row shows that its bytes can be
// replaced on the way out.
TEST(ShowAsName, NamesAndStringConstantsStandForNames) {
  struct Case {
    Expr e;
    std::string expected;
  };
  std::vector<Case> cases = {
      {x, "x"},
      {str("'x'"), "x"},
      {str("\"x\""), "x"},
      {str("''"), ""},
      {str("'a b\\n'"), "a b\\n"},
      {str("'\xED\xA0\x80'"), "\xEF\xBF\xBD"},
  };
  for (const auto& k : cases) EXPECT_EQ(showAsName(k.e), k.expected);
}

// Every other expression fails at a printer check. The message is the fixed prefix followed by the
// expression in the tree notation shown in each row, so non-string literals fail as well.
TEST(ShowAsName, AnythingElseStopsTheRun) {
  const std::string prefix = "showAsName: Can not show expression as name ";
  struct Case {
    Expr e;
    std::string shown;
  };
  std::vector<Case> cases = {
      {int_("1"), R"(Value Int "1")"},
      {literal(BasicType::Bytes, "b'x'"), R"(Value Bytes "b'x'")"},
      {literal(BasicType::Bool, "True"), R"(Value Bool "True")"},
      {attr(a, "b"), R"(Attr (Name "a") "b")"},
      {call(a, {}), R"(Call (Name "a") [])"},
      {none(), "None"},
  };
  for (const auto& k : cases) expectShowFailure([&] { showAsName(k.e); }, prefix + k.shown);
}

// A string constant without a quote pair, empty or a lone quote, fails in the printer module both
// as a name and as a string part. Only the module is checked, not the message.
TEST(ShowAsName, AStringConstantWithoutItsQuotesIsAFatalError) {
  for (std::string text : {"", "'"}) {
    auto caught = failureOf([&] { showAsName(str(text)); });
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->module, kPrinterModule);
    caught = failureOf([&] { showFormat(str(text), Quote::Single); });
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->module, kPrinterModule);
  }
}

// The "as" alias is written only when it differs from the name, so ("*", "*") prints a bare "*".
// The imported name's bytes are replaced as in showAsName.
TEST(ImportNames, AliasOnlyWhenItDiffers) {
  EXPECT_EQ(showImportNames("path", "path"), "path");
  EXPECT_EQ(showImportNames("path", "p"), "path as p");
  EXPECT_EQ(showImportPair({"*", "*"}), "*");
  EXPECT_EQ(showImportPair({"a\xED\xA0\x80", "b"}), "a\xEF\xBF\xBD as b");
}

TEST(Parenthesize, OnlyWhenTheContextBindsStrictlyTighter) {
  struct Case {
    int context;
    int own;
    std::string expected;
  };
  // Parentheses are added only when context > own: (3, 2) wraps, equal levels (2, 2) do not, and
  // (1, 17) does not.
  std::vector<Case> cases = {{2, 2, "t"}, {3, 2, "(t)"}, {0, 0, "t"}, {0, 15, "t"}, {18, 17, "(t)"}, {1, 17, "t"}};
  for (const auto& k : cases) EXPECT_EQ(parenthesize(k.context, k.own, "t"), k.expected);
}

// showCollection only adds brackets and ", " between elements already shown. A one-element tuple
// gets no trailing comma, "(a)". An empty element is written as empty text, and both Set and Dict
// print "{}" when empty.
TEST(ShowCollection, BracketsAndSeparatorsOnly) {
  struct Case {
    Collection kind;
    std::vector<std::string> elements;
    std::string expected;
  };
  std::vector<Case> cases = {
      {Collection::Tuple, {}, "()"},
      {Collection::List, {}, "[]"},
      {Collection::Set, {}, "{}"},
      {Collection::Dict, {}, "{}"},
      {Collection::Tuple, {"a"}, "(a)"},
      {Collection::List, {""}, "[]"},
      {Collection::Tuple, {"a", "b", "c"}, "(a, b, c)"},
      {Collection::Set, {"a", "", "b"}, "{a, , b}"},
      {Collection::Dict, {"k: v"}, "{k: v}"},
      {Collection::List, {"x\ny"}, "[x\ny]"},
  };
  for (const auto& k : cases) EXPECT_EQ(showCollection(k.kind, identityText, k.elements), k.expected);
  EXPECT_EQ(emptyTupleText(), "()");
}

// Elements are shown in order, and the second part already fails, so the message names Value Int
// "1" and never reaches "2".
TEST(ShowCollection, TheFirstFailingElementDecides) {
  std::vector<Expr> parts = {fstring({str("'ok'")}), fstring({int_("1")}), fstring({int_("2")})};
  expectShowFailure([&] { showCollection(Collection::List, showExprTop, parts); },
                R"(showAsStringPart: Can not show expression as string part Value Int "1")");
}

TEST(Items, DictItemsAndArgumentItems) {
  struct Case {
    Item item;
    std::string dict;
    std::string arg;
  };
  // A starred operand that is not a plain name or a display is parenthesised: attribute, binary
  // and call get parentheses, a dict display does not. A mapping prints as "key: value" in a dict,
  // but as "name = value" in an argument list, where the key goes through showAsName and loses its
  // quotes.
  std::vector<Case> cases = {
      {it(a), "a", "a"},
      {it(cond(c, a, b)), "a if c else b", "a if c else b"},
      {star(name("args")), "*args", "*args"},
      {star(attr(a, "b")), "*(a.b)", "*(a.b)"},
      {star(bin(BinOp::Add, a, b)), "*(a + b)", "*(a + b)"},
      {dstar(call(name("f"), {it(x)})), "**(f(x))", "**(f(x))"},
      {dstar(coll(Collection::Dict, {})), "**{}", "**{}"},
      {mapping(str("'a'"), x), "'a': x", "a = x"},
      {mapping(name("k"), name("v")), "k: v", "k = v"},
      {mapping(str("'k'"), bin(BinOp::BoolOr, a, b)), "'k': a or b", "k = a or b"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(showDictItem(k.item), k.dict);
    EXPECT_EQ(showArgItem(k.item), k.arg);
  }
  // Called with an empty separator, name and value are joined with nothing between them, giving
  // "ab".
  EXPECT_EQ(showNameValue(false, "", mapping(a, b)), "ab");
  // An integer key cannot be a keyword name, so the argument form fails in showAsName.
  expectShowFailure([] { showArgItem(mapping(int_("1"), x)); },
                R"(showAsName: Can not show expression as name Value Int "1")");
}

TEST(Arguments, MappingsThatAreNoKeywordsGatherIntoOneTrailingDict) {
  struct Case {
    std::vector<Item> items;
    std::string expected;
  };
  // Mappings whose key cannot be a keyword are moved, in their order, into one trailing **{...}:
  // Name keys, numbers, attributes, bytes, 'a-b', 'if', a string containing a quote, and the
  // second 'k'. The others stay in place as "name = value".
  std::vector<Case> cases = {
      {{}, ""},
      {{it(x), mapping(int_("1"), y), mapping(name("k"), name("z"))}, "x, **{1: y, k: z}"},
      {{it(x), mapping(str("'j'"), y), mapping(name("k"), name("z"))}, "x, j = y, **{k: z}"},
      {{mapping(int_("1"), y), mapping(attr(a, "b"), x)}, "**{1: y, a.b: x}"},
      {{dstar(name("d")), mapping(str("'k'"), name("v"))}, "**d, k = v"},
      // Only identifiers that are no keywords, each once, can be keyword arguments.
      {{mapping(str("'a-b'"), x), mapping(str("'if'"), y), mapping(str("'k'"), a), mapping(str("'k'"), b)},
       "k = a, **{'a-b': x, 'if': y, 'k': b}"},
      {{mapping(str("\"it's\""), x)}, "**{\"it's\": x}"},
      {{mapping(str("'k'"), x), it(y), star(a)}, "k = x, y, *a"},
      {{mapping(literal(BasicType::Bytes, "b'k'"), x), it(y)}, "y, **{b'k': x}"},
  };
  // Longer lists too (around eight keywords and beyond 32 items): a name used again near the
  // end is gathered, distinct names are not.
  for (std::size_t n : {3u, 8u, 9u, 40u}) {
    // n distinct keys k0 to k(n-1) all stay keyword arguments. Appending 'k1' once more gathers
    // only that last one.
    std::vector<Item> items;
    std::string distinct;
    for (std::size_t i = 0; i < n; ++i) {
      const std::string k = "k" + std::to_string(i);
      items.push_back(mapping(str("'" + k + "'"), x));
      distinct += (i > 0 ? ", " : "") + k + " = x";
    }
    cases.push_back({items, distinct});
    items.push_back(mapping(str("'k1'"), y));
    cases.push_back({items, distinct + ", **{'k1': y}"});
  }
  for (const auto& k : cases) EXPECT_EQ(showArguments(k.items), k.expected);

  // splitKeywordArgs returns the kept items and the gathered mappings, each in their original
  // order. Here x, **a and 'k' = c stay, while the int key and the None key are gathered.
  auto [regular, gathered] =
      splitKeywordArgs({it(x), mapping(int_("1"), y), dstar(a), mapping(none(), b), mapping(str("'k'"), c)});
  ASSERT_EQ(regular.size(), 3u);
  ASSERT_EQ(gathered.size(), 2u);
  EXPECT_EQ(regular[1], dstar(a));
  EXPECT_EQ(regular[2], mapping(str("'k'"), c));
  EXPECT_EQ(gathered[0], mapping(int_("1"), y));
  EXPECT_EQ(gathered[1], mapping(none(), b));
}

TEST(Clauses, ComprehensionAndSliceParts) {
  struct Case {
    std::string got;
    std::string expected;
  };
  // Each clause starts with a space. A conditional or lambda condition or iterable is
  // parenthesised, but "a or b" is not, and a tuple target keeps its parentheses. A None slice
  // part prints as empty text, leaving that bound out.
  std::vector<Case> cases = {
      {showComprehension(cpFor(x, y)), " for x in y"},
      {showComprehension(cpIf(c)), " if c"},
      // A conditional or lambda condition is parenthesised: "if a if c else b" is no Python.
      {showComprehension(cpIf(cond(c, a, b))), " if (a if c else b)"},
      {showComprehension(cpIf(lambda(code(0, 0, 0, {}), ParamData{}, a))), " if (lambda : a)"},
      {showComprehension(cpIf(bin(BinOp::BoolOr, a, b))), " if a or b"},
      {showComprehension(cpFor(x, cond(c, a, b))), " for x in (a if c else b)"},
      {showComprehension(cpFor(x, bin(BinOp::BoolOr, a, b))), " for x in a or b"},
      {showComprehension(cpFor(coll(Collection::Tuple, {it(a), it(b)}), y)), " for (a, b) in y"},
      {showSlicePart(none()), ""},
      {showSlicePart(int_("2")), "2"},
      {showSlicePart(bin(BinOp::Add, a, b)), "a + b"},
      {showExprTop(cond(c, a, b)), "a if c else b"},
  };
  for (const auto& k : cases) EXPECT_EQ(k.got, k.expected);
}

}  // namespace
}  // namespace quorvex
