#include "loading/opcode.h"

#include <array>
#include <optional>
#include <string>

#include "common/failure.h"

namespace quorvex {
namespace {

constexpr std::array<std::string_view, kOpCodeCount> kNames = {
#define OPCODE(name, number) #name,
#include "loading/opcode.def"
#undef OPCODE
};

constexpr std::array<int, kOpCodeCount> kNumbers = {
#define OPCODE(name, number) number,
#include "loading/opcode.def"
#undef OPCODE
};

// Number-indexed table over 0..161; an empty entry is an unassigned number.
constexpr auto kByNumber = [] {
  std::array<std::optional<OpCode>, 162> table{};
  for (int i = 0; i < kOpCodeCount; ++i) table[static_cast<std::size_t>(kNumbers[static_cast<std::size_t>(i)])] = static_cast<OpCode>(i);
  return table;
}();

}  // namespace

std::string_view showName(OpCode op) { return kNames[static_cast<std::size_t>(op)]; }

int opCodeNumber(OpCode op) { return kNumbers[static_cast<std::size_t>(op)]; }

void invalidOpCode(std::int64_t n) {
  fail("Invalid Python 3.7 opcode: " + std::to_string(n), {"Language.Python.Decompile.OpCode", 253, 10});
}

OpCode toOpCode(std::int64_t n) {
  if (n >= 1 && n < static_cast<std::int64_t>(kByNumber.size())) {
    if (auto op = kByNumber[static_cast<std::size_t>(n)]) return *op;
  }
  invalidOpCode(n);
}

}  // namespace quorvex
