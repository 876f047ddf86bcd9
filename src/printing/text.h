#pragma once
// Output text and its helpers: the one conversion of a character string into text, joining,
// indentation, padding, and the fixed texts that the printers place around printed parts.
//
// Text is UTF-8 held in a std::string. Character strings of the tree and the code objects are
// UTF-8 too, as the interpreter wrote them; a lone surrogate code point (which the interpreter
// can only write with surrogatepass) arrives as its three-byte form ED A0..BF xx. packText is
// the only way a character string becomes text, and it replaces exactly those forms by U+FFFD,
// so no text ever holds a surrogate.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/textual_form.h"

namespace quorvex {

// The one text that every printer writes into: bytes appended at its end, read back, cut back
// to an earlier size. It keeps no terminating zero. Its room comes in pieces, each twice the
// last, so that no byte is moved as the text grows; `str` hands the bytes over as one string
// once the print is done.
class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;

  std::size_t size() const { return before_ + used_; }
  // The most bytes it can hold: as many as a string.
  static std::size_t max_size() { return std::string().max_size(); }
  // The text, gathered into one piece first when it spans several.
  std::string_view view() {
    if (!earlier_.empty()) gather();
    return {data_.get(), used_};
  }
  // The bytes as a string, with room kept for SPARE more.
  std::string str(std::size_t spare = 0) const;

  void append(const char* s, std::size_t n) {
    if (n > room_ - used_) return spill(s, n);
    if (n != 0) std::memcpy(data_.get() + used_, s, n);
    used_ += n;
  }
  // N copies of the byte C.
  void append(std::size_t n, char c);
  TextBuffer& operator+=(std::string_view s) {
    append(s.data(), s.size());
    return *this;
  }
  TextBuffer& operator+=(char c) {
    if (used_ == room_) startPiece(1);
    data_[used_++] = c;
    return *this;
  }
  // Cuts the text back to its first N bytes; N is at most the size.
  void truncate(std::size_t n) {
    if (n < before_) dropPieces(n);
    used_ = n - before_;
  }
  // Puts S in front of the bytes from AT (at most the size) on; S views no part of this text.
  void insert(std::size_t at, std::string_view s);

 private:
  friend class AsideText;

  struct Piece {
    std::unique_ptr<char[]> data;
    std::size_t used;
    std::size_t room;
  };

  // Appends what does not fit the current piece: its rest, then a new piece.
  void spill(const char* s, std::size_t n);
  // Closes the current piece and opens one with room for at least N bytes; a size that
  // cannot be held fails as a string's would.
  void startPiece(std::size_t n);
  // Moves every byte into one piece.
  void gather();
  // Makes the piece that holds byte N (below the bytes of the earlier pieces) the current one.
  void dropPieces(std::size_t n);

  std::vector<Piece> earlier_;  // the full pieces in order
  std::size_t before_ = 0;      // the bytes they hold
  std::unique_ptr<char[]> data_;
  std::size_t used_ = 0;
  std::size_t room_ = 0;
  // The buffers of this text's AsideTexts, the first `openAsides_` of them in use.
  std::vector<std::unique_ptr<TextBuffer>> asides_;
  std::size_t openAsides_ = 0;
};

// A text printed aside, before it is put into the text it belongs to (its owner). While one is
// open, the owner's next one is another buffer; the buffers stay with the owner and are used
// again, so printing aside makes no room once a depth of asides has been reached.
class AsideText {
 public:
  explicit AsideText(TextBuffer& owner) : owner_(owner), text_(open(owner)) {}
  ~AsideText() { --owner_.openAsides_; }
  AsideText(const AsideText&) = delete;
  AsideText& operator=(const AsideText&) = delete;

  TextBuffer& text() { return text_; }

 private:
  static TextBuffer& open(TextBuffer& owner) {
    if (owner.asides_.size() == owner.openAsides_) owner.asides_.push_back(std::make_unique<TextBuffer>());
    TextBuffer& text = *owner.asides_[owner.openAsides_];
    text.truncate(0);
    ++owner.openAsides_;
    return text;
  }

  TextBuffer& owner_;
  TextBuffer& text_;
};

// The string's code points in order, each surrogate (U+D800..U+DFFF) replaced by U+FFFD.
// Every other byte, malformed UTF-8 included, passes unchanged. Never fails.
std::string packText(std::string_view s);

// The string appended to OUT with each surrogate's form replaced, as packText does it.
void appendReplacingSurrogates(std::string& out, std::string_view s);
void appendReplacingSurrogates(TextBuffer& out, std::string_view s);

// Appends packText of the string to OUT (a string or a TextBuffer). Inline, since names and
// constants pass through it by the thousand and nearly none holds the lead byte ED that every
// surrogate's form starts with.
template <class Out>
inline void appendPacked(Out& out, std::string_view s) {
  for (char c : s) {
    if (c == '\xED') return appendReplacingSurrogates(out, s);
  }
  out.append(s.data(), s.size());
}

// packText of the constructor-syntax textual form of any value.
template <class T>
std::string showText(const T& value) {
  return packText(show(value));
}

inline constexpr std::string_view emptyText = "";

// The elements' texts in list order with `separator` between neighbours only. Every element
// is printed once, in order, before the result is put together; the empty list gives the
// empty text without calling `print`.
template <class Elements, class Print>
std::string intercalateMap(std::string_view separator, Print&& print, const Elements& elements) {
  // Each text goes into the result as soon as it is printed: a failing print leaves no result.
  std::string out;
  bool first = true;
  for (const auto& element : elements) {
    if (first) {
      out = print(element);
      first = false;
    } else {
      out += separator;
      out += print(element);
    }
  }
  return out;
}

// The same join written into OUT: `print(out, element)` appends one element's text.
template <class Elements, class Print>
void intercalateMap(TextBuffer& out, std::string_view separator, Print&& print, const Elements& elements) {
  bool first = true;
  for (const auto& element : elements) {
    if (!first) out += separator;
    first = false;
    print(out, element);
  }
}

// The element printer for texts that the caller has already built.
inline std::string identityText(const std::string& text) { return text; }

// The elements in Python tuple notation: "()", "(a,)", "(a, b)".
template <class Elements, class Print>
std::string renderTuple(Print&& print, const Elements& elements) {
  std::string out = "(";
  if (std::size(elements) == 1) {
    out += print(*std::begin(elements));
    out += ",)";
    return out;
  }
  out += intercalateMap(", ", std::forward<Print>(print), elements);
  out += ')';
  return out;
}

// One indentation level: four spaces, never a tab.
inline constexpr std::string_view indentUnit = "    ";
inline constexpr std::string_view spaceText = " ";

// `level` copies of indentUnit in front of the text's first line; later lines are left alone.
// A level of 0 or less returns the text unchanged.
std::string indent(std::int64_t level, std::string_view text);

// Appends `level` copies of indentUnit to OUT (nothing for a level of 0 or less); fails as
// indent does on a level whose indentation cannot be held. Inline for the usual depths, which
// take their spaces from one fixed run: every statement line starts with it. writeDeepIndent
// writes the deeper ones.
void writeDeepIndent(TextBuffer& out, std::int64_t level);
inline void writeIndent(TextBuffer& out, std::int64_t level) {
  static constexpr std::string_view kSpaces = "                                                                ";
  static_assert(indentUnit == "    ", "the indentation is written as one run of spaces");
  if (level <= 0) return;
  if (level > static_cast<std::int64_t>(kSpaces.size() / indentUnit.size())) return writeDeepIndent(out, level);
  out.append(kSpaces.data(), static_cast<std::size_t>(level) * indentUnit.size());
}

// The text filled with spaces behind it (padRight) or in front of it (padLeft) up to `width`
// code points; a text already that wide is returned unchanged.
std::string padRight(std::int64_t width, std::string_view text);
std::string padLeft(std::int64_t width, std::string_view text);

// Punctuation shared by every bracketed list.
inline constexpr std::string_view litLParen = "(";
inline constexpr std::string_view litRParen = ")";
inline constexpr std::string_view litLBracket = "[";
inline constexpr std::string_view litRBracket = "]";
inline constexpr std::string_view litLBrace = "{";
inline constexpr std::string_view litRBrace = "}";
inline constexpr std::string_view litCommaSpace = ", ";

// Fixed texts of the expression printer and its item and clause printers.
inline constexpr std::string_view litNone = "None";
inline constexpr std::string_view litEllipsis = "...";
inline constexpr std::string_view litDot = ".";
inline constexpr std::string_view litSpace = " ";
inline constexpr std::string_view litSpacedIf = " if ";
inline constexpr std::string_view litSpacedElse = " else ";
inline constexpr std::string_view litLambdaSpace = "lambda ";
inline constexpr std::string_view litColonSpace = ": ";
inline constexpr std::string_view litColon = ":";
inline constexpr std::string_view litComma = ",";
inline constexpr std::string_view litYieldSpace = "yield ";
inline constexpr std::string_view litEmptySet = "set()";
inline constexpr std::string_view litYieldFromSpace = "yield from ";
inline constexpr std::string_view litCodeOpen = "<code:\n";
inline constexpr std::string_view litNewline = "\n";
inline constexpr std::string_view litCodeClose = "\n>";
inline constexpr std::string_view litSpacedFor = " for ";
inline constexpr std::string_view litSpacedIn = " in ";
inline constexpr std::string_view litStar = "*";
inline constexpr std::string_view litDoubleStar = "**";
inline constexpr std::string_view litSpacedEquals = " = ";
// The text of an empty parameter list.
inline constexpr std::string_view litEmpty = "";

// Fixed texts of the statement printer.
inline constexpr std::string_view litPass = "pass";
inline constexpr std::string_view litBreak = "break";
inline constexpr std::string_view litContinue = "continue";
// Also the key under which a function's return annotation is looked up.
inline constexpr std::string_view litReturn = "return";
inline constexpr std::string_view litReturnSpace = "return ";
inline constexpr std::string_view litRaise = "raise";
inline constexpr std::string_view litRaiseSpace = "raise ";
inline constexpr std::string_view litAssertSpace = "assert ";
inline constexpr std::string_view litDelSpace = "del ";
inline constexpr std::string_view litEqualsSpace = "= ";
inline constexpr std::string_view litGlobalSpace = "global ";
inline constexpr std::string_view litImportSpace = "import ";
inline constexpr std::string_view litFromSpace = "from ";
inline constexpr std::string_view litSpacedImport = " import ";
inline constexpr std::string_view litSpacedAs = " as ";
inline constexpr std::string_view litIfSpace = "if ";
inline constexpr std::string_view litElifSpace = "elif ";
inline constexpr std::string_view litElseHeader = "else:\n";
inline constexpr std::string_view litWhileSpace = "while ";
inline constexpr std::string_view litForSpace = "for ";
inline constexpr std::string_view litTryHeader = "try:\n";
inline constexpr std::string_view litExceptSpace = "except ";
inline constexpr std::string_view litExceptHeader = "except:\n";
inline constexpr std::string_view litFinallyHeader = "finally:\n";
inline constexpr std::string_view litWithSpace = "with ";
inline constexpr std::string_view litColonNewline = ":\n";
inline constexpr std::string_view litDefSpace = "def ";
inline constexpr std::string_view litSpacedArrow = " -> ";
inline constexpr std::string_view litClassSpace = "class ";
inline constexpr std::string_view litAt = "@";

}  // namespace quorvex
