#pragma once
// The operator vocabulary of the syntax tree and the decoder of COMPARE_OP arguments.
#include <cstdint>
#include <string_view>

namespace quorvex {

// Comparisons first, in COMPARE_OP argument order; then arithmetic and bitwise; then the
// two boolean connectives. The printers look symbols up by this position.
enum class BinOp : std::uint8_t {
  Less, LessEqual, Equal, NotEqual, Greater, GreaterEqual, In, NotIn, Is, IsNot, ExceptionMatch, BAD,
  Add, And, FloorDivide, LeftShift, MatrixMultiply, Modulo, Multiply, Or, Power, RightShift, Subtract,
  Divide, XOr, BoolAnd, BoolOr,
};

enum class UnOp : std::uint8_t { Invert, Negative, Not, Positive };

std::string_view showName(BinOp op);
std::string_view showName(UnOp op);

// The comparison of a COMPARE_OP argument; outside 0..11 fails with
// "Invalid Python 3.7 compare op: n".
BinOp toCompareOp(std::int64_t n);
[[noreturn]] void invalidCompareOp(std::int64_t n);

}  // namespace quorvex
