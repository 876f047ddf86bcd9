// Typed except clauses read out of the one bare handler the block builders make, and the
// removal of the as-target clean-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/rebuild_except_as.h"
#include "statements/split_excepts.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

// Builds a call of the named function with no arguments. The tests use these calls only as
// distinct markers, so they can check where each body ends up.
Statement call(const std::string& f) { return exprStmt(expr::Call{name(f), {}}); }
// Stands at the head of a clause body, in the place of the statement that drops the caught value.
// rebuildExceptAs only matches a body that starts with this statement (see the "no pop first"
// row).
Statement pop() { return exprStmt(dummy()); }
// This is the only condition shape that splitExcepts reads as a type test. A match against
// emptyStack, or an Equal comparison, keeps the whole handler bare.
Expr test(const std::string& type) { return exceptionMatch(dummy(), name(type)); }

TEST(SplitExcepts, ClausesFromTheHandler) {
  const Statement a = call("a"), b1 = call("b1"), b2 = call("b2"), b3 = call("b3"), after = call("after");
  // This is the finally of an as-target: it sets the name to None, then deletes it. In these rows
  // splitExcepts carries it over untouched, since only rebuildExceptAs removes it.
  const Statement cleanup = finallyStmt({assign(name("n"), none()), stmt::Del{name("n")}});
  // A handler is split only where each type test is followed by its Else. Each If level gives one
  // typed clause, the innermost Else body gives a bare clause unless it is empty, and statements
  // that follow an Else come after all the clauses, innermost level first.
  const std::vector<ListPassRow> rows = {
      {"empty list", {}, {}},
      {"a bare handler without tests stays one bare clause", {tryStmt({a}), bareExcept({pop(), b1})},
       {tryStmt({a}), bareExcept({pop(), b1})}},
      {"a bare handler with an empty body is removed", {tryStmt({a}), bareExcept({}), after}, {tryStmt({a}), after}},
      {"the worked example: typed, typed with target, bare",
       {tryStmt({a}), bareExcept({ifStmt(test("E1"), {pop(), b1}),
                                  elseStmt({ifStmt(test("E2"), {pop(), assign(name("n"), dummy()), pop(), tryStmt({b2}), cleanup}),
                                            elseStmt({pop(), b3})})})},
       {tryStmt({a}), typedExcept(name("E1"), {pop(), b1}),
        typedExcept(name("E2"), {pop(), assign(name("n"), dummy()), pop(), tryStmt({b2}), cleanup}), bareExcept({pop(), b3})}},
      {"an empty innermost else gives no bare clause", {bareExcept({ifStmt(test("E"), {b1}), elseStmt({})})},
       {typedExcept(name("E"), {b1})}},
      {"statements after an Else follow the clauses, innermost level first",
       {bareExcept({ifStmt(test("E1"), {b1}), elseStmt({ifStmt(test("E2"), {b2}), elseStmt({}), call("inner")}), call("outer")}),
        after},
       {typedExcept(name("E1"), {b1}), typedExcept(name("E2"), {b2}), call("inner"), call("outer"), after}},
      {"after a clause that returns, the next test is the rest of the handler: it stays a clause",
       {tryStmt({a}), bareExcept({ifStmt(test("E1"), {pop(), stmt::Return{name("x")}}), elseStmt({}),
                                  ifStmt(test("E2"), {pop(), b2}), elseStmt({})}),
        after},
       {tryStmt({a}), typedExcept(name("E1"), {pop(), stmt::Return{name("x")}}), typedExcept(name("E2"), {pop(), b2}),
        after}},
      {"after a clause that raises, a bare clause's code stays a bare clause",
       {tryStmt({a}), bareExcept({ifStmt(test("E1"), {pop(), stmt::Raise{name("x")}}), elseStmt({}), pop(), b3}), after},
       {tryStmt({a}), typedExcept(name("E1"), {pop(), stmt::Raise{name("x")}}), bareExcept({pop(), b3}), after}},
      {"after a clause whose try/finally returns (an as-target), the next test stays a clause",
       {bareExcept({ifStmt(test("E1"), {pop(), tryStmt({stmt::Return{name("x")}}), cleanup}), elseStmt({}),
                    ifStmt(test("E2"), {b2}), elseStmt({})})},
       {typedExcept(name("E1"), {pop(), tryStmt({stmt::Return{name("x")}}), cleanup}), typedExcept(name("E2"), {b2})}},
      {"a clause body whose if returns on one arm only goes on: what follows the tests stays after them",
       {bareExcept({ifStmt(test("E1"), {ifStmt(name("c"), {stmt::Return{name("x")}}), elseStmt({})}), elseStmt({}),
                    call("rest")})},
       {typedExcept(name("E1"), {ifStmt(name("c"), {stmt::Return{name("x")}}), elseStmt({})}), call("rest")}},
      {"a test of TEmptyStack is no type test", {bareExcept({ifStmt(exceptionMatch(emptyStack(), name("E")), {b1}), elseStmt({b2})})},
       {bareExcept({ifStmt(exceptionMatch(emptyStack(), name("E")), {b1}), elseStmt({b2})})}},
      {"another comparison is no type test",
       {bareExcept({ifStmt(expr::Binary{false, BinOp::Equal, dummy(), name("E")}, {b1}), elseStmt({b2})})},
       {bareExcept({ifStmt(expr::Binary{false, BinOp::Equal, dummy(), name("E")}, {b1}), elseStmt({b2})})}},
      {"a type test without its Else keeps the whole handler", {bareExcept({ifStmt(test("E"), {b1}), b2})},
       {bareExcept({ifStmt(test("E"), {b1}), b2})}},
      {"a type test as the last statement keeps the whole handler", {bareExcept({ifStmt(test("E"), {b1})})},
       {bareExcept({ifStmt(test("E"), {b1})})}},
      {"clauses that already have a type pass through", {typedExcept(name("E"), {b1}), namedExcept(name("E"), name("e"), {b2})},
       {typedExcept(name("E"), {b1}), namedExcept(name("E"), name("e"), {b2})}},
      {"a bare handler in a nested body is left for the nested pass", {ifStmt(name("c"), {bareExcept({})})},
       {ifStmt(name("c"), {bareExcept({})})}},
  };
  // splitExcepts works on one statement list only. The last row shows that a bare handler inside
  // an If body is left for the nested pass.
  expectListPass(rows, splitExcepts);
}

// splitExceptsNested has to reach the handler two levels down, through a While body and then an If
// body, and rewrite it there.
TEST(SplitExcepts, NestedBodiesAtEveryDepth) {
  const Statement handler = bareExcept({ifStmt(test("E"), {call("b")}), elseStmt({})});
  const Statement nested = stmt::While{name("c"), {ifStmt(name("d"), {tryStmt({call("a")}), handler})}};
  const Statement expected =
      stmt::While{name("c"), {ifStmt(name("d"), {tryStmt({call("a")}), typedExcept(name("E"), {call("b")})})}};
  EXPECT_EQ(splitExceptsNested(nested), expected);
  // Running the pass again on its own output must change nothing, so a repeated pass is harmless.
  EXPECT_EQ(splitExceptsNested(expected), expected) << "second application";
  // The statement itself is no list: a bare handler given alone stays as it is.
  EXPECT_EQ(splitExceptsNested(handler), handler);
}

// rebuildExceptAs replaces a clause body of exactly three statements (the pop, a try, then a
// finally that starts by assigning None) with the body of that try. Any other shape comes back
// unchanged.
TEST(RebuildExceptAs, CleanUpOfAnAsTarget) {
  const Statement b = call("b");
  const Statement reset = assign(name("e"), none());
  const Statement del = stmt::Del{name("e")};
  struct Row {
    std::string what;
    Statement input;
    Statement expected;
  };
  // The bare clause row shows that the clause's type and target are not checked. A finally of just
  // the None assignment, with no Del, is enough for the match.
  const std::vector<Row> rows = {
      {"the three-statement form", namedExcept(name("E"), name("e"), {pop(), tryStmt({b}), finallyStmt({reset, del})}),
       namedExcept(name("E"), name("e"), {b})},
      {"the clause is carried over unlooked-at", bareExcept({pop(), tryStmt({b}), finallyStmt({reset})}), bareExcept({b})},
      {"a fourth statement keeps the try/finally",
       namedExcept(name("E"), name("e"), {pop(), tryStmt({b}), finallyStmt({reset, del}), b}),
       namedExcept(name("E"), name("e"), {pop(), tryStmt({b}), finallyStmt({reset, del}), b})},
      {"a finally that does not start with an assignment of None",
       namedExcept(name("E"), name("e"), {pop(), tryStmt({b}), finallyStmt({del})}),
       namedExcept(name("E"), name("e"), {pop(), tryStmt({b}), finallyStmt({del})})},
      {"an empty finally", namedExcept(name("E"), name("e"), {pop(), tryStmt({b}), finallyStmt({})}),
       namedExcept(name("E"), name("e"), {pop(), tryStmt({b}), finallyStmt({})})},
      {"no pop first", namedExcept(name("E"), name("e"), {b, tryStmt({b}), finallyStmt({reset})}),
       namedExcept(name("E"), name("e"), {b, tryStmt({b}), finallyStmt({reset})})},
      {"not an except clause", ifStmt(name("c"), {pop(), tryStmt({b}), finallyStmt({reset})}),
       ifStmt(name("c"), {pop(), tryStmt({b}), finallyStmt({reset})})},
  };
  // Each row is also applied a second time to its expected output, which must stay as it is. This
  // covers inputs that already had their clean-up removed.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(rebuildExceptAs(row.input), row.expected);
    EXPECT_EQ(rebuildExceptAs(row.expected), row.expected) << "second application";
  }
}

}  // namespace
}  // namespace quorvex
