#include "flow/basic_blocks.h"

#include <algorithm>

#include "flow/opcode_groups.h"

namespace quorvex {

std::vector<std::int64_t> jumpTargets(const std::vector<Instruction>& instructions) {
  std::vector<std::int64_t> targets;
  for (const auto& i : instructions) {
    if (inGroup(i.opcode, jumpOps)) targets.push_back(i.argument);
  }
  return targets;
}

std::vector<std::int64_t> sortedJumpTargets(const std::vector<Instruction>& instructions) {
  auto targets = jumpTargets(instructions);
  std::stable_sort(targets.begin(), targets.end());
  return targets;
}

std::vector<std::vector<Instruction>> splitAtTargets(const std::vector<std::int64_t>& sortedTargets,
                                                     const std::vector<Instruction>& instructions) {
  std::vector<std::vector<Instruction>> chunks;
  std::vector<Instruction> current;
  std::size_t t = 0;  // head of the remaining targets
  for (const auto& i : instructions) {
    while (t < sortedTargets.size() && sortedTargets[t] < i.row) ++t;
    // Every jump target starts a block, also one whose instruction ends a block: a jump to
    // it must run that instruction alone, not the block's earlier instructions.
    if (t < sortedTargets.size() && sortedTargets[t] == i.row) {
      chunks.push_back(std::move(current));
      current = {};
      ++t;
    }
    current.push_back(i);
    if (inGroup(i.opcode, blockEndOps)) {
      chunks.push_back(std::move(current));
      current = {};
    }
  }
  chunks.push_back(std::move(current));
  return chunks;
}

std::optional<BlockP> makeBasicBlock(const std::vector<Instruction>& chunk) {
  if (chunk.empty()) return std::nullopt;
  const Instruction& first = chunk.front();
  const Instruction& last = chunk.back();
  Target target = inGroup(last.opcode, branchOps) ? Target{target::TBranch{last.row + 2, last.argument}}
                  : last.opcode == OpCode::JUMP_ABSOLUTE || last.opcode == OpCode::JUMP_FORWARD
                      ? Target{target::TJump{last.argument}}
                      : Target{target::TNext{last.row + 2}};
  bool hasStmt = std::any_of(chunk.begin(), chunk.end(),
                             [](const Instruction& i) { return inGroup(i.opcode, statementOps); });
  return BlockP(BlockRecord{first.row, block::BBasic{chunk}, last.opcode, std::move(target), hasStmt});
}

Blocks basicBlocks(const std::vector<Instruction>& instructions) {
  Blocks blocks;
  for (const auto& chunk : splitAtTargets(sortedJumpTargets(instructions), instructions)) {
    if (auto b = makeBasicBlock(chunk)) blocks.push_back(std::move(*b));
  }
  return blocks;
}

}  // namespace quorvex
