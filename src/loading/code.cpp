#include "loading/code.h"

#include <array>

#include "common/failure.h"

namespace quorvex {

std::string_view showName(BasicType type) {
  static constexpr std::array<std::string_view, 6> kNames = {"Bool", "Int", "Float", "Complex", "Str", "Bytes"};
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

std::vector<Instruction> copyInstructions(const Instruction* begin, const Instruction* end) {
  constexpr std::ptrdiff_t kPiece = 64;
  if (end - begin <= kPiece) return std::vector<Instruction>(begin, end);
  std::vector<Instruction> run;
  run.reserve(static_cast<std::size_t>(end - begin));
  for (; end - begin > kPiece; begin += kPiece) run.insert(run.end(), begin, begin + kPiece);
  run.insert(run.end(), begin, end);
  return run;
}

BasicType value::VBasic::type() const { return parseBasicType(keyword); }

}  // namespace quorvex
