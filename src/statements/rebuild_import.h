#pragma once
// Part of pass 7: the assignments that the import instructions leave (stores of TModule
// values and of attributes taken from them) become Import statements. Reads the TModule
// markers the expression builder pushes for IMPORT_NAME; must run after the unpacking and
// target passes, which leave such stores alone.
#include <optional>
#include <string>
#include <utility>

#include "tree/ast.h"

namespace quorvex {

// (module, attribute) for an attribute of a module value: the innermost module and the
// outermost attribute, the attributes between them dropped; nothing for anything else.
std::optional<std::pair<std::string, std::string>> importSource(const Expr& e);

//   Assign _ (Name n) v, importSource v = (m, a)  -> Import m [(a, n)]
//   Assign _ t (TModule m)                         -> Import m []   (the target is not kept)
//   anything else                                  -> unchanged
Statement rebuildImport(const Statement& s);

}  // namespace quorvex
