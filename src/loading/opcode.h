#pragma once
// The opcodes of Python 3.7 byte-code and the decoder from their numbers.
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

// The opcode with number n; an unassigned number fails with "Invalid Python 3.7 opcode: n".
OpCode toOpCode(std::int64_t n);
[[noreturn]] void invalidOpCode(std::int64_t n);

}  // namespace quorvex

template <>
struct std::hash<quorvex::OpCode> {
  std::size_t operator()(quorvex::OpCode op) const noexcept { return static_cast<std::size_t>(op); }
};
