#include "program/render_module.h"

#include "common/repeated_text.h"
#include "flow/graph_budget.h"
#include "loading/dump_parser.h"
#include "printing/show_statement.h"
#include "printing/text.h"
#include "statements/decompile.h"
#include "statements/definition_body.h"
#include "tree/clean_ast.h"

namespace quorvex {
namespace {

// Decompiles a nested code object ahead of the module, on a budget of its own. A failure is
// dropped here: it shows, if at all, where the module's decompilation reaches this code
// object and decompiles it again.
void decompileEarly(const Ref<Code>& code) {
  GraphBudgetScope graphNodes;
  try {
    decompile(code);
  } catch (...) {
  }
}

}  // namespace

UnmarkedText renderModule(const Ref<Code>& module) {
  // The printer decompiles unnamed nested code objects again: one scope serves the whole run.
  DecompileScope scope;
  MarkerScope markers;
  RepeatedTextScope repeated;
  GraphBudgetScope graphNodes;
  TextBuffer text;
  showStatements(text, 0, cleanAST(moduleBody(module)));
  // The program puts a line break behind the module.
  return takeMarkers(text.str(1));
}

UnmarkedText renderDump(const DumpLines& lines, AfterRender after) {
  DecompileScope scope;
  Ref<Code> module = [&] {
    NestedCodeWork early(decompileEarly);
    return parseCode(lines).value;
  }();
  UnmarkedText text = renderModule(module);
  if (after == AfterRender::KeepUntilExit) scope.keepUntilExit();
  return text;
}

}  // namespace quorvex
