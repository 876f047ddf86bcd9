#include "statements/rebuild_nested_expr.h"

#include <algorithm>

#include "statements/decompile.h"
#include "statements/if_statement.h"

namespace quorvex {

namespace {

bool onlyIfClauses(const std::vector<CompPart>& clauses) {
  return std::all_of(clauses.begin(), clauses.end(), [](const CompPart& c) { return is<comp::CPIf>(c); });
}

// The if clauses joined by `and`; True for none.
Expr conjunction(const std::vector<CompPart>& clauses) {
  std::optional<Expr> out;
  for (const auto& c : clauses) {
    const Expr& test = getIf<comp::CPIf>(c)->condition;
    out = out ? Expr(expr::Binary{false, BinOp::BoolAnd, *out, test}) : test;
  }
  return out ? *out : Expr(expr::Value{BasicType::Bool, "True"});
}

// `if c: <parts a> else: <parts b>` where both reach the same element through if clauses
// only: one if clause, `<a's test> if c else <b's test>`. (A conditional expression as a
// comprehension's condition comes back this way: the element is appended in both arms.)
std::optional<ComprehensionParts> eitherArm(const Expr& c, const Body& whenTrue, const Body& whenFalse) {
  auto a = comprehensionParts(whenTrue);
  auto b = comprehensionParts(whenFalse);
  if (!a || !b || a->kind != b->kind || !(a->element == b->element)) return std::nullopt;
  if (!onlyIfClauses(a->clauses) || !onlyIfClauses(b->clauses)) return std::nullopt;
  Expr test = a->clauses.empty() ? Expr(expr::Binary{false, BinOp::BoolOr, c, conjunction(b->clauses)})
                                 : Expr(expr::Conditianal{c, conjunction(a->clauses), conjunction(b->clauses)});
  return ComprehensionParts{a->kind, a->element, {comp::CPIf{test}}};
}

}  // namespace

std::optional<ComprehensionParts> comprehensionParts(const Body& body) {
  // Innermost first: the clauses are collected on the way down and come out in nesting order.
  std::vector<CompPart> clauses;
  const Body* level = &body;
  Body past;  // a level's statements after the fixed tests it starts with
  while (true) {
    // A test whose outcome is fixed, then the rest of the level: an if clause that always
    // holds (`if x or True`).
    const bool mayLeadWithTest = level->size() >= 2 && is<stmt::If>(level->front());
    if (auto fixed = mayLeadWithTest ? leadingFixedTest(*level) : std::nullopt; fixed && fixed->statements < level->size()) {
      clauses.push_back(comp::CPIf{std::move(fixed->value)});
      past = Body(level->begin() + static_cast<std::ptrdiff_t>(fixed->statements), level->end());
      level = &past;
      continue;
    }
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
      const auto* otherwise = getIf<stmt::Else>(l[1]);
      if (test == nullptr || otherwise == nullptr) return std::nullopt;
      // An else arm that appends too: the element is taken on both arms.
      if (!otherwise->body.empty()) {
        auto either = eitherArm(test->condition, test->body, otherwise->body);
        if (!either) return std::nullopt;
        clauses.insert(clauses.end(), either->clauses.begin(), either->clauses.end());
        return ComprehensionParts{either->kind, either->element, clauses};
      }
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
