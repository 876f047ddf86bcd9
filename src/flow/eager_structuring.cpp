#include "flow/eager_structuring.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "common/failure.h"
#include "flow/condition_merging.h"
#include "flow/graph_budget.h"
#include "loading/opcode_groups.h"

namespace quorvex {
namespace {

struct Node;
using NodeP = const Node*;

// The nodes of the eager graph: the graph's own kinds but a back edge, which a segment without
// a jump back never has, each with its parts at once.
namespace eager {
struct ENone {};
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

struct Node {
  std::variant<ENone, EBlock, ECons, EBranch, ELoop> v;
  // graphFirstRow of the node: its row, or none (no back edge starts an eager graph).
  std::optional<std::int64_t> start = std::nullopt;
  // What each step made of the node: each is a function of the node alone, so it is kept on
  // the node (set once worked out).
  mutable NodeP merged = nullptr;
  mutable NodeP joined = nullptr;
  mutable NodeP formed = nullptr;
};

// Thrown inside a run where it meets what might fail; the segment goes the deferred way.
struct GiveUp {};

// graphFirstRow of a node of each kind, from its parts.
std::optional<std::int64_t> startOf(const ENone&) { return std::nullopt; }
std::optional<std::int64_t> startOf(const EBlock& b) { return b.block.row(); }
std::optional<std::int64_t> startOf(const ECons& c) { return c.first->start ? c.first->start : c.rest->start; }
std::optional<std::int64_t> startOf(const EBranch& b) {
  if (b.facts.conditionRow) return b.facts.conditionRow;
  if (auto row = condFirstRow(b.condition)) return row;
  return b.fall->start ? b.fall->start : b.jump->start;
}
std::optional<std::int64_t> startOf(const ELoop& l) {
  if (auto row = condFirstRow(l.condition)) return row;
  return l.body->start;
}

// A branch's condition and arms, as a fold gives them.
struct Parts {
  Cond condition;
  NodeP fall;
  NodeP jump;
};

class Run {
 public:
  Run(const Blocks& segment, const SegmentShape& shape)
      : seg_(segment), shape_(shape), recordsLeft_(kNodesPerSegment + kNodesPerBlock * segment.size()) {
    chunks_.reserve(8);
    none_ = make(ENone{});
  }

  Blocks structure() {
    const NodeP root = build();
    // Every step's inputs were made before the nodes that hold them, so stepping the nodes in
    // the order they were made finds every part stepped already: no deep recursion. A step
    // gives a node back as it is where nothing below it changes, so each step goes over the
    // nodes made so far that the step before gave.
    const std::size_t built = count_;
    eachNode(0, built, [&](NodeP n) { merge(n); });
    const std::size_t merged = count_;
    eachNode(0, built, [&](NodeP n) {
      if (n->merged == n) join(n);
    });
    eachNode(built, merged, [&](NodeP n) { join(n); });
    NodeP g = join(merge(root));
    const bool setsUpLoop =
        std::any_of(seg_.begin(), seg_.end(), [](const BlockP& b) { return b.opcode() == OpCode::SETUP_LOOP; });
    if (setsUpLoop) {
      const std::size_t joined = count_;
      eachNode(0, merged, [&](NodeP n) {
        if (n->joined == n) form(n);
      });
      eachNode(merged, joined, [&](NodeP n) { form(n); });
      g = form(g);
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
      const std::size_t size = chunks_.empty() ? 8 * seg_.size() + 32 : 2 * chunks_.back().capacity();
      chunks_.emplace_back().reserve(size);
    }
    const std::optional<std::int64_t> start = startOf(alternative);
    ++count_;
    return &chunks_.back().emplace_back(Node{std::forward<A>(alternative), start});
  }
  // F(node) for the nodes made at positions BEGIN to END (not past), in the order made; F may
  // make nodes.
  template <class F>
  void eachNode(std::size_t begin, std::size_t end, F f) {
    std::size_t k = 0;
    for (std::size_t c = 0; c < chunks_.size() && k < end; ++c) {
      for (std::size_t i = 0; i < chunks_[c].size() && k < end; ++i, ++k) {
        if (k >= begin) f(&chunks_[c][i]);
      }
    }
  }

  // The sequence FIRST then REST: G itself where those are its own parts. A step's result
  // is a value, so a part that no step changes is the very node it was.
  NodeP cons(NodeP g, const ECons& c, NodeP first, NodeP rest) {
    if (first == c.first && rest == c.rest) return g;
    return make(ECons{first, rest});
  }

  // ---- buildGraph: the node from each position, made from the last position back, since
  // without a jump back every edge goes forward.
  NodeP build() {
    const std::size_t n = seg_.size();
    const std::int64_t start = seg_.front().row();
    for (std::size_t k = 1; k < n; ++k) {
      if (seg_[k].row() < seg_[k - 1].row()) throw GiveUp{};
    }
    std::vector<NodeP> at(n + 1, none_);
    for (std::size_t i = n; i-- > 0;) {
      const BlockP& b = seg_[i];
      const std::int64_t row = b.row();
      // The graph reached by jumping to row J: none when it leaves the segment backward, else
      // the first block at or after J (past this one: no jump goes back).
      auto jumpTo = [&](std::int64_t j) -> NodeP {
        if (j < start) return none_;
        if (j <= row) throw GiveUp{};
        auto k = std::lower_bound(seg_.begin() + static_cast<std::ptrdiff_t>(i) + 1, seg_.end(), j,
                                  [](const BlockP& x, std::int64_t r) { return x.row() < r; });
        return at[static_cast<std::size_t>(k - seg_.begin())];
      };
      const NodeP fall = at[i + 1];
      at[i] = match(
          b.target(),
          [&](const target::TBranch& t) -> NodeP {
            if (condJumpMask.contains(b.opcode())) {
              return make(EBranch{inGroup(b.opcode(), valueJumpOps), cond::CBlock{b}, fall, jumpTo(t.jump),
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

  // ---- mergeConditions.
  NodeP merge(NodeP g) {
    if (g->merged != nullptr) return g->merged;
    const NodeP merged = std::visit(
        Overloaded{[&](const ENone&) { return g; }, [&](const EBlock&) { return g; }, [&](const ELoop&) { return g; },
                   [&](const ECons& c) { return cons(g, c, merge(c.first), merge(c.rest)); },
                   [&](const EBranch& b) {
                     // The fold on the arms as built, then (on the merged arms) the second fold.
                     const Passage passage = passageOf(b.condition);
                     const Parts first = fold(b.condition, passage, b.fall, b.jump);
                     const bool folded = first.condition.identity() != b.condition.identity();
                     Parts second = fold(first.condition, folded ? passageOf(first.condition) : passage,
                                         merge(first.fall), merge(first.jump));
                     graph::BranchFacts facts = b.facts;
                     if (!facts.conditionRow) facts.conditionRow = condFirstRow(b.condition);
                     if (!facts.conditionHasStmt) facts.conditionHasStmt = condHasStmt(b.condition);
                     if (second.condition.identity() == b.condition.identity() && second.fall == b.fall &&
                         second.jump == b.jump && facts.conditionRow == b.facts.conditionRow &&
                         facts.conditionHasStmt == b.facts.conditionHasStmt) {
                       return g;
                     }
                     return make(EBranch{b.flag, std::move(second.condition), second.fall, second.jump, facts});
                   }},
        g->v);
    g->merged = merged;
    return merged;
  }

  // The graph past the leading blocks the passage allows (see condition merging).
  static NodeP pastPassage(NodeP g, Passage passage) {
    for (;;) {
      const auto* c = getIf<ECons>(*g);
      const auto* b = c != nullptr ? getIf<EBlock>(*c->first) : nullptr;
      if (b == nullptr) return g;
      if (passage.jump && onlyJumps(b->block)) {
        g = c->rest;
      } else if (passage.drop && dropsOne(b->block)) {
        passage.drop = false;
        g = c->rest;
      } else {
        return g;
      }
    }
  }

  static const EBranch* plainTest(NodeP g, Passage passage) {
    const auto* b = getIf<EBranch>(*pastPassage(g, {passage.jump, false}));
    if (b == nullptr || b->flag) return nullptr;
    const bool hasStmt = b->facts.conditionHasStmt ? *b->facts.conditionHasStmt : condHasStmt(b->condition);
    return hasStmt ? nullptr : b;
  }

  static bool sameStart(NodeP outer, Passage passage, const EBranch& n, NodeP arm) {
    const std::optional<std::int64_t> first = pastPassage(outer, passage)->start;
    if (first && n.facts.laterArms && n.facts.conditionRow && *first <= *n.facts.conditionRow) return false;
    if (first == arm->start) return true;
    if (pastPassage(arm, {true, passage.drop}) == arm) return false;
    const Passage nested = passageOf(n.condition);
    return first == pastPassage(arm, {passage.jump || nested.jump, passage.drop && nested.drop})->start;
  }

  // foldBranchCondition on eager nodes; P is the passage of C.
  static Parts fold(const Cond& c, Passage p, NodeP t, NodeP e) {
    if (is<EBranch>(*pastPassage(t, {p.jump, false}))) {
      if (const auto* n = plainTest(t, p); n != nullptr && sameStart(e, p, *n, n->fall)) {
        return {cond::COr{cond::CNot{c}, n->condition}, n->fall, n->jump};
      }
      if (const auto* n = plainTest(t, p); n != nullptr && sameStart(e, p, *n, n->jump)) {
        return {cond::CAnd{c, n->condition}, n->fall, n->jump};
      }
    }
    if (is<EBranch>(*pastPassage(e, {p.jump, false}))) {
      if (const auto* n = plainTest(e, p); n != nullptr && sameStart(t, p, *n, n->fall)) {
        return {cond::COr{c, n->condition}, n->fall, n->jump};
      }
      if (const auto* n = plainTest(e, p); n != nullptr && sameStart(t, p, *n, n->jump)) {
        return {cond::CAnd{cond::CNot{c}, n->condition}, n->fall, n->jump};
      }
    }
    return {c, t, e};
  }

  // ---- joinBranches. No arm ends at a back edge, so no branch is a while loop's test.
  NodeP join(NodeP g) {
    if (g->joined != nullptr) return g->joined;
    const NodeP joined = std::visit(
        Overloaded{[&](const ENone&) { return g; }, [&](const EBlock&) { return g; },
                   [&](const ECons& c) { return cons(g, c, c.first, join(c.rest)); },
                   [&](const EBranch& b) {
                     const NodeP fall = join(b.fall);
                     const NodeP jump = join(b.jump);
                     const auto [ownFall, ownJump, continuation] = split(fall, jump);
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

  // splitAtJoin: the arms walked in step, in row order, until both start at the same row; the
  // elements passed make each arm's own part.
  std::tuple<NodeP, NodeP, NodeP> split(NodeP a, NodeP b) {
    std::vector<NodeP>& fallOwn = fallOwn_;
    std::vector<NodeP>& jumpOwn = jumpOwn_;
    fallOwn.clear();
    jumpOwn.clear();
    NodeP ownFall = a;
    NodeP ownJump = b;
    NodeP continuation = none_;
    for (;;) {
      const auto fa = a->start;
      const auto fb = b->start;
      if (fa == fb) {
        ownFall = none_;
        ownJump = none_;
        continuation = a;
        break;
      }
      ownFall = a;
      ownJump = b;
      if (!fa || !fb) break;
      if (*fa < *fb) {
        const auto* x = getIf<ECons>(*a);
        if (x == nullptr) break;
        fallOwn.push_back(x->first);
        a = x->rest;
      } else {
        const auto* y = getIf<ECons>(*b);
        if (y == nullptr) break;
        jumpOwn.push_back(y->first);
        b = y->rest;
      }
    }
    for (std::size_t k = fallOwn.size(); k-- > 0;) ownFall = make(ECons{fallOwn[k], ownFall});
    for (std::size_t k = jumpOwn.size(); k-- > 0;) ownJump = make(ECons{jumpOwn[k], ownJump});
    return {ownFall, ownJump, continuation};
  }

  // ---- mergeLoops'. Without a back edge no loop-head row is ever pending: only what a
  // SETUP_LOOP block says makes loops.
  NodeP form(NodeP g) {
    if (g->formed != nullptr) return g->formed;
    const NodeP formed = std::visit(
        Overloaded{[&](const ENone&) { return g; }, [&](const EBlock&) { return g; }, [&](const ELoop&) { return g; },
                   [&](const ECons& c) {
                     const NodeP first = form(c.first);
                     return cons(g, c, first, afterLoopSetup(c.first, form(c.rest)));
                   },
                   [&](const EBranch& b) {
                     const NodeP fall = form(b.fall);
                     const NodeP jump = form(b.jump);
                     if (fall == b.fall && jump == b.jump) return g;
                     return make(EBranch{b.flag, b.condition, fall, jump, b.facts});
                   }},
        g->v);
    g->formed = formed;
    return formed;
  }

  NodeP exitGraph(const ELoopSetup& loop) { return form(join(merge(loop.exit))); }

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
    return loop != nullptr && is<cond::CTrue>(loop->condition);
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
  NodeP afterLoopSetup(NodeP setup, NodeP g) {
    const auto* s = getIf<EBlock>(*setup);
    if (s == nullptr || !s->loop) return g;
    const ELoopSetup& loop = *s->loop;
    if (isTrueLoopAlone(g)) return make(ECons{g, exitGraph(loop)});
    if (is<ENone>(*g) || startsWithLoop(g) || forLoop(loop)) return g;
    const auto* seq = getIf<ECons>(*g);
    const NodeP head = seq != nullptr ? seq->first : g;
    if (const auto* test = getIf<EBranch>(*head)) {
      const NodeP after = seq != nullptr ? seq->rest : none_;
      const NodeP exitSide = is<ENone>(*test->jump) ? after : test->jump;
      if (startsAtPopBlock(exitSide)) {
        return make(ECons{make(ELoop{test->condition, test->fall}), make(ECons{test->jump, after})});
      }
    }
    const std::optional<std::int64_t> exitRow = blockJumpRow(s->block);
    const NodeP exit = exitGraph(loop);
    return make(ECons{make(ELoop{cond::CTrue{}, exitRow ? before(g, *exitRow) : g}), exit});
  }

  // The graph up to the first element at row END or later, on every path.
  NodeP before(NodeP g, std::int64_t end) {
    std::unordered_map<NodeP, NodeP> done;
    auto past = [end](NodeP x) { return x->start && *x->start >= end; };
    auto cut = [&](auto& self, NodeP x) -> NodeP {
      if (auto found = done.find(x); found != done.end()) return found->second;
      const NodeP r = std::visit(
          Overloaded{[&](const ENone&) { return x; }, [&](const EBlock&) { return x; }, [&](const ELoop&) { return x; },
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
    std::visit(Overloaded{[](const ENone&) {}, [](const ECons&) {},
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

  const Blocks& seg_;
  const SegmentShape& shape_;
  std::size_t recordsLeft_;
  std::vector<std::vector<Node>> chunks_;
  std::size_t count_ = 0;
  NodeP none_ = nullptr;
  // The elements each arm passes in a split (kept to save allocations).
  std::vector<NodeP> fallOwn_;
  std::vector<NodeP> jumpOwn_;
};

}  // namespace

std::optional<Blocks> structureEagerly(const Blocks& segment, const SegmentShape& shape) {
  if (segment.empty() || shape.jumpsBack) return std::nullopt;
  const std::size_t made = graph_budget::made;
  try {
    return Run(segment, shape).structure();
  } catch (const GiveUp&) {
  } catch (const Failure&) {
  }
  graph_budget::made = made;
  return std::nullopt;
}

}  // namespace quorvex
