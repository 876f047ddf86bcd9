#include "flow/condition_merging.h"

#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "flow/branch_joining.h"
#include "flow/fixed_tests.h"
#include "flow/segments.h"
#include "loading/opcode_groups.h"

namespace quorvex {
namespace {

// ---- Blocks that change nothing about where an arm leads.
//
// A chained comparison `a < b < c` tests a < b with a copy of b kept under it (DUP_TOP,
// ROT_THREE, COMPARE_OP); where that test fails, a block of its own drops the copy (POP_TOP)
// before going where the whole chain's failure goes, and after the last comparison a lone
// JUMP_FORWARD passes over that block. Seen through these, the chain's tests share their
// outcomes as `a < b and b < c` would, and fold alike; the statement builder then finds the
// copy taken by the second comparison and rebuilds the chain.

const InstructionRun* instructionsOf(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  return basic != nullptr ? &basic->instructions : nullptr;
}

bool isJump(OpCode op) { return op == OpCode::JUMP_FORWARD || op == OpCode::JUMP_ABSOLUTE; }

// A block that only jumps: the graph after it is where it leads.
bool onlyJumps(const BlockP& b) {
  const auto* is = instructionsOf(b);
  return is != nullptr && is->size() == 1 && isJump(is->front().opcode);
}

}  // namespace

bool dropsOne(const BlockP& b) {
  const auto* is = instructionsOf(b);
  return is != nullptr && !is->empty() && is->size() <= 2 && (*is)[0].opcode == OpCode::POP_TOP &&
         (is->size() == 1 || isJump((*is)[1].opcode));
}

bool passesOver(Passage& passage, const BlockP& b) {
  if (passage.jump && onlyJumps(b)) return true;
  if (passage.drop && dropsOne(b)) {
    passage.drop = false;
    return true;
  }
  return false;
}

namespace {

// The last test of a condition (its rightmost block), and the test before that one.
const cond::CBlock* lastTest(const Cond& c) {
  return match(
      c, [](const cond::CBlock& b) { return &b; }, [](const cond::CTrue&) -> const cond::CBlock* { return nullptr; },
      [](const cond::CNot& n) { return lastTest(n.operand); }, [](const cond::CAnd& a) { return lastTest(a.right); },
      [](const cond::COr& o) { return lastTest(o.right); },
      [](const cond::CIf&) -> const cond::CBlock* { return nullptr; },
      [](const cond::CPrefixed& p) { return lastTest(p.test); });
}
const cond::CBlock* testBeforeLast(const Cond& c) {
  auto pair = [](const Cond& l, const Cond& r) { return is<cond::CBlock>(r) ? lastTest(l) : testBeforeLast(r); };
  return match(
      c, [](const cond::CBlock&) -> const cond::CBlock* { return nullptr; },
      [](const cond::CTrue&) -> const cond::CBlock* { return nullptr; },
      [](const cond::CNot& n) { return testBeforeLast(n.operand); },
      [&](const cond::CAnd& a) { return pair(a.left, a.right); }, [&](const cond::COr& o) { return pair(o.left, o.right); },
      [](const cond::CIf&) -> const cond::CBlock* { return nullptr; },
      [](const cond::CPrefixed& p) { return testBeforeLast(p.test); });
}

// Whether the test's instructions end (before its jump) with these opcodes.
bool endsWith(const cond::CBlock* test, std::initializer_list<OpCode> ops) {
  const auto* is = test != nullptr ? instructionsOf(test->block) : nullptr;
  if (is == nullptr || is->size() < ops.size() + 1) return false;
  std::size_t k = is->size() - 1 - ops.size();
  for (OpCode op : ops)
    if ((*is)[k++].opcode != op) return false;
  return true;
}

// A link of a chained comparison: its test keeps a copy of its right operand under its value.
bool keepsCopy(const cond::CBlock* test) {
  return endsWith(test, {OpCode::DUP_TOP, OpCode::ROT_THREE, OpCode::COMPARE_OP});
}

}  // namespace

Passage passageOf(const Cond& c) {
  const cond::CBlock* last = lastTest(c);
  const bool link = keepsCopy(last);
  const bool chainEnd = !link && endsWith(last, {OpCode::COMPARE_OP}) && keepsCopy(testBeforeLast(c));
  return {link || chainEnd, link};
}

namespace {

// The graph past the leading blocks the passage allows: a jump-only block, and once a block
// that drops one value.
Graph pastPassage(Graph g, Passage passage) {
  for (;;) {
    const auto* c = getIf<graph::GCons>(g);
    const auto* b = c != nullptr ? getIf<graph::GBlock>(c->first) : nullptr;
    if (b == nullptr || !passesOver(passage, b->block)) return g;
    g = c->rest;
  }
}

// A nested branch that may be absorbed: it keeps no value and its condition has no statement.
// A jump the passage allows before it is passed over.
const graph::GBranch* plainTest(const Graph& g, Passage passage) {
  const auto* b = getIf<graph::GBranch>(pastPassage(g, {passage.jump, false}));
  if (b == nullptr || b->flag.get()) return nullptr;
  const bool hasStmt = b->facts.conditionHasStmt ? *b->facts.conditionHasStmt : condHasStmt(b->condition.get());
  return hasStmt ? nullptr : b;
}

// Where the arm ARM of the nested branch N goes on when it only jumps forward over code that
// the test's other arm does not enter: the true arm of a conditional expression tested leaves
// so over the false arm (`(a or b) if c else d`: a holds where the arm `b` holds past its
// jump). (Where the other arm enters the code passed, as the else clause of `if b: pass`, the
// jump ends an if statement's arm; a jump to the next row passes over a constant arm that the
// compiler dropped, which the conditional expressions' rules read.) None elsewhere.
GraphStart pastJumpOver(const graph::GBranch& n, const Graph& arm) {
  const GraphStart none = SpecialRow{special::SRNone{}};
  const auto* c = getIf<graph::GCons>(arm);
  const auto* b = c != nullptr ? getIf<graph::GBlock>(c->first) : nullptr;
  if (b == nullptr || b->block.opcode() != OpCode::JUMP_FORWARD || !onlyJumps(b->block) || jumpsToNextRow(b->block)) {
    return none;
  }
  const auto to = blockJumpRow(b->block);
  const GraphStart other = graphFirstRow(arm.sharedNode() == n.fall.sharedNode() ? n.jump : n.fall);
  const auto* otherRow = std::get_if<std::int64_t>(&other);
  // (Where the other arm goes on where the jump lands, the test's outcome is fixed: see
  // foldFixedTest.)
  if (!to || (otherRow != nullptr && *otherRow > b->block.row() && *otherRow <= *to)) return none;
  return graphFirstRow(c->rest);
}

// Whether the outer arm, past its passage (OUTER), goes on at a continue to the loop head that
// the nested one-block test of N jumps to at once (its jump arm ARM: a back edge, or the end
// of a loop body's path). The optimiser sends a jump that lands on a `continue` on to the
// loop's head, except where the head's row needs a longer EXTENDED_ARG prefix than the jump
// has (a JUMP_FORWARD past 256 bytes, such as the one that drops a chained comparison's
// copy): tests that failed to that continue together then go on there apart.
bool continueAtHead(const Graph& outer, const graph::GBranch& n, const Graph& arm) {
  if (arm.sharedNode() != n.jump.sharedNode() || std::holds_alternative<std::int64_t>(graphFirstRow(arm))) return false;
  const auto* test = oneTest(n.condition.get());
  const auto* c = getIf<graph::GCons>(outer);
  const auto* b = getIf<graph::GBlock>(c != nullptr ? c->first : outer);
  const auto head = b != nullptr ? continueHead(b->block) : std::nullopt;
  return test != nullptr && head && blockJumpRow(test->block) == *head;
}

// The jump arm of a fold that absorbs N where the outer arm E goes on where N's test fails:
// N's own, or, where E goes on at a continue that N's test jumped past to the loop's head, E's
// continue (the other ways to it, as a later test's, then meet it there).
Graph failingArm(const Graph& e, Passage passage, const graph::GBranch& n) {
  const Graph past = pastPassage(e, passage);
  return continueAtHead(past, n, n.jump) ? past : n.jump;
}

// Whether OUTER starts where the arm ARM of the nested branch N does. The outer arm is walked
// before the nested one, and an outer arm that starts at or before N's test cannot start where
// N's arms do when those only hold later rows: N's arms (and the merging below them) are then
// not worked out. Each arm passes what the passage allows: the nested arm the jump after a
// chain that the outer or the nested condition ends, and the block that drops a copy only
// where both tests are links of one chain (both fail to that block, which the fold keeps in
// the nested arm: it drops the copy the nested test kept, as it did for the outer one).
bool sameStart(const Graph& outer, Passage passage, const graph::GBranch& n, const Graph& arm) {
  const GraphStart first = graphFirstRow(pastPassage(outer, passage));
  const auto* row = std::get_if<std::int64_t>(&first);
  if (row != nullptr && n.facts.laterArms && n.facts.conditionRow && *row <= *n.facts.conditionRow) return false;
  if (first == graphFirstRow(arm)) return true;
  if (continueAtHead(pastPassage(outer, passage), n, arm)) return true;
  // Only an arm that leads with a block a passage may pass can start elsewhere once passed.
  const Graph past = pastPassage(arm, {true, passage.drop});
  if (past.sharedNode() == arm.sharedNode()) return false;
  const Passage nested = passageOf(n.condition.get());
  if (first == graphFirstRow(pastPassage(arm, {passage.jump || nested.jump, passage.drop && nested.drop}))) return true;
  const GraphStart over = pastJumpOver(n, arm);
  return std::holds_alternative<std::int64_t>(over) && first == over;
}

// Whether the arms of a test go on at the same row, past blocks that only jump and, after a
// chained comparison, the block that drops the copy it keeps: the arms of a test whose outcome
// is fixed.
bool startAlike(const Graph& a, const Graph& b, Passage p) {
  return graphFirstRow(pastPassage(a, {true, p.jump})) == graphFirstRow(pastPassage(b, {true, p.jump}));
}

}  // namespace

std::optional<SplitCondition> splitAt(const Cond& c, std::int64_t row) {
  auto split = [&](bool conjunction, const Cond& left, const Cond& right) -> std::optional<SplitCondition> {
    if (condFirstRow(right) == row) return SplitCondition{conjunction, left, right};
    const auto inner = splitAt(right, row);
    if (!inner || inner->conjunction != conjunction) return std::nullopt;
    Cond joined = conjunction ? Cond(cond::CAnd{left, inner->left}) : Cond(cond::COr{left, inner->left});
    return SplitCondition{conjunction, std::move(joined), inner->right};
  };
  if (const auto* a = getIf<cond::CAnd>(c)) return split(true, a->left, a->right);
  if (const auto* o = getIf<cond::COr>(c)) return split(false, o->left, o->right);
  return std::nullopt;
}

namespace {

// Whether the place is one: a path that ends goes on nowhere.
bool somewhere(const GraphStart& place) {
  const auto* s = std::get_if<SpecialRow>(&place);
  return s == nullptr || !is<special::SRNone>(*s);
}

bool fixedArm(const ArmTest& a) { return a.hold == a.fail && pureTest(a.test); }

// joinArms without splitting an arm. SHARED: the true arm's tests may end with the false
// arm's (the reading of last resort, see joinArms).
std::optional<ArmsJoined> joinWhole(const Cond& c, const ArmTest& x, const ArmTest& y, bool shared = false) {
  if (!somewhere(x.hold) || !somewhere(x.fail) || !somewhere(y.hold) || !somewhere(y.fail)) return std::nullopt;
  const auto xFirst = condFirstRow(x.test);
  const auto xLast = condLastRow(x.test);
  const auto yFirst = condFirstRow(y.test);
  if (!xFirst || !xLast || !yFirst || *xFirst >= *yFirst || (!shared && *xLast >= *yFirst)) return std::nullopt;
  const bool xFixed = fixedArm(x);
  const bool yFixed = fixedArm(y);
  if (x.hold != y.hold) return std::nullopt;
  if (xFixed && yFixed) return ArmsJoined{cond::CIf{c, fixedOutcome(x.test), fixedOutcome(y.test)}, y.hold, y.hold};
  if (xFixed) return ArmsJoined{cond::CIf{c, fixedOutcome(x.test), y.test}, y.hold, y.fail};
  if (yFixed) return ArmsJoined{cond::CIf{c, x.test, fixedOutcome(y.test)}, x.hold, x.fail};
  if (x.fail != y.fail) return std::nullopt;
  return ArmsJoined{cond::CIf{c, x.test, y.test}, y.hold, y.fail};
}

// The arm A split where it goes on at the place TO (a row), its first part as an arm of its
// own that goes on at R where A's test would.
struct SplitArm {
  ArmTest first;
  SplitCondition parts;
};
std::optional<SplitArm> splitArm(const ArmTest& a, const GraphStart& to) {
  const auto* row = std::get_if<std::int64_t>(&to);
  if (row == nullptr) return std::nullopt;
  auto parts = splitAt(a.test, *row);
  if (!parts) return std::nullopt;
  // `l and r`: l holds at r, fails where a fails; `l or r`: l holds where a holds, fails at r.
  ArmTest first = parts->conjunction ? ArmTest{parts->left, to, a.fail} : ArmTest{parts->left, a.hold, to};
  return SplitArm{std::move(first), std::move(*parts)};
}

ArmsJoined joinedWith(const ArmsJoined& j, const SplitArm& s, const ArmTest& whole) {
  Cond c = s.parts.conjunction ? Cond(cond::CAnd{j.condition, s.parts.right}) : Cond(cond::COr{j.condition, s.parts.right});
  return ArmsJoined{std::move(c), whole.hold, whole.fail};
}

}  // namespace

std::optional<ArmsJoined> joinArms(const Cond& c, const ArmTest& x, const ArmTest& y, bool shareTests) {
  if (auto j = joinWhole(c, x, y)) return j;
  // Y took the test that X goes on with: X holds there (`and`), or fails there (`or`).
  for (const GraphStart& to : {x.hold, x.fail}) {
    if (auto s = splitArm(y, to)) {
      if (auto j = joinWhole(c, x, s->first); j && (s->parts.conjunction ? j->hold : j->fail) == to) {
        return joinedWith(*j, *s, y);
      }
    }
  }
  for (const GraphStart& to : {y.hold, y.fail}) {
    if (auto s = splitArm(x, to)) {
      if (auto j = joinWhole(c, s->first, y); j && (s->parts.conjunction ? j->hold : j->fail) == to) {
        return joinedWith(*j, *s, x);
      }
    }
  }
  // Last, arms that share tests: each path still runs the tests it ran, once, so the text
  // means what the code does, though the compiler would share no code between the arms.
  if (shareTests) return joinWhole(c, x, y, true);
  return std::nullopt;
}

namespace {

// ---- Conditional expressions as tests.
//
// `if (x if c else y):` tests c, then x or y, each with a conditional jump to where the whole
// test fails; x's fall-through leaves over y with a jump to where it holds. A constant arm
// that is true has no test (the compiler drops it): the true arm is then only that jump, the
// false arm nothing, so c's failure goes straight where the test holds, and x's jump over the
// false arm lands on the row after it (where an if statement's arm would jump past more code).

// Whether THEN starts with an if statement's jump over the clauses after it, which reaches
// where FALL goes only past FALL's own jump (see forwardJumpElsewhere).
bool ifArmJump(const Graph& then, const Graph& fall) {
  const auto* c = getIf<graph::GCons>(then);
  const auto* b = c != nullptr ? getIf<graph::GBlock>(c->first) : nullptr;
  const GraphStart start = graphFirstRow(fall);
  const auto* row = std::get_if<std::int64_t>(&start);
  return b != nullptr && row != nullptr && forwardJumpElsewhere(b->block, *row);
}

// Whether the graph starts with a block that only jumps.
bool startsWithJump(const Graph& g) {
  const auto* c = getIf<graph::GCons>(g);
  const auto* b = c != nullptr ? getIf<graph::GBlock>(c->first) : nullptr;
  return b != nullptr && onlyJumps(b->block);
}

}  // namespace

bool lastComparison(const Cond& c) { return endsWith(oneTest(c), {OpCode::COMPARE_OP}); }

const cond::CBlock* oneTest(const Cond& c) {
  const auto* p = getIf<cond::CPrefixed>(c);
  return getIf<cond::CBlock>(p != nullptr ? p->test : c);
}

std::optional<std::int64_t> continueHead(const BlockP& b) {
  const auto* is = instructionsOf(b);
  if (is == nullptr || is->size() != 1 || is->front().opcode != OpCode::CONTINUE_LOOP) return std::nullopt;
  return is->front().argument;
}

bool dropsChainCopy(const BlockP& b) {
  const auto* is = instructionsOf(b);
  return is != nullptr && (is->size() == 2 || (is->size() == 3 && isJump((*is)[2].opcode))) &&
         (*is)[0].opcode == OpCode::ROT_TWO && (*is)[1].opcode == OpCode::POP_TOP;
}

bool endsStatement(const BlockP& b) {
  // A record of a statement the regions made (a try, with or for statement) is the whole of it.
  const auto* basic = getIf<block::BBasic>(b.block());
  if (basic == nullptr) return true;
  const InstructionRun* is = &basic->instructions;
  if (is->empty()) return false;
  std::size_t k = is->size() - 1;
  if (isJump((*is)[k].opcode)) {
    if (k == 0) return false;
    --k;
  }
  switch ((*is)[k].opcode) {
    case OpCode::STORE_ATTR: case OpCode::STORE_DEREF: case OpCode::STORE_FAST: case OpCode::STORE_GLOBAL:
    case OpCode::STORE_NAME: case OpCode::STORE_SUBSCR: case OpCode::DELETE_ATTR: case OpCode::DELETE_DEREF:
    case OpCode::DELETE_FAST: case OpCode::DELETE_GLOBAL: case OpCode::DELETE_NAME: case OpCode::DELETE_SUBSCR:
    case OpCode::RETURN_VALUE: case OpCode::RAISE_VARARGS: case OpCode::BREAK_LOOP: case OpCode::CONTINUE_LOOP:
    case OpCode::POP_BLOCK: case OpCode::POP_EXCEPT: case OpCode::END_FINALLY:
      return true;
    case OpCode::POP_TOP:
      // (A block that only drops a value drops a chain's copy where a link failed, as ROT_TWO and
      // POP_TOP do in a value.)
      return k > 0 && (*is)[k - 1].opcode != OpCode::ROT_TWO;
    default:
      return false;
  }
}

bool jumpsToNextRow(const BlockP& b) {
  const auto* is = instructionsOf(b);
  const auto target = blockJumpRow(b);
  return is != nullptr && is->size() == 1 && is->front().opcode == OpCode::JUMP_FORWARD && target &&
         *target == is->front().row + 2;
}

bool forwardJumpElsewhere(const BlockP& b, std::int64_t row) {
  const auto* is = instructionsOf(b);
  const auto target = blockJumpRow(b);
  return is != nullptr && is->size() == 1 && is->front().opcode == OpCode::JUMP_FORWARD && target && *target != row;
}

namespace {

// Whether the graph starts with a jump to the row right after it: where a conditional
// expression's true arm leaves over a false arm that the compiler dropped.
bool startsWithJumpToNext(const Graph& g) {
  const auto* c = getIf<graph::GCons>(g);
  const auto* b = c != nullptr ? getIf<graph::GBlock>(c->first) : nullptr;
  return b != nullptr && jumpsToNextRow(b->block);
}

// Whether the graph's jump to the next row lands where OTHER starts.
bool jumpsToNextWhere(const Graph& g, const Graph& other) {
  if (!startsWithJumpToNext(g)) return false;
  const GraphStart x = graphFirstRow(getIf<graph::GCons>(g)->rest);
  if (const auto* s = std::get_if<SpecialRow>(&x); s != nullptr && is<special::SRNone>(*s)) return false;
  return x == graphFirstRow(other);
}

// The graph past its leading blocks that only jump: where a conditional expression's arms
// lead (the arms' own jumps, as after a chain, stand for nothing the fold keeps).
Graph pastJumps(const Graph& g) { return pastPassage(g, {true, false}); }

// Where the graph goes on, past the blocks that only jump.
GraphStart placeOf(const Graph& g) { return graphFirstRow(pastJumps(g)); }

// Whether both graphs, past the blocks that only jump, start at one row or back edge.
bool leadToOnePlace(const Graph& a, const Graph& b) {
  const GraphStart x = placeOf(a);
  return somewhere(x) && x == placeOf(b);
}

// A plain test where the graph starts (see plainTest), not passing over any block.
const graph::GBranch* plainTestHere(const Graph& g) { return plainTest(g, {false, false}); }

// The true arm of a conditional expression whose test is C: past the jump after a chain that
// C ends (one block: the arm's own jump may follow).
Graph trueArm(const Graph& t, Passage p) {
  if (!p.jump || !startsWithJump(t) || startsWithJumpToNext(t)) return t;
  return getIf<graph::GCons>(t)->rest;
}

std::optional<BranchParts> conditionalTest(const Cond& c, Passage p, const Graph& t, const Graph& e,
                                           bool shareTests = false) {
  // A conditional expression's test keeps no copy for its arms (as a chain's link does for the
  // next comparison).
  if (keepsValue(c) || p.drop) return std::nullopt;
  const Graph then = trueArm(t, p);
  const Graph otherwise = pastPassage(e, p);
  const graph::GBranch* x = plainTestHere(then);
  const graph::GBranch* y = plainTestHere(otherwise);
  if (x != nullptr && y != nullptr) {
    const GraphStart places[] = {placeOf(x->fall), placeOf(x->jump), placeOf(y->fall), placeOf(y->jump)};
    // (Where they do not join, the false arm may be a test after the conditional expression,
    // whose true arm the compiler dropped: see below.)
    if (const auto joined =
            joinArms(c, {x->condition.get(), places[0], places[1]}, {y->condition.get(), places[2], places[3]},
                     shareTests)) {
      // The graphs from those places: the arms' own, past their lone jumps.
      const Graph arms[] = {x->fall, x->jump, y->fall, y->jump};
      auto from = [&](const GraphStart& place) {
        for (int k = 3; k >= 0; --k) {
          if (places[k] == place) return pastJumps(arms[k]);
        }
        return pastJumps(arms[2]);
      };
      return BranchParts{joined->condition, from(joined->hold), from(joined->fail)};
    }
  }
  // `True if c else y`
  if (y != nullptr && startsWithJump(then) && leadToOnePlace(then, y->fall) && !ifArmJump(then, y->fall)) {
    return BranchParts{cond::CIf{c, cond::CTrue{}, y->condition.get()}, pastJumps(y->fall), pastJumps(y->jump)};
  }
  // `x if c else True`
  if (x != nullptr && jumpsToNextWhere(x->fall, otherwise)) {
    return BranchParts{cond::CIf{c, x->condition.get(), cond::CTrue{}}, otherwise, pastJumps(x->jump)};
  }
  // `True if c else True`: the test always holds. Both arms go on where the code after it
  // starts, so that branches around it still meet there.
  if (jumpsToNextWhere(then, otherwise)) {
    return BranchParts{cond::CIf{c, cond::CTrue{}, cond::CTrue{}}, otherwise, otherwise};
  }
  return std::nullopt;
}

// A test before a conditional expression's own test, going where that test or one of its arms
// starts: the conditional expression folded below it (its test the last part of a longer one,
// as `x if a and b else y` or a chain's last comparison) takes it into its test. NESTED is the
// arm that may hold the conditional expression, OTHER the other arm, past their passages; the
// nested condition is read only where OTHER starts with a test past the nested one's (where
// a conditional expression's arms start). NESTED_FIRST: the nested test follows the outer test C
// where C holds (else where it fails); the condition made (only where the rule applies) tests C
// so that OTHER starting at the false arm is `C and test`, at the true arm `not C or test`.
std::optional<BranchParts> widenInto(const Graph& nested, const Graph& other, const Cond& c, bool nestedFirst) {
  const graph::GBranch* n = plainTestHere(nested);
  if (n == nullptr || getIf<graph::GBranch>(other) == nullptr) return std::nullopt;
  const GraphStart start = graphFirstRow(other);
  const auto* row = std::get_if<std::int64_t>(&start);
  if (row == nullptr || (n->facts.laterArms && n->facts.conditionRow && *row <= *n->facts.conditionRow)) {
    return std::nullopt;
  }
  // (A prefix computes the operands of the conditional expression's test.)
  const auto* prefixed = getIf<cond::CPrefixed>(n->condition.get());
  const auto* inner = getIf<cond::CIf>(prefixed != nullptr ? prefixed->test : n->condition.get());
  if (inner == nullptr) return std::nullopt;
  auto startsAt = [&](const Cond& arm) {
    const std::optional<std::int64_t> first = condFirstRow(arm);
    return first && *first == *row;
  };
  const Cond test = prefixed != nullptr ? Cond(cond::CPrefixed{prefixed->prefix, inner->test}) : inner->test;
  if (startsAt(inner->otherwise)) {
    const Cond andTest = nestedFirst ? c : Cond(cond::CNot{c});
    return BranchParts{cond::CIf{cond::CAnd{andTest, test}, inner->then, inner->otherwise}, n->fall, n->jump};
  }
  if (startsAt(inner->then)) {
    const Cond orTest = nestedFirst ? Cond(cond::CNot{c}) : c;
    return BranchParts{cond::CIf{cond::COr{orTest, test}, inner->then, inner->otherwise}, n->fall, n->jump};
  }
  return std::nullopt;
}

std::optional<BranchParts> widenedConditionalTest(const Cond& c, Passage p, const Graph& t, const Graph& e) {
  // (A chain's link may go before the conditional expression's test: the copy it keeps is the
  // test's to take.)
  if (keepsValue(c)) return std::nullopt;
  const Graph then = pastPassage(t, {p.jump, false});
  const Graph otherwise = pastPassage(e, p);
  // c holds, then the nested test: `x if c and q else y`; c fails to x: `x if not c or q else y`.
  if (auto parts = widenInto(then, otherwise, c, true)) return parts;
  return widenInto(otherwise, then, c, false);
}

}  // namespace

namespace {

// ---- An and/or test whose last part the other arm starts with.
//
// Each arm is merged before the branch that holds it, so in `a and b or c` the test b has
// taken c (`b or c`) before a meets it: a holds at `b or c` and fails at c, which is the last
// part of that test. The nested test splits there, and C takes its first part: `(a and b) or
// c`. (A conditional expression's arms never share a test: see joinArms.)
std::optional<std::int64_t> startRow(const Graph& g) {
  const GraphStart start = graphFirstRow(g);
  const auto* row = std::get_if<std::int64_t>(&start);
  return row != nullptr ? std::optional<std::int64_t>(*row) : std::nullopt;
}

// Whether the part at ROW may be a later part of the test of N (its arms only hold later rows
// than its test, and so does its test: a part of it at or before its first row is none).
bool laterPart(const graph::GBranch& n, std::int64_t row) {
  return !n.facts.conditionRow || row > *n.facts.conditionRow;
}

std::optional<BranchParts> regrouped(const Cond& c, Passage p, const Graph& t, const Graph& e) {
  // (A chain's link keeps a copy for the next comparison: it stays where rule 1 puts it.)
  if (p.drop) return std::nullopt;
  // Only an and/or test splits.
  auto splits = [](const graph::GBranch* n) {
    return n != nullptr && (is<cond::CAnd>(n->condition.get()) || is<cond::COr>(n->condition.get()));
  };
  if (getIf<graph::GBranch>(pastPassage(t, p)) != nullptr) {
    if (const auto* n = plainTest(t, p)) {
      const auto row = startRow(pastPassage(e, p));
      if (auto s = row && laterPart(*n, *row) && splits(n) ? splitAt(n->condition.get(), *row) : std::nullopt) {
        // c holds, then the first part; c fails to the last part.
        Cond joined = s->conjunction ? Cond(cond::CAnd{cond::COr{cond::CNot{c}, s->left}, s->right})
                                     : Cond(cond::COr{cond::CAnd{c, s->left}, s->right});
        return BranchParts{std::move(joined), n->fall, n->jump};
      }
    }
  }
  if (getIf<graph::GBranch>(pastPassage(e, p)) != nullptr) {
    if (const auto* n = plainTest(e, p)) {
      const auto row = startRow(pastPassage(t, p));
      if (auto s = row && laterPart(*n, *row) && splits(n) ? splitAt(n->condition.get(), *row) : std::nullopt) {
        Cond joined = s->conjunction ? Cond(cond::CAnd{cond::COr{c, s->left}, s->right})
                                     : Cond(cond::COr{cond::CAnd{cond::CNot{c}, s->left}, s->right});
        return BranchParts{std::move(joined), n->fall, n->jump};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool jumpsOnTrueTest(const Cond& c) {
  const auto* b = getIf<cond::CBlock>(c);
  return b != nullptr && jumpsOnTrue(b->block.opcode());
}

bool keepsValue(const Cond& c) {
  // A prefix computes the tested value; its own jumps keep values the value is made of.
  if (const auto* p = getIf<cond::CPrefixed>(c)) return keepsValue(p->test);
  const BlockP* first = condFirstBlock(c);
  return first != nullptr && inGroup(first->opcode(), valueJumpOps);
}

BranchParts foldBranchCondition(const Cond& c, const Graph& t, const Graph& e) {
  const Passage p = passageOf(c);
  if (getIf<graph::GBranch>(pastPassage(t, {p.jump, false})) != nullptr) {
    // Rules 1 and 2 each repeat the cheap tests before their two walks to a first row. Where
    // both hold (the nested test goes one place either way), a link of a chain is read as
    // `and` with the next one: its failure drops the copy it kept, the chain's failure. A next
    // comparison that jumps when true (`a < b < c or True`) is read by rule 1, as the negated
    // chain its jump makes.
    if (p.drop) {
      if (const auto* n = plainTest(t, p); n != nullptr && !jumpsOnTrueTest(n->condition.get()) &&
                                           sameStart(e, p, *n, n->jump)) {
        return {cond::CAnd{c, n->condition.get()}, n->fall, failingArm(e, p, *n)};
      }
    }
    if (const auto* n = plainTest(t, p); n != nullptr && sameStart(e, p, *n, n->fall)) {
      return {cond::COr{cond::CNot{c}, n->condition.get()}, n->fall, n->jump};
    }
    if (const auto* n = plainTest(t, p); n != nullptr && sameStart(e, p, *n, n->jump)) {
      return {cond::CAnd{c, n->condition.get()}, n->fall, failingArm(e, p, *n)};
    }
  }
  if (getIf<graph::GBranch>(pastPassage(e, {p.jump, false})) != nullptr) {
    if (const auto* n = plainTest(e, p); n != nullptr && sameStart(t, p, *n, n->fall)) {
      return {cond::COr{c, n->condition.get()}, n->fall, n->jump};
    }
    if (const auto* n = plainTest(e, p); n != nullptr && sameStart(t, p, *n, n->jump)) {
      return {cond::CAnd{cond::CNot{c}, n->condition.get()}, n->fall, failingArm(t, p, *n)};
    }
  }
  if (auto parts = regrouped(c, p, t, e)) return std::move(*parts);
  if (auto parts = conditionalTest(c, p, t, e)) return std::move(*parts);
  if (auto parts = widenedConditionalTest(c, p, t, e)) return std::move(*parts);
  BranchParts fixed = foldFixedTest(c, t, e);
  if (fixed.condition.identity() != c.identity()) return fixed;
  // The reading of last resort: a conditional expression whose arms share tests.
  if (auto parts = conditionalTest(c, p, t, e, true)) return std::move(*parts);
  return fixed;
}

BranchParts foldFixedTest(const Cond& c, const Graph& t, const Graph& e) {
  // A test whose arms start alike has a fixed outcome (`x or True`, see fixed_tests.h); it
  // goes on with whatever follows it, so it joins the test before it or the one after it with
  // `and`, where the later one evaluates its value alone. Value-keeping branches never hold
  // such a test. A fixed test whose arms meet only past a jump ends the first arm of a
  // conditional expression in a test (`(x or True) if c else d`): it stays in that arm.
  const Passage p = passageOf(c);
  if (getIf<graph::GBranch>(pastPassage(t, {p.jump, false})) != nullptr && !keepsValue(c)) {
    const auto* n = plainTest(t, p);
    if (n != nullptr && graphFirstRow(n->fall) == graphFirstRow(n->jump) && pureTest(n->condition.get())) {
      return {cond::CAnd{c, fixedOutcome(n->condition.get())}, n->fall, e};
    }
    if (n != nullptr && startAlike(t, e, p) && pureTest(n->condition.get())) {
      return {cond::CAnd{fixedOutcome(c), n->condition.get()}, n->fall, n->jump};
    }
  }
  return {c, t, e};
}

BranchParts foldConditionalTest(const BranchParts& parts) {
  const Passage p = passageOf(parts.condition);
  if (auto folded = conditionalTest(parts.condition, p, parts.fall, parts.jump)) return std::move(*folded);
  if (auto folded = widenedConditionalTest(parts.condition, p, parts.fall, parts.jump)) return std::move(*folded);
  return parts;
}

namespace {

// ---- Tested values whose computation branches.
//
// `while [a or b]:` computes the tested value with a branch of its own (a value-keeping jump,
// or a conditional expression's jumps) before the test that pops it: the branch's arms meet
// again, with nothing but parts of the value between, at the test or at more of the value
// before it. Such a branch starts a test: the records of the value up to the test's block are
// its prefix (CPrefixed), so that the test stands whole where a loop's or an and/or's does.

// A block that can be part of a value: a basic block without statements, loop set-up or end,
// or the one that drops the copy a chained comparison's value kept where a link failed.
bool valueBlock(const graph::GBlock& b) {
  return (!b.loop && !b.block.hasStmt() && getIf<block::BBasic>(b.block.block()) != nullptr &&
          b.block.opcode() != OpCode::SETUP_LOOP && !startsWithPopBlock(b.block)) ||
         dropsChainCopy(b.block);
}

// How far a walk over the parts of a value goes: where it stops, and whether it passed
// anything that computes (not only jumps).
struct ValueWalk {
  Graph at;
  bool computes;
};

// The ends found so far in one search, per branch node: arms that nest and/or tests are
// shared by many paths (`(a and b) or (c and d) or …`), each walked once.
using ValueEnds = std::unordered_map<const GraphNode*, std::optional<Graph>>;

std::optional<Graph> valueEnd(const graph::GBranch& n, ValueEnds& ends, bool first = false);

// Whether the branch is the last comparison of a chain: it goes on past a lone jump where it
// holds (over the block that drops the chain's copy where a link failed).
bool chainEnd(const graph::GBranch& n) { return startsWithJump(n.fall) && lastComparison(n.condition.get()); }

// AFTER_LINK: the walk starts where a link of a chain holds, so the chain's last comparison is
// part of the value; elsewhere a chain's last comparison ends the walk (its first link is
// not in it: `a < b < (c if d else e)` is an operand of the chain's last comparison).
ValueWalk walkValue(Graph g, ValueEnds& ends, bool afterLink = false) {
  bool computes = false;
  for (;;) {
    if (const auto* c = getIf<graph::GCons>(g)) {
      const auto* b = getIf<graph::GBlock>(c->first);
      if (b == nullptr || !valueBlock(*b)) return {g, computes};
      computes = computes || !onlyJumps(b->block);
      g = c->rest;
      continue;
    }
    const auto* n = getIf<graph::GBranch>(g);
    if (n == nullptr || (!afterLink && chainEnd(*n))) return {g, computes};
    const GraphNode* key = g.sharedNode().get();
    auto known = ends.find(key);
    if (known == ends.end()) known = ends.emplace(key, valueEnd(*n, ends)).first;
    const std::optional<Graph> end = known->second;
    if (!end) return {g, computes};
    computes = true;
    g = *end;
  }
}

// Where the arms of a branch that computes a value meet (the graph from there): its test makes
// no statement, both arms are parts of a value up to one row, and each computes something
// there (a value-keeping jump's arm keeps the tested value instead).
std::optional<Graph> valueEnd(const graph::GBranch& n, ValueEnds& ends, bool first) {
  // (The true arm computes a part of the value first: most tests' arms start with a statement.)
  if (const auto* c = getIf<graph::GCons>(n.fall)) {
    if (const auto* b = getIf<graph::GBlock>(c->first); b == nullptr || !valueBlock(*b)) return std::nullopt;
  }
  if (!first && (n.facts.conditionHasStmt ? *n.facts.conditionHasStmt : condHasStmt(n.condition.get()))) {
    return std::nullopt;
  }
  // A value does not start at a chain's last comparison (its first link starts it).
  if (first && chainEnd(n)) return std::nullopt;
  // A test whose ways go on at one row at once (past lone jumps) has a fixed outcome: it
  // computes no part of a value, whatever follows.
  if (graphFirstRow(n.fall) == graphFirstRow(n.jump) || (startsWithJump(n.fall) && leadToOnePlace(n.fall, n.jump))) {
    return std::nullopt;
  }
  // A link of a chain goes on to the next comparison where it holds; where it fails, a block
  // drops its copy (the chain's value is false) before the value goes on.
  const bool link = passageOf(n.condition.get()).drop;
  const ValueWalk a = walkValue(n.fall, ends, link);
  if (!a.computes) return std::nullopt;
  const auto* failed = getIf<graph::GCons>(n.jump);
  const auto* drop = link && failed != nullptr ? getIf<graph::GBlock>(failed->first) : nullptr;
  const bool dropped = drop != nullptr && dropsOne(drop->block);
  const ValueWalk b = walkValue(dropped ? failed->rest : n.jump, ends);
  if (!b.computes && !dropped && !n.flag.get()) return std::nullopt;
  const GraphStart row = graphFirstRow(a.at);
  if (!std::holds_alternative<std::int64_t>(row) || row != graphFirstRow(b.at)) return std::nullopt;
  return b.at;
}

// The graph of the parts of a value before row END (where its test starts), on every path.
Graph valueBefore(const Graph& g, std::int64_t end) {
  const GraphStart start = graphFirstRow(g);
  if (const auto* row = std::get_if<std::int64_t>(&start); row != nullptr && *row >= end) return graph::GNone{};
  return match(
      g, [&](const graph::GNone&) { return g; }, [&](const graph::GRevisit&) { return g; },
      [&](const graph::GBlock&) { return g; }, [&](const graph::GLoop&) { return g; },
      [&](const graph::GCons& c) -> Graph { return graph::GCons{valueBefore(c.first, end), valueBefore(c.rest, end)}; },
      [&](const graph::GBranch& b) -> Graph {
        return graph::GBranch{b.flag, b.condition, valueBefore(b.fall, end), valueBefore(b.jump, end), b.facts};
      });
}

// The value's graph before its test, and the test, where the branch G (which is B) starts a
// tested value.
struct PrefixedTest {
  Graph prefix;
  Graph test;
};

std::optional<PrefixedTest> prefixedTest(const Graph& g, const graph::GBranch& b) {
  ValueEnds ends;
  // The statements of the first test's block come before the value (the builder puts them
  // before the test).
  auto end = valueEnd(b, ends, true);
  if (!end) return std::nullopt;
  const ValueWalk rest = walkValue(*end, ends);
  const auto* t = getIf<graph::GBranch>(rest.at);
  if (t == nullptr || t->flag.get()) return std::nullopt;
  if (t->facts.conditionHasStmt ? *t->facts.conditionHasStmt : condHasStmt(t->condition.get())) return std::nullopt;
  const GraphStart row = graphFirstRow(rest.at);
  return PrefixedTest{valueBefore(g, std::get<std::int64_t>(row)), rest.at};
}

Graph mergeShared(const std::shared_ptr<NodeMemo>& memo, const Graph& g);

// The merged branch B (the node G): the fold on the arms as built, then (on the merged arms)
// the second fold. AT_STATEMENT: the branch starts where the stack holds nothing of an
// expression, and so do the arms of its tests that pop their value and keep no copy.
GraphMade mergedBranch(const std::shared_ptr<NodeMemo>& memo, const graph::GBranch& b, bool atStatement);

}  // namespace

BranchParts foldedFurther(BranchParts parts) {
  // Each fold absorbs a nested branch; a few more rounds reach all that the arms merged below
  // left for this one (`a and [b or c] or (d if e else 1)`: `a and [b or c]` goes on at the
  // conditional expression, which the or takes).
  for (int round = 0; round < kFurtherFolds; ++round) {
    BranchParts next = foldBranchCondition(parts.condition, parts.fall, parts.jump);
    if (next.condition.identity() == parts.condition.identity()) break;
    parts = std::move(next);
  }
  return parts;
}

namespace {

// The test of a tested value, its prefix's branches merged and joined on their own and taken
// into the condition of the test (merged as a branch at a statement's level).
BranchParts prefixedParts(const std::shared_ptr<NodeMemo>& memo, const PrefixedTest& p) {
  Blocks prefix = graphToBlocks(joinBranches(mergeConditions(p.prefix)));
  // The test pops the value the prefix made: its arms start where the prefix started (a
  // chain's link keeps its copy there, and its next comparison may test a value of its own).
  const GraphMade test = mergedBranch(memo, std::get<graph::GBranch>(p.test.node().v), true);
  const auto& t = std::get<graph::GBranch>(test.node()->v);
  return BranchParts{cond::CPrefixed{std::move(prefix), t.condition.get()}, t.fall, t.jump};
}

// mergeConditions of a graph that starts where the stack holds nothing of an expression (a
// loop's head, or an arm of a test there that pops its value and keeps no copy): a branch
// there that starts a tested value is that test. (Elsewhere a value computed with branches
// may be an operand of more, as the middle of a chain is, or of a display.)
Graph mergeAtStatement(const std::shared_ptr<NodeMemo>& memo, const Graph& g) {
  if (madeLeaf(g)) return g;
  return Graph::later([memo, g]() -> GraphMade {
    NodeMemo& own = memo->companion();
    if (auto done = own.findNode(g)) return GraphMade(std::move(done));
    const auto* b = getIf<graph::GBranch>(g);
    if (b == nullptr) return mergeShared(memo, g);
    auto p = prefixedTest(g, *b);
    if (!p) {
      GraphMade merged = mergedBranch(memo, *b, true);
      own.keep(g, merged.node());
      return merged;
    }
    const BranchParts parts = prefixedParts(memo, *p);
    graph::BranchFacts facts = b->facts;
    if (!facts.conditionRow) facts.conditionRow = condFirstRow(b->condition.get());
    if (!facts.conditionHasStmt) facts.conditionHasStmt = condHasStmt(b->condition.get());
    GraphMade merged =
        graph::GBranch{LazyFlag::ready(false), LazyCond::ready(parts.condition), parts.fall, parts.jump, facts};
    own.keep(g, merged.node());
    return merged;
  });
}

// mergeAtStatement of an arm of TEST, past a lone jump that starts the arm where the test
// leaves the stack as it found it (a chained comparison's last test goes on past one): the
// jump leaves the stack as it is.
Graph mergeAfterJump(const std::shared_ptr<NodeMemo>& memo, const Graph& g, const Cond& test) {
  const auto* c = getIf<graph::GCons>(g);
  const auto* first = c != nullptr ? getIf<graph::GBlock>(c->first) : nullptr;
  if (first == nullptr || !onlyJumps(first->block) || !pureTest(test)) return mergeAtStatement(memo, g);
  return graph::GCons{c->first, mergeAtStatement(memo, c->rest)};
}

// Whether the graph is a block that sets up a loop.
bool setsUpLoop(const Graph& g) {
  const auto* b = getIf<graph::GBlock>(g);
  return b != nullptr && b->loop.has_value();
}

// Whether the graph is a block that ends a statement.
bool endsStatementBlock(const Graph& g) {
  const auto* b = getIf<graph::GBlock>(g);
  return b != nullptr && endsStatement(b->block);
}

GraphMade mergedBranch(const std::shared_ptr<NodeMemo>& memo, const graph::GBranch& b, bool atStatement) {
  OnDemand<BranchParts> parts([memo, b, atStatement] {
    BranchParts first = foldBranchCondition(b.condition.get(), b.fall, b.jump);
    // A test that the first fold completed (a chain's last comparison) may be a conditional
    // expression's, whose arms are read before merging makes them part of a longer test (the
    // false arm of `(x if a < b < c else y) or z` takes z).
    if (first.condition.identity() != b.condition.get().identity()) first = foldConditionalTest(first);
    // (A chain's link keeps a copy of its right operand for the next comparison, which the
    // builder finds under a prefix's value: the chain is rebuilt all the same.)
    const bool popped = atStatement && !keepsValue(first.condition);
    auto arm = [&](const Graph& x) { return !popped ? mergeShared(memo, x) : mergeAfterJump(memo, x, first.condition); };
    BranchParts second = foldBranchCondition(first.condition, arm(first.fall), arm(first.jump));
    // A test that the second fold completed (the last comparison of a chain) may be a
    // conditional expression's, or have a fixed outcome and join the test after it.
    if (second.condition.identity() == first.condition.identity()) return second;
    BranchParts third = foldConditionalTest(second);
    BranchParts folded = third.condition.identity() != second.condition.identity()
                             ? std::move(third)
                             : foldFixedTest(second.condition, second.fall, second.jump);
    return foldedFurther(std::move(folded));
  });
  graph::BranchFacts facts = b.facts;
  if (!facts.conditionRow) facts.conditionRow = condFirstRow(b.condition.get());
  if (!facts.conditionHasStmt) facts.conditionHasStmt = condHasStmt(b.condition.get());
  return graph::GBranch{b.flag, LazyCond([parts] { return parts.get().condition; }),
                        Graph::later([parts]() -> GraphMade { return parts.get().fall; }),
                        Graph::later([parts]() -> GraphMade { return parts.get().jump; }), facts};
}

// mergeConditions, a part that several paths share merged once (see NodeMemo).
Graph mergeShared(const std::shared_ptr<NodeMemo>& memo, const Graph& g) {
  if (madeLeaf(g)) return g;
  return Graph::later([memo, g]() -> GraphMade {
    if (auto done = memo->findNode(g)) return GraphMade(std::move(done));
    GraphMade merged = match(
        g, [&](const graph::GNone&) -> GraphMade { return g; }, [&](const graph::GRevisit&) -> GraphMade { return g; },
        [&](const graph::GBlock&) -> GraphMade { return g; }, [&](const graph::GLoop&) -> GraphMade { return g; },
        [&](const graph::GCons& c) -> GraphMade {
          // A loop's head starts at a statement's level, and so does what follows a statement.
          if (setsUpLoop(c.first) || endsStatementBlock(c.first)) {
            return graph::GCons{c.first, mergeAtStatement(memo, c.rest)};
          }
          return graph::GCons{mergeShared(memo, c.first), mergeShared(memo, c.rest)};
        },
        [&](const graph::GBranch& b) -> GraphMade { return mergedBranch(memo, b, false); });
    memo->keep(g, merged.node());
    return merged;
  });
}

}  // namespace

Graph mergeConditions(const Graph& g) { return mergeShared(std::make_shared<NodeMemo>(), g); }

Graph mergeConditions(const Graph& g, const std::shared_ptr<NodeMemo>& memo) { return mergeShared(memo, g); }

Graph mergeConditionsAtStatement(const Graph& g) { return mergeAtStatement(std::make_shared<NodeMemo>(), g); }

}  // namespace quorvex
