#include "flow/graph.h"

#include "flow/opcode_groups.h"

namespace quorvex {

Graph Graph::later(std::function<Graph()> make) {
  return Graph(OnDemand<std::shared_ptr<const GraphNode>>([make = std::move(make)] { return make().cell_.get(); }));
}

Graph Graph::of(std::shared_ptr<const GraphNode> node) {
  return Graph(OnDemand<std::shared_ptr<const GraphNode>>::ready(std::move(node)));
}

void showsPrec(std::string& out, int d, const Graph& g) { showsPrec(out, d, g.node()); }

std::optional<Graph> NodeMemo::find(const Graph& input) const {
  auto found = entries_.find(input.sharedNode().get());
  if (found == entries_.end() || found->second.input.expired()) return std::nullopt;
  if (auto output = found->second.output.lock()) return Graph::of(std::move(output));
  return std::nullopt;
}

void NodeMemo::keep(const Graph& input, const Graph& output) {
  entries_[input.sharedNode().get()] = Entry{input.sharedNode(), output.sharedNode()};
}

bool RowPath::contains(std::int64_t row) const {
  for (const Cell* c = head_.get(); c != nullptr; c = c->next.get()) {
    if (c->row == row) return true;
  }
  return false;
}

std::optional<std::int64_t> condFirstRow(const Cond& c) {
  return match(
      c, [](const cond::CBlock& b) -> std::optional<std::int64_t> { return b.block.row(); },
      [](const cond::CTrue&) -> std::optional<std::int64_t> { return std::nullopt; },
      [](const cond::CNot& n) { return condFirstRow(n.operand); },
      [](const cond::CAnd& a) { return condFirstRow(a.left); },
      [](const cond::COr& o) { return condFirstRow(o.left); });
}

bool condHasStmt(const Cond& c) {
  return match(
      c, [](const cond::CBlock& b) { return b.block.hasStmt(); }, [](const cond::CTrue&) { return false; },
      [](const cond::CNot& n) { return condHasStmt(n.operand); },
      [](const cond::CAnd& a) { return condHasStmt(a.left) || condHasStmt(a.right); },
      [](const cond::COr& o) { return condHasStmt(o.left) || condHasStmt(o.right); });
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
        if (auto n = condFirstRow(b.condition.get())) return GraphStart{*n};
        GraphStart x = graphFirstRow(b.fall);
        return x == none ? graphFirstRow(b.jump) : x;
      },
      [](const graph::GLoop& l) {
        if (auto n = condFirstRow(l.condition.get())) return GraphStart{*n};
        return graphFirstRow(l.body);
      });
}

namespace {

using SharedBlocks = std::shared_ptr<const Blocks>;
// The graphs made from each position of a segment whose paths never come back, or null.
using Positions = std::shared_ptr<std::vector<std::weak_ptr<const GraphNode>>>;

Graph graphFrom(std::int64_t start, const RowPath& path, const SharedBlocks& segment, std::size_t from,
                const Positions& positions);

// The graph reached by jumping to row J from the block at position FROM.
Graph jumpGraph(std::int64_t start, const RowPath& path, const SharedBlocks& seg, std::size_t from, std::int64_t j,
                const Positions& positions) {
  return Graph::later([=]() -> Graph {
    if (j < start) return graph::GNone{};  // the path leaves the segment backward
    // The first block at or after row J; in a segment in row order a forward search may begin
    // after the jumping block.
    std::size_t k = j > (*seg)[from].row() ? from + 1 : 0;
    while (k < seg->size() && (*seg)[k].row() < j) ++k;
    return graphFrom(start, path, seg, k, positions);
  });
}

Graph made(std::int64_t start, const RowPath& path, const SharedBlocks& segment, std::size_t from,
           const Positions& positions) {
  if (from >= segment->size()) return graph::GNone{};
  const BlockP& b = (*segment)[from];
  std::int64_t row = b.row();
  if (path.contains(row)) return graph::GRevisit{row};
  RowPath here = path.with(row);
  Graph fall = graphFrom(start, here, segment, from + 1, positions);
  return match(
      b.target(),
      [&](const target::TBranch& t) -> Graph {
        if (inGroup(b.opcode(), condJumpOps)) {
          return graph::GBranch{LazyFlag([b] { return inGroup(b.opcode(), valueJumpOps); }),
                                LazyCond::ready(cond::CBlock{b}), fall,
                                jumpGraph(start, here, segment, from, t.jump, positions)};
        }
        if (b.opcode() == OpCode::SETUP_LOOP) {
          return graph::GCons{graph::GBlock{b, jumpGraph(start, here, segment, from, t.jump, positions)}, fall};
        }
        return graph::GCons{graph::GBlock{b}, fall};
      },
      [&](const target::TJump& t) -> Graph {
        return graph::GCons{graph::GBlock{b}, jumpGraph(start, here, segment, from, t.row, positions)};
      },
      [&](const target::TNext&) -> Graph { return graph::GCons{graph::GBlock{b}, fall}; },
      [&](const target::TNone&) -> Graph { return graph::GCons{graph::GBlock{b}, fall}; });
}

Graph graphFrom(std::int64_t start, const RowPath& path, const SharedBlocks& segment, std::size_t from,
                const Positions& positions) {
  return Graph::later([=]() -> Graph {
    if (!positions || from >= positions->size()) return made(start, path, segment, from, positions);
    if (auto node = (*positions)[from].lock()) return Graph::of(std::move(node));
    Graph g = made(start, path, segment, from, positions);
    (*positions)[from] = g.sharedNode();
    return g;
  });
}

}  // namespace

bool jumpsBack(const Blocks& segment) {
  if (segment.empty()) return false;
  const std::int64_t start = segment.front().row();
  for (const auto& b : segment) {
    if (auto j = blockJumpRow(b); j && *j >= start && *j <= b.row()) return true;
  }
  return false;
}

Graph buildGraph(std::int64_t start, const RowPath& path, SharedBlocks segment, std::size_t from) {
  return graphFrom(start, path, segment, from, nullptr);
}

Graph buildGraph(const Blocks& segment) {
  auto seg = std::make_shared<const Blocks>(segment);
  return buildGraph(seg->empty() ? 0 : seg->front().row(), RowPath{}, seg, 0);
}

Graph buildSharedGraph(const Blocks& segment) {
  auto seg = std::make_shared<const Blocks>(segment);
  if (seg->empty()) return buildGraph(0, RowPath{}, seg, 0);
  auto positions = std::make_shared<std::vector<std::weak_ptr<const GraphNode>>>(seg->size());
  return graphFrom(seg->front().row(), RowPath{}, seg, 0, positions);
}

}  // namespace quorvex
