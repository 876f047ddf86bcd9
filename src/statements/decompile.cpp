#include "statements/decompile.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "expressions/build_state.h"
#include "flow/flow.h"
#include "loading/instruction_normaliser.h"
#include "statements/add_globals.h"
#include "statements/add_nonlocals.h"
#include "statements/assign_tuples.h"
#include "statements/block_builder.h"
#include "statements/chained_stores.h"
#include "statements/finish_statement.h"
#include "statements/merge_imports.h"
#include "statements/rebuild_asserts.h"
#include "statements/rebuild_definitions.h"
#include "statements/rebuild_statement.h"
#include "statements/rebuild_targets.h"
#include "statements/split_excepts.h"
#include "statements/statement_builder.h"
#include "statements/string_statements.h"

namespace quorvex {

namespace {

// A pass over the top-level list: a list pass on the list, or a statement pass on each element
// in place. Either changes only statements holding one of the kinds in `reach`
// (StatementNode::holds); a list, or an element, holding none of them stays as it is, without
// a call or a copy.
struct Pass {
  Body (*list)(const Body&) = nullptr;
  // A list pass that gives nothing where it leaves the list as it is.
  std::optional<Body> (*maybe)(const Body&) = nullptr;
  Statement (*each)(const Statement&, DefinitionBodies) = nullptr;
  std::uint16_t reach = kHoldsEveryStatement;

  void run(Body& body) const {
    if (maybe != nullptr) {
      if (reach != kHoldsEveryStatement && !holdsAny(body, reach)) return;
      if (auto changed = maybe(body)) body = std::move(*changed);
      return;
    }
    if (list != nullptr) {
      if (holdsAny(body, reach)) body = list(body);
      return;
    }
    // The bodies of definitions are kept: pass 1 made every definition of the list from its
    // code object's own decompilation, which went through all the passes.
    for (Statement& s : body) {
      if (s.isFailed() || (s->holds & reach) != 0) s = each(s, DefinitionBodies::Keep);
    }
  }
};
constexpr Pass onList(Body (*pass)(const Body&), std::uint16_t reach) { return {pass, nullptr, nullptr, reach}; }
constexpr Pass onList(std::optional<Body> (*pass)(const Body&), std::uint16_t reach = kHoldsEveryStatement) {
  return {nullptr, pass, nullptr, reach};
}
constexpr Pass onEach(Statement (*pass)(const Statement&, DefinitionBodies), std::uint16_t reach) {
  return {nullptr, nullptr, pass, reach};
}

void rememberFacts(const Ref<Code>& code, const std::vector<Instruction>& instructions);

Body decompileAfresh(const Ref<Code>& code) {
  const std::vector<Instruction>& instructions = code->insts.cleaned();
  rememberFacts(code, instructions);
  Blocks basic = basicBlocks(code->insts);  // runs of the code object's cleaned list, shared
  Blocks regions = buildSetupBlocks(std::move(basic));
  // Every basic block carries its cleaned instructions (see flow/instruction_run.h), which the
  // statement builder reads: the structured blocks need no clean-up pass.
  Blocks structured = structureBlocks(regions);
  Body built = buildCodeBody(startBuild(code), structured);
  // The asserts and the nonlocal declaration need the code object's own instructions and
  // tables, which the passes do not see; they run once per code object, so enclosing passes
  // never repeat them.
  Body body = rebuildAsserts(*code, instructions, transformStatements(std::move(built)));
  return addNonlocals(*code, instructions, std::move(body));
}

}  // namespace

Body transformStatements(Body statements) {
  // Each pass runs on the whole result of the one before.
  static constexpr Pass passes[] = {
      // 0: one assignment with several targets (`a = b = v`)
      onList(chainedStoresJoined),
      onList(rebuildDefinitions, kRebuildDefinitionsReach),  // 1: drop Pass; Def, Class, Decorator, Lambda, Comprehension
      onList(splitExcepts, kSplitExceptsReach),              // 2: typed except clauses, top-level list
      onEach(splitExceptsNested, kSplitExceptsReach),        // 3: the same in every nested body
      onList(assignTuples, kAssignTuplesReach),              // 4: tuple-unpacking targets, top-level list
      onEach(assignTuplesNested, kAssignTuplesReach),        // 5: the same in every nested body
      // 6: with/for/except targets, top-level list; 7: nested targets, except-as, globals, imports
      onList(rebuildTargetsAndStatements, kRebuildStatementReach),
      onList(mergeImports, kMergeImportsReach),              // 8: adjacent imports of one module, top-level list
      onEach(finishStatement, kFinishStatementReach),        // 9: double negations; imports in nested bodies
      onEach(fieldlessStrings, kFieldlessStringsReach),      // 10: string statements as f-strings
  };
  for (const auto& pass : passes) pass.run(statements);
  return statements;
}

namespace {

// The decompilations of the innermost open scope on this thread, and its instructions.
thread_local DecompileScope::Memo* openMemo = nullptr;
thread_local DecompileScope::FactMemo* openFacts = nullptr;

// One walk over the instructions for all the facts.
CodeFacts factsOf(const Code& code, const std::vector<Instruction>& instructions) {
  CodeFacts facts{{}, false, std::vector<bool>(code.consts.size(), false), false};
  const std::size_t constants = code.consts.size();
  bool yields = false;
  bool loadsGlobal = false;
  std::vector<bool> boundVars(code.vars.size(), false);
  std::vector<bool> boundCells(code.cell.size(), false);
  for (const auto& i : instructions) {
    switch (i.opcode) {
      case OpCode::STORE_FAST:
      case OpCode::DELETE_FAST:
        if (static_cast<std::uint64_t>(i.argument) < boundVars.size()) boundVars[static_cast<std::size_t>(i.argument)] = true;
        break;
      case OpCode::STORE_DEREF:
      case OpCode::DELETE_DEREF:
        if (static_cast<std::uint64_t>(i.argument) < boundCells.size()) boundCells[static_cast<std::size_t>(i.argument)] = true;
        break;
      case OpCode::LOAD_GLOBAL:
        loadsGlobal = true;
        break;
      case OpCode::YIELD_VALUE:
      case OpCode::YIELD_FROM:
        yields = true;
        break;
      case OpCode::STORE_GLOBAL:
      case OpCode::DELETE_GLOBAL:
        addGlobalTarget(code, i, facts.globalTargets);
        break;
      case OpCode::LOAD_CONST:
        // A negative argument, taken as unsigned, is past every constant too.
        if (static_cast<std::uint64_t>(i.argument) < constants) facts.loadedConstants[static_cast<std::size_t>(i.argument)] = true;
        break;
      default:
        break;
    }
  }
  facts.yields = yields;
  facts.loadsGlobal = loadsGlobal;
  facts.reached = ReachedRows(instructions);
  const std::int64_t flagged = ((code.flags & 0x04) != 0) + ((code.flags & 0x08) != 0);
  const auto parameters = static_cast<std::size_t>(std::clamp<std::int64_t>(code.argCount + code.kwCount + flagged, 0,
                                                                            static_cast<std::int64_t>(code.vars.size())));
  for (std::size_t k = parameters; k < code.vars.size(); ++k) {
    if (!boundVars[k]) facts.unboundLocals.push_back(code.vars[k]);
  }
  for (std::size_t k = 0; k < code.cell.size(); ++k) {
    const auto first = code.vars.begin();
    const bool parameter = std::find(first, first + static_cast<std::ptrdiff_t>(parameters), code.cell[k]) != first + static_cast<std::ptrdiff_t>(parameters);
    if (!boundCells[k] && !parameter) facts.unboundLocals.push_back(code.cell[k]);
  }
  return facts;
}

}  // namespace

DecompileScope::DecompileScope() : outer_(openMemo) {
  if (!outer_) {
    openMemo = &memo_;
    openFacts = &facts_;
  }
}

DecompileScope::~DecompileScope() {
  if (!outer_) {
    openMemo = nullptr;
    openFacts = nullptr;
  }
}

void DecompileScope::keepUntilExit() {
  if (outer_) return;
  struct Kept {
    Memo memo;
    FactMemo facts;
  };
  // Never destroyed: the process's exit releases it.
  static auto* const kept = new std::vector<std::unique_ptr<Kept>>;
  kept->push_back(std::make_unique<Kept>(Kept{std::move(memo_), std::move(facts_)}));
  memo_.clear();
  facts_.clear();
}

namespace {

// Keeps the facts of a code object whose instructions the driver has normalised anyway.
void rememberFacts(const Ref<Code>& code, const std::vector<Instruction>& instructions) {
  if (openFacts == nullptr || openFacts->contains(code.identity())) return;
  openFacts->insert_or_assign(code.identity(),
                              std::make_pair(code, std::make_shared<const CodeFacts>(factsOf(*code, instructions))));
}

}  // namespace

std::shared_ptr<const CodeFacts> codeFacts(const Ref<Code>& code) {
  auto made = [&] { return std::make_shared<const CodeFacts>(factsOf(*code, code->insts.cleaned())); };
  if (openFacts == nullptr) return made();
  auto& memo = *openFacts;
  if (auto found = memo.find(code.identity()); found != memo.end()) return found->second.second;
  auto facts = made();
  memo.insert_or_assign(code.identity(), std::make_pair(code, facts));
  return facts;
}

Body decompile(const Ref<Code>& code) {
  // The result depends on the code object alone, so one decompilation serves every caller:
  // the rebuilders and the printer ask for nested bodies again and again, and without this
  // the work would grow with the depth of nesting. The key is the node's identity; the
  // entry keeps the node alive so the identity is never reused. A call outside any scope
  // opens one for itself, so its nested decompilations are shared too.
  DecompileScope scope;
  auto& memo = *openMemo;
  if (auto found = memo.find(code.identity()); found != memo.end()) return found->second.second;
  Body body = decompileAfresh(code);
  memo.insert_or_assign(code.identity(), std::make_pair(code, body));
  return body;
}

}  // namespace quorvex
