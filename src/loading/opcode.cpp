/*
 * Gives each opcode its name and Python 3.7 number by indexing tables built from the same opcode
 * list as the enum, so each table entry sits at its opcode's enum position.
 */
#include "loading/opcode.h"

#include <array>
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

}  // namespace

std::string_view showName(OpCode op) { return kNames[static_cast<std::size_t>(op)]; }

int opCodeNumber(OpCode op) { return kNumbers[static_cast<std::size_t>(op)]; }

// Fails with the rejected number in the message.
void invalidOpCode(std::int64_t n) {
  fail("Invalid Python 3.7 opcode: " + std::to_string(n), {"Language.Python.Decompile.OpCode", 253, 10});
}

}  // namespace quorvex
