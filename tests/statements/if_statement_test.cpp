// Branches in expressions: and/or values, conditional expressions, chained comparisons and
// negations, on blocks made by hand (as the structuring delivers them after clean-up) and on
// whole code objects laid out as Python 3.7 compiles them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/textual_form.h"
#include "statements/block_builder.h"
#include "statements/decompile.h"
#include "statements/if_statement.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

enum N : std::int64_t { A, B, C, D, R };

Ref<Code> tables() { return Code{0, 0, 0, {"a", "b", "c", "d", "r"}, {}, {}, {}, {}, InstructionList::ready({})}; }

using Ops = std::vector<std::pair<OpCode, std::int64_t>>;

bool jumpsOnTrue(OpCode op) { return op == OpCode::POP_JUMP_IF_TRUE || op == OpCode::JUMP_IF_TRUE_OR_POP; }

BlockP at(std::int64_t row, Block b) { return BlockRecord{row, std::move(b), OpCode::NOP, Target{target::TNone{}}, true}; }
BlockP basicAt(std::int64_t row, Ops ops) { return at(row, block::BBasic{instructionsOf(ops, row)}); }
BlockP loadAt(std::int64_t row, N n) { return basicAt(row, {{OpCode::LOAD_NAME, n}}); }
BlockP returnAt(std::int64_t row, N n) { return basicAt(row, {{OpCode::LOAD_NAME, n}, {OpCode::RETURN_VALUE, 0}}); }

// The cleaned block of a test at ROW that ends in JUMP: its own instructions, and the
// clean-up's UNARY_NOT in place of a jump taken on true.
Cond testAt(std::int64_t row, OpCode jump, Ops ops) {
  if (jumpsOnTrue(jump)) ops.push_back({OpCode::UNARY_NOT, 0});
  return cond::CBlock{BlockRecord{row, block::BBasic{instructionsOf(ops, row)}, jump, Target{target::TBranch{row + 4, 100}}, false}};
}
Cond testOf(std::int64_t row, OpCode jump, N n) { return testAt(row, jump, {{OpCode::LOAD_NAME, n}}); }

BlockP branchAt(std::int64_t row, bool keep, Cond c, Blocks fall, Blocks jump) {
  return at(row, block::BIf{keep, std::move(c), std::move(fall), std::move(jump)});
}

std::vector<std::string> shownStack(const Build& state) {
  std::vector<std::string> out;
  for (const auto& e : getStack(state)) out.push_back(show(e));
  return out;
}

const std::string a = "Name \"a\"", b = "Name \"b\"", c = "Name \"c\"", d = "Name \"d\"", r = "Name \"r\"";
std::string bin(const std::string& op, const std::string& l, const std::string& rt) {
  return "Binary False " + op + " (" + l + ") (" + rt + ")";
}
std::string notOf(const std::string& e) { return "Unary Not (" + e + ")"; }

Body withoutFiller(const Body& body) {
  Body out;
  for (const auto& s : body)
    if (!is<stmt::Pass>(s)) out.push_back(s);
  return out;
}

struct Row {
  std::string what;
  bool keep;
  Cond condition;
  Blocks fall;
  Blocks jump;
  std::vector<std::string> statements;  // without the filler Pass statements
  std::vector<std::string> after;
};

void runRows(const std::vector<Row>& rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto built = ifStatement(putStack(startBuild(tables()), {name("r")}), row.keep, row.condition, row.fall, row.jump);
    EXPECT_EQ(shown(withoutFiller(built.value)), row.statements);
    EXPECT_EQ(shownStack(built.state), row.after);
  }
}

TEST(IfStatement, AndOrValuesKeepTheSenseOfTheirJump) {
  using enum OpCode;
  runRows({
      {"a and b", true, testOf(0, JUMP_IF_FALSE_OR_POP, A), {loadAt(4, B)}, {}, {}, {bin("BoolAnd", a, b), r}},
      {"a or b: the clean-up's negation is no part of the value", true, testOf(0, JUMP_IF_TRUE_OR_POP, A),
       {loadAt(4, B)}, {}, {}, {bin("BoolOr", a, b), r}},
      {"not a and b keeps its not: not True and 'b' is False", true,
       testAt(0, JUMP_IF_FALSE_OR_POP, {{LOAD_NAME, A}, {UNARY_NOT, 0}}), {loadAt(4, B)}, {}, {},
       {bin("BoolAnd", notOf(a), b), r}},
      {"not a or b", true, testAt(0, JUMP_IF_TRUE_OR_POP, {{LOAD_NAME, A}, {UNARY_NOT, 0}}), {loadAt(4, B)}, {}, {},
       {bin("BoolOr", notOf(a), b), r}},
      {"a or b or c is written left-associated", true, testOf(0, JUMP_IF_TRUE_OR_POP, A),
       {branchAt(4, true, testOf(4, JUMP_IF_TRUE_OR_POP, B), {loadAt(8, C)}, {})}, {}, {},
       {bin("BoolOr", bin("BoolOr", a, b), c), r}},
      {"a and (b or c) keeps its parentheses", true, testOf(0, JUMP_IF_FALSE_OR_POP, A),
       {branchAt(4, true, testOf(4, JUMP_IF_TRUE_OR_POP, B), {loadAt(8, C)}, {})}, {}, {},
       {bin("BoolAnd", a, bin("BoolOr", b, c)), r}},
      // The compiler turns a jump to a RETURN_VALUE into one: the value goes to the code after
      // the branch, which returns it, or is returned where the jump arm holds the return.
      {"an arm that returns, the return after the branch", true, testOf(0, JUMP_IF_FALSE_OR_POP, A),
       {returnAt(4, B)}, {}, {}, {bin("BoolAnd", a, b), r}},
      {"an arm that returns, the return in the jump arm", true, testOf(0, JUMP_IF_FALSE_OR_POP, A), {returnAt(4, B)},
       {basicAt(8, {{RETURN_VALUE, 0}})}, {"Return (" + bin("BoolAnd", a, b) + ")"}, {r}},
  });
}

TEST(IfStatement, TestsThatShareTheirContinuationAreAndOr) {
  using enum OpCode;
  // (a and b) or c: a's failure and b's fall-through both lead to c; the copy of c in b's arm is not built.
  auto keepB = [](OpCode jump) { return Blocks{branchAt(4, true, testOf(4, jump, B), {loadAt(8, C)}, {})}; };
  const Cond andOrTest = testOf(0, POP_JUMP_IF_FALSE, A), orAndTest = testOf(0, POP_JUMP_IF_TRUE, A);
  const Blocks andOrFall = keepB(JUMP_IF_TRUE_OR_POP), orAndFall = keepB(JUMP_IF_FALSE_OR_POP);
  const Cond otherTest = andOrTest;
  const Blocks otherFall = andOrFall;
  // (a and b and c) or d: the inner test fails where the pending one after it does.
  Blocks andAndOr = {branchAt(4, false, testOf(4, POP_JUMP_IF_FALSE, B),
                              {branchAt(8, true, testOf(8, JUMP_IF_TRUE_OR_POP, C), {loadAt(12, D)}, {})}, {loadAt(12, D)})};
  runRows({
      {"(a and b) or c", false, andOrTest, andOrFall, {loadAt(8, C)}, {}, {bin("BoolOr", bin("BoolAnd", a, b), c), r}},
      {"(a or b) and c", false, orAndTest, orAndFall, {loadAt(8, C)}, {}, {bin("BoolAnd", bin("BoolOr", a, b), c), r}},
      {"(a and b and c) or d", false, testOf(0, POP_JUMP_IF_FALSE, A), andAndOr, {loadAt(12, D)}, {},
       {bin("BoolOr", bin("BoolAnd", bin("BoolAnd", a, b), c), d), r}},
      // Continuing elsewhere, it is a conditional expression whose arm is an or.
      {"(b or c) if a else d", false, otherTest, otherFall, {loadAt(12, D)}, {},
       {"Conditianal (" + a + ") (" + bin("BoolOr", b, c) + ") (" + d + ")", r}},
      {"(a and b) or c returned", false, andOrTest, andOrFall, {returnAt(8, C)},
       {"Return (" + bin("BoolOr", bin("BoolAnd", a, b), c) + ")"}, {r}},
  });
}

TEST(IfStatement, ConditionalExpressions) {
  using enum OpCode;
  const std::string bIfAElseC = "Conditianal (" + a + ") (" + b + ") (" + c + ")";
  runRows({
      {"b if a else c", false, testOf(0, POP_JUMP_IF_FALSE, A), {loadAt(4, B)}, {loadAt(8, C)}, {}, {bIfAElseC, r}},
      {"b if not a else c: the condition holds when the fall-through arm runs", false, testOf(0, POP_JUMP_IF_TRUE, A),
       {loadAt(4, B)}, {loadAt(8, C)}, {}, {"Conditianal (" + notOf(a) + ") (" + b + ") (" + c + ")", r}},
      {"both arms return", false, testOf(0, POP_JUMP_IF_FALSE, A), {returnAt(4, B)}, {returnAt(8, C)},
       {"Return (" + bIfAElseC + ")"}, {r}},
      // One arm returns (its jump to the RETURN_VALUE became one), the other leaves its value
      // for that RETURN_VALUE; code after a return in the same arm is never reached.
      {"one arm returns, the other leaves its value", false, testOf(0, POP_JUMP_IF_FALSE, A), {loadAt(4, B)},
       {returnAt(8, C), loadAt(12, D)}, {}, {bIfAElseC, r}},
      // `a if b else c` inside an arm: the arm's if statement around a return and the value after it.
      {"d and (b if a else c)", true, testOf(0, JUMP_IF_FALSE_OR_POP, D),
       {branchAt(4, false, testOf(4, POP_JUMP_IF_FALSE, A), {returnAt(8, B)}, {}), loadAt(12, C)}, {}, {},
       {bin("BoolAnd", d, bIfAElseC), r}},
      {"an arm that returns beside an empty arm is an if statement", false, testOf(0, POP_JUMP_IF_FALSE, A),
       {returnAt(4, B)}, {}, {"If (" + a + ") [Pass,Return (" + b + ")]", "Else []"}, {r}},
      {"an arm with a statement is an if statement", false, testOf(0, POP_JUMP_IF_FALSE, A),
       {basicAt(4, {{LOAD_NAME, B}, {POP_TOP, 0}})}, {loadAt(8, C)}, {"If (" + a + ") [Pass,Expr (" + b + ")]", "Else [Pass]"},
       {r}},
  });
}

// x, y, DUP_TOP, ROT_THREE, COMPARE_OP: the first link of a chain, the copy of y under it.
Ops link(N x, N y, std::int64_t op) {
  return {{OpCode::LOAD_NAME, x}, {OpCode::LOAD_NAME, y}, {OpCode::DUP_TOP, 0}, {OpCode::ROT_THREE, 0}, {OpCode::COMPARE_OP, op}};
}

TEST(IfStatement, ChainedComparisonValues) {
  using enum OpCode;
  const std::string abc = "CompareChain (" + a + ") [(Less," + b + "),(LessEqual," + c + ")]";
  const BlockP cleanup = basicAt(12, {{ROT_TWO, 0}, {POP_TOP, 0}});
  runRows({
      {"a < b <= c: the jump arm drops the copy of b", true, testAt(0, JUMP_IF_FALSE_OR_POP, link(A, B, 0)),
       {basicAt(8, {{LOAD_NAME, C}, {COMPARE_OP, 1}})}, {cleanup}, {}, {abc, r}},
      {"returned, the clean-up after the branch finds a placeholder for the copy", true,
       testAt(0, JUMP_IF_FALSE_OR_POP, link(A, B, 0)), {basicAt(8, {{LOAD_NAME, C}, {COMPARE_OP, 1}, {RETURN_VALUE, 0}})}, {},
       {}, {abc, "TDummy", r}},
      {"returned, the clean-up in the jump arm", true, testAt(0, JUMP_IF_FALSE_OR_POP, link(A, B, 0)),
       {basicAt(8, {{LOAD_NAME, C}, {COMPARE_OP, 1}, {RETURN_VALUE, 0}})},
       {basicAt(12, {{ROT_TWO, 0}, {POP_TOP, 0}, {RETURN_VALUE, 0}})}, {"Return (" + abc + ")"}, {r}},
      {"a < b <= c < d", true, testAt(0, JUMP_IF_FALSE_OR_POP, link(A, B, 0)),
       {branchAt(8, true, testAt(8, JUMP_IF_FALSE_OR_POP, {{LOAD_NAME, C}, {DUP_TOP, 0}, {ROT_THREE, 0}, {COMPARE_OP, 1}}),
                 {basicAt(16, {{LOAD_NAME, D}, {COMPARE_OP, 0}, {RETURN_VALUE, 0}})}, {})},
       {}, {}, {"CompareChain (" + a + ") [(Less," + b + "),(LessEqual," + c + "),(Less," + d + ")]", "TDummy", r}},
      // Written out, b is loaded twice: two nodes, no chain.
      {"a < b and b <= c", true, testAt(0, JUMP_IF_FALSE_OR_POP, {{LOAD_NAME, A}, {LOAD_NAME, B}, {COMPARE_OP, 0}}),
       {basicAt(8, {{LOAD_NAME, B}, {LOAD_NAME, C}, {COMPARE_OP, 1}})}, {}, {},
       {bin("BoolAnd", bin("Less", a, b), bin("LessEqual", b, c)), r}},
  });
}

TEST(IfStatement, ChainedComparisonTheStructuringCouldNotFold) {
  using enum OpCode;
  // if a < b < c: return r, where the second comparison's test stands in the fall-through arm
  // (a branch in c kept the tests apart) and the jump arm drops the copy of b.
  const BlockP second = branchAt(8, false, testAt(8, POP_JUMP_IF_FALSE, {{LOAD_NAME, C}, {COMPARE_OP, 0}}),
                                 {returnAt(12, R)}, {});
  const std::string chain = "CompareChain (" + a + ") [(Less," + b + "),(Less," + c + ")]";
  runRows({
      {"one if statement, b evaluated once", false, testAt(0, POP_JUMP_IF_FALSE, link(A, B, 0)), {second},
       {basicAt(16, {{POP_TOP, 0}})}, {"If (" + chain + ") [Pass,Return (" + r + ")]", "Else []"}, {r}},
      {"the test of a conditional expression: d if a < b < c else a", false, testAt(0, POP_JUMP_IF_FALSE, link(A, B, 0)),
       {branchAt(8, false, testAt(8, POP_JUMP_IF_FALSE, {{LOAD_NAME, C}, {COMPARE_OP, 0}}), {loadAt(12, D)}, {loadAt(16, A)})},
       {basicAt(20, {{POP_TOP, 0}, {LOAD_NAME, A}})}, {}, {"Conditianal (" + chain + ") (" + d + ") (" + a + ")", r}},
  });
  // Read apart, b would be evaluated twice (once more in the jump arm's drop): refused.
  std::string message = "no failure";
  try {
    ifStatement(putStack(startBuild(tables()), {name("r")}), false, testAt(0, POP_JUMP_IF_FALSE, link(A, B, 0)), {second},
                {basicAt(16, {{POP_TOP, 0}, {LOAD_NAME, D}, {POP_TOP, 0}})});
  } catch (const Failure& failure) {
    message = failure.message();
  }
  EXPECT_EQ(message, "popBranch: A chained comparison could not be rebuilt.");
}

TEST(Conditions, ChainsAndNegations) {
  using enum OpCode;
  struct CondRow {
    std::string what;
    Cond condition;
    std::string value;
  };
  const Cond firstLink = testAt(0, POP_JUMP_IF_FALSE, link(A, B, 0));
  const std::vector<CondRow> rows = {
      {"the links of a chain tested one after the other",
       cond::CAnd{firstLink, testAt(8, POP_JUMP_IF_FALSE, {{LOAD_NAME, C}, {COMPARE_OP, 0}})},
       "CompareChain (" + a + ") [(Less," + b + "),(Less," + c + ")]"},
      {"its negation, as `or` merges it", cond::COr{cond::CNot{firstLink}, testAt(8, POP_JUMP_IF_TRUE, {{LOAD_NAME, C}, {COMPARE_OP, 0}})},
       notOf("CompareChain (" + a + ") [(Less," + b + "),(Less," + c + ")]")},
      {"the negation of a jump-if-true test is its value, no `not not`", cond::CNot{testOf(0, POP_JUMP_IF_TRUE, A)}, a},
      {"a negation written in the source stays", cond::CNot{testAt(0, POP_JUMP_IF_TRUE, {{LOAD_NAME, A}, {UNARY_NOT, 0}})},
       notOf(a)},
      {"a negation goes inward where that leaves fewer", cond::CNot{cond::COr{cond::CNot{testOf(0, POP_JUMP_IF_FALSE, A)},
                                                                             testOf(4, POP_JUMP_IF_TRUE, B)}},
       bin("BoolAnd", a, b)},
      {"and stays under its not otherwise", cond::CNot{cond::CAnd{testOf(0, POP_JUMP_IF_FALSE, A), testOf(4, POP_JUMP_IF_FALSE, B)}},
       notOf(bin("BoolAnd", a, b))},
      {"`not a or not b` is `not (a and b)`: one negation, and no `not` right over an is or in test",
       cond::COr{testOf(0, POP_JUMP_IF_TRUE, A), testOf(4, POP_JUMP_IF_TRUE, B)}, notOf(bin("BoolAnd", a, b))},
      {"`not a and not b` is `not (a or b)`", cond::CAnd{testOf(0, POP_JUMP_IF_TRUE, A), testOf(4, POP_JUMP_IF_TRUE, B)},
       notOf(bin("BoolOr", a, b))},
      {"one negated operand stays as it is", cond::COr{testOf(0, POP_JUMP_IF_TRUE, A), testOf(4, POP_JUMP_IF_FALSE, B)},
       bin("BoolOr", notOf(a), b)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto built = buildCondition(putStack(startBuild(tables()), {name("r")}), row.condition);
    EXPECT_EQ(shownStack(built.state), (std::vector<std::string>{row.value, r}));
  }
}

TEST(ReturnedValue, IfStatementsAroundReturnsAreConditionalExpressions) {
  const Expr x = name("a"), y = name("b"), z = name("c"), t = name("d"), e = name("e");
  const Statement other = exprStmt(expr::Call{name("f"), {}});
  auto cond = [](Expr c, Expr p, Expr q) { return Expr(expr::Conditianal{std::move(c), std::move(p), std::move(q)}); };
  auto notOf = [](Expr v) { return Expr(expr::Unary{UnOp::Not, std::move(v)}); };
  struct ValueRow {
    std::string what;
    Body body;
    std::optional<Expr> expected;
  };
  const std::vector<ValueRow> rows = {
      {"a lone return", {ret(x)}, x},
      {"if, empty else, return", {ifStmt(y, {ret(x)}), elseStmt({}), ret(z)}, cond(y, x, z)},
      {"the else holds the return", {ifStmt(y, {ret(x)}), elseStmt({ret(z)})}, cond(y, x, z)},
      {"a if b else c if d else e", {ifStmt(y, {ret(x)}), elseStmt({}), ifStmt(t, {ret(z)}), elseStmt({}), ret(e)},
       cond(y, x, cond(t, z, e))},
      {"(a if b else c) if d else e", {ifStmt(t, {ifStmt(y, {ret(x)}), elseStmt({}), ret(z)}), elseStmt({}), ret(e)},
       cond(t, cond(y, x, z), e)},
      {"filler Pass statements count for nothing", {pass(), ifStmt(y, {pass(), ret(x)}), elseStmt({pass()}), ret(z)}, cond(y, x, z)},
      {"another statement", {ifStmt(y, {other, ret(x)}), elseStmt({}), ret(z)}, std::nullopt},
      {"a path without a return", {ifStmt(y, {ret(x)}), elseStmt({})}, std::nullopt},
      {"an if arm that does something else", {ifStmt(y, {other}), elseStmt({}), ret(z)}, std::nullopt},
      // A test whose arms meet at once is what the compiler leaves of `x or True`: it is still
      // made, before the value. `if b: pass` jumps when b is false, and so does the test of
      // `not b or True`.
      {"a test whose arms meet at once", {ifStmt(y, {}), elseStmt({}), ret(z)},
       cond(expr::Binary{false, BinOp::BoolOr, notOf(y), expr::Value{BasicType::Bool, "True"}}, z, z)},
      {"... without an else", {ifStmt(y, {pass()}), ret(z)},
       cond(expr::Binary{false, BinOp::BoolOr, notOf(y), expr::Value{BasicType::Bool, "True"}}, z, z)},
      {"... negated: the negation goes", {ifStmt(notOf(y), {pass()}), ret(z)},
       cond(expr::Binary{false, BinOp::BoolOr, y, expr::Value{BasicType::Bool, "True"}}, z, z)},
      {"... before a conditional expression", {ifStmt(t, {}), ifStmt(y, {ret(x)}), elseStmt({}), ret(z)},
       cond(expr::Binary{false, BinOp::BoolOr, notOf(t), expr::Value{BasicType::Bool, "True"}}, cond(y, x, z),
            cond(y, x, z))},
      {"... with an else that does something", {ifStmt(y, {}), elseStmt({other}), ret(z)}, std::nullopt},
      // What follows a return is never reached (the structuring lets a return fall through).
      {"code after the return", {ret(x), ret(y), other}, x},
      {"empty", {}, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(returnedValue(row.body), row.expected);
  }
}

// return (p0 and q0) or (p1 and q1) or … as Python 3.7 compiles it: each p pops and jumps
// to the next pair on false (the peephole optimiser's form of the and's jump to the or's),
// each q keeps its value and jumps to the return on true; the last pair is a plain and.
Ref<Code> orOfAnds(int n) {
  Ops ops;
  std::vector<std::string> names;
  const std::int64_t end = 8 * (n - 1) + 6;
  for (int i = 0; i < n; ++i) {
    names.push_back("p" + std::to_string(i));
    names.push_back("q" + std::to_string(i));
    const bool last = i == n - 1;
    ops.push_back({OpCode::LOAD_NAME, 2 * i});
    ops.push_back(last ? std::pair{OpCode::JUMP_IF_FALSE_OR_POP, end} : std::pair{OpCode::POP_JUMP_IF_FALSE, std::int64_t{8} * (i + 1)});
    ops.push_back({OpCode::LOAD_NAME, 2 * i + 1});
    if (!last) ops.push_back({OpCode::JUMP_IF_TRUE_OR_POP, end});
  }
  ops.push_back({OpCode::RETURN_VALUE, 0});
  return codeOf(ops, names);
}

// while w: x = (p0 and q0) or … ; return x — the same tests inside a loop body, whose segment
// jumps back to the loop head.
Ref<Code> orOfAndsInLoop(int n) {
  Ops ops;
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) {
    names.push_back("p" + std::to_string(i));
    names.push_back("q" + std::to_string(i));
  }
  names.push_back("w");
  names.push_back("x");
  const auto w = static_cast<std::int64_t>(2 * n), x = w + 1;
  const std::int64_t body = 6;                       // SETUP_LOOP, LOAD w, POP_JUMP_IF_FALSE
  const std::int64_t store = body + 8 * (n - 1) + 6;  // where the value is stored
  const std::int64_t exit = store + 4;                // after STORE_NAME x, JUMP_ABSOLUTE
  ops.push_back({OpCode::SETUP_LOOP, exit});  // to the row after POP_BLOCK
  ops.push_back({OpCode::LOAD_NAME, w});
  ops.push_back({OpCode::POP_JUMP_IF_FALSE, exit});
  for (int i = 0; i < n; ++i) {
    const bool last = i == n - 1;
    ops.push_back({OpCode::LOAD_NAME, 2 * i});
    ops.push_back(last ? std::pair{OpCode::JUMP_IF_FALSE_OR_POP, store}
                       : std::pair{OpCode::POP_JUMP_IF_FALSE, body + std::int64_t{8} * (i + 1)});
    ops.push_back({OpCode::LOAD_NAME, 2 * i + 1});
    if (!last) ops.push_back({OpCode::JUMP_IF_TRUE_OR_POP, store});
  }
  ops.push_back({OpCode::STORE_NAME, x});
  ops.push_back({OpCode::JUMP_ABSOLUTE, 2});
  ops.push_back({OpCode::POP_BLOCK, 0});
  ops.push_back({OpCode::LOAD_NAME, x});
  ops.push_back({OpCode::RETURN_VALUE, 0});
  return codeOf(ops, names);
}

// The expected value: the pairs joined by `or`, left-associated, as the source wrote them.
Expr orOfAndsValue(int n) {
  auto pair = [](int i) {
    return Expr(expr::Binary{false, BinOp::BoolAnd, name("p" + std::to_string(i)), name("q" + std::to_string(i))});
  };
  Expr value = pair(0);
  for (int i = 1; i < n; ++i) value = expr::Binary{false, BinOp::BoolOr, value, pair(i)};
  return value;
}

// Each test is read once: the copies of the later pairs that the structuring puts in both
// arms of every test are never built, so time and text grow with the number of pairs, not
// with 2 to its power (20 pairs took over a minute and gigabytes when each copy was built).
// The limit is many times what 200 pairs take under the sanitizers on a loaded two-core
// machine (about 2 s), and nothing near what the copies would take.
constexpr double kAndOrSeconds = 30.0;
TEST(Decompile, AndOrValuesTakeTimeAndSpaceLinearInTheirTests) {
  for (int n : {20, 200}) {
    SCOPED_TRACE(n);
    auto started = std::chrono::steady_clock::now();
    Body body = withoutFiller(decompile(orOfAnds(n)));
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0], ret(orOfAndsValue(n)));
    EXPECT_LT(show(body[0]).size(), static_cast<std::size_t>(80 * n));
    EXPECT_LT(seconds, kAndOrSeconds);
  }
}

TEST(Decompile, AndOrValuesInALoopBodyTakeTimeLinearInTheirTests) {
  for (int n : {20, 200}) {
    SCOPED_TRACE(n);
    auto started = std::chrono::steady_clock::now();
    Body body = withoutFiller(decompile(orOfAndsInLoop(n)));
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(body.size(), 2u);
    const auto* loop = getIf<stmt::While>(body[0]);
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(loop->body.size(), 1u);
    EXPECT_EQ(loop->body[0], assign(name("x"), orOfAndsValue(n)));
    EXPECT_LT(seconds, kAndOrSeconds);
  }
}

// return 0 <= x <= 9: the clean-up after the chain (ROT_TWO, POP_TOP, RETURN_VALUE) drops a
// placeholder, and what it returns is the chain.
TEST(Decompile, ReturnedChainLeavesNoStrayStatement) {
  Ref<Code> code = codeOf({{OpCode::LOAD_CONST, 0},
                           {OpCode::LOAD_NAME, 0},
                           {OpCode::DUP_TOP, 0},
                           {OpCode::ROT_THREE, 0},
                           {OpCode::COMPARE_OP, 1},
                           {OpCode::JUMP_IF_FALSE_OR_POP, 18},
                           {OpCode::LOAD_CONST, 1},
                           {OpCode::COMPARE_OP, 1},
                           {OpCode::RETURN_VALUE, 0},
                           {OpCode::ROT_TWO, 0},
                           {OpCode::POP_TOP, 0},
                           {OpCode::RETURN_VALUE, 0}},
                          {"x"}, {}, {value::VBasic{"int", "0"}, value::VBasic{"int", "9"}});
  const std::string chain = "CompareChain (Value Int \"0\") [(LessEqual,Name \"x\"),(LessEqual,Value Int \"9\")]";
  EXPECT_EQ(shown(withoutFiller(decompile(code))), (std::vector<std::string>{"Expr TDummy", "Return (" + chain + ")"}));
}

}  // namespace
}  // namespace quorvex
