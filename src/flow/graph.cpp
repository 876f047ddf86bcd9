#include "flow/graph.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "flow/fixed_tests.h"
#include "loading/opcode_groups.h"
#include "loading/operation.h"

namespace quorvex {

void showsPrec(std::string& out, int d, const Graph& g) { showsPrec(out, d, g.node()); }

std::size_t NodeMemo::slotOf(const GraphNode* key) const {
  const std::size_t mask = entries_.size() - 1;
  // Nodes are at least 8-byte aligned; the multiplier spreads the rest of the address.
  std::size_t at = ((reinterpret_cast<std::uintptr_t>(key) >> 3) * 0x9E3779B97F4A7C15ull) & mask;
  while (entries_[at].key != nullptr && entries_[at].key != key) at = (at + 1) & mask;
  return at;
}

std::shared_ptr<const GraphNode> NodeMemo::findNode(const Graph& input) const {
  const GraphNode* key = input.sharedNode().get();
  if (entries_.empty()) return nullptr;
  const Entry& found = entries_[slotOf(key)];
  if (found.key == nullptr || found.input.expired()) return nullptr;
  return found.output.lock();
}

std::optional<Graph> NodeMemo::find(const Graph& input) const {
  if (auto output = findNode(input)) return Graph::of(std::move(output));
  return std::nullopt;
}

void NodeMemo::keep(const Graph& input, const Graph& output) { keep(input, output.sharedNode()); }

void NodeMemo::keep(const Graph& input, const std::shared_ptr<const GraphNode>& output) {
  const GraphNode* key = input.sharedNode().get();
  if (2 * (used_ + 1) > entries_.size()) {
    std::vector<Entry> old = std::exchange(entries_, std::vector<Entry>(std::max<std::size_t>(16, 2 * entries_.size())));
    for (Entry& e : old) {
      if (e.key != nullptr) entries_[slotOf(e.key)] = std::move(e);
    }
  }
  Entry& slot = entries_[slotOf(key)];
  if (slot.key == nullptr) ++used_;
  slot = Entry{key, input.sharedNode(), output};
}

NodeMemo& NodeMemo::companion() {
  if (!companion_) companion_ = std::make_shared<NodeMemo>();
  return *companion_;
}

bool RowPath::contains(std::int64_t row) const {
  for (const Cell* c = head_.get(); c != nullptr; c = c->next.get()) {
    if (c->row == row) return true;
  }
  return false;
}

const BlockP* condFirstBlock(const Cond& c) {
  return match(
      c, [](const cond::CBlock& b) { return &b.block; }, [](const cond::CTrue&) -> const BlockP* { return nullptr; },
      [](const cond::CNot& n) { return condFirstBlock(n.operand); },
      [](const cond::CAnd& a) { return condFirstBlock(a.left); }, [](const cond::COr& o) { return condFirstBlock(o.left); },
      [](const cond::CIf& i) { return condFirstBlock(i.test); },
      [](const cond::CPrefixed& p) { return p.prefix.empty() ? condFirstBlock(p.test) : &p.prefix.front(); });
}

bool condAlwaysHolds(const Cond& c) {
  return match(
      c, [](const cond::CBlock&) { return false; }, [](const cond::CTrue&) { return true; },
      [](const cond::CNot&) { return false; },
      [](const cond::CAnd& a) { return condAlwaysHolds(a.left) && condAlwaysHolds(a.right); },
      [](const cond::COr& o) { return condAlwaysHolds(o.left) || condAlwaysHolds(o.right); },
      [](const cond::CIf& i) { return condAlwaysHolds(i.then) && condAlwaysHolds(i.otherwise); },
      [](const cond::CPrefixed& p) { return condAlwaysHolds(p.test); });
}

std::optional<std::int64_t> condFirstRow(const Cond& c) {
  const BlockP* first = condFirstBlock(c);
  return first != nullptr ? std::optional<std::int64_t>(first->row()) : std::nullopt;
}

std::optional<std::int64_t> condLastRow(const Cond& c) {
  using Row = std::optional<std::int64_t>;
  auto later = [](Row a, Row b) { return !a ? b : !b ? a : Row(std::max(*a, *b)); };
  return match(
      c, [](const cond::CBlock& b) -> Row { return b.block.row(); }, [](const cond::CTrue&) -> Row { return std::nullopt; },
      [](const cond::CNot& n) { return condLastRow(n.operand); },
      [&](const cond::CAnd& a) { return later(condLastRow(a.left), condLastRow(a.right)); },
      [&](const cond::COr& o) { return later(condLastRow(o.left), condLastRow(o.right)); },
      [&](const cond::CIf& i) { return later(condLastRow(i.test), later(condLastRow(i.then), condLastRow(i.otherwise))); },
      [](const cond::CPrefixed& p) { return condLastRow(p.test); });
}

bool condHasStmt(const Cond& c) {
  return match(
      c, [](const cond::CBlock& b) { return b.block.hasStmt(); }, [](const cond::CTrue&) { return false; },
      [](const cond::CNot& n) { return condHasStmt(n.operand); },
      [](const cond::CAnd& a) { return condHasStmt(a.left) || condHasStmt(a.right); },
      [](const cond::COr& o) { return condHasStmt(o.left) || condHasStmt(o.right); },
      [](const cond::CIf& i) { return condHasStmt(i.test) || condHasStmt(i.then) || condHasStmt(i.otherwise); },
      // The prefix is made of blocks without statements (its records are made by structuring).
      [](const cond::CPrefixed& p) { return condHasStmt(p.test); });
}

GraphStart graphFirstRow(const Graph& g) {
  const GraphStart none = SpecialRow{special::SRNone{}};
  return match(
      g, [&](const graph::GNone&) { return none; },
      [](const graph::GRevisit& r) -> GraphStart { return SpecialRow{special::SRRevisit{r.row}}; },
      [](const graph::GBlock& b) -> GraphStart { return b.block.row(); },
      [&](const graph::GCons& c) {
        GraphStart x = graphFirstRow(c.first);
        return x == none ? graphFirstRow(c.rest) : x;
      },
      [&](const graph::GBranch& b) {
        if (b.facts.conditionRow) return GraphStart{*b.facts.conditionRow};
        if (auto n = condFirstRow(b.condition.get())) return GraphStart{*n};
        GraphStart x = graphFirstRow(b.fall);
        return x == none ? graphFirstRow(b.jump) : x;
      },
      [](const graph::GLoop& l) {
        if (auto n = condFirstRow(l.condition.get())) return GraphStart{*n};
        return graphFirstRow(l.body);
      });
}

bool startsWithPopBlock(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  return basic != nullptr && !basic->instructions.empty() && basic->instructions.front().opcode == OpCode::POP_BLOCK;
}

bool isExceptionMatchTest(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  if (basic == nullptr || basic->instructions.size() < 2) return false;
  const Instruction& test = basic->instructions[basic->instructions.size() - 2];
  return test.opcode == OpCode::COMPARE_OP && toCompareOp(test.argument) == BinOp::ExceptionMatch &&
         basic->instructions.back().opcode == OpCode::POP_JUMP_IF_FALSE;
}

bool startsAtPopBlock(const Graph& g) {
  // The POP_BLOCK may begin the test of an if that starts the code after the loop (a while
  // loop's else clause): the jump to the POP_BLOCK makes the block start there.
  if (const auto* branch = getIf<graph::GBranch>(g)) {
    const BlockP* first = condFirstBlock(branch->condition.get());
    return first != nullptr && startsWithPopBlock(*first);
  }
  const auto* c = getIf<graph::GCons>(g);
  if (c == nullptr) return false;
  if (is<graph::GNone>(c->first.node())) return startsAtPopBlock(c->rest);
  if (is<graph::GBranch>(c->first.node())) return startsAtPopBlock(c->first);
  const auto* b = getIf<graph::GBlock>(c->first);
  return b != nullptr && startsWithPopBlock(b->block);
}

Graph graphBefore(const Graph& g, std::int64_t end) {
  return Graph::later([g, end]() -> GraphMade {
    auto past = [end](const Graph& x) {
      const GraphStart start = graphFirstRow(x);
      const auto* row = std::get_if<std::int64_t>(&start);
      return row != nullptr && *row >= end;
    };
    return match(
        g, [&](const graph::GNone&) -> GraphMade { return g; }, [&](const graph::GRevisit&) -> GraphMade { return g; },
        [&](const graph::GBlock&) -> GraphMade { return g; }, [&](const graph::GLoop&) -> GraphMade { return g; },
        [&](const graph::GCons& c) -> GraphMade {
          if (past(c.first)) return graph::GNone{};
          return graph::GCons{graphBefore(c.first, end), graphBefore(c.rest, end)};
        },
        [&](const graph::GBranch& b) -> GraphMade {
          return graph::GBranch{b.flag, b.condition, past(b.fall) ? Graph(graph::GNone{}) : graphBefore(b.fall, end),
                                past(b.jump) ? Graph(graph::GNone{}) : graphBefore(b.jump, end), b.facts};
        });
  });
}

namespace {

using SharedBlocks = std::shared_ptr<const Blocks>;

// One walk over a segment: its blocks, its first row, and whether any block jumps back to a
// row of the segment at or before its own (only then can a path come back to a block, so
// only then is the path kept).
struct Walk {
  std::int64_t start;
  SharedBlocks seg;
  SegmentShape shape;
  // Without a jump back: the graph made from each position, shared by every path (weakly
  // held, so no node keeps itself alive through the walk).
  std::shared_ptr<std::vector<std::weak_ptr<const GraphNode>>> positions = nullptr;
};
using SharedWalk = std::shared_ptr<const Walk>;

Graph build(const SharedWalk& w, const RowPath& path, std::size_t from);
GraphMade buildNow(const SharedWalk& w, const RowPath& path, std::size_t from);

// Whether the path must hold ROW: a path can come back to that block.
bool keepsRow(const Walk& w, std::int64_t row) {
  if (!w.shape.jumpsBack) return false;
  if (!w.shape.laterArms) return true;
  return std::binary_search(w.shape.backTargets.begin(), w.shape.backTargets.end(), row);
}

// The graph reached by jumping to row J from the block at position FROM.
Graph jumpGraph(const SharedWalk& w, const RowPath& path, std::size_t from, std::int64_t j) {
  return Graph::later([=]() -> GraphMade {
    if (j < w->start) return graph::GNone{};  // the path leaves the segment backward
    // The first block at or after row J; in a segment in row order a forward search may begin
    // after the jumping block.
    const Blocks& seg = *w->seg;
    std::size_t k = j > seg[from].row() ? from + 1 : 0;
    while (k < seg.size() && seg[k].row() < j) ++k;
    return buildNow(w, path, k);
  });
}

GraphMade made(const SharedWalk& w, const RowPath& path, std::size_t from);

// The graph from position FROM, made now (build defers it).
GraphMade buildNow(const SharedWalk& w, const RowPath& path, std::size_t from) {
  if (!w->positions || from >= w->positions->size()) return made(w, path, from);
  // A back edge stays one: only the graph from a block not on the path is shared. The rows of
  // a path rise until it jumps back, so a block is on it exactly when its row is not above
  // the newest.
  const auto newest = path.newest();
  if (newest && (*w->seg)[from].row() <= *newest) return made(w, path, from);
  if (auto node = (*w->positions)[from].lock()) return GraphMade(std::move(node));
  GraphMade g = made(w, path, from);
  (*w->positions)[from] = g.node();
  return g;
}

Graph build(const SharedWalk& w, const RowPath& path, std::size_t from) {
  return Graph::later([=] { return buildNow(w, path, from); });
}

GraphMade made(const SharedWalk& w, const RowPath& path, std::size_t from) {
  {
    const SharedBlocks& segment = w->seg;
    if (from >= segment->size()) return graph::GNone{};
    const BlockP& b = (*segment)[from];
    std::int64_t row = b.row();
    if (path.contains(row)) return graph::GRevisit{row};
    RowPath here = keepsRow(*w, row) ? path.with(row) : path;
    Graph fall = build(w, here, from + 1);
    return match(
        b.target(),
        [&](const target::TBranch& t) -> GraphMade {
          if (condJumpMask.contains(b.opcode())) {
            return graph::GBranch{LazyFlag([b] { return inGroup(b.opcode(), valueJumpOps); }),
                                  LazyCond::ready(testCondition(b)), fall, jumpGraph(w, here, from, t.jump),
                                  graph::BranchFacts{row, b.hasStmt(), w->shape.laterArms}};
          }
          if (b.opcode() == OpCode::SETUP_LOOP) {
            LazyFlag forLoop([segment, from, exit = t.jump] {
              for (std::size_t k = from + 1; k < segment->size() && (*segment)[k].row() < exit; ++k) {
                const OpCode op = (*segment)[k].opcode();
                if (op == OpCode::FOR_ITER) return true;
                if (op == OpCode::SETUP_LOOP) return false;
              }
              return false;
            });
            OnDemand<std::optional<LoopEnd>> end([segment, from] { return loopEnd(*segment, from); });
            LazyFlag withoutTest([segment, from, end] { return loopWithoutTest(*segment, from, end.get()); });
            LazyFlag exitOwned([segment, from] { return exitOwnedByLoop(*segment, from); });
            LazyFlag breaks([segment, from] { return loopBreaks(*segment, from); });
            graph::LoopSetup loop{jumpGraph(w, here, from, t.jump), std::move(forLoop), std::move(end),
                                  std::move(withoutTest), std::move(exitOwned), std::move(breaks)};
            return graph::GCons{graph::GBlock{b, std::move(loop)}, fall};
          }
          return graph::GCons{graph::GBlock{b}, fall};
        },
        [&](const target::TJump& t) -> GraphMade {
          return graph::GCons{graph::GBlock{b}, jumpGraph(w, here, from, t.row)};
        },
        [&](const target::TNext&) -> GraphMade { return graph::GCons{graph::GBlock{b}, fall}; },
        [&](const target::TNone&) -> GraphMade { return graph::GCons{graph::GBlock{b}, fall}; });
  }
}

}  // namespace

Graph buildGraph(std::int64_t start, const RowPath& path, SharedBlocks segment, std::size_t from) {
  return build(std::make_shared<const Walk>(Walk{start, std::move(segment), SegmentShape{}}), path, from);
}

Graph buildGraph(const Blocks& segment) { return buildGraph(segment, SegmentShape{}); }

Graph buildGraph(const Blocks& segment, SegmentShape shape) {
  auto seg = std::make_shared<const Blocks>(segment);
  const std::int64_t start = seg->empty() ? 0 : seg->front().row();
  Walk walk{start, seg, shape};
  // Where paths that jump back always meet a back edge, every path's rows rise until it does,
  // so the back edge it meets is the same whatever path reached the block: sharing holds too.
  if (!shape.jumpsBack || shape.laterArms) {
    walk.positions = std::make_shared<std::vector<std::weak_ptr<const GraphNode>>>(seg->size());
  }
  return build(std::make_shared<const Walk>(std::move(walk)), RowPath{}, 0);
}

namespace {

constexpr std::size_t kNoBlock = SIZE_MAX;

// The positions the walk goes on at from each block of the segment (FALL, JUMP, and the exit
// row of a SETUP_LOOP), as buildGraph follows them.
std::vector<std::vector<std::size_t>> walkEdges(std::span<const BlockP> seg) {
  const std::int64_t start = seg.front().row();
  auto at = [&](std::int64_t j) {
    if (j < start) return kNoBlock;
    auto k = std::lower_bound(seg.begin(), seg.end(), j, [](const BlockP& b, std::int64_t row) { return b.row() < row; });
    return k == seg.end() ? kNoBlock : static_cast<std::size_t>(k - seg.begin());
  };
  std::vector<std::vector<std::size_t>> edges(seg.size());
  for (std::size_t i = 0; i < seg.size(); ++i) {
    const BlockP& b = seg[i];
    const std::size_t fall = i + 1 < seg.size() ? i + 1 : kNoBlock;
    std::vector<std::size_t> out = match(
        b.target(),
        [&](const target::TBranch& t) -> std::vector<std::size_t> {
          if (condJumpMask.contains(b.opcode()) || b.opcode() == OpCode::SETUP_LOOP) return {fall, at(t.jump)};
          return {fall};
        },
        [&](const target::TJump& t) -> std::vector<std::size_t> { return {at(t.row)}; },
        [&](const target::TNext&) -> std::vector<std::size_t> { return {fall}; },
        [&](const target::TNone&) -> std::vector<std::size_t> { return {fall}; });
    for (std::size_t k : out) {
      if (k != kNoBlock) edges[i].push_back(k);
    }
  }
  return edges;
}

// Whether every edge back to an earlier or the same position goes to a block that dominates
// its source (every walk from the segment's first block to the source passes it): then a path
// that jumps back always finds the block on itself, a back edge, and never builds a block
// again at an earlier row. Dominators by the iterative algorithm over reverse postorder.
bool backEdgesReturnToDominators(const std::vector<std::vector<std::size_t>>& edges) {
  const std::size_t n = edges.size();
  std::vector<std::size_t> order;  // reverse postorder
  std::vector<std::size_t> number(n, kNoBlock);
  {
    std::vector<std::pair<std::size_t, std::size_t>> stack{{0, 0}};
    std::vector<bool> seen(n, false);
    seen[0] = true;
    while (!stack.empty()) {
      auto& [v, next] = stack.back();
      if (next < edges[v].size()) {
        const std::size_t w = edges[v][next++];
        if (!seen[w]) {
          seen[w] = true;
          stack.emplace_back(w, 0);
        }
      } else {
        order.push_back(v);
        stack.pop_back();
      }
    }
    std::reverse(order.begin(), order.end());
    for (std::size_t k = 0; k < order.size(); ++k) number[order[k]] = k;
  }
  std::vector<std::vector<std::size_t>> preds(n);
  for (std::size_t v = 0; v < n; ++v) {
    if (number[v] == kNoBlock) continue;
    for (std::size_t w : edges[v]) preds[w].push_back(v);
  }
  std::vector<std::size_t> idom(n, kNoBlock);
  idom[0] = 0;
  auto intersect = [&](std::size_t a, std::size_t b) {
    while (a != b) {
      while (number[a] > number[b]) a = idom[a];
      while (number[b] > number[a]) b = idom[b];
    }
    return a;
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t k = 1; k < order.size(); ++k) {
      const std::size_t v = order[k];
      std::size_t d = kNoBlock;
      for (std::size_t p : preds[v]) {
        if (idom[p] == kNoBlock) continue;
        d = d == kNoBlock ? p : intersect(p, d);
      }
      if (d != idom[v]) {
        idom[v] = d;
        changed = true;
      }
    }
  }
  auto dominates = [&](std::size_t a, std::size_t v) {
    for (;;) {
      if (v == a) return true;
      if (v == 0) return false;
      v = idom[v];
    }
  };
  for (std::size_t v = 0; v < n; ++v) {
    if (number[v] == kNoBlock) continue;
    for (std::size_t w : edges[v]) {
      if (w <= v && !dominates(w, v)) return false;
    }
  }
  return true;
}

// Whether a block's jump edge (as walkEdges follows it) goes back to an earlier or the same
// position: its row lies between the segment's first row and the block's own.
bool jumpsBack(std::span<const BlockP> seg) {
  const std::int64_t start = seg.front().row();
  for (const BlockP& b : seg) {
    const std::int64_t row = b.row();
    const bool back = match(
        b.target(),
        [&](const target::TBranch& t) {
          return (condJumpMask.contains(b.opcode()) || b.opcode() == OpCode::SETUP_LOOP) && t.jump >= start &&
                 t.jump <= row;
        },
        [&](const target::TJump& t) { return t.row >= start && t.row <= row; },
        [](const target::TNext&) { return false; }, [](const target::TNone&) { return false; });
    if (back) return true;
  }
  return false;
}

}  // namespace

SegmentShape segmentShape(std::span<const BlockP> segment) {
  if (segment.empty() || !jumpsBack(segment)) return {false, true, {}};
  const auto edges = walkEdges(segment);
  if (!backEdgesReturnToDominators(edges)) return {true, false, {}};
  std::vector<std::int64_t> targets;
  for (std::size_t v = 0; v < edges.size(); ++v) {
    for (std::size_t w : edges[v]) {
      if (w <= v) targets.push_back(segment[w].row());
    }
  }
  std::sort(targets.begin(), targets.end());
  targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
  return {true, true, std::move(targets)};
}

}  // namespace quorvex
