// Folding of unpacking assignments into tuple targets, at the top level and in nested
// bodies, with its one failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/failure.h"
#include "statements/assign_tuples.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

// An assignment to a TTuple placeholder with count n. The statements that follow supply its
// elements.
Statement unpack(std::int64_t n, Expr v) { return assign(expr::TTuple{n}, std::move(v)); }

TEST(AssignTuples, Folding) {
  const Expr a = name("a"), b = name("b"), c = name("c"), v = name("v");
  const Statement other = exprStmt(expr::Call{name("f"), {}});
  // Each element is the next store of a dummy (a plain element) or a star (a starred element). An
  // inner unpacking takes its own stores and counts as one element. A count of 0 or less, or no
  // stores left, gives the tuple of what is available. A chain fills its unpacked targets in
  // order.
  const std::vector<ListPassRow> rows = {
      {"empty list", {}, {}},
      {"a, b = v", {unpack(2, v), assign(a, dummy()), assign(b, dummy()), other},
       {assign(tupleOf({itemOf(a), itemOf(b)}), v), other}},
      {"a, *b, c = v", {unpack(3, v), assign(a, dummy()), assign(b, star()), assign(c, dummy())},
       {assign(tupleOf({itemOf(a), unpackOf(b), itemOf(c)}), v)}},
      {"TTuple 0 takes nothing", {unpack(0, v), other}, {assign(tupleOf({}), v), other}},
      {"a negative count takes nothing", {unpack(-1, v), other}, {assign(tupleOf({}), v), other}},
      {"at the end of the list: the empty tuple", {other, unpack(2, v)}, {other, assign(tupleOf({}), v)}},
      {"fewer stores than the count: all that follow", {unpack(3, v), assign(a, dummy())}, {assign(tupleOf({itemOf(a)}), v)}},
      {"(a, (b, c)) = v: the inner unpacking is one element",
       {unpack(2, v), assign(a, dummy()), unpack(2, dummy()), assign(b, dummy()), assign(c, dummy())},
       {assign(tupleOf({itemOf(a), itemOf(tupleOf({itemOf(b), itemOf(c)}))}), v)}},
      {"a, *(b, c) = v: a starred inner tuple",
       {unpack(2, v), assign(a, dummy()), unpack(2, star()), assign(b, dummy()), assign(c, dummy())},
       {assign(tupleOf({itemOf(a), unpackOf(tupleOf({itemOf(b), itemOf(c)}))}), v)}},
      {"the flag of the unpacking stays, the elements' flags go",
       {stmt::Assign{true, expr::TTuple{1}, v}, assignGlobal(a, dummy())},
       {stmt::Assign{true, tupleOf({itemOf(a)}), v}}},
      {"element targets of any kind", {unpack(2, v), assign(attr(a, "x"), dummy()), assign(expr::Index{a, b}, dummy())},
       {assign(tupleOf({itemOf(attr(a, "x")), itemOf(expr::Index{a, b})}), v)}},
      {"a = (b, c) = (d, *e) = v: a chain's unpacked targets take their stores in order",
       {stmt::MultiAssign{{{false, a}, {false, expr::TTuple{2}}, {true, expr::TTuple{2}}}, v}, assign(b, dummy()),
        assign(c, dummy()), assign(name("d"), dummy()), assign(name("e"), star()), other},
       {stmt::MultiAssign{{{false, a},
                           {false, tupleOf({itemOf(b), itemOf(c)})},
                           {true, tupleOf({itemOf(name("d")), unpackOf(name("e"))})}},
                          v},
        other}},
      {"nested bodies are left alone", {ifStmt(c, {unpack(1, v), assign(a, dummy())})},
       {ifStmt(c, {unpack(1, v), assign(a, dummy())})}},
  };
  // expectListPass applies assignTuples to the top-level list only, which is why the nested-body
  // row is unchanged.
  expectListPass(rows, assignTuples);
}

TEST(AssignTuples, NestedBodiesAtEveryDepth) {
  const Expr a = name("a"), b = name("b"), v = name("v");
  const Statement input = stmt::For{dummy(), v, {unpack(2, dummy()), assign(a, dummy()), assign(b, dummy()),
                                                  ifStmt(a, {unpack(1, b), assign(a, dummy())})}};
  const Statement expected = stmt::For{dummy(), v, {assign(tupleOf({itemOf(a), itemOf(b)}), dummy()),
                                                     ifStmt(a, {assign(tupleOf({itemOf(a)}), b)})}};
  // assignTuplesNested folds inside a for body and the if within it.
  EXPECT_EQ(assignTuplesNested(input), expected);
  // A second application must leave the folded form unchanged.
  EXPECT_EQ(assignTuplesNested(expected), expected) << "second application";
}

TEST(AssignTuples, AnElementThatIsNoPlaceholderStoreFails) {
  const Expr a = name("a"), v = name("v");
  struct Row {
    std::string what;
    Body input;
  };
  const std::vector<Row> rows = {
      {"an expression statement among the elements", {unpack(2, v), exprStmt(dummy()), assign(a, dummy())}},
      {"a store of another value", {unpack(1, v), assign(a, name("w"))}},
      {"in a nested body", {ifStmt(a, {unpack(1, v), stmt::Pass{}})}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    try {
      Body top = assignTuples(row.input);
      // The top level comes first, then every statement nested, so a fault inside an if body is
      // reached too.
      for (const auto& s : top) assignTuplesNested(s);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      // Each kind of bad element gives the same message and the same reported module.
      EXPECT_EQ(failure.message(), "assignTuples: Expected dummy or star assignment.");
      ASSERT_TRUE(failure.site().has_value());
      EXPECT_EQ(failure.site()->module, "Language.Python.Decompile.Build.Transform");
    }
  }
}

}  // namespace
}  // namespace quorvex
