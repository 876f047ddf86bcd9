#include "tree/implicit_return.h"

#include <optional>
#include <utility>

namespace quorvex {
namespace {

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
  return std::nullopt;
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
