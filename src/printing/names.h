#pragma once
// Expressions that must stand for a plain name (keyword arguments, annotation and
// keyword-only-default keys), the failures of that rule and of its twin for the parts of a
// joined string, the quote stripping of string constants, and imported names.
#include <string>
#include <string_view>
#include <utility>

#include "tree/ast.h"
#include "printing/text.h"

namespace quorvex {

// The module every printer failure names in its location lines.
inline constexpr std::string_view kShowModule = "Language.Python.Decompile.Show.AST";

// A `Name` gives its identifier; a `Str` constant the characters between its quotes (escapes
// not interpreted); anything else fails through showAsNameError.
std::string showAsName(const Expr& e);
// Appends showAsName of e to OUT.
void showAsName(TextBuffer& out, const Expr& e);

// "showAsName: Can not show expression as name " followed by e in constructor syntax.
[[noreturn]] void showAsNameError(const Expr& e);

// "showAsStringPart: Can not show expression as string part " followed by e in constructor
// syntax.
[[noreturn]] void showAsStringPartError(const Expr& e);

// A string constant's literal text without its first and last character (the quotes the
// interpreter printed), packed into text. A text shorter than two characters cannot come from
// the interpreter and stops the run.
std::string unquotedText(std::string_view literal);
// Appends unquotedText of the literal to OUT.
void unquotedText(TextBuffer& out, std::string_view literal);

// The imported name alone when it equals the alias, else name " as " alias.
std::string showImportNames(std::string_view name, std::string_view alias);
std::string showImportPair(const std::pair<std::string, std::string>& pair);

}  // namespace quorvex
