#include "loading/instruction_decoder.h"

#include <vector>

#include "loading/instruction_batch.h"
#include "loading/integer_reader.h"

namespace quorvex {

Instruction decodeInstruction(std::int64_t row, std::string_view opcodeLine, std::string_view argumentLine) {
  std::int64_t argument = readInteger(argumentLine);
  std::int64_t number = readInteger(opcodeLine);
  return Instruction{row, toOpCode(number), argument};
}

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
  InstructionBatch batch(instructions);
  std::int64_t row = firstRow;
  std::int64_t number = 0;
  bool atOpcode = true;
  const bool plain = lines.drop(2).eachLine([&](std::string_view line) {
    if (atOpcode) {
      atOpcode = false;
      // A last single line is dropped unread.
      return !readPlainInteger(line, number) ? instructions.size() + batch.size() == pairs : true;
    }
    atOpcode = true;
    std::int64_t argument = 0;
    if (!readPlainInteger(line, argument) || number >= static_cast<std::int64_t>(detail::kOpCodeByNumber.size())) return false;
    const std::uint8_t position = detail::kOpCodeByNumber[static_cast<std::size_t>(number)];
    if (position == detail::kUnassigned) return false;
    row += 2;
    batch.add(Instruction{row, static_cast<OpCode>(position), argument});
    return true;
  });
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
  batch.flush();
  return InstructionList::ready(std::move(instructions));
}

}  // namespace quorvex
