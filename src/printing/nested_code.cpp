#include "printing/nested_code.h"

#include "printing/markers.h"
#include "printing/show_statement.h"
#include "printing/text.h"
#include "statements/decompile.h"
#include "tree/clean_ast.h"

namespace quorvex {

std::string showBodyStatement(const Statement& statement) { return showStatementAt(0, false, statement); }

std::string showNestedCode(const Ref<Code>& code) {
  Body body = cleanAST(decompile(code));
  std::string out(litCodeOpen);
  out += intercalateMap(litNewline, showBodyStatement, body);
  out += litCodeClose;
  return markedForm(std::move(out));
}

}  // namespace quorvex
