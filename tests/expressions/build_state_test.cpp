/*
 * Tests the build state: a stack of expressions together with the tables of one code object. push
 * and pop return new Build values and leave the given one unchanged, so several branches can start
 * from one state. Builder is a mutable working copy whose finish hands back a state that reuses
 * the untouched cells below its deepest pop. popN repeats an action, putStack and getStack swap
 * the whole stack, and runBuild starts empty and keeps only the result. Table look-ups fail at or
 * past the end with checked messages, and fail with a plain failure for negative indexes.
 */
#include "expressions/build_state.h"

#include <gtest/gtest.h>

#include "expression_test_support.h"

namespace quorvex::test {
namespace {

// An empty code object, for tests that touch only the stack.
Ref<Code> noTables() { return makeCode({}); }

TEST(BuildState, PushAndPopFollowTheStackDiscipline) {
  // b is pushed first and a second, so a is on top and is listed first.
  Build s = push(push(startBuild(noTables()), nm("b")), nm("a"));
  EXPECT_EQ(shownStack(s), (std::vector<std::string>{R"(Name "a")", R"(Name "b")"}));
  // pop returns the taken value and the new state; a.state holds only b.
  auto a = pop(s);
  EXPECT_EQ(show(a.value), R"(Name "a")");
  auto b = pop(a.state);
  EXPECT_EQ(show(b.value), R"(Name "b")");
  EXPECT_TRUE(b.state.stack.empty());
  // Popping an empty stack yields the marker and leaves the stack empty, again and again.
  auto e1 = pop(b.state);
  EXPECT_EQ(show(e1.value), "TEmptyStack");
  EXPECT_TRUE(e1.state.stack.empty());
  auto e2 = pop(e1.state);
  EXPECT_EQ(show(e2.value), "TEmptyStack");
  EXPECT_TRUE(e2.state.stack.empty());
}

TEST(BuildState, EarlierStatesStayValidAfterLaterActions) {
  Build base = push(startBuild(noTables()), nm("x"));
  Build left = push(base, nm("l"));
  // right starts from base with x popped, then gains r1 and r2; neither step touches base.
  Build right = pop(base).state;
  right = push(push(right, nm("r1")), nm("r2"));
  EXPECT_EQ(shownStack(base), (std::vector<std::string>{R"(Name "x")"}));
  EXPECT_EQ(shownStack(left), (std::vector<std::string>{R"(Name "l")", R"(Name "x")"}));
  EXPECT_EQ(shownStack(right), (std::vector<std::string>{R"(Name "r2")", R"(Name "r1")"}));
  // Re-running the same action from the earlier state gives the same result.
  EXPECT_EQ(shownStack(push(base, nm("l"))), shownStack(left));
}

// The working state of a block: the cells it hands back below its deepest pop are the very
// cells it began on (a branch arm is recognised by them), every value still pushed has a new one,
// and a copy steps apart from the original.
TEST(Builder, HandsBackTheOldCellsBelowItsDeepestPop) {
  const Build start = push(push(push(startBuild(noTables()), nm("c")), nm("b")), nm("a"));
  // The cells under a (b, c) and under b (only c), kept to check which cells a finished Builder
  // reuses.
  const Stack belowA = pop(start).state.stack;
  const Stack belowB = pop(pop(start).state).state.stack;

  Builder pushedAndPopped(start);
  pushedAndPopped.push(nm("x"));
  EXPECT_EQ(show(pushedAndPopped.pop()), R"(Name "x")");
  // sameAs checks cell identity, not equal content. Pushing and popping x leaves the very stack
  // Builder started on.
  EXPECT_TRUE(std::move(pushedAndPopped).finish().stack.sameAs(start.stack));

  Builder replaced(start);
  EXPECT_EQ(show(replaced.pop()), R"(Name "a")");
  EXPECT_EQ(show(replaced.pop()), R"(Name "b")");
  replaced.push(nm("y"));
  replaced.push(nm("z"));
  Build after = std::move(replaced).finish();
  EXPECT_EQ(shownStack(after), (std::vector<std::string>{R"(Name "z")", R"(Name "y")", R"(Name "c")"}));
  // b was the deepest pop, so the c cell under it is reused while y and z get new cells.
  EXPECT_TRUE(after.stack.rest().rest().sameAs(belowB));
  EXPECT_FALSE(after.stack.rest().sameAs(belowA));

  Builder original(start);
  Builder copy = original;
  EXPECT_EQ(copy.popN(5).size(), 5u);  // two past the bottom: TEmptyStack, the stack stays empty
  // The stack is already empty, so a further pop yields the marker again.
  EXPECT_EQ(show(copy.pop()), "TEmptyStack");
  copy.push(nm("w"));
  EXPECT_EQ(shownStack(copy.state()), (std::vector<std::string>{R"(Name "w")"}));
  // The copy's pops left the original untouched, and it finishes on start's own cells.
  EXPECT_TRUE(std::move(original).finish().stack.sameAs(start.stack));
  EXPECT_EQ(shownStack(start), (std::vector<std::string>{R"(Name "a")", R"(Name "b")", R"(Name "c")"}));
}

TEST(BuildState, PopNRunsTheActionCountTimes) {
  // a is on top of b.
  Build ab = putStack(startBuild(noTables()), {nm("a"), nm("b")});
  struct Row {
    std::int64_t count;
    std::vector<std::string> results;
    std::size_t left;
  };
  // A zero or negative count runs nothing and leaves both values. A count of 3 gives a TEmptyStack
  // third value. results list values in pop order.
  const std::vector<Row> rows = {
      {0, {}, 2},
      {-1, {}, 2},
      {1, {R"(Name "a")"}, 1},
      {2, {R"(Name "a")", R"(Name "b")"}, 0},
      {3, {R"(Name "a")", R"(Name "b")", "TEmptyStack"}, 0},
  };
  for (const auto& row : rows) {
    auto r = popN(ab, row.count, pop);
    EXPECT_EQ(shownList(r.value), row.results) << row.count;
    EXPECT_EQ(r.state.stack.size(), row.left) << row.count;
  }
  int runs = 0;
  // Counts calls, to prove popN runs the action exactly count times.
  auto counted = [&runs](const Build& s) {
    ++runs;
    return pop(s);
  };
  popN(ab, 0, counted);
  popN(ab, -5, counted);
  EXPECT_EQ(runs, 0);
  popN(ab, 4, counted);
  EXPECT_EQ(runs, 4);
}

TEST(BuildState, PutStackThenGetStackGivesTheListBack) {
  const std::vector<Expr> list = {nm("top"), empty(), nm("bottom")};
  // putStack replaces the whole stack, dropping "old". The marker in the list round-trips as an
  // ordinary element.
  Build s = putStack(push(startBuild(noTables()), nm("old")), list);
  EXPECT_EQ(shownList(getStack(s)), shownList(list));
  EXPECT_EQ(shownList(getStack(putStack(s, {}))), std::vector<std::string>{});
}

TEST(BuildState, RunBuildReturnsTheResultAndStartsEmpty) {
  auto code = makeCode({.names = {"n"}});
  // runBuild starts on an empty stack over code's tables and returns only the value; the two
  // values left behind are discarded.
  auto result = runBuild(code, [](const Build& s) {
    EXPECT_TRUE(s.stack.empty());
    Build more = push(push(s, nm("left")), nm("behind"));
    // Name 0 is "n", so the result is "n!".
    return Built<std::string>{getName(more, 0) + "!", more};
  });
  EXPECT_EQ(result, "n!");
}

TEST(BuildState, LookUpsIndexTheirTables) {
  auto code = makeCode({.names = {"n0", "n1"},
                        .vars = {"v0"},
                        .cell = {"c0", "c1"},
                        .free = {"f0"},
                        .consts = {vInt("7"), vNone()}});
  Build s = startBuild(code);
  EXPECT_EQ(getName(s, 0), "n0");
  EXPECT_EQ(getName(s, 1), "n1");
  EXPECT_EQ(getVar(s, 0), "v0");
  EXPECT_EQ(getDeref(s, 0), "c0");
  EXPECT_EQ(getDeref(s, 1), "c1");
  EXPECT_EQ(getDeref(s, 2), "f0");
  // getConst gives the stored Value, shown as VBasic, not an expression.
  EXPECT_EQ(show(getConst(s, 0)), R"(VBasic Int "7")");
  EXPECT_EQ(show(getConst(s, 1)), "VNone");
  // getName also accepts a code object directly.
  EXPECT_EQ(getName(*code, 1), "n1");
  // A look-up never touches the stack.
  Build withX = push(s, nm("x"));
  getName(withX, 0);
  EXPECT_EQ(shownStack(withX), (std::vector<std::string>{R"(Name "x")"}));
}

TEST(BuildState, LookUpsFailAtAndPastTheEnd) {
  auto code = makeCode({.names = {"n0", "n1"}, .vars = {"v0"}, .cell = {"c0", "c1"}, .free = {"f0"}});
  Build s = startBuild(code);
  struct Row {
    std::function<void()> lookUp;
    std::string message;
    int line;
    int column;
  };
  // Each failing index is the table size: 2 names, 1 variable, 2 cells plus 1 free, and no
  // constants, so index 0 fails. The argument-free error functions report the same message and
  // location as the failing look-ups.
  const std::vector<Row> rows = {
      {[&] { getName(s, 2); }, "getName: Invalid name index.", 48, 32},
      {[&] { getName(s, 99); }, "getName: Invalid name index.", 48, 32},
      {[&] { getVar(s, 1); }, "getVar: Invalid variable name index.", 54, 31},
      {[&] { getDeref(s, 3); }, "getDeref: Invalid cell or free variable index.", 60, 33},
      {[&] { getConst(s, 0); }, "getConst: Invalid constant index.", 66, 33},
      {[] { getNameError(); }, "getName: Invalid name index.", 48, 32},
      {[] { getDerefError(); }, "getDeref: Invalid cell or free variable index.", 60, 33},
  };
  for (const auto& row : rows) expectCheck(failureOf(row.lookUp), row.message, kMonadModule, row.line, row.column);
}

TEST(BuildState, NegativeIndexFailsInTheListIndexing) {
  Build s = startBuild(makeCode({.names = {"n"}, .vars = {"v"}, .cell = {"c"}, .consts = {vNone()}}));
  for (const auto& lookUp : std::vector<std::function<void()>>{[&] { getName(s, -1); }, [&] { getVar(s, -1); },
                                                                [&] { getDeref(s, -1); }, [&] { getConst(s, -1); }}) {
    // Negative indexes give a plain failure without a checked location, unlike the out-of-range
    // ones.
    expectPlain(failureOf(lookUp), "Prelude.!!: negative index");
  }
}

TEST(BuildState, ALongStackIsReleasedWithoutDeepRecursion) {
  Build s = startBuild(noTables());
  // A chain of 300,000 cells.
  for (int i = 0; i < 300'000; ++i) s = push(s, nm("x"));
  EXPECT_EQ(s.stack.size(), 300'000u);
  Build shared = pop(s).state;
  // Reassigning s frees only its top cell, since shared still holds the rest. The test passes only
  // if releasing those 299,999 cells, when shared leaves scope, does not recurse once per cell.
  s = startBuild(noTables());
  EXPECT_EQ(shared.stack.size(), 299'999u);
}

}  // namespace
}  // namespace quorvex::test
