#pragma once
// Pass 9, the last: double negations disappear from conditions and adjacent imports of one
// module join in every nested body (pass 8 has joined the top-level list). Only where the truth
// of a value is all that is used may `not not x` become x: as a value it is a bool, x is not.
#include "tree/ast.h"
#include "tree/rewrite.h"

namespace quorvex {

// The conditions of if, elif and while statements and removeDoubleNot on every expression of
// the statement, without their double negations; mergeImports on every nested body. The bodies
// of definitions are entered as `definitions` says.
Statement finishStatement(const Statement& s, DefinitionBodies definitions = DefinitionBodies::Enter);
// The statements pass 9 can change: those holding a double negation or an import.
inline constexpr std::uint16_t kFinishStatementReach = kHoldsDoubleNotValue | kHoldsImport;

// The conditions inside one expression (of a conditional expression, the if clauses of a
// comprehension) without double negations, also in the operands of their not, and, or:
// not not y gives y, every pair at once. Every other expression is unchanged.
Expr removeDoubleNot(const Expr& e);

}  // namespace quorvex
