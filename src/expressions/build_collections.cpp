#include "expressions/build_collections.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/textual_form.h"
#include "expressions/build_expression.h"

namespace quorvex {
namespace {

// The n values below the top in push order: the deepest first.
Built<std::vector<Expr>> popInPushOrder(const Build& state, std::int64_t count) {
  auto values = popN(state, count, pop);
  std::reverse(values.value.begin(), values.value.end());
  return values;
}

// FORMAT_VALUE flags: the conversion selector and the format-spec bit.
constexpr std::int64_t kFormatConversionMask = 0x03;
constexpr std::int64_t kFormatHasSpec = 0x04;

constexpr CheckSite kConstKeyMapSite{kBuildExpressionModule, 143, 12};
// The key pairing admits plain items only; any other item is a pattern failure.
constexpr std::string_view kKeyPairingPattern = ":152:34-62: Non-exhaustive patterns in lambda";

}  // namespace

Build buildSequence(const Build& state, Collection kind, std::int64_t count) {
  auto values = popInPushOrder(state, count);
  std::vector<Item> items;
  items.reserve(values.value.size());
  for (auto& v : values.value) items.push_back(item::Item{std::move(v)});
  return push(values.state, expr::Collection{kind, std::move(items)});
}

Build onBuildTuple(const Build& state, std::int64_t count) { return buildSequence(state, Collection::Tuple, count); }
Build onBuildList(const Build& state, std::int64_t count) { return buildSequence(state, Collection::List, count); }
Build onBuildSet(const Build& state, std::int64_t count) { return buildSequence(state, Collection::Set, count); }

Built<Item> popMapping(const Build& state) {
  auto v = pop(state);
  auto k = pop(v.state);
  return {item::Mapping{k.value, v.value}, k.state};
}

Build onBuildMap(const Build& state, std::int64_t count) {
  auto pairs = popN(state, count, popMapping);
  std::reverse(pairs.value.begin(), pairs.value.end());
  return push(pairs.state, expr::Collection{Collection::Dict, std::move(pairs.value)});
}

Built<std::vector<Item>> popKeyValues(const Build& state, const std::vector<Item>& keys) {
  Built<std::vector<Item>> out{{}, state};
  out.value.reserve(keys.size());
  for (const auto& key : keys) {
    const auto* plain = getIf<item::Item>(key);
    if (plain == nullptr) failPlain(modulePath(kBuildExpressionModule) + std::string(kKeyPairingPattern));
    auto v = pop(out.state);
    out.value.push_back(item::Mapping{plain->value, v.value});
    out.state = v.state;
  }
  return out;
}

Build onBuildConstKeyMap(const Build& state) {
  auto keys = pop(state);
  const auto* tuple = getIf<expr::Collection>(keys.value);
  if (tuple == nullptr || tuple->kind != Collection::Tuple) {
    fail("BUILD_CONST_KEY_MAP: Found non-tuple " + show(keys.value), kConstKeyMapSite);
  }
  std::vector<Item> lastFirst(tuple->elements.rbegin(), tuple->elements.rend());
  auto entries = popKeyValues(keys.state, lastFirst);
  std::reverse(entries.value.begin(), entries.value.end());
  return push(entries.state, expr::Collection{Collection::Dict, std::move(entries.value)});
}

Build onBuildSlice(const Build& state, std::int64_t count) {
  auto parts = popInPushOrder(state, count);
  return push(parts.state, expr::Slice{std::move(parts.value)});
}

Build onFormatValue(const Build& state, std::int64_t flags) {
  std::optional<Expr> spec;
  Build below = state;
  if ((flags & kFormatHasSpec) != 0) {
    auto popped = pop(state);
    spec = popped.value;
    below = popped.state;
  }
  auto v = pop(below);
  return push(v.state, expr::Format{v.value, flags & kFormatConversionMask, std::move(spec)});
}

Build onBuildString(const Build& state, std::int64_t count) {
  auto parts = popInPushOrder(state, count);
  return push(parts.state, expr::String{std::move(parts.value)});
}

}  // namespace quorvex
