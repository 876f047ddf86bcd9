#include "loading/instruction_normaliser.h"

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
