#include "flow/fixed_tests.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "flow/basic_blocks.h"
#include "loading/opcode_groups.h"

namespace quorvex {

namespace {

const InstructionRun* instructionsOf(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  return basic != nullptr && !basic->instructions.empty() ? &basic->instructions : nullptr;
}

bool popsTest(OpCode op) { return op == OpCode::POP_JUMP_IF_TRUE || op == OpCode::POP_JUMP_IF_FALSE; }

// The row the test's own jump instruction names.
std::optional<std::int64_t> aimedRow(const BlockP& b) {
  const InstructionRun* run = instructionsOf(b);
  if (run == nullptr || !popsTest(run->back().opcode)) return std::nullopt;
  return run->back().argument;
}

// Whether control never goes on from the end of a block whose last instruction is OP to the
// next one.
bool endsControl(OpCode op) { return inGroup(op, noFallThroughOps); }

// Whether the path from a fixed test may pass over the block: it sets up no loop or handler,
// leaves none, and jumps back nowhere. What lies on such a path is one expression, or the
// statements of one arm of an if statement. A try or with statement inside that arm may lie
// on the path too (HANDLERS: its handler is reached from its set-up, so the path goes through
// it up to the statement's end), and may start the unreached arm (SETUPS: the arm's first
// block ends in its set-up); a loop may not (its POP_BLOCK after a body that never completes
// is unreached, and no arm), nor the remnant of a statement (a lone POP_BLOCK, POP_EXCEPT or
// END_FINALLY that nothing reaches).
enum class Allowed { Plain, Setups, Handlers };
bool plainStep(const BlockP& b, Allowed allowed = Allowed::Plain) {
  const InstructionRun* run = instructionsOf(b);
  if (run == nullptr) return false;
  for (const Instruction& i : *run) {
    switch (i.opcode) {
      case OpCode::SETUP_EXCEPT:
      case OpCode::SETUP_FINALLY:
      case OpCode::SETUP_WITH:
        if (allowed == Allowed::Plain) return false;
        break;
      case OpCode::POP_BLOCK:
      case OpCode::POP_EXCEPT:
      case OpCode::END_FINALLY:
      case OpCode::WITH_CLEANUP_START:
      case OpCode::WITH_CLEANUP_FINISH:
        if (allowed != Allowed::Handlers) return false;
        break;
      case OpCode::SETUP_LOOP:
      case OpCode::BREAK_LOOP:
      case OpCode::CONTINUE_LOOP:
      case OpCode::FOR_ITER:
        return false;
      default:
        break;
    }
  }
  if (auto j = blockJumpRow(b); j && *j <= b.row()) return false;
  return true;
}

// The blocks' positions by row (the blocks are in row order).
std::optional<std::size_t> positionOf(const Blocks& blocks, std::int64_t row) {
  auto at = std::lower_bound(blocks.begin(), blocks.end(), row, [](const BlockP& b, std::int64_t r) { return b.row() < r; });
  if (at == blocks.end() || at->row() != row) return std::nullopt;
  return static_cast<std::size_t>(at - blocks.begin());
}

// Which blocks control reaches from the first, marked in REACHED, and extended as arms are found.
class Reach {
 public:
  explicit Reach(const Blocks& blocks) : blocks_(blocks), reached_(blocks.size(), false) {}
  bool operator[](std::size_t k) const { return reached_[k]; }
  // Marks K and what control reaches from it.
  void from(std::size_t k) {
    add(k);
    while (!work_.empty()) {
      const std::size_t at = work_.back();
      work_.pop_back();
      const BlockP& b = blocks_[at];
      match(
          b.target(), [](const target::TNone&) {},
          [&](const target::TNext& t) {
            if (!endsControl(b.opcode())) addRow(t.row);
          },
          [&](const target::TJump& t) { addRow(t.row); },
          [&](const target::TBranch& t) {
            addRow(t.fall);
            addRow(t.jump);
          });
    }
  }

 private:
  void add(std::size_t k) {
    if (k >= reached_.size() || reached_[k]) return;
    reached_[k] = true;
    work_.push_back(k);
  }
  void addRow(std::int64_t row) {
    if (auto k = positionOf(blocks_, row)) add(*k);
  }
  const Blocks& blocks_;
  std::vector<bool> reached_;
  std::vector<std::size_t> work_;
};

// Whether a jump from a block outside positions [TEST, END) lands on the path after the test
// at TEST, up to END: the value of a conditional expression, or the arm of an if statement, is
// entered by its condition alone (the earlier tests of `a and b or True` jump to where the
// test goes on, its first row).
bool enteredFromOutside(const Blocks& blocks, std::size_t test, std::size_t end) {
  const std::int64_t first = blocks[test + 1].row();
  const std::int64_t to = blocks[end].row();
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    if (k == test) {
      k = end - 1;
      continue;
    }
    const auto j = blockJumpRow(blocks[k]);
    if (j && *j >= first && *j < to && (*j > first || k > test)) return true;
  }
  return false;
}

BlockP aimedAt(const BlockP& b, std::int64_t row) {
  BlockRecord r = b.record();
  r.target = Target{target::TBranch{std::get<target::TBranch>(r.target.v).fall, row}};
  return r;
}

// What an instruction of an expression takes from the stack and puts on it (as it goes on to
// the next instruction); nothing for the other instructions.
struct Effect {
  std::int64_t pops;
  std::int64_t pushes;
};
std::optional<Effect> valueEffect(const Instruction& i) {
  const std::int64_t n = i.argument;
  switch (i.opcode) {
    case OpCode::NOP:
    case OpCode::EXTENDED_ARG:
      return Effect{0, 0};
    case OpCode::LOAD_CONST:
    case OpCode::LOAD_NAME:
    case OpCode::LOAD_GLOBAL:
    case OpCode::LOAD_FAST:
    case OpCode::LOAD_CLOSURE:
    case OpCode::LOAD_DEREF:
    case OpCode::LOAD_CLASSDEREF:
      return Effect{0, 1};
    case OpCode::UNARY_POSITIVE:
    case OpCode::UNARY_NEGATIVE:
    case OpCode::UNARY_NOT:
    case OpCode::UNARY_INVERT:
    case OpCode::LOAD_ATTR:
    case OpCode::GET_ITER:
      return Effect{1, 1};
    case OpCode::DUP_TOP:
    case OpCode::LOAD_METHOD:
      return Effect{1, 2};
    case OpCode::ROT_TWO:
    case OpCode::DUP_TOP_TWO:
      return Effect{2, i.opcode == OpCode::ROT_TWO ? 2 : 4};
    case OpCode::ROT_THREE:
      return Effect{3, 3};
    case OpCode::BINARY_MATRIX_MULTIPLY:
    case OpCode::BINARY_POWER:
    case OpCode::BINARY_MULTIPLY:
    case OpCode::BINARY_MODULO:
    case OpCode::BINARY_ADD:
    case OpCode::BINARY_SUBTRACT:
    case OpCode::BINARY_SUBSCR:
    case OpCode::BINARY_FLOOR_DIVIDE:
    case OpCode::BINARY_TRUE_DIVIDE:
    case OpCode::BINARY_LSHIFT:
    case OpCode::BINARY_RSHIFT:
    case OpCode::BINARY_AND:
    case OpCode::BINARY_XOR:
    case OpCode::BINARY_OR:
    case OpCode::COMPARE_OP:
      return Effect{2, 1};
    case OpCode::BUILD_TUPLE:
    case OpCode::BUILD_LIST:
    case OpCode::BUILD_SET:
    case OpCode::BUILD_STRING:
    case OpCode::BUILD_LIST_UNPACK:
    case OpCode::BUILD_TUPLE_UNPACK:
    case OpCode::BUILD_SET_UNPACK:
    case OpCode::BUILD_MAP_UNPACK:
    case OpCode::BUILD_TUPLE_UNPACK_WITH_CALL:
    case OpCode::CALL_FUNCTION:
      return Effect{i.opcode == OpCode::CALL_FUNCTION ? n + 1 : n, 1};
    case OpCode::BUILD_MAP_UNPACK_WITH_CALL:
      return Effect{n, 1};
    case OpCode::BUILD_MAP:
      return Effect{2 * n, 1};
    case OpCode::BUILD_CONST_KEY_MAP:
      return Effect{n + 1, 1};
    case OpCode::BUILD_SLICE:
      return Effect{n == 3 ? 3 : 2, 1};
    case OpCode::CALL_METHOD:
      return Effect{n + 2, 1};
    case OpCode::CALL_FUNCTION_KW:
      return Effect{n + 2, 1};
    case OpCode::CALL_FUNCTION_EX:
      return Effect{(n & 1) != 0 ? 3 : 2, 1};
    case OpCode::MAKE_FUNCTION:
      return Effect{2 + ((n & 1) != 0) + ((n & 2) != 0) + ((n & 4) != 0) + ((n & 8) != 0), 1};
    case OpCode::FORMAT_VALUE:
      return Effect{(n & 4) != 0 ? 2 : 1, 1};
    default:
      return std::nullopt;
  }
}

// The depth of the stack after a test's block and its jump (which pops the tested value), run
// from DEPTH; nothing where an instruction takes more values than lie there, or is not one of
// an expression.
std::optional<std::int64_t> afterTest(const BlockP& b, std::int64_t depth) {
  const InstructionRun* run = instructionsOf(b);
  if (run == nullptr) return std::nullopt;
  for (std::size_t k = 0; k + 1 < run->size(); ++k) {
    const auto effect = valueEffect((*run)[k]);
    if (!effect || effect->pops > depth) return std::nullopt;
    depth += effect->pushes - effect->pops;
  }
  if (depth < 1) return std::nullopt;
  return depth - 1;
}

// afterTest of the tests of C one after the other, in the order they are written (the links
// of a chained comparison pass the copy each keeps to the next).
std::optional<std::int64_t> afterTests(const Cond& c, std::int64_t depth) {
  return match(
      c, [&](const cond::CBlock& b) { return afterTest(b.block, depth); },
      [&](const cond::CTrue&) -> std::optional<std::int64_t> { return depth; },
      [&](const cond::CNot& n) { return afterTests(n.operand, depth); },
      [&](const cond::CAnd& a) {
        auto left = afterTests(a.left, depth);
        return left ? afterTests(a.right, *left) : std::nullopt;
      },
      [&](const cond::COr& o) {
        auto left = afterTests(o.left, depth);
        return left ? afterTests(o.right, *left) : std::nullopt;
      },
      [&](const cond::CIf& i) -> std::optional<std::int64_t> {
        // The test, then either arm, both leaving the same depth.
        auto test = afterTests(i.test, depth);
        if (!test) return std::nullopt;
        auto then = afterTests(i.then, *test);
        return then == afterTests(i.otherwise, *test) ? then : std::nullopt;
      },
      // A prefix's records compute more than one test's value: not a test alone.
      [&](const cond::CPrefixed&) -> std::optional<std::int64_t> { return std::nullopt; });
}

}  // namespace

bool pureTest(const Cond& c) { return afterTests(c, 0) == std::optional<std::int64_t>(0); }

namespace {

// Whether the test at position K goes on at one row either way: its jump lands on its own next
// instruction, or where a lone jump that follows it goes too: on the row right after that jump
// (`True if a else True`, where both constant tests were dropped, leaves `a` and the jump that
// ended the first arm), or past the unreached arm the jump passes over (`if a or True: pass
// else: ...`, the empty arm's jump the only step; deadArm checks that what it passes over is
// unreached). The last comparison of a chain has the block that drops the chain's copy between
// that jump and the row: its outcome is fixed only with the chain's.
bool chainTestsOnly(const Blocks& blocks, std::size_t k);

bool testsOnly(const Blocks& blocks, std::size_t k) {
  const BlockP& b = blocks[k];
  const auto* t = std::get_if<target::TBranch>(&b.target().v);
  if (t == nullptr || !popsTest(b.opcode())) return false;
  if (t->fall == t->jump) return true;
  if (k + 2 >= blocks.size() || blocks[k + 1].row() != t->fall || blocks[k + 2].row() > t->jump) return false;
  const InstructionRun* next = instructionsOf(blocks[k + 1]);
  if (next == nullptr || next->size() != 1 || blocks[k + 1].target() != Target{target::TJump{t->jump}}) return false;
  return blocks[k + 2].row() == t->jump || !chainTestsOnly(blocks, k);
}

// Whether the test at position K is one whose lone jump passes over code to where the test
// goes on (see testsOnly): the arm it passes over may be an enclosing test's, as the dead arm
// of `(a or 0 or True) if c or True else []` lies right after the inner `or`'s lone jump.
bool passesOver(const Blocks& blocks, std::size_t k) {
  const auto* t = std::get_if<target::TBranch>(&blocks[k].target().v);
  return t != nullptr && t->fall != t->jump && blocks[k + 2].row() < t->jump;
}

// The position of the arm the compiler's dropped constant test jumped to, for a test whose
// path starts at position FROM (after the test's blocks, which end at position FROM - 1): the
// code that nothing reaches right after the path, where the path (with no loop or jump back)
// ends by jumping over it or by returning, and nothing outside the test enters the path past
// its first row.
std::optional<std::size_t> deadArm(const Blocks& blocks, const Reach& reached, std::size_t from) {
  const std::size_t n = blocks.size();
  std::size_t k = from;
  bool handlers = false;  // a try or with statement lies on the path
  while (k < n && reached[k] && plainStep(blocks[k], Allowed::Handlers)) {
    handlers = handlers || !plainStep(blocks[k]);
    ++k;
  }
  if (k == from || k >= n || reached[k]) return std::nullopt;
  const BlockP& last = blocks[k - 1];
  const auto over = blockJumpRow(last);
  const bool jumpsOver = over && *over > blocks[k].row() && !is<target::TBranch>(last.target());
  if (!jumpsOver && last.opcode() != OpCode::RETURN_VALUE) return std::nullopt;
  // Past a try or with statement, only that statement ending the arm: its END_FINALLY, then
  // the jump over the unreached arm (code after it may end in a return before a remnant that
  // nothing reaches, which is no arm).
  if (handlers && (!jumpsOver || k < from + 2 || blocks[k - 2].opcode() != OpCode::END_FINALLY)) return std::nullopt;
  if (!plainStep(blocks[k], Allowed::Setups) || enteredFromOutside(blocks, from - 1, k)) return std::nullopt;
  return k;
}

// Whether the chained comparison whose last comparison is at position K goes on at one row
// either way (`a < b < c or True`): that comparison jumps to the row, the lone jump after it
// goes there too, and so does the block after that, which drops the copy the chain kept where
// an earlier comparison failed (falling through to the row after a comparison that jumps when
// true, jumping there after one that jumps when false: `not a < b < c or True`).
bool chainTestsOnly(const Blocks& blocks, std::size_t k) {
  if (k + 3 >= blocks.size()) return false;
  const BlockP& b = blocks[k];
  const auto* t = std::get_if<target::TBranch>(&b.target().v);
  if (t == nullptr || !popsTest(b.opcode())) return false;
  const InstructionRun* jump = instructionsOf(blocks[k + 1]);
  const InstructionRun* drop = instructionsOf(blocks[k + 2]);
  if (blocks[k + 1].row() != t->fall || jump == nullptr || jump->size() != 1 ||
      blocks[k + 1].target() != Target{target::TJump{t->jump}} || blocks[k + 3].row() != t->jump) {
    return false;
  }
  if (drop == nullptr || drop->front().opcode != OpCode::POP_TOP) return false;
  const bool drops = jumpsOnTrue(b.opcode())
                         ? drop->size() == 1 && blocks[k + 2].target() == Target{target::TNext{t->jump}}
                         : drop->size() == 2 && blocks[k + 2].target() == Target{target::TJump{t->jump}};
  return drops && !afterTest(b, 0);
}

BlockP withTarget(const BlockP& b, Target target) {
  BlockRecord r = b.record();
  r.target = std::move(target);
  return r;
}

}  // namespace

Blocks withFixedTestArms(Blocks blocks) {
  // The positions of the tests that go on at one row either way, alone or as a chain's last.
  std::vector<std::size_t> fixed;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (!popsTest(blocks[i].record().opcode)) continue;  // most blocks, passed over at once
    if (testsOnly(blocks, i) || chainTestsOnly(blocks, i)) fixed.push_back(i);
  }
  if (fixed.empty()) return blocks;
  Reach reached(blocks);
  reached.from(0);
  // A test that passes over an arm leaves it to an earlier test whose path ends at the same
  // arm: that arm is the earlier test's (the later one lies inside its value).
  std::vector<std::optional<std::size_t>> arms;
  for (std::size_t i : fixed) arms.push_back(testsOnly(blocks, i) ? deadArm(blocks, reached, i + 1) : std::nullopt);
  std::vector<std::size_t> kept;
  for (std::size_t n = 0; n < fixed.size(); ++n) {
    const auto earlier = arms.begin() + static_cast<std::ptrdiff_t>(n);
    const bool yields = arms[n] && passesOver(blocks, fixed[n]) &&
                        std::any_of(arms.begin(), earlier, [&](const auto& a) { return a == arms[n]; });
    if (!yields) kept.push_back(fixed[n]);
  }
  fixed = std::move(kept);
  // The constant tests put back, each before the position it goes on at.
  std::vector<std::pair<std::size_t, BlockP>> putBack;
  for (auto at = fixed.rbegin(); at != fixed.rend(); ++at) {
    const std::size_t i = *at;
    if (testsOnly(blocks, i)) {
      if (auto arm = deadArm(blocks, reached, i + 1)) {
        blocks[i] = aimedAt(blocks[i], blocks[*arm].row());
        reached.from(*arm);
      }
      continue;
    }
    // A chain's tests go on where the constant test was: it is put back at the row before the
    // one they all go on at (instructions lie at even rows), and the two ways that failed the
    // chain go there, as they did before the test was dropped.
    if (chainTestsOnly(blocks, i)) {
      const auto arm = deadArm(blocks, reached, i + 3);
      if (!arm) continue;
      const std::int64_t goesOn = blocks[i + 3].row();
      const std::int64_t constant = goesOn - 1;
      putBack.emplace_back(i + 3, *makeBasicBlock(std::vector<Instruction>{Instruction{constant, OpCode::POP_JUMP_IF_FALSE,
                                                                                       blocks[*arm].row()}},
                                                  goesOn));
      blocks[i + 1] = withTarget(blocks[i + 1], Target{target::TJump{constant}});
      if (jumpsOnTrue(blocks[i].opcode())) blocks[i + 2] = withTarget(blocks[i + 2], Target{target::TNext{constant}});
      reached.from(*arm);
    }
  }
  // Later positions first, so the earlier ones stay where they are.
  for (auto& [at, b] : putBack) blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(at), std::move(b));
  return blocks;
}

Cond fixedOutcome(const Cond& c) { return cond::COr{cond::CNot{c}, cond::CTrue{}}; }

Cond testCondition(const BlockP& b) {
  // A constant test put back (see withFixedTestArms) lies between two instructions.
  if (b.row() % 2 != 0) return cond::CTrue{};
  Cond test = cond::CBlock{b};
  // Only an arm found again aims a test elsewhere than its instruction, which jumps forward
  // to where the test goes on either way.
  const auto* t = std::get_if<target::TBranch>(&b.target().v);
  const auto aimed = aimedRow(b);
  if (t == nullptr || !aimed || *aimed == t->jump || *aimed <= b.row()) return test;
  return fixedOutcome(test);
}

}  // namespace quorvex
