#include "statements/rebuild_nested_expr.h"

#include "statements/decompile.h"
#include "statements/if_statement.h"

namespace quorvex {

std::optional<ComprehensionParts> comprehensionParts(const Body& body) {
  // Innermost first: the clauses are collected on the way down and come out in nesting order.
  std::vector<CompPart> clauses;
  const Body* level = &body;
  while (true) {
    const Body& l = *level;
    if (l.size() == 1) {
      if (const auto* append = getIf<stmt::TAppend>(l[0])) return ComprehensionParts{append->kind, append->element, clauses};
      if (const auto* statement = getIf<stmt::Expr>(l[0])) {
        if (const auto* yield = getIf<expr::Yield>(statement->value)) {
          return ComprehensionParts{Collection::Tuple, item::Item{yield->value}, clauses};
        }
        return std::nullopt;
      }
      if (const auto* loop = getIf<stmt::For>(l[0])) {
        clauses.push_back(comp::CPFor{loop->target, loop->iterable});
        level = &loop->body;
        continue;
      }
      return std::nullopt;
    }
    if (l.size() == 2) {
      const auto* test = getIf<stmt::If>(l[0]);
      if (test == nullptr || !is<stmt::Else>(l[1])) return std::nullopt;
      clauses.push_back(comp::CPIf{test->condition});
      level = &test->body;
      continue;
    }
    return std::nullopt;
  }
}

Expr rebuildComprehension(const Expr& e) {
  const auto* call = getIf<expr::Call>(e);
  if (call == nullptr || call->arguments.size() != 1) return e;
  const auto* function = getIf<expr::TFunction>(call->function);
  const auto* argument = getIf<item::Item>(call->arguments[0]);
  if (function == nullptr || argument == nullptr) return e;
  Body body = decompile(function->code);
  if (body.size() != 2 || !is<stmt::Return>(body[1])) return e;
  const auto* loop = getIf<stmt::For>(body[0]);
  if (loop == nullptr) return e;
  auto parts = comprehensionParts(loop->body);
  if (!parts) return e;
  std::vector<CompPart> clauses;
  clauses.reserve(parts->clauses.size() + 1);
  clauses.push_back(comp::CPFor{loop->target, argument->value});
  clauses.insert(clauses.end(), parts->clauses.begin(), parts->clauses.end());
  return expr::Comprehension{parts->kind, parts->element, std::move(clauses)};
}

Expr rebuildLambda(const Expr& e) {
  const auto* function = getIf<expr::TFunction>(e);
  if (function == nullptr) return e;
  // A lambda's body is one returned expression; where it holds conditional expressions the
  // compiler returns from each arm, and the body comes back as if/else statements around
  // returns, in any nesting.
  auto body = returnedValue(decompile(function->code));
  if (!body) return e;
  return expr::Lambda{function->code, function->parameters, *body};
}

Expr rebuildNestedExpr(const Expr& e) { return rebuildLambda(rebuildComprehension(e)); }

}  // namespace quorvex
