#pragma once
// The opcode groups that the instruction clean-up and the structuring test against: short
// fixed lists, tested for membership by opcode equality. Each group extends the one before it
// (statementOps aside).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "loading/opcode.h"

namespace quorvex {

// Conditional jumps that keep the tested value on the stack when they jump.
inline constexpr std::array<OpCode, 2> valueJumpOps = {OpCode::JUMP_IF_FALSE_OR_POP, OpCode::JUMP_IF_TRUE_OR_POP};

// All conditional jumps: a block ending in one becomes a branch of the graph.
inline constexpr std::array<OpCode, 4> condJumpOps = {OpCode::JUMP_IF_FALSE_OR_POP, OpCode::JUMP_IF_TRUE_OR_POP,
                                                      OpCode::POP_JUMP_IF_FALSE, OpCode::POP_JUMP_IF_TRUE};

// The conditional jumps taken when the tested value is true.
constexpr bool jumpsOnTrue(OpCode op) { return op == OpCode::POP_JUMP_IF_TRUE || op == OpCode::JUMP_IF_TRUE_OR_POP; }

// A block ending in one of these gets a two-way (TBranch) target.
inline constexpr std::array<OpCode, 9> branchOps = {
    OpCode::JUMP_IF_FALSE_OR_POP, OpCode::JUMP_IF_TRUE_OR_POP, OpCode::POP_JUMP_IF_FALSE,
    OpCode::POP_JUMP_IF_TRUE,     OpCode::FOR_ITER,            OpCode::SETUP_EXCEPT,
    OpCode::SETUP_FINALLY,        OpCode::SETUP_LOOP,          OpCode::SETUP_WITH};

// Instructions whose arguments are jump targets (rows that start blocks).
inline constexpr std::array<OpCode, 11> jumpOps = {
    OpCode::JUMP_IF_FALSE_OR_POP, OpCode::JUMP_IF_TRUE_OR_POP, OpCode::POP_JUMP_IF_FALSE, OpCode::POP_JUMP_IF_TRUE,
    OpCode::FOR_ITER,             OpCode::SETUP_EXCEPT,        OpCode::SETUP_FINALLY,     OpCode::SETUP_LOOP,
    OpCode::SETUP_WITH,           OpCode::JUMP_ABSOLUTE,       OpCode::JUMP_FORWARD};

// An instruction with one of these opcodes is the last of its block.
inline constexpr std::array<OpCode, 14> blockEndOps = {
    OpCode::JUMP_IF_FALSE_OR_POP, OpCode::JUMP_IF_TRUE_OR_POP, OpCode::POP_JUMP_IF_FALSE, OpCode::POP_JUMP_IF_TRUE,
    OpCode::FOR_ITER,             OpCode::SETUP_EXCEPT,        OpCode::SETUP_FINALLY,     OpCode::SETUP_LOOP,
    OpCode::SETUP_WITH,           OpCode::JUMP_ABSOLUTE,       OpCode::JUMP_FORWARD,      OpCode::END_FINALLY,
    OpCode::RETURN_VALUE,         OpCode::WITH_CLEANUP_FINISH};

// Control never goes on from one of these to the next instruction, nor to any other of the
// code object's own: a return, a raise, a break or a continue.
inline constexpr std::array<OpCode, 4> pathEndOps = {OpCode::RETURN_VALUE, OpCode::RAISE_VARARGS, OpCode::BREAK_LOOP,
                                                     OpCode::CONTINUE_LOOP};

// Control never goes on from one of these to the next instruction: those and the unconditional
// jumps.
inline constexpr std::array<OpCode, 6> noFallThroughOps = {OpCode::RETURN_VALUE, OpCode::RAISE_VARARGS,
                                                           OpCode::BREAK_LOOP,   OpCode::CONTINUE_LOOP,
                                                           OpCode::JUMP_FORWARD, OpCode::JUMP_ABSOLUTE};

// A block holding one of these has a statement in it.
inline constexpr std::array<OpCode, 17> statementOps = {
    OpCode::BREAK_LOOP,   OpCode::CONTINUE_LOOP, OpCode::DELETE_FAST,  OpCode::DELETE_SUBSCR, OpCode::LIST_APPEND,
    OpCode::POP_TOP,      OpCode::RAISE_VARARGS, OpCode::RETURN_VALUE, OpCode::SET_ADD,       OpCode::STORE_ATTR,
    OpCode::STORE_DEREF,  OpCode::STORE_FAST,    OpCode::STORE_GLOBAL, OpCode::STORE_NAME,    OpCode::STORE_SUBSCR,
    OpCode::UNPACK_EX,    OpCode::UNPACK_SEQUENCE};

// Membership of an opcode in a group.
constexpr bool inGroup(OpCode op, std::span<const OpCode> group) {
  return std::find(group.begin(), group.end(), op) != group.end();
}

// A group as one bit per opcode, for the tests made once per instruction.
class OpCodeMask {
 public:
  constexpr explicit OpCodeMask(std::span<const OpCode> group) {
    for (OpCode op : group) bits_[index(op) / 64] |= std::uint64_t{1} << (index(op) % 64);
  }
  constexpr bool contains(OpCode op) const { return (bits_[index(op) / 64] >> (index(op) % 64) & 1) != 0; }

 private:
  static constexpr std::size_t index(OpCode op) { return static_cast<std::size_t>(op); }
  std::array<std::uint64_t, 2> bits_{};
};
static_assert(kOpCodeCount <= 128, "an opcode mask holds 128 opcodes");

inline constexpr OpCodeMask condJumpMask{condJumpOps};
inline constexpr OpCodeMask branchMask{branchOps};
inline constexpr OpCodeMask jumpMask{jumpOps};
inline constexpr OpCodeMask blockEndMask{blockEndOps};
inline constexpr OpCodeMask statementMask{statementOps};

}  // namespace quorvex
