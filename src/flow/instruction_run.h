#pragma once
// The instructions of a basic block: a run of one shared instruction list. Every block cut from
// a code object's list views that one list, and the list carries its cleaned form (see
// block_clean.h), made once, so that neither cutting nor cleaning a block copies instructions.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/node.h"
#include "loading/code.h"
#include "loading/opcode.h"

namespace quorvex {

// What the clean-up does to one opcode: drops it, or keeps it under a name (maybe its own).
struct OpCleaning {
  bool drop;
  OpCode opcode;
};

namespace cleaning_tables {

// Opcodes whose work the block structure expresses once the blocks are structured.
inline constexpr std::array<OpCode, 14> structuralOpCodes = {
    OpCode::END_FINALLY,   OpCode::FOR_ITER,     OpCode::GET_ITER,          OpCode::GET_YIELD_FROM_ITER,
    OpCode::JUMP_ABSOLUTE, OpCode::JUMP_FORWARD, OpCode::JUMP_IF_FALSE_OR_POP, OpCode::POP_BLOCK,
    OpCode::POP_EXCEPT,    OpCode::POP_JUMP_IF_FALSE, OpCode::SETUP_EXCEPT, OpCode::SETUP_FINALLY,
    OpCode::SETUP_LOOP,    OpCode::SETUP_WITH};

// Opcodes replaced by the ones the statement builder and the stack simulation handle.
inline constexpr std::array<std::pair<OpCode, OpCode>, 7> opCodeRenames = {{
    {OpCode::CALL_METHOD, OpCode::CALL_FUNCTION},
    {OpCode::LOAD_CLASSDEREF, OpCode::LOAD_DEREF},
    {OpCode::LOAD_CLOSURE, OpCode::LOAD_DEREF},
    {OpCode::LOAD_GLOBAL, OpCode::LOAD_NAME},
    {OpCode::LOAD_METHOD, OpCode::LOAD_ATTR},
    {OpCode::JUMP_IF_TRUE_OR_POP, OpCode::UNARY_NOT},
    {OpCode::POP_JUMP_IF_TRUE, OpCode::UNARY_NOT},
}};

}  // namespace cleaning_tables

// The clean-up of each opcode, indexed by opcode.
inline constexpr std::array<OpCleaning, kOpCodeCount> kOpCleanings = [] {
  std::array<OpCleaning, kOpCodeCount> t{};
  for (std::size_t k = 0; k < t.size(); ++k) {
    const auto op = static_cast<OpCode>(k);
    t[k] = {false, op};
    for (const OpCode structural : cleaning_tables::structuralOpCodes) t[k].drop |= structural == op;
    for (const auto& [from, to] : cleaning_tables::opCodeRenames) {
      if (from == op) t[k].opcode = to;
    }
  }
  return t;
}();

inline const OpCleaning& opCleaning(OpCode op) { return kOpCleanings[static_cast<std::size_t>(op)]; }

// An instruction list with its cleaned form (the kept instructions, renamed, in order), shared
// by the runs of it. Immutable.
struct InstructionStore {
  // What keeps the list: a list of the store's own, or a code object's instructions, shared.
  using Owner = std::variant<Ref<std::vector<Instruction>>, InstructionList>;
  Owner owner;
  const std::vector<Instruction>* raw;  // the list the owner keeps
  std::unique_ptr<Instruction[]> cleaned;  // room for as many as the list holds
};

// Where a run of a store's list lies in the cleaned form, and whether the clean-up drops or
// renames any of its instructions.
struct CleanedPlace {
  std::uint32_t begin;
  std::uint32_t end;
  bool changes;
};

class InstructionRun {
 public:
  // No instructions.
  InstructionRun();
  // A list of its own (blocks made one at a time).
  InstructionRun(std::vector<Instruction> instructions);  // NOLINT: implicit, like the list it stands for
  InstructionRun(std::initializer_list<Instruction> instructions);
  // Positions [BEGIN, END) of the store's list, whose cleaned form lies at PLACE.
  InstructionRun(const Ref<InstructionStore>& store, std::size_t begin, std::size_t end, CleanedPlace place)
      : store_(store),
        first_(store->raw->data() + begin),
        last_(store->raw->data() + end),
        place_(place),
        clean_(false) {}

  const Instruction* begin() const { return first_; }
  const Instruction* end() const { return last_; }
  std::size_t size() const { return static_cast<std::size_t>(last_ - first_); }
  bool empty() const { return first_ == last_; }
  const Instruction& front() const { return *first_; }
  const Instruction& back() const { return last_[-1]; }
  const Instruction& operator[](std::size_t k) const { return first_[k]; }
  explicit operator std::span<const Instruction>() const { return {first_, last_}; }

  // Whether the clean-up drops or renames an instruction of the run.
  bool cleaningChanges() const { return !clean_ && place_.changes; }
  // The run of the cleaned form that the clean-up makes of this run (itself when already clean).
  InstructionRun cleaned() const;
  // The cleaned instructions of the run, seen in the store: what the statement builder reads.
  std::span<const Instruction> cleanedView() const {
    if (clean_) return {first_, last_};
    return {store_->cleaned.get() + place_.begin, store_->cleaned.get() + place_.end};
  }

  friend bool operator==(const InstructionRun& a, const InstructionRun& b);

 private:
  Ref<InstructionStore> store_;
  const Instruction* first_;
  const Instruction* last_;
  CleanedPlace place_;
  bool clean_;  // a run of the cleaned form
};

// The cleaned form of the instructions, written at OUT, which moves past it; where it lies in
// the cleaned form that starts at BASE.
inline CleanedPlace addCleaned(std::span<const Instruction> instructions, const Instruction* base, Instruction*& out) {
  const auto begin = static_cast<std::uint32_t>(out - base);
  bool changes = false;
  for (const Instruction& i : instructions) {
    const OpCleaning& c = opCleaning(i.opcode);
    if (!c.drop) *out++ = Instruction{i.row, c.opcode, i.argument};
    changes |= c.drop || c.opcode != i.opcode;
  }
  return {begin, static_cast<std::uint32_t>(out - base), changes};
}

// The textual form of a run is that of its instruction list.
void showsPrec(std::string& out, int d, const InstructionRun& run);

}  // namespace quorvex
