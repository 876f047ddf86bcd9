#include "flow/basic_blocks.h"

#include <algorithm>

#include "loading/opcode_groups.h"

namespace quorvex {

std::vector<std::int64_t> jumpTargets(const std::vector<Instruction>& instructions) {
  std::vector<std::int64_t> targets;
  for (const auto& i : instructions) {
    if (jumpMask.contains(i.opcode)) targets.push_back(i.argument);
  }
  return targets;
}

std::vector<std::int64_t> sortedJumpTargets(const std::vector<Instruction>& instructions) {
  auto targets = jumpTargets(instructions);
  std::stable_sort(targets.begin(), targets.end());
  return targets;
}

namespace {

// Calls CHUNK(begin, end) for each chunk of the instructions in order, as splitAtTargets cuts
// them (empty ones included).
template <class Chunk>
void forEachChunk(const std::vector<std::int64_t>& sortedTargets, const std::vector<Instruction>& instructions,
                  Chunk&& chunk) {
  std::size_t begin = 0;  // where the current chunk starts
  auto cut = [&](std::size_t end) {
    chunk(begin, end);
    begin = end;
  };
  std::size_t t = 0;  // head of the remaining targets
  for (std::size_t k = 0; k < instructions.size(); ++k) {
    const Instruction& i = instructions[k];
    while (t < sortedTargets.size() && sortedTargets[t] < i.row) ++t;
    // Every jump target starts a block, also one whose instruction ends a block: a jump to
    // it must run that instruction alone, not the block's earlier instructions.
    if (t < sortedTargets.size() && sortedTargets[t] == i.row) {
      cut(k);
      ++t;
    }
    if (blockEndMask.contains(i.opcode)) cut(k + 1);
  }
  cut(instructions.size());
}

}  // namespace

std::vector<std::vector<Instruction>> splitAtTargets(const std::vector<std::int64_t>& sortedTargets,
                                                     const std::vector<Instruction>& instructions) {
  std::vector<std::vector<Instruction>> chunks;
  forEachChunk(sortedTargets, instructions, [&](std::size_t begin, std::size_t end) {
    chunks.emplace_back(instructions.begin() + static_cast<std::ptrdiff_t>(begin),
                        instructions.begin() + static_cast<std::ptrdiff_t>(end));
  });
  return chunks;
}

std::vector<Instruction> onInstructionRows(const std::vector<Instruction>& instructions) {
  std::vector<Instruction> out = instructions;
  for (auto& i : out) {
    if (!jumpMask.contains(i.opcode)) continue;
    // The first instruction at or after the target; the target lies in the prefixes before it
    // when the instruction before that one starts below the target.
    auto at = std::lower_bound(instructions.begin(), instructions.end(), i.argument,
                               [](const Instruction& x, std::int64_t row) { return x.row < row; });
    if (at != instructions.end() && at != instructions.begin() && at->row != i.argument) i.argument = at->row;
  }
  return out;
}

std::optional<BlockP> makeBasicBlock(const std::vector<Instruction>& chunk, std::optional<std::int64_t> following) {
  return makeBasicBlock(std::vector<Instruction>(chunk), following);
}

std::optional<BlockP> makeBasicBlock(std::vector<Instruction>&& chunk, std::optional<std::int64_t> following) {
  if (chunk.empty()) return std::nullopt;
  const std::int64_t row = chunk.front().row;
  const Instruction last = chunk.back();
  const std::int64_t fall = following.value_or(last.row + 2);
  Target target = branchMask.contains(last.opcode) ? Target{target::TBranch{fall, last.argument}}
                  : last.opcode == OpCode::JUMP_ABSOLUTE || last.opcode == OpCode::JUMP_FORWARD
                      ? Target{target::TJump{last.argument}}
                      : Target{target::TNext{fall}};
  bool hasStmt = std::any_of(chunk.begin(), chunk.end(),
                             [](const Instruction& i) { return statementMask.contains(i.opcode); });
  return BlockP(BlockRecord{row, block::BBasic{std::move(chunk)}, last.opcode, std::move(target), hasStmt});
}

Blocks basicBlocks(const std::vector<Instruction>& instructions) {
  const std::vector<Instruction> onRows = onInstructionRows(instructions);
  Blocks blocks;
  // Each chunk is made a block at once, without a list of chunks in between.
  forEachChunk(sortedJumpTargets(onRows), onRows, [&](std::size_t begin, std::size_t end) {
    if (begin == end) return;
    std::optional<std::int64_t> following;
    if (end < onRows.size()) following = onRows[end].row;
    std::vector<Instruction> chunk(onRows.begin() + static_cast<std::ptrdiff_t>(begin),
                                   onRows.begin() + static_cast<std::ptrdiff_t>(end));
    if (auto b = makeBasicBlock(std::move(chunk), following)) blocks.push_back(std::move(*b));
  });
  return blocks;
}

}  // namespace quorvex
