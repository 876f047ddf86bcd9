#include "loading/instruction_decoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "loading/integer_reader.h"

namespace quorvex {

Instruction decodeInstruction(std::int64_t row, std::string_view opcodeLine, std::string_view argumentLine) {
  std::int64_t argument = readInteger(argumentLine);
  std::int64_t number = readInteger(opcodeLine);
  return Instruction{row, toOpCode(number), argument};
}

namespace {
// The lines of the code bytes are read in runs of this many, into this buffer.
thread_local std::array<std::string_view, 128> runBuffer;
}  // namespace

InstructionList decodeInstructions(std::int64_t firstRow, const DumpLines& lines) {
  const std::size_t pairs = lines.size() / 2;
  if (pairs == 0) return InstructionList::ready({});
  Instruction first = decodeInstruction(firstRow, lines[0], lines[1]);
  if (pairs == 1) return InstructionList::ready({first});
  // The code bytes the compiler writes are plain numbers of assigned opcodes: such a list is
  // decoded now, in one pass over lines just read. Any other pair leaves the rest to be
  // decoded when the list is first read, where its fault (if it has one) shows.
  std::vector<Instruction> instructions;
  instructions.reserve(pairs);
  instructions.push_back(first);
  bool plain = true;
  // Filled before they are read: left uninitialised rather than cleared on every call.
  std::string_view* const run = runBuffer.data();
  std::array<Instruction, 64> decoded;
  std::int64_t row = firstRow;
  for (std::size_t from = 2; plain && from < 2 * pairs;) {
    const std::size_t got = lines.copy(from, std::span(run, std::min(runBuffer.size(), 2 * pairs - from)));
    std::size_t made = 0;
    for (std::size_t k = 0; k + 1 < got; k += 2) {
      std::int64_t number = 0;
      std::int64_t argument = 0;
      if (!readPlainInteger(run[k], number) || !readPlainInteger(run[k + 1], argument) ||
          number >= static_cast<std::int64_t>(detail::kOpCodeByNumber.size()) ||
          detail::kOpCodeByNumber[static_cast<std::size_t>(number)] == detail::kUnassigned) {
        plain = false;
        break;
      }
      row += 2;
      decoded[made++] = Instruction{row, static_cast<OpCode>(detail::kOpCodeByNumber[static_cast<std::size_t>(number)]), argument};
    }
    instructions.insert(instructions.end(), decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(made));
    from += got;
  }
  if (!plain) {
    return InstructionList([first, firstRow, lines, pairs] {
      std::vector<Instruction> decoded;
      decoded.reserve(pairs);
      decoded.push_back(first);
      std::int64_t at = firstRow;
      for (std::size_t j = 1; j < pairs; ++j) {
        at += 2;
        decoded.push_back(decodeInstruction(at, lines[2 * j], lines[2 * j + 1]));
      }
      return decoded;
    });
  }
  return InstructionList::ready(std::move(instructions));
}

}  // namespace quorvex
