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

Body assignTuples(const Body& body) {
  // Folded from the back, so the rest of the list is always folded before an unpacking
  // counts its elements. `reversed` holds the folded rest, its first statement last.
  Body reversed;
  reversed.reserve(body.size());
  for (auto it = body.rbegin(); it != body.rend(); ++it) {
    const auto* unpack = getIf<stmt::Assign>(*it);
    const auto* placeholder = unpack != nullptr ? getIf<expr::TTuple>(unpack->target) : nullptr;
    if (placeholder == nullptr) {
      reversed.push_back(*it);
      continue;
    }
    auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(placeholder->count, 0, static_cast<std::int64_t>(reversed.size())));
    std::vector<Item> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      items.push_back(tupleTarget(reversed.back()));
      reversed.pop_back();
    }
    reversed.push_back(stmt::Assign{unpack->globalStore, expr::Collection{Collection::Tuple, std::move(items)}, unpack->value});
  }
  return Body(reversed.rbegin(), reversed.rend());
}

Statement assignTuplesNested(const Statement& s) {
  static const BodyRule rule = assignTuples;
  return rewriteStatement(identityExprRule, identityStatementRule, rule, s);
}

}  // namespace quorvex
