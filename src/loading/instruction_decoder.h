#pragma once
// Decoding a code object's code-byte lines into instructions, two lines to an instruction.
#include <cstdint>
#include <string_view>

#include "loading/code.h"
#include "loading/dump_lines.h"

namespace quorvex {

// One instruction from its opcode line and argument line. The argument line is read
// first, then the opcode line, then the opcode number is mapped (toOpCode), so the
// failures come in that order.
Instruction decodeInstruction(std::int64_t row, std::string_view opcodeLine, std::string_view argumentLine);

// The instructions of LINES from row FIRSTROW on, one for each pair of lines; a last
// single line is dropped unread. The first instruction is decoded now, so its faults
// show at once; the others are decoded together when either list (as decoded or cleaned up)
// is first read.
InstructionList decodeInstructions(std::int64_t firstRow, const DumpLines& lines);

// The same for the next COUNT lines READER gives (all there are, where fewer), which it
// moves past.
InstructionList decodeInstructions(std::int64_t firstRow, DumpLines::LineReader& reader, std::uint64_t count);

}  // namespace quorvex
