#pragma once
// Pass 10: a string constant standing as an expression statement becomes an f-string of that
// one constant. Python 3.7 keeps no statement that is a plain string literal: first in a body
// it is the body's docstring, anywhere else it compiles to nothing. Byte-code that loads a
// string constant only to drop it comes from an f-string without fields, which is neither, so
// the statement is written as one wherever it ends up (docstrings are put in front of the
// body afterwards, from the code object, as plain literals).
#include "tree/ast.h"
#include "tree/rewrite.h"

namespace quorvex {

// The statement with every expression statement of a string constant in it (the bodies of
// definitions entered as `definitions` says) made one of a joined string of that constant.
Statement fieldlessStrings(const Statement& s, DefinitionBodies definitions = DefinitionBodies::Enter);
// The statements pass 10 can change: those holding an expression statement.
inline constexpr std::uint16_t kFieldlessStringsReach = kHoldsExprStatement;

}  // namespace quorvex
