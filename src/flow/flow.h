#pragma once
// Control-flow structuring of one code object, in the order the decompile driver runs it:
//   basicBlocks (normalised instructions -> basic blocks)
//   buildSetupBlocks (for / try / with regions)
//   structureBlocks: splitSegments, structureSegments (branches and while loops through the graph)
// Every basic block carries its cleaned instructions from the moment it is cut (control-flow
// opcodes removed, seven opcodes renamed), and the statement builder reads those; cleanBlocks
// makes the cleaned tree as a whole. The builder reads only block' of each record (also
// inside CBlock).
#include "flow/basic_blocks.h"
#include "flow/block.h"
#include "flow/block_clean.h"
#include "flow/segments.h"
#include "flow/setup_regions.h"
