#pragma once
// Control-flow structuring of one code object, in the order the decompile driver runs it:
//   basicBlocks (normalised instructions -> basic blocks)
//   buildSetupBlocks (for / try / with regions)
//   structureBlocks: splitSegments, structureSegments (branches and while loops through the graph)
//   cleanBlocks (control-flow opcodes removed, seven opcodes renamed)
// The statement builder then reads only block' of each record (also inside CBlock).
#include "flow/basic_blocks.h"
#include "flow/block.h"
#include "flow/block_clean.h"
#include "flow/segments.h"
#include "flow/setup_regions.h"
