// Imports from the assignments the import instructions leave, joining adjacent imports,
// global declarations from the instructions, double negations, and pass 7 as a whole.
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
  // Built once and shared by every definition this helper makes, so an input and an expected
  // definition built with it hold the same code object.
  static const Ref<Code> code = codeOf({});
  return stmt::Def{name(n), code, ParamData{}, std::move(body)};
}

// The second field is false here and true in fromModule; the rows only turn a module into a
// from-import when it carries true, and only into a plain import when it carries false.
Expr plainModule(std::string m) { return expr::TModule{std::move(m), false}; }
Expr fromModule(std::string m) { return expr::TModule{std::move(m), true}; }
Statement importAs(std::string m, std::string n) { return stmt::ImportAs{std::move(m), std::move(n)}; }

// Each input is an assignment the import instructions leave: a module value, or an attribute chain
// on one, stored into a name.
TEST(RebuildImport, ImportAssignments) {
  struct Row {
    std::string what;
    Statement input;
    Statement expected;
  };
  // A plain module may only be stored into its first component (a.b.c into a) to print as a bare
  // import; any other name needs an attribute chain that spells the rest of the dotted path, so
  // a.b.c as d is attr(attr(a.b.c, b), c). A from-list module takes exactly one attribute, which
  // becomes the imported name, and the stored name becomes its alias.
  const std::vector<Row> rows = {
      {"import m", assign(name("m"), plainModule("m")), importOf("m")},
      {"import a.b.c binds a", assign(name("a"), plainModule("a.b.c")), importOf("a.b.c")},
      {"import m as n", assign(name("n"), plainModule("m")), importAs("m", "n")},
      {"import m in a function, into a global", assignGlobal(name("m"), plainModule("m")), importOf("m")},
      {"import a.b as n", assign(name("n"), attr(plainModule("a.b"), "b")), importAs("a.b", "n")},
      {"import a.b as a", assign(name("a"), attr(plainModule("a.b"), "b")), importAs("a.b", "a")},
      {"import a.b.c as d", assign(name("d"), attr(attr(plainModule("a.b.c"), "b"), "c")), importAs("a.b.c", "d")},
      {"from m import x", assign(name("x"), attr(fromModule("m"), "x")), importOf("m", {{"x", "x"}})},
      {"from m import x as y", assign(name("y"), attr(fromModule("m"), "x")), importOf("m", {{"x", "y"}})},
      {"from a.b import b takes the attribute", assign(name("b"), attr(fromModule("a.b"), "b")),
       importOf("a.b", {{"b", "b"}})},
      {"from a.b.c import c as d", assign(name("d"), attr(fromModule("a.b.c"), "c")), importOf("a.b.c", {{"c", "d"}})},
      {"from . import x", assign(name("x"), attr(fromModule("."), "x")), importOf(".", {{"x", "x"}})},
      {"from ..p import x as y", assign(name("y"), attr(fromModule("..p"), "x")), importOf("..p", {{"x", "y"}})},
      // Shapes no compiler writes stay assignments rather than print an import of another meaning.
      {"a dotted module into another name than its first component", assign(name("n"), plainModule("a.b")),
       assign(name("n"), plainModule("a.b"))},
      {"a chain that is not the submodule path", assign(name("n"), attr(plainModule("a.b"), "c")),
       assign(name("n"), attr(plainModule("a.b"), "c"))},
      {"two attributes of a from-list module", assign(name("n"), attr(attr(fromModule("m"), "a"), "b")),
       assign(name("n"), attr(attr(fromModule("m"), "a"), "b"))},
      {"a from-list module itself", assign(name("m"), fromModule("m")), assign(name("m"), fromModule("m"))},
      {"a module stored into an attribute", assign(attr(name("o"), "m"), plainModule("m")),
       assign(attr(name("o"), "m"), plainModule("m"))},
      {"an attribute of something else", assign(name("y"), attr(name("m"), "x")), assign(name("y"), attr(name("m"), "x"))},
      {"other statements", exprStmt(plainModule("m")), exprStmt(plainModule("m"))},
  };
  // Each row is checked twice: once for the rewrite, and once more on the expected statement.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(rebuildImport(row.input), row.expected);
    // A rebuilt import, or an assignment left alone, must come back unchanged, so the pass can
    // meet its own output without harm.
    EXPECT_EQ(rebuildImport(row.expected), row.expected) << "second application";
  }
}

// Only neighbouring from-imports of one module with explicit names join; their name pairs are
// appended in statement order.
TEST(MergeImports, AdjacentImportsOfOneModule) {
  // An expression statement on a from-list module, used in the rows as a statement that sits
  // between imports and breaks a run.
  const Statement pop = exprStmt(fromModule("m"));
  // A star import is its own run: it never joins the import before it nor the one after.
  const Statement starM = importOf("m", {{"*", "*"}});
  // The last row shows that runs are found independently on each side of another statement, each
  // joining only its own module.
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

// A code object whose instructions store and delete global names.
Ref<Code> storing(const std::vector<std::pair<OpCode, std::int64_t>>& ops, std::vector<std::string> names) {
  // Each instruction's argument indexes into names, the table the global store and delete
  // instructions refer to.
  return codeOf(ops, std::move(names));
}

// Only STORE_GLOBAL and DELETE_GLOBAL make targets; LOAD_GLOBAL, STORE_NAME and STORE_FAST in the
// first row give none.
TEST(GlobalTargets, StoresAndDeletesInTheInstructions) {
  struct Row {
    std::string what;
    Ref<Code> code;
    std::vector<std::string> expected;
  };
  // Three hundred copies of one name, so that only the folded index of the extended-argument row
  // reaches a distinct entry.
  std::vector<std::string> many(300, "n");
  // EXTENDED_ARG 1 followed by STORE_GLOBAL 2 folds to 1 * 256 + 2 = 258, the one slot that is not
  // n.
  many[258] = "far";
  // In the second row y is deleted before x is stored and then stored again, yet comes out once
  // and first: order is by first store or delete, and repeats drop out. Index 5 on a one-name
  // table is passed over rather than failing.
  const std::vector<Row> rows = {
      {"none", storing({{OpCode::LOAD_GLOBAL, 0}, {OpCode::STORE_NAME, 0}, {OpCode::STORE_FAST, 0}}, {"x"}), {}},
      {"a store and a delete, each once, in first-store order",
       storing({{OpCode::DELETE_GLOBAL, 1}, {OpCode::STORE_GLOBAL, 0}, {OpCode::STORE_GLOBAL, 1}}, {"x", "y"}),
       {"y", "x"}},
      {"an extended argument is folded", storing({{OpCode::EXTENDED_ARG, 1}, {OpCode::STORE_GLOBAL, 2}}, many), {"far"}},
      {"an index past the names is skipped", storing({{OpCode::STORE_GLOBAL, 5}, {OpCode::STORE_GLOBAL, 0}}, {"x"}),
       {"x"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<Expr> expected;
    // globalTargets returns expressions, so the expected names are wrapped the same way before
    // comparing.
    for (const auto& n : row.expected) expected.push_back(name(n));
    EXPECT_EQ(globalTargets(*row.code), expected);
  }
}

TEST(GlobalReads, NamesReadAsGlobalsAndUnboundByName) {
  // Indexes used by the rows: 0 __name__, 1 __module__, 2 a, 3 b, 4 AssertionError, 5 c.
  const std::vector<std::string> names = {"__name__", "__module__", "a", "b", "AssertionError", "c"};
  struct Row {
    std::string what;
    std::vector<std::pair<OpCode, std::int64_t>> ops;
    std::vector<std::string> globalReads, unboundNameReads;
  };
  // First row: LOAD_GLOBAL on 3, 2, 3 gives a, b in table order rather than load order, with the
  // repeat of b dropped; LOAD_NAME on 5 and 2 gives a, c, since nothing binds them by name. Second
  // row: b is stored by name before its load and a is deleted after its load, so both count as
  // bound; c is only stored through STORE_GLOBAL, so its name load stays unbound.
  const std::vector<Row> rows = {
      {"global and name loads once each, in the order of the name table",
       {{OpCode::LOAD_GLOBAL, 3}, {OpCode::LOAD_NAME, 5}, {OpCode::LOAD_GLOBAL, 2}, {OpCode::LOAD_GLOBAL, 3},
        {OpCode::LOAD_NAME, 2}},
       {"a", "b"}, {"a", "c"}},
      {"a name stored or deleted by name is bound, before or after the load",
       {{OpCode::STORE_NAME, 3}, {OpCode::LOAD_NAME, 3}, {OpCode::LOAD_NAME, 2}, {OpCode::DELETE_NAME, 2},
        {OpCode::LOAD_NAME, 5}, {OpCode::STORE_GLOBAL, 5}},
       {}, {"c"}},
      {"a class body's opening load of __name__ is the compiler's",
       {{OpCode::LOAD_NAME, 0}, {OpCode::STORE_NAME, 1}, {OpCode::LOAD_NAME, 2}}, {}, {"a"}},
      {"a later load of __name__ is a read", {{OpCode::LOAD_NAME, 2}, {OpCode::LOAD_NAME, 0}}, {}, {"__name__", "a"}},
      {"an assert's AssertionError after its jump is the compiler's",
       {{OpCode::LOAD_NAME, 2}, {OpCode::POP_JUMP_IF_TRUE, 8}, {OpCode::LOAD_GLOBAL, 4}, {OpCode::RAISE_VARARGS, 1},
        {OpCode::LOAD_NAME, 2}, {OpCode::POP_JUMP_IF_FALSE, 14}, {OpCode::LOAD_GLOBAL, 4}},
       {}, {"a"}},
      {"elsewhere AssertionError is read", {{OpCode::LOAD_GLOBAL, 4}, {OpCode::RAISE_VARARGS, 1}}, {"AssertionError"}, {}},
      {"an extended argument is folded", {{OpCode::EXTENDED_ARG, 0}, {OpCode::LOAD_GLOBAL, 2}}, {"a"}, {}},
      {"an index past the names is skipped", {{OpCode::LOAD_GLOBAL, 9}, {OpCode::LOAD_NAME, 9}, {OpCode::STORE_NAME, 9}},
       {}, {}},
  };
  // The same name table serves every row; only the instructions change.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Ref<Code> code = codeOf(row.ops, names);
    EXPECT_EQ(globalReads(*code), row.globalReads);
    EXPECT_EQ(unboundNameReads(*code), row.unboundNameReads);
  }
}

TEST(AddGlobals, OneDeclarationAfterTheLeadingStatements) {
  // x is stored and y deleted as globals, giving the two targets in the order x, y that both
  // declares.
  const Ref<Code> code = storing({{OpCode::STORE_GLOBAL, 0}, {OpCode::DELETE_GLOBAL, 1}}, {"x", "y"});
  const Statement doc = exprStmt(expr::Value{BasicType::Str, "'doc'"});
  // A __future__ import, which like a first docstring stays ahead of the inserted declaration.
  const Statement future = importOf("__future__", {{"annotations", "annotations"}});
  const Statement body = assign(name("z"), intValue("1"));
  const Statement both = stmt::Global{{name("x"), name("y")}};
  // When a global statement already sits where the declaration would go, only the missing names
  // are appended to it, so Global{y} becomes Global{y, x}. A y declared later in the body still
  // counts as declared, so the new head declaration holds only x and the later one stays as it
  // was. An import of any other module does not move the insertion point.
  const std::vector<ListPassRow> rows = {
      {"at the head", {body}, {both, body}},
      {"an empty body", {}, {both}},
      {"after the docstring", {doc, body}, {doc, both, body}},
      {"after the future imports", {doc, future, future, body}, {doc, future, future, both, body}},
      {"not after another import", {importOf("os"), body}, {both, importOf("os"), body}},
      {"a string not first is no docstring", {body, doc}, {both, body, doc}},
      {"only the names not declared yet, joined to the declaration in place", {stmt::Global{{name("y")}}, body},
       {stmt::Global{{name("y"), name("x")}}, body}},
      {"a declaration later in the body is not joined", {body, stmt::Global{{name("y")}}},
       {stmt::Global{{name("x")}}, body, stmt::Global{{name("y")}}}},
      {"all declared already", {both, body}, {both, body}},
  };
  expectListPass(rows, [&](const Body& b) { return addGlobals(*code, b); });
  // With no global stores or deletes, the body comes back as it was and no empty declaration is
  // added.
  const Ref<Code> none = storing({{OpCode::STORE_NAME, 0}}, {"x"});
  EXPECT_EQ(addGlobals(*none, {body}), Body{body});
}

TEST(RemoveDoubleNot, OnlyWhereTheTruthIsUsed) {
  const Expr x = name("x"), y = name("y");
  // Wraps e in n negations, the outermost added last.
  auto nots = [](int n, Expr e) {
    for (int i = 0; i < n; ++i) e = notOf(e);
    return e;
  };
  struct Row {
    std::string what;
    int nots;
    int expected;
  };
  // In a condition the expected count is the input count modulo 2: pairs vanish and a single
  // negation stays.
  const std::vector<Row> rows = {{"none", 0, 0}, {"one", 1, 1}, {"two", 2, 0}, {"three", 3, 1}, {"four", 4, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A condition loses every pair, and the operands of its and, or, not theirs.
    EXPECT_EQ(finishStatement(ifStmt(nots(row.nots, x), {})), ifStmt(nots(row.expected, x), {}));
    // The left operand of an or inside a while condition is itself treated as a condition.
    EXPECT_EQ(finishStatement(stmt::While{expr::Binary{false, BinOp::BoolOr, nots(row.nots, x), y}, {}}),
              Statement(stmt::While{expr::Binary{false, BinOp::BoolOr, nots(row.expected, x), y}, {}}));
    EXPECT_EQ(finishStatement(stmt::Elif{nots(row.nots, x), {}}), Statement(stmt::Elif{nots(row.expected, x), {}}));
    // removeDoubleNot applied directly to a conditional expression strips the pairs from its test
    // and leaves both branches alone.
    EXPECT_EQ(removeDoubleNot(expr::Conditianal{nots(row.nots, x), y, y}), Expr(expr::Conditianal{nots(row.expected, x), y, y}));
    // A value keeps them: `not not x` is a bool, x need not be.
    EXPECT_EQ(finishStatement(exprStmt(nots(row.nots, x))), exprStmt(nots(row.nots, x)));
    // An and operand inside a returned value keeps every negation, since the result of the and is
    // the value returned.
    EXPECT_EQ(finishStatement(ret(expr::Binary{false, BinOp::BoolAnd, nots(row.nots, x), y})),
              ret(expr::Binary{false, BinOp::BoolAnd, nots(row.nots, x), y}));
  }
  // Another unary operator is no negation; a comparison's operands are values.
  const Expr negative = expr::Unary{UnOp::Negative, expr::Unary{UnOp::Negative, x}};
  // Two Negative operators are kept as they are: only not pairs are removed.
  EXPECT_EQ(finishStatement(ifStmt(negative, {})), ifStmt(negative, {}));
  const Expr compared = expr::Binary{false, BinOp::Equal, notOf(notOf(x)), y};
  // The operands of == are compared as values, so not not x stays inside them even though the
  // comparison sits in a condition.
  EXPECT_EQ(finishStatement(ifStmt(compared, {})), ifStmt(compared, {}));
  // The if clause of a comprehension is a condition; its element is a value.
  const Expr comprehension = expr::Comprehension{Collection::List, itemOf(notOf(notOf(x))),
                                                 {comp::CPFor{x, y}, comp::CPIf{notOf(notOf(x))}}};
  // Only the CPIf clause loses its pair; the element itemOf(not not x) keeps it.
  EXPECT_EQ(finishStatement(exprStmt(comprehension)),
            exprStmt(expr::Comprehension{Collection::List, itemOf(notOf(notOf(x))), {comp::CPFor{x, y}, comp::CPIf{x}}}));
}

// finishStatement reaches the if's condition, joins the two imports in its body, and finishes the
// nested if inside the with body, while the with's context and target, being values, keep their
// double negations.
TEST(FinishStatement, ConditionsEverywhereAndNestedImports) {
  const Expr x = name("x");
  const Statement input = ifStmt(notOf(notOf(x)), {importOf("m", {{"a", "a"}}), importOf("m", {{"b", "b"}}),
                                                    stmt::With{notOf(notOf(x)), notOf(notOf(x)), {ifStmt(notOf(notOf(x)), {})}}});
  const Statement expected = ifStmt(x, {importOf("m", {{"a", "a"}, {"b", "b"}}),
                                        stmt::With{notOf(notOf(x)), notOf(notOf(x)), {ifStmt(x, {})}}});
  EXPECT_EQ(finishStatement(input), expected);
}

// The whole clause body collapses to b: the leading pops, the dummy store of n, and the try whose
// finally rebinds and deletes n all go.
TEST(RebuildStatement, ThreeTraversalsInOrder) {
  const Expr e = name("E"), n = name("n");
  const Statement b = exprStmt(expr::Call{name("b"), {}});
  // An except clause with an as-target deep inside a function: the target moves into the
  // clause first, then the clean-up goes; the import assignment becomes an import.
  const Statement input = def(
      "f", {tryStmt({assignGlobal(name("m"), plainModule("m"))}),
            typedExcept(e, {exprStmt(dummy()), assign(n, dummy()), exprStmt(dummy()), tryStmt({b}),
                            finallyStmt({assign(n, none()), stmt::Del{n}})})});
  // The global store of a module inside the function becomes a plain import, as in the
  // rebuildImport rows.
  const Statement expected = def("f", {tryStmt({importOf("m")}), namedExcept(e, n, {b})});
  EXPECT_EQ(rebuildStatement(input), expected);
}

}  // namespace
}  // namespace quorvex
