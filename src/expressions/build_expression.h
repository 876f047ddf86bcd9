#pragma once
// The stack simulation of expression opcodes: each instruction pops the operands the
// interpreter would pop and pushes the expression standing for the interpreter's result.
#include "expressions/build_state.h"
#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// The effect of one instruction on the state (only its opcode and argument are used).
// An opcode that is no expression opcode fails with "buildInStack: Unsupported opcode "
// followed by the opcode's name; the other failures are those of the handlers.
Build buildInStack(const Build& state, const Instruction& instruction);
// The same effect on a working state, in place.
void buildInStack(Builder& b, OpCode opcode, std::int64_t argument);

// The expression a constant of a code object stands for: a code object becomes a function
// object with no defaults or annotations, tuples and frozensets become tuple and set
// displays of their converted elements.
Expr valueToExpr(const Value& value);

// Where the dispatcher's check sits in the failure report.
inline constexpr std::string_view kBuildExpressionModule = "Language.Python.Decompile.Build.Expression";
inline constexpr CheckSite kUnsupportedOpcodeSite{kBuildExpressionModule, 74, 10};

}  // namespace quorvex
