#pragma once
// The `nonlocal` declaration of a body. A store to a free variable (STORE_DEREF or
// DELETE_DEREF with an index past the cell variables) is only possible where the source
// declared the name nonlocal; without the declaration the printed body would bind a new local
// name instead. The stores are read from the code object's instructions rather than from the
// tree, so stores that the rewrite passes turned into loop, with, except or import targets,
// definitions or tuple elements are declared as well.
#include <vector>

#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// The free variables that the instructions store or delete, as Names, each once, in the order
// of their first store. Indices that name a cell variable, or no variable at all, are skipped.
std::vector<Expr> nonlocalTargets(const Code& code, const std::vector<Instruction>& instructions);

// The body with [Nonlocal targets] in front of it, for the targets that no Nonlocal statement
// of the body itself already declares; unchanged when there are none. A second application
// therefore changes nothing.
Body addNonlocals(const Code& code, const std::vector<Instruction>& instructions, Body body);

}  // namespace quorvex
