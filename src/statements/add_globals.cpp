#include "statements/add_globals.h"

namespace quorvex {

std::vector<Expr> globalTargets(const Statement& s) {
  const auto inBody = [](const auto& compound) { return bodyGlobalTargets(compound.body); };
  const auto none = [](const auto&) { return std::vector<Expr>{}; };
  return match(
      s,
      [](const stmt::Assign& a) { return a.globalStore ? std::vector<Expr>{a.target} : std::vector<Expr>{}; },
      [](const stmt::MultiAssign& a) {
        std::vector<Expr> targets;
        for (const auto& [global, target] : a.targets)
          if (global) targets.push_back(target);
        return targets;
      },
      [&](const stmt::If& x) { return inBody(x); }, [&](const stmt::Else& x) { return inBody(x); },
      [&](const stmt::While& x) { return inBody(x); }, [&](const stmt::For& x) { return inBody(x); },
      [&](const stmt::Try& x) { return inBody(x); }, [&](const stmt::Except& x) { return inBody(x); },
      [&](const stmt::Finally& x) { return inBody(x); }, [&](const stmt::With& x) { return inBody(x); },
      // Scopes of their own, and the statements that hold no store.
      [&](const stmt::Def& x) { return none(x); }, [&](const stmt::Decorator& x) { return none(x); },
      [&](const stmt::Class& x) { return none(x); }, [&](const stmt::Elif& x) { return none(x); },
      [&](const stmt::Pass& x) { return none(x); }, [&](const stmt::Expr& x) { return none(x); },
      [&](const stmt::Return& x) { return none(x); }, [&](const stmt::Raise& x) { return none(x); },
      [&](const stmt::Break& x) { return none(x); }, [&](const stmt::Continue& x) { return none(x); },
      [&](const stmt::Del& x) { return none(x); }, [&](const stmt::Global& x) { return none(x); },
      [&](const stmt::Import& x) { return none(x); }, [&](const stmt::TAppend& x) { return none(x); },
      [&](const stmt::Nonlocal& x) { return none(x); }, [&](const stmt::RaiseFrom& x) { return none(x); });
}

std::vector<Expr> bodyGlobalTargets(const Body& body) {
  std::vector<Expr> targets;
  for (const auto& s : body) {
    auto more = globalTargets(s);
    targets.insert(targets.end(), more.begin(), more.end());
  }
  return targets;
}

Statement addGlobals(const Statement& s) {
  const auto* def = getIf<stmt::Def>(s);
  if (def == nullptr) return s;
  auto targets = bodyGlobalTargets(def->body);
  if (targets.empty()) return s;
  Body body;
  body.reserve(def->body.size() + 1);
  body.push_back(stmt::Global{std::move(targets)});
  body.insert(body.end(), def->body.begin(), def->body.end());
  return stmt::Def{def->name, def->code, def->parameters, std::move(body)};
}

}  // namespace quorvex
