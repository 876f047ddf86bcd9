#include "printing/items.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "expressions/build_calls.h"
#include "printing/collection.h"
#include "printing/names.h"
#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {
namespace {

std::string prefixed(std::string_view prefix, const Expr& e) {
  std::string out(prefix);
  out += showExpr(kContextStarred, e);
  return out;
}

}  // namespace

std::string showNameValue(bool keyAsName, std::string_view separator, const Item& item) {
  return match(
      item, [](const item::Item& i) { return showExpr(kContextTop, i.value); },
      [](const item::ItemUnpack& i) { return prefixed(litStar, i.value); },
      [](const item::MappingUnpack& i) { return prefixed(litDoubleStar, i.value); },
      [&](const item::Mapping& m) {
        std::string out = keyAsName ? showAsName(m.key) : showExpr(kContextTop, m.key);
        out += separator;
        out += showExpr(kContextTop, m.value);
        return out;
      });
}

std::string showDictItem(const Item& item) { return showNameValue(false, litColonSpace, item); }

std::string showArgItem(const Item& item) { return showNameValue(true, litSpacedEquals, item); }

std::pair<std::vector<Item>, std::vector<Item>> splitKeywordArgs(const std::vector<Item>& items) {
  std::pair<std::vector<Item>, std::vector<Item>> split;
  std::set<std::string> taken;
  for (const auto& item : items) {
    const auto* m = getIf<item::Mapping>(item);
    bool keyword = true;
    if (m) {
      auto name = keywordArgumentName(m->key);
      keyword = name && taken.insert(*name).second;
    }
    (keyword ? split.first : split.second).push_back(item);
  }
  return split;
}

namespace {

// Whether every mapping item of a short argument list is a keyword argument of a name not
// used before it, so that splitKeywordArgs would gather none (a long list is not looked at).
bool onlyDistinctKeywords(const std::vector<Item>& items) {
  constexpr std::size_t kFewItems = 32;
  if (items.size() > kFewItems) return false;
  std::vector<std::string> taken;
  for (const auto& item : items) {
    const auto* m = getIf<item::Mapping>(item);
    if (m == nullptr) continue;
    auto name = keywordArgumentName(m->key);
    if (!name || std::find(taken.begin(), taken.end(), *name) != taken.end()) return false;
    taken.push_back(std::move(*name));
  }
  return true;
}

}  // namespace

std::string showArguments(const std::vector<Item>& items) {
  if (onlyDistinctKeywords(items)) return intercalateMap(litCommaSpace, showArgItem, items);
  auto [regular, gathered] = splitKeywordArgs(items);
  if (!gathered.empty())
    regular.push_back(item::MappingUnpack{expr::Collection{Collection::Dict, std::move(gathered)}});
  return intercalateMap(litCommaSpace, showArgItem, regular);
}

const std::string& emptyTupleText() {
  static const std::string text = showCollection(Collection::Tuple, showDictItem, std::vector<Item>{});
  return text;
}

}  // namespace quorvex
