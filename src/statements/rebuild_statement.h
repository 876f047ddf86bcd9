#pragma once
// Pass 7: four traversals of each statement, in this order: targets move into the headers
// of nested with/for/except statements (rebuildTargets on every nested body), the as-target
// clean-up of except clauses goes (rebuildExceptAs; needs the targets moved), functions get
// their global declarations (addGlobals) and import assignments become Import statements
// (rebuildImport). Passes 1 to 6 must have run.
#include "tree/ast.h"

namespace quorvex {

Statement rebuildStatement(const Statement& s);

}  // namespace quorvex
