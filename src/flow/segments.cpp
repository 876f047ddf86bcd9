#include "flow/segments.h"

#include <algorithm>

#include "common/failure.h"
#include "flow/branch_joining.h"
#include "flow/condition_merging.h"
#include "flow/eager_structuring.h"
#include "flow/graph.h"
#include "flow/loop_exits.h"
#include "flow/loop_forming.h"
#include "loading/opcode_groups.h"

namespace quorvex {

std::optional<JumpEdge> jumpEdge(const BlockP& b) {
  if (auto j = blockJumpRow(b)) return JumpEdge{b.row(), *j};
  return std::nullopt;
}

namespace {

// The jump edges of a list, forward and backward, in source order.
struct JumpEdges {
  std::vector<JumpEdge> forward;
  std::vector<JumpEdge> backward;
};

JumpEdges jumpEdges(const Blocks& blocks) {
  JumpEdges edges;
  for (const auto& b : blocks) {
    if (auto edge = jumpEdge(b)) {
      if (edge->first > edge->second) edges.backward.push_back(*edge);
      if (edge->first < edge->second) edges.forward.push_back(*edge);
    }
  }
  return edges;
}

// The positions after which a segment ends, ascending, the last the list's size (none for an
// empty list); see cutSegments.
std::vector<std::size_t> segmentEnds(const std::vector<JumpEdge>& forward, const std::vector<JumpEdge>& backward,
                                     const Blocks& blocks) {
  std::vector<std::size_t> ends;
  // A cut needs a forward edge and a backward edge still pending after it: without edges of
  // both kinds the list is one segment.
  if (forward.empty() || backward.empty()) {
    if (!blocks.empty()) ends.push_back(blocks.size());
    return ends;
  }
  // Per backward edge, the lowest row that it or a later one (in source order) goes back to:
  // a cut is held by every backward edge that spans it, not only the first one pending. A
  // nested loop's jump back would otherwise hide the jump back to an enclosing loop's head
  // (`continue` at the end of an if arm), and the cut would move the code after the nested
  // loop out of that arm.
  std::vector<std::int64_t> lowestBack(backward.size());
  for (std::size_t k = backward.size(); k-- > 0;) {
    lowestBack[k] = k + 1 < backward.size() ? std::min(backward[k].second, lowestBack[k + 1]) : backward[k].second;
  }
  std::size_t f = 0;
  std::size_t bk = 0;
  for (std::size_t k = 0; k + 1 < blocks.size(); ++k) {
    const std::int64_t row = blocks[k].row();
    // Edges that land before the block, and backward edges that start before it, no longer count.
    for (;;) {
      if (f < forward.size() && forward[f].second < row) {
        ++f;
      } else if (bk < backward.size() && backward[bk].first < row) {
        ++bk;
      } else {
        break;
      }
    }
    if (f == forward.size() || bk == backward.size()) continue;
    if (row >= forward[f].first || row >= lowestBack[bk]) continue;
    ends.push_back(k + 1);
  }
  if (!blocks.empty()) ends.push_back(blocks.size());
  return ends;
}

}  // namespace

std::vector<Segment> splitSegments(const Blocks& blocks) {
  const JumpEdges edges = jumpEdges(blocks);
  return cutSegments(edges.forward, edges.backward, blocks);
}

std::vector<Segment> cutSegments(const std::vector<JumpEdge>& forward, const std::vector<JumpEdge>& backward,
                                 const Blocks& blocks) {
  // The blocks that do not end a segment join the next one that does; each segment is copied
  // at once from its range of the list.
  const std::vector<std::size_t> ends = segmentEnds(forward, backward, blocks);
  std::vector<Segment> segments;
  segments.reserve(ends.size());
  std::size_t begin = 0;
  for (std::size_t end : ends) {
    segments.emplace_back(blocks.begin() + static_cast<std::ptrdiff_t>(begin), blocks.begin() + static_cast<std::ptrdiff_t>(end));
    begin = end;
  }
  return segments;
}

std::int64_t firstRow(const Cond& c, const std::vector<Blocks>& lists) {
  if (auto n = condFirstRow(c)) return *n;
  for (const auto& list : lists) {
    if (!list.empty()) return list.front().row();
  }
  failPlain("firstRow: No row found.");
}

namespace {

// The records of G appended to OUT; a sequence's parts are walked in a loop, so a long
// sequence is neither deep recursion nor copied once per element.
void appendBlocks(const Graph& g, Blocks& out) {
  auto made = [&out](auto make) { out.push_back(BlockP::onDemand(std::move(make))); };
  const Graph* at = &g;
  for (;;) {
    if (const auto* c = getIf<graph::GCons>(*at)) {
      appendBlocks(c->first, out);
      at = &c->rest;
      continue;
    }
    match(
        *at, [](const graph::GNone&) {}, [](const graph::GRevisit&) {},
        [&](const graph::GBlock& b) { out.push_back(b.block); }, [](const graph::GCons&) {},
        [&](const graph::GBranch& b) {
          made([b] {
            Blocks falseArm = graphToBlocks(b.jump);  // the jump arm is converted first
            Blocks trueArm = graphToBlocks(b.fall);
            const Cond& c = b.condition.get();
            std::int64_t row = firstRow(c, {trueArm, falseArm});
            return BlockRecord{row, block::BIf{b.flag.get(), c, std::move(trueArm), std::move(falseArm)}, OpCode::NOP,
                               Target{target::TNone{}}, true};
          });
        },
        [&](const graph::GLoop& l) {
          made([l] {
            Blocks body = graphToBlocks(l.body);
            const Cond& c = l.condition.get();
            std::int64_t row = firstRow(c, {body});
            return BlockRecord{row, block::BWhile{c, std::move(body)}, OpCode::NOP, Target{target::TNone{}}, true};
          });
        });
    return;
  }
}

}  // namespace

Blocks graphToBlocks(const Graph& g) {
  Blocks out;
  appendBlocks(g, out);
  return out;
}

namespace {

// Whether a block ends in a two-way branch or sets up a loop: a segment holding one is no path.
bool branchesOrLoops(const BlockP& b) {
  const OpCode op = b.opcode();
  return condJumpMask.contains(op) || op == OpCode::SETUP_LOOP;
}

// The records of a segment whose graph is one path: no two-way branch, no loop set-up and no
// jump back. The path's blocks are the records, in the order the graph's walk meets them (a
// forward jump passes over the blocks before its target, a jump out of the segment ends it);
// branch merging and joining leave such a graph as it is. Every record was examined when the
// segment was cut, so nothing fails here that the graph would not have raised.
std::optional<Blocks> onePath(std::span<const BlockP> segment, const SegmentShape& shape) {
  if (shape.jumpsBack) return std::nullopt;
  if (std::any_of(segment.begin(), segment.end(), branchesOrLoops)) return std::nullopt;
  const std::int64_t start = segment.front().row();
  Blocks out;
  out.reserve(segment.size());
  std::size_t at = 0;
  while (at < segment.size()) {
    const BlockP& b = segment[at];
    out.push_back(b);
    const auto* jump = std::get_if<target::TJump>(&b.target().v);
    if (jump == nullptr) {
      ++at;
      continue;
    }
    if (jump->row < start) break;
    std::size_t k = jump->row > b.row() ? at + 1 : 0;
    while (k < segment.size() && segment[k].row() < jump->row) ++k;
    at = k;
  }
  return out;
}

// Whether a segment of the one block B is one path (see onePath): no two-way branch, no loop
// set-up and no jump back to itself. The path is the block.
bool lonePath(const BlockP& b) {
  if (branchesOrLoops(b)) return false;
  const auto* jump = std::get_if<target::TJump>(&b.target().v);
  return jump == nullptr || jump->row != b.row();
}

// The segment through the deferred steps.
Blocks structureDeferred(std::span<const BlockP> segment, const SegmentShape& shape);

}  // namespace

Blocks structureGraph(const Segment& segment) { return structureGraph(std::span<const BlockP>(segment)); }

namespace {

// structureGraph on a segment whose graph nodes are already allowed for.
Blocks structureAllowed(std::span<const BlockP> segment) {
  if (segment.size() == 1 && lonePath(segment.front())) return {segment.front()};
  const SegmentShape shape = segmentShape(segment);
  if (auto path = onePath(segment, shape)) return std::move(*path);
  // The common case at once; the deferred steps where the eager run gives up.
  if (auto records = structureEagerly(segment, shape)) return std::move(*records);
  return structureDeferred(segment, shape);
}

}  // namespace

Blocks structureGraph(std::span<const BlockP> segment) {
  if (segment.empty()) return {};
  allowGraphNodes(segment.size());
  return structureAllowed(segment);
}

Blocks structureGraphDeferred(const Segment& segment) {
  if (segment.empty()) return {};
  allowGraphNodes(segment.size());
  return structureDeferred(segment, segmentShape(segment));
}

namespace {

Blocks structureDeferred(std::span<const BlockP> segment, const SegmentShape& shape) {
  Graph g1 = buildGraph(Blocks(segment.begin(), segment.end()), shape);
  // A segment starts at a statement's level: no jump crosses a cut, so cuts fall between
  // statements, and a region's body starts with its first statement (a for loop's with the
  // store of the item).
  Graph g2 = mergeConditionsAtStatement(g1);
  const bool setsUpLoop =
      std::any_of(segment.begin(), segment.end(), [](const BlockP& b) { return b.opcode() == OpCode::SETUP_LOOP; });
  // Arms never join at a while loop's end (see loop_exits.h).
  LoopEnds ends = setsUpLoop ? std::make_shared<const std::vector<std::int64_t>>(whileLoopEnds(segment)) : nullptr;
  Graph g3 = joinBranches(g2, ends);
  // Without a jump back and without a loop's SETUP_LOOP there is no loop to form. Loop forming
  // reads every path of the graph on its own, and the tests of `(a and b) or (c and d) or …`
  // lie on a number of paths exponential in their number.
  if (!shape.jumpsBack && !setsUpLoop) return graphToBlocks(g3);
  LoopsFormed g4 = mergeLoopsP(g3, ends);  // a pending loop-head row left at the top is ignored
  return graphToBlocks(g4.graph);
}

}  // namespace

Blocks structureSegments(const std::vector<Segment>& segments) {
  if (segments.size() == 1) return structureGraph(segments.front());
  Blocks out;
  for (const auto& segment : segments) {
    Blocks part = structureGraph(segment);
    out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  }
  return out;
}

Blocks structureBlocks(const Blocks& blocks) {
  // A list of one block is one segment.
  if (blocks.size() <= 1) return structureGraph(std::span<const BlockP>(blocks));
  // Without a jump back, or without a jump forward, the list is one segment (a cut needs
  // both, see segmentEnds), and its edges need not be collected.
  bool back = false;
  bool forward = false;
  for (const BlockP& b : blocks) {
    if (const auto j = blockJumpRow(b)) {
      back |= *j < b.row();
      forward |= *j > b.row();
    }
  }
  if (!back || !forward) return structureGraph(std::span<const BlockP>(blocks));
  const JumpEdges edges = jumpEdges(blocks);
  const std::vector<std::size_t> ends = segmentEnds(edges.forward, edges.backward, blocks);
  const std::span<const BlockP> all(blocks);
  if (ends.size() == 1) return structureGraph(all);
  Blocks out;
  std::size_t begin = 0;
  for (std::size_t end : ends) {
    Blocks part = structureGraph(all.subspan(begin, end - begin));
    out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    begin = end;
  }
  return out;
}

Blocks structureBlocks(Blocks&& blocks) {
  // A list of one block that is its own path is given back as it is.
  if (blocks.size() == 1) {
    allowGraphNodes(1);
    if (lonePath(blocks.front())) return std::move(blocks);
    return structureAllowed(blocks);
  }
  return structureBlocks(static_cast<const Blocks&>(blocks));
}

}  // namespace quorvex
