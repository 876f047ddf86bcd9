#pragma once
// The interpreter's output cut into lines. A DumpLines is an immutable window on the
// shared text: taking lines from the front makes a new window and copies nothing. The text
// may still be coming: a window asked about lines that have not come yet waits for them
// (or for the end of the text), so a parser can work while the interpreter writes.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

class DumpLines {
 public:
  // Where a stream's text comes from: appends what has come to its argument and returns
  // true (waiting until something has), or returns false at the end of the text.
  using Source = std::function<bool(std::string&)>;

  // Cuts TEXT at every line feed (which belongs to no line); text after the last line
  // feed is one more line, and a final line feed makes no empty last line.
  static DumpLines split(std::string text);
  // The given lines, in order (each as one line).
  static DumpLines of(const std::vector<std::string>& lines);
  // The lines of the text SOURCE gives, cut as split cuts a whole text, as it comes.
  static DumpLines stream(Source source);

  // Whether the window holds at least K lines.
  bool hasAtLeast(std::size_t k) const {
    if (end_ != kOpen) return end_ - begin_ >= k;
    storage_->upTo(k > kOpen - begin_ ? kOpen : begin_ + k);
    return storage_->lines.size() - begin_ >= k;
  }
  // How many lines the window holds (for a window that runs to the end of a stream's
  // text, once the text has ended).
  std::size_t size() const {
    if (end_ != kOpen) return end_ - begin_;
    storage_->upTo(kOpen);
    return storage_->lines.size() - begin_;
  }
  bool empty() const { return !hasAtLeast(1); }
  // The i-th line of the window, counting from its front (i below size()).
  std::string_view operator[](std::size_t i) const {
    const std::size_t at = begin_ + i;
    if (at >= storage_->lines.size()) storage_->upTo(at + 1);
    return storage_->lines[at];
  }
  // All the window's lines (for a window that runs to the end of a stream's text, once the
  // text has ended).
  std::span<const std::string_view> all() const {
    const std::size_t count = size();
    return std::span<const std::string_view>(storage_->lines).subspan(begin_, count);
  }
  // The window without its first K lines (K at most size()).
  DumpLines drop(std::size_t k) const { return DumpLines(storage_, begin_ + k, end_); }
  // The first K lines of the window (K at most size()).
  DumpLines take(std::size_t k) const { return DumpLines(storage_, begin_, begin_ + k); }

 private:
  // A window that runs to the end of the text, however many lines it turns out to have.
  static constexpr std::size_t kOpen = SIZE_MAX;

  struct Storage {
    std::deque<std::string> pieces;  // the text as it came (a deque never moves its pieces)
    std::vector<std::string_view> lines;
    Source source;         // empty once the text has ended
    std::string carried;   // the last line so far, not yet ended by a line feed
    // Takes the next piece of the text and cuts what it completes into lines; false once
    // the text has ended.
    bool more();
    // Reads on until there are N lines or the text has ended.
    void upTo(std::size_t n) {
      while (lines.size() < n && more()) {
      }
    }
  };
  DumpLines(std::shared_ptr<Storage> storage, std::size_t begin, std::size_t end)
      : storage_(std::move(storage)), begin_(begin), end_(end) {}

  std::shared_ptr<Storage> storage_;
  std::size_t begin_;
  std::size_t end_;
};

}  // namespace quorvex
