#include "program/render_module.h"

#include "common/repeated_text.h"
#include "flow/graph_budget.h"
#include "printing/show_statement.h"
#include "statements/decompile.h"
#include "statements/definition_body.h"
#include "tree/clean_ast.h"

namespace quorvex {

UnmarkedText renderModule(const Ref<Code>& module) {
  // The printer decompiles unnamed nested code objects again: one scope serves the whole run.
  DecompileScope scope;
  MarkerScope markers;
  RepeatedTextScope repeated;
  GraphBudgetScope graphNodes;
  return takeMarkers(showStatements(0, cleanAST(moduleBody(module))));
}

}  // namespace quorvex
