/*
 * Builds runs over a shared store that holds a raw instruction list and its cleaned form, made
 * once per list. `cleaned()` moves a run's pointers onto that cleaned form. Equality compares the
 * viewed instructions one by one.
 */
#include "flow/instruction_run.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/textual_form.h"

namespace quorvex {
namespace {

InstructionRun wholeList(std::vector<Instruction> instructions) {
  // Room for the whole list is enough because cleaning only drops or renames. Only the kept prefix
  // gets written.
  auto cleaned = std::make_unique_for_overwrite<Instruction[]>(instructions.size());
  Instruction* out = cleaned.get();
  const CleanedPlace place = addCleaned(instructions, cleaned.get(), out);
  // Read before the move below empties `instructions`.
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
  // A cleaned run has nothing left to change.
  run.place_ = {place_.begin, place_.end, false};
  run.clean_ = true;
  return run;
}

bool operator==(const InstructionRun& a, const InstructionRun& b) {
  // Compares whichever instructions each run views, raw or cleaned.
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

void showsPrec(std::string& out, int, const InstructionRun& run) { showsList(out, run); }

}  // namespace quorvex
