#include "flow/condition_merging.h"

#include "flow/fixed_tests.h"
#include "loading/opcode_groups.h"

#include <initializer_list>
#include <vector>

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

// A block that drops one value, then goes on.
bool dropsOne(const BlockP& b) {
  const auto* is = instructionsOf(b);
  return is != nullptr && !is->empty() && is->size() <= 2 && (*is)[0].opcode == OpCode::POP_TOP &&
         (is->size() == 1 || isJump((*is)[1].opcode));
}

}  // namespace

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
      [](const cond::COr& o) { return lastTest(o.right); });
}
const cond::CBlock* testBeforeLast(const Cond& c) {
  auto pair = [](const Cond& l, const Cond& r) { return is<cond::CBlock>(r) ? lastTest(l) : testBeforeLast(r); };
  return match(
      c, [](const cond::CBlock&) -> const cond::CBlock* { return nullptr; },
      [](const cond::CTrue&) -> const cond::CBlock* { return nullptr; },
      [](const cond::CNot& n) { return testBeforeLast(n.operand); },
      [&](const cond::CAnd& a) { return pair(a.left, a.right); }, [&](const cond::COr& o) { return pair(o.left, o.right); });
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
  // Only an arm that leads with a block a passage may pass can start elsewhere once passed.
  const Graph past = pastPassage(arm, {true, passage.drop});
  if (past.sharedNode() == arm.sharedNode()) return false;
  const Passage nested = passageOf(n.condition.get());
  return first == graphFirstRow(pastPassage(arm, {passage.jump || nested.jump, passage.drop && nested.drop}));
}

// Whether the arms of a test go on at the same row, past blocks that only jump and, after a
// chained comparison, the block that drops the copy it keeps: the arms of a test whose outcome
// is fixed.
bool startAlike(const Graph& a, const Graph& b, Passage p) {
  return graphFirstRow(pastPassage(a, {true, p.jump})) == graphFirstRow(pastPassage(b, {true, p.jump}));
}

}  // namespace

bool keepsValue(const Cond& c) {
  const BlockP* first = condFirstBlock(c);
  return first != nullptr && inGroup(first->opcode(), valueJumpOps);
}

BranchParts foldBranchCondition(const Cond& c, const Graph& t, const Graph& e) {
  const Passage p = passageOf(c);
  if (getIf<graph::GBranch>(pastPassage(t, {p.jump, false})) != nullptr) {
    // Rules 1 and 2 each repeat the cheap tests before their two walks to a first row.
    if (const auto* n = plainTest(t, p); n != nullptr && sameStart(e, p, *n, n->fall)) {
      return {cond::COr{cond::CNot{c}, n->condition.get()}, n->fall, n->jump};
    }
    if (const auto* n = plainTest(t, p); n != nullptr && sameStart(e, p, *n, n->jump)) {
      return {cond::CAnd{c, n->condition.get()}, n->fall, n->jump};
    }
  }
  if (getIf<graph::GBranch>(pastPassage(e, {p.jump, false})) != nullptr) {
    if (const auto* n = plainTest(e, p); n != nullptr && sameStart(t, p, *n, n->fall)) {
      return {cond::COr{c, n->condition.get()}, n->fall, n->jump};
    }
    if (const auto* n = plainTest(e, p); n != nullptr && sameStart(t, p, *n, n->jump)) {
      return {cond::CAnd{cond::CNot{c}, n->condition.get()}, n->fall, n->jump};
    }
  }
  return foldFixedTest(c, t, e);
}

BranchParts foldFixedTest(const Cond& c, const Graph& t, const Graph& e) {
  // A test whose arms start alike has a fixed outcome (`x or True`, see fixed_tests.h); it
  // goes on with whatever follows it, so it joins the test before it or the one after it with
  // `and`, where the later one evaluates its value alone. Value-keeping branches never hold
  // such a test. A fixed test whose arms meet only past a jump ends the first arm of a
  // conditional expression in a test (`(x or True) if c else d`): it stays in that arm.
  const Passage p = passageOf(c);
  if (!keepsValue(c) && getIf<graph::GBranch>(pastPassage(t, {p.jump, false})) != nullptr) {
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

namespace {

// mergeConditions, a part that several paths share merged once (see NodeMemo).
Graph mergeShared(const std::shared_ptr<NodeMemo>& memo, const Graph& g) {
  if (madeLeaf(g)) return g;
  return Graph::later([memo, g]() -> GraphMade {
    if (auto done = memo->findNode(g)) return GraphMade(std::move(done));
    GraphMade merged = match(
        g, [&](const graph::GNone&) -> GraphMade { return g; }, [&](const graph::GRevisit&) -> GraphMade { return g; },
        [&](const graph::GBlock&) -> GraphMade { return g; }, [&](const graph::GLoop&) -> GraphMade { return g; },
        [&](const graph::GCons& c) -> GraphMade {
          return graph::GCons{mergeShared(memo, c.first), mergeShared(memo, c.rest)};
        },
        [&](const graph::GBranch& b) -> GraphMade {
          // The fold on the arms as built, then (on the merged arms) the second fold.
          OnDemand<BranchParts> parts([memo, b] {
            BranchParts first = foldBranchCondition(b.condition.get(), b.fall, b.jump);
            BranchParts second =
                foldBranchCondition(first.condition, mergeShared(memo, first.fall), mergeShared(memo, first.jump));
            // A condition the second fold completed (a chained comparison) may have a fixed
            // outcome and join the test after it.
            if (second.condition.identity() == first.condition.identity()) return second;
            return foldFixedTest(second.condition, second.fall, second.jump);
          });
          graph::BranchFacts facts = b.facts;
          if (!facts.conditionRow) facts.conditionRow = condFirstRow(b.condition.get());
          if (!facts.conditionHasStmt) facts.conditionHasStmt = condHasStmt(b.condition.get());
          return graph::GBranch{b.flag, LazyCond([parts] { return parts.get().condition; }),
                                Graph::later([parts]() -> GraphMade { return parts.get().fall; }),
                                Graph::later([parts]() -> GraphMade { return parts.get().jump; }), facts};
        });
    memo->keep(g, merged.node());
    return merged;
  });
}

}  // namespace

Graph mergeConditions(const Graph& g) { return mergeShared(std::make_shared<NodeMemo>(), g); }

Graph mergeConditions(const Graph& g, const std::shared_ptr<NodeMemo>& memo) { return mergeShared(memo, g); }

}  // namespace quorvex
