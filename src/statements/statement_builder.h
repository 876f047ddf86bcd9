#pragma once
// The opcode statement builder: the instructions of one basic block become statements while
// the simulated value stack is threaded through them. Every instruction yields exactly one
// statement; one that makes no statement of its own only changes the stack (through the
// expression builder) and stands as Pass.
#include <cstdint>
#include <span>
#include <vector>

#include "common/failure.h"
#include "expressions/build_state.h"
#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// The statements of one instruction list, in instruction order, each step on the stack the
// previous one left; the state after is the last step's.
Built<Body> buildBasicBlock(const Build& state, std::span<const Instruction> instructions);
// The same on a working state stepped in place, the statements added to the end of the list;
// the Pass statements only where the state keeps its fillers (Builder::fillers).
void appendBasicBlock(Builder& b, std::span<const Instruction> instructions, Body& statements);

// statementForOpCode of the instruction's opcode and argument (its row is not used).
Built<Statement> buildInstruction(const Build& state, const Instruction& instruction);

// The statement one opcode makes and its stack effect. Stores, deletions, POP_TOP, returns,
// raises, break, continue, the star import, the unpackings and the comprehension appends
// make statements; every other opcode goes to buildInStack and yields Pass.
Built<Statement> statementForOpCode(const Build& state, OpCode opcode, std::int64_t argument);

// The lists joined in order (their statements taken over: pass lists no longer needed by move).
Body concatStatements(std::vector<Body> lists);

// Where the builder's own checks sit in the failure report.
inline constexpr std::string_view kBuildStatementModule = "Language.Python.Decompile.Build.Statement";
inline constexpr CheckSite kImportStarSite{kBuildStatementModule, 52, 10};
inline constexpr CheckSite kRaiseVarargsSite{kBuildStatementModule, 70, 27};

}  // namespace quorvex
