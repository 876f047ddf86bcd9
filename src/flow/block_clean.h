#pragma once
// The clean-up of structured blocks: control-flow opcodes leave every instruction list, and
// seven opcodes are renamed to those the statement builder handles. Every basic block carries
// its cleaned instructions from the moment it is cut (InstructionRun::cleanedView), which is
// what the statement builder reads; these functions make the cleaned tree as a whole.
#include <vector>

#include "flow/block.h"
#include "loading/code.h"

namespace quorvex {

// The record with its contents cleaned at every depth; other fields unchanged. The cleaned
// record is worked out when first examined, like the record it comes from.
BlockP cleanBlock(const BlockP& b);
// cleanBlock on every record, in order.
Blocks cleanBlocks(const Blocks& blocks);
std::vector<Instruction> cleanBlockInstructions(const std::vector<Instruction>& instructions);
Cond cleanCondition(const Cond& c);

}  // namespace quorvex
