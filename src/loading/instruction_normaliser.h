#pragma once
// Bringing an instruction list into the form the later stages rely on.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "loading/code.h"
#include "loading/opcode_groups.h"

namespace quorvex {

// Folds every EXTENDED_ARG prefix into the instruction after it (that instruction keeps
// its row; its argument becomes prefix × 256 + its own) and turns the arguments of the
// relative jumps FOR_ITER, JUMP_FORWARD, SETUP_EXCEPT, SETUP_FINALLY, SETUP_LOOP and
// SETUP_WITH into absolute rows (row + 2 + argument). A last EXTENDED_ARG stays as it is.
// Arithmetic wraps at 64 bits. Where prefixes were folded, a jump to a prefix's row goes to the
// instruction the prefix was folded into, and a value jump (JUMP_IF_TRUE_OR_POP,
// JUMP_IF_FALSE_OR_POP) that lands on a conditional jump is threaded as the compiler threads
// it wherever the argument fits.
std::vector<Instruction> cleanInstructions(const std::vector<Instruction>& instructions);

// Whether the normaliser treats the argument of OP as relative to the next row.
constexpr bool isRelativeJump(OpCode op) {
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

// The clean-up of cleanInstructions done as the instructions come, one at a time, so that a
// list can be cleaned in the same walk that makes it: add each instruction in order, then
// finish once.
class InstructionCleaner {
 public:
  // Room for EXPECTED instructions is made at once. Where FIRSTROW is given, the rows run from
  // it up by 2, as a decoded list's do: the instruction a prefix was folded into is then the
  // next one kept, so no table of the folded prefixes is needed.
  explicit InstructionCleaner(std::size_t expected, std::optional<std::int64_t> firstRow = std::nullopt)
      : evenRows_(firstRow.has_value()), first_(firstRow.value_or(0)) {
    out_.reserve(expected);
  }

  void add(const Instruction& instruction) {
    last_ = instruction.row;
    // Most instructions are no prefix, no relative jump and no value jump: they stay as they are.
    if ((kKinds[static_cast<std::size_t>(instruction.opcode)] | static_cast<std::uint8_t>(inChain_)) == 0) [[likely]] {
      put(instruction);
      return;
    }
    addChanged(instruction);
  }

  // The cleaned list of what was added.
  std::vector<Instruction> finish() &&;

 private:
  // Per opcode, what the walk must look at in an instruction of it: whether it is a prefix, a
  // relative jump, a value jump.
  static constexpr std::uint8_t kPrefix = 1;
  static constexpr std::uint8_t kRelative = 2;
  static constexpr std::uint8_t kValueJump = 4;
  static constexpr std::array<std::uint8_t, kOpCodeCount> kKinds = [] {
    std::array<std::uint8_t, kOpCodeCount> t{};
    for (std::size_t k = 0; k < t.size(); ++k) {
      const auto op = static_cast<OpCode>(k);
      t[k] = static_cast<std::uint8_t>((op == OpCode::EXTENDED_ARG ? kPrefix : 0) | (isRelativeJump(op) ? kRelative : 0) |
                                       (inGroup(op, valueJumpOps) ? kValueJump : 0));
    }
    return t;
  }();

  // Arithmetic on arguments wraps at 64 bits.
  static std::int64_t wrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
  }
  // The absolute row a relative jump goes to.
  static std::int64_t relativeTarget(const Instruction& i) { return wrappingAdd(wrappingAdd(i.row, 2), i.argument); }
  // The argument of the instruction that ends the open chain of prefixes.
  std::int64_t folded(const Instruction& i) const {
    return wrappingAdd(static_cast<std::int64_t>(static_cast<std::uint64_t>(chain_) * 256u), i.argument);
  }

  // The commonest changes: a relative jump, a prefix and the instruction after it.
  void addChanged(const Instruction& instruction);
  // The others.
  void addRarely(const Instruction& instruction);
  // Adds an instruction to the cleaned list. The instructions are gathered in a batch and
  // added to the list a batch at a time, which costs less than adding them one by one.
  void put(const Instruction& instruction) {
    batch_[made_++] = instruction;
    if (made_ == batch_.size()) flush();
  }
  void flush() {
    out_.insert(out_.end(), batch_.begin(), batch_.begin() + static_cast<std::ptrdiff_t>(made_));
    made_ = 0;
  }

  std::vector<Instruction> out_;
  std::array<Instruction, 64> batch_;  // filled before it is read
  std::size_t made_ = 0;               // how many instructions the batch holds
  bool evenRows_;                      // whether the rows run from first_ up by 2
  std::int64_t first_;
  // Where the rows may be any: the rows of the folded prefixes, each with the row of the
  // instruction it went into.
  std::vector<std::pair<std::int64_t, std::int64_t>> folded_;
  std::size_t chainStart_ = 0;  // where in folded_ the open chain's prefixes start
  bool prefixed_ = false;       // whether a prefix was met
  bool valueJumps_ = false;     // whether a value jump was met
  bool inChain_ = false;        // whether the last instructions added are prefixes still to fold
  std::int64_t chain_ = 0;      // the argument the open chain of prefixes makes so far
  std::int64_t last_ = 0;       // the row of the last instruction added
};

}  // namespace quorvex
