#pragma once
// The operator tables of the printer: every binary and unary operator's symbol and levels.
//
// Levels follow Python 3.7's precedence, lowest first: `or` 2, `and` 3, `not` 4, comparisons
// 5, `|` 6, `^` 7, `&` 8, shifts 9, `+ -` 10, `* @ / // %` 12, unary `- + ~` 14, `**` 15.
// An operand's context encodes associativity: equal to the own level where a same-level
// operand may stand bare, one above where it must be parenthesised.
#include <cstddef>
#include <string_view>

#include "loading/operation.h"

namespace quorvex {

struct BinOpPrecedence {
  int own;
  int left;   // context of the left operand
  int right;  // context of the right operand
};

struct UnOpPrecedence {
  int own;
  int operand;  // context of the operand
};

BinOpPrecedence binOpPrecedence(BinOp op);
UnOpPrecedence unOpPrecedence(UnOp op);

// The operator's symbol text, without spaces ("+", "not in", "and").
std::string_view showBinOp(BinOp op);
// The symbol between two operands, with one space on each side (" + ", " not in ").
std::string_view showSpacedBinOp(BinOp op);
// The symbol of an augmented assignment between target and value (" += ", " **= ").
std::string_view showAssignedBinOp(BinOp op);
// The operator's prefix text, printed directly before its operand ("-", "~", "not ").
std::string_view showUnOp(UnOp op);

}  // namespace quorvex
