/*
 * Strips the try/finally the compiler wraps around an as-target except body: when the pop, Try and
 * None-resetting Finally match, the Try's body becomes the clause body.
 */
#include "statements/rebuild_except_as.h"

namespace quorvex {

Statement rebuildExceptAs(const Statement& s) {
  const auto* clause = getIf<stmt::Except>(s);
  if (clause == nullptr || clause->body.size() != 3) return s;
  const Body& body = clause->body;
  const auto* pop = getIf<stmt::Expr>(body[0]);
  const auto* tryPart = getIf<stmt::Try>(body[1]);
  const auto* finallyPart = getIf<stmt::Finally>(body[2]);
  if (pop == nullptr || !is<expr::TDummy>(pop->value) || tryPart == nullptr || finallyPart == nullptr) return s;
  // An empty Finally holds no reset, so the clause stays.
  if (finallyPart->body.empty()) return s;
  const auto* reset = getIf<stmt::Assign>(finallyPart->body.front());
  if (reset == nullptr || !is<expr::None>(reset->value)) return s;
  return stmt::Except{clause->clause, tryPart->body};
}

}  // namespace quorvex
