#pragma once
// Cutting a normalised instruction list into basic blocks, one Block' record each.
#include <cstdint>
#include <optional>
#include <vector>

#include "flow/block.h"
#include "loading/code.h"

namespace quorvex {

// The basic blocks of one code object's normalised instructions, in code order. Never fails.
Blocks basicBlocks(const std::vector<Instruction>& instructions);

// The argument of every instruction whose opcode is in jumpOps, in instruction order.
std::vector<std::int64_t> jumpTargets(const std::vector<Instruction>& instructions);
// jumpTargets sorted ascending (stable; duplicates kept).
std::vector<std::int64_t> sortedJumpTargets(const std::vector<Instruction>& instructions);
// Cuts the instructions into chunks (empty ones included) before every target row and after
// block ends.
std::vector<std::vector<Instruction>> splitAtTargets(const std::vector<std::int64_t>& sortedTargets,
                                                     const std::vector<Instruction>& instructions);
// The record of one chunk; none for an empty chunk.
std::optional<BlockP> makeBasicBlock(const std::vector<Instruction>& chunk);

}  // namespace quorvex
