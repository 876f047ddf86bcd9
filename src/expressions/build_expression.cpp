#include "expressions/build_expression.h"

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
const std::unordered_map<OpCode, Handler>& dispatchTable() {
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

}  // namespace

Build buildInStack(const Build& state, const Instruction& instruction) {
  const OpCode op = instruction.opcode;
  if (auto u = unaryOpCodes().find(op); u != unaryOpCodes().end()) return unaryEffect(state, u->second);
  if (auto b = binaryOpCodes().find(op); b != binaryOpCodes().end()) return binaryEffect(state, b->second, false);
  if (auto b = inplaceOpCodes().find(op); b != inplaceOpCodes().end()) return binaryEffect(state, b->second, true);
  if (auto h = dispatchTable().find(op); h != dispatchTable().end()) return h->second(state, instruction.argument);
  fail("buildInStack: Unsupported opcode " + std::string(showName(op)), kUnsupportedOpcodeSite);
}

}  // namespace quorvex
