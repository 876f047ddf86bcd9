#include "statements/finish_statement.h"

#include "statements/merge_imports.h"
#include "tree/rewrite.h"

namespace quorvex {

Expr removeDoubleNot(const Expr& e) {
  const auto* outer = getIf<expr::Unary>(e);
  if (outer == nullptr || outer->op != UnOp::Not) return e;
  const auto* inner = getIf<expr::Unary>(outer->operand);
  if (inner == nullptr || inner->op != UnOp::Not) return e;
  return inner->operand;
}

Statement finishStatement(const Statement& s) {
  static const ExprRule exprRule = removeDoubleNot;
  static const BodyRule bodyRule = mergeImports;
  return rewriteStatement(exprRule, identityStatementRule, bodyRule, s);
}

}  // namespace quorvex
