#include "loading/instruction_decoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "loading/instruction_normaliser.h"
#include "loading/integer_reader.h"

namespace quorvex {
namespace {
// Room made at once for the instructions of a count of lines; a count larger than this (which
// the lines may not hold) grows the list as the instructions come.
constexpr std::uint64_t kReservedAtOnce = std::uint64_t{1} << 16;
}  // namespace

Instruction decodeInstruction(std::int64_t row, std::string_view opcodeLine, std::string_view argumentLine) {
  std::int64_t argument = readInteger(argumentLine);
  std::int64_t number = readInteger(opcodeLine);
  return Instruction{row, toOpCode(number), argument};
}

InstructionList decodeInstructions(std::int64_t firstRow, const DumpLines& lines) {
  DumpLines::LineReader reader(lines);
  return decodeInstructions(firstRow, reader, UINT64_MAX);
}

InstructionList decodeInstructions(std::int64_t firstRow, DumpLines::LineReader& reader, std::uint64_t count) {
  using List = InstructionList::List;
  const DumpLines start = reader.rest();
  std::string_view opcodeLine;
  std::string_view argumentLine;
  if (count < 2 || !reader.next(opcodeLine) || !reader.next(argumentLine)) {
    // No pair: a single line is dropped unread.
    if (count == 1) reader.skip(1);
    return InstructionList(OnDemand<List>::ready({}), OnDemand<List>::ready({}));
  }
  const Instruction first = decodeInstruction(firstRow, opcodeLine, argumentLine);
  // The code bytes the compiler writes are plain numbers of assigned opcodes: such a list is
  // decoded now, in one pass over the lines as they are read, and cleaned up in the same pass;
  // the list as decoded is made again only if something asks for it. Any other pair leaves
  // both lists to be made when first read, where its fault (if it has one) shows.
  InstructionCleaner cleaner(std::min<std::uint64_t>(count / 2, kReservedAtOnce), firstRow);
  cleaner.add(first);
  bool plain = true;
  std::uint64_t read = 2;  // the lines read
  std::int64_t row = firstRow;
  // The next pair, read line by line: whether it was plain (and added); false at the end of the
  // lines (a single last line read) or after a pair that is not plain (plain is then false).
  auto onePair = [&] {
    std::int64_t number = 0;
    std::int64_t argument = 0;
    if (!reader.nextPlain(number)) {
      plain = !reader.next(opcodeLine);
      if (!plain) ++read;
      return false;
    }
    ++read;  // the opcode line
    if (!reader.nextPlain(argument)) {
      plain = !reader.next(argumentLine);
      if (!plain) ++read;
      return false;
    }
    ++read;
    const std::uint8_t position = detail::kOpCodeByNumber[static_cast<std::size_t>(number) & 0xFF];
    if (number > 0xFF || position == detail::kUnassigned) {
      plain = false;
      return false;
    }
    row += 2;
    cleaner.add(Instruction{row, static_cast<OpCode>(position), argument});
    return true;
  };
  for (;;) {
    const std::uint64_t wanted = std::min<std::uint64_t>((count - read) / 2, reader.left() / 2);
    if (wanted == 0) break;
    // The pairs that lie together in the text are read in one walk over it; the pair the walk
    // stops at (one that is not plain, or split between pieces of the text) is read line by line.
    const std::string_view text = reader.text();
    if (text.empty()) break;  // the end of the text
    const char* p = text.data();
    const char* const limit = p + text.size();
    std::uint64_t done = 0;
    while (done < wanted && p != limit) {
      const char* q = p;
      std::int64_t number = 0;
      std::int64_t argument = 0;
      // An argument line that begins at the limit is not there yet (or lies in the next piece):
      // no line feed follows the limit, so it reads as no plain number.
      if (!DumpLines::LineReader::plainAt(q, number) || !DumpLines::LineReader::plainAt(q, argument)) break;
      const std::uint8_t position = detail::kOpCodeByNumber[static_cast<std::size_t>(number) & 0xFF];
      if (number > 0xFF || position == detail::kUnassigned) break;
      row += 2;
      cleaner.add(Instruction{row, static_cast<OpCode>(position), argument});
      p = q;
      ++done;
    }
    reader.moved(p, 2 * done);
    read += 2 * done;
    if (done == wanted) continue;
    if (!onePair()) break;
  }
  // The lines left: a single last line (dropped unread), or those after a pair that is not plain.
  read += reader.skip(count - read);
  const std::uint64_t pairs = read / 2;
  // Every pair, read as the first one is: how the list is decoded when it is not (or not yet)
  // at hand.
  auto decodeAll = [first, firstRow, lines = start.take(read), pairs] {
    List decoded;
    decoded.reserve(pairs);
    decoded.push_back(first);
    DumpLines::LineReader pairReader(lines);
    std::string_view opcode;
    std::string_view argument;
    pairReader.skip(2);
    std::int64_t at = firstRow;
    for (std::uint64_t j = 1; j < pairs; ++j) {
      pairReader.next(opcode);
      pairReader.next(argument);
      at += 2;
      decoded.push_back(decodeInstruction(at, opcode, argument));
    }
    return decoded;
  };
  if (!plain) return InstructionList(std::move(decodeAll));
  return InstructionList(OnDemand<List>(std::move(decodeAll)), OnDemand<List>::ready(std::move(cleaner).finish()));
}

}  // namespace quorvex
