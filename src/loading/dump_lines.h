#pragma once
// The interpreter's output cut into lines. A DumpLines is an immutable window on the
// shared text: taking lines from the front makes a new window and copies nothing. The text
// may still be coming: a window asked about lines that have not come yet waits for them
// (or for the end of the text), so a parser can work while the interpreter writes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

class DumpLines {
 public:
  // Where a stream's text comes from: reads what has come into its argument (room for at least
  // one byte), waiting until something has, and gives how much it read; 0 at the end of the text.
  using Source = std::function<std::size_t(std::span<char>)>;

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
    return storage_->lines[at].view();
  }
  // One line where it lies in the text.
  struct Line {
    const char* data;
    std::size_t size;
    std::string_view view() const { return {data, size}; }
  };

  // The lines of the window from its I-th on that lie together in storage: at most N of them,
  // and at least one where the window holds an I-th line (none where it does not). A run of
  // lines read this way costs less per line than operator[].
  std::span<const Line> run(std::size_t i, std::size_t n) const {
    if (!hasAtLeast(i + 1)) return {};
    const std::size_t at = begin_ + i;
    if (at >= storage_->lines.size()) storage_->upTo(at + 1);
    const std::size_t inWindow = end_ != kOpen ? end_ - at : storage_->lines.size() - at;
    const std::size_t inBlock = LineList::kBlock - (at & (LineList::kBlock - 1));
    return {&storage_->lines[at], std::min({n, inWindow, inBlock, storage_->lines.size() - at})};
  }
  // The window without its first K lines (K at most size()).
  DumpLines drop(std::size_t k) const { return DumpLines(storage_, begin_ + k, end_); }
  // The first K lines of the window (K at most size()).
  DumpLines take(std::size_t k) const { return DumpLines(storage_, begin_, begin_ + k); }

 private:
  // A window that runs to the end of the text, however many lines it turns out to have.
  static constexpr std::size_t kOpen = SIZE_MAX;

  // The lines in blocks of a fixed size, so a growing list never moves the lines it holds.
  class LineList {
   public:
    static constexpr std::size_t kShift = 10;
    static constexpr std::size_t kBlock = std::size_t{1} << kShift;
    std::size_t size() const { return count_; }
    const Line& operator[](std::size_t i) const { return blocks_[i >> kShift][i & (kBlock - 1)]; }
    // Room for at least one more line, at the end: fill it, then tell with added.
    std::span<Line> room() {
      if ((count_ & (kBlock - 1)) == 0 && (count_ >> kShift) == blocks_.size())
        blocks_.push_back(std::make_unique_for_overwrite<Line[]>(kBlock));
      return {blocks_[count_ >> kShift].get() + (count_ & (kBlock - 1)), kBlock - (count_ & (kBlock - 1))};
    }
    void added(std::size_t n) { count_ += n; }
    void push_back(Line line) {
      room()[0] = line;
      added(1);
    }

   private:
    std::vector<std::unique_ptr<Line[]>> blocks_;
    std::size_t count_ = 0;
  };

  struct Storage {
    // The text as it came, read straight into pieces that never move. Every line lies within
    // one piece: a piece is filled until little room is left, and the line not yet ended then
    // begins the next piece.
    std::vector<std::unique_ptr<char[]>> pieces;
    std::string whole;  // the text of a split, which is the one piece
    LineList lines;
    Source source;            // empty once the text has ended
    char* piece = nullptr;    // the piece being filled
    std::size_t room = 0;     // its size
    std::size_t filled = 0;   // how much of it holds text
    std::size_t started = 0;  // where in it the line not yet ended starts
    // Reads the next part of the text and cuts what it completes into lines; false once the
    // text has ended.
    bool more();
    // Adds the lines that TEXT's line feeds end, from FROM on (the start of the first of
    // them); gives where the text after the last line feed starts.
    std::size_t cut(std::string_view text, std::size_t from);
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
