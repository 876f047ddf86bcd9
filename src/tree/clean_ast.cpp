/*
 * Builds the printed list by running the passes in a fixed order: noise removal, else-arm
 * placement, and the branch rules on the top list. Then it cleans each statement, drops the list's
 * own implicit return (any value), and fills empty bodies with pass.
 */
#include "tree/clean_ast.h"

#include "tree/clean_branches.h"
#include "tree/else_arms.h"
#include "tree/implicit_return.h"
#include "tree/noise.h"
#include "tree/rewrite.h"

namespace quorvex {

Body fillEmptyBody(const Body& body) {
  if (!body.empty()) return body;
  return Body{Statement(stmt::Pass{})};
}

Statement fillEmptyBodies(const Statement& s) {
  auto fill = [](const Body& b) -> std::optional<Body> {
    // Non-empty bodies give nothing, so they stay as they are and are not copied.
    return b.empty() ? std::optional<Body>(fillEmptyBody(b)) : std::nullopt;
  };
  return rewriteStatement(unchanged, unchanged, fill, s,
                          Reach(DefinitionBodies::Enter, kHoldsEverything, kHoldsEmptyBody));
}

Body cleanAST(const Body& body) {
  // Else arms are placed before the branch rules run, as else_arms.h requires.
  Body list = cleanBranches(placeElseArms(removeNoise(body)));
  for (Statement& s : list) s = cleanStatement(s);
  list = removeImplicitReturn(true, list);
  // An empty list here becomes [Pass], so the fill below never sees it.
  if (list.empty()) return Body{Statement(stmt::Pass{})};
  for (Statement& s : list) s = fillEmptyBodies(s);
  return list;
}

}  // namespace quorvex
