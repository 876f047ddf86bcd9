#include "statements/rebuild_statement.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "statements/rebuild_except_as.h"
#include "statements/rebuild_import.h"
#include "statements/rebuild_targets.h"
#include "tree/rewrite.h"

namespace quorvex {

namespace {

// The body of a with, for or except statement.
const Body* headerBody(const Statement& s) {
  if (const auto* x = getIf<stmt::With>(s)) return &x->body;
  if (const auto* x = getIf<stmt::For>(s)) return &x->body;
  if (const auto* x = getIf<stmt::Except>(s)) return &x->body;
  return nullptr;
}

}  // namespace

Statement rebuildStatement(const Statement& s, DefinitionBodies definitions) {
  // A def or class statement whose body is kept has nothing the rules read: they rewrite
  // bodies, except clauses and stores.
  if (definitions == DefinitionBodies::Keep && !s.isFailed() && (is<stmt::Def>(s) || is<stmt::Class>(s))) return s;
  // A with, for or except statement whose body holds nothing the rules change: only the clause
  // rule can change it (the import rule reads stores only), and the body it keeps holds nothing
  // either (it is the body of the try statement inside the old one).
  if (const Body* body = !s.isFailed() ? headerBody(s) : nullptr; body != nullptr && !holdsAny(*body, kRebuildStatementReach)) {
    return rebuildExceptAs(s);
  }
  auto targets = [](const Body& b) -> std::optional<Body> {
    return holdsAny(b, kRebuildTargetsReach) ? std::optional<Body>(rebuildTargets(b)) : std::nullopt;
  };
  auto clausesThenImports = [](const Statement& x) { return rebuildImport(rebuildExceptAs(x)); };
  // The three in one top-down traversal: a body's targets move before its statements are seen,
  // so an except clause has its as-target when rebuildExceptAs reads it, and the body it keeps
  // gets its targets after; the import rule reads stores only, which the others do not make.
  return rewriteStatement(unchanged, clausesThenImports, targets, s,
                          Reach(definitions, kHoldsEverything, kRebuildStatementReach));
}

std::optional<Body> rebuildTargetsAndStatements(const Body& body) {
  const bool targets = holdsAny(body, kRebuildTargetsReach);
  // A failure anywhere in a statement shows in its holds: where none holds one, nothing the two
  // passes read can raise, and each statement goes through both at once. Otherwise pass 6 is
  // done on the whole list first, so the first failure raised is the one it would raise.
  const bool sound = std::none_of(body.begin(), body.end(), [](const Statement& s) {
    return s.isFailed() || s->holds == kHoldsEveryStatement;
  });
  std::optional<Body> out;
  if (targets && !sound) out = rebuildTargets(body);
  const Body& given = out ? *out : body;
  auto reaches = [](const Statement& s) { return s.isFailed() || (s->holds & kRebuildStatementReach) != 0; };
  for (std::size_t i = 0; i < given.size(); ++i) {
    const Statement& s = given[i];
    // rebuildTarget changes only a with, for or except statement, which the passes reach.
    if (!reaches(s)) continue;
    Statement r = targets && sound ? rebuildTarget(s) : s;
    if (reaches(r)) r = rebuildStatement(r, DefinitionBodies::Keep);
    if (r.identity() == s.identity()) continue;
    if (!out) out = body;
    (*out)[i] = std::move(r);
  }
  return out;
}

}  // namespace quorvex
