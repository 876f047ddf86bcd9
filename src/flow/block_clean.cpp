/*
 * Rebuilds a structured block tree with every basic block's instructions cleaned: opcodes the
 * cleaning table marks as dropped leave, and the others take the table's name for them.
 * cleanBlock, cleanContents and cleanCondition call one another, so bodies, handlers, arms, loop
 * conditions and condition prefixes are cleaned at every depth. A record not yet examined is
 * wrapped so its cleaning runs only on first examination. An examined basic block whose run the
 * clean-up would not change comes back as the same handle.
 */
#include "flow/block_clean.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "loading/opcode_groups.h"

namespace quorvex {
namespace {

// A basic block takes its run's cleaned form. Every other kind is rebuilt with its nested blocks
// and conditions cleaned, and keeps valueFlag and elseEnd as they were.
Block cleanContents(const Block& contents) {
  return match(
      contents, [](const block::BBasic& b) -> Block { return block::BBasic{b.instructions.cleaned()}; },
      [](const block::BWith& b) -> Block { return block::BWith{cleanBlocks(b.body)}; },
      [](const block::BExcept& b) -> Block {
        return block::BExcept{cleanBlocks(b.body), cleanBlocks(b.handler), b.elseEnd};
      },
      [](const block::BFinally& b) -> Block { return block::BFinally{cleanBlocks(b.body), cleanBlocks(b.handler)}; },
      [](const block::BIf& b) -> Block {
        return block::BIf{b.valueFlag, cleanCondition(b.condition), cleanBlocks(b.trueArm), cleanBlocks(b.falseArm)};
      },
      [](const block::BWhile& b) -> Block { return block::BWhile{cleanCondition(b.condition), cleanBlocks(b.body)}; },
      [](const block::BFor& b) -> Block { return block::BFor{cleanBlocks(b.body)}; });
}

// Only the contents change; row, last opcode, target and hasStmt are copied. That way the
// successor rows the structuring read stay valid.
BlockRecord cleanedRecord(const BlockRecord& r) {
  return BlockRecord{r.row, cleanContents(r.block), r.opcode, r.target, r.hasStmt};
}

}  // namespace

// Each kept instruction keeps its row and argument, so jumps still name the same rows after
// renaming.
std::vector<Instruction> cleanBlockInstructions(const std::vector<Instruction>& instructions) {
  // One pass: the kept instructions added, renamed, to room reserved once.
  std::vector<Instruction> out;
  out.reserve(instructions.size());
  for (const Instruction& i : instructions) {
    const OpCleaning& c = opCleaning(i.opcode);
    if (!c.drop) out.push_back(Instruction{i.row, c.opcode, i.argument});
  }
  return out;
}

// Every node is rebuilt with the same shape. Only the blocks inside CBlock and CPrefixed change.
Cond cleanCondition(const Cond& c) {
  return match(
      c, [](const cond::CBlock& b) -> Cond { return cond::CBlock{cleanBlock(b.block)}; },
      [](const cond::CTrue&) -> Cond { return cond::CTrue{}; },
      [](const cond::CNot& n) -> Cond { return cond::CNot{cleanCondition(n.operand)}; },
      [](const cond::CAnd& a) -> Cond { return cond::CAnd{cleanCondition(a.left), cleanCondition(a.right)}; },
      [](const cond::COr& o) -> Cond { return cond::COr{cleanCondition(o.left), cleanCondition(o.right)}; },
      [](const cond::CIf& i) -> Cond {
        return cond::CIf{cleanCondition(i.test), cleanCondition(i.then), cleanCondition(i.otherwise)};
      },
      [](const cond::CPrefixed& p) -> Cond { return cond::CPrefixed{cleanBlocks(p.prefix), cleanCondition(p.test)}; });
}

BlockP cleanBlock(const BlockP& b) {
  // A record not yet examined stays so: cleaning it must not raise its failures early.
  if (!b.examined()) return BlockP::onDemand([b] { return cleanedRecord(b.record()); });
  const BlockRecord& r = b.record();
  // A basic block the clean-up leaves as it is is kept, not copied.
  const auto* basic = getIf<block::BBasic>(r.block);
  if (basic != nullptr && !basic->instructions.cleaningChanges()) return b;
  return BlockP(cleanedRecord(r));
}

Blocks cleanBlocks(const Blocks& blocks) {
  Blocks out;
  out.reserve(blocks.size());
  for (const auto& b : blocks) out.push_back(cleanBlock(b));
  return out;
}

}  // namespace quorvex
