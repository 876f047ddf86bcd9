#include "statements/unreached_code.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace quorvex {

namespace {

// Whether control never goes on from an instruction of OP to the one after it.
bool leavesForGood(OpCode op) {
  switch (op) {
    case OpCode::RETURN_VALUE:
    case OpCode::RAISE_VARARGS:
    case OpCode::JUMP_FORWARD:
    case OpCode::JUMP_ABSOLUTE:
    case OpCode::BREAK_LOOP:
    case OpCode::CONTINUE_LOOP:
      return true;
    default:
      return false;
  }
}

// The row an instruction names as a jump target, if it names one. The clean-up made the
// relative jumps it knows absolute; SETUP_ASYNC_WITH it leaves relative to the next row.
std::optional<std::int64_t> jumpTarget(const Instruction& i) {
  switch (i.opcode) {
    case OpCode::JUMP_IF_FALSE_OR_POP:
    case OpCode::JUMP_IF_TRUE_OR_POP:
    case OpCode::POP_JUMP_IF_FALSE:
    case OpCode::POP_JUMP_IF_TRUE:
    case OpCode::JUMP_ABSOLUTE:
    case OpCode::CONTINUE_LOOP:
    case OpCode::FOR_ITER:
    case OpCode::JUMP_FORWARD:
    case OpCode::SETUP_LOOP:
    case OpCode::SETUP_EXCEPT:
    case OpCode::SETUP_FINALLY:
    case OpCode::SETUP_WITH:
      return i.argument;
    case OpCode::SETUP_ASYNC_WITH:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(i.row) + 2 + static_cast<std::uint64_t>(i.argument));
    default:
      return std::nullopt;
  }
}

}  // namespace

ReachedRows::ReachedRows(const std::vector<Instruction>& instructions) : reached_(instructions.size(), false) {
  rows_.reserve(instructions.size());
  for (const Instruction& i : instructions) rows_.push_back(i.row);
  // A damaged dump may hold rows out of order; then nothing is taken as unreached.
  if (!std::is_sorted(rows_.begin(), rows_.end())) {
    reached_.assign(instructions.size(), true);
    return;
  }
  std::vector<std::size_t> work;
  auto add = [&](std::size_t k) {
    if (k < reached_.size() && !reached_[k]) {
      reached_[k] = true;
      work.push_back(k);
    }
  };
  // A jump to a row where no instruction starts (a prefix folded into the next one) goes on
  // at the next instruction.
  auto addRow = [&](std::int64_t row) {
    add(static_cast<std::size_t>(std::lower_bound(rows_.begin(), rows_.end(), row) - rows_.begin()));
  };
  add(0);
  while (!work.empty()) {
    const std::size_t k = work.back();
    work.pop_back();
    const Instruction& i = instructions[k];
    if (auto target = jumpTarget(i)) addRow(*target);
    if (!leavesForGood(i.opcode)) add(k + 1);
  }
  anyUnreached_ = std::find(reached_.begin(), reached_.end(), false) != reached_.end();
}

std::optional<std::size_t> ReachedRows::unreachedAt(std::int64_t row) const {
  if (!anyUnreached_) return std::nullopt;
  auto at = std::lower_bound(rows_.begin(), rows_.end(), row);
  if (at == rows_.end() || *at != row) return std::nullopt;
  const auto k = static_cast<std::size_t>(at - rows_.begin());
  if (reached_[k]) return std::nullopt;
  return k;
}

bool ReachedRows::unreached(std::int64_t row) const { return unreachedAt(row).has_value(); }

bool ReachedRows::startsUnreached(std::int64_t row) const {
  const auto k = unreachedAt(row);
  return k && (*k == 0 || reached_[*k - 1]);
}

}  // namespace quorvex
