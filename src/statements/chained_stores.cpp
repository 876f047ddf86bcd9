#include "statements/chained_stores.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "tree/rewrite.h"

namespace quorvex {

namespace {

bool elementStore(const Statement& s) {
  const auto* store = getIf<stmt::Assign>(s);
  return store != nullptr && (is<expr::TDummy>(store->value) || is<expr::TStar>(store->value));
}

// A store of exactly this value node (not of an equal one).
const stmt::Assign* storeOf(const Statement& s, const Expr& value) {
  const auto* store = getIf<stmt::Assign>(s);
  return store != nullptr && store->value.identity() == value.identity() ? store : nullptr;
}

// The walk from the store at i past Pass and element stores: where it stops (the first other
// statement, or the end of the list) and whether that is a store of the same value node.
struct Walk {
  std::size_t at;
  bool storedAgain;
};
Walk walkOn(const Body& body, std::size_t i, const Expr& value) {
  for (std::size_t j = i + 1; j < body.size(); ++j) {
    const StatementNode& next = *body[j];
    if (const auto* store = std::get_if<stmt::Assign>(&next.v)) {
      if (store->value.identity() == value.identity()) return {j, true};
      if (!is<expr::TDummy>(store->value) && !is<expr::TStar>(store->value)) return {j, false};
    } else if (!std::holds_alternative<stmt::Pass>(next.v)) {
      return {j, false};
    }
  }
  return {body.size(), false};
}

// Whether a store of the same value node follows the store at i, past Pass and element stores.
bool storedAgain(const Body& body, std::size_t i, const Expr& value) { return walkOn(body, i, value).storedAgain; }

Body joinList(const Body& body) {
  Body out;
  out.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    const auto* first = getIf<stmt::Assign>(body[i]);
    // Placeholders are copied by DUP_TOP too (the exception type of a handler), but they are
    // never a value the source assigned twice; every pop of an empty stack yields one shared
    // marker node.
    if (first == nullptr || is<expr::TDummy>(first->value) || is<expr::TStar>(first->value) ||
        is<expr::TEmptyStack>(first->value) || !storedAgain(body, i, first->value)) {
      out.push_back(body[i]);
      continue;
    }
    std::vector<std::pair<bool, Expr>> targets{{first->globalStore, first->target}};
    std::size_t last = i;
    for (std::size_t j = i + 1; j < body.size(); ++j) {
      if (const auto* next = storeOf(body[j], first->value)) {
        targets.emplace_back(next->globalStore, next->target);
        last = j;
        continue;
      }
      if (!is<stmt::Pass>(body[j]) && !elementStore(body[j])) break;
    }
    if (targets.size() == 1) {
      out.push_back(body[i]);
      continue;
    }
    out.push_back(stmt::MultiAssign{std::move(targets), first->value});
    for (std::size_t j = i + 1; j <= last; ++j)
      if (storeOf(body[j], first->value) == nullptr) out.push_back(body[j]);
    i = last;
  }
  return out;
}

}  // namespace

// Whether the list or a statement in it holds a run to join (a failed statement may: reading
// it is left to the pass, which raises its failure).
bool holdsChainedStores(const Body& body) {
  std::size_t i = 0;
  while (i < body.size()) {
    const Statement& s = body[i];
    if (s.isFailed()) return true;
    const StatementNode& node = *s;
    if ((node.holds & kHoldsStoredAgain) != 0) return true;
    const auto* first = std::get_if<stmt::Assign>(&node.v);
    if (first == nullptr || is<expr::TDummy>(first->value) || is<expr::TStar>(first->value) ||
        is<expr::TEmptyStack>(first->value)) {
      ++i;
      continue;
    }
    const Walk walk = walkOn(body, i, first->value);
    if (walk.storedAgain) return true;
    // What the walk passed over (Pass and element stores) starts no run and holds none.
    i = walk.at;
  }
  return false;
}

Body joinChainedStores(const Body& body) {
  auto joined = chainedStoresJoined(body);
  return joined ? std::move(*joined) : body;
}

std::optional<Body> chainedStoresJoined(const Body& body) {
  // Most lists hold no run at all: then nothing in them changes.
  if (!holdsChainedStores(body)) return std::nullopt;
  auto rule = [](const Body& b) -> std::optional<Body> {
    return holdsChainedStores(b) ? std::optional<Body>(joinList(b)) : std::nullopt;
  };
  // Only a statement with such a run in a body inside it can change.
  return rewriteStatements(unchanged, unchanged, rule, body,
                           Reach(DefinitionBodies::Enter, kHoldsEverything, kHoldsStoredAgain));
}

}  // namespace quorvex
