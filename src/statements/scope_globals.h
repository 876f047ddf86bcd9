#pragma once
// The `global` declarations that the reads of a name need, worked out over the whole module.
//
// A function reads a name as a global (LOAD_GLOBAL) without a declaration only where no
// enclosing function binds it; where one does (the name is among that function's local or cell
// variables), the source declared the name global, in the reading function or in a function
// between it and the binding one. Without that declaration the text would read the enclosing
// function's variable. A lambda or comprehension cannot hold the declaration, and a class
// body's declaration does not reach the scopes inside it, so for their reads (and a class body's
// LOAD_NAME of a name it does not bind, which an enclosing binding would turn into a read of
// that binding) the declaration goes to the nearest def around them. Which code objects the
// text writes as a def is read from the module's statements; whether an enclosing function
// binds a name depends on every function around, so the work is done once, from the module
// down, after each code object's own decompilation.
//
// A `global` line in the module's own body changes nothing for any scope inside; it only makes
// the module load and store the name with LOAD_GLOBAL and STORE_GLOBAL, as any declaration of
// the name anywhere in the module does. The module's line therefore holds only the names that
// the module loads, stores or deletes as globals and that no def or class of the text declares.
#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// The module's statements (its docstring first, when it has one) with these declarations added:
// each def whose code object needs one gets the names in its `global` line (after its
// docstring), and the module's own line is placed after its docstring and its `from __future__`
// imports.
Body declareGlobals(const Ref<Code>& module, Body body);

}  // namespace quorvex
