#include "statements/assign_tuples.h"

#include <algorithm>

#include "tree/rewrite.h"

namespace quorvex {

Item tupleTarget(const Statement& s) {
  if (const auto* store = getIf<stmt::Assign>(s)) {
    if (is<expr::TDummy>(store->value)) return item::Item{store->target};
    if (is<expr::TStar>(store->value)) return item::ItemUnpack{store->target};
  }
  fail("assignTuples: Expected dummy or star assignment.", kTupleTargetSite);
}

namespace {

// The tuple of targets a TTuple placeholder stands for, its element stores taken from the end
// of `reversed` (the folded rest of the list, its first statement last); any other target as it is.
Expr foldTarget(const Expr& target, Body& reversed) {
  const auto* placeholder = getIf<expr::TTuple>(target);
  if (placeholder == nullptr) return target;
  auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(placeholder->count, 0, static_cast<std::int64_t>(reversed.size())));
  std::vector<Item> items;
  items.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    items.push_back(tupleTarget(reversed.back()));
    reversed.pop_back();
  }
  return expr::Collection{Collection::Tuple, std::move(items)};
}

}  // namespace

Body assignTuples(const Body& body) {
  // Folded from the back, so the rest of the list is always folded before an unpacking
  // counts its elements. `reversed` holds the folded rest, its first statement last.
  Body reversed;
  reversed.reserve(body.size());
  for (auto it = body.rbegin(); it != body.rend(); ++it) {
    if (const auto* unpack = getIf<stmt::Assign>(*it); unpack != nullptr && is<expr::TTuple>(unpack->target)) {
      Expr target = foldTarget(unpack->target, reversed);
      reversed.push_back(stmt::Assign{unpack->globalStore, std::move(target), unpack->value});
      continue;
    }
    // The element stores of several unpacked targets follow in target order.
    if (const auto* chain = getIf<stmt::MultiAssign>(*it)) {
      std::vector<std::pair<bool, Expr>> targets;
      targets.reserve(chain->targets.size());
      for (const auto& [global, target] : chain->targets) targets.emplace_back(global, foldTarget(target, reversed));
      reversed.push_back(stmt::MultiAssign{std::move(targets), chain->value});
      continue;
    }
    reversed.push_back(*it);
  }
  return Body(reversed.rbegin(), reversed.rend());
}

Statement assignTuplesNested(const Statement& s, DefinitionBodies definitions) {
  auto rule = [](const Body& b) -> std::optional<Body> {
    return holdsAny(b, kAssignTuplesReach) ? std::optional<Body>(assignTuples(b)) : std::nullopt;
  };
  return rewriteStatement(unchanged, unchanged, rule, s,
                          Reach(definitions, kHoldsEverything, kAssignTuplesReach));
}

}  // namespace quorvex
