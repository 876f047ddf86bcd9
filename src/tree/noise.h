#pragma once
// Noise statements: what the compiler and the builders leave in a statement list that has no
// place in the printed source.
#include "tree/ast.h"

namespace quorvex {

// True for TDummy, TModule and any chain of attribute accesses starting at one of them.
bool isTemporaryExpr(const Expr& e);
// False for noise: Pass and an expression statement of a temporary expression. Assignments
// are never noise: the compiler's own class-body stores are dropped where the class body is
// built (definition_body.h), and a user's store to __module__ or __qualname__ stays.
bool keepStatement(const Statement& s);
// The statements of this one list that are not noise, in order.
Body filterNoise(const Body& body);
// The list without noise statements, at every depth.
Body removeNoise(const Body& body);

}  // namespace quorvex
