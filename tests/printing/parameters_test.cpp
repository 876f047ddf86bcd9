/*
 * Checks showParameters, which rebuilds a Python parameter list from a code object's flags, its
 * positional and keyword-only counts, and its variable names, plus optional positional defaults,
 * keyword-only default mappings and annotation mappings. Output order is positional names, the
 * star entry, keyword-only names, then the double-star name. Positional defaults pair with the
 * trailing positional names, while keyword defaults and annotations are found by matching a
 * mapping key's printed text to the parameter name. The helpers are also checked on their own. The
 * failure cases pin each message and which fault is met first, because parameters are completed in
 * output order.
 */
#include "printing/parameters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "printing/expr_fixtures.h"

namespace quorvex {
namespace {

using namespace fixtures;
using Items = std::optional<std::vector<Item>>;

// Flag bits for a variable positional and a variable keyword parameter. Their names follow the
// positional and keyword-only names in vars, the *args name before the **kw name, and any names
// after those are not printed.
constexpr std::int64_t kVarArgs = 0x04;
constexpr std::int64_t kVarKeywords = 0x08;

// Mirrors showParameters' argument list. The three optional lists default to absent, and an absent
// list prints the same as an empty one.
struct Params {
  std::int64_t flags;
  std::int64_t argCount;
  std::int64_t kwCount;
  std::vector<std::string> vars;
  Items defaultPos = std::nullopt;
  Items defaultKW = std::nullopt;
  Items annotations = std::nullopt;
};

std::string print(const Params& p) {
  return showParameters(p.flags, p.argCount, p.kwCount, p.vars, p.defaultPos, p.defaultKW, p.annotations);
}

const Expr i1 = int_("1");
const Expr i2 = int_("2");
const Expr i3 = int_("3");

TEST(ShowParameters, PrintsPythonParameterLists) {
  struct Case {
    Params p;
    std::string expected;
  };
  // The counts, not the length of vars, decide what prints, so a lone local name gives an empty
  // list. In the third row, three positional names take the two defaults on the last two (a, b =
  // 1, c = 2) and x is ignored. Keyword-only names with no star name get a lone *. An annotation
  // comes before the default (a: int = 1), and negative counts print nothing.
  std::vector<Case> cases = {
      {{0, 0, 0, {"local"}}, ""},
      {{0, 0, 0, {}}, ""},
      {{0, 3, 0, {"a", "b", "c", "x"}, std::vector<Item>{it(i1), it(i2)}}, "a, b = 1, c = 2"},
      {{0, 1, 0, {"a"}, std::vector<Item>{it(i1), it(i2)}}, "a = 1"},
      {{0, 2, 0, {"a", "b"}, std::vector<Item>{it(i1), it(i2), it(i3)}}, "a = 1, b = 2"},
      {{0, 0, 0, {"x"}, std::vector<Item>{it(i1)}}, ""},
      // Surplus defaults are never examined.
      {{0, 1, 0, {"a"}, std::vector<Item>{it(i1), star(none())}}, "a = 1"},
      {{0, 1, 1, {"a", "k"}}, "a, *, k"},
      {{kVarArgs, 1, 1, {"a", "k", "args"}}, "a, *args, k"},
      {{kVarKeywords, 1, 0, {"a", "kw"}}, "a, **kw"},
      {{kVarArgs | kVarKeywords, 0, 0, {"args", "kw"}}, "*args, **kw"},
      {{kVarKeywords, 0, 1, {"k", "kw"}}, "*, k, **kw"},
      {{kVarArgs | kVarKeywords, 1, 1, {"a", "k", "args", "kw", "local"}}, "a, *args, k, **kw"},
      {{0, 0, 2, {"k", "m"}, std::nullopt, std::vector<Item>{mapping(str("'m'"), i2)}}, "*, k, m = 2"},
      {{0, 0, 2, {"k", "m"}, std::nullopt, std::vector<Item>{mapping(str("'m'"), i2), mapping(str("'k'"), i1)}},
       "*, k = 1, m = 2"},
      {{0, 1, 0, {"a"}, std::nullopt, std::nullopt,
        std::vector<Item>{mapping(str("'a'"), name("int")), mapping(str("'return'"), name("str"))}},
       "a: int"},
      {{0, 1, 0, {"a"}, std::vector<Item>{it(i1)}, std::nullopt, std::vector<Item>{mapping(str("'a'"), name("int"))}},
       "a: int = 1"},
      {{0, 0, 1, {"k"}, std::nullopt, std::vector<Item>{mapping(str("'k'"), i1)},
        std::vector<Item>{mapping(str("'k'"), name("int"))}},
       "*, k: int = 1"},
      {{kVarArgs, 0, 0, {"args"}, std::nullopt, std::nullopt, std::vector<Item>{mapping(str("'args'"), name("tuple"))}},
       "*args: tuple"},
      {{kVarKeywords, 0, 0, {"kw"}, std::nullopt, std::nullopt, std::vector<Item>{mapping(str("'kw'"), name("dict"))}},
       "**kw: dict"},
      {{0, 1, 0, {"a"}, std::nullopt, std::nullopt, std::vector<Item>{mapping(name("a"), name("int"))}}, "a: int"},
      {{0, 1, 0, {"a"}, std::nullopt, std::nullopt,
        std::vector<Item>{mapping(str("'a'"), name("int")), mapping(str("'a'"), name("str"))}},
       "a: int"},
      {{0, 2, 1, {"a", "b", "k"}, std::vector<Item>{}, std::vector<Item>{}, std::vector<Item>{}}, "a, b, *, k"},
      {{0, 1, 0, {"a"}, std::nullopt, std::nullopt,
        std::vector<Item>{it(name("junk")), star(name("more")), mapping(str("'a'"), name("int"))}},
       "a: int"},
      // No name left for the variable positional parameter: neither a starred name nor a lone star.
      {{kVarArgs, 1, 1, {"a", "k"}}, "a, k"},
      {{kVarArgs, 1, 0, {"a"}}, "a"},
      // Fewer names than the counts claim.
      {{0, 3, 2, {"a", "b"}}, "a, b"},
      {{0, -1, -1, {"a"}}, ""},
      // Defaults and annotations print at context 0; names as the code object holds them.
      {{0, 1, 0, {"a"}, std::vector<Item>{it(cond(name("c"), i1, i2))}}, "a = 1 if c else 2"},
      {{0, 1, 0, {"\xED\xB2\x80"}}, "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) EXPECT_EQ(print(c.p), c.expected);
}

// The Code overload reads flags, counts and names from the code object and the lists from
// ParamData. Here a takes the positional default 1, k finds its default under key 'k', and *args
// sits between them.
TEST(ShowParameters, LambdaAndCodeOverloadAgree) {
  Ref<Code> c = code(kVarArgs, 1, 1, {"a", "k", "args"});
  ParamData pd{std::vector<Item>{it(i1)}, std::vector<Item>{mapping(str("'k'"), i2)}, std::nullopt};
  EXPECT_EQ(showParameters(*c, pd), "a = 1, *args, k = 2");
}

// The first mapping whose key prints as return wins, whether the key is a quoted string or a bare
// name, so x beats the later 'return' key. A plain item named return is not a mapping and yields
// nothing. The value prints at context 0, so the conditional stays bare.
TEST(ReturnAnnotation, FindsTheFirstReturnKey) {
  EXPECT_EQ(returnAnnotation({mapping(str("'a'"), name("int")), mapping(str("'return'"), name("str"))}), "str");
  EXPECT_EQ(returnAnnotation({mapping(name("return"), name("x")), mapping(str("'return'"), name("y"))}), "x");
  EXPECT_EQ(returnAnnotation({mapping(str("'a'"), name("int")), it(name("return"))}), std::nullopt);
  EXPECT_EQ(returnAnnotation({}), std::nullopt);
  EXPECT_EQ(returnAnnotation({mapping(str("'return'"), cond(name("c"), i1, i2))}), "1 if c else 2");
}

// The separator and the matching mapping's value are appended to the name only on a match. Key
// text is compared exactly, so 'A' does not match a. The Int key 7, which would fail to print as a
// name, is never read because 'a' matched first.
TEST(AnnotateParameter, FirstMatchingMappingWinsAndLaterKeysAreNotRead) {
  std::vector<Item> items = {mapping(str("'a'"), name("int")), mapping(int_("7"), name("bad"))};
  EXPECT_EQ(annotateParameter(": ", items, "a"), "a: int");
  EXPECT_EQ(annotateParameter(" = ", {mapping(str("'A'"), i1)}, "a"), "a");
  EXPECT_EQ(annotateParameter(" = ", {mapping(str("'a'"), i1)}, "a"), "a = 1");
}

// A key matches when its printed text (showAsName) is the name: quotes of any width come off, a
// surrogate reads as U+FFFD, and a string too short for its quotes fails when it is reached.
TEST(AnnotateParameter, KeysMatchByTheirPrintedText) {
  const std::string surrogate = "\xED\xA0\x80";
  const std::string replaced = "\xEF\xBF\xBD";
  struct Row {
    Expr key;
    std::string name;
    std::string expected;
  };
  // The whole unquoted text must equal the name: 'ab' does not match a. An empty string key
  // matches an empty name and gives " = 1".
  const std::vector<Row> rows = {
      {str("'a'"), "a", "a = 1"},
      {str("\"a\""), "a", "a = 1"},
      {str("'ab'"), "a", "a"},
      {name("a"), "a", "a = 1"},
      {name("a" + surrogate), "a" + replaced, "a" + replaced + " = 1"},
      {str("'" + surrogate + "'"), replaced, replaced + " = 1"},
      // Quotes of more than one byte (a two-byte character stands for each here).
      {str("\xC3\xA9" "a" "\xC3\xA9"), "a", "a = 1"},
      {str("''"), "", " = 1"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(annotateParameter(" = ", {mapping(row.key, i1)}, row.name), row.expected) << row.name;
  }
  // A one-character string cannot lose two quotes, so the lookup fails with unquotedText instead
  // of skipping the key.
  expectShowFailure([] { annotateParameter(" = ", {mapping(str("'"), i1)}, "a"); },
                    "unquotedText: String constant without its quotes \"'\"");
}

// starNames and doubleStarNames prefix the first n names and stop early when the list runs out: 5
// of three names gives three, and none gives none. zipDefaults pairs names with defaults from the
// front up to the shorter list, as zipDefaults2 does. addDefualt appends " = " and the default's
// text.
TEST(ParameterPieces, StarNamesZipDefaultsAndAddDefualt) {
  std::vector<std::string> three = {"a", "b", "c"};
  EXPECT_EQ(starNames(three, 1), (std::vector<std::string>{"*a"}));
  EXPECT_EQ(starNames(three, 2), (std::vector<std::string>{"*a", "*b"}));
  EXPECT_EQ(starNames(three, 5), (std::vector<std::string>{"*a", "*b", "*c"}));
  EXPECT_EQ(starNames({}, 1), (std::vector<std::string>{}));
  EXPECT_EQ(doubleStarNames(three, 1), (std::vector<std::string>{"**a"}));
  EXPECT_EQ(doubleStarNames({}, 1), (std::vector<std::string>{}));

  EXPECT_EQ(zipDefaults({"a", "b"}, {it(i1)}), (std::vector<std::string>{"a = 1"}));
  EXPECT_EQ(zipDefaults({"a"}, {it(i1), it(i2)}), (std::vector<std::string>{"a = 1"}));
  EXPECT_EQ(zipDefaults({"a", "b"}, {it(i1), it(i2)}), (std::vector<std::string>{"a = 1", "b = 2"}));
  EXPECT_EQ(zipDefaults({}, {it(i1)}), (std::vector<std::string>{}));
  EXPECT_EQ(zipDefaults2({"a", "b"}, {it(i1), it(i2), it(i3)}), (std::vector<std::string>{"a = 1", "b = 2"}));
  EXPECT_EQ(addDefualt("x: int", it(i1)), "x: int = 1");
}

// addDefualt accepts only plain items and rejects an unpack, a mapping or a double-star unpack
// with the item in the message. Annotation and keyword-default lookups print each key as a name
// and fail on None, Int or Bytes keys. Each row is checked for which of two faults surfaces.
TEST(ParameterFailures, MessagesAndTheOrderOfFaults) {
  const std::string asName = "showAsName: Can not show expression as name ";
  struct FaultCase {
    Params p;
    std::string message;
  };
  std::vector<FaultCase> cases = {
      {{0, 1, 0, {"a"}, std::vector<Item>{star(none())}}, "addDefualt: Can not handle ItemUnpack None"},
      {{0, 1, 0, {"a"}, std::vector<Item>{mapping(none(), ellipsis())}}, "addDefualt: Can not handle Mapping None Ellipsis"},
      {{0, 1, 0, {"a"}, std::vector<Item>{dstar(name("d"))}}, R"(addDefualt: Can not handle MappingUnpack (Name "d"))"},
      {{0, 1, 0, {"a"}, std::vector<Item>{mapping(name("k"), attr(name("o"), "v"))}},
       R"(addDefualt: Can not handle Mapping (Name "k") (Attr (Name "o") "v"))"},
      {{0, 1, 0, {"a"}, std::nullopt, std::nullopt, std::vector<Item>{mapping(none(), name("int"))}}, asName + "None"},
      {{0, 0, 1, {"k"}, std::nullopt, std::vector<Item>{mapping(int_("1"), i2)}}, asName + R"(Value Int "1")"},
      // The annotation is looked up before the default is examined.
      {{0, 1, 0, {"a"}, std::vector<Item>{star(none())}, std::nullopt, std::vector<Item>{mapping(int_("9"), i1)}},
       asName + R"(Value Int "9")"},
      // A faulty key behind the parameter's own mapping is reached by the next parameter only.
      {{0, 2, 0, {"a", "b"}, std::nullopt, std::nullopt,
        std::vector<Item>{mapping(str("'a'"), name("int")), mapping(literal(BasicType::Bytes, "b'b'"), i1)}},
       asName + R"(Value Bytes "b'b'")"},
      // Parameters are completed in output order: the first positional default fails first.
      {{0, 2, 0, {"a", "b"}, std::vector<Item>{star(name("first")), star(name("second"))}},
       R"(addDefualt: Can not handle ItemUnpack (Name "first"))"},
      // The star entry prints before the keyword-only parameters, though its name comes after theirs.
      {{kVarArgs, 0, 1, {"k", "args"}, std::nullopt, std::vector<Item>{mapping(int_("1"), i1)},
        std::vector<Item>{mapping(name("k"), name("int")), mapping(int_("2"), i2)}},
       asName + R"(Value Int "2")"},
  };
  // Each row must fail with exactly its message; the printed result is never compared.
  for (const auto& k : cases) expectShowFailure([&] { print(k.p); }, k.message);
  // Every printed parameter finds its own mapping before the faulty key: no failure.
  Params fine{0, 1, 0, {"a"}, std::nullopt, std::nullopt,
              std::vector<Item>{mapping(str("'a'"), name("int")), mapping(int_("1"), i1)}};
  // The faulty Int key lies behind a's own mapping, and no later parameter searches the list, so
  // printing succeeds.
  EXPECT_EQ(print(fine), "a: int");
  // The search for the return annotation is a lookup too.
  auto caught = failureOf([&] { returnAnnotation(*fine.annotations); });
  ASSERT_TRUE(caught);
  EXPECT_EQ(caught->message, asName + R"(Value Int "1")");
  // zipDefaults meeting an unpacked default.
  caught = failureOf([&] { zipDefaults({"a"}, {star(name("xs"))}); });
  ASSERT_TRUE(caught);
  EXPECT_EQ(caught->message, R"(addDefualt: Can not handle ItemUnpack (Name "xs"))");
}

}  // namespace
}  // namespace quorvex
