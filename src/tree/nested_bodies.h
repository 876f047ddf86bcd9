#pragma once
// One map over the bodies a statement holds directly, for the rules that work list by list.
#include <optional>
#include <type_traits>

#include "tree/ast.h"

namespace quorvex {

// Whether a map over nested bodies enters definitions: a def or class body is a scope of its
// own, which some rules leave to that scope's own decompilation.
enum class Definitions { Enter, Skip };

// The statement with each body it holds directly replaced by inner(body), and a decorated
// statement mapped the same way; a statement without bodies (or a definition, with Skip), and
// one whose bodies come back holding the very same nodes, is given back as it is. An inner
// map may give a std::optional<Body> instead, nothing for a body it leaves as it is (which is
// then not copied).
template <typename Inner>
Statement mapNestedBodies(const Statement& s, Definitions definitions, Inner&& inner) {
  const bool enter = definitions == Definitions::Enter;
  // The statement remade around the mapped body, or s itself when that holds the same nodes.
  auto remade = [&](const Body& old, auto make) -> Statement {
    auto mapped = inner(old);
    if constexpr (std::is_same_v<decltype(mapped), std::optional<Body>>) {
      if (!mapped || sameNodes(*mapped, old)) return s;
      return Statement(make(std::move(*mapped)));
    } else {
      return sameNodes(mapped, old) ? s : Statement(make(std::move(mapped)));
    }
  };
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
        if (!enter) return s;
        return remade(x.body, [&](Body b) { return stmt::Def{x.name, x.code, x.parameters, std::move(b)}; });
      },
      [&](const stmt::Decorator& x) -> Statement {
        if (!enter) return s;
        Statement decorated = mapNestedBodies(x.decorated, definitions, inner);
        return decorated.identity() == x.decorated.identity() ? s : Statement(stmt::Decorator{x.decorator, std::move(decorated)});
      },
      [&](const stmt::Class& x) -> Statement {
        if (!enter) return s;
        return remade(x.body, [&](Body b) { return stmt::Class{x.name, x.code, x.bases, std::move(b)}; });
      },
      [&](const stmt::If& x) -> Statement {
        return remade(x.body, [&](Body b) { return stmt::If{x.condition, std::move(b)}; });
      },
      [&](const stmt::Else& x) -> Statement { return remade(x.body, [](Body b) { return stmt::Else{std::move(b)}; }); },
      [&](const stmt::Elif& x) -> Statement {
        return remade(x.body, [&](Body b) { return stmt::Elif{x.condition, std::move(b)}; });
      },
      [&](const stmt::While& x) -> Statement {
        return remade(x.body, [&](Body b) { return stmt::While{x.condition, std::move(b)}; });
      },
      [&](const stmt::For& x) -> Statement {
        return remade(x.body, [&](Body b) { return stmt::For{x.target, x.iterable, std::move(b)}; });
      },
      [&](const stmt::Try& x) -> Statement { return remade(x.body, [](Body b) { return stmt::Try{std::move(b)}; }); },
      [&](const stmt::Except& x) -> Statement {
        return remade(x.body, [&](Body b) { return stmt::Except{x.clause, std::move(b)}; });
      },
      [&](const stmt::Finally& x) -> Statement {
        return remade(x.body, [](Body b) { return stmt::Finally{std::move(b)}; });
      },
      [&](const stmt::With& x) -> Statement {
        return remade(x.body, [&](Body b) { return stmt::With{x.context, x.target, std::move(b)}; });
      });
}

}  // namespace quorvex
