#include "expressions/collection_merging.h"

#include <set>
#include <string>
#include <vector>

#include "common/textual_form.h"
#include "expressions/build_calls.h"
#include "expressions/build_expression.h"

namespace quorvex {
namespace {

constexpr CheckSite kKindMismatchSite{kBuildExpressionModule, 262, 9};
constexpr CheckSite kNoCollectionSite{kBuildExpressionModule, 266, 19};

// The one item that stands for a non-collection piece in a collection of the kind.
Item unpackItem(Collection kind, const Expr& e) {
  if (kind == Collection::Dict) return item::MappingUnpack{e};
  return item::ItemUnpack{e};
}

// Folds the pieces in push order into one collection of the kind, as mergeCollections
// would one by one, but appending to one item list: the fold stays linear in the items.
// A dictionary display among the keyword pieces gives its items only where they can stand as
// keyword arguments (keywordItems); otherwise it stays whole behind "**".
void mergePieces(Builder& b, std::int64_t count, Collection kind) {
  std::vector<Expr> pieces = b.popN(count);
  std::vector<Item> items;
  std::set<std::string> keywordsTaken;
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    const auto* piece = getIf<expr::Collection>(*it);
    if (piece == nullptr) {
      items.push_back(unpackItem(kind, *it));
      continue;
    }
    if (piece->kind != kind) {
      fail("mergeCollections: Trying to merge a " + std::string(showName(kind)) + " and a " +
               std::string(showName(piece->kind)),
           kKindMismatchSite);
    }
    if (kind == Collection::Dict) {
      std::vector<Item> contributed = keywordItems(*it, keywordsTaken);
      items.insert(items.end(), contributed.begin(), contributed.end());
      continue;
    }
    items.insert(items.end(), piece->elements.begin(), piece->elements.end());
  }
  b.push(expr::Collection{kind, std::move(items)});
}

}  // namespace

Expr unpackInto(Collection kind, const Expr& e) { return expr::Collection{kind, {unpackItem(kind, e)}}; }

Expr mergeCollections(const Expr& a, const Expr& b) {
  const auto* ca = getIf<expr::Collection>(a);
  const auto* cb = getIf<expr::Collection>(b);
  if (ca != nullptr && cb != nullptr) {
    if (ca->kind != cb->kind) {
      fail("mergeCollections: Trying to merge a " + std::string(showName(ca->kind)) + " and a " +
               std::string(showName(cb->kind)),
           kKindMismatchSite);
    }
    std::vector<Item> items = ca->elements;
    items.insert(items.end(), cb->elements.begin(), cb->elements.end());
    return expr::Collection{ca->kind, std::move(items)};
  }
  if (ca != nullptr) return mergeCollections(a, unpackInto(ca->kind, b));
  if (cb != nullptr) return mergeCollections(unpackInto(cb->kind, a), b);
  fail("mergeCollections: Cannot merge " + show(a) + " and " + show(b), kNoCollectionSite);
}

void onBuildTupleUnpackWithCall(Builder& b, std::int64_t count) { mergePieces(b, count, Collection::Tuple); }

void onBuildMapUnpackWithCall(Builder& b, std::int64_t count) { mergePieces(b, count, Collection::Dict); }

}  // namespace quorvex
