#include "flow/branch_joining.h"

#include <cstdint>
#include <optional>

namespace quorvex {
namespace {

// A split whose three parts are worked out together, when the first of them is read.
template <class F>
JoinSplit splitLater(F&& make) {
  OnDemand<JoinSplit> split(std::forward<F>(make));
  return {Graph::later([split]() -> GraphMade { return split.get().ownFall; }),
          Graph::later([split]() -> GraphMade { return split.get().ownJump; }),
          Graph::later([split]() -> GraphMade { return split.get().continuation; })};
}

JoinSplit splitNow(const Graph& a, const Graph& b) {
  const GraphStart fa = graphFirstRow(a);
  const GraphStart fb = graphFirstRow(b);
  auto isRevisit = [](const GraphStart& s) {
    const auto* sr = std::get_if<SpecialRow>(&s);
    return sr != nullptr && is<special::SRRevisit>(*sr);
  };
  // The fall-through side moves its first element into its own part.
  auto advanceFall = [&](const graph::GCons& x) {
    JoinSplit inner = splitAtJoin(x.rest, b);
    return JoinSplit{graph::GCons{x.first, inner.ownFall}, inner.ownJump, inner.continuation};
  };
  auto advanceJump = [&](const graph::GCons& y) {
    JoinSplit inner = splitAtJoin(a, y.rest);
    return JoinSplit{inner.ownFall, graph::GCons{y.first, inner.ownJump}, inner.continuation};
  };
  if (fa == fb) return {graph::GNone{}, graph::GNone{}, a};
  if (isRevisit(fa)) {
    if (const auto* y = getIf<graph::GCons>(b)) return advanceJump(*y);
  }
  if (isRevisit(fb)) {
    if (const auto* x = getIf<graph::GCons>(a)) return advanceFall(*x);
  }
  const auto* ra = std::get_if<std::int64_t>(&fa);
  const auto* rb = std::get_if<std::int64_t>(&fb);
  if (ra == nullptr || rb == nullptr) return {a, b, graph::GNone{}};
  if (*ra < *rb) {
    if (const auto* x = getIf<graph::GCons>(a)) return advanceFall(*x);
    return {a, b, graph::GNone{}};
  }
  if (const auto* y = getIf<graph::GCons>(b)) return advanceJump(*y);
  return {a, b, graph::GNone{}};
}

// Whether the sequence ends with a back edge to ROW.
bool endsAtBackEdge(const Graph& g, std::int64_t row) {
  const Graph* at = &g;
  while (const auto* c = getIf<graph::GCons>(*at)) at = &c->rest;
  const auto* back = getIf<graph::GRevisit>(*at);
  return back != nullptr && back->row == row;
}

// Whether the branch is the test of a while loop: its joined fall-through arm (the body) ends
// with a back edge to the test, and its jump arm (the exit) starts at the POP_BLOCK that ends
// the loop. The arms never meet; the exit cannot come back to the test.
// The jump arm is asked before it is joined: joining it would join the branches below it.
bool isWhileTest(const graph::GBranch& b, const Graph& fall) {
  if (!startsAtPopBlock(b.jump)) return false;
  const std::optional<std::int64_t> row =
      b.facts.conditionRow ? b.facts.conditionRow : condFirstRow(b.condition.get());
  return row && endsAtBackEdge(fall, *row);
}

}  // namespace

JoinSplit splitAtJoin(const Graph& fallArm, const Graph& jumpArm) {
  return splitLater([fallArm, jumpArm] { return splitNow(fallArm, jumpArm); });
}

namespace {

// joinBranches, a part that several paths share joined once (see NodeMemo).
Graph joinShared(const std::shared_ptr<NodeMemo>& memo, const Graph& g) {
  if (madeLeaf(g)) return g;
  return Graph::later([memo, g]() -> GraphMade {
    if (auto done = memo->findNode(g)) return GraphMade(std::move(done));
    GraphMade joined = match(
        g, [&](const graph::GNone&) -> GraphMade { return g; }, [&](const graph::GRevisit&) -> GraphMade { return g; },
        [&](const graph::GBlock&) -> GraphMade { return g; },
        [&](const graph::GCons& c) -> GraphMade { return graph::GCons{c.first, joinShared(memo, c.rest)}; },
        [&](const graph::GBranch& b) -> GraphMade {
          const Graph fall = joinShared(memo, b.fall);
          const Graph jump = joinShared(memo, b.jump);
          if (isWhileTest(b, fall)) {
            // The loop's exit follows it once, where the arms of a branch around the loop can
            // meet again, instead of staying inside the loop's branch.
            return graph::GCons{graph::GBranch{b.flag, b.condition, fall, graph::GNone{}, b.facts}, jump};
          }
          JoinSplit s = splitAtJoin(fall, jump);
          return graph::GCons{graph::GBranch{b.flag, b.condition, s.ownFall, s.ownJump, b.facts}, s.continuation};
        },
        [&](const graph::GLoop& l) -> GraphMade { return graph::GLoop{l.condition, joinShared(memo, l.body)}; });
    memo->keep(g, joined.node());
    return joined;
  });
}

}  // namespace

Graph joinBranches(const Graph& g) { return joinShared(std::make_shared<NodeMemo>(), g); }

Graph joinBranches(const Graph& g, const std::shared_ptr<NodeMemo>& memo) { return joinShared(memo, g); }

}  // namespace quorvex
