// Imports from the assignments the import instructions leave, joining adjacent imports,
// global declarations of functions, double negations, and pass 7 as a whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/add_globals.h"
#include "statements/finish_statement.h"
#include "statements/merge_imports.h"
#include "statements/rebuild_import.h"
#include "statements/rebuild_statement.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

// A definition around a body; its code object is never read by these passes.
Statement def(const std::string& n, Body body) {
  static const Ref<Code> code = codeOf({});
  return stmt::Def{name(n), code, ParamData{}, std::move(body)};
}
Statement klass(const std::string& n, Body body) {
  static const Ref<Code> code = codeOf({});
  return stmt::Class{name(n), code, {}, std::move(body)};
}

TEST(RebuildImport, ImportAssignments) {
  struct Row {
    std::string what;
    Statement input;
    Statement expected;
  };
  const std::vector<Row> rows = {
      {"import a.b.c", assign(name("a"), module("a.b.c")), importOf("a.b.c")},
      {"import os.path keeps no stored name", assign(name("os"), module("os.path")), importOf("os.path")},
      {"import a.b.c as d", assign(name("d"), attr(attr(module("a.b.c"), "b"), "c")), importOf("a.b.c", {{"c", "d"}})},
      {"from m import x as y", assign(name("y"), attr(module("m"), "x")), importOf("m", {{"x", "y"}})},
      {"a global store of a module", assignGlobal(name("m"), module("m")), importOf("m")},
      {"a module stored into an attribute", assign(attr(name("o"), "m"), module("m")), importOf("m")},
      {"an attribute of a module into a non-name stays",
       assign(attr(name("o"), "x"), attr(attr(module("m"), "a"), "b")),
       assign(attr(name("o"), "x"), attr(attr(module("m"), "a"), "b"))},
      {"an attribute of something else", assign(name("y"), attr(name("m"), "x")), assign(name("y"), attr(name("m"), "x"))},
      {"other statements", exprStmt(module("m")), exprStmt(module("m"))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(rebuildImport(row.input), row.expected);
    EXPECT_EQ(rebuildImport(row.expected), row.expected) << "second application";
  }
}

TEST(MergeImports, AdjacentImportsOfOneModule) {
  const Statement pop = exprStmt(module("m"));
  const Statement starM = importOf("m", {{"*", "*"}});
  const std::vector<ListPassRow> rows = {
      {"empty", {}, {}},
      {"three in a row join", {importOf("m", {{"a", "a"}}), importOf("m", {{"b", "b"}}), importOf("m", {{"c", "c"}})},
       {importOf("m", {{"a", "a"}, {"b", "b"}, {"c", "c"}})}},
      {"two lists of two", {importOf("m", {{"a", "a"}, {"b", "c"}}), importOf("m", {{"d", "d"}, {"e", "f"}})},
       {importOf("m", {{"a", "a"}, {"b", "c"}, {"d", "d"}, {"e", "f"}})}},
      {"another module stays apart", {importOf("m", {{"a", "a"}}), importOf("n", {{"b", "b"}})},
       {importOf("m", {{"a", "a"}}), importOf("n", {{"b", "b"}})}},
      {"plain imports are never joined", {importOf("m"), importOf("m")}, {importOf("m"), importOf("m")}},
      {"a star import is never joined", {starM, importOf("m", {{"x", "x"}})}, {starM, importOf("m", {{"x", "x"}})}},
      {"nor after it", {importOf("m", {{"x", "x"}}), starM}, {importOf("m", {{"x", "x"}}), starM}},
      {"a pop between two imports keeps them apart", {importOf("m", {{"a", "a"}}), pop, importOf("m", {{"b", "b"}})},
       {importOf("m", {{"a", "a"}}), pop, importOf("m", {{"b", "b"}})}},
      {"runs on both sides of another statement", {importOf("m", {{"a", "a"}}), importOf("m", {{"b", "b"}}), pop,
                                                   importOf("n", {{"c", "c"}}), importOf("n", {{"d", "d"}})},
       {importOf("m", {{"a", "a"}, {"b", "b"}}), pop, importOf("n", {{"c", "c"}, {"d", "d"}})}},
  };
  expectListPass(rows, mergeImports);
}

TEST(AddGlobals, GlobalStoresOfAFunction) {
  const Expr x = name("x"), y = name("y"), one = intValue("1");
  struct Row {
    std::string what;
    Statement input;
    Statement expected;
  };
  const std::vector<Row> rows = {
      {"one global store", def("f", {assignGlobal(x, one)}), def("f", {stmt::Global{{x}}, assignGlobal(x, one)})},
      {"the same name twice is listed twice", def("f", {assignGlobal(x, one), assignGlobal(x, one)}),
       def("f", {stmt::Global{{x, x}}, assignGlobal(x, one), assignGlobal(x, one)})},
      {"stores in compound bodies, in store order",
       def("f", {stmt::While{y, {assignGlobal(x, one)}}, ifStmt(y, {}), elseStmt({assignGlobal(y, one)}),
                 tryStmt({}), finallyStmt({assignGlobal(x, one)})}),
       def("f", {stmt::Global{{x, y, x}}, stmt::While{y, {assignGlobal(x, one)}}, ifStmt(y, {}), elseStmt({assignGlobal(y, one)}),
                 tryStmt({}), finallyStmt({assignGlobal(x, one)})})},
      {"no global stores", def("f", {assign(x, one)}), def("f", {assign(x, one)})},
      {"stores in nested definitions and classes belong to them",
       def("f", {def("g", {assignGlobal(x, one)}), klass("C", {assignGlobal(y, one)})}),
       def("f", {def("g", {assignGlobal(x, one)}), klass("C", {assignGlobal(y, one)})})},
      {"a class gets none", klass("C", {assignGlobal(x, one)}), klass("C", {assignGlobal(x, one)})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(addGlobals(row.input), row.expected);
  }
  // Each visit adds one more declaration: the enclosing code object's passes meet the
  // definition again.
  const Statement once = addGlobals(def("f", {assignGlobal(x, one)}));
  EXPECT_EQ(addGlobals(once), def("f", {stmt::Global{{x}}, stmt::Global{{x}}, assignGlobal(x, one)}));
}

TEST(GlobalTargets, EveryKindOfStatement) {
  const Expr x = name("x"), one = intValue("1");
  const Body inner = {assignGlobal(x, one)};
  struct Row {
    std::string what;
    Statement input;
    std::size_t count;
  };
  const std::vector<Row> rows = {
      {"global store", assignGlobal(x, one), 1},
      {"plain store", assign(x, one), 0},
      {"If", ifStmt(x, inner), 1},
      {"Else", elseStmt(inner), 1},
      {"While", stmt::While{x, inner}, 1},
      {"For", stmt::For{x, x, inner}, 1},
      {"Try", tryStmt(inner), 1},
      {"Except", bareExcept(inner), 1},
      {"Finally", finallyStmt(inner), 1},
      {"With", stmt::With{x, std::nullopt, inner}, 1},
      {"Def", def("f", inner), 0},
      {"Class", klass("C", inner), 0},
      {"Decorator", stmt::Decorator{x, def("f", inner)}, 0},
      {"Elif does not occur before the clean-up", stmt::Elif{x, inner}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(globalTargets(row.input).size(), row.count);
  }
}

TEST(RemoveDoubleNot, OnlyWhereTheTruthIsUsed) {
  const Expr x = name("x"), y = name("y");
  auto nots = [](int n, Expr e) {
    for (int i = 0; i < n; ++i) e = notOf(e);
    return e;
  };
  struct Row {
    std::string what;
    int nots;
    int expected;
  };
  const std::vector<Row> rows = {{"none", 0, 0}, {"one", 1, 1}, {"two", 2, 0}, {"three", 3, 1}, {"four", 4, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A condition loses every pair, and the operands of its and, or, not theirs.
    EXPECT_EQ(finishStatement(ifStmt(nots(row.nots, x), {})), ifStmt(nots(row.expected, x), {}));
    EXPECT_EQ(finishStatement(stmt::While{expr::Binary{false, BinOp::BoolOr, nots(row.nots, x), y}, {}}),
              Statement(stmt::While{expr::Binary{false, BinOp::BoolOr, nots(row.expected, x), y}, {}}));
    EXPECT_EQ(finishStatement(stmt::Elif{nots(row.nots, x), {}}), Statement(stmt::Elif{nots(row.expected, x), {}}));
    EXPECT_EQ(removeDoubleNot(expr::Conditianal{nots(row.nots, x), y, y}), Expr(expr::Conditianal{nots(row.expected, x), y, y}));
    // A value keeps them: `not not x` is a bool, x need not be.
    EXPECT_EQ(finishStatement(exprStmt(nots(row.nots, x))), exprStmt(nots(row.nots, x)));
    EXPECT_EQ(finishStatement(ret(expr::Binary{false, BinOp::BoolAnd, nots(row.nots, x), y})),
              ret(expr::Binary{false, BinOp::BoolAnd, nots(row.nots, x), y}));
  }
  // Another unary operator is no negation; a comparison's operands are values.
  const Expr negative = expr::Unary{UnOp::Negative, expr::Unary{UnOp::Negative, x}};
  EXPECT_EQ(finishStatement(ifStmt(negative, {})), ifStmt(negative, {}));
  const Expr compared = expr::Binary{false, BinOp::Equal, notOf(notOf(x)), y};
  EXPECT_EQ(finishStatement(ifStmt(compared, {})), ifStmt(compared, {}));
  // The if clause of a comprehension is a condition; its element is a value.
  const Expr comprehension = expr::Comprehension{Collection::List, itemOf(notOf(notOf(x))),
                                                 {comp::CPFor{x, y}, comp::CPIf{notOf(notOf(x))}}};
  EXPECT_EQ(finishStatement(exprStmt(comprehension)),
            exprStmt(expr::Comprehension{Collection::List, itemOf(notOf(notOf(x))), {comp::CPFor{x, y}, comp::CPIf{x}}}));
}

TEST(FinishStatement, ConditionsEverywhereAndNestedImports) {
  const Expr x = name("x");
  const Statement input = ifStmt(notOf(notOf(x)), {importOf("m", {{"a", "a"}}), importOf("m", {{"b", "b"}}),
                                                    stmt::With{notOf(notOf(x)), notOf(notOf(x)), {ifStmt(notOf(notOf(x)), {})}}});
  const Statement expected = ifStmt(x, {importOf("m", {{"a", "a"}, {"b", "b"}}),
                                        stmt::With{notOf(notOf(x)), notOf(notOf(x)), {ifStmt(x, {})}}});
  EXPECT_EQ(finishStatement(input), expected);
}

TEST(RebuildStatement, FourTraversalsInOrder) {
  const Expr e = name("E"), n = name("n");
  const Statement b = exprStmt(expr::Call{name("b"), {}});
  // An except clause with an as-target deep inside a function: the target moves into the
  // clause first, then the clean-up goes; the function declares its global store; the
  // import assignment becomes an import.
  const Statement input = def(
      "f", {tryStmt({assignGlobal(name("g"), module("m"))}),
            typedExcept(e, {exprStmt(dummy()), assign(n, dummy()), exprStmt(dummy()), tryStmt({b}),
                            finallyStmt({assign(n, none()), stmt::Del{n}})})});
  const Statement expected = def("f", {stmt::Global{{name("g")}}, tryStmt({importOf("m")}), namedExcept(e, n, {b})});
  EXPECT_EQ(rebuildStatement(input), expected);
}

}  // namespace
}  // namespace quorvex
