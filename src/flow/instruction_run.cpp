#include "flow/instruction_run.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/textual_form.h"
#include "loading/opcode_groups.h"

namespace quorvex {
namespace {

// Opcodes whose work the block structure expresses once the blocks are structured.
constexpr std::array<OpCode, 14> structuralOpCodes = {
    OpCode::END_FINALLY,   OpCode::FOR_ITER,     OpCode::GET_ITER,          OpCode::GET_YIELD_FROM_ITER,
    OpCode::JUMP_ABSOLUTE, OpCode::JUMP_FORWARD, OpCode::JUMP_IF_FALSE_OR_POP, OpCode::POP_BLOCK,
    OpCode::POP_EXCEPT,    OpCode::POP_JUMP_IF_FALSE, OpCode::SETUP_EXCEPT, OpCode::SETUP_FINALLY,
    OpCode::SETUP_LOOP,    OpCode::SETUP_WITH};

// Opcodes replaced by the ones the statement builder and the stack simulation handle.
constexpr std::array<std::pair<OpCode, OpCode>, 7> opCodeRenames = {{
    {OpCode::CALL_METHOD, OpCode::CALL_FUNCTION},
    {OpCode::LOAD_CLASSDEREF, OpCode::LOAD_DEREF},
    {OpCode::LOAD_CLOSURE, OpCode::LOAD_DEREF},
    {OpCode::LOAD_GLOBAL, OpCode::LOAD_NAME},
    {OpCode::LOAD_METHOD, OpCode::LOAD_ATTR},
    {OpCode::JUMP_IF_TRUE_OR_POP, OpCode::UNARY_NOT},
    {OpCode::POP_JUMP_IF_TRUE, OpCode::UNARY_NOT},
}};

}  // namespace

constexpr std::array<OpCleaning, kOpCodeCount> kOpCleanings = [] {
  std::array<OpCleaning, kOpCodeCount> t{};
  for (std::size_t k = 0; k < t.size(); ++k) {
    const auto op = static_cast<OpCode>(k);
    t[k] = {inGroup(op, structuralOpCodes), op};
    for (const auto& [from, to] : opCodeRenames) {
      if (from == op) t[k].opcode = to;
    }
  }
  return t;
}();

namespace {

InstructionRun wholeList(std::vector<Instruction> instructions) {
  auto cleaned = std::make_unique_for_overwrite<Instruction[]>(instructions.size());
  Instruction* out = cleaned.get();
  const CleanedPlace place = addCleaned(instructions, cleaned.get(), out);
  const std::size_t size = instructions.size();
  Ref<std::vector<Instruction>> list(std::move(instructions));
  const std::vector<Instruction>* raw = &*list;
  const Ref<InstructionStore> store = InstructionStore{std::move(list), raw, std::move(cleaned)};
  return InstructionRun(store, 0, size, place);
}

}  // namespace

InstructionRun::InstructionRun() : InstructionRun(std::vector<Instruction>{}) {}

InstructionRun::InstructionRun(std::vector<Instruction> instructions) : InstructionRun(wholeList(std::move(instructions))) {}

InstructionRun::InstructionRun(std::initializer_list<Instruction> instructions)
    : InstructionRun(std::vector<Instruction>(instructions)) {}

InstructionRun InstructionRun::cleaned() const {
  if (clean_) return *this;
  InstructionRun run = *this;
  run.first_ = store_->cleaned.get() + place_.begin;
  run.last_ = store_->cleaned.get() + place_.end;
  run.place_ = {place_.begin, place_.end, false};
  run.clean_ = true;
  return run;
}

bool operator==(const InstructionRun& a, const InstructionRun& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

void showsPrec(std::string& out, int, const InstructionRun& run) { showsList(out, run); }

}  // namespace quorvex
