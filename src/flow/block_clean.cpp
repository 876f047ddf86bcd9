#include "flow/block_clean.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "loading/opcode_groups.h"

namespace quorvex {
namespace {

// Opcodes whose work the block structure now expresses.
constexpr std::array<OpCode, 14> structuralOpCodes = {
    OpCode::END_FINALLY,   OpCode::FOR_ITER,     OpCode::GET_ITER,          OpCode::GET_YIELD_FROM_ITER,
    OpCode::JUMP_ABSOLUTE, OpCode::JUMP_FORWARD, OpCode::JUMP_IF_FALSE_OR_POP, OpCode::POP_BLOCK,
    OpCode::POP_EXCEPT,    OpCode::POP_JUMP_IF_FALSE, OpCode::SETUP_EXCEPT, OpCode::SETUP_FINALLY,
    OpCode::SETUP_LOOP,    OpCode::SETUP_WITH};

// Opcodes replaced by the ones the statement builder and the stack simulation handle.
constexpr std::array<std::pair<OpCode, OpCode>, 7> opCodeRenames = {{
    {OpCode::CALL_METHOD, OpCode::CALL_FUNCTION},
    {OpCode::LOAD_CLASSDEREF, OpCode::LOAD_DEREF},
    {OpCode::LOAD_CLOSURE, OpCode::LOAD_DEREF},
    {OpCode::LOAD_GLOBAL, OpCode::LOAD_NAME},
    {OpCode::LOAD_METHOD, OpCode::LOAD_ATTR},
    {OpCode::JUMP_IF_TRUE_OR_POP, OpCode::UNARY_NOT},
    {OpCode::POP_JUMP_IF_TRUE, OpCode::UNARY_NOT},
}};

// What the clean-up does to each opcode, indexed by opcode: drop it, or keep it under a name.
struct OpCleaning {
  bool drop;
  OpCode opcode;
};
constexpr std::array<OpCleaning, kOpCodeCount> cleanedOpCodes = [] {
  std::array<OpCleaning, kOpCodeCount> t{};
  for (std::size_t k = 0; k < t.size(); ++k) {
    const auto op = static_cast<OpCode>(k);
    t[k] = {inGroup(op, structuralOpCodes), op};
    for (const auto& [from, to] : opCodeRenames) {
      if (from == op) t[k].opcode = to;
    }
  }
  return t;
}();

// Whether the clean-up changes any of the instructions.
bool cleaningChanges(const std::vector<Instruction>& instructions) {
  return std::any_of(instructions.begin(), instructions.end(), [](const Instruction& i) {
    const OpCleaning& c = cleanedOpCodes[static_cast<std::size_t>(i.opcode)];
    return c.drop || c.opcode != i.opcode;
  });
}

Block cleanContents(const Block& contents) {
  return match(
      contents, [](const block::BBasic& b) -> Block { return block::BBasic{cleanBlockInstructions(b.instructions)}; },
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

BlockRecord cleanedRecord(const BlockRecord& r) {
  return BlockRecord{r.row, cleanContents(r.block), r.opcode, r.target, r.hasStmt};
}

}  // namespace

std::vector<Instruction> cleanBlockInstructions(const std::vector<Instruction>& instructions) {
  // One pass: the kept instructions added, renamed, to room reserved once.
  std::vector<Instruction> out;
  out.reserve(instructions.size());
  for (const Instruction& i : instructions) {
    const OpCleaning& c = cleanedOpCodes[static_cast<std::size_t>(i.opcode)];
    if (!c.drop) out.push_back(Instruction{i.row, c.opcode, i.argument});
  }
  return out;
}

Cond cleanCondition(const Cond& c) {
  return match(
      c, [](const cond::CBlock& b) -> Cond { return cond::CBlock{cleanBlock(b.block)}; },
      [](const cond::CTrue&) -> Cond { return cond::CTrue{}; },
      [](const cond::CNot& n) -> Cond { return cond::CNot{cleanCondition(n.operand)}; },
      [](const cond::CAnd& a) -> Cond { return cond::CAnd{cleanCondition(a.left), cleanCondition(a.right)}; },
      [](const cond::COr& o) -> Cond { return cond::COr{cleanCondition(o.left), cleanCondition(o.right)}; });
}

BlockP cleanBlock(const BlockP& b) {
  // A record not yet examined stays so: cleaning it must not raise its failures early.
  if (!b.examined()) return BlockP::onDemand([b] { return cleanedRecord(b.record()); });
  const BlockRecord& r = b.record();
  // A basic block the clean-up leaves as it is is kept, not copied.
  const auto* basic = getIf<block::BBasic>(r.block);
  if (basic != nullptr && !cleaningChanges(basic->instructions)) return b;
  return BlockP(cleanedRecord(r));
}

Blocks cleanBlocks(const Blocks& blocks) {
  Blocks out;
  out.reserve(blocks.size());
  for (const auto& b : blocks) out.push_back(cleanBlock(b));
  return out;
}

}  // namespace quorvex
