#pragma once
// Forms that are not Python: the builders' markers (TDummy, TEmptyStack, TTuple, ...), nested
// code objects that no rewrite named (printed as "<code:" ... ">"), statements printed in
// constructor syntax, and the operators "exception match" and "BAD". The printer writes them as text all the same, so that a reader keeps the
// output; the program must still tell that the output is not Python.
//
// While a MarkerScope is open on the thread, the printer puts a marker sign in front of each
// such form. The sign is the UTF-8 form of the surrogate U+D800: no other text can hold it,
// since packText replaces every surrogate, so neither a string constant nor a name can fake
// one. takeMarkers counts the signs and removes them.
#include <cstdint>
#include <string>
#include "printing/text.h"

namespace quorvex {

class MarkerScope {
 public:
  MarkerScope();
  ~MarkerScope();
  MarkerScope(const MarkerScope&) = delete;
  MarkerScope& operator=(const MarkerScope&) = delete;

 private:
  bool outer_;
};

// The form's text, behind the marker sign while a MarkerScope is open.
std::string markedForm(std::string text);

// Appends the marker sign to OUT while a MarkerScope is open, in front of the form's text that
// the caller writes next.
void markForm(TextBuffer& out);

// A printed text without its marker signs, their number and the line (counted from 1) of the
// first one, 0 when there is none. The text is taken over: a text without signs is handed back
// as it is, and the signs of one that has some are removed in place.
struct UnmarkedText {
  std::string text;
  std::int64_t markers = 0;
  std::int64_t firstLine = 0;
};
UnmarkedText takeMarkers(std::string printed);

}  // namespace quorvex
