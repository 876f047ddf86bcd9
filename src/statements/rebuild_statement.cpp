#include "statements/rebuild_statement.h"

#include "statements/rebuild_except_as.h"
#include "statements/rebuild_import.h"
#include "statements/rebuild_targets.h"
#include "tree/rewrite.h"

namespace quorvex {

Statement rebuildStatement(const Statement& s, DefinitionBodies definitions) {
  static const BodyRule targets = rebuildTargets;
  static const StatementRule exceptAs = rebuildExceptAs;
  static const StatementRule imports = rebuildImport;
  Statement withTargets = rewriteStatement(identityExprRule, identityStatementRule, targets, s, definitions);
  Statement withClauses = rewriteStatement(identityExprRule, exceptAs, identityBodyRule, withTargets, definitions);
  return rewriteStatement(identityExprRule, imports, identityBodyRule, withClauses, definitions);
}

}  // namespace quorvex
