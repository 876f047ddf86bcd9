#include "flow/basic_blocks.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

namespace {

// The record of a non-empty run that falls through to row FALL.
BlockP basicRecord(InstructionRun&& run, std::int64_t fall) {
  const std::int64_t row = run.front().row;
  const Instruction& last = run.back();
  const OpCode op = last.opcode;
  Target target = branchMask.contains(op)                                  ? Target{target::TBranch{fall, last.argument}}
                  : op == OpCode::JUMP_ABSOLUTE || op == OpCode::JUMP_FORWARD ? Target{target::TJump{last.argument}}
                                                                             : Target{target::TNext{fall}};
  const bool hasStmt =
      std::any_of(run.begin(), run.end(), [](const Instruction& i) { return statementMask.contains(i.opcode); });
  return BlockRecord{row, block::BBasic{std::move(run)}, op, std::move(target), hasStmt};
}

// The basic blocks of instructions each of whose jump targets is an instruction's row or lies
// outside the rows; none where a target lies between two rows (in an instruction's folded
// prefixes). A block starts at every target row and after every block end: one walk over the
// instructions finds the targets and the ends, each target's position is searched for among the
// rows after the one before it, and the two ascending lists of positions are walked together.
// Per opcode, whether its argument is a jump target (kJumps) and whether it ends a block
// (kEnds): one load per instruction for both.
constexpr std::uint8_t kJumps = 1;
constexpr std::uint8_t kEnds = 2;
constexpr std::array<std::uint8_t, kOpCodeCount> kCutKinds = [] {
  std::array<std::uint8_t, kOpCodeCount> t{};
  for (std::size_t k = 0; k < t.size(); ++k) {
    const auto op = static_cast<OpCode>(k);
    t[k] = static_cast<std::uint8_t>((jumpMask.contains(op) ? kJumps : 0) | (blockEndMask.contains(op) ? kEnds : 0));
  }
  return t;
}();

std::optional<Blocks> blocksOnRows(const std::vector<Instruction>& instructions, const InstructionStore::Owner& owner) {
  const std::size_t n = instructions.size();
  std::vector<std::int64_t> targets;
  std::vector<std::size_t> ends;  // the position after each block end
  targets.reserve(n / 4 + 4);
  ends.reserve(n / 4 + 4);
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint8_t kind = kCutKinds[static_cast<std::size_t>(instructions[k].opcode)];
    if ((kind & kJumps) != 0) targets.push_back(instructions[k].argument);
    if ((kind & kEnds) != 0) ends.push_back(k + 1);
  }
  std::sort(targets.begin(), targets.end());
  // Each target that is a row gives way to that row's position (ascending too).
  std::size_t found = 0;
  auto at = instructions.begin();
  for (const std::int64_t t : targets) {
    at = std::lower_bound(at, instructions.end(), t, [](const Instruction& x, std::int64_t row) { return x.row < row; });
    if (at == instructions.end()) break;  // this target and the rest lie past the last row
    if (at->row == t) {
      targets[found++] = at - instructions.begin();
    } else if (at != instructions.begin()) {
      return std::nullopt;
    }
  }
  // Where each block ends, ascending, and where its cleaned instructions lie: every block is a
  // run of one store, the list and its cleaned form made block by block.
  struct Cut {
    std::size_t end;
    CleanedPlace place;
  };
  std::vector<Cut> cuts;
  cuts.reserve(ends.size() + found + 1);
  auto cleaned = std::make_unique_for_overwrite<Instruction[]>(n);
  Instruction* out = cleaned.get();
  std::size_t e = 0;
  std::size_t j = 0;
  for (std::size_t begin = 0; begin < n;) {
    while (e < ends.size() && ends[e] <= begin) ++e;
    while (j < found && static_cast<std::size_t>(targets[j]) <= begin) ++j;
    std::size_t end = e < ends.size() ? ends[e] : n;
    if (j < found) end = std::min(end, static_cast<std::size_t>(targets[j]));
    cuts.push_back({end, addCleaned(std::span(instructions.data() + begin, instructions.data() + end), cleaned.get(), out)});
    begin = end;
  }
  const Ref<InstructionStore> store = InstructionStore{owner, &instructions, std::move(cleaned)};
  Blocks blocks;
  blocks.reserve(cuts.size());
  std::size_t begin = 0;
  for (const Cut& cut : cuts) {
    const std::int64_t fall = cut.end < n ? instructions[cut.end].row : instructions[cut.end - 1].row + 2;
    blocks.push_back(basicRecord(InstructionRun(store, begin, cut.end, cut.place), fall));
    begin = cut.end;
  }
  return blocks;
}

}  // namespace

std::optional<BlockP> makeBasicBlock(const std::vector<Instruction>& chunk, std::optional<std::int64_t> following) {
  return makeBasicBlock(std::vector<Instruction>(chunk), following);
}

std::optional<BlockP> makeBasicBlock(std::vector<Instruction>&& chunk, std::optional<std::int64_t> following) {
  if (chunk.empty()) return std::nullopt;
  const std::int64_t fall = following.value_or(chunk.back().row + 2);
  return basicRecord(InstructionRun(std::move(chunk)), fall);
}

namespace {

// The blocks of a list that OWNER keeps.
Blocks blocksOf(const std::vector<Instruction>& instructions, const InstructionStore::Owner& owner) {
  if (auto blocks = blocksOnRows(instructions, owner)) return std::move(*blocks);
  // A target names a folded prefix: with every jump moved onto its instruction's row, each
  // target is a row.
  Ref<std::vector<Instruction>> onRows = onInstructionRows(instructions);
  return blocksOnRows(*onRows, onRows).value();
}

}  // namespace

Blocks basicBlocks(const InstructionList& instructions) { return blocksOf(instructions.cleaned(), instructions); }

Blocks basicBlocks(const std::vector<Instruction>& instructions) {
  Ref<std::vector<Instruction>> list = instructions;
  return blocksOf(*list, list);
}

}  // namespace quorvex
