#pragma once
// Numeric constants as Python text that evaluates to the same value, the sign of zero included.
//
// The interpreter prints a constant with repr, which is not always a literal of the same value:
// inf and nan read as names, and a complex number's repr writes its parts as separate numbers,
// so "(-0-2j)" (the value of -2j) reads back as 0 - 2j, whose real part is +0.0, and "-2j"
// (real part +0.0) reads back as -(2j), whose real part is -0.0.
#include <optional>
#include <string>
#include <string_view>

#include "loading/code.h"

namespace quorvex {

// The text of a numeric constant and the own level it binds with: none for an atom, the unary
// minus level for a text that starts with a negation, the trailer level for a call.
struct NumberText {
  std::string text;
  std::optional<int> own;
};

// Own levels of numeric texts that need parentheses in some positions: a negation binds like
// unary minus ("(-1) ** y"), an integer cannot carry a bare trailer ("(1).real").
inline constexpr int kOwnNegativeNumber = 14;
inline constexpr int kOwnIntegerNumber = 16;

// The text for the constant of the kind (`Int`, `Float` or `Complex`) whose repr is `literal`:
// - an integer and a finite float keep their text;
// - an infinity is written 1e999, a literal that overflows to it;
// - a complex number is the repr where that reads back to the same value, else a form that the
//   compiler folds to it ("-2j" for complex(-0.0, -2.0), "(0-2j)" for complex(0.0, -2.0),
//   "-(0-2j)" for complex(-0.0, 2.0)); a value with a nan part or one of the few zeros no folded
//   form reaches (complex(0.0, -0.0), complex(-0.0, 0.0), complex(x, -0.0)) is parsed from its
//   repr at run time: complex('...'), float('nan').
NumberText spellNumber(BasicType kind, std::string_view literal);

// The own level of an integer constant, whose text is its repr unchanged: that of a negation
// for a negative one, else the integer level. Inline: every integer printed asks for it.
inline int integerOwnLevel(std::string_view literal) {
  return literal.starts_with('-') ? kOwnNegativeNumber : kOwnIntegerNumber;
}

}  // namespace quorvex
