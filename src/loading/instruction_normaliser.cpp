#include "loading/instruction_normaliser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "loading/opcode_groups.h"

namespace quorvex {
namespace {

std::int64_t wrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t wrappingTimes256(std::int64_t a) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * 256u);
}

// Whether OP's argument counts from the row after it.
constexpr bool relativeJump(OpCode op) {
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

// Per opcode, what the clean-up does with an instruction of it: one load per instruction
// tells whether it is a prefix, a relative jump, a jump whose target may name a prefix
// (kTarget), a value jump.
constexpr std::uint8_t kPrefix = 1;
constexpr std::uint8_t kRelative = 2;
constexpr std::uint8_t kTarget = 4;
constexpr std::uint8_t kValueJump = 8;
constexpr std::array<std::uint8_t, kOpCodeCount> kCleanKinds = [] {
  std::array<std::uint8_t, kOpCodeCount> t{};
  for (std::size_t k = 0; k < t.size(); ++k) {
    const auto op = static_cast<OpCode>(k);
    t[k] = static_cast<std::uint8_t>((op == OpCode::EXTENDED_ARG ? kPrefix : 0) | (relativeJump(op) ? kRelative : 0) |
                                     (jumpMask.contains(op) || op == OpCode::CONTINUE_LOOP ? kTarget : 0) |
                                     (inGroup(op, valueJumpOps) ? kValueJump : 0));
  }
  return t;
}();

std::uint8_t kindOf(OpCode op) { return kCleanKinds[static_cast<std::size_t>(op)]; }

// Whether OP's argument (absolute once normalised) names the row of a jump target.
bool namesTarget(OpCode op) { return (kindOf(op) & kTarget) != 0; }

// The compiler threads a value jump (JUMP_IF_TRUE_OR_POP, JUMP_IF_FALSE_OR_POP) that lands on
// a conditional jump, except where the new argument would need a longer EXTENDED_ARG prefix
// than the jump has: such a jump stays unthreaded, a form nothing else produces. It is
// threaded here the compiler's way, so the later stages see one form. A jump that lands on a
// conditional jump of the same sense takes over that jump's opcode and target (it is taken
// exactly when the second is); one that lands on the opposite sense pops its value when taken
// and goes past the second jump (which would not be taken). Rows ascend, so a target is found
// by search; a bounded number of steps keeps a cycle of hand-made jumps finite.
void threadValueJumps(std::vector<Instruction>& list) {
  auto valueJump = [](const Instruction& i) { return (kindOf(i.opcode) & kValueJump) != 0; };
  if (std::none_of(list.begin(), list.end(), valueJump)) return;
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

bool isRelativeJump(OpCode op) { return relativeJump(op); }

std::vector<Instruction> cleanInstructions(const std::vector<Instruction>& instructions) {
  if (instructions.empty()) return {};
  std::vector<Instruction> result;
  result.reserve(instructions.size());
  // Read through locals: a store of an opcode (a byte) could otherwise be taken to change the
  // vector's bounds, which would then be read again for every instruction.
  const Instruction* const in = instructions.data();
  const std::size_t count = instructions.size();
  // The rows of the folded prefixes, each with the row of the instruction it went into: the
  // compiler's jumps to a prefixed instruction name its first prefix. Only even rows from 0 to
  // the last instruction's row count (the decoder's rows run 0, 2, 4, ...; other rows of
  // hand-made lists find no prefix), and where a row comes twice its last prefix counts.
  const std::int64_t lastRow = in[count - 1].row;
  auto counts = [&](std::int64_t row) { return row >= 0 && row % 2 == 0 && lastRow >= 0 && row / 2 <= lastRow / 2; };
  std::vector<std::pair<std::int64_t, std::int64_t>> folded;
  bool prefixed = false;
  // Most instructions stay as they are: the runs of them between the ones that change are
  // added whole.
  const Instruction* kept = in;  // the first instruction not yet added
  auto addKept = [&](const Instruction* end) {
    result.insert(result.end(), kept, end);
    kept = end;
  };
  for (std::size_t i = 0; i < count; ++i) {
    if ((kindOf(in[i].opcode) & (kPrefix | kRelative)) == 0) continue;
    addKept(in + i);
    Instruction current = in[i];
    // A chain of prefixes folds into the one instruction at its end.
    const std::size_t chain = i;
    if (current.opcode == OpCode::EXTENDED_ARG) {
      prefixed = true;
      while (current.opcode == OpCode::EXTENDED_ARG && i + 1 < count) {
        const Instruction& next = in[++i];
        current = Instruction{next.row, next.opcode, wrappingAdd(wrappingTimes256(current.argument), next.argument)};
      }
      for (std::size_t j = chain; j < i; ++j) {
        if (counts(in[j].row)) folded.emplace_back(in[j].row, current.row);
      }
    }
    if (relativeJump(current.opcode)) current.argument = wrappingAdd(wrappingAdd(current.row, 2), current.argument);
    result.push_back(current);
    kept = in + i + 1;
  }
  addKept(in + count);
  // Without a prefix the instructions stay one for one, the relative jumps made absolute.
  if (!prefixed) return result;
  // Ascending rows already where the rows ascend; a stable sort keeps a row's prefixes in order.
  auto byRow = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(folded.begin(), folded.end(), byRow)) std::stable_sort(folded.begin(), folded.end(), byRow);
  // A jump to a folded prefix goes to the instruction the prefix belongs to (where that row
  // is not negative).
  if (!folded.empty()) {
    for (Instruction& i : result) {
      if (!namesTarget(i.opcode) || !counts(i.argument)) continue;
      auto after = std::upper_bound(folded.begin(), folded.end(), std::make_pair(i.argument, std::int64_t{0}), byRow);
      if (after != folded.begin() && std::prev(after)->first == i.argument && std::prev(after)->second >= 0)
        i.argument = std::prev(after)->second;
    }
  }
  threadValueJumps(result);
  return result;
}

}  // namespace quorvex
