// Joining the stores of one DUP_TOP-copied value into a multi-target assignment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/chained_stores.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

// A multi-target assignment of each (flag, target) pair. The flag is true where the input used
// assignGlobal, as the "flags kept" row shows.
Statement multi(std::vector<std::pair<bool, Expr>> targets, Expr v) {
  return stmt::MultiAssign{std::move(targets), std::move(v)};
}
// An assignment to a tuple target of n elements, whose element stores follow it in the input.
Statement unpack(std::int64_t n, Expr v) { return assign(expr::TTuple{n}, std::move(v)); }

TEST(ChainedStores, Joining) {
  const Expr a = name("a"), b = name("b"), c = name("c"), d = name("d");
  // One node stored twice is one evaluation; an equal node built apart is two.
  const Expr v = expr::Collection{Collection::List, {}};
  // Equal to v in value but a separate node, so the pass counts it as a second evaluation and does
  // not join it.
  const Expr equal = expr::Collection{Collection::List, {}};
  // A statement that is not a store of v, which ends any run of stores it comes between.
  const Statement other = exprStmt(expr::Call{name("f"), {}});
  // Pass fillers inside a run move after the joined assignment. In the unpack row, the stores to c
  // and d stay after it while b still joins.
  const std::vector<ListPassRow> rows = {
      // The filler Pass statements between the stores stay, after the assignment.
      {"a = b = v", {pass(), assign(a, v), pass(), assign(b, v)}, {pass(), multi({{false, a}, {false, b}}, v), pass()}},
      {"three targets, flags kept", {assignGlobal(a, v), pass(), assign(b, v), assignGlobal(c, v)},
       {multi({{true, a}, {false, b}, {true, c}}, v), pass()}},
      {"an equal value built twice is two assignments", {assign(a, v), assign(b, equal)}, {assign(a, v), assign(b, equal)}},
      {"attribute and subscript targets", {assign(attr(a, "x"), v), pass(), pass(), assign(expr::Index{b, c}, v)},
       {multi({{false, attr(a, "x")}, {false, expr::Index{b, c}}}, v), pass(), pass()}},
      {"a = (c, d) = b = v: the element stores stay after the assignment",
       {assign(a, v), unpack(2, v), assign(c, dummy()), assign(d, star()), assign(b, v), other},
       {multi({{false, a}, {false, expr::TTuple{2}}, {false, b}}, v), assign(c, dummy()), assign(d, star()), other}},
      {"another statement between ends the run", {assign(a, v), other, assign(b, v)}, {assign(a, v), other, assign(b, v)}},
      {"placeholders are never joined", {assign(a, dummy()), assign(b, dummy())}, {assign(a, dummy()), assign(b, dummy())}},
  };
  // Runs joinChainedStores on each row's input and compares the result with the expected list.
  expectListPass(rows, joinChainedStores);
}

// Stores inside an if statement's body are joined the same way as at the top level.
TEST(ChainedStores, NestedBodies) {
  const Expr a = name("a"), b = name("b"), v = expr::Call{name("g"), {}};
  const Body input = {ifStmt(name("c"), {assign(a, v), assign(b, v)}), elseStmt({})};
  const Body expected = {ifStmt(name("c"), {multi({{false, a}, {false, b}}, v)}), elseStmt({})};
  EXPECT_EQ(joinChainedStores(input), expected);
}

}  // namespace
}  // namespace quorvex
