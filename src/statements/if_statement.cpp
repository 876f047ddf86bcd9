#include "statements/if_statement.h"

#include <algorithm>
#include <utility>

#include "statements/block_builder.h"

namespace quorvex {

namespace {

// The condition value of a loop without an exit test.
const Expr& trueValue() {
  static const Expr value = expr::Value{BasicType::Bool, "True"};
  return value;
}

bool isPass(const Statement& s) { return is<stmt::Pass>(s); }

// A list holding only Pass statements (or none) counts as empty.
bool emptyStatements(const Body& body) { return std::all_of(body.begin(), body.end(), isPass); }

// The value of the last Return of a list, when the list ends in one.
const stmt::Return* finalReturn(const Body& body) { return body.empty() ? nullptr : getIf<stmt::Return>(body.back()); }

// A list that is one Return after nothing but Pass statements.
const stmt::Return* onlyReturn(const Body& body) {
  const auto* last = finalReturn(body);
  if (last == nullptr || !std::all_of(body.begin(), body.end() - 1, isPass)) return nullptr;
  return last;
}

// The top of a state's stack, TEmptyStack when it is empty.
Expr topOf(const Build& state) { return pop(state).value; }

// `and` or `or` of the tested value x and the fall-through arm's value v: a jump-if-true
// condition arrives as Unary Not e and stands for `e or v`.
Expr combine(const Expr& x, const Expr& v) {
  if (const auto* negation = getIf<expr::Unary>(x); negation != nullptr && negation->op == UnOp::Not) {
    return expr::Binary{false, BinOp::BoolOr, negation->operand, v};
  }
  return expr::Binary{false, BinOp::BoolAnd, x, v};
}

}  // namespace

Built<Body> buildCondition(const Build& state, const Cond& condition) {
  return match(
      condition, [&](const cond::CBlock& c) { return buildBlockP(state, c.block); },
      [&](const cond::CTrue&) { return Built<Body>{{}, push(state, trueValue())}; },
      [&](const cond::CNot& c) {
        auto inner = buildCondition(state, c.operand);
        auto value = pop(inner.state);
        return Built<Body>{std::move(inner.value), push(value.state, expr::Unary{UnOp::Not, value.value})};
      },
      [&](const cond::CAnd& c) { return buildBoolOp(state, c.left, c.right, BinOp::BoolAnd); },
      [&](const cond::COr& c) { return buildBoolOp(state, c.left, c.right, BinOp::BoolOr); });
}

Built<Body> buildBoolOp(const Build& state, const Cond& left, const Cond& right, BinOp op) {
  auto a = buildCondition(state, left);
  auto x = pop(a.state);
  auto b = buildCondition(x.state, right);
  auto y = pop(b.state);
  Body statements = std::move(a.value);
  statements.insert(statements.end(), b.value.begin(), b.value.end());
  return {std::move(statements), push(y.state, expr::Binary{false, op, x.value, y.value})};
}

Built<Body> ifStatement(const Build& state, bool keepValue, const Cond& condition, const Blocks& fallThrough,
                        const Blocks& jumpTarget) {
  auto tested = buildCondition(state, condition);
  auto x = pop(tested.state);
  const Build& rest = x.state;
  auto fall = buildBody(rest, fallThrough);
  Expr y = topOf(fall.state);
  auto jump = buildBody(keepValue ? push(rest, x.value) : rest, jumpTarget);
  Expr z = topOf(jump.state);
  Body statements = std::move(tested.value);
  const Body& t = fall.value;
  const Body& e = jump.value;

  if (keepValue) {
    if (const auto* r = finalReturn(t)) {
      statements.push_back(stmt::Return{combine(x.value, r->value)});
      return {std::move(statements), rest};
    }
    return {std::move(statements), push(rest, combine(x.value, y))};
  }
  const auto* r = onlyReturn(t);
  const auto* r2 = onlyReturn(e);
  if (r != nullptr && r2 != nullptr) {
    statements.push_back(stmt::Return{expr::Conditianal{x.value, r->value, r2->value}});
    return {std::move(statements), rest};
  }
  // Two empty arms that leave the stack as they found it are `if c: pass`: the condition is
  // evaluated for its effects and its truth value, and stays a statement.
  const auto untouched = [&](const Build& arm) {
    return arm.stack.size() == rest.stack.size() && topOf(arm).identity() == topOf(rest).identity();
  };
  if (emptyStatements(t) && emptyStatements(e) && !(untouched(fall.state) && untouched(jump.state))) {
    return {std::move(statements), push(rest, expr::Conditianal{x.value, y, z})};
  }
  statements.push_back(stmt::If{x.value, t});
  statements.push_back(stmt::Else{e});
  return {std::move(statements), rest};
}

}  // namespace quorvex
