#pragma once
// Filling a long instruction list: pushing instructions one by one costs more than a plain
// store each and one bulk insertion per batch.
#include <array>
#include <cstddef>
#include <vector>

#include "loading/code.h"

namespace quorvex {

// Adds instructions to the end of a list in batches; flush adds what is left.
class InstructionBatch {
 public:
  explicit InstructionBatch(std::vector<Instruction>& list) : list_(list) {}
  void add(const Instruction& instruction) {
    if (size_ == buffer_.size()) flush();
    buffer_[size_++] = instruction;
  }
  // How many instructions wait to be added.
  std::size_t size() const { return size_; }
  void flush() {
    list_.insert(list_.end(), buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ = 0;
  }

 private:
  std::vector<Instruction>& list_;
  std::array<Instruction, 64> buffer_;
  std::size_t size_ = 0;
};

}  // namespace quorvex
