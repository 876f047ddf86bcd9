#include "flow/basic_blocks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "flow/fixed_tests.h"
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

// The record of a non-empty run that falls through to row FALL; HASSTMT tells whether a
// statement opcode is inside. Inlined: made once a block in the cutting walk.
[[gnu::always_inline]] inline BlockP basicRecord(InstructionRun&& run, std::int64_t fall, bool hasStmt) {
  const std::int64_t row = run.front().row;
  const Instruction& last = run.back();
  const OpCode op = last.opcode;
  Target target = branchMask.contains(op)                                  ? Target{target::TBranch{fall, last.argument}}
                  : op == OpCode::JUMP_ABSOLUTE || op == OpCode::JUMP_FORWARD ? Target{target::TJump{last.argument}}
                                                                             : Target{target::TNext{fall}};
  return BlockRecord{row, block::BBasic{std::move(run)}, op, std::move(target), hasStmt};
}

bool holdsStatement(std::span<const Instruction> run) {
  return std::any_of(run.begin(), run.end(), [](const Instruction& i) { return statementMask.contains(i.opcode); });
}

// The basic blocks of instructions each of whose jump targets is an instruction's row or lies
// outside the rows; none where a target lies between two rows (in an instruction's folded
// prefixes). A block starts at every target row and after every block end: one walk over the
// instructions finds the targets, each target's position is searched for among the rows after
// the one before it, and a second walk cuts the blocks, cleaning each instruction as it passes
// and ending a block at a block end or at the next target's position.
// Per opcode, everything the two walks ask of it, as flags: one load per instruction.
constexpr std::uint8_t kJumps = 1;    // its argument is a jump target
constexpr std::uint8_t kEnds = 2;     // it ends a block
constexpr std::uint8_t kStmt = 4;     // it is a statement opcode
constexpr std::uint8_t kDrop = 8;     // the clean-up drops it
constexpr std::uint8_t kChanges = 16;  // the clean-up drops or renames it
struct OpCut {
  std::uint8_t flags;
  OpCode cleaned;  // its name after the clean-up
};
constexpr std::array<OpCut, kOpCodeCount> kOpCuts = [] {
  std::array<OpCut, kOpCodeCount> t{};
  for (std::size_t k = 0; k < t.size(); ++k) {
    const auto op = static_cast<OpCode>(k);
    const OpCleaning& c = kOpCleanings[k];
    const int flags = (jumpMask.contains(op) ? kJumps : 0) | (blockEndMask.contains(op) ? kEnds : 0) |
                      (statementMask.contains(op) ? kStmt : 0) | (c.drop ? kDrop : 0) |
                      (c.drop || c.opcode != op ? kChanges : 0);
    t[k] = {static_cast<std::uint8_t>(flags), c.opcode};
  }
  return t;
}();

std::optional<Blocks> blocksOnRows(const std::vector<Instruction>& instructions, const InstructionStore::Owner& owner) {
  const std::size_t n = instructions.size();
  std::vector<std::int64_t> targets;
  targets.reserve(n / 4 + 4);
  std::size_t ends = 0;
  // Whether a test goes on at one row either way: its jump lands on the next instruction, or
  // where a jump right after it goes (see flow/fixed_tests.h).
  bool fixedTests = false;
  const Instruction* const last = n != 0 ? &instructions.back() : nullptr;
  for (const Instruction& i : instructions) {
    const OpCut& c = kOpCuts[static_cast<std::size_t>(i.opcode)];
    if ((c.flags & kJumps) != 0) {
      targets.push_back(i.argument);
      if ((i.opcode == OpCode::POP_JUMP_IF_TRUE || i.opcode == OpCode::POP_JUMP_IF_FALSE) && &i != last) {
        const Instruction& next = (&i)[1];
        fixedTests |= next.row == i.argument ||
                      ((next.opcode == OpCode::JUMP_FORWARD || next.opcode == OpCode::JUMP_ABSOLUTE) &&
                       next.argument == i.argument);
      }
    }
    ends += (c.flags & kEnds) != 0 ? 1 : 0;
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
  // Every block is a run of one store, whose cleaned form is written here block by block as
  // the blocks are cut, before any block is read.
  auto room = std::make_unique_for_overwrite<Instruction[]>(n);
  Instruction* const base = room.get();
  Instruction* out = base;
  const Ref<InstructionStore> store = InstructionStore{owner, &instructions, std::move(room)};
  Blocks blocks;
  blocks.reserve(ends + found + 1);
  std::size_t j = 0;
  for (std::size_t begin = 0; begin < n;) {
    while (j < found && static_cast<std::size_t>(targets[j]) <= begin) ++j;
    const std::size_t limit = j < found ? static_cast<std::size_t>(targets[j]) : n;
    const auto cleanedBegin = static_cast<std::uint32_t>(out - base);
    std::uint8_t seen = 0;  // the flags of the block's opcodes, together
    std::size_t end = begin;
    while (end < limit) {
      const Instruction& i = instructions[end++];
      const OpCut c = kOpCuts[static_cast<std::size_t>(i.opcode)];
      if ((c.flags & kDrop) == 0) *out++ = Instruction{i.row, c.cleaned, i.argument};
      seen |= c.flags;
      if ((c.flags & kEnds) != 0) break;
    }
    const bool hasStmt = (seen & kStmt) != 0;
    const CleanedPlace place{cleanedBegin, static_cast<std::uint32_t>(out - base), (seen & kChanges) != 0};
    const std::int64_t fall = end < n ? instructions[end].row : instructions[end - 1].row + 2;
    blocks.push_back(basicRecord(InstructionRun(store, begin, end, place), fall, hasStmt));
    begin = end;
  }
  if (fixedTests) return withFixedTestArms(std::move(blocks));
  return blocks;
}

}  // namespace

std::optional<BlockP> makeBasicBlock(const std::vector<Instruction>& chunk, std::optional<std::int64_t> following) {
  return makeBasicBlock(std::vector<Instruction>(chunk), following);
}

std::optional<BlockP> makeBasicBlock(std::vector<Instruction>&& chunk, std::optional<std::int64_t> following) {
  if (chunk.empty()) return std::nullopt;
  const std::int64_t fall = following.value_or(chunk.back().row + 2);
  const bool hasStmt = holdsStatement(chunk);
  return basicRecord(InstructionRun(std::move(chunk)), fall, hasStmt);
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
