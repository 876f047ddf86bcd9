#pragma once
// Pass 7: three rewrites of each statement, in one top-down traversal: targets move into the
// headers of nested with/for/except statements (rebuildTargets on every nested body, before its
// statements are seen), the as-target clean-up of except clauses goes (rebuildExceptAs; needs
// the targets moved) and import assignments become import statements (rebuildImport). Passes 1 to 6 must have run. The
// global declarations come from each code object's own instructions (definition_body.h).
#include "tree/ast.h"
#include "tree/rewrite.h"

namespace quorvex {

// The bodies of definitions are entered as `definitions` says.
Statement rebuildStatement(const Statement& s, DefinitionBodies definitions = DefinitionBodies::Enter);
// The statements pass 7 can change: those holding a with, for or except statement, or an
// import store.
inline constexpr std::uint16_t kRebuildStatementReach = kHoldsTargetHeader | kHoldsImportStore;

// Passes 6 and 7 on a top-level list: rebuildTargets on the list (where it holds a with, for or
// except statement), then rebuildStatement on each statement it can change, the bodies of
// definitions kept; nothing where the list stays as it is. One walk does both where no
// statement holds a failure.
std::optional<Body> rebuildTargetsAndStatements(const Body& body);

}  // namespace quorvex
