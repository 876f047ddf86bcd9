/*
 * Checks how binary and unary operators print through showExpr: the symbol for each operator, the
 * precedence levels that binOpPrecedence and unOpPrecedence return, and the parentheses those
 * levels produce around nested operands. showExpr takes a context level first, and an operand is
 * wrapped when its own level is below what its position asks for. Context 0 wraps nothing here,
 * and 16 or 17 wraps each listed operator. A last case makes both operands fail to show which one
 * is printed first.
 */
#include "printing/operators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/expr_fixtures.h"
#include "printing/show_expr.h"

namespace quorvex {
namespace {

using namespace fixtures;

// Each BinOp is checked twice: once through the bin fixture and once with the in-place flag set,
// and both must give the same text.
TEST(Operators, EverySymbolPrintsWithOneSpaceOnEachSide) {
  struct Case {
    BinOp op;
    std::string expected;
  };
  std::vector<Case> cases = {
      {BinOp::Less, "a < b"},         {BinOp::LessEqual, "a <= b"},
      {BinOp::Equal, "a == b"},       {BinOp::NotEqual, "a != b"},
      {BinOp::Greater, "a > b"},      {BinOp::GreaterEqual, "a >= b"},
      {BinOp::In, "a in b"},          {BinOp::NotIn, "a not in b"},
      {BinOp::Is, "a is b"},          {BinOp::IsNot, "a is not b"},
      {BinOp::ExceptionMatch, "a exception match b"},
      {BinOp::BAD, "a BAD b"},        {BinOp::Add, "a + b"},
      {BinOp::And, "a & b"},          {BinOp::FloorDivide, "a // b"},
      {BinOp::LeftShift, "a << b"},   {BinOp::MatrixMultiply, "a @ b"},
      {BinOp::Modulo, "a % b"},       {BinOp::Multiply, "a * b"},
      {BinOp::Or, "a | b"},           {BinOp::Power, "a ** b"},
      {BinOp::RightShift, "a >> b"},  {BinOp::Subtract, "a - b"},
      {BinOp::Divide, "a / b"},       {BinOp::XOr, "a ^ b"},
      {BinOp::BoolAnd, "a and b"},    {BinOp::BoolOr, "a or b"},
  };
  // The table size is pinned, so a row dropped or added by mistake fails here before any printing
  // is compared.
  ASSERT_EQ(cases.size(), 27u);
  for (const auto& k : cases) {
    EXPECT_EQ(showExpr(0, bin(k.op, a, b)), k.expected);
    // The in-place flag changes nothing.
    EXPECT_EQ(showExpr(0, Expr(expr::Binary{true, k.op, a, b})), k.expected);
  }
  struct UnCase {
    UnOp op;
    std::string expected;
  };
  std::vector<UnCase> unary = {
      {UnOp::Invert, "~a"}, {UnOp::Negative, "-a"}, {UnOp::Not, "not a"}, {UnOp::Positive, "+a"}};
  for (const auto& k : unary) EXPECT_EQ(showExpr(0, un(k.op, a)), k.expected);
}

// Each triple gives the operator's own level and the least level its left and right operands need.
// Add's {10, 10, 11} lets a left Add or Subtract (10) stay bare but wraps a right one, since 10 <
// 11: a - b - c, a - (b - c). Power's {15, 16, 15} reverses this, so it groups to the right.
// Comparisons and BAD ask 6 on both sides, so one comparison nested in another is always wrapped.
TEST(Operators, PrecedenceTablesHoldPythonsLevels) {
  struct Case {
    BinOp op;
    BinOpPrecedence levels;
  };
  std::vector<Case> cases = {
      {BinOp::Less, {5, 6, 6}},      {BinOp::BAD, {5, 6, 6}},          {BinOp::Add, {10, 10, 11}},
      {BinOp::And, {8, 8, 8}},       {BinOp::FloorDivide, {12, 12, 13}}, {BinOp::LeftShift, {9, 9, 10}},
      {BinOp::Or, {6, 6, 6}},        {BinOp::Power, {15, 16, 15}},     {BinOp::XOr, {7, 7, 7}},
      {BinOp::BoolAnd, {3, 3, 3}},   {BinOp::BoolOr, {2, 2, 2}},       {BinOp::Divide, {12, 12, 13}},
  };
  for (const auto& k : cases) {
    auto p = binOpPrecedence(k.op);
    EXPECT_EQ(p.own, k.levels.own) << showName(k.op);
    EXPECT_EQ(p.left, k.levels.left) << showName(k.op);
    EXPECT_EQ(p.right, k.levels.right) << showName(k.op);
  }
  // Not owns 4, below the comparisons' 5, so not a < b needs no parentheses. Negative asks only 14
  // of its operand, so a Power (15) under it stays bare: -a ** b.
  EXPECT_EQ(unOpPrecedence(UnOp::Not).own, 4);
  EXPECT_EQ(unOpPrecedence(UnOp::Negative).operand, 14);
}

// Each expected text follows from the triples. A Divide left of Multiply is bare because
// Multiply's left asks 12 and Divide owns 12. Floor division right of Multiply is wrapped because
// the right asks 13. Power's left asks 16, so (-a) ** b keeps its parentheses, since Negative owns
// 14. BoolAnd asks only 3 on each side, so both groupings of and print as a and b and c.
TEST(Operators, ParenthesesFollowTheLevels) {
  using B = BinOp;
  using U = UnOp;
  struct Case {
    Expr e;
    std::string expected;
  };
  std::vector<Case> cases = {
      {bin(B::Subtract, a, bin(B::Subtract, b, c)), "a - (b - c)"},
      {bin(B::Subtract, bin(B::Subtract, a, b), c), "a - b - c"},
      {bin(B::Subtract, a, bin(B::Add, b, c)), "a - (b + c)"},
      {bin(B::Add, a, bin(B::Subtract, b, c)), "a + (b - c)"},
      {bin(B::Add, a, bin(B::Add, b, c)), "a + (b + c)"},
      {bin(B::Add, bin(B::Add, a, b), c), "a + b + c"},
      {bin(B::Add, bin(B::Subtract, a, b), c), "a - b + c"},
      {bin(B::Divide, a, bin(B::Multiply, b, c)), "a / (b * c)"},
      {bin(B::Divide, a, bin(B::MatrixMultiply, b, c)), "a / (b @ c)"},
      {bin(B::Multiply, a, bin(B::FloorDivide, b, c)), "a * (b // c)"},
      {bin(B::Multiply, bin(B::Divide, a, b), c), "a / b * c"},
      {bin(B::Modulo, a, bin(B::Modulo, b, c)), "a % (b % c)"},
      {bin(B::Multiply, bin(B::Add, a, b), c), "(a + b) * c"},
      {bin(B::Add, bin(B::Multiply, a, b), c), "a * b + c"},
      {bin(B::Multiply, a, bin(B::Add, b, c)), "a * (b + c)"},
      {bin(B::Power, bin(B::Power, a, b), c), "(a ** b) ** c"},
      {bin(B::Power, a, bin(B::Power, b, c)), "a ** b ** c"},
      {un(U::Negative, bin(B::Power, a, b)), "-a ** b"},
      {bin(B::Power, un(U::Negative, a), b), "(-a) ** b"},
      {bin(B::Power, a, un(U::Negative, b)), "a ** (-b)"},
      {bin(B::Multiply, un(U::Negative, a), b), "-a * b"},
      {un(U::Negative, bin(B::Add, a, b)), "-(a + b)"},
      {un(U::Negative, un(U::Negative, a)), "--a"},
      {un(U::Not, un(U::Not, a)), "not not a"},
      {un(U::Invert, un(U::Positive, a)), "~+a"},
      {bin(B::Less, bin(B::Less, a, b), c), "(a < b) < c"},
      {bin(B::Less, a, bin(B::Less, b, c)), "a < (b < c)"},
      {bin(B::Equal, a, bin(B::Add, b, c)), "a == b + c"},
      {un(U::Not, bin(B::Less, a, b)), "not a < b"},
      {bin(B::Less, un(U::Not, a), b), "(not a) < b"},
      {un(U::Not, bin(B::BoolAnd, a, b)), "not (a and b)"},
      {bin(B::BoolAnd, un(U::Not, a), b), "not a and b"},
      {bin(B::BoolOr, a, bin(B::BoolAnd, b, c)), "a or b and c"},
      {bin(B::BoolAnd, a, bin(B::BoolOr, b, c)), "a and (b or c)"},
      {bin(B::BoolAnd, bin(B::BoolAnd, a, b), c), "a and b and c"},
      {bin(B::BoolAnd, a, bin(B::BoolAnd, b, c)), "a and b and c"},
      {bin(B::And, a, bin(B::And, b, c)), "a & b & c"},
      {bin(B::LeftShift, a, bin(B::LeftShift, b, c)), "a << (b << c)"},
      {bin(B::LeftShift, a, bin(B::Add, b, c)), "a << b + c"},
      {bin(B::Or, a, bin(B::XOr, b, c)), "a | b ^ c"},
      {bin(B::XOr, a, bin(B::Or, b, c)), "a ^ (b | c)"},
      {bin(B::And, a, bin(B::Equal, b, c)), "a & (b == c)"},
      {un(U::Not, bin(B::ExceptionMatch, a, b)), "not a exception match b"},
      {bin(B::Equal, bin(B::ExceptionMatch, a, b), c), "(a exception match b) == c"},
      {bin(B::Less, a, bin(B::BAD, b, c)), "a < (b BAD c)"},
      {attr(bin(B::Add, a, b), "c"), "(a + b).c"},
  };
  for (const auto& k : cases) EXPECT_EQ(showExpr(0, k.e), k.expected);
}

// Power has the highest own level, 15, so 16 is the first context that wraps every operator
// listed. Unary Invert wraps at 17 in the same way.
TEST(Operators, ContextZeroNeverAndAboveFifteenAlwaysParenthesises) {
  std::vector<BinOp> ops = {BinOp::BoolOr, BinOp::BoolAnd, BinOp::Less, BinOp::Or,  BinOp::XOr,
                            BinOp::And,    BinOp::LeftShift, BinOp::Add, BinOp::Multiply, BinOp::Power};
  for (BinOp op : ops) {
    std::string bare = showExpr(0, bin(op, a, b));
    EXPECT_EQ(showExpr(16, bin(op, a, b)), "(" + bare + ")");
    EXPECT_EQ(showExpr(17, bin(op, a, b)), "(" + bare + ")");
  }
  EXPECT_EQ(showExpr(0, un(UnOp::Not, a)), "not a");
  EXPECT_EQ(showExpr(17, un(UnOp::Invert, a)), "(~a)");
}

// Both operands are joined strings holding an integer, which showAsStringPart rejects. The message
// names Int "2", so the right operand is shown before the left.
TEST(Operators, TheRightOperandIsPrintedFirst) {
  Expr leftFault = fstring({int_("1")});
  Expr rightFault = fstring({int_("2")});
  auto caught = failureOf([&] { showExpr(0, bin(BinOp::Add, leftFault, rightFault)); });
  ASSERT_TRUE(caught);
  EXPECT_EQ(caught->message, R"(showAsStringPart: Can not show expression as string part Value Int "2")");
}

}  // namespace
}  // namespace quorvex
