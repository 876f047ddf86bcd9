#pragma once
// The interpreter's output cut into lines. A DumpLines is an immutable window on the
// shared text: taking lines from the front makes a new window and copies nothing.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

class DumpLines {
 public:
  // Cuts TEXT at every line feed (which belongs to no line); text after the last line
  // feed is one more line, and a final line feed makes no empty last line.
  static DumpLines split(std::string text);
  // The given lines, in order (each as one line).
  static DumpLines of(const std::vector<std::string>& lines);

  std::size_t size() const { return end_ - begin_; }
  bool empty() const { return begin_ == end_; }
  // The i-th line of the window, counting from its front.
  std::string_view operator[](std::size_t i) const { return storage_->lines[begin_ + i]; }
  // The window without its first K lines (K at most size()).
  DumpLines drop(std::size_t k) const { return DumpLines(storage_, begin_ + k, end_); }
  // The first K lines of the window (K at most size()).
  DumpLines take(std::size_t k) const { return DumpLines(storage_, begin_, begin_ + k); }

 private:
  struct Storage {
    std::string text;
    std::vector<std::string_view> lines;
  };
  DumpLines(std::shared_ptr<const Storage> storage, std::size_t begin, std::size_t end)
      : storage_(std::move(storage)), begin_(begin), end_(end) {}

  std::shared_ptr<const Storage> storage_;
  std::size_t begin_;
  std::size_t end_;
};

}  // namespace quorvex
