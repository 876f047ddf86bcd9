#include "statements/split_excepts.h"

#include <optional>

#include "tree/rewrite.h"

namespace quorvex {

namespace {

// The exception type of a type test's condition: an exception match of the handler's
// placeholder against the type.
std::optional<Expr> testedType(const Expr& condition) {
  const auto* match = getIf<expr::Binary>(condition);
  if (match == nullptr || match->op != BinOp::ExceptionMatch || !is<expr::TDummy>(match->left)) return std::nullopt;
  return match->right;
}

// Whether the try statement whose last clause (an except or else clause, or the try body
// itself) ends right before END in BODY never goes on past it: its body leaves, or its else
// clause does, and so does every except clause. False where no such statement ends there.
bool tryPartLeaves(const Body& body, std::size_t end) {
  if (end == 0) return false;
  std::size_t k = end - 1;
  const auto* otherwise = getIf<stmt::Else>(body[k]);
  if (otherwise != nullptr) {
    if (k == 0 || !is<stmt::Except>(body[k - 1])) return false;
    --k;
  }
  while (k > 0) {
    const auto* clause = getIf<stmt::Except>(body[k]);
    if (clause == nullptr) break;
    if (!leavesAbruptly(clause->body)) return false;
    --k;
  }
  const auto* t = getIf<stmt::Try>(body[k]);
  if (t == nullptr) return false;
  return leavesAbruptly(t->body) || (otherwise != nullptr && leavesAbruptly(otherwise->body));
}

}  // namespace

bool leavesAbruptly(const Body& body) {
  if (body.empty()) return false;
  const Statement& last = body.back();
  if (is<stmt::Return>(last) || is<stmt::Raise>(last) || is<stmt::RaiseFrom>(last) || is<stmt::Break>(last) ||
      is<stmt::Continue>(last)) {
    return true;
  }
  if (body.size() < 2) return false;
  const Statement& before = body[body.size() - 2];
  // try: ... return / finally: ...: the finally code runs, then the return goes on; and
  // finally code that leaves leaves whatever the try body did.
  if (const auto* f = getIf<stmt::Finally>(last)) {
    return leavesAbruptly(f->body) || tryPartLeaves(body, body.size() - 1);
  }
  if (const auto* i = getIf<stmt::If>(before); i != nullptr) {
    if (const auto* e = getIf<stmt::Else>(last)) return leavesAbruptly(i->body) && leavesAbruptly(e->body);
  }
  return tryPartLeaves(body, body.size());
}

Body exceptClauses(const Body& handler) {
  Body clauses;
  std::vector<Body> levels;  // the statements after each level's Else, outermost level first
  Body current = handler;
  // Walk down the else-bodies of the chain; each level contributes one typed clause.
  while (true) {
    const Body l = std::move(current);
    if (l.empty()) break;
    const auto* test = getIf<stmt::If>(l[0]);
    const stmt::Else* otherwise = l.size() >= 2 ? getIf<stmt::Else>(l[1]) : nullptr;
    std::optional<Expr> type = test != nullptr ? testedType(test->condition) : std::nullopt;
    if (!type || otherwise == nullptr) {
      clauses.push_back(stmt::Except{std::nullopt, l});
      break;
    }
    clauses.push_back(stmt::Except{std::make_pair(*type, std::optional<Expr>{}), test->body});
    current = otherwise->body;
    if (leavesAbruptly(test->body)) {
      // The code after the test runs only when the type did not match (the clause's body
      // never goes on past its end): it is the rest of the handler, later clauses included.
      current.insert(current.end(), l.begin() + 2, l.end());
    } else {
      levels.emplace_back(l.begin() + 2, l.end());
    }
  }
  // The statements after each Else follow the clauses, the innermost level's first.
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    clauses.insert(clauses.end(), level->begin(), level->end());
  }
  return clauses;
}

Body splitExcepts(const Body& body) {
  Body out;
  out.reserve(body.size());
  for (const auto& s : body) {
    const auto* handler = getIf<stmt::Except>(s);
    if (handler != nullptr && !handler->clause) {
      Body clauses = exceptClauses(handler->body);
      out.insert(out.end(), clauses.begin(), clauses.end());
    } else {
      out.push_back(s);
    }
  }
  return out;
}

Statement splitExceptsNested(const Statement& s, DefinitionBodies definitions) {
  auto rule = [](const Body& b) -> std::optional<Body> {
    return holdsAny(b, kSplitExceptsReach) ? std::optional<Body>(splitExcepts(b)) : std::nullopt;
  };
  return rewriteStatement(unchanged, unchanged, rule, s,
                          Reach(definitions, kHoldsEverything, kSplitExceptsReach));
}

}  // namespace quorvex
