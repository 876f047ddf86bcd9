#pragma once
// The opcode-keyed operator tables of the stack simulation: which opcodes are plain unary,
// binary and in-place operators, and the operator each one stands for.
#include <unordered_map>

#include "loading/opcode.h"
#include "loading/operation.h"

namespace quorvex {

// UNARY_POSITIVE, UNARY_NEGATIVE, UNARY_NOT and UNARY_INVERT.
const std::unordered_map<OpCode, UnOp>& unaryOpCodes();
// The thirteen BINARY_* arithmetic and bitwise opcodes (BINARY_SUBSCR is not one of them).
const std::unordered_map<OpCode, BinOp>& binaryOpCodes();
// The in-place twins of the binary opcodes, with the same operators.
const std::unordered_map<OpCode, BinOp>& inplaceOpCodes();

}  // namespace quorvex
