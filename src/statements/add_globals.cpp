#include "statements/add_globals.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "loading/instruction_normaliser.h"
#include "statements/definition_body.h"

namespace quorvex {

namespace {

bool storesGlobal(OpCode opcode) { return opcode == OpCode::STORE_GLOBAL || opcode == OpCode::DELETE_GLOBAL; }

bool contains(const std::vector<Expr>& names, const Expr& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The names that the body's own Global statements declare (nested bodies are not searched).
std::vector<Expr> declared(const Body& body) {
  std::vector<Expr> names;
  for (const auto& s : body) {
    if (const auto* g = getIf<stmt::Global>(s)) names.insert(names.end(), g->names.begin(), g->names.end());
  }
  return names;
}

bool isFutureImport(const Statement& s) {
  const auto* import = getIf<stmt::Import>(s);
  return import != nullptr && import->module == "__future__" && !import->names.empty();
}

}  // namespace

std::vector<Expr> globalTargets(const Code& code) { return globalTargets(code, code.insts.cleaned()); }

std::vector<Expr> globalTargets(const Code& code, const std::vector<Instruction>& cleaned) {
  std::vector<Expr> targets;
  for (const auto& instruction : cleaned) addGlobalTarget(code, instruction, targets);
  return targets;
}

void addGlobalTarget(const Code& code, const Instruction& instruction, std::vector<Expr>& targets) {
  if (!storesGlobal(instruction.opcode)) return;
  if (instruction.argument < 0 || static_cast<std::size_t>(instruction.argument) >= code.names.size()) return;
  Expr target = expr::Name{code.names[static_cast<std::size_t>(instruction.argument)]};
  if (!contains(targets, target)) targets.push_back(std::move(target));
}

Body addGlobals(const Code& code, const Body& body) { return addGlobals(globalTargets(code), body); }

Body addGlobals(const std::vector<Expr>& globalTargets, Body body) {
  if (globalTargets.empty()) return body;
  const std::vector<Expr> already = declared(body);
  std::vector<Expr> targets;
  for (const auto& target : globalTargets) {
    if (!contains(already, target)) targets.push_back(target);
  }
  if (targets.empty()) return body;
  auto at = body.begin();
  if (at != body.end() && isDocstring(*at)) ++at;
  while (at != body.end() && isFutureImport(*at)) ++at;
  if (at != body.end()) {
    // A declaration there already takes the new names after its own.
    if (const auto* global = getIf<stmt::Global>(*at)) {
      std::vector<Expr> names = global->names;
      names.insert(names.end(), targets.begin(), targets.end());
      *at = Statement(stmt::Global{std::move(names)});
      return body;
    }
  }
  Body out(body.begin(), at);
  out.reserve(body.size() + 1);
  out.push_back(stmt::Global{std::move(targets)});
  out.insert(out.end(), at, body.end());
  return out;
}

}  // namespace quorvex
