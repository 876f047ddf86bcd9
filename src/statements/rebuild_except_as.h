#pragma once
// Part of pass 7: the clean-up the compiler wraps around the body of an `except` clause with
// an as-target (an inner try/finally that sets the name to None and deletes it) is removed.
// The target must already sit in the clause (rebuildTargets), which leaves the body as the
// three statements: the handler's pop, the Try of the real body and that Finally.
#include "tree/ast.h"

namespace quorvex {

// An Except whose body is exactly [Expr TDummy, Try tb, Finally fb], fb starting with an
// assignment of None, becomes the same clause with body tb; anything else is unchanged.
Statement rebuildExceptAs(const Statement& s);

}  // namespace quorvex
