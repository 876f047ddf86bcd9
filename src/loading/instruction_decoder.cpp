#include "loading/instruction_decoder.h"

#include <span>
#include <vector>

#include "loading/integer_reader.h"

namespace quorvex {

Instruction decodeInstruction(std::int64_t row, std::string_view opcodeLine, std::string_view argumentLine) {
  std::int64_t argument = readInteger(argumentLine);
  std::int64_t number = readInteger(opcodeLine);
  return Instruction{row, toOpCode(number), argument};
}

InstructionList decodeInstructions(std::int64_t firstRow, const DumpLines& lines) {
  if (lines.size() < 2) return InstructionList::ready({});
  Instruction first = decodeInstruction(firstRow, lines[0], lines[1]);
  if (lines.size() < 4) return InstructionList::ready({first});
  return InstructionList([first, firstRow, lines] {
    const std::span<const std::string_view> all = lines.all();
    std::vector<Instruction> instructions;
    instructions.reserve(all.size() / 2);
    instructions.push_back(first);
    std::int64_t row = firstRow;
    for (std::size_t i = 2; i + 1 < all.size(); i += 2) {
      row += 2;
      instructions.push_back(decodeInstruction(row, all[i], all[i + 1]));
    }
    return instructions;
  });
}

}  // namespace quorvex
