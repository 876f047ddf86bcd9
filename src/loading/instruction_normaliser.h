#pragma once
// Bringing an instruction list into the form the later stages rely on.
#include <vector>

#include "loading/code.h"

namespace quorvex {

// Folds every EXTENDED_ARG prefix into the instruction after it (that instruction keeps
// its row; its argument becomes prefix × 256 + its own) and turns the arguments of the
// relative jumps FOR_ITER, JUMP_FORWARD, SETUP_EXCEPT, SETUP_FINALLY, SETUP_LOOP and
// SETUP_WITH into absolute rows (row + 2 + argument). A last EXTENDED_ARG stays as it is.
// Arithmetic wraps at 64 bits. Where prefixes were folded, a jump to a prefix's row goes to the
// instruction the prefix was folded into, and a value jump (JUMP_IF_TRUE_OR_POP,
// JUMP_IF_FALSE_OR_POP) that lands on a conditional jump is threaded as the compiler threads
// it wherever the argument fits.
std::vector<Instruction> cleanInstructions(const std::vector<Instruction>& instructions);

// Whether the normaliser treats the argument of OP as relative to the next row.
bool isRelativeJump(OpCode op);

}  // namespace quorvex
