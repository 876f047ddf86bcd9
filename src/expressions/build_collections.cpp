/*
 * Turns the display-building opcodes into expressions on the Builder's stack. Sequences, slices
 * and string pieces take their operands in push order. The map builders pop a value and then a key
 * for each pair, then reverse the result, so entries come out deepest first. The constant-key
 * forms pair the keys tuple with popped values, last key first. The fused LOAD_CONST variant does
 * the same from the code's constant, without building a tuple display.
 */
#include "expressions/build_collections.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include "common/textual_form.h"
#include "expressions/build_expression.h"

namespace quorvex {
namespace {

// The n values below the top in push order: the deepest first.
std::vector<Expr> popInPushOrder(Builder& b, std::int64_t count) {
  // popN gives the top first; reversing puts the deepest first, so pushes a, b, c come back as a,
  // b, c.
  std::vector<Expr> values = b.popN(count);
  std::reverse(values.begin(), values.end());
  return values;
}

// FORMAT_VALUE flags: the conversion selector and the format-spec bit.
constexpr std::int64_t kFormatConversionMask = 0x03;
constexpr std::int64_t kFormatHasSpec = 0x04;

constexpr CheckSite kConstKeyMapSite{kBuildExpressionModule, 143, 12};
// The key pairing admits plain items only; any other item is a pattern failure.
constexpr std::string_view kKeyPairingPattern = ":152:34-62: Non-exhaustive patterns in lambda";

}  // namespace

void buildSequence(Builder& b, Collection kind, std::int64_t count) {
  b.push(expr::Collection{kind, b.popItems(count)});
}

void onBuildTuple(Builder& b, std::int64_t count) { buildSequence(b, Collection::Tuple, count); }
void onBuildList(Builder& b, std::int64_t count) { buildSequence(b, Collection::List, count); }
void onBuildSet(Builder& b, std::int64_t count) { buildSequence(b, Collection::Set, count); }

Item popMapping(Builder& b) {
  Expr v = b.pop();
  Expr k = b.pop();
  return item::Mapping{std::move(k), std::move(v)};
}

void onBuildMap(Builder& b, std::int64_t count) {
  std::vector<Item> pairs;
  if (count > 0) {
    // Counts beyond 2^28 are refused as an allocation failure before anything is reserved.
    if (count > (std::int64_t{1} << 28)) throw std::bad_alloc();
    pairs.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) pairs.push_back(popMapping(b));
  }
  // Pairs were popped topmost first; turning them round restores their push order.
  std::reverse(pairs.begin(), pairs.end());
  b.push(expr::Collection{Collection::Dict, std::move(pairs)});
}

std::vector<Item> popKeyValues(Builder& b, const std::vector<Item>& keys) {
  std::vector<Item> out;
  out.reserve(keys.size());
  for (const auto& key : keys) {
    const auto* plain = getIf<item::Item>(key);
    if (plain == nullptr) failPlain(modulePath(kBuildExpressionModule) + std::string(kKeyPairingPattern));
    // Each key, walked last first, takes the value now on top, so the first popped value goes to
    // the last key.
    out.push_back(item::Mapping{plain->value, b.pop()});
  }
  return out;
}

void onBuildConstKeyMap(Builder& b) {
  Expr keys = b.pop();
  const auto* tuple = getIf<expr::Collection>(keys);
  if (tuple == nullptr || tuple->kind != Collection::Tuple) {
    fail("BUILD_CONST_KEY_MAP: Found non-tuple " + show(keys), kConstKeyMapSite);
  }
  // The keys are copied in reverse so that popKeyValues meets the last key first.
  std::vector<Item> lastFirst(tuple->elements.rbegin(), tuple->elements.rend());
  std::vector<Item> entries = popKeyValues(b, lastFirst);
  // Entries came out last key first; reversing gives the keys' own order.
  std::reverse(entries.begin(), entries.end());
  b.push(expr::Collection{Collection::Dict, std::move(entries)});
}

bool onLoadKeysBuildConstKeyMap(Builder& b, std::int64_t keysIndex) {
  const auto* tuple = getIf<value::VTuple>(constAt(b.code(), keysIndex));
  // Returning before any pop leaves the stack untouched for the unfused path.
  if (tuple == nullptr) return false;
  // The keys converted as LOAD_CONST converts them, in order; then each paired with a popped
  // value, the last key with the top.
  const std::size_t n = tuple->elements.size();
  std::vector<Expr> keys;
  keys.reserve(n);
  for (const auto& key : tuple->elements) keys.push_back(valueToExpr(key));
  std::vector<Expr> values = b.popN(static_cast<std::int64_t>(n));  // the last key's first
  std::vector<Item> entries;
  entries.reserve(n);
  // With keys (a, b) and values [top, below], entry 0 pairs a with values[1] and entry 1 pairs b
  // with values[0].
  for (std::size_t i = 0; i < n; ++i) entries.push_back(item::Mapping{std::move(keys[i]), std::move(values[n - 1 - i])});
  b.push(expr::Collection{Collection::Dict, std::move(entries)});
  return true;
}

void onBuildSlice(Builder& b, std::int64_t count) { b.push(expr::Slice{popInPushOrder(b, count)}); }

void onFormatValue(Builder& b, std::int64_t flags) {
  std::optional<Expr> spec;
  // The spec sits above the value, so it must come off first.
  if ((flags & kFormatHasSpec) != 0) spec = b.pop();
  Expr v = b.pop();
  b.push(expr::Format{std::move(v), flags & kFormatConversionMask, std::move(spec)});
}

void onBuildString(Builder& b, std::int64_t count) { b.push(expr::String{popInPushOrder(b, count)}); }

}  // namespace quorvex
