#include "loading/instruction_normaliser.h"

#include <cstdint>
#include <unordered_set>

namespace quorvex {
namespace {

const std::unordered_set<OpCode>& relativeJumps() {
  static const std::unordered_set<OpCode> kRelativeJumps = {
      OpCode::FOR_ITER,      OpCode::JUMP_FORWARD, OpCode::SETUP_EXCEPT,
      OpCode::SETUP_FINALLY, OpCode::SETUP_LOOP,   OpCode::SETUP_WITH,
  };
  return kRelativeJumps;
}

std::int64_t wrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t wrappingTimes256(std::int64_t a) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * 256u);
}

}  // namespace

bool isRelativeJump(OpCode op) { return relativeJumps().contains(op); }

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
