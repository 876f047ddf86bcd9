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
  std::sort(targets.begin(), targets.end());  // equal numbers: no order among them to keep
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
  // The jump targets, sorted; and how many instructions end blocks, so that the list of blocks
  // is allocated once.
  std::size_t jumps = 0;
  std::size_t ends = 0;
  for (const auto& i : instructions) {
    jumps += jumpMask.contains(i.opcode) ? 1 : 0;
    ends += blockEndMask.contains(i.opcode) ? 1 : 0;
  }
  std::vector<std::int64_t> targets;
  targets.reserve(jumps);
  for (const auto& i : instructions) {
    if (jumpMask.contains(i.opcode)) targets.push_back(i.argument);
  }
  std::sort(targets.begin(), targets.end());
  // A target inside an instruction's folded prefixes moves onto that instruction's row
  // (onInstructionRows). The sorted targets meet the rows in one walk; only where one of them
  // moves are the instructions copied with their jumps moved.
  bool moved = false;
  std::size_t at = 0;
  for (const std::int64_t t : targets) {
    while (at < instructions.size() && instructions[at].row < t) ++at;
    if (at < instructions.size() && at > 0 && instructions[at].row != t) {
      moved = true;
      break;
    }
  }
  std::vector<Instruction> movedRows;
  if (moved) {
    movedRows = onInstructionRows(instructions);
    targets = sortedJumpTargets(movedRows);
  }
  const std::vector<Instruction>& onRows = moved ? movedRows : instructions;
  Blocks blocks;
  blocks.reserve(targets.size() + ends + 1);
  // Each chunk is made a block at once, without a list of chunks in between.
  forEachChunk(targets, onRows, [&](std::size_t begin, std::size_t end) {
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
