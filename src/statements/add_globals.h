#pragma once
// Part of pass 7: every function definition whose body stores global names gets a `global`
// statement listing them at its head. It reads the global flag that the opcode builder sets
// on stores to global names, so it must run on statements whose stores are still
// assignments. It is not idempotent: each visit of a definition adds one more Global.
#include "tree/ast.h"

namespace quorvex {

// A Def whose body holds global stores (outside nested definitions and classes) gets
// [Global targets] in front of its body; every other statement is unchanged.
Statement addGlobals(const Statement& s);

// The targets of the global stores in a statement, depth first in store order; the bodies
// of Def, Decorator and Class are scopes of their own and are not searched.
std::vector<Expr> globalTargets(const Statement& s);

// globalTargets of each statement, joined in order; repeats are kept.
std::vector<Expr> bodyGlobalTargets(const Body& body);

}  // namespace quorvex
