#include "tree/clean_branches.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

#include "tree/implicit_return.h"
#include "tree/nested_bodies.h"
#include "tree/rewrite.h"

namespace quorvex {

Body cleanBranches(const Body& body) {
  // The statements still to walk are the list from `at` on, the first of them replaced by
  // `pushed` where a rule left a statement of its own for the walk (the else of an elif).
  std::size_t at = 0;
  std::optional<Statement> pushed;
  auto dropFront = [&](std::size_t n) {
    at += n;
    pushed.reset();
  };

  Body out;
  out.reserve(body.size());
  while (at < body.size()) {
    Statement current = pushed ? *pushed : body[at];
    const Statement* following = at + 1 < body.size() ? &body[at + 1] : nullptr;
    const auto* followingElse = following != nullptr ? getIf<stmt::Else>(*following) : nullptr;

    if (const auto* x = getIf<stmt::If>(current);
        x != nullptr && x->body.empty() && followingElse != nullptr && followingElse->body.empty()) {
      // With both arms empty the condition stays, for its effects: `if c: pass`. An empty arm
      // before a non-empty else stays as it is: the compiler gave `if c: pass` + `else: E` a
      // jump past E, where `if not c: E` has none (and the tree an empty else instead).
      dropFront(2);
      out.push_back(std::move(current));
      continue;
    }
    if (const auto* x = getIf<stmt::Else>(current)) {
      if (x->body.empty()) {
        dropFront(1);
        continue;
      }
      // The else clause of a loop or a try statement cannot become an elif.
      const bool continuesIf = out.empty() || !(is<stmt::While>(out.back()) || is<stmt::For>(out.back()) ||
                                                is<stmt::Except>(out.back()));
      if (x->body.size() == 2 && continuesIf) {
        const auto* inner = getIf<stmt::If>(x->body[0]);
        if (inner != nullptr && is<stmt::Else>(x->body[1])) {
          Statement innerElse = x->body[1];
          out.push_back(stmt::Elif{inner->condition, inner->body});
          pushed = std::move(innerElse);
          continue;
        }
      }
    } else if (is<stmt::Except>(current) && following != nullptr) {
      const auto* fin = getIf<stmt::Finally>(*following);
      if (fin != nullptr && fin->body.empty()) {
        dropFront(2);
        out.push_back(std::move(current));
        continue;
      }
    }
    dropFront(1);
    out.push_back(std::move(current));
  }
  return out;
}

namespace {

// Only an else or finally clause of the list itself can change it (a failed statement is left
// to the rule, which raises its failure).
std::optional<Body> branches(const Body& b) {
  const bool clauses = std::any_of(b.begin(), b.end(), [](const Statement& s) {
    return s.isFailed() || is<stmt::Else>(s) || is<stmt::Finally>(s);
  });
  return clauses ? std::optional<Body>(cleanBranches(b)) : std::nullopt;
}

// The branches change only a list holding an else or finally clause; the definitions only
// a def or class statement.
const Reach kBranchesReach(DefinitionBodies::Enter, kHoldsEverything, kHoldsElseOrFinally);
const Reach kDefinitionsReach(DefinitionBodies::Enter, kHoldsEverything, kHoldsDefinition);

// The body of a definition s as the two traversals of cleanStatement leave it, or nothing where
// it keeps its nodes: the branch rules on every body in it, then its implicit return removed
// (anyValue as removeImplicitReturn takes it) and the definitions inside it cleaned.
std::optional<Body> cleanedBody(const Statement& s, const Body& body, bool anyValue) {
  std::optional<Body> out;
  if ((s->holds & kHoldsElseOrFinally) != 0) out = rewrittenStatements(unchanged, unchanged, branches, body, kBranchesReach);
  // Only a final return (of None, unless any value goes), if or else can be an implicit return
  // or end in one (removeImplicitReturn); a long body mostly ends otherwise, and is not copied.
  const Body& branched = out ? *out : body;
  bool mayReturn = false;
  if (!branched.empty()) {
    const Statement& last = branched.back();
    const auto* ret = getIf<stmt::Return>(last);
    mayReturn = ret != nullptr ? anyValue || is<expr::None>(ret->value) : is<stmt::If>(last) || is<stmt::Else>(last);
  }
  if (mayReturn) out = removeImplicitReturn(anyValue, branched);
  if (auto cleaned = rewrittenStatements(unchanged, cleanDefinition, unchanged, out ? *out : body, kDefinitionsReach)) {
    out = std::move(cleaned);
  }
  // Each step above gives a list only where it changed something, but removeImplicitReturn.
  if (mayReturn && sameNodes(*out, body)) return std::nullopt;
  return out;
}

}  // namespace

Statement cleanStatement(const Statement& s) {
  // A def or class statement is made once, from its body with both traversals done: the first
  // changes only its body, and the rule of the second reads that body, then the second enters
  // it.
  if (!s.isFailed()) {
    if (const auto* def = getIf<stmt::Def>(s)) {
      auto body = cleanedBody(s, def->body, false);
      return body ? Statement(stmt::Def{def->name, def->code, def->parameters, std::move(*body)}) : s;
    }
    if (const auto* cls = getIf<stmt::Class>(s)) {
      auto body = cleanedBody(s, cls->body, true);
      return body ? Statement(stmt::Class{cls->name, cls->code, cls->bases, std::move(*body)}) : s;
    }
  }
  Statement cleaned = rewriteStatement(unchanged, unchanged, branches, s, kBranchesReach);
  return rewriteStatement(unchanged, cleanDefinition, unchanged, cleaned, kDefinitionsReach);
}

}  // namespace quorvex
