#include "statements/rebuild_definitions.h"

#include <optional>

#include "statements/definition_body.h"
#include "statements/rebuild_nested_expr.h"
#include "tree/rewrite.h"

namespace quorvex {

namespace {

// The function object a store puts into a plain name: the name and the TFunction.
struct FunctionStore {
  const Expr& name;
  const expr::TFunction& function;
};

std::optional<FunctionStore> functionStore(const Statement& s) {
  const auto* store = getIf<stmt::Assign>(s);
  if (store == nullptr || !is<expr::Name>(store->target)) return std::nullopt;
  const auto* function = getIf<expr::TFunction>(store->value);
  if (function == nullptr) return std::nullopt;
  return FunctionStore{store->target, *function};
}

Statement defOf(const FunctionStore& store) {
  return stmt::Def{store.name, store.function.code, store.function.parameters, functionBody(store.function.code)};
}

}  // namespace

bool isNotPass(const Statement& s) { return !is<stmt::Pass>(s); }

Body removePass(const Body& body) {
  Body out;
  out.reserve(body.size());
  for (const auto& s : body) {
    if (isNotPass(s)) out.push_back(s);
  }
  return out;
}

Statement rebuildFunction(const Statement& s) {
  auto store = functionStore(s);
  return store ? defOf(*store) : s;
}

Statement rebuildClass(const Statement& s) {
  const auto* store = getIf<stmt::Assign>(s);
  if (store == nullptr) return s;
  const auto* build = getIf<expr::Call>(store->value);
  if (build == nullptr || !is<expr::TBuildClass>(build->function) || build->arguments.size() < 2) return s;
  const auto* first = getIf<item::Item>(build->arguments[0]);
  const auto* body = first != nullptr ? getIf<expr::TFunction>(first->value) : nullptr;
  if (body == nullptr) return s;
  std::vector<Item> bases(build->arguments.begin() + 2, build->arguments.end());
  return stmt::Class{store->target, body->code, std::move(bases), classBody(body->code)};
}

Statement rebuildDecorator(const Statement& s) {
  const auto* store = getIf<stmt::Assign>(s);
  if (store == nullptr) return s;
  const auto* call = getIf<expr::Call>(store->value);
  if (call == nullptr || call->arguments.size() != 1) return s;
  const auto* argument = getIf<item::Item>(call->arguments[0]);
  if (argument == nullptr) return s;
  // A called function object is a comprehension, never a decorator; tested before the inner
  // store is rebuilt, which would only decompile bodies to no purpose.
  if (is<expr::TFunction>(call->function)) return s;
  Statement inner = rebuildClass(rebuildDecorator(stmt::Assign{store->globalStore, store->target, argument->value}));
  if (auto function = functionStore(inner)) return stmt::Decorator{call->function, defOf(*function)};
  if (is<stmt::Def>(inner) || is<stmt::Decorator>(inner) || is<stmt::Class>(inner)) {
    return stmt::Decorator{call->function, inner};
  }
  return s;
}

Statement rebuildNestedStatement(const Statement& s) { return rebuildFunction(rebuildClass(rebuildDecorator(s))); }

Body rebuildDefinitions(const Body& body) {
  static const BodyRule dropPass = removePass;
  static const ExprRule exprRule = rebuildNestedExpr;
  static const StatementRule stmtRule = rebuildNestedStatement;
  Body out;
  out.reserve(body.size());
  for (const auto& s : body) {
    if (!isNotPass(s)) continue;
    Statement withoutPass = rewriteStatement(identityExprRule, identityStatementRule, dropPass, s);
    out.push_back(rewriteStatement(exprRule, stmtRule, identityBodyRule, withoutPass));
  }
  return out;
}

}  // namespace quorvex
