#pragma once
// Cutting a normalised instruction list into basic blocks, one Block' record each.
#include <cstdint>
#include <optional>
#include <vector>

#include "flow/block.h"
#include "loading/code.h"

namespace quorvex {

// The basic blocks of one code object's normalised instructions, in code order. Never fails.
// The blocks share the code object's cleaned list (a copy of a list given on its own).
Blocks basicBlocks(const InstructionList& instructions);
Blocks basicBlocks(const std::vector<Instruction>& instructions);

// The argument of every instruction whose opcode is in jumpOps, in instruction order.
std::vector<std::int64_t> jumpTargets(const std::vector<Instruction>& instructions);
// jumpTargets sorted ascending (stable; duplicates kept).
std::vector<std::int64_t> sortedJumpTargets(const std::vector<Instruction>& instructions);
// Cuts the instructions into chunks (empty ones included) before every target row and after
// block ends.
std::vector<std::vector<Instruction>> splitAtTargets(const std::vector<std::int64_t>& sortedTargets,
                                                     const std::vector<Instruction>& instructions);
// The instructions with every jump argument that names a folded EXTENDED_ARG prefix (a row
// between two instructions' rows) turned into the row of the instruction the prefix belongs
// to: a jump there runs that instruction, and the block must start at it.
std::vector<Instruction> onInstructionRows(const std::vector<Instruction>& instructions);
// The record of one chunk; none for an empty chunk. FOLLOWING is the row of the instruction
// after the chunk, where falling through goes (the last row + 2 when there is none, or when
// it is not given); it is more than the last row + 2 when that instruction has prefixes.
std::optional<BlockP> makeBasicBlock(const std::vector<Instruction>& chunk,
                                     std::optional<std::int64_t> following = std::nullopt);
std::optional<BlockP> makeBasicBlock(std::vector<Instruction>&& chunk,
                                     std::optional<std::int64_t> following = std::nullopt);

}  // namespace quorvex
