#include "tree/implicit_return.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace quorvex {
namespace {

std::optional<Body> withoutArmReturns(bool anyValue, const Body& body);

// The list without its implicit final return, or nothing when it has none.
std::optional<Body> withoutImplicitReturn(bool anyValue, const Body& body) {
  if (body.empty()) return std::nullopt;
  const Statement& last = body.back();
  if (const auto* ret = getIf<stmt::Return>(last)) {
    if (!anyValue && !is<expr::None>(ret->value)) return std::nullopt;
    return Body(body.begin(), body.end() - 1);
  }
  if (const auto* branch = getIf<stmt::If>(last)) {
    auto inner = withoutImplicitReturn(anyValue, branch->body);
    if (!inner) return std::nullopt;
    Body result = body;
    result.back() = stmt::If{branch->condition, std::move(*inner)};
    return result;
  }
  if (is<stmt::Else>(last)) return withoutArmReturns(anyValue, body);
  return std::nullopt;
}

// The arm with its implicit return removed, or the arm itself.
Body armWithout(bool anyValue, const Body& arm) {
  auto inner = withoutImplicitReturn(anyValue, arm);
  return inner ? std::move(*inner) : arm;
}

// A list that ends in an if/elif/else chain: the structuring copies the function's closing
// return into each arm that reached it, and with the chain last nothing follows the arms, so
// each arm loses its implicit return (a dead return after the chain, which an explicit return
// in every arm leaves, was the list's own last statement instead).
std::optional<Body> withoutArmReturns(bool anyValue, const Body& body) {
  std::size_t first = body.size() - 1;
  while (first > 0 && is<stmt::Elif>(body[first - 1])) --first;
  if (first == 0 || !is<stmt::If>(body[first - 1])) return std::nullopt;
  --first;
  Body result(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(first));
  bool changed = false;
  for (std::size_t k = first; k < body.size(); ++k) {
    const Statement& s = body[k];
    Statement arm = s;
    if (const auto* x = getIf<stmt::If>(s)) arm = stmt::If{x->condition, armWithout(anyValue, x->body)};
    if (const auto* x = getIf<stmt::Elif>(s)) arm = stmt::Elif{x->condition, armWithout(anyValue, x->body)};
    if (const auto* x = getIf<stmt::Else>(s)) {
      Body rest = armWithout(anyValue, x->body);
      // An else arm that held only the return goes with it.
      if (rest.empty()) {
        changed = true;
        continue;
      }
      arm = stmt::Else{std::move(rest)};
    }
    changed = changed || !(arm == s);
    result.push_back(std::move(arm));
  }
  if (!changed) return std::nullopt;
  return result;
}

}  // namespace

Body removeImplicitReturn(bool anyValue, const Body& body) {
  auto changed = withoutImplicitReturn(anyValue, body);
  return changed ? std::move(*changed) : body;
}

Statement cleanDefinition(const Statement& s) {
  if (const auto* def = getIf<stmt::Def>(s)) {
    auto body = withoutImplicitReturn(false, def->body);
    return body ? Statement(stmt::Def{def->name, def->code, def->parameters, std::move(*body)}) : s;
  }
  if (const auto* cls = getIf<stmt::Class>(s)) {
    auto body = withoutImplicitReturn(true, cls->body);
    return body ? Statement(stmt::Class{cls->name, cls->code, cls->bases, std::move(*body)}) : s;
  }
  return s;
}

}  // namespace quorvex
