#pragma once
// Passes 2 and 3: a bare handler whose body tests the exception type becomes one typed
// `except` clause per tested type. The block builders must have run (they leave each
// handler as one bare Except after its Try); pass 1 must have dropped the filler Pass
// statements, so a type test's If is directly followed by its Else.
#include "tree/ast.h"
#include "tree/rewrite.h"

namespace quorvex {

// Pass 2: every bare Except of the list replaced by the clauses read out of its body.
// Does not look inside bodies.
Body splitExcepts(const Body& body);
// The statements passes 2 and 3 can change: those holding a bare except clause.
inline constexpr std::uint16_t kSplitExceptsReach = kHoldsBareExcept;

// Pass 3: splitExcepts on every body nested in the statement, at every depth (the bodies of
// definitions as `definitions` says).
Statement splitExceptsNested(const Statement& s, DefinitionBodies definitions = DefinitionBodies::Enter);

// The clauses one bare handler body stands for: the chain of type tests (If of an
// exception match of the handler's placeholder, then Else) as typed clauses in test order,
// the innermost non-empty else-body as a final bare clause, then the statements that
// followed the tests. The statements after a test whose clause body never goes on past its
// end (it returns, raises, breaks or continues) run only when the type did not match: they
// are the rest of that level's handler, later clauses included. A body that does not start with a type test stays one bare clause;
// an empty body gives no clause.
Body exceptClauses(const Body& handler);

// Whether control never goes on past the end of the statement list: it ends in return,
// raise, break or continue, in a try statement whose finally clause does, or whose body (or
// else clause) and every except clause do, or in an if/else both of whose bodies do.
bool leavesAbruptly(const Body& body);

}  // namespace quorvex
