#pragma once
// The opcodes of Python 3.7 byte-code and the decoder from their numbers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace quorvex {

enum class OpCode : std::uint8_t {
#define OPCODE(name, number) name,
#include "loading/opcode.def"
#undef OPCODE
};

inline constexpr int kOpCodeCount = 119;

// The opcode's name, which is also its textual form.
std::string_view showName(OpCode op);
inline std::string_view showOpCode(OpCode op) { return showName(op); }

// The Python 3.7 number of the opcode.
int opCodeNumber(OpCode op);

[[noreturn]] void invalidOpCode(std::int64_t n);

namespace detail {
// By number over 0..255, the opcode's position in OpCode; kUnassigned where no opcode has the number.
inline constexpr std::uint8_t kUnassigned = 0xFF;
inline constexpr auto kOpCodeByNumber = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(kUnassigned);
  std::uint8_t position = 0;
#define OPCODE(name, number) table[number] = position++;
#include "loading/opcode.def"
#undef OPCODE
  return table;
}();
}  // namespace detail

// The opcode with number n; an unassigned number fails with "Invalid Python 3.7 opcode: n".
inline OpCode toOpCode(std::int64_t n) {
  if (static_cast<std::uint64_t>(n) < detail::kOpCodeByNumber.size()) {
    const std::uint8_t position = detail::kOpCodeByNumber[static_cast<std::size_t>(n)];
    if (position != detail::kUnassigned) return static_cast<OpCode>(position);
  }
  invalidOpCode(n);
}

}  // namespace quorvex

template <>
struct std::hash<quorvex::OpCode> {
  std::size_t operator()(quorvex::OpCode op) const noexcept { return static_cast<std::size_t>(op); }
};
