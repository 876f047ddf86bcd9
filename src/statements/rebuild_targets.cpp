/*
 * Moves the store of the placeholder that heads a with, for or typed except body into the
 * statement's header, dropping it from the body; rebuildTargets applies rebuildTarget to each
 * statement of one list without descending.
 */
#include "statements/rebuild_targets.h"

#include <optional>

namespace quorvex {

namespace {

// The target of a store of the placeholder.
std::optional<Expr> placeholderStore(const Statement& s) {
  const auto* store = getIf<stmt::Assign>(s);
  // Only an assignment whose value is the placeholder counts; its target is taken whatever
  // expression it is.
  if (store == nullptr || !is<expr::TDummy>(store->value)) return std::nullopt;
  return store->target;
}

// The body from its n-th statement on.
Body dropFront(const Body& body, std::size_t n) { return Body(body.begin() + static_cast<std::ptrdiff_t>(n), body.end()); }

}  // namespace

Statement rebuildTarget(const Statement& s) {
  if (const auto* with = getIf<stmt::With>(s)) {
    // A with that already has a target, or has an empty body, stays as it is.
    if (with->target || with->body.empty()) return s;
    auto target = placeholderStore(with->body[0]);
    if (!target) return s;
    return stmt::With{with->context, *target, dropFront(with->body, 1)};
  }
  if (const auto* loop = getIf<stmt::For>(s)) {
    if (!is<expr::TDummy>(loop->target) || loop->body.empty()) return s;
    auto target = placeholderStore(loop->body[0]);
    if (!target) return s;
    return stmt::For{*target, loop->iterable, dropFront(loop->body, 1)};
  }
  if (const auto* clause = getIf<stmt::Except>(s)) {
    // Needs a typed clause without an as-target and two leading statements: for example [Expr
    // TDummy, Assign t, x] becomes (c, t) [x].
    if (!clause->clause || clause->clause->second || clause->body.size() < 2) return s;
    const auto* pop = getIf<stmt::Expr>(clause->body[0]);
    if (pop == nullptr || !is<expr::TDummy>(pop->value)) return s;
    auto target = placeholderStore(clause->body[1]);
    if (!target) return s;
    return stmt::Except{std::make_pair(clause->clause->first, target), dropFront(clause->body, 2)};
  }
  return s;
}

Body rebuildTargets(const Body& body) {
  Body out;
  out.reserve(body.size());
  for (const auto& s : body) out.push_back(rebuildTarget(s));
  return out;
}

}  // namespace quorvex
