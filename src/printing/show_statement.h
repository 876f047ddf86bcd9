#pragma once
// Statement rendering and layout: one statement at an indentation level, definitions with
// their decorators and empty lines, and whole statement lists. Every expression goes through
// showExpr at context level 0. A statement's text has no line break behind its last line.
// Each printer has a form that appends to a text, which the whole tree is written into, and one
// that returns its own text.
#include <cstdint>
#include <string>

#include "tree/ast.h"
#include "printing/text.h"

namespace quorvex {

// The statements of a list, each at `level` and undecorated, joined by "\n"; the empty text
// for an empty list. The program prints the module with level 0 and adds the final break.
std::string showStatements(std::int64_t level, const Body& statements);
void showStatements(TextBuffer& out, std::int64_t level, const Body& statements);

// One statement with its first line (for a definition, its header line) indented to `level`.
// `Def`, `Decorator` and `Class` are printed here, preceded by "\n" unless `decorated`;
// every other statement is showStatement's text behind the indentation.
std::string showStatementAt(std::int64_t level, bool decorated, const Statement& statement);
void showStatementAt(TextBuffer& out, std::int64_t level, bool decorated, const Statement& statement);

// The text of one statement other than a definition form, without indentation in front;
// bodies are printed at `level + 1`. `Def`, `Decorator`, `Class` and `TAppend` give their
// constructor-syntax form.
std::string showStatement(std::int64_t level, const Statement& statement);
void showStatement(TextBuffer& out, std::int64_t level, const Statement& statement);

}  // namespace quorvex
