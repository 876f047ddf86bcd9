#pragma once
// The interpreter's output cut into lines. A DumpLines is an immutable window on the
// shared text: taking lines from the front makes a new window and copies nothing. The text
// may still be coming: a window asked about lines that have not come yet waits for them
// (or for the end of the text), so a parser can work while the interpreter writes.
//
// A parser walks the lines with a LineReader, which finds each line's end as it reads the
// line (and can read a number in the same look), so the text is looked at once. Lines asked
// for by position are cut into a list of lines, made only as far as such questions reach.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  // The window without its first K lines (K at most size()).
  DumpLines drop(std::size_t k) const {
    return k == 0 ? *this : DumpLines(storage_, begin_ + k, end_, Position{});
  }
  // The first K lines of the window (K at most size()).
  DumpLines take(std::size_t k) const { return DumpLines(storage_, begin_, begin_ + k, position_); }

  class LineReader;

 private:
  // A window that runs to the end of the text, however many lines it turns out to have.
  static constexpr std::size_t kOpen = SIZE_MAX;

  // One line where it lies in the text.
  struct Line {
    const char* data;
    std::size_t size;
    std::string_view view() const { return {data, size}; }
  };

  // Where a window's first line starts: in which piece of the text, and where in it; not known
  // (for a window made by position) until its lines are read.
  struct Position {
    static constexpr std::size_t kUnknown = SIZE_MAX;
    std::size_t piece = kUnknown;
    std::size_t offset = 0;
  };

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

   private:
    std::vector<std::unique_ptr<Line[]>> blocks_;
    std::size_t count_ = 0;
  };

  // How many bytes after the text read so far are kept set (to zero), so that sixteen bytes can
  // be looked at from any place in the text.
  static constexpr std::size_t kPadding = 16;

  // A piece of the text that never moves. Every line lies within one piece, and every line
  // of it before END has ended (with a line feed); text after END is the line not yet ended.
  struct Piece {
    char* text;
    std::size_t end;
  };

  struct Storage {
    // The text as it came, read straight into pieces. A piece is filled until little room is
    // left, and the line not yet ended then begins the next piece. Once the text has ended, a
    // last line without a line feed is given one, so every line ends with one.
    std::vector<Piece> pieces;
    std::vector<std::unique_ptr<char[]>> owned;  // the pieces of a stream
    std::string whole;                           // the text of a split, which is the one piece
    Source source;                               // empty once the text has ended
    std::size_t room = 0;                        // the size of the last piece
    std::size_t filled = 0;                      // how much of it holds text
    // The lines cut so far, for the questions by position, and where the cutting goes on.
    LineList lines;
    std::size_t cutPiece = 0;
    std::size_t cutOffset = 0;
    // Reads the next part of the text; false once the text has ended.
    bool more();
    // Adds the lines that TEXT's line feeds end (TEXT ends with one).
    void cut(std::string_view text);
    // Cuts on until there are N lines or the text has ended.
    void upTo(std::size_t n);
    // Where line I (below lines.size()) lies.
    Position positionOf(std::size_t i) const;
  };
  DumpLines(std::shared_ptr<Storage> storage, std::size_t begin, std::size_t end, Position position)
      : storage_(std::move(storage)), begin_(begin), end_(end), position_(position) {}

  std::shared_ptr<Storage> storage_;
  std::size_t begin_;
  std::size_t end_;
  Position position_;
};

// Reads the lines of a window one after another, from its front.
class DumpLines::LineReader {
 public:
  explicit LineReader(const DumpLines& lines);

  // The next line, into LINE; false where the window has no more.
  bool next(std::string_view& line) {
    if (index_ == end_ || (at_ == limit_ && !refill())) return false;
    const char* feed = lineEnd(at_);
    line = std::string_view(at_, static_cast<std::size_t>(feed - at_));
    at_ = feed + 1;
    ++index_;
    return true;
  }

  // Where the next line is a plain number (one to eighteen decimal digits, which cannot wrap),
  // reads it into VALUE and moves past it; otherwise (another line, or none) false, reading
  // nothing.
  bool nextPlain(std::int64_t& value) {
    if (index_ == end_ || (at_ == limit_ && !refill())) return false;
    const char* p = at_;
    if (!plainAt(p, value)) return false;
    at_ = p;
    ++index_;
    return true;
  }

  // For a walk over many lines at once: the text of the next lines that lie together, each
  // ended by a line feed (where the window ends, it may hold more lines than the window);
  // empty once the text has ended. Tell how far the walk went with moved.
  std::string_view text() {
    if (at_ == limit_ && !refill()) return {};
    return {at_, static_cast<std::size_t>(limit_ - at_)};
  }
  // How many lines the window has left at most.
  std::size_t left() const { return end_ - index_; }
  // Moves past the first LINES lines of text(), which end before TO.
  void moved(const char* to, std::size_t lines) {
    at_ = to;
    index_ += lines;
  }

  // Where the line at P (within text()) is a plain number (one to eighteen decimal digits,
  // which cannot wrap), reads it into VALUE and moves P past its line feed; otherwise false,
  // leaving both as they were. At the end of text() it gives false: what follows there (the
  // line not yet ended, then the padding) holds no line feed.
  static bool plainAt(const char*& p, std::int64_t& value) {
    const char* const q = p;
    const auto digit = [q](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(q[i])) - '0'; };
    // Digit by digit, so the commonest lengths (one to three) cost least; each byte is looked
    // at only where the ones before it were digits, so no look passes the line feed.
    const std::uint64_t d0 = digit(0);
    if (d0 > 9) return false;
    const std::uint64_t d1 = digit(1);
    if (d1 > 9) return endsAt(p, 1, d0, value);
    const std::uint64_t d2 = digit(2);
    if (d2 > 9) return endsAt(p, 2, d0 * 10 + d1, value);
    const std::uint64_t d3 = digit(3);
    if (d3 > 9) return endsAt(p, 3, d0 * 100 + d1 * 10 + d2, value);
    std::uint64_t read = ((d0 * 10 + d1) * 10 + d2) * 10 + d3;
    std::size_t n = 4;
    for (std::uint64_t d; n < 19 && (d = digit(n)) <= 9; ++n) read = read * 10 + d;
    return n < 19 && endsAt(p, n, read, value);
  }

  // Reads past up to N lines; gives how many there were.
  std::size_t skip(std::size_t n) {
    std::string_view line;
    std::size_t k = 0;
    while (k < n && next(line)) ++k;
    return k;
  }

  // The window of the lines not read yet.
  DumpLines rest() const;

 private:
  // The line feed that ends the line starting at P.
  static const char* lineEnd(const char* p) {
#if defined(__SSE2__)
    // A dump's lines are short: one look at sixteen bytes nearly always finds the line feed.
    // Sixteen bytes after the text read so far are always set (kPadding), so a look from before
    // the line feed never reads past them.
    const __m128i feeds = _mm_set1_epi8('\n');
    for (;; p += 16) {
      const auto mask = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), feeds)));
      if (mask != 0) return p + __builtin_ctz(mask);
    }
#else
    while (*p != '\n') ++p;
    return p;
#endif
  }

  // Where the N digits at P that make READ are followed by the line feed, the plain number
  // READ into VALUE, P moved past the line feed.
  static bool endsAt(const char*& p, std::size_t n, std::uint64_t read, std::int64_t& value) {
    if (p[n] != '\n') return false;
    value = static_cast<std::int64_t>(read);
    p += n + 1;
    return true;
  }

  // Finds the next line's text where the piece read has no more ended lines: in the next
  // piece, or in more of the text; false once the text has ended.
  bool refill();

  std::shared_ptr<Storage> storage_;
  std::size_t index_;  // the line read next, counted from the text's first
  std::size_t end_;    // the window's end (kOpen for none)
  std::size_t piece_;
  std::size_t offset_;          // where in the piece the reader starts, until at_ is set
  const char* at_ = nullptr;    // the start of the next line
  const char* limit_ = nullptr;  // where the ended lines of the piece end
};

}  // namespace quorvex
