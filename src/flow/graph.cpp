#include "flow/graph.h"

#include "flow/opcode_groups.h"

namespace quorvex {

Graph Graph::later(std::function<Graph()> make) {
  return Graph(OnDemand<std::shared_ptr<const GraphNode>>([make = std::move(make)] { return make().cell_.get(); }));
}

void showsPrec(std::string& out, int d, const Graph& g) { showsPrec(out, d, g.node()); }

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

// The graph reached by jumping to row J from the block at position FROM.
Graph jumpGraph(std::int64_t start, const RowPath& path, const SharedBlocks& seg, std::size_t from, std::int64_t j) {
  return Graph::later([=]() -> Graph {
    if (j < start) return graph::GNone{};  // the path leaves the segment backward
    // The first block at or after row J; in a segment in row order a forward search may begin
    // after the jumping block.
    std::size_t k = j > (*seg)[from].row() ? from + 1 : 0;
    while (k < seg->size() && (*seg)[k].row() < j) ++k;
    return buildGraph(start, path, seg, k);
  });
}

}  // namespace

Graph buildGraph(std::int64_t start, const RowPath& path, SharedBlocks segment, std::size_t from) {
  return Graph::later([=]() -> Graph {
    if (from >= segment->size()) return graph::GNone{};
    const BlockP& b = (*segment)[from];
    std::int64_t row = b.row();
    if (path.contains(row)) return graph::GRevisit{row};
    RowPath here = path.with(row);
    Graph fall = buildGraph(start, here, segment, from + 1);
    return match(
        b.target(),
        [&](const target::TBranch& t) -> Graph {
          if (inGroup(b.opcode(), condJumpOps)) {
            return graph::GBranch{LazyFlag([b] { return inGroup(b.opcode(), valueJumpOps); }),
                                  LazyCond::ready(cond::CBlock{b}), fall,
                                  jumpGraph(start, here, segment, from, t.jump)};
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
            graph::LoopSetup loop{jumpGraph(start, here, segment, from, t.jump), std::move(forLoop)};
            return graph::GCons{graph::GBlock{b, std::move(loop)}, fall};
          }
          return graph::GCons{graph::GBlock{b}, fall};
        },
        [&](const target::TJump& t) -> Graph {
          return graph::GCons{graph::GBlock{b}, jumpGraph(start, here, segment, from, t.row)};
        },
        [&](const target::TNext&) -> Graph { return graph::GCons{graph::GBlock{b}, fall}; },
        [&](const target::TNone&) -> Graph { return graph::GCons{graph::GBlock{b}, fall}; });
  });
}

Graph buildGraph(const Blocks& segment) {
  auto seg = std::make_shared<const Blocks>(segment);
  return buildGraph(seg->empty() ? 0 : seg->front().row(), RowPath{}, seg, 0);
}

}  // namespace quorvex
