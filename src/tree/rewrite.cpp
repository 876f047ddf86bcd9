/*
 * Out-of-line overloads for rules given as std::function: each builds the matching rewriter from
 * rewrite_detail for one call and returns its result, so callers with these rule types share these
 * single instantiations.
 */
#include "tree/rewrite.h"

namespace quorvex {

Expr rewriteExpr(const ExprRule& rule, const Expr& e, std::uint8_t reach) {
  return rewrite_detail::ExprRewriter<ExprRule>(rule, reach).expr(e);
}

Item rewriteItem(const ExprRule& rule, const Item& i) { return rewrite_detail::ExprRewriter<ExprRule>(rule).item(i); }

CompPart rewriteCompPart(const ExprRule& rule, const CompPart& c) {
  return rewrite_detail::ExprRewriter<ExprRule>(rule).compPart(c);
}

ParamData rewriteParamData(const ExprRule& rule, const ParamData& p) {
  auto changed = rewrite_detail::ExprRewriter<ExprRule>(rule).params(p);
  // Nothing back means no item changed, so the given parameter data is returned as it is.
  return changed ? std::move(*changed) : p;
}

Statement rewriteStatement(const ExprRule& exprRule, const StatementRule& stmtRule, const BodyRule& bodyRule,
                           const Statement& s, Reach reach) {
  return rewrite_detail::StatementRewriter<ExprRule, StatementRule, BodyRule>(exprRule, stmtRule, bodyRule, reach).statement(s);
}

Body rewriteStatements(const ExprRule& exprRule, const StatementRule& stmtRule, const BodyRule& bodyRule,
                       const Body& body, Reach reach) {
  auto changed = rewrite_detail::StatementRewriter<ExprRule, StatementRule, BodyRule>(exprRule, stmtRule, bodyRule, reach).body(body);
  // Likewise an unchanged body comes back as the given list.
  return changed ? std::move(*changed) : body;
}

}  // namespace quorvex
