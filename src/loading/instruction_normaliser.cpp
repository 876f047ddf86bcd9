#include "loading/instruction_normaliser.h"

#include <algorithm>
#include <cstdint>

namespace quorvex {
namespace {

std::int64_t wrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t wrappingTimes256(std::int64_t a) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * 256u);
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
  // Without a prefix the instructions stay one for one: copied whole, the relative jumps made
  // absolute in place.
  const bool prefixed = std::any_of(instructions.begin(), instructions.end(),
                                    [](const Instruction& i) { return i.opcode == OpCode::EXTENDED_ARG; });
  if (!prefixed) {
    std::vector<Instruction> result = instructions;
    for (Instruction& i : result) {
      if (isRelativeJump(i.opcode)) i.argument = wrappingAdd(wrappingAdd(i.row, 2), i.argument);
    }
    return result;
  }
  std::vector<Instruction> result;
  result.reserve(instructions.size());
  for (std::size_t i = 0; i < instructions.size(); ++i) {
    Instruction current = instructions[i];
    // A chain of prefixes folds into the one instruction at its end.
    while (current.opcode == OpCode::EXTENDED_ARG && i + 1 < instructions.size()) {
      const Instruction& next = instructions[++i];
      current = Instruction{next.row, next.opcode, wrappingAdd(wrappingTimes256(current.argument), next.argument)};
    }
    if (isRelativeJump(current.opcode)) current.argument = wrappingAdd(wrappingAdd(current.row, 2), current.argument);
    result.push_back(current);
  }
  return result;
}

}  // namespace quorvex
