#include "statements/rebuild_statement.h"

#include "statements/rebuild_except_as.h"
#include "statements/rebuild_import.h"
#include "statements/rebuild_targets.h"
#include "tree/rewrite.h"

namespace quorvex {

Statement rebuildStatement(const Statement& s) {
  static const BodyRule targets = rebuildTargets;
  static const StatementRule exceptAs = rebuildExceptAs;
  static const StatementRule imports = rebuildImport;
  Statement withTargets = rewriteStatement(identityExprRule, identityStatementRule, targets, s);
  Statement withClauses = rewriteStatement(identityExprRule, exceptAs, identityBodyRule, withTargets);
  return rewriteStatement(identityExprRule, imports, identityBodyRule, withClauses);
}

}  // namespace quorvex
