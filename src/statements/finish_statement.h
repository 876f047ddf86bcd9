#pragma once
// Pass 9, the last: double negations disappear from every expression and adjacent imports
// of one module join in every nested body (pass 8 has joined the top-level list).
#include "tree/ast.h"

namespace quorvex {

// removeDoubleNot on every expression of the statement, mergeImports on every nested body.
Statement finishStatement(const Statement& s);

// Unary Not (Unary Not y) gives y; everything else is unchanged. Applied once per node, so
// each application removes one pair: not not not not x becomes not not x.
Expr removeDoubleNot(const Expr& e);

}  // namespace quorvex
