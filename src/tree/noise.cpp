/*
 * Drops filler statements from statement lists: Pass, and expression statements of a temporary
 * value. removeNoise filters the top list with filterNoise, then rewrites each kept statement so
 * that nested bodies, definitions included, get the same filter.
 */
#include "tree/noise.h"

#include <algorithm>
#include <iterator>

#include "tree/rewrite.h"

namespace quorvex {

bool isTemporaryExpr(const Expr& e) {
  if (is<expr::TDummy>(e) || is<expr::TModule>(e)) return true;
  const auto* attr = getIf<expr::Attr>(e);
  // An attribute chain such as x.a.b is temporary when its innermost object x is TDummy or
  // TModule.
  return attr != nullptr && isTemporaryExpr(attr->object);
}

bool keepStatement(const Statement& s) {
  if (is<stmt::Pass>(s)) return false;
  if (const auto* x = getIf<stmt::Expr>(s)) return !isTemporaryExpr(x->value);
  return true;
}

Body filterNoise(const Body& body) {
  Body kept;
  kept.reserve(body.size());
  std::copy_if(body.begin(), body.end(), std::back_inserter(kept), keepStatement);
  return kept;
}

Body removeNoise(const Body& body) {
  // Returning nothing when every statement is kept lets the rewriter share the unchanged list
  // instead of copying it.
  static const BodyRule filter = [](const Body& b) -> std::optional<Body> {
    return std::all_of(b.begin(), b.end(), keepStatement) ? std::nullopt : std::optional<Body>(filterNoise(b));
  };
  // Only a filler or an expression statement is ever dropped.
  Body result;
  for (const Statement& s : filterNoise(body))
    result.push_back(rewriteStatement(identityExprRule, identityStatementRule, filter, s,
                                     Reach(DefinitionBodies::Enter, kHoldsEverything, kHoldsPass | kHoldsExprStatement)));
  return result;
}

}  // namespace quorvex
