#pragma once
// Removing the returns the compiler adds at the end of function, class and module bodies.
#include "tree/ast.h"

namespace quorvex {

// The list without its implicit final return: a final Return is dropped when the flag is set,
// or when it returns the None expression; a final If has the same done to its body, again and
// again through nested final Ifs, and a final if/elif/else chain to each of its arms (the
// structuring copies the closing return into the arms that reach it). Any other last
// statement leaves the list unchanged.
Body removeImplicitReturn(bool anyValue, const Body& body);

// A Def with a final return of None removed from its body, a Class with its final return
// removed, any other statement unchanged.
Statement cleanDefinition(const Statement& s);

}  // namespace quorvex
