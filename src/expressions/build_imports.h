#pragma once
// Imports. The module of IMPORT_NAME travels as TModule; IMPORT_FROM leaves the module in
// place and puts the imported attribute above it.
#include <cstdint>

#include "expressions/build_state.h"

namespace quorvex {

// Drops the from-list and level operands unexamined (what there is of them); pushes
// TModule (getName i).
Build onImportName(const Build& state, std::int64_t index);
// Reads the top x without removing it (TEmptyStack is put back on an empty stack); pushes
// Attr x (getName i). x is not required to be a module.
Build onImportFrom(const Build& state, std::int64_t index);

}  // namespace quorvex
