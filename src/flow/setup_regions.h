#pragma once
// for, try and with regions: a block ending in FOR_ITER, SETUP_EXCEPT, SETUP_FINALLY or
// SETUP_WITH opens a region whose blocks are structured on their own and put into one
// synthesised record (BFor, BExcept, BFinally, BWith) right after the setup block.
#include <array>
#include <cstdint>
#include <utility>

#include "flow/block.h"

namespace quorvex {

// The setup opcodes whose regions end in an END_FINALLY block.
inline constexpr std::array<OpCode, 3> regionSetupOps = {OpCode::SETUP_EXCEPT, OpCode::SETUP_FINALLY,
                                                         OpCode::SETUP_WITH};

// Turns every region of the list (in row order) into setup block + synthesised block. The
// synthesised records are complete at once; one whose making fails, and those after it,
// work out their fields (and raise the failure) when first examined.
Blocks buildSetupBlocks(Blocks blocks);

// The region builders; each takes the list with its setup block at the head.
Blocks buildFor(const Blocks& blocks);
enum class TryKind : std::uint8_t { Except, Finally };
Blocks buildTry(TryKind kind, const Blocks& blocks);
Blocks buildWith(const Blocks& blocks);

// One region body or handler structured completely: buildSetupBlocks, splitSegments,
// structureSegments.
Blocks buildNested(Blocks blocks);

// Takes blocks up to and including the END_FINALLY block that closes the region at the
// given depth: (region, rest).
std::pair<Blocks, Blocks> findRegionEnd(std::int64_t depth, const Blocks& blocks);

// True when the block's last opcode is not END_FINALLY.
bool notEndFinally(const BlockP& b);

}  // namespace quorvex
