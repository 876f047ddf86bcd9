#pragma once
// Every bracketed, comma-separated list of the output: displays, comprehensions, argument
// lists, subscripts and parameter lists. It knows no special forms: the one-element tuple's
// comma, a comprehension's clauses and call syntax are in the element texts its callers build.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "printing/text.h"
#include "tree/ast.h"

namespace quorvex {

struct Brackets {
  std::string_view open;
  std::string_view close;
};

// The brackets of each collection kind, in the enumeration's order.
inline constexpr std::array<Brackets, 4> kCollectionBrackets = {{
    {litLParen, litRParen},      // Tuple
    {litLBracket, litRBracket},  // List
    {litLBrace, litRBrace},      // Set
    {litLBrace, litRBrace},      // Dict
}};

// The kind's opener, the elements printed in order and joined by ", ", the kind's closer. All
// elements are printed before the brackets are attached; a failing element stops the print.
template <class Elements, class Print>
std::string showCollection(Collection kind, Print&& print, const Elements& elements) {
  std::string inner = intercalateMap(litCommaSpace, std::forward<Print>(print), elements);
  const Brackets& brackets = kCollectionBrackets[static_cast<std::size_t>(kind)];
  std::string out;
  out.reserve(brackets.open.size() + inner.size() + brackets.close.size());
  out += brackets.open;
  out += inner;
  out += brackets.close;
  return out;
}

// The same list written into OUT: the opener, `print(out, element)` for each element with ", "
// between neighbours, the closer.
template <class Elements, class Print>
void showCollection(TextBuffer& out, Collection kind, Print&& print, const Elements& elements) {
  const Brackets& brackets = kCollectionBrackets[static_cast<std::size_t>(kind)];
  out += brackets.open;
  intercalateMap(out, litCommaSpace, std::forward<Print>(print), elements);
  out += brackets.close;
}

// showCollection over the one finished text.
inline std::string showCollectionOf(Collection kind, std::string text) {
  return showCollection(kind, identityText, std::array<std::string, 1>{std::move(text)});
}

}  // namespace quorvex
