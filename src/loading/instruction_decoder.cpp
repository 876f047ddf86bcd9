#include "loading/instruction_decoder.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "loading/instruction_normaliser.h"
#include "loading/integer_reader.h"

namespace quorvex {

Instruction decodeInstruction(std::int64_t row, std::string_view opcodeLine, std::string_view argumentLine) {
  std::int64_t argument = readInteger(argumentLine);
  std::int64_t number = readInteger(opcodeLine);
  return Instruction{row, toOpCode(number), argument};
}

InstructionList decodeInstructions(std::int64_t firstRow, const DumpLines& lines) {
  using List = InstructionList::List;
  const std::size_t pairs = lines.size() / 2;
  if (pairs == 0) return InstructionList(OnDemand<List>::ready({}), OnDemand<List>::ready({}));
  const Instruction first = decodeInstruction(firstRow, lines[0], lines[1]);
  // Every pair, read as the first one is: how the list is decoded when it is not (or not yet)
  // at hand.
  auto decodeAll = [first, firstRow, lines, pairs] {
    List decoded;
    decoded.reserve(pairs);
    decoded.push_back(first);
    std::int64_t at = firstRow;
    for (std::size_t j = 1; j < pairs; ++j) {
      at += 2;
      decoded.push_back(decodeInstruction(at, lines[2 * j], lines[2 * j + 1]));
    }
    return decoded;
  };
  // The code bytes the compiler writes are plain numbers of assigned opcodes: such a list is
  // decoded now, in one pass over lines just read, and cleaned up in the same pass; the list as
  // decoded is made again only if something asks for it. Any other pair leaves both lists to be
  // made when first read, where its fault (if it has one) shows.
  InstructionCleaner cleaner(pairs, firstRow);
  cleaner.add(first);
  bool plain = true;
  std::int64_t row = firstRow;
  // Decodes the pair of lines OPCODE, ARGUMENT if it is plain.
  auto plainPair = [&](std::string_view opcodeLine, std::string_view argumentLine) {
    std::int64_t number = 0;
    std::int64_t argument = 0;
    if (!readPlainInteger(opcodeLine, number) || !readPlainInteger(argumentLine, argument) ||
        number >= static_cast<std::int64_t>(detail::kOpCodeByNumber.size()) ||
        detail::kOpCodeByNumber[static_cast<std::size_t>(number)] == detail::kUnassigned)
      return false;
    row += 2;
    cleaner.add(Instruction{row, static_cast<OpCode>(detail::kOpCodeByNumber[static_cast<std::size_t>(number)]), argument});
    return true;
  };
  for (std::size_t from = 2; plain && from < 2 * pairs;) {
    // The lines that lie together, read where they are; a pair split between two runs is
    // read line by line.
    const std::span<const DumpLines::Line> run = lines.run(from, 2 * pairs - from);
    if (run.size() < 2) {
      plain = plainPair(lines[from], lines[from + 1]);
      from += 2;
      continue;
    }
    std::size_t k = 0;
    for (; k + 1 < run.size(); k += 2) {
      if (!plainPair(run[k].view(), run[k + 1].view())) {
        plain = false;
        break;
      }
    }
    from += k;
  }
  if (!plain) return InstructionList(std::move(decodeAll));
  return InstructionList(OnDemand<List>(std::move(decodeAll)), OnDemand<List>::ready(std::move(cleaner).finish()));
}

}  // namespace quorvex
