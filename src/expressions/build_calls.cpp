#include "expressions/build_calls.h"

#include <algorithm>
#include <string>

#include "common/textual_form.h"
#include "expressions/build_expression.h"

namespace quorvex {
namespace {

constexpr CheckSite kKeywordNamesSite{kBuildExpressionModule, 178, 12};
// The keyword pairing admits plain name items only; any other item is a pattern failure.
constexpr std::string_view kKeywordPairingPattern = ":191:29-60: Non-exhaustive patterns in lambda";

// The items a value spreads into an argument list: a collection's own items, or the one
// item that wraps anything else.
template <class Wrap>
std::vector<Item> spreadItems(const Expr& value) {
  if (const auto* c = getIf<expr::Collection>(value)) return c->elements;
  return {Wrap{value}};
}

}  // namespace

Build onCallFunction(const Build& state, std::int64_t count) {
  auto values = popN(state, count, pop);
  auto f = pop(values.state);
  std::vector<Item> args;
  args.reserve(values.value.size());
  for (auto it = values.value.rbegin(); it != values.value.rend(); ++it) args.push_back(item::Item{*it});
  return push(f.state, expr::Call{f.value, std::move(args)});
}

std::vector<Item> zipKeywords(const std::vector<Item>& names, const std::vector<Expr>& values) {
  const std::size_t n = std::min(names.size(), values.size());
  std::vector<Item> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto* name = getIf<item::Item>(names[i]);
    if (name == nullptr) failPlain(modulePath(kBuildExpressionModule) + std::string(kKeywordPairingPattern));
    out.push_back(item::Mapping{name->value, values[i]});
  }
  return out;
}

Build onCallFunctionKw(const Build& state, std::int64_t count) {
  auto names = pop(state);
  const auto* tuple = getIf<expr::Collection>(names.value);
  if (tuple == nullptr || tuple->kind != Collection::Tuple) {
    fail("CALL_FUNCTION_KW: Found non-tuple " + show(names.value), kKeywordNamesSite);
  }
  auto values = popN(names.state, count, pop);
  const std::size_t k = tuple->elements.size();

  // Keyword items pair the last name with the topmost value; the values below the k
  // topmost are positional.
  std::vector<Item> lastNameFirst(tuple->elements.rbegin(), tuple->elements.rend());
  std::vector<Item> keywords = zipKeywords(lastNameFirst, values.value);
  auto f = pop(values.state);

  std::vector<Item> args;
  args.reserve(values.value.size());
  for (std::size_t i = values.value.size(); i > k; --i) args.push_back(item::Item{values.value[i - 1]});
  args.insert(args.end(), keywords.rbegin(), keywords.rend());
  return push(f.state, expr::Call{f.value, std::move(args)});
}

Build callFunctionEx(const Build& state, const std::vector<Item>& keywordItems) {
  auto positional = pop(state);
  auto f = pop(positional.state);
  std::vector<Item> args = spreadItems<item::ItemUnpack>(positional.value);
  args.insert(args.end(), keywordItems.begin(), keywordItems.end());
  return push(f.state, expr::Call{f.value, std::move(args)});
}

Build onCallFunctionEx(const Build& state, std::int64_t flags) {
  if ((flags & 0x01) == 0) return callFunctionEx(state, {});
  auto keywords = pop(state);
  return callFunctionEx(keywords.state, spreadItems<item::MappingUnpack>(keywords.value));
}

}  // namespace quorvex
