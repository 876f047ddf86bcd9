#include "loading/instruction_normaliser.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "loading/instruction_batch.h"
#include "loading/opcode_groups.h"

namespace quorvex {
namespace {

std::int64_t wrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t wrappingTimes256(std::int64_t a) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * 256u);
}

// Whether OP's argument (absolute once normalised) names the row of a jump target.
bool namesTarget(OpCode op) { return jumpMask.contains(op) || op == OpCode::CONTINUE_LOOP; }

// The compiler threads a value jump (JUMP_IF_TRUE_OR_POP, JUMP_IF_FALSE_OR_POP) that lands on
// a conditional jump, except where the new argument would need a longer EXTENDED_ARG prefix
// than the jump has: such a jump stays unthreaded, a form nothing else produces. It is
// threaded here the compiler's way, so the later stages see one form. A jump that lands on a
// conditional jump of the same sense takes over that jump's opcode and target (it is taken
// exactly when the second is); one that lands on the opposite sense pops its value when taken
// and goes past the second jump (which would not be taken). Rows ascend, so a target is found
// by search; a bounded number of steps keeps a cycle of hand-made jumps finite.
void threadValueJumps(std::vector<Instruction>& list) {
  auto valueJump = [](const Instruction& i) { return inGroup(i.opcode, valueJumpOps); };
  if (std::none_of(list.begin(), list.end(), valueJump)) return;
  auto at = [&](std::int64_t row) -> std::size_t {
    auto found = std::lower_bound(list.begin(), list.end(), row,
                                  [](const Instruction& i, std::int64_t r) { return i.row < r; });
    return found != list.end() && found->row == row ? static_cast<std::size_t>(found - list.begin()) : list.size();
  };
  for (Instruction& jump : list) {
    for (int step = 0; step < 64 && valueJump(jump); ++step) {
      const std::size_t target = at(jump.argument);
      if (target == list.size() || !condJumpMask.contains(list[target].opcode)) break;
      if (jumpsOnTrue(list[target].opcode) == jumpsOnTrue(jump.opcode)) {
        jump = Instruction{jump.row, list[target].opcode, list[target].argument};
      } else {
        if (target + 1 == list.size()) break;
        jump = Instruction{jump.row, jumpsOnTrue(jump.opcode) ? OpCode::POP_JUMP_IF_TRUE : OpCode::POP_JUMP_IF_FALSE,
                           list[target + 1].row};
      }
    }
  }
}

}  // namespace

bool isRelativeJump(OpCode op) {
  switch (op) {
    case OpCode::FOR_ITER:
    case OpCode::JUMP_FORWARD:
    case OpCode::SETUP_EXCEPT:
    case OpCode::SETUP_FINALLY:
    case OpCode::SETUP_LOOP:
    case OpCode::SETUP_WITH:
      return true;
    default:
      return false;
  }
}

std::vector<Instruction> cleanInstructions(const std::vector<Instruction>& instructions) {
  // Without a prefix the instructions stay one for one, the relative jumps made absolute.
  const bool prefixed = std::any_of(instructions.begin(), instructions.end(),
                                    [](const Instruction& i) { return i.opcode == OpCode::EXTENDED_ARG; });
  std::vector<Instruction> result;
  result.reserve(instructions.size());
  if (!prefixed) {
    InstructionBatch batch(result);
    for (Instruction i : instructions) {
      if (isRelativeJump(i.opcode)) i.argument = wrappingAdd(wrappingAdd(i.row, 2), i.argument);
      batch.add(i);
    }
    batch.flush();
    return result;
  }
  // By row / 2, the row of the instruction a folded prefix at that row went into (-1 where no
  // prefix was folded): the compiler's jumps to a prefixed instruction name its first prefix.
  // The decoder's rows run 0, 2, 4, ...; other rows (hand-made lists) find no prefix.
  const std::int64_t lastRow = instructions.back().row;
  std::vector<std::int64_t> foldedTo(lastRow >= 0 ? static_cast<std::size_t>(lastRow / 2) + 1 : 0, -1);
  auto foldedSlot = [&](std::int64_t row) -> std::int64_t* {
    if (row < 0 || row % 2 != 0 || static_cast<std::uint64_t>(row / 2) >= foldedTo.size()) return nullptr;
    return &foldedTo[static_cast<std::size_t>(row / 2)];
  };
  std::vector<std::int64_t> chain;
  for (std::size_t i = 0; i < instructions.size(); ++i) {
    Instruction current = instructions[i];
    // A chain of prefixes folds into the one instruction at its end.
    chain.clear();
    while (current.opcode == OpCode::EXTENDED_ARG && i + 1 < instructions.size()) {
      chain.push_back(current.row);
      const Instruction& next = instructions[++i];
      current = Instruction{next.row, next.opcode, wrappingAdd(wrappingTimes256(current.argument), next.argument)};
    }
    for (std::int64_t row : chain) {
      if (std::int64_t* slot = foldedSlot(row)) *slot = current.row;
    }
    if (isRelativeJump(current.opcode)) current.argument = wrappingAdd(wrappingAdd(current.row, 2), current.argument);
    result.push_back(current);
  }
  // A jump to a folded prefix goes to the instruction the prefix belongs to.
  for (Instruction& i : result) {
    if (!namesTarget(i.opcode)) continue;
    if (const std::int64_t* slot = foldedSlot(i.argument); slot != nullptr && *slot >= 0) i.argument = *slot;
  }
  threadValueJumps(result);
  return result;
}

}  // namespace quorvex
