#include "expressions/build_calls.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#include "common/textual_form.h"
#include "expressions/build_expression.h"

namespace quorvex {
namespace {

constexpr CheckSite kKeywordNamesSite{kBuildExpressionModule, 178, 12};
// The keyword pairing admits plain name items only; any other item is a pattern failure.
constexpr std::string_view kKeywordPairingPattern = ":191:29-60: Non-exhaustive patterns in lambda";

// The keywords of Python 3.7 (async and await among them).
constexpr std::array<std::string_view, 35> kKeywords = {
    "False", "None",   "True",    "and",      "as",   "assert", "async",  "await", "break",
    "class", "continue", "def",   "del",      "elif", "else",   "except", "finally", "for",
    "from",  "global", "if",      "import",   "in",   "is",     "lambda", "nonlocal", "not",
    "or",    "pass",   "raise",   "return",   "try",  "while",  "with",   "yield"};

bool isAsciiIdentifier(std::string_view s) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (s.empty() || !letter(s.front())) return false;
  return std::all_of(s.begin(), s.end(), [&](char c) { return letter(c) || digit(c); });
}

}  // namespace

// Every keyword has two to eight letters, so most names are told apart by their length.
bool isKeyword(std::string_view s) {
  if (s.size() < 2 || s.size() > 8) return false;
  return std::find(kKeywords.begin(), kKeywords.end(), s) != kKeywords.end();
}

std::optional<std::string> keywordArgumentName(const Expr& key) {
  auto name = keywordArgumentView(key);
  if (!name) return std::nullopt;
  return std::string(*name);
}

std::optional<std::string_view> keywordArgumentView(const Expr& key) {
  const auto* v = getIf<expr::Value>(key);
  if (v == nullptr || v->kind != BasicType::Str) return std::nullopt;
  // An ASCII identifier needs no escape, so its constant is printed as the name in quotes.
  const std::string& literal = v->literal;
  if (literal.size() < 3 || literal.front() != '\'' || literal.back() != '\'') return std::nullopt;
  const std::string_view name(literal.data() + 1, literal.size() - 2);
  if (!isAsciiIdentifier(name) || isKeyword(name)) return std::nullopt;
  return name;
}

std::vector<Item> keywordItems(const Expr& value, std::set<std::string>& taken) {
  const auto* c = getIf<expr::Collection>(value);
  if (c == nullptr) return {item::MappingUnpack{value}};
  if (c->kind != Collection::Dict) return c->elements;
  std::set<std::string> names;
  for (const auto& element : c->elements) {
    if (is<item::MappingUnpack>(element)) continue;
    const auto* m = getIf<item::Mapping>(element);
    auto name = m ? keywordArgumentName(m->key) : std::nullopt;
    if (!name || taken.contains(*name) || !names.insert(*name).second) return {item::MappingUnpack{value}};
  }
  taken.merge(names);
  return c->elements;
}

void onCallFunction(Builder& b, std::int64_t count) {
  std::vector<Item> args = b.popItems(count);
  Expr f = b.pop();
  b.push(expr::Call{std::move(f), std::move(args)});
}

namespace {

// CALL_FUNCTION_KW once its names are off the stack: n values, the last k of them in push order
// the keyword arguments of the k names (isName(j) whether the j-th name is a plain item,
// nameOf(j) that name as an expression), then the function.
template <class IsName, class NameOf>
void callWithKeywords(Builder& b, std::int64_t count, std::size_t k, IsName&& isName, NameOf&& nameOf) {
  // As many values as the count says (none for a count of 0 or less), popped one by one.
  if (count > (std::int64_t{1} << 28)) throw std::bad_alloc();
  const std::size_t values = count > 0 ? static_cast<std::size_t>(count) : 0;

  // Keyword items pair the last name with the topmost value; the values below the k
  // topmost are positional. The names are checked in pairing order, the last first.
  const std::size_t n = std::min(k, values);
  for (std::size_t i = 0; i < n; ++i) {
    if (!isName(k - 1 - i)) failPlain(modulePath(kBuildExpressionModule) + std::string(kKeywordPairingPattern));
  }

  // The i-th pop (the topmost first) is the keyword value of name k-1-i for i below n, a
  // positional value after that: the arguments in pop order, turned round at the end.
  std::vector<Item> args;
  args.reserve(values);
  for (std::size_t i = 0; i < values; ++i) {
    Expr value = b.pop();
    if (i < n) {
      args.push_back(item::Mapping{nameOf(k - 1 - i), std::move(value)});
    } else {
      args.push_back(item::Item{std::move(value)});
    }
  }
  std::reverse(args.begin(), args.end());
  Expr f = b.pop();
  b.push(expr::Call{std::move(f), std::move(args)});
}

}  // namespace

void onCallFunctionKw(Builder& b, std::int64_t count) {
  Expr names = b.pop();
  const auto* tuple = getIf<expr::Collection>(names);
  if (tuple == nullptr || tuple->kind != Collection::Tuple) {
    fail("CALL_FUNCTION_KW: Found non-tuple " + show(names), kKeywordNamesSite);
  }
  const auto& items = tuple->elements;
  callWithKeywords(
      b, count, items.size(), [&](std::size_t j) { return is<item::Item>(items[j]); },
      [&](std::size_t j) { return getIf<item::Item>(items[j])->value; });
}

bool onLoadNamesCallKw(Builder& b, std::int64_t namesIndex, std::int64_t count) {
  const auto* tuple = getIf<value::VTuple>(constAt(b.code(), namesIndex));
  if (tuple == nullptr) return false;
  // The names as LOAD_CONST would convert them, in order, each a plain item of the tuple and
  // taken once by its keyword argument; a single name (the common call) needs no list.
  const auto& elements = tuple->elements;
  const auto always = [](std::size_t) { return true; };
  if (elements.size() == 1) {
    Expr name = valueToExpr(elements.front());
    callWithKeywords(b, count, 1, always, [&](std::size_t) { return std::move(name); });
    return true;
  }
  std::vector<Expr> names;
  names.reserve(elements.size());
  for (const auto& e : elements) names.push_back(valueToExpr(e));
  callWithKeywords(b, count, names.size(), always, [&](std::size_t j) { return std::move(names[j]); });
  return true;
}

void callFunctionEx(Builder& b, std::vector<Item> keywordItems) {
  Expr positional = b.pop();
  Expr f = b.pop();
  // The items the positional value spreads into (a collection's own items, or the one starred
  // item that wraps anything else), then the keyword items, in a list made once.
  std::vector<Item> args;
  const auto* c = getIf<expr::Collection>(positional);
  args.reserve((c != nullptr ? c->elements.size() : 1) + keywordItems.size());
  if (c != nullptr) {
    args.insert(args.end(), c->elements.begin(), c->elements.end());
  } else {
    args.push_back(item::ItemUnpack{positional});
  }
  args.insert(args.end(), std::make_move_iterator(keywordItems.begin()), std::make_move_iterator(keywordItems.end()));
  b.push(expr::Call{std::move(f), std::move(args)});
}

void onCallFunctionEx(Builder& b, std::int64_t flags) {
  if ((flags & 0x01) == 0) return callFunctionEx(b, {});
  Expr keywords = b.pop();
  std::set<std::string> taken;
  callFunctionEx(b, keywordItems(keywords, taken));
}

}  // namespace quorvex
