/*
 * Builds test inputs in two ways, by parsing a compact listing into Instructions or by making
 * one-instruction BlockRecords by hand, and turns blocks, conditions and graphs into constructor
 * text that tests compare as strings. The sketch overloads call one another recursively: an
 * operand is sketched with nested set, so paren wraps it in parentheses, while top-level text
 * stays bare. They are declared before they are defined so that each overload can use the others
 * whatever order the definitions come in. segmentRows reduces segments to their block rows for
 * tests that check splitting.
 */
#pragma once
// Helpers for the structuring tests: instruction and block builders, and a compact
// constructor notation in which a basic block is written Bn (n its row).
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <string>
#include <vector>

#include "flow/block.h"
#include "flow/graph.h"
#include "loading/code.h"

namespace quorvex::test {

inline Instruction ins(std::int64_t row, OpCode op, std::int64_t argument = 0) { return Instruction{row, op, argument}; }

// The opcode with the given name.
inline OpCode opCodeNamed(std::string_view name) {
  // Scans every opcode index below kOpCodeCount and compares its showName with the text, so the
  // first opcode whose name matches is returned; a name that matches none throws rather than
  // falling back to a default opcode.
  for (int k = 0; k < kOpCodeCount; ++k) {
    if (showName(static_cast<OpCode>(k)) == name) return static_cast<OpCode>(k);
  }
  throw std::invalid_argument("no opcode " + std::string(name));
}

// Normalised instructions written "row OPCODE argument; ..." (jump arguments absolute).
inline std::vector<Instruction> code(std::string_view text) {
  std::vector<Instruction> out;
  std::istringstream in{std::string(text)};
  std::string item;
  // Items are split on ';', so a trailing separator or spaces after the last one yield an item
  // with nothing to read.
  while (std::getline(in, item, ';')) {
    std::istringstream fields(item);
    std::int64_t row = 0;
    std::string name;
    std::int64_t argument = 0;
    // An item without both a row and an opcode name, such as that empty tail, is skipped instead
    // of becoming an instruction.
    if (!(fields >> row >> name)) continue;
    // The argument is optional: when it is absent the read fails and argument stays 0, so "10
    // POP_TOP" and "10 POP_TOP 0" parse the same.
    fields >> argument;
    out.push_back(Instruction{row, opCodeNamed(name), argument});
  }
  return out;
}

// A basic block at ROW whose last instruction has opcode OP, with the given target.
inline BlockP blk(std::int64_t row, OpCode op, Target target, bool hasStmt = false) {
  // The block holds one instruction at its own row with argument 0, and its target is set directly
  // rather than derived from that argument, so a test picks any shape it needs.
  return BlockP(BlockRecord{row, block::BBasic{{ins(row, op)}}, op, std::move(target), hasStmt});
}
inline Target next(std::int64_t r) { return Target{target::TNext{r}}; }
inline Target jump(std::int64_t r) { return Target{target::TJump{r}}; }
inline Target branch(std::int64_t fall, std::int64_t jmp) { return Target{target::TBranch{fall, jmp}}; }
inline Target none() { return Target{target::TNone{}}; }

// Common block shapes.
inline BlockP plain(std::int64_t row, std::int64_t nextRow) { return blk(row, OpCode::NOP, next(nextRow)); }
// brk and ret are the shapes that set hasStmt; ret's TNext points at row + 2, the row the next
// instruction would have.
inline BlockP brk(std::int64_t row, std::int64_t nextRow) { return blk(row, OpCode::BREAK_LOOP, next(nextRow), true); }
inline BlockP ret(std::int64_t row) { return blk(row, OpCode::RETURN_VALUE, next(row + 2), true); }
inline BlockP jumpTo(std::int64_t row, std::int64_t to) { return blk(row, OpCode::JUMP_ABSOLUTE, jump(to)); }
inline BlockP ifFalse(std::int64_t row, std::int64_t fall, std::int64_t to) {
  return blk(row, OpCode::POP_JUMP_IF_FALSE, branch(fall, to));
}
inline BlockP ifTrue(std::int64_t row, std::int64_t fall, std::int64_t to) {
  return blk(row, OpCode::POP_JUMP_IF_TRUE, branch(fall, to));
}

std::string sketch(const Cond& c, bool nested = false);
std::string sketch(const Graph& g, bool nested = false);
std::string sketch(const BlockP& b, bool nested = false);
std::string sketch(const Blocks& blocks);

inline std::string paren(bool nested, std::string s) { return nested ? "(" + s + ")" : s; }

// Each operand is sketched with nested true so it gets parentheses, and CTrue never does; the
// CPrefixed prefix is sketched without nesting.
inline std::string sketch(const Cond& c, bool nested) {
  return match(
      c, [&](const cond::CBlock& b) { return paren(nested, "CBlock " + sketch(b.block, true)); },
      [](const cond::CTrue&) { return std::string("CTrue"); },
      [&](const cond::CNot& n) { return paren(nested, "CNot " + sketch(n.operand, true)); },
      [&](const cond::CAnd& a) { return paren(nested, "CAnd " + sketch(a.left, true) + " " + sketch(a.right, true)); },
      [&](const cond::COr& o) { return paren(nested, "COr " + sketch(o.left, true) + " " + sketch(o.right, true)); },
      [&](const cond::CIf& i) {
        return paren(nested, "CIf " + sketch(i.test, true) + " " + sketch(i.then, true) + " " + sketch(i.otherwise, true));
      },
      [&](const cond::CPrefixed& p) { return paren(nested, "CPrefixed " + sketch(p.prefix) + " " + sketch(p.test, true)); });
}

inline std::string sketch(const Graph& g, bool nested) {
  return match(
      g, [](const graph::GNone&) { return std::string("GNone"); },
      [&](const graph::GRevisit& r) { return paren(nested, "GRevisit " + std::to_string(r.row)); },
      [&](const graph::GBlock& b) { return paren(nested, "GBlock " + sketch(b.block, true)); },
      [&](const graph::GCons& c) { return paren(nested, "GCons " + sketch(c.first, true) + " " + sketch(c.rest, true)); },
      [&](const graph::GBranch& b) {
        // The flag and condition are read through get(), so sketching a branch reads both; the
        // flag prints as True or False ahead of the condition.
        return paren(nested, std::string("GBranch ") + (b.flag.get() ? "True " : "False ") +
                                 sketch(b.condition.get(), true) + " " + sketch(b.fall, true) + " " +
                                 sketch(b.jump, true));
      },
      [&](const graph::GLoop& l) {
        return paren(nested, "GLoop " + sketch(l.condition.get(), true) + " " + sketch(l.body, true));
      });
}

inline std::string sketch(const BlockP& b, bool nested) {
  // Only compound blocks print this row after their kind; a basic block shows as B followed by its
  // row.
  const std::string at = "@" + std::to_string(b.row());
  return match(
      b.block(),
      [&](const block::BBasic&) {
        // A block that ends in a continue is marked: the structuring makes some of them.
        return "B" + std::to_string(b.row()) + (b.opcode() == OpCode::CONTINUE_LOOP ? "~continue" : "");
      },
      [&](const block::BWith& w) { return paren(nested, "BWith" + at + " " + sketch(w.body)); },
      [&](const block::BExcept& e) {
        std::string orElse;
        // No elseEnd adds nothing; the kElseToEnd value prints " else to end" and any other value
        // prints " else to " with that row.
        if (e.elseEnd) orElse = *e.elseEnd == block::BExcept::kElseToEnd ? " else to end" : " else to " + std::to_string(*e.elseEnd);
        return paren(nested, "BExcept" + at + " " + sketch(e.body) + " " + sketch(e.handler) + orElse);
      },
      [&](const block::BFinally& f) {
        return paren(nested, "BFinally" + at + " " + sketch(f.body) + " " + sketch(f.handler));
      },
      [&](const block::BIf& i) {
        // valueFlag prints as True or False between the row and the condition, and both arms are
        // sketched as bracketed block lists.
        return paren(nested, "BIf" + at + (i.valueFlag ? " True " : " False ") + sketch(i.condition, true) + " " +
                                 sketch(i.trueArm) + " " + sketch(i.falseArm));
      },
      [&](const block::BWhile& w) { return paren(nested, "BWhile" + at + " " + sketch(w.condition, true) + " " + sketch(w.body)); },
      [&](const block::BFor& f) { return paren(nested, "BFor" + at + " " + sketch(f.body)); });
}

inline std::string sketch(const Blocks& blocks) {
  std::string out = "[";
  // A separator goes before every block but the first, so an empty list sketches as "[]".
  for (std::size_t i = 0; i < blocks.size(); ++i) out += (i ? ", " : "") + sketch(blocks[i]);
  return out + "]";
}

// The rows of the blocks of each segment.
inline std::vector<std::vector<std::int64_t>> segmentRows(const std::vector<Blocks>& segments) {
  std::vector<std::vector<std::int64_t>> rows;
  for (const auto& s : segments) {
    // Every segment gets a row list, even an empty one, so the outer vector always has one entry
    // per segment.
    rows.emplace_back();
    for (const auto& b : s) rows.back().push_back(b.row());
  }
  return rows;
}

}  // namespace quorvex::test
