/*
 * Maps BasicType values to their display names and from dump keywords, and builds an
 * InstructionList whose cleaned list is derived on demand from the decoded one.
 */
#include "loading/code.h"

#include <array>

#include "common/failure.h"
#include "loading/instruction_normaliser.h"

namespace quorvex {

std::string_view showName(BasicType type) {
  static constexpr std::array<std::string_view, 6> kNames = {"Bool", "Int", "Float", "Complex", "Str", "Bytes"};
  // Indexed by the enumerator's value, so kNames must keep the enum's order (Bool is 0, Bytes is
  // 5).
  return kNames[static_cast<std::size_t>(type)];
}

BasicType parseBasicType(std::string_view keyword) {
  if (keyword == "bool") return BasicType::Bool;
  if (keyword == "bytes") return BasicType::Bytes;
  if (keyword == "complex") return BasicType::Complex;
  if (keyword == "float") return BasicType::Float;
  if (keyword == "int") return BasicType::Int;
  if (keyword == "str") return BasicType::Str;
  fail("parseValue: " + std::string(keyword) + " not implemented.", {"Language.Python.Decompile.CallPython", 93, 23});
}

InstructionList::InstructionList(OnDemand<List> decoded)
    : decoded_(decoded), cleaned_([decoded] { return cleanInstructions(decoded.get()); }) {}

BasicType value::VBasic::type() const { return parseBasicType(keyword); }

}  // namespace quorvex
