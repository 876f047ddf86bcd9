#include "loading/instruction_normaliser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "loading/opcode_groups.h"

namespace quorvex {
namespace {

// Per opcode, whether an instruction of it has an argument (absolute once normalised) that
// names the row of a jump target, which may be a prefix's.
constexpr std::array<bool, kOpCodeCount> kNamesTarget = [] {
  std::array<bool, kOpCodeCount> t{};
  for (std::size_t k = 0; k < t.size(); ++k) {
    const auto op = static_cast<OpCode>(k);
    t[k] = jumpMask.contains(op) || op == OpCode::CONTINUE_LOOP;
  }
  return t;
}();

bool namesTarget(OpCode op) { return kNamesTarget[static_cast<std::size_t>(op)]; }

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

void InstructionCleaner::addChanged(const Instruction& instruction) {
  const std::uint8_t kind = kKinds[static_cast<std::size_t>(instruction.opcode)];
  if (!inChain_) {
    if (kind == kRelative) {
      put(Instruction{instruction.row, instruction.opcode, relativeTarget(instruction)});
      return;
    }
    if (kind == kPrefix && evenRows_) {
      prefixed_ = true;
      inChain_ = true;
      chain_ = instruction.argument;
      return;
    }
  } else if (kind == 0 && evenRows_) {
    inChain_ = false;
    put(Instruction{instruction.row, instruction.opcode, folded(instruction)});
    return;
  }
  addRarely(instruction);
}

void InstructionCleaner::addRarely(const Instruction& instruction) {
  Instruction current = instruction;
  if (inChain_) {
    current.argument = folded(instruction);
    if (current.opcode == OpCode::EXTENDED_ARG) {
      chain_ = current.argument;
      if (!evenRows_) folded_.emplace_back(instruction.row, 0);
      return;
    }
    // The chain of prefixes folds into the one instruction at its end.
    for (std::size_t j = chainStart_; j < folded_.size(); ++j) folded_[j].second = current.row;
    inChain_ = false;
  } else if (instruction.opcode == OpCode::EXTENDED_ARG) {
    prefixed_ = true;
    inChain_ = true;
    chain_ = instruction.argument;
    chainStart_ = folded_.size();
    if (!evenRows_) folded_.emplace_back(instruction.row, 0);
    return;
  }
  const std::uint8_t kind = kKinds[static_cast<std::size_t>(current.opcode)];
  if ((kind & kRelative) != 0) current.argument = relativeTarget(current);
  if ((kind & kValueJump) != 0) valueJumps_ = true;
  put(current);
}

std::vector<Instruction> InstructionCleaner::finish() && {
  if (inChain_) {
    // A chain of prefixes at the end folds into its last prefix, which stays.
    if (!evenRows_) {
      folded_.pop_back();
      for (std::size_t j = chainStart_; j < folded_.size(); ++j) folded_[j].second = last_;
    }
    put(Instruction{last_, OpCode::EXTENDED_ARG, chain_});
    inChain_ = false;
  }
  flush();
  // Without a prefix the instructions stay one for one, the relative jumps made absolute.
  if (!prefixed_) return std::move(out_);
  // The compiler's jumps to a prefixed instruction name its first prefix. Only even rows from 0
  // to the last instruction's row count (the decoder's rows run 0, 2, 4, ...; other rows of
  // hand-made lists find no prefix), and where a row comes twice its last prefix counts.
  const std::int64_t lastRow = last_;
  auto counts = [&](std::int64_t row) { return row >= 0 && row % 2 == 0 && lastRow >= 0 && row / 2 <= lastRow / 2; };
  if (evenRows_) {
    // A row of the list that is no longer there was a folded prefix's, and the instruction it
    // went into is the next one there (the list's last row is always there).
    auto byRow = [](const Instruction& i, std::int64_t row) { return i.row < row; };
    for (Instruction& i : out_) {
      const std::int64_t row = i.argument;
      if (!namesTarget(i.opcode) || !counts(row) || row < first_ || row > lastRow || (row - first_) % 2 != 0) continue;
      auto found = std::lower_bound(out_.begin(), out_.end(), row, byRow);
      if (found->row != row) i.argument = found->row;
    }
  } else {
    std::erase_if(folded_, [&](const auto& f) { return !counts(f.first); });
    // Ascending rows already where the rows ascend; a stable sort keeps a row's prefixes in order.
    auto byRow = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(folded_.begin(), folded_.end(), byRow)) std::stable_sort(folded_.begin(), folded_.end(), byRow);
    // A jump to a folded prefix goes to the instruction the prefix belongs to (where that row
    // is not negative).
    for (Instruction& i : out_) {
      if (folded_.empty() || !namesTarget(i.opcode) || !counts(i.argument)) continue;
      auto after =
          std::upper_bound(folded_.begin(), folded_.end(), std::make_pair(i.argument, std::int64_t{0}), byRow);
      if (after != folded_.begin() && std::prev(after)->first == i.argument && std::prev(after)->second >= 0)
        i.argument = std::prev(after)->second;
    }
  }
  if (valueJumps_) threadValueJumps(out_);
  return std::move(out_);
}

std::vector<Instruction> cleanInstructions(const std::vector<Instruction>& instructions) {
  // Whether the rows run up by 2 from the first, as a decoded list's do.
  bool even = true;
  for (std::size_t k = 1; k < instructions.size() && even; ++k) {
    const std::int64_t before = instructions[k - 1].row;
    even = before <= std::numeric_limits<std::int64_t>::max() - 2 && instructions[k].row == before + 2;
  }
  InstructionCleaner cleaner(instructions.size(),
                             even && !instructions.empty() ? std::optional(instructions.front().row) : std::nullopt);
  for (const Instruction& i : instructions) cleaner.add(i);
  return std::move(cleaner).finish();
}

}  // namespace quorvex
