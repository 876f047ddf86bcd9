#include "tree/clean_branches.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "tree/implicit_return.h"
#include "tree/rewrite.h"

namespace quorvex {

Body cleanBranches(const Body& body) {
  // The statements still to walk, the next one last; the rules that leave statements for the
  // walk push them back on top.
  std::vector<Statement> rest(body.rbegin(), body.rend());
  auto dropFront = [&](std::size_t n) { rest.erase(rest.end() - static_cast<std::ptrdiff_t>(n), rest.end()); };
  auto next = [&]() -> const Statement* { return rest.size() >= 2 ? &rest[rest.size() - 2] : nullptr; };

  Body out;
  while (!rest.empty()) {
    Statement current = rest.back();
    const Statement* following = next();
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
        rest.pop_back();
        continue;
      }
      // The else clause of a loop or a try statement cannot become an elif.
      const bool continuesIf = out.empty() || !(is<stmt::While>(out.back()) || is<stmt::For>(out.back()) ||
                                                is<stmt::Except>(out.back()));
      if (x->body.size() == 2 && continuesIf) {
        const auto* inner = getIf<stmt::If>(x->body[0]);
        if (inner != nullptr && is<stmt::Else>(x->body[1])) {
          Statement innerElse = x->body[1];
          rest.pop_back();
          out.push_back(stmt::Elif{inner->condition, inner->body});
          rest.push_back(std::move(innerElse));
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
    rest.pop_back();
    out.push_back(std::move(current));
  }
  return out;
}

Statement cleanStatement(const Statement& s) {
  // Only an else or finally clause of the list itself can change it (a failed statement is left
  // to the rule, which raises its failure).
  auto branches = [](const Body& b) -> std::optional<Body> {
    const bool clauses = std::any_of(b.begin(), b.end(), [](const Statement& s) {
      return s.isFailed() || is<stmt::Else>(s) || is<stmt::Finally>(s);
    });
    return clauses ? std::optional<Body>(cleanBranches(b)) : std::nullopt;
  };
  // The branches change only a list holding an else or finally clause; the definitions only
  // a def or class statement.
  Statement cleaned = rewriteStatement(unchanged, unchanged, branches, s,
                                       Reach(DefinitionBodies::Enter, kHoldsEverything, kHoldsElseOrFinally));
  return rewriteStatement(unchanged, cleanDefinition, unchanged, cleaned,
                          Reach(DefinitionBodies::Enter, kHoldsEverything, kHoldsDefinition));
}

}  // namespace quorvex
