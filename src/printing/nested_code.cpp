#include "printing/nested_code.h"

#include "printing/markers.h"
#include "printing/show_statement.h"
#include "printing/text.h"
#include "statements/decompile.h"
#include "tree/clean_ast.h"

namespace quorvex {

void showBodyStatement(TextBuffer& out, const Statement& statement) { showStatementAt(out, 0, false, statement); }

std::string showBodyStatement(const Statement& statement) {
  TextBuffer out;
  showBodyStatement(out, statement);
  return out.str();
}

void showNestedCode(TextBuffer& out, const Ref<Code>& code) {
  Body body = cleanAST(decompile(code));
  // The marker goes before the opening bracket, so the whole form, body included, is flagged as
  // not Python.
  markForm(out);
  out += litCodeOpen;
  intercalateMap(
      out, litNewline, [](TextBuffer& text, const Statement& s) { showBodyStatement(text, s); }, body);
  out += litCodeClose;
}

std::string showNestedCode(const Ref<Code>& code) {
  TextBuffer out;
  showNestedCode(out, code);
  return out.str();
}

}  // namespace quorvex
