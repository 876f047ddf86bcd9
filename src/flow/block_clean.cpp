#include "flow/block_clean.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

namespace quorvex {
namespace {

// Opcodes whose work the block structure now expresses.
const std::unordered_set<OpCode>& structuralOpCodes() {
  static const std::unordered_set<OpCode> set = {
      OpCode::END_FINALLY,      OpCode::FOR_ITER,      OpCode::GET_ITER,      OpCode::GET_YIELD_FROM_ITER,
      OpCode::JUMP_ABSOLUTE,    OpCode::JUMP_FORWARD,  OpCode::JUMP_IF_FALSE_OR_POP, OpCode::POP_BLOCK,
      OpCode::POP_EXCEPT,       OpCode::POP_JUMP_IF_FALSE, OpCode::SETUP_EXCEPT, OpCode::SETUP_FINALLY,
      OpCode::SETUP_LOOP,       OpCode::SETUP_WITH};
  return set;
}

// Opcodes replaced by the ones the statement builder and the stack simulation handle.
const std::unordered_map<OpCode, OpCode>& opCodeRenames() {
  static const std::unordered_map<OpCode, OpCode> map = {
      {OpCode::CALL_METHOD, OpCode::CALL_FUNCTION},     {OpCode::LOAD_CLASSDEREF, OpCode::LOAD_DEREF},
      {OpCode::LOAD_CLOSURE, OpCode::LOAD_DEREF},       {OpCode::LOAD_GLOBAL, OpCode::LOAD_NAME},
      {OpCode::LOAD_METHOD, OpCode::LOAD_ATTR},         {OpCode::JUMP_IF_TRUE_OR_POP, OpCode::UNARY_NOT},
      {OpCode::POP_JUMP_IF_TRUE, OpCode::UNARY_NOT}};
  return map;
}

// What the clean-up does to each opcode, indexed by opcode: drop it, or keep it under a name.
struct OpCleaning {
  bool drop;
  OpCode opcode;
};
const std::array<OpCleaning, kOpCodeCount>& cleanedOpCodes() {
  static const std::array<OpCleaning, kOpCodeCount> table = [] {
    std::array<OpCleaning, kOpCodeCount> t{};
    for (std::size_t k = 0; k < t.size(); ++k) {
      const auto op = static_cast<OpCode>(k);
      const auto renamed = opCodeRenames().find(op);
      t[k] = {structuralOpCodes().contains(op), renamed == opCodeRenames().end() ? op : renamed->second};
    }
    return t;
  }();
  return table;
}

// Whether the clean-up changes any of the instructions.
bool cleaningChanges(const std::vector<Instruction>& instructions) {
  const auto& cleaned = cleanedOpCodes();
  return std::any_of(instructions.begin(), instructions.end(), [&cleaned](const Instruction& i) {
    const OpCleaning& c = cleaned[static_cast<std::size_t>(i.opcode)];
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

}  // namespace

std::vector<Instruction> cleanBlockInstructions(const std::vector<Instruction>& instructions) {
  std::vector<Instruction> out;
  out.reserve(instructions.size());
  const auto& cleaned = cleanedOpCodes();
  for (const auto& i : instructions) {
    const OpCleaning& c = cleaned[static_cast<std::size_t>(i.opcode)];
    if (c.drop) continue;
    out.push_back(Instruction{i.row, c.opcode, i.argument});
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
  auto clean = [b] {
    const BlockRecord& r = b.record();
    return BlockRecord{r.row, cleanContents(r.block), r.opcode, r.target, r.hasStmt};
  };
  // A record not yet examined stays so: cleaning it must not raise its failures early.
  if (!b.examined()) return BlockP::onDemand(clean);
  // A basic block the clean-up leaves as it is is kept, not copied.
  const auto* basic = getIf<block::BBasic>(b.block());
  if (basic != nullptr && !cleaningChanges(basic->instructions)) return b;
  return BlockP(clean());
}

Blocks cleanBlocks(const Blocks& blocks) {
  Blocks out;
  out.reserve(blocks.size());
  for (const auto& b : blocks) out.push_back(cleanBlock(b));
  return out;
}

}  // namespace quorvex
