/*
 * Finds the global names that a code object's instructions store, delete or read, and gives a body
 * the `global` declaration its stores need. globalTargets walks the cleaned instructions through
 * addGlobalTarget, which keeps a name only on its first store, so that store fixes the name's
 * place. addGlobals drops names that the body's own Global statements already declare, then either
 * extends a Global standing where the declaration belongs or inserts a new one. globalReads and
 * unboundNameReads mark slots of the name table and read the marks back in table order.
 */
#include "statements/add_globals.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// An import from __future__ with an empty name list does not count, so the search for the
// declaration's place stops at it.
bool isFutureImport(const Statement& s) {
  const auto* import = getIf<stmt::Import>(s);
  return import != nullptr && import->module == "__future__" && !import->names.empty();
}

// The name at an instruction's argument, when the argument is an index of the name table.
const std::string* nameAt(const Code& code, const Instruction& i) {
  // A negative argument turns into a huge unsigned value here, so it fails the same check as an
  // index past the table's end.
  if (static_cast<std::uint64_t>(i.argument) >= code.names.size()) return nullptr;
  return &code.names[static_cast<std::size_t>(i.argument)];
}

bool isName(const Code& code, const Instruction& i, OpCode opcode, std::string_view name) {
  const std::string* n = i.opcode == opcode ? nameAt(code, i) : nullptr;
  return n != nullptr && *n == name;
}

// The names of the name table whose mark is set, in the table's order.
std::vector<std::string> markedNames(const Code& code, const std::vector<std::uint8_t>& marks, std::uint8_t mark) {
  std::vector<std::string> names;
  for (std::size_t k = 0; k < marks.size(); ++k) {
    if (marks[k] == mark) names.push_back(code.names[k]);
  }
  return names;
}

}  // namespace

std::vector<std::string> globalReads(const Code& code) {
  const std::vector<Instruction>& instructions = code.insts.cleaned();
  std::vector<std::uint8_t> read(code.names.size(), 0);
  bool any = false;
  for (std::size_t at = 0; at < instructions.size(); ++at) {
    const Instruction& i = instructions[at];
    if (i.opcode != OpCode::LOAD_GLOBAL || nameAt(code, i) == nullptr) continue;
    // The first instruction counts as following a NOP, which is no jump.
    const OpCode before = at == 0 ? OpCode::NOP : instructions[at - 1].opcode;
    const bool afterJump = before == OpCode::POP_JUMP_IF_TRUE || before == OpCode::POP_JUMP_IF_FALSE;
    // Only this one load is skipped; a LOAD_GLOBAL of AssertionError anywhere else still marks the
    // name.
    if (afterJump && *nameAt(code, i) == "AssertionError") continue;
    read[static_cast<std::size_t>(i.argument)] = 1;
    any = true;
  }
  return any ? markedNames(code, read, 1) : std::vector<std::string>{};
}

std::vector<std::string> unboundNameReads(const Code& code) {
  const std::vector<Instruction>& instructions = code.insts.cleaned();
  constexpr std::uint8_t kRead = 1, kBound = 2;
  std::vector<std::uint8_t> marks(code.names.size(), 0);
  const bool opensWithModule = instructions.size() >= 2 &&
                               isName(code, instructions[0], OpCode::LOAD_NAME, "__name__") &&
                               isName(code, instructions[1], OpCode::STORE_NAME, "__module__");
  bool any = false;
  // Starting at 1 skips only the LOAD_NAME of __name__; the STORE_NAME at 1 is still walked and
  // marks __module__ as bound.
  for (std::size_t at = opensWithModule ? 1 : 0; at < instructions.size(); ++at) {
    const Instruction& i = instructions[at];
    if (nameAt(code, i) == nullptr) continue;
    auto& mark = marks[static_cast<std::size_t>(i.argument)];
    // Only a name's first touch can make it a read, and any later store or delete overwrites the
    // mark: LOAD x then STORE x leaves x bound and unlisted, and STORE x then LOAD x keeps it
    // bound.
    if (i.opcode == OpCode::LOAD_NAME && mark == 0) {
      mark = kRead;
      any = true;
    } else if (i.opcode == OpCode::STORE_NAME || i.opcode == OpCode::DELETE_NAME) {
      mark = kBound;
    }
  }
  return any ? markedNames(code, marks, kRead) : std::vector<std::string>{};
}

std::vector<Expr> globalTargets(const Code& code) { return globalTargets(code, code.insts.cleaned()); }

std::vector<Expr> globalTargets(const Code& code, const std::vector<Instruction>& cleaned) {
  std::vector<Expr> targets;
  for (const auto& instruction : cleaned) addGlobalTarget(code, instruction, targets);
  return targets;
}

void addGlobalTarget(const Code& code, const Instruction& instruction, std::vector<Expr>& targets) {
  if (!storesGlobal(instruction.opcode)) return;
  // The negative case is tested on its own because the argument is cast to size_t for the bound.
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
  // Leading future imports are stepped over in any body, and a docstring only in first place.
  if (at != body.end() && isDocstring(*at)) ++at;
  while (at != body.end() && isFutureImport(*at)) ++at;
  if (at != body.end()) {
    // A declaration there already takes the new names after its own.
    if (const auto* global = getIf<stmt::Global>(*at)) {
      // The existing names keep their order and the new ones follow them, so `global a` with
      // targets [b] becomes `global a, b`.
      std::vector<Expr> names = global->names;
      names.insert(names.end(), targets.begin(), targets.end());
      *at = Statement(stmt::Global{std::move(names)});
      return body;
    }
  }
  // For [docstring, `y = 1`] and targets [a], out is the docstring, then `global a`, then `y = 1`;
  // an empty body gets the declaration alone.
  Body out(body.begin(), at);
  out.reserve(body.size() + 1);
  out.push_back(stmt::Global{std::move(targets)});
  out.insert(out.end(), at, body.end());
  return out;
}

}  // namespace quorvex
