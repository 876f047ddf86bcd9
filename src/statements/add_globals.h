#pragma once
// The `global` declaration of a scope. A function or class body stores or deletes a global
// name (STORE_GLOBAL, DELETE_GLOBAL) only where the source declared it global, and so does a
// module that declared it; without the declaration the printed body would bind a local name
// instead. The stores are read from the code object's instructions rather than from the tree,
// so stores that the rewrite passes turned into definitions, imports, loop, with and except
// targets, tuple elements or augmented assignments are declared as well.
#include <string>
#include <vector>

#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// The global names that the code object's instructions store or delete, as Names, each once,
// in the order of their first store. An index past the name table is skipped.
std::vector<Expr> globalTargets(const Code& code);
// The same, read from the code object's instructions as cleanInstructions gives them.
std::vector<Expr> globalTargets(const Code& code, const std::vector<Instruction>& cleaned);
// One instruction's part of globalTargets: the name it stores or deletes, added to `targets`
// unless it is there already (or the instruction is no such store). For walks over the
// instructions that gather more than the global targets.
void addGlobalTarget(const Code& code, const Instruction& instruction, std::vector<Expr>& targets);

// The names that the code object loads with LOAD_GLOBAL, each once, in the order of the name
// table. The load of AssertionError that an assert makes right after its test's jump is the
// compiler's, in any scope, and is left out.
std::vector<std::string> globalReads(const Code& code);
// The names that a class body loads with LOAD_NAME and neither stores nor deletes (STORE_NAME,
// DELETE_NAME), each once, in the order of the name table. The `LOAD_NAME __name__` of the
// `__module__ = __name__` that opens a class body is the compiler's and left out.
std::vector<std::string> unboundNameReads(const Code& code);

// The body with one [Global targets] placed after its leading statements that must stay first
// (a docstring; for a module also its `from __future__` imports), for the targets that no
// Global statement of the body itself already declares; unchanged when there are none. Where a
// Global statement stands at that place already, the targets are added to its names instead. A
// second application therefore changes nothing.
Body addGlobals(const Code& code, const Body& body);
// The same, with the code object's global targets (globalTargets) given.
Body addGlobals(const std::vector<Expr>& globalTargets, Body body);

}  // namespace quorvex
