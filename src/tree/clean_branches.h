#pragma once
// Tidying if/else and try chains into the shapes that are printed.
#include "tree/ast.h"

namespace quorvex {

// The branch rules applied to this one list (nested bodies are left as they are): an empty
// if/else pair keeps only its condition as an empty if, empty else blocks go, an if with only
// an else branch is negated, an else holding exactly an if/else pair becomes an elif (flat
// chains for nested pairs), an empty finally after an except goes. An else after an arm that
// returns stays: where the decompiled tree has one, the byte-code shows it (see else_arms.h).
Body cleanBranches(const Body& body);

// The branch rules applied to every body nested in the statement, then the implicit returns of
// every definition in it removed.
Statement cleanStatement(const Statement& s);

}  // namespace quorvex
