#include "tree/else_arms.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "tree/nested_bodies.h"
#include "tree/rewrite.h"

namespace quorvex {

namespace {

Body arrange(const Body& given, bool endIsTarget, bool* endClosed = nullptr);
std::optional<Body> arranged(const Body& given);

// The statement with every body nested in it arranged; only the arm of an if inside a list
// learns more, from its list (see arrange). A list changes only where it holds an else clause
// or a try statement: a statement without one anywhere in it stays as it is.
Statement arrangeNested(const Statement& s) {
  if (!s.isFailed() && (s->holds & (kHoldsElseOrFinally | kHoldsTry)) == 0) return s;
  return mapNestedBodies(s, Definitions::Enter, arranged);
}

bool endsInReturn(const Body& body) { return !body.empty() && is<stmt::Return>(body.back()); }

bool isEmptyElse(const Statement& s) {
  const auto* e = getIf<stmt::Else>(s);
  return e != nullptr && e->body.empty();
}

bool isNonEmptyElse(const Statement& s) {
  const auto* e = getIf<stmt::Else>(s);
  return e != nullptr && !e->body.empty();
}

// An if whose arm ends in a return, at k, with an empty Else after it.
bool openPairAt(const Body& list, std::size_t k) {
  if (k + 1 >= list.size()) return false;
  const auto* branch = getIf<stmt::If>(list[k]);
  return branch != nullptr && endsInReturn(branch->body) && isEmptyElse(list[k + 1]);
}

// A clause continues the statement before it rather than following it.
bool isClause(const Statement& s) {
  return is<stmt::Else>(s) || is<stmt::Elif>(s) || is<stmt::Except>(s) || is<stmt::Finally>(s);
}

// What the definition builder puts after a function's final return, where the compiler
// dropped it as unreachable: the definitions and lambdas whose code objects stayed among the
// constants, and a `yield` for a generator whose every yield went. From k on, nothing else
// follows (dead code that the compiler kept ends in the function's own dead return instead).
bool isAddedTail(const Body& list, std::size_t k) {
  for (std::size_t j = k; j < list.size(); ++j) {
    const Statement& s = list[j];
    if (is<stmt::Def>(s) || is<stmt::Class>(s) || is<stmt::Decorator>(s)) continue;
    const auto* e = getIf<stmt::Expr>(s);
    if (e != nullptr && is<expr::Lambda>(e->value)) continue;
    const auto* y = e != nullptr ? getIf<expr::Yield>(e->value) : nullptr;
    if (y == nullptr || !is<expr::None>(y->value) || j + 1 != list.size()) return false;
  }
  return true;
}

// Whether the place after the Return at k was a jump target.
bool targetAfter(const Body& list, std::size_t k, bool endIsTarget) {
  if (k + 1 == list.size()) return endIsTarget;
  return !isClause(list[k + 1]) && !isAddedTail(list, k + 1);
}

// A handler that never goes on to the code after its try statement.
bool handlerLeaves(const Statement& s) {
  const auto* handler = getIf<stmt::Except>(s);
  if (handler == nullptr || handler->body.empty()) return false;
  const Statement& last = handler->body.back();
  return is<stmt::Return>(last) || is<stmt::Raise>(last) || is<stmt::RaiseFrom>(last);
}

// A try statement at or after `from` whose last handler, at k, ends it, and whose every
// handler leaves: only a try body that completes reaches the statements after it.
bool openTryAt(const Body& list, std::size_t k, std::size_t from) {
  if (k + 1 < list.size() && isClause(list[k + 1])) return false;
  std::size_t j = k;
  while (j > from && handlerLeaves(list[j])) --j;
  return j < k && is<stmt::Try>(list[j]);
}

// Closes the last open statement at or after `from` in out around everything after it: those
// statements become its else arm. An open if is one whose arm returns, with its empty Else;
// open ifs directly before it take the if/else as their own else arm, one inside the other,
// for an elif chain. An open try is one whose handlers all leave. Gives whether one was found.
bool closeElse(Body& out, std::size_t from) {
  const auto at = [&out](std::size_t k) { return out.begin() + static_cast<std::ptrdiff_t>(k); };
  // The statement closed comes before the Return that needs the else arm closed after it.
  for (std::size_t k = out.size() < 1 ? 0 : out.size() - 1; k-- > from;) {
    if (openTryAt(out, k, from)) {
      Body tail(at(k + 1), out.end());
      out.erase(at(k + 1), out.end());
      out.push_back(stmt::Else{std::move(tail)});
      return true;
    }
    if (k + 2 < out.size() && openPairAt(out, k)) {
      Body tail(at(k + 2), out.end());
      out.erase(at(k + 1), out.end());
      out.push_back(stmt::Else{std::move(tail)});
      while (k >= from + 2 && openPairAt(out, k - 2)) {
        Body chain{out[k], out[k + 1]};
        out.erase(at(k - 1), out.end());
        out.push_back(stmt::Else{std::move(chain)});
        k -= 2;
      }
      return true;
    }
  }
  return false;
}

// The list with every `If c [..., Return r, T...]`, `Else [T...]` made `If c [..., Return r]`
// followed by T...: the structuring can copy the code where both arms meet into an arm that
// has returned before it. The copy is dead, and the else arm is just the code after the if.
Body withoutDeadCopies(const Body& list) {
  Body out;
  out.reserve(list.size());
  for (std::size_t k = 0; k < list.size(); ++k) {
    const auto* branch = getIf<stmt::If>(list[k]);
    const auto* other = k + 1 < list.size() ? getIf<stmt::Else>(list[k + 1]) : nullptr;
    if (branch != nullptr && other != nullptr && !other->body.empty() && branch->body.size() > other->body.size()) {
      const std::size_t cut = branch->body.size() - other->body.size();
      if (is<stmt::Return>(branch->body[cut - 1]) &&
          std::equal(other->body.begin(), other->body.end(), branch->body.begin() + static_cast<std::ptrdiff_t>(cut))) {
        out.push_back(stmt::If{branch->condition, Body(branch->body.begin(), branch->body.begin() + static_cast<std::ptrdiff_t>(cut))});
        out.push_back(stmt::Else{{}});
        out.insert(out.end(), other->body.begin(), other->body.end());
        ++k;
        continue;
      }
    }
    out.push_back(list[k]);
  }
  return out;
}

// The statements that both bodies end with, when the last of them is a return: the
// structuring copies the code that ends a function into every arm that jumps to it.
std::size_t copiedTail(const Body& a, const Body& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  // A clause stays with the statement it continues.
  while (n > 0 && isClause(a[a.size() - n])) --n;
  if (n == 0 || !is<stmt::Return>(a.back())) return 0;
  // A bare `return` may as well be the arm's own, written before the code that the else arm
  // holds (the copy then being the function's closing return): nothing tells them apart, and
  // the early return is the more common source.
  if (n == 1 && is<expr::None>(getIf<stmt::Return>(a.back())->value)) return 0;
  return n;
}

// The list with its else arms placed back; endIsTarget says that the place after its last
// statement was a jump target (the list is an if arm whose jump past the else survived), and
// endClosed, when given, learns whether an else arm closed there.
Body arrange(const Body& given, bool endIsTarget, bool* endClosed) {
  if (endClosed != nullptr) *endClosed = false;
  const Body list = withoutDeadCopies(given);
  Body out;
  out.reserve(list.size());
  std::size_t from = 0;  // no else arm reaches back over one closed before
  bool armClosed = true;  // whether the if before an Else shows its surviving jump
  for (std::size_t k = 0; k < list.size(); ++k) {
    const Statement& s = list[k];
    const auto* branch = getIf<stmt::If>(s);
    // An arm that ends in a return before a non-empty else: its jump past the else survived.
    // One that ends otherwise may still end in a return once its own copied tails are lifted
    // out (below), which shows no jump.
    if (branch != nullptr && k + 1 < list.size() && isNonEmptyElse(list[k + 1])) {
      if (endsInReturn(branch->body)) {
        out.push_back(stmt::If{branch->condition, arrange(branch->body, true, &armClosed)});
      } else {
        out.push_back(arrangeNested(s));
        armClosed = false;
      }
    } else {
      out.push_back(arrangeNested(s));
    }
    // An arm that ends in a return yet shows no surviving jump, sharing its end with the else
    // arm, where nothing follows: that end is the code after the if, which ends the function,
    // copied into both arms.
    const auto* other = getIf<stmt::Else>(out.back());
    if (other != nullptr && !armClosed && k + 1 == list.size() && out.size() >= 2) {
      const auto* arm = getIf<stmt::If>(out[out.size() - 2]);
      if (std::size_t n = arm != nullptr ? copiedTail(arm->body, other->body) : 0; n > 0) {
        Body tail(other->body.end() - static_cast<std::ptrdiff_t>(n), other->body.end());
        Statement ifPart = stmt::If{arm->condition, Body(arm->body.begin(), arm->body.end() - static_cast<std::ptrdiff_t>(n))};
        Statement elsePart = stmt::Else{Body(other->body.begin(), other->body.end() - static_cast<std::ptrdiff_t>(n))};
        out.erase(out.end() - 2, out.end());
        out.push_back(std::move(ifPart));
        out.push_back(std::move(elsePart));
        out.insert(out.end(), tail.begin(), tail.end());
      }
    }
    if (is<stmt::Else>(s)) armClosed = true;
    const bool leaves = is<stmt::Return>(s) || (is<stmt::Else>(s) && is<stmt::Return>(out.back()));
    if (leaves && targetAfter(list, k, endIsTarget)) {
      const bool closed = closeElse(out, from);
      from = out.size();
      if (k + 1 == list.size() && endClosed != nullptr) *endClosed = closed;
    }
  }
  return out;
}

// Whether arrange, on the list as given, only arranges each statement's nested bodies: no else
// arm with statements (no dead copy, no arm whose jump survived, no copied tail), and no return
// with a jump target after it (nothing to close).
bool onlyNested(const Body& list) {
  // A failed statement is left to arrange, which raises its failure where it reads it.
  if (std::any_of(list.begin(), list.end(), [](const Statement& s) { return s.isFailed(); })) return false;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const Statement& s = list[k];
    if (isNonEmptyElse(s)) return false;
    if (is<stmt::Return>(s) && targetAfter(list, k, false)) return false;
  }
  return true;
}

// arrange(given, false), or nothing where that holds the very same nodes as the list.
std::optional<Body> arranged(const Body& given) {
  if (!onlyNested(given)) {
    Body out = arrange(given, false);
    return sameNodes(out, given) ? std::nullopt : std::optional<Body>(std::move(out));
  }
  return mapList(given, arrangeNested);
}

}  // namespace

Body placeElseArms(const Body& body) { return arrange(body, false); }

Body placeElseArmsEndingAtTarget(const Body& body) { return arrange(body, true); }

}  // namespace quorvex
