// The `global` declarations that reads of a name need where an enclosing function binds it,
// and the module's own global line, over small modules of defs, classes and lambdas.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "statements/decompile.h"
#include "statements/definition_body.h"
#include "statement_test_support.h"
#include "tree/nested_bodies.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;
using Ops = std::vector<std::pair<OpCode, std::int64_t>>;

constexpr std::int64_t kFunction = 0x3;  // optimized, new locals

// A scope of the test module: the module, a def, a lambda or a class; what it binds, what it
// reads as a global (LOAD_GLOBAL), what it reads with LOAD_NAME, the scopes inside, and what
// it stores as a global (STORE_GLOBAL).
struct Scope {
  enum Kind { Module, Def, Lambda, Class } kind;
  std::string name;
  std::vector<std::string> binds = {};
  std::vector<std::string> reads = {};
  std::vector<std::string> byName = {};
  std::vector<Scope> inside = {};
  std::vector<std::string> globalStores = {};
};

// The index of n in the table, added when missing.
std::int64_t indexIn(std::vector<std::string>& table, const std::string& n) {
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (table[k] == n) return static_cast<std::int64_t>(k);
  }
  table.push_back(n);
  return static_cast<std::int64_t>(table.size() - 1);
}

Ref<Code> codeOfScope(const Scope& scope, const std::string& prefix);

// The code of a scope: its bindings (stores of None), the scopes inside made and stored (a
// lambda's function dropped), its reads as expression statements, then `return None`.
Ref<Code> codeOfScope(const Scope& scope, const std::string& prefix) {
  const bool function = scope.kind == Scope::Def || scope.kind == Scope::Lambda;
  std::vector<std::string> names, vars;
  std::vector<Value> consts = {value::VNone{}};
  Ops ops;
  auto store = [&](const std::string& n) {
    if (function) ops.push_back({OpCode::STORE_FAST, indexIn(vars, n)});
    else ops.push_back({OpCode::STORE_NAME, indexIn(names, n)});
  };
  auto constant = [&](Value v) {
    consts.push_back(std::move(v));
    return static_cast<std::int64_t>(consts.size() - 1);
  };
  if (scope.kind == Scope::Class) {
    ops.push_back({OpCode::LOAD_NAME, indexIn(names, "__name__")});
    ops.push_back({OpCode::STORE_NAME, indexIn(names, "__module__")});
    ops.push_back({OpCode::LOAD_CONST, constant(value::VBasic{"str", "'" + scope.name + "'"})});
    ops.push_back({OpCode::STORE_NAME, indexIn(names, "__qualname__")});
  }
  for (const auto& n : scope.binds) {
    ops.push_back({OpCode::LOAD_CONST, 0});
    store(n);
  }
  const std::string qualified =
      scope.kind == Scope::Module ? "" : prefix + scope.name + (function ? ".<locals>." : ".");
  for (const auto& nested : scope.inside) {
    const std::string name = nested.kind == Scope::Lambda ? "<lambda>" : nested.name;
    const Value code = value::VCode{codeOfScope(nested, qualified)};
    const Value qualifiedName = value::VBasic{"str", "'" + qualified + name + "'"};
    if (nested.kind == Scope::Class) {
      ops.push_back({OpCode::LOAD_BUILD_CLASS, 0});
      ops.push_back({OpCode::LOAD_CONST, constant(code)});
      const std::int64_t className = constant(value::VBasic{"str", "'" + nested.name + "'"});
      ops.push_back({OpCode::LOAD_CONST, className});
      ops.push_back({OpCode::MAKE_FUNCTION, 0});
      ops.push_back({OpCode::LOAD_CONST, className});
      ops.push_back({OpCode::CALL_FUNCTION, 2});
      store(nested.name);
      continue;
    }
    ops.push_back({OpCode::LOAD_CONST, constant(code)});
    ops.push_back({OpCode::LOAD_CONST, constant(qualifiedName)});
    ops.push_back({OpCode::MAKE_FUNCTION, 0});
    if (nested.kind == Scope::Lambda) ops.push_back({OpCode::POP_TOP, 0});
    else store(nested.name);
  }
  for (const auto& n : scope.globalStores) {
    ops.push_back({OpCode::LOAD_CONST, 0});
    ops.push_back({OpCode::STORE_GLOBAL, indexIn(names, n)});
  }
  for (const auto& n : scope.reads) {
    ops.push_back({OpCode::LOAD_GLOBAL, indexIn(names, n)});
    ops.push_back({OpCode::POP_TOP, 0});
  }
  for (const auto& n : scope.byName) {
    ops.push_back({OpCode::LOAD_NAME, indexIn(names, n)});
    ops.push_back({OpCode::POP_TOP, 0});
  }
  ops.push_back({OpCode::LOAD_CONST, 0});
  ops.push_back({OpCode::RETURN_VALUE, 0});
  return Code{function ? kFunction : 0, 0, 0, std::move(names), std::move(vars), {}, {}, std::move(consts),
              InstructionList::ready(instructionsOf(ops))};
}

// The module of the scopes, which itself reads `reads` and stores `globalStores` as globals.
Ref<Code> moduleOf(std::vector<Scope> scopes, std::vector<std::string> reads = {},
                   std::vector<std::string> globalStores = {}) {
  return codeOfScope(Scope{Scope::Module, "", {}, std::move(reads), {}, std::move(scopes), std::move(globalStores)}, "");
}

// The names of the global declaration at the head of each def and class of the module, by
// name ("" for the module), and an empty list for a scope without one.
using Declarations = std::map<std::string, std::vector<std::string>>;

std::vector<std::string> headDeclaration(const Body& body) {
  for (const auto& s : body) {
    if (const auto* g = getIf<stmt::Global>(s)) {
      std::vector<std::string> names;
      for (const auto& n : g->names) names.push_back(getIf<expr::Name>(n)->name);
      return names;
    }
  }
  return {};
}

void gather(const Body& body, Declarations& out) {
  for (const auto& s : body) {
    if (const auto* def = getIf<stmt::Def>(s)) {
      out[show(def->name)] = headDeclaration(def->body);
      gather(def->body, out);
    } else if (const auto* c = getIf<stmt::Class>(s)) {
      out[show(c->name)] = headDeclaration(c->body);
      gather(c->body, out);
    }
  }
}

Declarations declarationsOf(const Ref<Code>& module) {
  DecompileScope scope;
  const Body body = moduleBody(module);
  Declarations out{{"", headDeclaration(body)}};
  gather(body, out);
  return out;
}

std::string nameOf(const std::string& n) { return show(name(n)); }

TEST(DeclareGlobals, ReadsPastAnEnclosingBinding) {
  using S = Scope;
  struct Row {
    std::string what;
    std::vector<Scope> scopes;
    Declarations expected;
  };
  const std::vector<Row> rows = {
      {"a def reading a name its enclosing def binds declares it",
       {S{S::Def, "outer", {"G"}, {}, {}, {S{S::Def, "inner", {}, {"G"}}}}},
       {{"", {}}, {nameOf("outer"), {}}, {nameOf("inner"), {"G"}}}},
      {"a name no enclosing def binds needs no declaration",
       {S{S::Def, "outer", {"X"}, {}, {}, {S{S::Def, "inner", {}, {"G"}}}}},
       {{"", {}}, {nameOf("outer"), {}}, {nameOf("inner"), {}}}},
      {"the binding two defs up counts",
       {S{S::Def, "outer", {"G"}, {}, {}, {S{S::Def, "middle", {}, {}, {}, {S{S::Def, "inner", {}, {"G"}}}}}}},
       {{"", {}}, {nameOf("outer"), {}}, {nameOf("middle"), {}}, {nameOf("inner"), {"G"}}}},
      {"a lambda's read is declared by the def around it",
       {S{S::Def, "outer", {"G"}, {}, {}, {S{S::Def, "middle", {}, {}, {}, {S{S::Lambda, "", {}, {"G"}}}}}}},
       {{"", {}}, {nameOf("outer"), {}}, {nameOf("middle"), {"G"}}}},
      {"a class body's read of a name it does not bind, by the def around it",
       {S{S::Def, "outer", {"G"}, {}, {}, {S{S::Def, "middle", {}, {}, {}, {S{S::Class, "K", {}, {}, {"G"}}}}}}},
       {{"", {}}, {nameOf("outer"), {}}, {nameOf("middle"), {"G"}}, {nameOf("K"), {}}}},
      {"a class body reading a name it binds reads its own",
       {S{S::Def, "outer", {"G"}, {}, {}, {S{S::Def, "middle", {}, {}, {}, {S{S::Class, "K", {"G"}, {}, {"G"}}}}}}},
       {{"", {}}, {nameOf("outer"), {}}, {nameOf("middle"), {}}, {nameOf("K"), {}}}},
      {"a class body's opening load of __name__ is no read",
       {S{S::Def, "outer", {"__name__"}, {}, {}, {S{S::Def, "middle", {}, {}, {}, {S{S::Class, "K"}}}}}},
       {{"", {}}, {nameOf("outer"), {}}, {nameOf("middle"), {}}, {nameOf("K"), {}}}},
      {"a class body's LOAD_GLOBAL is its own declaration, at any depth",
       {S{S::Class, "K", {}, {"G"}}, S{S::Def, "f", {"G"}, {}, {}, {S{S::Class, "L", {}, {"G"}}}}},
       {{"", {}}, {nameOf("K"), {"G"}}, {nameOf("f"), {}}, {nameOf("L"), {"G"}}}},
      {"a def's declaration keeps the scopes inside from the binding",
       {S{S::Def, "outer", {"G"}, {}, {}, {S{S::Def, "middle", {}, {"G"}, {}, {S{S::Def, "inner", {}, {"G"}}}}}}},
       {{"", {}}, {nameOf("outer"), {}}, {nameOf("middle"), {"G"}}, {nameOf("inner"), {}}}},
      {"a def binding the name itself keeps it from the scopes inside",
       {S{S::Def, "outer", {"G"}, {}, {}, {S{S::Def, "middle", {"G"}, {}, {}, {S{S::Def, "inner", {}, {"G"}}}}}}},
       {{"", {}}, {nameOf("outer"), {}}, {nameOf("middle"), {}}, {nameOf("inner"), {"G"}}}},
      // No compiler makes this: a declaration would make the def's own binding global.
      {"a def binding the name a lambda inside reads as a global does not declare it",
       {S{S::Def, "outer", {"G"}, {}, {}, {S{S::Def, "middle", {"G"}, {}, {}, {S{S::Lambda, "", {}, {"G"}}}}}}},
       {{"", {}}, {nameOf("outer"), {}}, {nameOf("middle"), {}}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(declarationsOf(moduleOf(row.scopes)), row.expected);
  }
}

// The module's own line only makes the module load and store the name as a global, which any
// declaration of the name in a def or class does as well.
TEST(DeclareGlobals, TheModuleLineHoldsWhatNoScopeInsideDeclares) {
  using S = Scope;
  struct Row {
    std::string what;
    Ref<Code> module;
    std::vector<std::string> expected;
  };
  const std::vector<Row> rows = {
      {"the module's global stores and loads", moduleOf({}, {"A", "B"}, {"C", "A"}), {"C", "A", "B"}},
      {"less what a def declares for its store", moduleOf({S{S::Def, "f", {}, {}, {}, {}, {"C"}}}, {"A"}, {"C", "A"}),
       {"A"}},
      {"less what a def declares for its read",
       moduleOf({S{S::Def, "f", {"A"}, {}, {}, {S{S::Def, "g", {}, {"A"}}}}}, {"A"}, {"A"}), {}},
      {"less what a class declares", moduleOf({S{S::Class, "K", {}, {"A"}}}, {}, {"A"}), {}},
      {"a def's undeclared read does not count", moduleOf({S{S::Def, "f", {}, {"A"}}}, {}, {"A"}), {"A"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(declarationsOf(row.module).at(""), row.expected);
  }
}

}  // namespace
}  // namespace quorvex
