#include "statements/finish_statement.h"

#include <optional>

#include "statements/merge_imports.h"
#include "tree/rewrite.h"

namespace quorvex {

namespace {

bool isNot(const expr::Unary* u) { return u != nullptr && u->op == UnOp::Not; }

// A condition with its double negations gone, also inside the operands of not, and, or:
// where only the truth of the whole is used, the truth of each of those is all that counts.
Expr truthOnly(const Expr& e) {
  if (const auto* outer = getIf<expr::Unary>(e); isNot(outer)) {
    const auto* inner = getIf<expr::Unary>(outer->operand);
    if (isNot(inner)) return truthOnly(inner->operand);
    Expr operand = truthOnly(outer->operand);
    return operand.identity() == outer->operand.identity() ? e : Expr(expr::Unary{UnOp::Not, operand});
  }
  if (const auto* b = getIf<expr::Binary>(e); b != nullptr && (b->op == BinOp::BoolAnd || b->op == BinOp::BoolOr)) {
    Expr left = truthOnly(b->left);
    Expr right = truthOnly(b->right);
    if (left.identity() == b->left.identity() && right.identity() == b->right.identity()) return e;
    return expr::Binary{b->inPlace, b->op, left, right};
  }
  return e;
}

Expr conditionsOfExpr(const Expr& e) {
  if (const auto* c = getIf<expr::Conditianal>(e)) {
    Expr test = truthOnly(c->condition);
    if (test.identity() != c->condition.identity()) return expr::Conditianal{test, c->whenTrue, c->whenFalse};
  }
  if (const auto* c = getIf<expr::Comprehension>(e)) {
    std::vector<CompPart> clauses;
    bool changed = false;
    for (const auto& clause : c->clauses) {
      const auto* test = getIf<comp::CPIf>(clause);
      Expr simpler = test != nullptr ? truthOnly(test->condition) : Expr(expr::None{});
      if (test != nullptr && simpler.identity() != test->condition.identity()) {
        clauses.push_back(comp::CPIf{simpler});
        changed = true;
      } else {
        clauses.push_back(clause);
      }
    }
    if (changed) return expr::Comprehension{c->kind, c->element, std::move(clauses)};
  }
  return e;
}

// The statement itself where its condition keeps its form, so an unchanged tree is shared.
Statement conditionsOfStatement(const Statement& s) {
  auto simpler = [](const Expr& condition) -> std::optional<Expr> {
    Expr test = truthOnly(condition);
    if (test.identity() == condition.identity()) return std::nullopt;
    return test;
  };
  if (const auto* x = getIf<stmt::If>(s)) {
    auto test = simpler(x->condition);
    return test ? Statement(stmt::If{std::move(*test), x->body}) : s;
  }
  if (const auto* x = getIf<stmt::Elif>(s)) {
    auto test = simpler(x->condition);
    return test ? Statement(stmt::Elif{std::move(*test), x->body}) : s;
  }
  if (const auto* x = getIf<stmt::While>(s)) {
    auto test = simpler(x->condition);
    return test ? Statement(stmt::While{std::move(*test), x->body}) : s;
  }
  return s;
}

}  // namespace

Expr removeDoubleNot(const Expr& e) { return conditionsOfExpr(e); }

Statement finishStatement(const Statement& s, DefinitionBodies definitions) {
  auto bodyRule = [](const Body& b) -> std::optional<Body> {
    return holdsAny(b, kMergeImportsReach) ? std::optional<Body>(mergeImports(b)) : std::nullopt;
  };
  // The expression rule changes conditions with a double negation only.
  // The statement rule too, and the import joining only where imports are.
  return rewriteStatement(removeDoubleNot, conditionsOfStatement, bodyRule, s,
                          Reach(definitions, kHoldsDoubleNot, kFinishStatementReach));
}

}  // namespace quorvex
