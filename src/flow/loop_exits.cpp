#include "flow/loop_exits.h"

#include <algorithm>
#include <vector>

#include "common/failure.h"
#include "flow/basic_blocks.h"
#include "flow/graph.h"
#include "loading/opcode_groups.h"

namespace quorvex {

namespace {

// Whether an instruction of the record, or of a record inside it that is not a nested loop's,
// satisfies OWN.
template <class P>
bool anyOwnInstruction(const BlockP& b, const P& own) {
  auto any = [&](const Blocks& blocks) {
    return std::any_of(blocks.begin(), blocks.end(), [&](const BlockP& x) { return anyOwnInstruction(x, own); });
  };
  return match(
      b.block(),
      [&](const block::BBasic& basic) { return std::any_of(basic.instructions.begin(), basic.instructions.end(), own); },
      [&](const block::BWith& w) { return any(w.body); },
      [&](const block::BExcept& e) { return any(e.body) || any(e.handler); },
      [&](const block::BFinally& f) { return any(f.body) || any(f.handler); },
      [&](const block::BIf& i) { return any(i.trueArm) || any(i.falseArm); },
      [&](const block::BWhile&) { return false; }, [&](const block::BFor&) { return false; });
}

// Whether the record, or a record inside it that is not a nested loop's, breaks, continues
// or jumps back before row POP (to an enclosing loop's head).
bool leavesClause(const BlockP& b, std::int64_t pop) {
  return anyOwnInstruction(b, [pop](const Instruction& i) {
    return i.opcode == OpCode::BREAK_LOOP || i.opcode == OpCode::CONTINUE_LOOP ||
           (i.opcode == OpCode::JUMP_ABSOLUTE && i.argument < pop);
  });
}

// The position after the block at position K, past the whole loop it sets up when it is a
// SETUP_LOOP block (up to that loop's exit row).
std::size_t pastNestedLoop(std::span<const BlockP> segment, std::size_t k) {
  const BlockP& b = segment[k++];
  if (b.opcode() == OpCode::SETUP_LOOP) {
    const std::int64_t nestedExit = blockJumpRow(b).value_or(b.row());
    while (k < segment.size() && segment[k].row() < nestedExit) ++k;
  }
  return k;
}

// Whether the POP_BLOCK that starts the block at position K follows a jump back to another
// head than HEAD: it closes a loop whose SETUP_LOOP the compiler dropped with the statements
// after a return, not the loop of HEAD (whose body ends in a jump back to HEAD, or never goes on).
bool closesOtherLoop(std::span<const BlockP> segment, std::size_t k, std::int64_t head) {
  if (k == 0) return false;
  const BlockP& before = segment[k - 1];
  const std::optional<std::int64_t> to = blockJumpRow(before);
  return before.opcode() == OpCode::JUMP_ABSOLUTE && to && *to != head && *to < before.row();
}

}  // namespace

bool recordBreaks(const BlockP& b) {
  return anyOwnInstruction(b, [](const Instruction& i) { return i.opcode == OpCode::BREAK_LOOP; });
}

bool exitOwnedByLoop(std::span<const BlockP> segment, std::size_t setup) {
  const auto exit = blockJumpRow(segment[setup]);
  if (!exit) return true;
  for (std::size_t k = 0; k < segment.size(); ++k) {
    if (k == setup) continue;
    const BlockP& b = segment[k];
    const bool jumps = match(
        b.target(), [&](const target::TBranch& t) { return condJumpMask.contains(b.opcode()) && t.jump == *exit; },
        [&](const target::TJump& t) { return t.row == *exit; }, [](const target::TNext&) { return false; },
        [](const target::TNone&) { return false; });
    if (jumps) return false;
  }
  return true;
}

bool loopBreaks(std::span<const BlockP> segment, std::size_t setup) {
  const auto exit = blockJumpRow(segment[setup]);
  if (!exit) return false;
  for (std::size_t k = setup + 1; k < segment.size() && segment[k].row() < *exit; k = pastNestedLoop(segment, k)) {
    if (recordBreaks(segment[k])) return true;
  }
  return false;
}

bool loopWithoutTest(std::span<const BlockP> segment, std::size_t setup, const std::optional<LoopEnd>& end) {
  if (!end) return true;
  for (std::size_t k = setup + 1; k < segment.size() && segment[k].row() < end->pop; k = pastNestedLoop(segment, k)) {
    const BlockP& b = segment[k];
    if (const auto* t = std::get_if<target::TBranch>(&b.target().v);
        t != nullptr && condJumpMask.contains(b.opcode()) && t->jump == end->pop) {
      return false;
    }
  }
  return true;
}

std::optional<LoopEnd> loopEnd(std::span<const BlockP> segment, std::size_t setup) {
  const auto exit = blockJumpRow(segment[setup]);
  if (!exit || setup + 1 >= segment.size()) return std::nullopt;
  // The POP_BLOCK comes after the body's last jump back to the head (code that nothing reaches
  // may hold a nested loop's POP_BLOCK whose SETUP_LOOP the compiler dropped), and a nested
  // loop's own POP_BLOCK lies before that loop's exit row.
  const std::int64_t head = segment[setup + 1].row();
  std::optional<std::int64_t> pop;
  std::size_t popAt = 0;
  for (std::size_t k = setup + 1; k < segment.size() && segment[k].row() < *exit;) {
    const BlockP& b = segment[k];
    if (blockJumpRow(b) == head) {
      pop.reset();
    } else if (!pop && startsWithPopBlock(b) && !closesOtherLoop(segment, k, head)) {
      pop = b.row();
      popAt = k;
    }
    // (The POP_BLOCK's block may set up a loop of the else clause.)
    k = pastNestedLoop(segment, k);
  }
  if (!pop) return std::nullopt;
  // The else clause's own records, past the loops nested in it.
  bool plain = true;
  for (std::size_t k = popAt; k < segment.size() && segment[k].row() < *exit && plain;
       k = pastNestedLoop(segment, k)) {
    plain = !leavesClause(segment[k], *pop);
  }
  return LoopEnd{*pop, *exit, plain};
}

std::vector<std::int64_t> whileLoopEnds(std::span<const BlockP> segment) {
  std::vector<std::int64_t> ends;
  for (std::size_t k = 0; k < segment.size(); ++k) {
    if (segment[k].opcode() != OpCode::SETUP_LOOP) continue;
    const auto exit = blockJumpRow(segment[k]);
    if (!exit) continue;
    // A for loop's FOR_ITER comes before any nested set-up.
    bool forLoop = false;
    for (std::size_t j = k + 1; j < segment.size() && segment[j].row() < *exit; ++j) {
      const OpCode op = segment[j].opcode();
      if (op == OpCode::FOR_ITER) forLoop = true;
      if (op == OpCode::FOR_ITER || op == OpCode::SETUP_LOOP) break;
    }
    if (forLoop) continue;
    const auto end = loopEnd(segment, k);
    if (!end) continue;
    // A body whose last statement never completes (a return or raise, the compiler having
    // dropped the jump back after it) runs into the POP_BLOCK: arms that meet there are the
    // loop's one exit, joined as any other.
    const auto pop = std::find_if(segment.begin() + static_cast<std::ptrdiff_t>(k), segment.end(),
                                  [&](const BlockP& b) { return b.row() == end->pop; });
    if (pop != segment.begin() && pop != segment.end() && !is<target::TJump>(std::prev(pop)->target()) &&
        !is<target::TBranch>(std::prev(pop)->target())) {
      continue;
    }
    ends.push_back(end->pop);
  }
  std::sort(ends.begin(), ends.end());
  return ends;
}

BlockP breakBlock(const LoopEnd& end) {
  return *makeBasicBlock(std::vector<Instruction>{Instruction{end.exit + 1, OpCode::BREAK_LOOP, 0}}, end.exit + 2);
}

void elseClauseNotCopied() {
  failPlain("mergeLoops': A loop's test falls apart where its else clause breaks or continues.");
}

}  // namespace quorvex
