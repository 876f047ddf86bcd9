#pragma once
// Imports. The module of IMPORT_NAME travels as TModule; IMPORT_FROM leaves the module in
// place and puts the imported attribute above it.
#include <cstdint>

#include "expressions/build_state.h"

namespace quorvex {

// Pops the from-list and the level operand (what there is of them); pushes TModule (getName
// i), the name led by one "." per level of a relative import (the level an integer constant
// above 0), so `from ..a import b` keeps its "..a", with whether the from-list was other than
// None (a from-import).
void onImportName(Builder& b, std::int64_t index);
// Reads the top x without removing it (TEmptyStack is put back on an empty stack); pushes
// Attr x (getName i). x is not required to be a module.
void onImportFrom(Builder& b, std::int64_t index);

}  // namespace quorvex
