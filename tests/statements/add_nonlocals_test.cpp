// The nonlocal declaration: the free variables a code object stores or deletes, declared once
// at the head of its body, also when enclosing code objects' passes visit the body again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/textual_form.h"
#include "statements/add_nonlocals.h"
#include "statements/decompile.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

using Ops = std::vector<std::pair<OpCode, std::int64_t>>;

// Cell variables come first in the deref index space, then free ones. With one cell and two free
// variables, valid indices are 0 to 2.
TEST(NonlocalTargets, StoresAndDeletesOfFreeVariablesOnly) {
  // Deref indices: 0 is the cell variable c, 1 and 2 the free variables f and g.
  const Ref<Code> tables = codeOf({}, {"n"}, {"v"}, {}, {"c"}, {"f", "g"});
  struct Row {
    std::string what;
    Ops ops;
    std::vector<std::string> expected;
  };
  // Worked example: in the ordering row, STORE_DEREF 2 names g, STORE_DEREF 0 is the cell c and is
  // skipped, DELETE_DEREF 1 names f, and the repeated store of g adds nothing. The result is g
  // then f.
  const std::vector<Row> rows = {
      {"a store to a free variable", {{OpCode::STORE_DEREF, 1}}, {"Name \"f\""}},
      {"a delete of a free variable", {{OpCode::DELETE_DEREF, 2}}, {"Name \"g\""}},
      {"a store to a cell variable needs none", {{OpCode::STORE_DEREF, 0}, {OpCode::DELETE_DEREF, 0}}, {}},
      {"reading a free variable needs none", {{OpCode::LOAD_DEREF, 1}, {OpCode::LOAD_CLOSURE, 2}}, {}},
      {"other stores need none",
       {{OpCode::STORE_FAST, 0}, {OpCode::STORE_NAME, 0}, {OpCode::STORE_GLOBAL, 0}, {OpCode::DELETE_FAST, 0}},
       {}},
      {"each name once, in the order of its first store",
       {{OpCode::STORE_DEREF, 2}, {OpCode::STORE_DEREF, 0}, {OpCode::DELETE_DEREF, 1}, {OpCode::STORE_DEREF, 2}},
       {"Name \"g\"", "Name \"f\""}},
      {"an index past every variable names nothing", {{OpCode::STORE_DEREF, 3}, {OpCode::DELETE_DEREF, 99}}, {}},
      {"no instructions", {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // shown turns each name into its printed form, so rows compare plain strings.
    EXPECT_EQ(shown(nonlocalTargets(*tables, instructionsOf(row.ops))), row.expected);
  }
  // Without cell variables the free ones start at index 0.
  const Ref<Code> freeOnly = codeOf({}, {}, {}, {}, {}, {"f"});
  // With no cells, deref 0 already names f.
  EXPECT_EQ(shown(nonlocalTargets(*freeOnly, instructionsOf({{OpCode::STORE_DEREF, 0}}))),
            std::vector<std::string>{"Name \"f\""});
}

TEST(AddNonlocals, OneDeclarationAtTheHeadOfTheBody) {
  // Deref 1 is f and deref 2 is g, since c takes index 0.
  const Ref<Code> tables = codeOf({}, {}, {}, {}, {"c"}, {"f", "g"});
  const Expr f = name("f"), g = name("g"), one = intValue("1");
  const std::vector<Instruction> storesBoth = instructionsOf({{OpCode::STORE_DEREF, 1}, {OpCode::DELETE_DEREF, 2}});
  const Body body = {assign(f, one), stmt::Del{g}, ret(none())};
  struct Row {
    std::string what;
    std::vector<Instruction> instructions;
    Body input;
    Body expected;
  };
  // Only top-level Nonlocal statements count as declared. A missing name gets a new declaration in
  // front of any existing one, not merged into it.
  const std::vector<Row> rows = {
      {"both stored names, in front of everything", storesBoth, body,
       {stmt::Nonlocal{{f, g}}, assign(f, one), stmt::Del{g}, ret(none())}},
      {"in front of a global declaration too", instructionsOf({{OpCode::STORE_DEREF, 1}}),
       {stmt::Global{{name("G")}}, assign(f, one)}, {stmt::Nonlocal{{f}}, stmt::Global{{name("G")}}, assign(f, one)}},
      {"an empty body still gets it", instructionsOf({{OpCode::STORE_DEREF, 1}}), {}, {stmt::Nonlocal{{f}}}},
      {"nothing stored: unchanged", instructionsOf({{OpCode::LOAD_DEREF, 1}, {OpCode::STORE_DEREF, 0}}), body, body},
      {"already declared: unchanged", storesBoth, {stmt::Nonlocal{{f, g}}, assign(f, one)},
       {stmt::Nonlocal{{f, g}}, assign(f, one)}},
      {"only what is not declared yet", storesBoth, {stmt::Nonlocal{{f}}, assign(f, one)},
       {stmt::Nonlocal{{g}}, stmt::Nonlocal{{f}}, assign(f, one)}},
      {"a declaration in a nested body does not count", instructionsOf({{OpCode::STORE_DEREF, 1}}),
       {ifStmt(g, {stmt::Nonlocal{{f}}})}, {stmt::Nonlocal{{f}}, ifStmt(g, {stmt::Nonlocal{{f}}})}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Body once = addNonlocals(*tables, row.instructions, row.input);
    EXPECT_EQ(shown(once), shown(row.expected));
    // Applying the pass again must change nothing: the declaration just added counts as present.
    // This is what lets enclosing code objects' passes revisit a body without doubling it.
    EXPECT_EQ(shown(addNonlocals(*tables, row.instructions, once)), shown(once)) << "second application";
  }
}

// Helpers that build constant-table values for the hand-made code objects below.
Value none_() { return value::VNone{}; }
Value int_(std::string text) { return value::VBasic{"int", std::move(text)}; }
Value str(std::string s) { return value::VBasic{"str", std::move(s)}; }
Value codeValue(Ref<Code> c) { return value::VCode{std::move(c)}; }

// The instructions that make a function from constants k (code) and k + 1 (name) and store it.
Ops defineFunction(std::int64_t k, std::int64_t nameIndex) {
  // MAKE_FUNCTION 0 takes the code at constant k and the name at k + 1, and the result is stored
  // under names[nameIndex].
  return {{OpCode::LOAD_CONST, k}, {OpCode::LOAD_CONST, k + 1}, {OpCode::MAKE_FUNCTION, 0}, {OpCode::STORE_NAME, nameIndex}};
}
// a is taken by value, so appending to it leaves the caller's list unchanged.
Ops concat(Ops a, const Ops& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Throws with the printed statement, so a test that meets something other than a definition names
// what it found. body.at throws on a bad index as well.
const stmt::Def& defAt(const Body& body, std::size_t i) {
  const auto* def = getIf<stmt::Def>(body.at(i));
  if (def == nullptr) throw std::runtime_error("no Def at " + std::to_string(i) + ": " + show(body.at(i)));
  return *def;
}

TEST(Decompile, NonlocalOncePerFunctionHoweverDeeplyNested) {
  // def outer():
  //     x = 0                      (x is outer's cell variable)
  //     def middle():
  //         nonlocal x
  //         def inner():
  //             nonlocal x
  //             x = 2
  //         x = 1
  //         class K:
  //             nonlocal x
  //             x = 3
  const Ref<Code> inner = codeOf({{OpCode::LOAD_CONST, 0}, {OpCode::STORE_DEREF, 0}, {OpCode::LOAD_CONST, 1},
                                  {OpCode::RETURN_VALUE, 0}},
                                 {}, {}, {int_("2"), none_()}, {}, {"x"});
  const Ref<Code> klass = codeOf({{OpCode::LOAD_CONST, 0}, {OpCode::STORE_DEREF, 0}, {OpCode::LOAD_CONST, 1},
                                  {OpCode::RETURN_VALUE, 0}},
                                 {}, {}, {int_("3"), none_()}, {}, {"x"});
  // Middle's constants are 0 inner's code, 1 'inner', 2 the int 1, 3 K's code, 4 'K', 5 None. 'K'
  // is loaded twice: once as the function's name for MAKE_FUNCTION and once as the class-name
  // argument to CALL_FUNCTION 2. The result is stored as names[1], "K".
  const Ref<Code> middle = codeOf(
      concat(concat(defineFunction(0, 0), {{OpCode::LOAD_CONST, 2}, {OpCode::STORE_DEREF, 0}}),
             {{OpCode::LOAD_BUILD_CLASS, 0}, {OpCode::LOAD_CONST, 3}, {OpCode::LOAD_CONST, 4}, {OpCode::MAKE_FUNCTION, 0},
              {OpCode::LOAD_CONST, 4}, {OpCode::CALL_FUNCTION, 2}, {OpCode::STORE_NAME, 1}, {OpCode::LOAD_CONST, 5},
              {OpCode::RETURN_VALUE, 0}}),
      {"inner", "K"}, {}, {codeValue(inner), str("'inner'"), int_("1"), codeValue(klass), str("'K'"), none_()}, {},
      {"x"});
  // Outer first stores the int 0 into its cell x, then defines middle. Its cell list is {"x"} and
  // it has no free variables.
  const Ref<Code> outer = codeOf(concat({{OpCode::LOAD_CONST, 2}, {OpCode::STORE_DEREF, 0}},
                                        concat(defineFunction(0, 0), {{OpCode::LOAD_CONST, 3}, {OpCode::RETURN_VALUE, 0}})),
                                 {"middle"}, {}, {codeValue(middle), str("'middle'"), int_("0"), none_()}, {"x"}, {});
  const Ref<Code> module = codeOf(concat(defineFunction(0, 0), {{OpCode::LOAD_CONST, 2}, {OpCode::RETURN_VALUE, 0}}),
                                  {"outer"}, {}, {codeValue(outer), str("'outer'"), none_()});

  // Three code objects enclose inner and K; each declaration is still there once.
  const Body body = decompile(module);
  const stmt::Def& outerDef = defAt(body, 0);
  EXPECT_EQ(show(outerDef.body.at(0)), "Assign False (Name \"x\") (Value Int \"0\")") << "a cell variable needs none";
  // Index 1 of outer's body, after the assignment to x.
  const stmt::Def& middleDef = defAt(outerDef.body, 1);
  ASSERT_GE(middleDef.body.size(), 3u);
  EXPECT_EQ(show(middleDef.body[0]), "Nonlocal [Name \"x\"]");
  const stmt::Def& innerDef = defAt(middleDef.body, 1);
  EXPECT_EQ(shown(innerDef.body), (std::vector<std::string>{"Nonlocal [Name \"x\"]",
                                                            "Assign False (Name \"x\") (Value Int \"2\")", "Return None"}));
  EXPECT_EQ(show(middleDef.body[2]), "Assign False (Name \"x\") (Value Int \"1\")");
  // middle's body is the declaration, def inner, the assignment, then class K, so the class is at
  // index 3.
  const auto* classDef = getIf<stmt::Class>(middleDef.body.at(3));
  ASSERT_NE(classDef, nullptr) << show(middleDef.body.at(3));
  EXPECT_EQ(shown(classDef->body), (std::vector<std::string>{"Nonlocal [Name \"x\"]",
                                                             "Assign False (Name \"x\") (Value Int \"3\")", "Return None"}));
  // The module's own body declares nothing.
  for (const auto& s : body) EXPECT_FALSE(is<stmt::Nonlocal>(s)) << show(s);
}

// Shows that the deref index is read after EXTENDED_ARG is folded in. The raw argument 0 would
// name the cell c0 and give no declaration.
TEST(Decompile, NonlocalReadsTheNormalisedInstructions) {
  // STORE_DEREF 0 behind EXTENDED_ARG 1 is index 256: past 256 cell variables, the free f.
  std::vector<std::string> cells;
  for (int i = 0; i < 256; ++i) cells.push_back("c" + std::to_string(i));
  const Ref<Code> code = codeOf({{OpCode::LOAD_CONST, 0}, {OpCode::EXTENDED_ARG, 1}, {OpCode::STORE_DEREF, 0},
                                 {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}},
                                {}, {}, {none_()}, cells, {"f"});
  // The stored value is constant 0, None, so the assignment prints None.
  EXPECT_EQ(shown(decompile(code)),
            (std::vector<std::string>{"Nonlocal [Name \"f\"]", "Assign False (Name \"f\") None", "Return None"}));
}

TEST(Decompile, CorpusCounterDeclaresItsFreeVariable) {
  // def counter(): count = 0; def inc(): nonlocal count; count += 1; return count
  const Body body = decompile(loadCorpusDump("src", "functions"));
  // Counts the definitions named counter. The corpus module must hold exactly one, which the final
  // check confirms.
  int counters = 0;
  for (const auto& s : body) {
    const auto* def = getIf<stmt::Def>(s);
    if (def == nullptr || show(def->name) != "Name \"counter\"") continue;
    ++counters;
    // inc is at index 1 of counter's body, after count = 0.
    const stmt::Def& inc = defAt(def->body, 1);
    ASSERT_FALSE(inc.body.empty());
    EXPECT_EQ(show(inc.body[0]), "Nonlocal [Name \"count\"]");
    for (std::size_t i = 1; i < inc.body.size(); ++i) EXPECT_FALSE(is<stmt::Nonlocal>(inc.body[i])) << show(inc.body[i]);
    // count is counter's own cell variable, so counter itself needs no declaration.
    for (const auto& t : def->body) EXPECT_FALSE(is<stmt::Nonlocal>(t)) << "counter owns count: " << show(t);
  }
  EXPECT_EQ(counters, 1);
}

}  // namespace
}  // namespace quorvex
