#include "statements/scope_globals.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "statements/add_globals.h"
#include "statements/decompile.h"
#include "statements/definition_body.h"
#include "tree/nested_bodies.h"

namespace quorvex {

namespace {

// A code object of a function (def, lambda or comprehension) rather than a class body.
constexpr std::int64_t kOptimizedFlag = 0x1;
bool isFunction(const Code& code) { return (code.flags & kOptimizedFlag) != 0; }

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> namesOf(const std::vector<Expr>& names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const auto& n : names) {
    if (const auto* name = getIf<expr::Name>(n)) out.push_back(name->name);
  }
  return out;
}

// Calls f on each code object among the constants: the scopes directly inside.
template <class F>
void forNested(const Code& code, F&& f) {
  for (const auto& c : code.consts) {
    if (const auto* nested = getIf<value::VCode>(c)) f(nested->code);
  }
}

bool holdsNested(const Code& code) {
  return std::any_of(code.consts.begin(), code.consts.end(), [](const Value& c) { return is<value::VCode>(c); });
}

// The code objects that the text writes as a def and as a class statement, gathered from the
// module's statements when first asked for.
class PrintedScopes {
 public:
  explicit PrintedScopes(const Body& body) : body_(body) {}

  bool isDef(const Ref<Code>& code) {
    gatherOnce();
    return defs_.contains(code.identity());
  }
  const std::unordered_map<const void*, Ref<Code>>& defs() {
    gatherOnce();
    return defs_;
  }
  const std::unordered_map<const void*, Ref<Code>>& classes() {
    gatherOnce();
    return classes_;
  }

 private:
  void gatherOnce() {
    if (gathered_) return;
    gathered_ = true;
    gather(body_);
  }
  void gather(const Body& body) {
    for (const auto& s : body) gather(s);
  }
  void gather(const Statement& s) {
    if (s.isFailed() || (s->holds & kHoldsDefinition) == 0) return;
    if (const auto* def = getIf<stmt::Def>(s)) {
      defs_.insert_or_assign(def->code.identity(), def->code);
      gather(def->body);
    } else if (const auto* c = getIf<stmt::Class>(s)) {
      classes_.insert_or_assign(c->code.identity(), c->code);
      gather(c->body);
    } else if (const auto* decorator = getIf<stmt::Decorator>(s)) {
      gather(decorator->decorated);
    } else {
      mapNestedBodies(s, Definitions::Skip, [&](const Body& b) -> std::optional<Body> {
        gather(b);
        return std::nullopt;
      });
    }
  }

  const Body& body_;
  bool gathered_ = false;
  std::unordered_map<const void*, Ref<Code>> defs_;
  std::unordered_map<const void*, Ref<Code>> classes_;
};

// The walk from the module down, with the scopes around the one at hand on a stack.
class Walk {
 public:
  explicit Walk(PrintedScopes& printed) : printed_(printed) {}

  void module(const Code& code) {
    forNested(code, [&](const Ref<Code>& nested) { scope(nested); });
  }

  // The names each def must declare besides the ones it stores or deletes.
  std::unordered_map<const void*, std::vector<std::string>> added;

 private:
  struct Frame {
    const Code* code;
    std::vector<std::string> declared;  // a def's global declaration as the text writes it
  };

  // Whether a read of the name, just inside the scopes on the stack, would find the binding of
  // a function around it: the nearest function that binds or declares the name decides (a
  // class body binds nothing for the scopes inside it but its `__class__` cell).
  bool boundAround(const std::string& name) const {
    for (auto frame = stack_.rbegin(); frame != stack_.rend(); ++frame) {
      const Code& code = *frame->code;
      if (!isFunction(code)) {
        if (name == "__class__") return true;
        continue;
      }
      if (contains(frame->declared, name)) return false;
      if (contains(code.vars, name) || contains(code.cell, name)) return true;
    }
    return false;
  }

  // The names that a scope the text cannot write a declaration for (a lambda, a comprehension,
  // a class body, and what they hold short of the next def) reads as globals while a function
  // around binds them, added to `out` in order.
  void readsPastBinding(const Ref<Code>& code, std::vector<std::string>& out) {
    // A class body reads a name it does not bind with LOAD_NAME, which becomes a read of the
    // enclosing binding unless a function around it declared the name global.
    for (const auto& name : isFunction(*code) ? globalReads(*code) : unboundNameReads(*code)) {
      if (!contains(out, name) && boundAround(name)) out.push_back(name);
    }
    if (!holdsNested(*code)) return;
    stack_.push_back(Frame{code.get(), {}});
    forNested(*code, [&](const Ref<Code>& nested) {
      if (!printed_.isDef(nested)) readsPastBinding(nested, out);
    });
    stack_.pop_back();
  }

  void scope(const Ref<Code>& code) {
    const bool function = isFunction(*code);
    // Only a def inside a function can need a declaration: with no function around, no read
    // can find an enclosing binding. The other scopes matter for the scopes inside them.
    const bool declares = functionsAround_ > 0 && function && !isComprehension(*code) && printed_.isDef(code);
    std::vector<std::string> declared = declares ? declarations(code) : std::vector<std::string>{};
    if (!holdsNested(*code)) return;
    stack_.push_back(Frame{code.get(), std::move(declared)});
    if (function) ++functionsAround_;
    forNested(*code, [&](const Ref<Code>& nested) { scope(nested); });
    if (function) --functionsAround_;
    stack_.pop_back();
  }

  // The global declaration of a def not at the module's level: the names it stores or deletes,
  // the names it reads while a function around binds them, and those that the scopes inside it
  // read so and cannot declare themselves. The names added to the first are kept in `added`.
  std::vector<std::string> declarations(const Ref<Code>& code) {
    std::vector<std::string> declared = namesOf(codeFacts(code)->globalTargets);
    std::vector<std::string> reads;
    for (const auto& name : globalReads(*code)) {
      if (!contains(declared, name) && boundAround(name)) reads.push_back(name);
    }
    declared.insert(declared.end(), reads.begin(), reads.end());
    std::vector<std::string> past;
    if (holdsNested(*code)) {
      stack_.push_back(Frame{code.get(), declared});
      forNested(*code, [&](const Ref<Code>& nested) {
        if (!printed_.isDef(nested)) readsPastBinding(nested, past);
      });
      stack_.pop_back();
    }
    for (const auto& name : past) {
      // A name the def binds itself cannot be read as a global inside it: no declaration there.
      if (contains(code->vars, name) || contains(code->cell, name) || contains(declared, name)) continue;
      reads.push_back(name);
      declared.push_back(name);
    }
    if (!reads.empty()) added.insert_or_assign(code.identity(), std::move(reads));
    return declared;
  }

  PrintedScopes& printed_;
  std::vector<Frame> stack_;
  int functionsAround_ = 0;  // the function frames on the stack
};

// The body with the walk's declarations added to every def inside it, at any depth.
Body withDeclarations(const Body& body, const std::unordered_map<const void*, std::vector<std::string>>& added);

Statement withDeclarations(const Statement& s, const std::unordered_map<const void*, std::vector<std::string>>& added) {
  if (s.isFailed() || (s->holds & kHoldsDefinition) == 0) return s;
  if (const auto* def = getIf<stmt::Def>(s)) {
    Body body = withDeclarations(def->body, added);
    if (auto names = added.find(def->code.identity()); names != added.end()) {
      std::vector<Expr> declared;
      for (const auto& name : names->second) declared.push_back(expr::Name{name});
      body = addGlobals(declared, std::move(body));
    }
    if (sameNodes(body, def->body)) return s;
    return stmt::Def{def->name, def->code, def->parameters, std::move(body)};
  }
  if (const auto* decorator = getIf<stmt::Decorator>(s)) {
    Statement decorated = withDeclarations(decorator->decorated, added);
    if (decorated.identity() == decorator->decorated.identity()) return s;
    return stmt::Decorator{decorator->decorator, std::move(decorated)};
  }
  return mapNestedBodies(s, Definitions::Enter, [&](const Body& b) { return withDeclarations(b, added); });
}

Body withDeclarations(const Body& body, const std::unordered_map<const void*, std::vector<std::string>>& added) {
  Body out;
  out.reserve(body.size());
  for (const auto& s : body) out.push_back(withDeclarations(s, added));
  return out;
}

}  // namespace

Body declareGlobals(const Ref<Code>& module, Body body) {
  PrintedScopes printed(body);
  Walk walk(printed);
  walk.module(*module);
  if (!walk.added.empty()) body = withDeclarations(body, walk.added);

  const auto facts = codeFacts(module);
  const std::vector<Expr>& targets = facts->globalTargets;
  const std::vector<std::string> reads = facts->loadsGlobal ? globalReads(*module) : std::vector<std::string>{};
  if (targets.empty() && reads.empty()) return body;
  // Every name some def or class of the text declares global.
  std::vector<std::string> declaredInside;
  auto declare = [&](const std::vector<std::string>& names) {
    declaredInside.insert(declaredInside.end(), names.begin(), names.end());
  };
  for (const auto& [identity, code] : printed.defs()) {
    declare(namesOf(codeFacts(code)->globalTargets));
    if (auto names = walk.added.find(identity); names != walk.added.end()) declare(names->second);
  }
  for (const auto& [identity, code] : printed.classes()) {
    declare(namesOf(codeFacts(code)->globalTargets));
    declare(globalReads(*code));
  }
  std::vector<Expr> line;
  auto take = [&](const std::string& name) {
    Expr n = expr::Name{name};
    if (!contains(declaredInside, name) && std::find(line.begin(), line.end(), n) == line.end()) line.push_back(n);
  };
  for (const auto& name : namesOf(targets)) take(name);
  for (const auto& name : reads) take(name);
  return addGlobals(line, std::move(body));
}

}  // namespace quorvex
