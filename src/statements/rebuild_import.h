#pragma once
// Part of pass 7: the assignments that the import instructions leave (stores of TModule
// values and of attributes taken from them) become import statements. Reads the TModule
// markers the expression builder pushes for IMPORT_NAME; must run after the unpacking and
// target passes, which leave such stores alone.
//
// What Python 3.7 leaves, by source form (n a name; the pops that end the from forms are
// expression statements of the module, dropped by the clean-up):
//   import m / import a.b.c     Assign (Name m / a) (TModule m / a.b.c, plain)
//   import m as n               Assign (Name n) (TModule m, plain)
//   import a.b.c as n           Assign (Name n) (Attr (Attr (TModule a.b.c, plain) b) c)
//   from m import x as n        Assign (Name n) (Attr (TModule m, from-list) x)
#include <optional>
#include <string>
#include <vector>

#include "tree/ast.h"

namespace quorvex {

// An expression made of attribute accesses on a module value: the module and the attributes
// taken, innermost first (none for the module itself).
struct ImportChain {
  const expr::TModule* module;
  std::vector<std::string> attributes;
};
std::optional<ImportChain> importChain(const Expr& e);

//   store of a plain module into the first component of its name  -> Import m []
//   store of a plain undotted module into another name              -> ImportAs m n
//   store of the submodule chain b.c of a plain a.b.c               -> ImportAs a.b.c n
//   store of one attribute x of a from-list module                  -> Import m [(x, n)]
//   anything else (no compiler writes it)                           -> unchanged
Statement rebuildImport(const Statement& s);

}  // namespace quorvex
