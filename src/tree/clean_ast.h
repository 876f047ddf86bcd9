#pragma once
// The final clean-up of a decompiled statement list, just before it is printed.
#include "tree/ast.h"

namespace quorvex {

// The list that is printed: noise removed, else arms placed back, branches tidied, implicit returns removed and every
// empty body filled with pass; never empty (an empty result is [Pass]).
Body cleanAST(const Body& body);

// [Pass] for an empty list, the list itself otherwise.
Body fillEmptyBody(const Body& body);
// The statement with every empty body at any depth replaced by [Pass].
Statement fillEmptyBodies(const Statement& s);

}  // namespace quorvex
