#pragma once
// One map over the bodies a statement holds directly, for the rules that work list by list.
#include "tree/ast.h"

namespace quorvex {

// Whether a map over nested bodies enters definitions: a def or class body is a scope of its
// own, which some rules leave to that scope's own decompilation.
enum class Definitions { Enter, Skip };

// The statement with each body it holds directly replaced by inner(body), and a decorated
// statement mapped the same way; a statement without bodies (or a definition, with Skip) is
// given back as it is.
template <typename Inner>
Statement mapNestedBodies(const Statement& s, Definitions definitions, Inner&& inner) {
  const bool enter = definitions == Definitions::Enter;
  return match(
      s, [&](const stmt::Pass&) { return s; }, [&](const stmt::Expr&) { return s; },
      [&](const stmt::Return&) { return s; }, [&](const stmt::Raise&) { return s; },
      [&](const stmt::Break&) { return s; }, [&](const stmt::Continue&) { return s; },
      [&](const stmt::Del&) { return s; }, [&](const stmt::Assign&) { return s; },
      [&](const stmt::MultiAssign&) { return s; }, [&](const stmt::Global&) { return s; },
      [&](const stmt::Import&) { return s; }, [&](const stmt::TAppend&) { return s; },
      [&](const stmt::Nonlocal&) { return s; }, [&](const stmt::RaiseFrom&) { return s; },
      [&](const stmt::ImportAs&) { return s; }, [&](const stmt::Assert&) { return s; },
      [&](const stmt::Def& x) -> Statement {
        return enter ? Statement(stmt::Def{x.name, x.code, x.parameters, inner(x.body)}) : s;
      },
      [&](const stmt::Decorator& x) -> Statement {
        return enter ? Statement(stmt::Decorator{x.decorator, mapNestedBodies(x.decorated, definitions, inner)}) : s;
      },
      [&](const stmt::Class& x) -> Statement {
        return enter ? Statement(stmt::Class{x.name, x.code, x.bases, inner(x.body)}) : s;
      },
      [&](const stmt::If& x) -> Statement { return stmt::If{x.condition, inner(x.body)}; },
      [&](const stmt::Else& x) -> Statement { return stmt::Else{inner(x.body)}; },
      [&](const stmt::Elif& x) -> Statement { return stmt::Elif{x.condition, inner(x.body)}; },
      [&](const stmt::While& x) -> Statement { return stmt::While{x.condition, inner(x.body)}; },
      [&](const stmt::For& x) -> Statement { return stmt::For{x.target, x.iterable, inner(x.body)}; },
      [&](const stmt::Try& x) -> Statement { return stmt::Try{inner(x.body)}; },
      [&](const stmt::Except& x) -> Statement { return stmt::Except{x.clause, inner(x.body)}; },
      [&](const stmt::Finally& x) -> Statement { return stmt::Finally{inner(x.body)}; },
      [&](const stmt::With& x) -> Statement { return stmt::With{x.context, x.target, inner(x.body)}; });
}

}  // namespace quorvex
