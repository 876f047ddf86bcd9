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
using Handler = void (*)(Builder&, std::int64_t);

// The opcodes with an effect of their own (the operator opcodes are in the operator tables).
const std::unordered_map<OpCode, Handler>& handlerTable() {
  static const std::unordered_map<OpCode, Handler> table = {
      {OpCode::ROT_TWO, [](Builder& b, std::int64_t) { onRotTwo(b); }},
      {OpCode::ROT_THREE, [](Builder& b, std::int64_t) { onRotThree(b); }},
      {OpCode::DUP_TOP, [](Builder& b, std::int64_t) { onDupTop(b); }},
      {OpCode::DUP_TOP_TWO, [](Builder& b, std::int64_t) { onDupTopTwo(b); }},
      {OpCode::BINARY_SUBSCR, [](Builder& b, std::int64_t) { onBinarySubscr(b); }},
      {OpCode::LOAD_BUILD_CLASS, [](Builder& b, std::int64_t) { onLoadBuildClass(b); }},
      {OpCode::YIELD_VALUE, [](Builder& b, std::int64_t) { onYieldValue(b); }},
      {OpCode::YIELD_FROM, [](Builder& b, std::int64_t) { onYieldFrom(b); }},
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
      {OpCode::BUILD_CONST_KEY_MAP, [](Builder& b, std::int64_t) { onBuildConstKeyMap(b); }},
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

// Every opcode's effect, indexed by opcode: one look-up per instruction. Made when the program
// starts (from tables that are made on first use), so the look-up needs no guard.
std::array<Effect, kOpCodeCount> makeEffects() {
    std::array<Effect, kOpCodeCount> t{};
    auto at = [&t](OpCode op) -> Effect& { return t[static_cast<std::size_t>(op)]; };
    for (const auto& [op, h] : handlerTable()) at(op) = Effect{Effect::Kind::Handler, {}, {}, h};
    for (const auto& [op, b] : inplaceOpCodes()) at(op) = Effect{Effect::Kind::InPlace, {}, b, nullptr};
    for (const auto& [op, b] : binaryOpCodes()) at(op) = Effect{Effect::Kind::Binary, {}, b, nullptr};
    for (const auto& [op, u] : unaryOpCodes()) at(op) = Effect{Effect::Kind::Unary, u, {}, nullptr};
    return t;
}

const std::array<Effect, kOpCodeCount> kEffects = makeEffects();

[[noreturn, gnu::noinline]] void unsupportedOpcode(OpCode op) {
  fail("buildInStack: Unsupported opcode " + std::string(showName(op)), kUnsupportedOpcodeSite);
}

}  // namespace

void buildInStack(Builder& b, OpCode op, std::int64_t argument) {
  const Effect& e = kEffects[static_cast<std::size_t>(op)];
  switch (e.kind) {
    case Effect::Kind::Unary:
      return unaryEffect(b, e.unary);
    case Effect::Kind::Binary:
      return binaryEffect(b, e.binary, false);
    case Effect::Kind::InPlace:
      return binaryEffect(b, e.binary, true);
    case Effect::Kind::Handler:
      return e.handler(b, argument);
    case Effect::Kind::None:
      break;
  }
  unsupportedOpcode(op);
}

Build buildInStack(const Build& state, const Instruction& instruction) {
  Builder b(state);
  buildInStack(b, instruction.opcode, instruction.argument);
  return std::move(b).finish();
}

}  // namespace quorvex
