#include "expressions/build_expression.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "expressions/build_calls.h"
#include "expressions/build_collections.h"
#include "expressions/build_functions.h"
#include "expressions/build_imports.h"
#include "expressions/build_loads.h"
#include "expressions/build_operators.h"
#include "expressions/build_shuffles.h"
#include "expressions/build_yields.h"
#include "expressions/collection_merging.h"
#include "expressions/operator_tables.h"

namespace quorvex {
namespace {

// The effect of one opcode, given the instruction's argument unchanged.
using Handler = Build (*)(const Build&, std::int64_t);

// The opcodes with an effect of their own (the operator opcodes are in the operator tables).
const std::unordered_map<OpCode, Handler>& handlerTable() {
  static const std::unordered_map<OpCode, Handler> table = {
      {OpCode::ROT_TWO, [](const Build& s, std::int64_t) { return onRotTwo(s); }},
      {OpCode::ROT_THREE, [](const Build& s, std::int64_t) { return onRotThree(s); }},
      {OpCode::DUP_TOP, [](const Build& s, std::int64_t) { return onDupTop(s); }},
      {OpCode::DUP_TOP_TWO, [](const Build& s, std::int64_t) { return onDupTopTwo(s); }},
      {OpCode::BINARY_SUBSCR, [](const Build& s, std::int64_t) { return onBinarySubscr(s); }},
      {OpCode::LOAD_BUILD_CLASS, [](const Build& s, std::int64_t) { return onLoadBuildClass(s); }},
      {OpCode::YIELD_VALUE, [](const Build& s, std::int64_t) { return onYieldValue(s); }},
      {OpCode::YIELD_FROM, [](const Build& s, std::int64_t) { return onYieldFrom(s); }},
      {OpCode::LOAD_CONST, onLoadConst},
      {OpCode::LOAD_NAME, onLoadName},
      {OpCode::LOAD_FAST, onLoadFast},
      {OpCode::LOAD_DEREF, onLoadDeref},
      {OpCode::LOAD_ATTR, onLoadAttr},
      {OpCode::IMPORT_NAME, onImportName},
      {OpCode::IMPORT_FROM, onImportFrom},
      {OpCode::COMPARE_OP, onCompareOp},
      {OpCode::BUILD_TUPLE, onBuildTuple},
      {OpCode::BUILD_LIST, onBuildList},
      {OpCode::BUILD_SET, onBuildSet},
      {OpCode::BUILD_MAP, onBuildMap},
      {OpCode::BUILD_CONST_KEY_MAP, [](const Build& s, std::int64_t) { return onBuildConstKeyMap(s); }},
      {OpCode::BUILD_SLICE, onBuildSlice},
      {OpCode::FORMAT_VALUE, onFormatValue},
      {OpCode::BUILD_STRING, onBuildString},
      {OpCode::CALL_FUNCTION, onCallFunction},
      {OpCode::CALL_FUNCTION_KW, onCallFunctionKw},
      {OpCode::CALL_FUNCTION_EX, onCallFunctionEx},
      {OpCode::MAKE_FUNCTION, onMakeFunction},
      {OpCode::BUILD_MAP_UNPACK_WITH_CALL, onBuildMapUnpackWithCall},
      {OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, onBuildTupleUnpackWithCall},
  };
  return table;
}


// What one opcode does to the stack: an operator of the operator tables or a handler of its
// own; neither for an opcode that is no expression opcode.
struct Effect {
  enum class Kind : std::uint8_t { None, Unary, Binary, InPlace, Handler } kind = Kind::None;
  UnOp unary{};
  BinOp binary{};
  Handler handler = nullptr;
};

// Every opcode's effect, indexed by opcode: one look-up per instruction.
const std::array<Effect, kOpCodeCount>& effects() {
  static const std::array<Effect, kOpCodeCount> table = [] {
    std::array<Effect, kOpCodeCount> t{};
    auto at = [&t](OpCode op) -> Effect& { return t[static_cast<std::size_t>(op)]; };
    for (const auto& [op, h] : handlerTable()) at(op) = Effect{Effect::Kind::Handler, {}, {}, h};
    for (const auto& [op, b] : inplaceOpCodes()) at(op) = Effect{Effect::Kind::InPlace, {}, b, nullptr};
    for (const auto& [op, b] : binaryOpCodes()) at(op) = Effect{Effect::Kind::Binary, {}, b, nullptr};
    for (const auto& [op, u] : unaryOpCodes()) at(op) = Effect{Effect::Kind::Unary, u, {}, nullptr};
    return t;
  }();
  return table;
}

}  // namespace

Build buildInStack(const Build& state, const Instruction& instruction) {
  const OpCode op = instruction.opcode;
  const Effect& e = effects()[static_cast<std::size_t>(op)];
  switch (e.kind) {
    case Effect::Kind::Unary:
      return unaryEffect(state, e.unary);
    case Effect::Kind::Binary:
      return binaryEffect(state, e.binary, false);
    case Effect::Kind::InPlace:
      return binaryEffect(state, e.binary, true);
    case Effect::Kind::Handler:
      return e.handler(state, instruction.argument);
    case Effect::Kind::None:
      break;
  }
  fail("buildInStack: Unsupported opcode " + std::string(showName(op)), kUnsupportedOpcodeSite);
}

}  // namespace quorvex
