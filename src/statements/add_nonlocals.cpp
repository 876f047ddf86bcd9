/*
 * Declares `nonlocal` for the free variables that a body's instructions store or delete.
 * nonlocalTargets maps each DEREF argument past the cell variables to a free-variable name,
 * keeping each name once in the order of its first store. addNonlocals removes the names that the
 * body's own Nonlocal statements declare and puts one Nonlocal statement at the body's front.
 */
#include "statements/add_nonlocals.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace quorvex {

namespace {

bool storesDeref(OpCode opcode) { return opcode == OpCode::STORE_DEREF || opcode == OpCode::DELETE_DEREF; }

bool contains(const std::vector<Expr>& names, const Expr& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The names that the body's own Nonlocal statements declare (nested bodies are not searched).
std::vector<Expr> declared(const Body& body) {
  std::vector<Expr> names;
  for (const auto& s : body) {
    if (const auto* n = getIf<stmt::Nonlocal>(s)) names.insert(names.end(), n->names.begin(), n->names.end());
  }
  return names;
}

}  // namespace

std::vector<Expr> nonlocalTargets(const Code& code, const std::vector<Instruction>& instructions) {
  const auto cells = static_cast<std::int64_t>(code.cell.size());
  const auto frees = static_cast<std::int64_t>(code.free.size());
  std::vector<Expr> targets;
  for (const auto& instruction : instructions) {
    if (!storesDeref(instruction.opcode)) continue;
    // DEREF arguments count the cell variables first and the free ones after them: with 2 cells
    // and 3 frees, argument 3 gives free[1], while argument 1 (a cell) and argument 5 (past both)
    // are skipped.
    const std::int64_t index = instruction.argument - cells;
    if (index < 0 || index >= frees) continue;
    Expr target = expr::Name{code.free[static_cast<std::size_t>(index)]};
    if (!contains(targets, target)) targets.push_back(std::move(target));
  }
  return targets;
}

Body addNonlocals(const Code& code, const std::vector<Instruction>& instructions, Body body) {
  if (code.free.empty()) return body;  // no free variable, nothing to declare
  const std::vector<Expr> already = declared(body);
  std::vector<Expr> targets;
  for (auto& target : nonlocalTargets(code, instructions)) {
    if (!contains(already, target)) targets.push_back(std::move(target));
  }
  if (targets.empty()) return body;
  Body out;
  out.reserve(body.size() + 1);
  // The declaration goes first; unlike addGlobals, no docstring is stepped over.
  out.push_back(stmt::Nonlocal{std::move(targets)});
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace quorvex
