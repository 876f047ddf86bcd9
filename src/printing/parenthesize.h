#pragma once
// Context levels and the parenthesis rule shared by every printed form.
//
// Each place where an expression is printed has a context level (the least own level that
// may stand there bare); a form with an own level is wrapped in "(" ")" exactly when the
// context is strictly greater than its own level. Forms without an own level are never wrapped.
#include <string>
#include <string_view>
#include "printing/text.h"

namespace quorvex {

// Anywhere any expression may stand: statements, items, arguments, bodies.
inline constexpr int kContextTop = 0;
// Own levels of the forms the expression printer parenthesises itself.
inline constexpr int kOwnLambda = 0;
inline constexpr int kOwnConditional = 1;
// Calls, attribute references and subscripts; also the context of their object.
inline constexpr int kOwnTrailer = 17;
// The operand of "*" and "**": every form with an own level is wrapped.
inline constexpr int kContextStarred = 18;

// The text unchanged when context <= own, else "(" text ")". The text is taken by value so
// that a caller handing over its own text gets it back without a copy: each level of a deep
// expression then costs no more than its own pieces.
std::string parenthesize(int context, int own, std::string text);

// The same rule written into OUT: "(" when context > own, the text that `print(out)` appends,
// then ")" when it was opened.
template <class Print>
void parenthesized(TextBuffer& out, int context, int own, Print&& print) {
  const bool wrap = context > own;
  if (wrap) out += '(';
  print(out);
  if (wrap) out += ')';
}

}  // namespace quorvex
