#include "printing/items.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "expressions/build_calls.h"
#include "printing/collection.h"
#include "printing/names.h"
#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {
namespace {

void prefixed(TextBuffer& out, std::string_view prefix, const Expr& e) {
  out += prefix;
  showExpr(out, kContextStarred, e);
}

void argItemInto(TextBuffer& out, const Item& item) { showArgItem(out, item); }

}  // namespace

void showNameValue(TextBuffer& out, bool keyAsName, std::string_view separator, const Item& item) {
  // A plain item, the most of them, is its value.
  if (const auto* plain = std::get_if<item::Item>(&item->v)) return showExpr(out, kContextTop, plain->value);
  // One member per kind of item.
  struct ItemPrinter {
    TextBuffer& out;
    bool keyAsName;
    std::string_view separator;

    void operator()(const item::Item& i) const { showExpr(out, kContextTop, i.value); }
    void operator()(const item::ItemUnpack& i) const { prefixed(out, litStar, i.value); }
    void operator()(const item::MappingUnpack& i) const { prefixed(out, litDoubleStar, i.value); }
    void operator()(const item::Mapping& m) const {
      if (keyAsName) {
        showAsName(out, m.key);
      } else {
        showExpr(out, kContextTop, m.key);
      }
      out += separator;
      showExpr(out, kContextTop, m.value);
    }
  };
  match(item, ItemPrinter{out, keyAsName, separator});
}

std::string showNameValue(bool keyAsName, std::string_view separator, const Item& item) {
  TextBuffer out;
  showNameValue(out, keyAsName, separator, item);
  return out.str();
}

void showDictItem(TextBuffer& out, const Item& item) { showNameValue(out, false, litColonSpace, item); }

std::string showDictItem(const Item& item) { return showNameValue(false, litColonSpace, item); }

void showArgItem(TextBuffer& out, const Item& item) { showNameValue(out, true, litSpacedEquals, item); }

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

constexpr std::size_t kFewItems = 32;
constexpr std::size_t kFewKeywords = 8;

// The keyword names of a short argument list's mapping items in order, gathered when each is a
// keyword argument of a name not used before it, so that splitKeywordArgs would gather none; a
// long list, or one of many keywords, is not looked at. The names view the keys' constant
// texts; only the first `count` are set.
class DistinctKeywords {
 public:
  explicit DistinctKeywords(const std::vector<Item>& items) : distinct_(gather(items)) {}

  bool distinct() const { return distinct_; }
  std::string_view operator[](std::size_t i) const { return {names_[i].data, names_[i].size}; }

 private:
  bool gather(const std::vector<Item>& items) {
    if (items.size() > kFewItems) return false;
    for (const auto& item : items) {
      const auto* m = getIf<item::Mapping>(item);
      if (m == nullptr) continue;
      if (count_ == kFewKeywords) return false;
      auto name = keywordArgumentView(m->key);
      if (!name || taken(*name)) return false;
      names_[count_++] = {name->data(), name->size()};
    }
    return true;
  }

  bool taken(std::string_view name) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if ((*this)[i] == name) return true;
    }
    return false;
  }

  // Left unset beyond `count_`: a list of no keywords, the most of them, sets none.
  struct Name {
    const char* data;
    std::size_t size;
  };
  Name names_[kFewKeywords];
  std::size_t count_ = 0;
  bool distinct_;
};

}  // namespace

void showArguments(TextBuffer& out, const std::vector<Item>& items) {
  const DistinctKeywords keywords(items);
  if (keywords.distinct()) {
    // A keyword argument's key prints as its name (what showArgItem writes for it); the name
    // is an ASCII identifier, so it stands as it is.
    std::size_t keyword = 0;
    bool first = true;
    for (const auto& item : items) {
      if (!first) out += litCommaSpace;
      first = false;
      const auto& v = item->v;
      if (const auto* plain = std::get_if<item::Item>(&v)) {
        showExpr(out, kContextTop, plain->value);
      } else if (const auto* m = std::get_if<item::Mapping>(&v)) {
        out += keywords[keyword++];
        out += litSpacedEquals;
        showExpr(out, kContextTop, m->value);
      } else {
        showArgItem(out, item);
      }
    }
    return;
  }
  auto [regular, gathered] = splitKeywordArgs(items);
  if (!gathered.empty())
    regular.push_back(item::MappingUnpack{expr::Collection{Collection::Dict, std::move(gathered)}});
  intercalateMap(out, litCommaSpace, argItemInto, regular);
}

std::string showArguments(const std::vector<Item>& items) {
  TextBuffer out;
  showArguments(out, items);
  return out.str();
}

const std::string& emptyTupleText() {
  static const std::string text = [] {
    TextBuffer out;
    auto dictItem = [](TextBuffer& text, const Item& item) { showDictItem(text, item); };
    showCollection(out, Collection::Tuple, dictItem, std::vector<Item>{});
    return out.str();
  }();
  return text;
}

}  // namespace quorvex
