#include "flow/eager_structuring.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "common/failure.h"
#include "flow/condition_merging.h"
#include "flow/fixed_tests.h"
#include "flow/graph_budget.h"
#include "flow/loop_exits.h"
#include "loading/opcode_groups.h"

namespace quorvex {
namespace {

struct Node;
using NodeP = const Node*;

// The nodes of the eager graph: the graph's own kinds, each with its parts at once.
namespace eager {
struct ENone {};
struct ERevisit {
  std::int64_t row;
};
// What a block ending in SETUP_LOOP says of its loop: the graph from the exit row on, and where
// the block is in the segment (the for-loop test scans the blocks up to the exit row).
struct ELoopSetup {
  NodeP exit;
  std::size_t at;
  std::int64_t exitRow;
};
struct EBlock {
  BlockP block;
  std::optional<ELoopSetup> loop = std::nullopt;
};
struct ECons {
  NodeP first;
  NodeP rest;
};
struct EBranch {
  bool flag;
  Cond condition;
  NodeP fall;
  NodeP jump;
  graph::BranchFacts facts;
};
struct ELoop {
  Cond condition;
  NodeP body;
};
}  // namespace eager
using namespace eager;

// graphFirstRow: where a graph starts (GraphStart, in a word and a row).
struct Start {
  enum class Kind : std::uint8_t { None, Revisit, Row };
  Kind kind = Kind::None;
  std::int64_t row = 0;
  static Start at(std::int64_t row) { return {Kind::Row, row}; }
  bool none() const { return kind == Kind::None; }
  bool isRow() const { return kind == Kind::Row; }
  bool operator==(const Start&) const = default;
};

struct Node {
  template <class A>
  Node(A&& alternative, Start s) : v(std::forward<A>(alternative)), start(s) {}

  std::variant<ENone, ERevisit, EBlock, ECons, EBranch, ELoop> v;
  Start start = {};
  // What each step made of the node: each is a function of the node alone, so it is kept on
  // the node (set once worked out); loop forming also keeps the loop-head row left pending.
  mutable NodeP merged = nullptr;
  mutable NodeP joined = nullptr;
  mutable NodeP formed = nullptr;
  mutable std::optional<std::int64_t> pending = std::nullopt;
  // Where the branch's arms meet as parts of one value (none), once looked for.
  mutable bool valueEndKnown = false;
  // What a passage may pass over at the head of the node (see Run::leadOf), once looked at.
  mutable std::uint8_t lead = 0;
  mutable const Node* valueEnd = nullptr;
  // What merging made of the node where it starts at a statement's level (mergeAtStatement).
  mutable const Node* mergedAtStatement = nullptr;
  // The ways of merging the node's users ask for, as far as Run::markUses sees (kMergedPlain,
  // kMergedAtStatement).
  mutable std::uint8_t uses = 0;
  // For a sequence: whether its rest starts at a statement's level (-1 not yet looked at).
  mutable std::int8_t restAtStatement = -1;
};

inline constexpr std::uint8_t kMergedPlain = 1;
inline constexpr std::uint8_t kMergedAtStatement = 2;

// Thrown inside a run where it meets what might fail; the segment goes the deferred way.
struct GiveUp {};

// graphFirstRow of a node of each kind, from its parts.
Start startOf(const ENone&) { return {}; }
Start startOf(const ERevisit& r) { return {Start::Kind::Revisit, r.row}; }
Start startOf(const EBlock& b) { return Start::at(b.block.row()); }
Start startOf(const ECons& c) { return c.first->start.none() ? c.rest->start : c.first->start; }
Start startOf(const EBranch& b) {
  if (b.facts.conditionRow) return Start::at(*b.facts.conditionRow);
  if (auto row = condFirstRow(b.condition)) return Start::at(*row);
  return b.fall->start.none() ? b.jump->start : b.fall->start;
}
Start startOf(const ELoop& l) {
  if (auto row = condFirstRow(l.condition)) return Start::at(*row);
  return l.body->start;
}

// The loops formed in a graph, and the loop-head row left pending (LoopsFormed).
struct Formed {
  std::optional<std::int64_t> pending;
  NodeP graph;
};

// A branch's condition and arms, as a fold gives them.
struct Parts {
  Cond condition;
  NodeP fall;
  NodeP jump;
};

class Run {
 public:
  Run(std::span<const BlockP> segment, const SegmentShape& shape)
      : seg_(segment), shape_(shape), recordsLeft_(kNodesPerSegment + kNodesPerBlock * segment.size()) {
    chunks_.reserve(8);
    none_ = make(ENone{});
  }

  // The records, or none where the loops conflict (the deferred steps report them).
  std::optional<Blocks> structure() {
    const NodeP root = build();
    // Every step's inputs were made before the nodes that hold them, so stepping the nodes in
    // the order they were made finds every part stepped already: no deep recursion. A step
    // gives a node back as it is where nothing below it changes, so each step goes over the
    // nodes made so far that the step before gave.
    const std::size_t built = count_;
    // A fold absorbs a second branch: with one branch at most, merging gives every node back.
    if (branches_ <= 1) {
      eachNode(0, built, [](NodeP n) { n->merged = n; });
    } else {
      // Each node the way its users merge it (a node merged both ways costs two merges).
      markUses(root, built);
      eachNode(0, built, [&](NodeP n) {
        if ((n->uses & kMergedAtStatement) != 0) mergeAtStatement(n);
        if ((n->uses & kMergedAtStatement) == 0 || (n->uses & kMergedPlain) != 0) merge(n);
      });
    }
    const std::size_t merged = count_;
    const bool setsUpLoop =
        std::any_of(seg_.begin(), seg_.end(), [](const BlockP& b) { return b.opcode() == OpCode::SETUP_LOOP; });
    if (setsUpLoop) loopEnds_ = whileLoopEnds(seg_);
    eachNode(0, built, [&](NodeP n) {
      if (n->merged == n || n->mergedAtStatement == n) join(n);
    });
    eachNode(built, merged, [&](NodeP n) { join(n); });
    // A segment starts at a statement's level (see condition merging).
    NodeP g = join(mergeAtStatement(root));
    if (shape_.jumpsBack || setsUpLoop) {
      const std::size_t joined = count_;
      eachNode(0, merged, [&](NodeP n) {
        if (n->joined == n) form(n);
      });
      eachNode(merged, joined, [&](NodeP n) { form(n); });
      g = form(g).graph;  // a pending loop-head row left at the top is ignored
      if (conflict_) return std::nullopt;
    }
    return blocks(g);
  }

 private:
  template <class A>
  NodeP make(A&& alternative) {
    if (++graph_budget::made > graph_budget::allowed) throw GiveUp{};
    if (chunks_.empty() || chunks_.back().size() == chunks_.back().capacity()) {
      // Chunks that never grow past what they reserved, so that nodes stay where they are;
      // each twice the one before, so a segment's nodes take a few allocations.
      // The first holds what a segment without branches takes (two nodes a block).
      const std::size_t size = chunks_.empty() ? 4 * seg_.size() + 8 : 2 * chunks_.back().capacity();
      chunks_.emplace_back().reserve(size);
    }
    const Start start = startOf(alternative);
    ++count_;
    return &chunks_.back().emplace_back(std::forward<A>(alternative), start);
  }
  // F(node) for the nodes made at positions BEGIN to END (not past), in the order made; F may
  // make nodes.
  template <class F>
  void eachNode(std::size_t begin, std::size_t end, F f) {
    std::size_t k = 0;
    for (std::size_t c = 0; k < end; ++c) {
      // A chunk never moves its nodes; those F makes go past END.
      const Node* const nodes = chunks_[c].data();
      const std::size_t size = chunks_[c].size();
      const std::size_t skip = begin > k ? std::min(begin - k, size) : 0;
      k += skip;
      for (std::size_t i = skip; i < size && k < end; ++i, ++k) f(nodes + i);
    }
  }

  // eachNode from node END - 1 back to the first: every user of a node before it.
  template <class F>
  void eachNodeBack(std::size_t end, F f) {
    std::size_t first = 0;  // the index of chunk C's first node
    std::size_t c = 0;
    while (c + 1 < chunks_.size() && first + chunks_[c].size() < end) first += chunks_[c++].size();
    for (;;) {
      const Node* const nodes = chunks_[c].data();
      for (std::size_t i = std::min(chunks_[c].size(), end - first); i-- > 0;) f(nodes + i);
      if (c == 0) return;
      first -= chunks_[--c].size();
    }
  }

  // The ways merging will reach each node of the first END made, from ROOT (merged at a
  // statement's level) down through the rules of merge, mergeAtStatement and mergeAfterJump on
  // the parts as built. It only decides which merges the pass over the nodes in the order they
  // were made does early (what a fold changes is merged when asked): the results are the same
  // either way.
  void markUses(NodeP root, std::size_t end) {
    root->uses |= kMergedAtStatement;
    eachNodeBack(end, [&](NodeP n) {
      if (const auto* c = getIf<ECons>(*n)) {
        if (n->uses == 0) return;
        c->first->uses |= kMergedPlain;
        c->rest->uses |= restAtStatement(n, *c) ? kMergedAtStatement : kMergedPlain;
      } else if (const auto* b = getIf<EBranch>(*n)) {
        if ((n->uses & kMergedPlain) != 0) {
          b->fall->uses |= kMergedPlain;
          b->jump->uses |= kMergedPlain;
        }
        if ((n->uses & kMergedAtStatement) == 0) return;
        const std::uint8_t arms = keepsValue(b->condition) ? kMergedPlain : kMergedAtStatement;
        for (NodeP arm : {b->fall, b->jump}) {
          const auto* x = getIf<ECons>(*arm);
          if (arms == kMergedAtStatement && x != nullptr && startsWithJump(arm) && pureTest(b->condition)) {
            x->rest->uses |= arms;
          } else {
            arm->uses |= arms;
          }
        }
      }
    });
  }

  // The sequence FIRST then REST: G itself where those are its own parts. A step's result
  // is a value, so a part that no step changes is the very node it was.
  NodeP cons(NodeP g, const ECons& c, NodeP first, NodeP rest) {
    if (first == c.first && rest == c.rest) return g;
    return make(ECons{first, rest});
  }

  // ---- buildGraph: the node from each position, made from the last position back. Every
  // edge forward goes to a later position; every jump back goes to a block on the path (see
  // SegmentShape::laterArms), so it is a back edge to that block.
  NodeP build() {
    const std::size_t n = seg_.size();
    const std::int64_t start = seg_.front().row();
    for (std::size_t k = 1; k < n; ++k) {
      if (seg_[k].row() <= seg_[k - 1].row()) throw GiveUp{};  // rows rise along a segment
    }
    std::vector<NodeP> at(n + 1, none_);
    for (std::size_t i = n; i-- > 0;) {
      const BlockP& b = seg_[i];
      const std::int64_t row = b.row();
      // The graph reached by jumping to row J: none when it leaves the segment backward, else
      // the first block at or after J (past this one: no jump goes back).
      auto jumpTo = [&](std::int64_t j) -> NodeP {
        if (j < start) return none_;
        const auto from = j > row ? seg_.begin() + static_cast<std::ptrdiff_t>(i) + 1 : seg_.begin();
        auto k = std::lower_bound(from, seg_.end(), j, [](const BlockP& x, std::int64_t r) { return x.row() < r; });
        if (j > row || k == seg_.end()) return at[static_cast<std::size_t>(k - seg_.begin())];
        return make(ERevisit{k->row()});
      };
      const NodeP fall = at[i + 1];
      at[i] = match(
          b.target(),
          [&](const target::TBranch& t) -> NodeP {
            if (condJumpMask.contains(b.opcode())) {
              // A test whose arms both come to one row at once, the true one with a jump to
              // the next row, is folded as a conditional expression's test of two constant
              // arms: merging runs as for a second branch.
              branches_ += constantArms(i, t.jump) ? 2 : 1;
              return make(EBranch{inGroup(b.opcode(), valueJumpOps), testCondition(b), fall, jumpTo(t.jump),
                                  graph::BranchFacts{row, b.hasStmt(), shape_.laterArms}});
            }
            if (b.opcode() == OpCode::SETUP_LOOP) {
              return make(ECons{make(EBlock{b, ELoopSetup{jumpTo(t.jump), i, t.jump}}), fall});
            }
            return make(ECons{make(EBlock{b}), fall});
          },
          [&](const target::TJump& t) -> NodeP { return make(ECons{make(EBlock{b}), jumpTo(t.row)}); },
          [&](const target::TNext&) -> NodeP { return make(ECons{make(EBlock{b}), fall}); },
          [&](const target::TNone&) -> NodeP { return make(ECons{make(EBlock{b}), fall}); });
    }
    return at[0];
  }

  // Whether the block after the test at position I only jumps to the next row, which is J.
  bool constantArms(std::size_t i, std::int64_t j) const {
    return !inGroup(seg_[i].opcode(), valueJumpOps) && i + 1 < seg_.size() && jumpsToNextRow(seg_[i + 1]) &&
           blockJumpRow(seg_[i + 1]) == j;
  }

  // ---- mergeConditions.
  // Whether the rest of the sequence G (which is C) starts at a statement's level: after a
  // loop's set-up, or a block that ends a statement.
  static bool restAtStatement(NodeP g, const ECons& c) {
    if (g->restAtStatement < 0) {
      const auto* first = getIf<EBlock>(*c.first);
      g->restAtStatement = first != nullptr && (first->loop || endsStatement(first->block)) ? 1 : 0;
    }
    return g->restAtStatement == 1;
  }

  NodeP merge(NodeP g) {
    if (g->merged != nullptr) return g->merged;
    const NodeP merged = std::visit(
        Overloaded{[&](const ENone&) { return g; }, [&](const ERevisit&) { return g; }, [&](const EBlock&) { return g; },
                   [&](const ELoop&) { return g; },
                   [&](const ECons& c) {
                     if (restAtStatement(g, c)) return cons(g, c, c.first, mergeAtStatement(c.rest));
                     return cons(g, c, merge(c.first), merge(c.rest));
                   },
                   [&](const EBranch& b) { return mergeBranch(g, b, false); }},
        g->v);
    g->merged = merged;
    return merged;
  }

  // The merged branch B (the node G): the fold on the arms as built, then (on the merged arms)
  // the second fold; AT_STATEMENT as in condition merging's mergedBranch.
  NodeP mergeBranch(NodeP g, const EBranch& b, bool atStatement) {
    const Passage passage = passageOf(b.condition);
    Parts first = fold(b.condition, passage, b.fall, b.jump);
    const bool folded = first.condition.identity() != b.condition.identity();
    // A test the first fold completed may be a conditional expression's (see condition merging).
    if (folded) {
      const Passage p = passageOf(first.condition);
      if (auto parts = conditionalTest(first.condition, p, first.fall, first.jump)) {
        first = std::move(*parts);
      } else if (auto widened = widenedConditionalTest(first.condition, p, first.fall, first.jump)) {
        first = std::move(*widened);
      }
    }
    const Passage firstPassage = folded ? passageOf(first.condition) : passage;
    const bool popped = atStatement && !keepsValue(first.condition);
    auto arm = [&](NodeP x) { return !popped ? merge(x) : mergeAfterJump(x, first.condition); };
    const NodeP fall = arm(first.fall);
    const NodeP jump = arm(first.jump);
    // The fold is a function of its parts: where the first changed nothing and merging left the
    // arms as they were, the second would give the first's parts again.
    const bool same = !folded && fall == b.fall && jump == b.jump && first.fall == b.fall && first.jump == b.jump;
    Parts second = same ? first : fold(first.condition, firstPassage, fall, jump);
    // A test the second fold completed may be a conditional expression's.
    if (second.condition.identity() != first.condition.identity()) {
      const Passage p = passageOf(second.condition);
      if (auto parts = conditionalTest(second.condition, p, second.fall, second.jump)) {
        second = std::move(*parts);
      } else if (auto widened = widenedConditionalTest(second.condition, p, second.fall, second.jump)) {
        second = std::move(*widened);
      } else {
        second = foldFixed(second.condition, p, second.fall, second.jump);
      }
      // Folds again while a fold absorbs more (see condition merging's foldedFurther).
      for (int round = 0; round < kFurtherFolds; ++round) {
        Parts next = fold(second.condition, passageOf(second.condition), second.fall, second.jump);
        if (next.condition.identity() == second.condition.identity()) break;
        second = std::move(next);
      }
    }
    graph::BranchFacts facts = b.facts;
    if (!facts.conditionRow) facts.conditionRow = condFirstRow(b.condition);
    if (!facts.conditionHasStmt) facts.conditionHasStmt = condHasStmt(b.condition);
    if (second.condition.identity() == b.condition.identity() && second.fall == b.fall && second.jump == b.jump &&
        facts.conditionRow == b.facts.conditionRow && facts.conditionHasStmt == b.facts.conditionHasStmt) {
      return g;
    }
    return make(EBranch{b.flag, std::move(second.condition), second.fall, second.jump, facts});
  }

  // ---- Tested values whose computation branches (see condition merging).
  static bool valueBlock(const EBlock& b) {
    return (!b.loop && !b.block.hasStmt() && getIf<block::BBasic>(b.block.block()) != nullptr &&
            b.block.opcode() != OpCode::SETUP_LOOP && !startsWithPopBlock(b.block)) ||
           dropsChainCopy(b.block);
  }

  struct ValueWalk {
    NodeP at;
    bool computes;
  };

  // Whether the branch is a chain's last comparison (see condition merging).
  static bool chainEnd(const EBranch& n) { return startsWithJump(n.fall) && lastComparison(n.condition); }

  // AFTER_LINK: a chain's last comparison is part of the value (see condition merging).
  static ValueWalk walkValue(NodeP g, bool afterLink = false) {
    bool computes = false;
    for (;;) {
      if (const auto* c = getIf<ECons>(*g)) {
        const auto* b = getIf<EBlock>(*c->first);
        if (b == nullptr || !valueBlock(*b)) return {g, computes};
        computes = computes || !startsWithJump(g);
        g = c->rest;
        continue;
      }
      const auto* n = getIf<EBranch>(*g);
      if (n == nullptr || (!afterLink && chainEnd(*n))) return {g, computes};
      if (!g->valueEndKnown) {
        g->valueEnd = valueEnd(*n);
        g->valueEndKnown = true;
      }
      const NodeP end = g->valueEnd;
      if (end == nullptr) return {g, computes};
      computes = true;
      g = end;
    }
  }

  // Whether the ways of the branch go on at one row at once, past lone jumps.
  static bool fixedWays(const EBranch& n) {
    if (n.fall->start == n.jump->start) return n.fall->start.isRow();
    return startsWithJump(n.fall) && leadToOnePlace(n.fall, n.jump);
  }

  static NodeP valueEnd(const EBranch& n, bool first = false) {
    // (The true arm computes a part of the value first: most tests' arms start with a statement.)
    if (const auto* c = getIf<ECons>(*n.fall)) {
      if (const auto* b = getIf<EBlock>(*c->first); b == nullptr || !valueBlock(*b)) return nullptr;
    }
    if (!first && (n.facts.conditionHasStmt ? *n.facts.conditionHasStmt : condHasStmt(n.condition))) return nullptr;
    if (first && chainEnd(n)) return nullptr;  // a value does not start there (see condition merging)
    if (fixedWays(n)) return nullptr;  // a fixed outcome (see condition merging)
    // A link's failure drops its copy before the value goes on (see condition merging).
    const bool link = passageOf(n.condition).drop;
    const ValueWalk a = walkValue(n.fall, link);
    if (!a.computes) return nullptr;
    const auto* failed = getIf<ECons>(*n.jump);
    const auto* drop = link && failed != nullptr ? getIf<EBlock>(*failed->first) : nullptr;
    const bool dropped = drop != nullptr && dropsOne(drop->block);
    const ValueWalk b = walkValue(dropped ? failed->rest : n.jump);
    if (!b.computes && !dropped && !n.flag) return nullptr;
    if (!a.at->start.isRow() || a.at->start != b.at->start) return nullptr;
    return b.at;
  }

  struct PrefixedTest {
    NodeP test;
  };

  static std::optional<PrefixedTest> prefixedTest(NodeP g, const EBranch& b) {
    if (!g->start.isRow()) return std::nullopt;
    // The statements of the first test's block come before the value (see condition merging).
    const NodeP end = valueEnd(b, true);
    if (end == nullptr) return std::nullopt;
    const ValueWalk rest = walkValue(end);
    const auto* t = getIf<EBranch>(*rest.at);
    if (t == nullptr || t->flag) return std::nullopt;
    if (t->facts.conditionHasStmt ? *t->facts.conditionHasStmt : condHasStmt(t->condition)) return std::nullopt;
    return PrefixedTest{rest.at};
  }

  // The test of a tested value that the branch G (which is B) starts (see condition merging).
  NodeP prefixedNode(NodeP g, const EBranch& b, const PrefixedTest& p) {
    Blocks prefix = blocks(join(merge(valueBefore(g, p.test->start.row))));
    // The test's arms start where the prefix started (see condition merging's prefixedParts).
    const NodeP test = mergeBranch(p.test, std::get<EBranch>(p.test->v), true);
    const auto& t = std::get<EBranch>(test->v);
    graph::BranchFacts facts = b.facts;
    if (!facts.conditionRow) facts.conditionRow = condFirstRow(b.condition);
    if (!facts.conditionHasStmt) facts.conditionHasStmt = condHasStmt(b.condition);
    return make(EBranch{false, cond::CPrefixed{std::move(prefix), t.condition}, t.fall, t.jump, facts});
  }

  // merge of a graph that starts where the stack holds nothing of an expression (see
  // condition merging's mergeAtStatement).
  NodeP mergeAtStatement(NodeP g) {
    if (g->mergedAtStatement != nullptr) return g->mergedAtStatement;
    const auto* b = getIf<EBranch>(*g);
    if (b == nullptr) return merge(g);
    auto p = prefixedTest(g, *b);
    const NodeP merged = p ? prefixedNode(g, *b, *p) : mergeBranch(g, *b, true);
    g->mergedAtStatement = merged;
    return merged;
  }

  // mergeAtStatement of an arm of a test C, past a lone jump that starts it where C leaves the
  // stack as it found it (see condition merging).
  NodeP mergeAfterJump(NodeP g, const Cond& c) {
    const auto* x = getIf<ECons>(*g);
    if (x == nullptr || !startsWithJump(g) || !pureTest(c)) {
      return mergeAtStatement(g);
    }
    return cons(g, *x, x->first, mergeAtStatement(x->rest));
  }

  // The graph past the leading blocks the passage allows (see condition merging).
  static NodeP pastPassage(NodeP g, Passage passage) {
    for (;;) {
      const Lead lead = leadOf(g);
      if (lead == Lead::Jump && passage.jump) {
        g = std::get<ECons>(g->v).rest;
      } else if (lead == Lead::Drop && passage.drop) {
        passage.drop = false;
        g = std::get<ECons>(g->v).rest;
      } else {
        return g;
      }
    }
  }

  // What the node starts with that a passage may pass over: a block that only jumps, one that
  // drops one value (passesOver tells them apart; no block is both), or neither. Read once per
  // node, since the folds look at the same arms many times.
  enum class Lead : std::uint8_t { Unknown, None, Jump, Drop };
  static Lead leadOf(NodeP g) {
    if (g->lead != static_cast<std::uint8_t>(Lead::Unknown)) return static_cast<Lead>(g->lead);
    const auto* c = getIf<ECons>(*g);
    const auto* b = c != nullptr ? getIf<EBlock>(*c->first) : nullptr;
    Lead lead = Lead::None;
    if (b != nullptr) {
      Passage jumps{true, false};
      Passage drops{false, true};
      if (passesOver(jumps, b->block)) {
        lead = Lead::Jump;
      } else if (passesOver(drops, b->block)) {
        lead = Lead::Drop;
      }
    }
    g->lead = static_cast<std::uint8_t>(lead);
    return lead;
  }


  static const EBranch* plainTest(NodeP g, Passage passage) {
    const auto* b = getIf<EBranch>(*pastPassage(g, {passage.jump, false}));
    if (b == nullptr || b->flag) return nullptr;
    const bool hasStmt = b->facts.conditionHasStmt ? *b->facts.conditionHasStmt : condHasStmt(b->condition);
    return hasStmt ? nullptr : b;
  }

  // Whether OUTER goes on at a continue to the loop head that the one-block test of N jumps to
  // at once (see condition merging's continueAtHead).
  static bool continueAtHead(NodeP outer, const EBranch& n, NodeP arm) {
    if (arm != n.jump || arm->start.isRow()) return false;
    const auto* test = oneTest(n.condition);
    const auto* c = getIf<ECons>(*outer);
    const auto* b = getIf<EBlock>(c != nullptr ? *c->first : *outer);
    const auto head = b != nullptr ? continueHead(b->block) : std::nullopt;
    return test != nullptr && head && blockJumpRow(test->block) == *head;
  }

  // The jump arm of a fold that absorbs N (see condition merging's failingArm).
  static NodeP failingArm(NodeP e, Passage passage, const EBranch& n) {
    const NodeP past = pastPassage(e, passage);
    return continueAtHead(past, n, n.jump) ? past : n.jump;
  }

  static bool sameStart(NodeP outer, Passage passage, const EBranch& n, NodeP arm) {
    const Start first = pastPassage(outer, passage)->start;
    if (first.isRow() && n.facts.laterArms && n.facts.conditionRow && first.row <= *n.facts.conditionRow) return false;
    if (first == arm->start) return true;
    if (continueAtHead(pastPassage(outer, passage), n, arm)) return true;
    if (const Lead lead = leadOf(arm); lead != Lead::Jump && (lead != Lead::Drop || !passage.drop)) return false;
    const Passage nested = passageOf(n.condition);
    if (first == pastPassage(arm, {passage.jump || nested.jump, passage.drop && nested.drop})->start) return true;
    // A nested arm that only jumps forward over code the other arm does not enter goes on where
    // it lands (see condition merging's pastJumpOver).
    const auto* c = getIf<ECons>(*arm);
    const auto* b = c != nullptr ? getIf<EBlock>(*c->first) : nullptr;
    if (b == nullptr || b->block.opcode() != OpCode::JUMP_FORWARD || pastPassage(arm, {true, false}) != c->rest ||
        jumpsToNextRow(b->block)) {
      return false;
    }
    const auto to = blockJumpRow(b->block);
    const Start other = (arm == n.fall ? n.jump : n.fall)->start;
    if (!to || (other.isRow() && other.row > b->block.row() && other.row <= *to)) return false;
    return first.isRow() && first == c->rest->start;
  }

  // Whether the graph starts with a block that only jumps: pastPassage(g, {true, ...}) != g.
  static bool startsWithJump(NodeP g) { return leadOf(g) == Lead::Jump; }

  // An if statement's jump over the clauses after it (see condition merging's ifArmJump).
  static bool ifArmJump(NodeP then, NodeP fall) {
    const auto* c = getIf<ECons>(*then);
    const auto* b = c != nullptr ? getIf<EBlock>(*c->first) : nullptr;
    return b != nullptr && fall->start.isRow() && forwardJumpElsewhere(b->block, fall->start.row);
  }

  static bool startsWithJumpToNext(NodeP g) {
    const auto* c = getIf<ECons>(*g);
    const auto* b = c != nullptr ? getIf<EBlock>(*c->first) : nullptr;
    return b != nullptr && jumpsToNextRow(b->block);
  }

  static NodeP pastJumps(NodeP g) { return pastPassage(g, {true, false}); }

  static bool jumpsToNextWhere(NodeP g, NodeP other) {
    return startsWithJumpToNext(g) && !other->start.none() && getIf<ECons>(*g)->rest->start == other->start;
  }

  // Where the graph goes on past the blocks that only jump, as graphFirstRow gives it.
  static GraphStart placeOf(NodeP g) {
    const Start s = pastPassage(g, {true, false})->start;
    switch (s.kind) {
      case Start::Kind::None:
        return SpecialRow{special::SRNone{}};
      case Start::Kind::Revisit:
        return SpecialRow{special::SRRevisit{s.row}};
      case Start::Kind::Row:
        return s.row;
    }
    return SpecialRow{special::SRNone{}};
  }

  // Whether both graphs, past the blocks that only jump, start at one row or back edge.
  static bool leadToOnePlace(NodeP a, NodeP b) {
    const Start x = pastPassage(a, {true, false})->start;
    return !x.none() && x == pastPassage(b, {true, false})->start;
  }

  // A conditional expression as a test (see condition merging).
  // The true arm of a conditional expression whose test is C (see condition merging).
  static NodeP trueArm(NodeP t, Passage p) {
    if (!p.jump || !startsWithJump(t) || startsWithJumpToNext(t)) return t;
    return getIf<ECons>(*t)->rest;
  }

  // A conditional expression as a test; SHARED, where given, receives the reading of arms that
  // share a test (see condition merging's joinArms) when no other reading is found.
  static std::optional<Parts> conditionalTest(const Cond& c, Passage p, NodeP t, NodeP e,
                                              std::optional<Parts>* shared = nullptr) {
    if (keepsValue(c)) return std::nullopt;
    return conditionalTestOf(c, p, t, e, shared);
  }
  // conditionalTest of a test C that keeps no value.
  static std::optional<Parts> conditionalTestOf(const Cond& c, Passage p, NodeP t, NodeP e,
                                                std::optional<Parts>* shared = nullptr) {
    if (p.drop) return std::nullopt;
    const NodeP then = trueArm(t, p);
    const NodeP otherwise = pastPassage(e, p);
    const EBranch* x = plainTest(then, {false, false});
    const EBranch* y = plainTest(otherwise, {false, false});
    if (x != nullptr && y != nullptr) {
      const NodeP arms[] = {x->fall, x->jump, y->fall, y->jump};
      GraphStart places[4];
      for (int k = 0; k < 4; ++k) places[k] = placeOf(arms[k]);
      auto from = [&](const GraphStart& place) {
        for (int k = 3; k >= 0; --k) {
          if (places[k] == place) return pastJumps(arms[k]);
        }
        return pastJumps(arms[2]);
      };
      const ArmTest xt{x->condition, places[0], places[1]};
      const ArmTest yt{y->condition, places[2], places[3]};
      if (const auto joined = joinArms(c, xt, yt)) return Parts{joined->condition, from(joined->hold), from(joined->fail)};
      if (shared != nullptr) {
        if (const auto joined = joinArms(c, xt, yt, true)) {
          *shared = Parts{joined->condition, from(joined->hold), from(joined->fail)};
        }
      }
    }
    if (y != nullptr && startsWithJump(then) && leadToOnePlace(then, y->fall) && !ifArmJump(then, y->fall)) {
      return Parts{cond::CIf{c, cond::CTrue{}, y->condition}, pastJumps(y->fall), pastJumps(y->jump)};
    }
    if (x != nullptr && jumpsToNextWhere(x->fall, otherwise)) {
      return Parts{cond::CIf{c, x->condition, cond::CTrue{}}, otherwise, pastJumps(x->jump)};
    }
    if (jumpsToNextWhere(then, otherwise)) {
      return Parts{cond::CIf{c, cond::CTrue{}, cond::CTrue{}}, otherwise, otherwise};
    }
    return std::nullopt;
  }

  // A test before a conditional expression's own test (see condition merging's widenInto).
  // NESTED_FIRST: the nested test follows the outer one where it holds (else where it fails).
  static std::optional<Parts> widenInto(NodeP nested, NodeP other, const Cond& c, bool nestedFirst) {
    const EBranch* n = plainTest(nested, {false, false});
    if (n == nullptr || getIf<EBranch>(*other) == nullptr || !other->start.isRow()) return std::nullopt;
    const std::int64_t row = other->start.row;
    if (n->facts.laterArms && n->facts.conditionRow && row <= *n->facts.conditionRow) return std::nullopt;
    // (A prefix computes the operands of the conditional expression's test.)
    const auto* prefixed = getIf<cond::CPrefixed>(n->condition);
    const auto* inner = getIf<cond::CIf>(prefixed != nullptr ? prefixed->test : n->condition);
    if (inner == nullptr) return std::nullopt;
    auto startsAt = [&](const Cond& arm) {
      const std::optional<std::int64_t> first = condFirstRow(arm);
      return first && *first == row;
    };
    const Cond test = prefixed != nullptr ? Cond(cond::CPrefixed{prefixed->prefix, inner->test}) : inner->test;
    if (startsAt(inner->otherwise)) {
      const Cond andTest = nestedFirst ? c : Cond(cond::CNot{c});
      return Parts{cond::CIf{cond::CAnd{andTest, test}, inner->then, inner->otherwise}, n->fall, n->jump};
    }
    if (startsAt(inner->then)) {
      const Cond orTest = nestedFirst ? Cond(cond::CNot{c}) : c;
      return Parts{cond::CIf{cond::COr{orTest, test}, inner->then, inner->otherwise}, n->fall, n->jump};
    }
    return std::nullopt;
  }

  static std::optional<Parts> widenedConditionalTest(const Cond& c, Passage p, NodeP t, NodeP e) {
    if (keepsValue(c)) return std::nullopt;
    return widenedConditionalTestOf(c, p, t, e);
  }
  // widenedConditionalTest of a test C that keeps no value.
  static std::optional<Parts> widenedConditionalTestOf(const Cond& c, Passage p, NodeP t, NodeP e) {
    const NodeP then = pastPassage(t, {p.jump, false});
    const NodeP otherwise = pastPassage(e, p);
    if (auto parts = widenInto(then, otherwise, c, true)) return parts;
    return widenInto(otherwise, then, c, false);
  }

  // foldBranchCondition on eager nodes; P is the passage of C.
  static Parts fold(const Cond& c, Passage p, NodeP t, NodeP e) {
    // The nested test each arm starts with, past what the passage allows, read once for all
    // the rules.
    const EBranch* tn = plainTest(t, p);
    const EBranch* en = plainTest(e, p);
    if (tn != nullptr) {
      if (p.drop && !jumpsOnTrueTest(tn->condition) && sameStart(e, p, *tn, tn->jump)) {
        return {cond::CAnd{c, tn->condition}, tn->fall, failingArm(e, p, *tn)};
      }
      if (sameStart(e, p, *tn, tn->fall)) return {cond::COr{cond::CNot{c}, tn->condition}, tn->fall, tn->jump};
      if (sameStart(e, p, *tn, tn->jump)) return {cond::CAnd{c, tn->condition}, tn->fall, failingArm(e, p, *tn)};
    }
    if (en != nullptr) {
      if (sameStart(t, p, *en, en->fall)) return {cond::COr{c, en->condition}, en->fall, en->jump};
      if (sameStart(t, p, *en, en->jump)) {
        return {cond::CAnd{cond::CNot{c}, en->condition}, en->fall, failingArm(t, p, *en)};
      }
    }
    if (auto parts = regrouped(c, p, t, e, tn, en)) return std::move(*parts);
    // Branches that keep the tested value hold no conditional expression's test and no test
    // with a fixed outcome.
    if (keepsValue(c)) return {c, t, e};
    std::optional<Parts> shared;
    if (auto parts = conditionalTestOf(c, p, t, e, &shared)) return std::move(*parts);
    if (auto parts = widenedConditionalTestOf(c, p, t, e)) return std::move(*parts);
    if (auto parts = fixedFold(c, p, t, e, tn)) return std::move(*parts);
    if (shared) return std::move(*shared);  // the last resort
    return {c, t, e};
  }

  // An and/or test whose last part the other arm starts with (see condition merging).
  static std::optional<Parts> regrouped(const Cond& c, Passage p, NodeP t, NodeP e, const EBranch* tn,
                                        const EBranch* en) {
    if (p.drop) return std::nullopt;
    auto later = [](const EBranch& n, const Start& at) {
      return at.isRow() && (!n.facts.conditionRow || at.row > *n.facts.conditionRow);
    };
    // Only an and/or test splits.
    auto splits = [](const EBranch* n) { return n != nullptr && (is<cond::CAnd>(n->condition) || is<cond::COr>(n->condition)); };
    if (!splits(tn)) tn = nullptr;
    if (!splits(en)) en = nullptr;
    if (tn != nullptr) {
      if (const Start at = pastPassage(e, p)->start; later(*tn, at)) {
        if (auto s = splitAt(tn->condition, at.row)) {
          Cond joined = s->conjunction ? Cond(cond::CAnd{cond::COr{cond::CNot{c}, s->left}, s->right})
                                       : Cond(cond::COr{cond::CAnd{c, s->left}, s->right});
          return Parts{std::move(joined), tn->fall, tn->jump};
        }
      }
    }
    if (en != nullptr) {
      if (const Start at = pastPassage(t, p)->start; later(*en, at)) {
        if (auto s = splitAt(en->condition, at.row)) {
          Cond joined = s->conjunction ? Cond(cond::CAnd{cond::COr{c, s->left}, s->right})
                                       : Cond(cond::COr{cond::CAnd{cond::CNot{c}, s->left}, s->right});
          return Parts{std::move(joined), en->fall, en->jump};
        }
      }
    }
    return std::nullopt;
  }

  // foldFixedTest on eager nodes: a test whose arms start alike joins the test before or after
  // it (see condition merging).
  static Parts foldFixed(const Cond& c, Passage p, NodeP t, NodeP e) {
    if (keepsValue(c)) return {c, t, e};
    if (auto parts = fixedFold(c, p, t, e, plainTest(t, p))) return std::move(*parts);
    return {c, t, e};
  }
  // The fold of foldFixed where it applies, for a test C that keeps no value; N: the nested
  // test T starts with (plainTest).
  static std::optional<Parts> fixedFold(const Cond& c, Passage p, NodeP t, NodeP e, const EBranch* n) {
    if (n == nullptr) return std::nullopt;
    if (n->fall->start == n->jump->start && pureTest(n->condition)) {
      return Parts{cond::CAnd{c, fixedOutcome(n->condition)}, n->fall, e};
    }
    const bool alike = pastPassage(t, {true, p.jump})->start == pastPassage(e, {true, p.jump})->start;
    if (alike && pureTest(n->condition)) return Parts{cond::CAnd{fixedOutcome(c), n->condition}, n->fall, n->jump};
    return std::nullopt;
  }

  // Whether the sequence ends with a back edge to ROW.
  static bool endsAtBackEdge(NodeP g, std::int64_t row) {
    while (const auto* c = getIf<ECons>(*g)) g = c->rest;
    const auto* back = getIf<ERevisit>(*g);
    return back != nullptr && back->row == row;
  }

  // ---- joinBranches.
  NodeP join(NodeP g) {
    if (g->joined != nullptr) return g->joined;
    const NodeP joined = std::visit(
        Overloaded{[&](const ENone&) { return g; }, [&](const ERevisit&) { return g; }, [&](const EBlock&) { return g; },
                   [&](const ECons& c) { return cons(g, c, c.first, join(c.rest)); },
                   [&](const EBranch& b) {
                     const NodeP fall = join(b.fall);
                     const NodeP jump = join(b.jump);
                     // A while loop's test: its exit follows it once (see branch joining).
                     if (startsAtPopBlock(b.jump)) {
                       const std::optional<std::int64_t> row =
                           b.facts.conditionRow ? b.facts.conditionRow : condFirstRow(b.condition);
                       if (row && endsAtBackEdge(fall, *row)) {
                         return make(ECons{make(EBranch{b.flag, b.condition, fall, none_, b.facts}), jump});
                       }
                     }
                     const BlockP* test = condFirstBlock(b.condition);
                     const auto [ownFall, ownJump, continuation] =
                         split(fall, jump, test == nullptr || !isExceptionMatchTest(*test));
                     return make(ECons{make(EBranch{b.flag, b.condition, ownFall, ownJump, b.facts}), continuation});
                   },
                   [&](const ELoop& l) {
                     const NodeP body = join(l.body);
                     return body == l.body ? g : make(ELoop{l.condition, body});
                   }},
        g->v);
    g->joined = joined;
    return joined;
  }

  // Whether walking the arm G in row order meets row ROW (see branch joining's armReaches).
  bool armReaches(NodeP g, std::int64_t row) {
    for (;;) {
      if (!g->start.isRow() || g->start.row > row) return false;
      if (g->start.row == row) return true;
      const auto* c = getIf<ECons>(*g);
      if (c == nullptr) return false;
      const auto* setup = getIf<EBlock>(*c->first);
      if (setup != nullptr && setup->loop && !forLoop(*setup->loop) && factsOf(*setup->loop).withoutTest) {
        g = setup->loop->exit;
      } else {
        g = c->rest;
      }
    }
  }

  // The loop without an exit test that the sequence X sets up, where the walk passes over it
  // whole and goes on at its exit row (see branch joining's loopPassedToExit).
  const ELoopSetup* loopPassedToExit(const ECons& x, NodeP other) {
    const auto* setup = getIf<EBlock>(*x.first);
    if (setup == nullptr || !setup->loop || forLoop(*setup->loop)) return nullptr;
    const LoopFacts& facts = factsOf(*setup->loop);
    if (!facts.withoutTest) return nullptr;
    const std::int64_t exit = setup->loop->exitRow;
    if (std::binary_search(loopEnds_.begin(), loopEnds_.end(), exit)) return nullptr;
    if (!facts.exitOwned && !facts.breaks && !armReaches(other, exit)) return nullptr;
    return &*setup->loop;
  }

  // The loop that the sequence X sets up, without the code from its exit row on (see branch
  // joining's loopWithoutExit).
  NodeP loopWithoutExit(const ECons& x) {
    const auto& setup = std::get<EBlock>(x.first->v);
    ELoopSetup loop = *setup.loop;
    loop.exit = none_;
    return make(ECons{make(EBlock{setup.block, loop}), x.rest});
  }

  // splitAtJoin: the arms walked in step, in row order, until both start at the same row; the
  // elements passed make each arm's own part.
  std::tuple<NodeP, NodeP, NodeP> split(NodeP a, NodeP b, bool loopsEnd) {
    // The elements passed go on the run's stacks, above those of the splits around this one
    // (passing over a loop joins the code at its exit row, which may split again).
    std::vector<NodeP>& fallOwn = fallOwn_;
    std::vector<NodeP>& jumpOwn = jumpOwn_;
    const std::size_t fallBase = fallOwn.size();
    const std::size_t jumpBase = jumpOwn.size();
    NodeP ownFall = a;
    NodeP ownJump = b;
    NodeP continuation = none_;
    // An arm that goes back to a row of its own part never goes on (see branch joining's
    // loopsInside).
    const Start fallFirst = a->start;
    const Start jumpFirst = b->start;
    auto loopsInside = [loopsEnd](const Start& at, const Start& first) {
      return loopsEnd && at.kind == Start::Kind::Revisit && first.isRow() && at.row >= first.row;
    };
    // (Not past a try statement with an else clause, see branch joining's tryWithElse.)
    bool fallPassedElse = false;
    bool jumpPassedElse = false;
    auto tryWithElse = [](NodeP first) {
      const auto* b = getIf<EBlock>(*first);
      const auto* t = b != nullptr ? getIf<block::BExcept>(b->block.block()) : nullptr;
      return t != nullptr && t->elseEnd.has_value();
    };
    for (;;) {
      const Start fa = a->start;
      const Start fb = b->start;
      // Arms that meet at a while loop's end stay apart (see loop_exits.h).
      if (fa == fb && fa.isRow() && std::binary_search(loopEnds_.begin(), loopEnds_.end(), fa.row)) {
        ownFall = a;
        ownJump = b;
        break;
      }
      if (fa == fb) {
        ownFall = none_;
        ownJump = none_;
        continuation = a;
        break;
      }
      // (Only where the other arm goes on with code of its own.)
      if (loopsInside(fa, fallFirst) && !fallPassedElse && fb.isRow()) {
        ownFall = a;
        ownJump = none_;
        continuation = b;
        break;
      }
      if (loopsInside(fb, jumpFirst) && !jumpPassedElse && fa.isRow()) {
        ownFall = none_;
        ownJump = b;
        continuation = a;
        break;
      }
      ownFall = a;
      ownJump = b;
      const auto* x = getIf<ECons>(*a);
      const auto* y = getIf<ECons>(*b);
      // The side that advances: the jump side past a back edge on the fall-through side, the
      // fall-through side past one on the jump side, else the side at the lower row.
      bool advanceFall = false;
      if (fa.kind == Start::Kind::Revisit && y != nullptr) {
        advanceFall = false;
      } else if (fb.kind == Start::Kind::Revisit && x != nullptr) {
        advanceFall = true;
      } else if (!fa.isRow() || !fb.isRow()) {
        break;
      } else {
        advanceFall = fa.row < fb.row;
      }
      if (advanceFall) {
        if (x == nullptr) break;
        // A loop without an exit test is passed over whole to the code at its exit row (see
        // branch joining's loopPassedToExit).
        if (const auto* loop = loopPassedToExit(*x, b)) {
          fallOwn.push_back(loopWithoutExit(*x));
          a = join(merge(loop->exit));
          continue;
        }
        fallPassedElse |= tryWithElse(x->first);
        fallOwn.push_back(x->first);
        a = x->rest;
      } else {
        if (y == nullptr) break;
        if (const auto* loop = loopPassedToExit(*y, a)) {
          jumpOwn.push_back(loopWithoutExit(*y));
          b = join(merge(loop->exit));
          continue;
        }
        jumpPassedElse |= tryWithElse(y->first);
        jumpOwn.push_back(y->first);
        b = y->rest;
      }
    }
    for (std::size_t k = fallOwn.size(); k-- > fallBase;) ownFall = make(ECons{fallOwn[k], ownFall});
    for (std::size_t k = jumpOwn.size(); k-- > jumpBase;) ownJump = make(ECons{jumpOwn[k], ownJump});
    fallOwn.resize(fallBase);
    jumpOwn.resize(jumpBase);
    return {ownFall, ownJump, continuation};
  }

  // ---- mergeLoops': back edges cut where they stand, their row pending upward until the node
  // that starts there, which becomes the loop.
  Formed form(NodeP g) {
    if (conflict_) return {std::nullopt, g};  // the run's result is none already
    if (g->formed != nullptr) return {g->pending, g->formed};
    const Formed formed = std::visit(
        Overloaded{[&](const ENone&) { return Formed{std::nullopt, g}; },
                   [&](const ERevisit& r) { return Formed{r.row, none_}; },
                   [&](const EBlock&) { return Formed{std::nullopt, g}; },
                   [&](const ELoop&) { return Formed{std::nullopt, g}; },
                   [&](const ECons& c) {
                     const Formed a = form(c.first);
                     if (a.pending) return a;  // a branch keeping a back edge ends its arm
                     const Formed b = afterLoopSetup(c.first, form(c.rest), c.rest);
                     const NodeP seq = cons(g, c, a.graph, b.graph);
                     if (!b.pending) return Formed{std::nullopt, seq};
                     if (c.first->start == Start::at(*b.pending)) {
                       // A head whose test's outcome is fixed (see loop forming's fixedHead).
                       if (const auto* head = getIf<EBranch>(*c.first);
                           head != nullptr && is<ENone>(*head->fall) && is<ENone>(*head->jump) && !head->flag &&
                           !condHasStmt(head->condition) && pureTest(head->condition)) {
                         return Formed{std::nullopt, make(ELoop{fixedOutcome(head->condition), b.graph})};
                       }
                       return Formed{std::nullopt, make(ELoop{trueCond(), seq})};
                     }
                     return Formed{b.pending, seq};
                   },
                   [&](const EBranch& b) { return branchLoops(g, b); }},
        g->v);
    g->formed = formed.graph;
    g->pending = formed.pending;
    return formed;
  }

  static const Cond& trueCond() {
    static const Cond kTrue = cond::CTrue{};
    return kTrue;
  }

  // The sequence G up to its first block that returns or raises (see loop forming's upToReturn).
  NodeP upToReturn(NodeP g) {
    const auto* c = getIf<ECons>(*g);
    if (c == nullptr) return g;
    if (const auto* b = getIf<EBlock>(*c->first)) {
      const OpCode op = b->block.opcode();
      if (op == OpCode::RETURN_VALUE || op == OpCode::RAISE_VARARGS) {
        return is<ENone>(*c->rest) ? g : make(ECons{c->first, none_});
      }
    }
    const NodeP rest = upToReturn(c->rest);
    return rest == c->rest ? g : make(ECons{c->first, rest});
  }

  Formed branchLoops(NodeP g, const EBranch& b) {
    Formed t = form(b.fall);
    Formed e = form(b.jump);
    // A back edge in code after an arm's return (see loop forming's branchLoops).
    if (t.pending && e.pending && *t.pending != *e.pending) {
      if (!mayComplete(e.graph)) {
        e.pending.reset();
      } else if (!mayComplete(t.graph)) {
        t.pending.reset();
      }
    }
    const std::optional<std::int64_t> rc = condFirstRow(b.condition);
    auto stays = [&] {
      if (t.graph == b.fall && e.graph == b.jump) return g;
      return make(EBranch{b.flag, b.condition, t.graph, e.graph, b.facts});
    };
    if (t.pending && e.pending && *t.pending == *e.pending) {
      if (rc == t.pending) return {std::nullopt, make(ELoop{trueCond(), stays()})};
      return {t.pending, stays()};
    }
    // A test after statements is no while loop's test (see loop forming's branchLoops).
    if (condHasStmt(b.condition) && t.pending && rc == t.pending && (!e.pending || !mayComplete(e.graph))) {
      return {std::nullopt,
              make(ELoop{trueCond(), make(EBranch{b.flag, b.condition, t.graph, upToReturn(e.graph), b.facts})})};
    }
    if (condHasStmt(b.condition) && e.pending && rc == e.pending && (!t.pending || !mayComplete(t.graph))) {
      return {std::nullopt,
              make(ELoop{trueCond(), make(EBranch{b.flag, b.condition, upToReturn(t.graph), e.graph, b.facts})})};
    }
    if (t.pending && rc == t.pending) return {e.pending, make(ECons{make(ELoop{b.condition, t.graph}), e.graph})};
    if (!e.pending) return {t.pending, stays()};
    if (rc == e.pending) return {t.pending, make(ECons{make(ELoop{cond::CNot{b.condition}, e.graph}), t.graph})};
    if (!t.pending) return {e.pending, stays()};
    // Conflicting loops: the deferred steps report them. Common enough in real code that it is
    // not thrown (a program's first exception costs much more than this run).
    conflict_ = true;
    return {std::nullopt, g};
  }

  Formed exitGraph(const ELoopSetup& loop) { return form(join(merge(loop.exit))); }
  // Whether a part of G breaks out of the loop G is the body of (see loop forming's breaksIn).
  static bool breaksIn(NodeP g, std::unordered_set<NodeP>& seen) {
    if (!seen.insert(g).second) return false;
    return std::visit(Overloaded{[](const ENone&) { return false; }, [](const ERevisit&) { return false; },
                                 [](const EBlock& b) { return recordBreaks(b.block); },
                                 [](const ELoop&) { return false; },
                                 [&](const ECons& c) { return breaksIn(c.first, seen) || breaksIn(c.rest, seen); },
                                 [&](const EBranch& b) { return breaksIn(b.fall, seen) || breaksIn(b.jump, seen); }},
                      g->v);
  }

  // What follows a loop without an exit test whose body is BODY (see loop forming's
  // loopExitGraph).
  Formed loopExitGraph(const ELoopSetup& loop, NodeP body) {
    std::unordered_set<NodeP> seen;
    if (!factsOf(loop).exitOwned && !breaksIn(body, seen)) return {std::nullopt, none_};
    return exitGraph(loop);
  }

  // The body of the loop that starts G (the first part of its sequences).
  static NodeP loopBody(NodeP g) {
    while (const auto* c = getIf<ECons>(*g)) g = c->first;
    return std::get<ELoop>(g->v).body;
  }

  bool forLoop(const ELoopSetup& loop) const {
    for (std::size_t k = loop.at + 1; k < seg_.size() && seg_[k].row() < loop.exitRow; ++k) {
      const OpCode op = seg_[k].opcode();
      if (op == OpCode::FOR_ITER) return true;
      if (op == OpCode::SETUP_LOOP) return false;
    }
    return false;
  }

  static bool startsWithLoop(NodeP g) {
    while (const auto* c = getIf<ECons>(*g)) g = c->first;
    return is<ELoop>(*g);
  }

  static bool isTrueLoopAlone(NodeP g) {
    while (const auto* c = getIf<ECons>(*g)) {
      if (!is<ENone>(*c->rest)) return false;
      g = c->first;
    }
    const auto* loop = getIf<ELoop>(*g);
    return loop != nullptr && condAlwaysHolds(loop->condition);
  }

  static bool startsAtPopBlock(NodeP g) {
    if (const auto* branch = getIf<EBranch>(*g)) {
      const BlockP* first = condFirstBlock(branch->condition);
      return first != nullptr && startsWithPopBlock(*first);
    }
    const auto* c = getIf<ECons>(*g);
    if (c == nullptr) return false;
    if (is<ENone>(*c->first)) return startsAtPopBlock(c->rest);
    if (is<EBranch>(*c->first)) return startsAtPopBlock(c->first);
    const auto* b = getIf<EBlock>(*c->first);
    return b != nullptr && startsWithPopBlock(b->block);
  }

  // The rest after a SETUP_LOOP block (see loop forming's afterLoopSetup).
  Formed afterLoopSetup(NodeP setup, Formed rest, NodeP unformed) {
    const auto* s = getIf<EBlock>(*setup);
    if (s == nullptr || !s->loop) return rest;
    const ELoopSetup& loop = *s->loop;
    // A back edge pending from past the exit row of a loop without an exit test, or from code
    // after a return before it (see loop forming's afterLoopSetup).
    if (rest.pending && !forLoop(loop) && factsOf(loop).withoutTest) {
      rest = {std::nullopt, form(before(unformed, loop.exitRow)).graph};
    }
    const NodeP g = rest.graph;
    if (!rest.pending && isTrueLoopAlone(g)) {
      const NodeP leaving = withLoopLeaving(g, loop);
      const Formed exit = loopExitGraph(loop, loopBody(leaving));
      return {exit.pending, make(ECons{leaving, exit.graph})};
    }
    if (is<ENone>(*g)) return rest;
    if (startsWithLoop(g)) return forLoop(loop) ? rest : Formed{rest.pending, withLoopLeaving(g, loop)};
    if (forLoop(loop)) return rest;
    const auto* seq = getIf<ECons>(*g);
    const NodeP head = seq != nullptr ? seq->first : g;
    if (const auto* test = getIf<EBranch>(*head)) {
      const NodeP after = seq != nullptr ? seq->rest : none_;
      const NodeP exitSide = is<ENone>(*test->jump) ? after : test->jump;
      if (startsAtPopBlock(exitSide)) {
        return {rest.pending,
                make(ECons{make(ELoop{test->condition, bodyLeaving(whileBody(*test, after), loop)}),
                           make(ECons{test->jump, after})})};
      }
    }
    if (rest.pending) return rest;
    const std::optional<std::int64_t> exitRow = blockJumpRow(s->block);
    const NodeP body = bodyLeaving(exitRow ? before(g, *exitRow) : g, loop);
    const Formed exit = loopExitGraph(loop, body);
    return {exit.pending, make(ECons{make(ELoop{trueCond(), body}), exit.graph})};
  }

  // ---- A loop's normal exits inside its body (see loop forming and loop_exits.h).
  static bool fallsThroughToEnd(NodeP first) {
    if (is<EBranch>(*first)) return false;
    const auto* b = getIf<EBlock>(*first);
    return b == nullptr || !is<target::TJump>(b->block.target());
  }

  static bool reachesEnd(NodeP g, std::int64_t pop, std::unordered_map<NodeP, bool>& seen) {
    if (g->start.isRow() && g->start.row >= pop) return true;
    if (!seen.emplace(g, false).second) return false;
    return std::visit(Overloaded{[](const ENone&) { return false; }, [](const ERevisit&) { return false; },
                                 [](const EBlock&) { return false; }, [](const ELoop&) { return false; },
                                 [&](const ECons& c) { return reachesEnd(c.first, pop, seen) || reachesEnd(c.rest, pop, seen); },
                                 [&](const EBranch& b) { return reachesEnd(b.fall, pop, seen) || reachesEnd(b.jump, pop, seen); }},
                      g->v);
  }

  struct ExitCut {
    const LoopEnd& end;
    NodeP leave;
    std::unordered_map<NodeP, NodeP> done = {};
    bool leaves = false;
  };

  NodeP exitsAsBreaks(NodeP g, ExitCut& cut) {
    if (g->start.isRow() && g->start.row >= cut.end.pop) {
      cut.leaves = true;
      return make(ECons{before(g, cut.end.exit), cut.leave});
    }
    if (auto found = cut.done.find(g); found != cut.done.end()) return found->second;
    const NodeP out = std::visit(
        Overloaded{[&](const ENone&) { return g; }, [&](const ERevisit&) { return g; }, [&](const EBlock&) { return g; },
                   [&](const ELoop&) { return g; },
                   [&](const ECons& c) {
                     if (c.rest->start.isRow() && c.rest->start.row >= cut.end.pop && fallsThroughToEnd(c.first)) {
                       return make(ECons{c.first, none_});
                     }
                     return cons(g, c, exitsAsBreaks(c.first, cut), exitsAsBreaks(c.rest, cut));
                   },
                   [&](const EBranch& b) {
                     const NodeP fall = exitsAsBreaks(b.fall, cut);
                     const NodeP jump = exitsAsBreaks(b.jump, cut);
                     if (fall == b.fall && jump == b.jump) return g;
                     return make(EBranch{b.flag, b.condition, fall, jump, b.facts});
                   }},
        g->v);
    cut.done.emplace(g, out);
    return out;
  }

  NodeP bodyLeaving(NodeP body, const ELoopSetup& loop) {
    const std::optional<LoopEnd>& end = factsOf(loop).end;
    if (!end) return body;
    std::unordered_map<NodeP, bool> seen;
    if (!reachesEnd(body, end->pop, seen)) return body;
    ExitCut cut{*end, make(EBlock{breakBlock(*end)})};
    const NodeP out = exitsAsBreaks(body, cut);
    if (cut.leaves && !end->plainElse) throw GiveUp{};  // the deferred steps report it
    return out;
  }

  // Whether a path of G may go on after it (see loop forming's mayComplete).
  static bool mayComplete(NodeP g) {
    return std::visit(Overloaded{[](const ENone&) { return true; }, [](const ERevisit&) { return false; },
                                 [](const EBlock& b) { return !inGroup(b.block.opcode(), pathEndOps); },
                                 [](const ELoop&) { return true; },
                                 [](const ECons& c) { return mayComplete(c.first) && mayComplete(c.rest); },
                                 [](const EBranch& b) { return mayComplete(b.fall) || mayComplete(b.jump); }},
                      g->v);
  }

  // G going on with AFTER where its paths end (on the last part of its sequences).
  NodeP followedBy(NodeP g, NodeP after) {
    if (is<ENone>(*g)) return after;
    if (const auto* c = getIf<ECons>(*g)) {
      if (is<ENone>(*c->rest)) return make(ECons{c->first, after});
      return make(ECons{c->first, followedBy(c->rest, after)});
    }
    return make(ECons{g, after});
  }

  // The body of a while loop whose test is TEST, AFTER the branch starting at the loop's
  // POP_BLOCK (see loop forming's whileBody).
  NodeP whileBody(const EBranch& test, NodeP after) {
    if (!is<ENone>(*test.jump) || !mayComplete(test.fall)) return test.fall;
    return followedBy(test.fall, after);
  }

  NodeP withLoopLeaving(NodeP g, const ELoopSetup& loop) {
    if (const auto* c = getIf<ECons>(*g)) {
      const NodeP first = withLoopLeaving(c->first, loop);
      return first == c->first ? g : make(ECons{first, c->rest});
    }
    const auto* l = getIf<ELoop>(*g);
    if (l == nullptr) return g;
    const NodeP body = bodyLeaving(l->body, loop);
    return body == l->body ? g : make(ELoop{l->condition, body});
  }

  // The graph of the parts of a value before row END (see condition merging).
  NodeP valueBefore(NodeP g, std::int64_t end) {
    std::unordered_map<NodeP, NodeP> done;
    auto cut = [&](auto& self, NodeP x) -> NodeP {
      if (x->start.isRow() && x->start.row >= end) return none_;
      if (auto found = done.find(x); found != done.end()) return found->second;
      const NodeP r = std::visit(
          Overloaded{[&](const ENone&) { return x; }, [&](const ERevisit&) { return x; }, [&](const EBlock&) { return x; },
                     [&](const ELoop&) { return x; },
                     [&](const ECons& c) { return cons(x, c, self(self, c.first), self(self, c.rest)); },
                     [&](const EBranch& b) {
                       const NodeP fall = self(self, b.fall);
                       const NodeP jump = self(self, b.jump);
                       if (fall == b.fall && jump == b.jump) return x;
                       return make(EBranch{b.flag, b.condition, fall, jump, b.facts});
                     }},
          x->v);
      done.emplace(x, r);
      return r;
    };
    return cut(cut, g);
  }

  // The graph up to the first element at row END or later, on every path.
  NodeP before(NodeP g, std::int64_t end) {
    std::unordered_map<NodeP, NodeP> done;
    auto past = [end](NodeP x) { return x->start.isRow() && x->start.row >= end; };
    auto cut = [&](auto& self, NodeP x) -> NodeP {
      if (auto found = done.find(x); found != done.end()) return found->second;
      const NodeP r = std::visit(
          Overloaded{[&](const ENone&) { return x; }, [&](const ERevisit&) { return x; }, [&](const EBlock&) { return x; },
                     [&](const ELoop&) { return x; },
                     [&](const ECons& c) {
                       if (past(c.first)) return none_;
                       const NodeP first = self(self, c.first);
                       return cons(x, c, first, self(self, c.rest));
                     },
                     [&](const EBranch& b) {
                       const NodeP fall = past(b.fall) ? none_ : self(self, b.fall);
                       const NodeP jump = past(b.jump) ? none_ : self(self, b.jump);
                       if (fall == b.fall && jump == b.jump) return x;
                       return make(EBranch{b.flag, b.condition, fall, jump, b.facts});
                     }},
          x->v);
      done.emplace(x, r);
      return r;
    };
    return cut(cut, g);
  }

  // ---- graphToBlocks, every record made now.
  Blocks blocks(NodeP g) {
    Blocks out;
    std::size_t length = 0;  // the sequence's elements, most of them one record each
    for (NodeP at = g; const auto* c = getIf<ECons>(*at); at = c->rest) ++length;
    out.reserve(length + 1);
    append(g, out);
    return out;
  }

  void record(Blocks& out, BlockRecord r) {
    if (recordsLeft_-- == 0) throw GiveUp{};
    out.push_back(BlockP(std::move(r)));
  }

  // The row of a made record (firstRow), which the deferred record would fail to find.
  static std::int64_t rowOf(const Cond& c, const Blocks& a, const Blocks& b) {
    if (auto row = condFirstRow(c)) return *row;
    if (!a.empty()) return a.front().row();
    if (!b.empty()) return b.front().row();
    throw GiveUp{};
  }

  void append(NodeP g, Blocks& out) {
    while (const auto* c = getIf<ECons>(*g)) {
      append(c->first, out);
      g = c->rest;
    }
    std::visit(Overloaded{[](const ENone&) {}, [](const ERevisit&) {}, [](const ECons&) {},
                          [&](const EBlock& b) {
                            if (recordsLeft_-- == 0) throw GiveUp{};
                            out.push_back(b.block);
                          },
                          [&](const EBranch& b) {
                            Blocks falseArm = blocks(b.jump);  // the jump arm is converted first
                            Blocks trueArm = blocks(b.fall);
                            const std::int64_t row = rowOf(b.condition, trueArm, falseArm);
                            record(out, BlockRecord{row,
                                                    block::BIf{b.flag, b.condition, std::move(trueArm), std::move(falseArm)},
                                                    OpCode::NOP, Target{target::TNone{}}, true});
                          },
                          [&](const ELoop& l) {
                            Blocks body = blocks(l.body);
                            const std::int64_t row = rowOf(l.condition, body, {});
                            record(out, BlockRecord{row, block::BWhile{l.condition, std::move(body)}, OpCode::NOP,
                                                    Target{target::TNone{}}, true});
                          }},
               g->v);
  }

  std::span<const BlockP> seg_;
  const SegmentShape& shape_;
  std::size_t recordsLeft_;
  std::vector<std::vector<Node>> chunks_;
  std::size_t count_ = 0;
  std::size_t branches_ = 0;  // the branches built
  bool conflict_ = false;     // loops conflict: the run gives no records
  // The rows of the POP_BLOCKs that end the segment's while loops (see loop_exits.h).
  std::vector<std::int64_t> loopEnds_;
  // What the segment says of each while loop, per position of its SETUP_LOOP block, worked out
  // when first asked (see loop_exits.h).
  struct LoopFacts {
    std::optional<LoopEnd> end;
    bool withoutTest;
    bool exitOwned;
    bool breaks;
  };
  std::unordered_map<std::size_t, LoopFacts> loopFacts_;
  const LoopFacts& factsOf(const ELoopSetup& loop) {
    auto found = loopFacts_.find(loop.at);
    if (found == loopFacts_.end()) {
      std::optional<LoopEnd> end = loopEnd(seg_, loop.at);
      const bool withoutTest = loopWithoutTest(seg_, loop.at, end);
      found = loopFacts_
                  .emplace(loop.at, LoopFacts{end, withoutTest, exitOwnedByLoop(seg_, loop.at), loopBreaks(seg_, loop.at)})
                  .first;
    }
    return found->second;
  }
  NodeP none_ = nullptr;
  // The elements each arm passes in a split, one stack per arm (kept to save allocations).
  std::vector<NodeP> fallOwn_;
  std::vector<NodeP> jumpOwn_;
};

// ---- One two-way branch: a segment without a jump back and without a loop set-up whose one
// conditional jump makes its one branch. No fold of condition merging applies (a fold absorbs a
// second branch), so merging gives every node back as it is; branch joining splits the
// branch's arms where they meet and makes a new node for every sequence that leads to the
// branch; no loop is formed. The records follow from the blocks' positions at once, and the
// nodes the run would make are counted all the same, so the budget stands as the run leaves
// it (and where the run would stop on the budget, the run is left to do so).
class OneBranch {
 public:
  explicit OneBranch(std::span<const BlockP> segment) : seg_(segment), n_(segment.size()) {}

  std::optional<Blocks> structure() {
    if (!find()) return std::nullopt;
    // The arms walked in step, in row order, until both reach the same block or the end
    // (splitAtJoin); the blocks passed are each arm's own.
    std::size_t fall = branch_ + 1;
    std::size_t jump = jumpTo(branch_, targetJumpRow(seg_[branch_].target()).value_or(0));
    std::size_t fallOwn = 0;
    std::size_t jumpOwn = 0;
    const std::size_t fallStart = fall;
    const std::size_t jumpStart = jump;
    bool met = false;
    for (;;) {
      if (fall == jump) {
        met = true;
        break;
      }
      if (fall == n_ || jump == n_) break;
      if (seg_[fall].row() < seg_[jump].row()) {
        fall = next(fall);
        ++fallOwn;
      } else {
        jump = next(jump);
        ++jumpOwn;
      }
    }
    // Nodes: the end, two a block and one for the branch (buildGraph), none (mergeConditions),
    // one a sequence leading to the branch, the arms' own sequences, the joined branch and its
    // sequence (joinBranches).
    // Only a block before the branch leads to it (every step of a path goes forward).
    std::size_t leading = 0;
    std::vector<bool> reaches(branch_, false);
    for (std::size_t i = branch_; i-- > 0;) {
      const std::size_t to = next(i);
      reaches[i] = to == branch_ || (to < branch_ && reaches[to]);
      if (reaches[i]) ++leading;
    }
    const std::size_t nodes = 1 + 2 * n_ - 1 + leading + fallOwn + jumpOwn + 2;
    if (graph_budget::made + nodes > graph_budget::allowed) return std::nullopt;
    graph_budget::made += nodes;

    // The jump arm first, as the run converts it.
    Blocks falseArm = armRecords(jumpStart, jumpOwn, met ? n_ : jump);
    Blocks trueArm = armRecords(fallStart, fallOwn, met ? n_ : fall);
    const BlockP& test = seg_[branch_];
    Blocks out;
    out.reserve(n_ + 1 - fallOwn - jumpOwn);
    std::size_t at = 0;
    for (; at != n_ && at != branch_; at = next(at)) out.push_back(seg_[at]);
    if (at == n_) return out;
    out.push_back(BlockRecord{test.row(),
                              block::BIf{inGroup(test.opcode(), valueJumpOps), testCondition(test), std::move(trueArm),
                                         std::move(falseArm)},
                              OpCode::NOP, Target{target::TNone{}}, true});
    if (met) {
      for (at = fall; at != n_; at = next(at)) out.push_back(seg_[at]);
    }
    return out;
  }

 private:
  // Whether the segment has the shape, and where its branch is.
  bool find() {
    const std::int64_t start = seg_.front().row();
    bool found = false;
    for (std::size_t i = 0; i < n_; ++i) {
      const BlockP& b = seg_[i];
      if (i > 0 && b.row() <= seg_[i - 1].row()) return false;  // the run gives up on these
      if (b.opcode() == OpCode::SETUP_LOOP) return false;
      const auto row = blockJumpRow(b);
      if (row && *row >= start && *row <= b.row()) return false;  // a jump back
      if (condJumpMask.contains(b.opcode())) {
        if (found || !std::holds_alternative<target::TBranch>(b.target().v)) return false;
        // Both arms at one row at once, the true one by a jump: a fold applies (see Run).
        if (!inGroup(b.opcode(), valueJumpOps) && i + 1 < n_ && jumpsToNextRow(seg_[i + 1]) &&
            blockJumpRow(seg_[i + 1]) == blockJumpRow(b)) {
          return false;
        }
        found = true;
        branch_ = i;
      }
    }
    return found;
  }

  // The position reached by jumping from block AT to row J, forward or out of the segment: the
  // first block at or after J, N_ (the end) when there is none or J lies before the segment.
  std::size_t jumpTo(std::size_t at, std::int64_t j) const {
    if (j < seg_.front().row()) return n_;
    auto k = std::lower_bound(seg_.begin() + static_cast<std::ptrdiff_t>(at) + 1, seg_.end(), j,
                              [](const BlockP& x, std::int64_t r) { return x.row() < r; });
    return static_cast<std::size_t>(k - seg_.begin());
  }
  // The position after block AT (not the branch) on its path.
  std::size_t next(std::size_t at) const {
    if (const auto* jump = std::get_if<target::TJump>(&seg_[at].target().v)) return jumpTo(at, jump->row);
    return at + 1;
  }
  // The records of an arm: OWN blocks on from FIRST, then the path from TAIL (none at N_).
  Blocks armRecords(std::size_t first, std::size_t own, std::size_t tail) const {
    Blocks out;
    out.reserve(own + (n_ - std::min(tail, n_)));
    for (std::size_t at = first; own > 0; at = next(at), --own) out.push_back(seg_[at]);
    for (std::size_t at = tail; at != n_; at = next(at)) out.push_back(seg_[at]);
    return out;
  }

  std::span<const BlockP> seg_;
  std::size_t n_;
  std::size_t branch_ = 0;
};

}  // namespace

std::optional<Blocks> structureEagerlyOnNodes(std::span<const BlockP> segment, const SegmentShape& shape) {
  if (segment.empty() || (shape.jumpsBack && !shape.laterArms)) return std::nullopt;
  const std::size_t made = graph_budget::made;
  try {
    if (auto records = Run(segment, shape).structure()) return records;
  } catch (const GiveUp&) {
  } catch (const Failure&) {
  }
  graph_budget::made = made;
  return std::nullopt;
}

std::optional<Blocks> structureEagerly(std::span<const BlockP> segment, const SegmentShape& shape) {
  if (!segment.empty() && !shape.jumpsBack) {
    if (auto records = OneBranch(segment).structure()) return records;
  }
  return structureEagerlyOnNodes(segment, shape);
}

}  // namespace quorvex
