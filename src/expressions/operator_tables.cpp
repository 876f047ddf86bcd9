/*
 * Three lookup tables map opcodes to operator kinds. Each is a function-local static built on the
 * first call and returned by reference, so all callers share one map. The binary and in-place
 * tables give the same BinOp for matching opcodes, so whether an operation is in place has to be
 * carried separately, as binaryEffect's inPlace argument does.
 */
#include "expressions/operator_tables.h"

namespace quorvex {

const std::unordered_map<OpCode, UnOp>& unaryOpCodes() {
  static const std::unordered_map<OpCode, UnOp> table = {
      {OpCode::UNARY_POSITIVE, UnOp::Positive},
      {OpCode::UNARY_NEGATIVE, UnOp::Negative},
      {OpCode::UNARY_NOT, UnOp::Not},
      {OpCode::UNARY_INVERT, UnOp::Invert},
  };
  return table;
}

const std::unordered_map<OpCode, BinOp>& binaryOpCodes() {
  // Maps thirteen opcodes, each to a distinct BinOp.
  static const std::unordered_map<OpCode, BinOp> table = {
      {OpCode::BINARY_ADD, BinOp::Add},
      {OpCode::BINARY_SUBTRACT, BinOp::Subtract},
      {OpCode::BINARY_MULTIPLY, BinOp::Multiply},
      {OpCode::BINARY_MATRIX_MULTIPLY, BinOp::MatrixMultiply},
      {OpCode::BINARY_TRUE_DIVIDE, BinOp::Divide},
      {OpCode::BINARY_FLOOR_DIVIDE, BinOp::FloorDivide},
      {OpCode::BINARY_MODULO, BinOp::Modulo},
      {OpCode::BINARY_POWER, BinOp::Power},
      {OpCode::BINARY_LSHIFT, BinOp::LeftShift},
      {OpCode::BINARY_RSHIFT, BinOp::RightShift},
      {OpCode::BINARY_AND, BinOp::And},
      {OpCode::BINARY_OR, BinOp::Or},
      {OpCode::BINARY_XOR, BinOp::XOr},
  };
  return table;
}

const std::unordered_map<OpCode, BinOp>& inplaceOpCodes() {
  // Holds the same thirteen BinOp values as binaryOpCodes, in the same order, keyed by the
  // INPLACE_ opcodes.
  static const std::unordered_map<OpCode, BinOp> table = {
      {OpCode::INPLACE_ADD, BinOp::Add},
      {OpCode::INPLACE_SUBTRACT, BinOp::Subtract},
      {OpCode::INPLACE_MULTIPLY, BinOp::Multiply},
      {OpCode::INPLACE_MATRIX_MULTIPLY, BinOp::MatrixMultiply},
      {OpCode::INPLACE_TRUE_DIVIDE, BinOp::Divide},
      {OpCode::INPLACE_FLOOR_DIVIDE, BinOp::FloorDivide},
      {OpCode::INPLACE_MODULO, BinOp::Modulo},
      {OpCode::INPLACE_POWER, BinOp::Power},
      {OpCode::INPLACE_LSHIFT, BinOp::LeftShift},
      {OpCode::INPLACE_RSHIFT, BinOp::RightShift},
      {OpCode::INPLACE_AND, BinOp::And},
      {OpCode::INPLACE_OR, BinOp::Or},
      {OpCode::INPLACE_XOR, BinOp::XOr},
  };
  return table;
}

}  // namespace quorvex
