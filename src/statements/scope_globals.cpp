#include "statements/scope_globals.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "statements/add_globals.h"
#include "statements/decompile.h"
#include "tree/nested_bodies.h"

namespace quorvex {

namespace {

// A code object of a function (def, lambda or comprehension) rather than a class body.
constexpr std::int64_t kOptimizedFlag = 0x1;
bool isFunction(const Code& code) { return (code.flags & kOptimizedFlag) != 0; }

using NameSet = std::unordered_set<std::string>;

bool contains(const NameSet& names, const std::string& name) { return names.find(name) != names.end(); }

std::vector<std::string> namesOf(const std::vector<Expr>& names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const auto& n : names) {
    if (const auto* name = getIf<expr::Name>(n)) out.push_back(name->name);
  }
  return out;
}

// The code objects among the constants: the scopes directly inside.
std::vector<Ref<Code>> nestedCode(const Code& code) {
  std::vector<Ref<Code>> out;
  for (const auto& c : code.consts) {
    if (const auto* nested = getIf<value::VCode>(c)) out.push_back(nested->code);
  }
  return out;
}

// The code objects that the text writes as a def and as a class statement.
struct PrintedScopes {
  std::unordered_map<const void*, Ref<Code>> defs;
  std::unordered_map<const void*, Ref<Code>> classes;

  void gather(const Body& body) {
    for (const auto& s : body) gather(s);
  }
  void gather(const Statement& s) {
    if (s.isFailed() || (s->holds & kHoldsDefinition) == 0) return;
    if (const auto* def = getIf<stmt::Def>(s)) {
      defs.insert_or_assign(def->code.identity(), def->code);
      gather(def->body);
    } else if (const auto* c = getIf<stmt::Class>(s)) {
      classes.insert_or_assign(c->code.identity(), c->code);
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
  bool isDef(const Ref<Code>& code) const { return defs.contains(code.identity()); }
};

// The walk from the module down. `bound` is the set of names that the functions around a scope
// bind, as the text's own declarations leave it: what a read there would find without a
// declaration.
class Walk {
 public:
  explicit Walk(const PrintedScopes& definitions) : definitions_(definitions) {}

  void module(const Code& code) {
    for (const auto& nested : nestedCode(code)) scope(nested, NameSet{});
  }

  // The names each def must declare besides the ones it stores or deletes.
  std::unordered_map<const void*, std::vector<std::string>> added;

 private:
  // What the scopes inside see: a function adds its own variables and takes away the names it
  // declares global; a class body passes what it sees on, with its `__class__` cell.
  static NameSet boundInside(const Code& code, const NameSet& bound, const NameSet& declared) {
    NameSet inside = bound;
    if (!isFunction(code)) {
      inside.insert("__class__");
      return inside;
    }
    inside.insert(code.vars.begin(), code.vars.end());
    inside.insert(code.cell.begin(), code.cell.end());
    for (const auto& name : declared) inside.erase(name);
    return inside;
  }

  // The names that a scope the text cannot write a declaration for (a lambda, a comprehension,
  // a class body, and what they hold short of the next def) reads as globals while `bound`
  // holds them, added to `out` in order.
  void readsPastBinding(const Ref<Code>& code, const NameSet& bound, std::vector<std::string>& out) const {
    const auto facts = codeFacts(code);
    auto take = [&](const std::string& name) {
      if (contains(bound, name) && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    };
    if (isFunction(*code)) {
      for (const auto& name : facts->globalLoads) take(name);
    } else {
      // A class body reads a name it does not bind with LOAD_NAME, which becomes a read of the
      // enclosing binding unless a function around it declared the name global.
      for (const auto& name : facts->nameLoads) {
        if (std::find(facts->nameStores.begin(), facts->nameStores.end(), name) == facts->nameStores.end()) take(name);
      }
    }
    const NameSet inside = boundInside(*code, bound, NameSet{});
    for (const auto& nested : nestedCode(*code)) {
      if (!definitions_.isDef(nested)) readsPastBinding(nested, inside, out);
    }
  }

  void scope(const Ref<Code>& code, const NameSet& bound) {
    if (!definitions_.isDef(code)) {
      const NameSet inside = boundInside(*code, bound, NameSet{});
      for (const auto& nested : nestedCode(*code)) scope(nested, inside);
      return;
    }
    const auto facts = codeFacts(code);
    NameSet declared;
    for (auto& name : namesOf(facts->globalTargets)) declared.insert(std::move(name));
    std::vector<std::string> reads;
    for (const auto& name : facts->globalLoads) {
      if (contains(bound, name) && !contains(declared, name)) reads.push_back(name);
    }
    // The scopes inside that cannot declare a name themselves, as they see the names bound
    // once the def's own reads are declared.
    NameSet own = declared;
    own.insert(reads.begin(), reads.end());
    std::vector<std::string> past;
    const NameSet seen = boundInside(*code, bound, own);
    for (const auto& nested : nestedCode(*code)) {
      if (!definitions_.isDef(nested)) readsPastBinding(nested, seen, past);
    }
    NameSet locals(code->vars.begin(), code->vars.end());
    locals.insert(code->cell.begin(), code->cell.end());
    for (const auto& name : past) {
      // A name the def binds itself cannot be read as a global inside it: no declaration there.
      if (contains(bound, name) && !contains(locals, name) && !contains(own, name)) {
        reads.push_back(name);
        own.insert(name);
      }
    }
    if (!reads.empty()) added.insert_or_assign(code.identity(), reads);
    const NameSet inside = boundInside(*code, bound, own);
    for (const auto& nested : nestedCode(*code)) scope(nested, inside);
  }

  const PrintedScopes& definitions_;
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
    return sameNodes(body, def->body) ? s : Statement(stmt::Def{def->name, def->code, def->parameters, std::move(body)});
  }
  if (const auto* decorator = getIf<stmt::Decorator>(s)) {
    Statement decorated = withDeclarations(decorator->decorated, added);
    return decorated.identity() == decorator->decorated.identity() ? s : Statement(stmt::Decorator{decorator->decorator, std::move(decorated)});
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
  PrintedScopes definitions;
  definitions.gather(body);
  Walk walk(definitions);
  walk.module(*module);
  if (!walk.added.empty()) body = withDeclarations(body, walk.added);

  // Every name some def or class of the text declares global.
  NameSet declaredInside;
  for (const auto& [identity, code] : definitions.defs) {
    for (auto& name : namesOf(codeFacts(code)->globalTargets)) declaredInside.insert(std::move(name));
    if (auto names = walk.added.find(identity); names != walk.added.end())
      declaredInside.insert(names->second.begin(), names->second.end());
  }
  for (const auto& [identity, code] : definitions.classes) {
    const auto facts = codeFacts(code);
    for (auto& name : namesOf(facts->globalTargets)) declaredInside.insert(std::move(name));
    declaredInside.insert(facts->globalLoads.begin(), facts->globalLoads.end());
  }
  const auto facts = codeFacts(module);
  std::vector<Expr> line;
  auto take = [&](const std::string& name) {
    Expr n = expr::Name{name};
    if (!contains(declaredInside, name) && std::find(line.begin(), line.end(), n) == line.end()) line.push_back(n);
  };
  for (const auto& name : namesOf(facts->globalTargets)) take(name);
  for (const auto& name : facts->globalLoads) take(name);
  return addGlobals(line, std::move(body));
}

}  // namespace quorvex
