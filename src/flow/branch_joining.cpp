#include "flow/branch_joining.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "flow/condition_merging.h"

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

// Whether walking the arm G in row order (past the back edges the walk passes) meets row ROW.
// A loop without an exit test is passed over to its exit row, as the walk passes it.
bool armReaches(const Graph& g, std::int64_t row) {
  const Graph* at = &g;
  for (;;) {
    const GraphStart start = graphFirstRow(*at);
    const auto* r = std::get_if<std::int64_t>(&start);
    if (r == nullptr || *r > row) return false;
    if (*r == row) return true;
    const auto* c = getIf<graph::GCons>(*at);
    if (c == nullptr) return false;
    const auto* setup = getIf<graph::GBlock>(c->first);
    if (setup != nullptr && setup->loop && !setup->loop->forLoop.get() && setup->loop->withoutTest.get()) {
      at = &setup->loop->exit;
    } else {
      at = &c->rest;
    }
  }
}

// The loop without an exit test that the sequence X sets up, where the walk passes over it
// whole and goes on at its exit row: only a break leaves such a loop, and no path of its body
// reaches that row, where the code after the loop starts; the arms of the branch around it meet
// there or after it. Where no break leaves the loop and other jumps go to that row, the code
// there is an enclosing statement's, and the walk goes there only where the other arm OTHER
// meets that row too. Not at a while loop's end, where arms stay apart.
const graph::LoopSetup* loopPassedToExit(const graph::GCons& x, const Graph& other, const LoopEnds& ends) {
  const auto* setup = getIf<graph::GBlock>(x.first);
  if (setup == nullptr || !setup->loop || setup->loop->forLoop.get() || !setup->loop->withoutTest.get()) {
    return nullptr;
  }
  const graph::LoopSetup& loop = *setup->loop;
  const std::optional<std::int64_t> exit = blockJumpRow(setup->block);
  if (!exit || (ends && std::binary_search(ends->begin(), ends->end(), *exit))) return nullptr;
  if (!loop.exitOwned.get() && !loop.breaks.get() && !armReaches(other, *exit)) return nullptr;
  return &loop;
}

// The loop that the sequence X sets up, without the code from its exit row on (which the walk
// goes on with, see loopPassedToExit).
Graph loopWithoutExit(const graph::GCons& x) {
  const auto& setup = std::get<graph::GBlock>(x.first.node().v);
  graph::LoopSetup loop = *setup.loop;
  loop.exit = graph::GNone{};
  return graph::GCons{graph::GBlock{setup.block, std::move(loop)}, x.rest};
}

// The code from the loop's exit row on, merged and joined as the arms around it are.
Graph joinedExit(const graph::LoopSetup& loop, const LoopEnds& ends) {
  return joinBranches(mergeConditions(loop.exit), ends);
}

// The rows where the arms of a split started (none for an arm that started elsewhere), and
// whether each arm passed a try statement with an else clause (whose handlers' path runs on
// past it, though the clause itself may never go on).
struct ArmStarts {
  std::optional<std::int64_t> fall;
  std::optional<std::int64_t> jump;
  bool fallPassedElse = false;
  bool jumpPassedElse = false;
};

// Whether the element is a try statement with an else clause.
bool tryWithElse(const Graph& first) {
  const auto* b = getIf<graph::GBlock>(first);
  const auto* t = b != nullptr ? getIf<block::BExcept>(b->block.block()) : nullptr;
  return t != nullptr && t->elseEnd.has_value();
}

JoinSplit splitFrom(const Graph& fallArm, const Graph& jumpArm, const LoopEnds& ends, const ArmStarts& starts);

JoinSplit splitNow(const Graph& a, const Graph& b, const LoopEnds& ends, const ArmStarts& starts) {
  const GraphStart fa = graphFirstRow(a);
  const GraphStart fb = graphFirstRow(b);
  auto isRevisit = [](const GraphStart& s) {
    const auto* sr = std::get_if<SpecialRow>(&s);
    return sr != nullptr && is<special::SRRevisit>(*sr);
  };
  // Whether the arm goes back to a row of its own part, where a loop that the compiler left
  // without its SETUP_LOOP (in code after a return) goes round for ever: the arm never goes
  // on, and the other arm goes on after the statement.
  auto loopsInside = [](const GraphStart& s, const std::optional<std::int64_t>& first) {
    const auto* sr = std::get_if<SpecialRow>(&s);
    const auto* back = sr != nullptr ? std::get_if<special::SRRevisit>(&sr->v) : nullptr;
    return back != nullptr && first && back->row >= *first;
  };
  // The fall-through side moves its first element into its own part.
  auto advanceFall = [&](const graph::GCons& x) {
    if (const auto* loop = loopPassedToExit(x, b, ends)) {
      JoinSplit inner = splitFrom(joinedExit(*loop, ends), b, ends, starts);
      return JoinSplit{graph::GCons{loopWithoutExit(x), inner.ownFall}, inner.ownJump, inner.continuation};
    }
    ArmStarts next = starts;
    next.fallPassedElse |= tryWithElse(x.first);
    JoinSplit inner = splitFrom(x.rest, b, ends, next);
    return JoinSplit{graph::GCons{x.first, inner.ownFall}, inner.ownJump, inner.continuation};
  };
  auto advanceJump = [&](const graph::GCons& y) {
    if (const auto* loop = loopPassedToExit(y, a, ends)) {
      JoinSplit inner = splitFrom(a, joinedExit(*loop, ends), ends, starts);
      return JoinSplit{inner.ownFall, graph::GCons{loopWithoutExit(y), inner.ownJump}, inner.continuation};
    }
    ArmStarts next = starts;
    next.jumpPassedElse |= tryWithElse(y.first);
    JoinSplit inner = splitFrom(a, y.rest, ends, next);
    return JoinSplit{inner.ownFall, graph::GCons{y.first, inner.ownJump}, inner.continuation};
  };
  if (fa == fb) {
    // Arms that meet at a while loop's end stay apart (see loop_exits.h).
    const auto* row = std::get_if<std::int64_t>(&fa);
    if (row != nullptr && ends && std::binary_search(ends->begin(), ends->end(), *row)) return {a, b, graph::GNone{}};
    return {graph::GNone{}, graph::GNone{}, a};
  }
  // (Only where the other arm goes on with code of its own.)
  if (loopsInside(fa, starts.fall) && !starts.fallPassedElse && std::holds_alternative<std::int64_t>(fb)) {
    return {a, graph::GNone{}, b};
  }
  if (loopsInside(fb, starts.jump) && !starts.jumpPassedElse && std::holds_alternative<std::int64_t>(fa)) {
    return {graph::GNone{}, b, a};
  }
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

JoinSplit splitFrom(const Graph& fallArm, const Graph& jumpArm, const LoopEnds& ends, const ArmStarts& starts) {
  return splitLater([fallArm, jumpArm, ends, starts] { return splitNow(fallArm, jumpArm, ends, starts); });
}

// splitAtJoin, where an arm that loops inside itself ends (see loopsInside) unless
// LOOPS_END is false.
JoinSplit splitArms(const Graph& fallArm, const Graph& jumpArm, LoopEnds ends, bool loopsEnd) {
  return splitLater([fallArm, jumpArm, ends = std::move(ends), loopsEnd] {
    auto rowOf = [&](const Graph& g) {
      const GraphStart start = graphFirstRow(g);
      const auto* row = std::get_if<std::int64_t>(&start);
      return row != nullptr && loopsEnd ? std::optional<std::int64_t>(*row) : std::nullopt;
    };
    return splitNow(fallArm, jumpArm, ends, ArmStarts{rowOf(fallArm), rowOf(jumpArm), false, false});
  });
}

}  // namespace

JoinSplit splitAtJoin(const Graph& fallArm, const Graph& jumpArm, LoopEnds ends) {
  return splitArms(fallArm, jumpArm, std::move(ends), true);
}

namespace {

// joinBranches, a part that several paths share joined once (see NodeMemo).
Graph joinShared(const std::shared_ptr<NodeMemo>& memo, const LoopEnds& ends, const Graph& g) {
  if (madeLeaf(g)) return g;
  return Graph::later([memo, ends, g]() -> GraphMade {
    if (auto done = memo->findNode(g)) return GraphMade(std::move(done));
    GraphMade joined = match(
        g, [&](const graph::GNone&) -> GraphMade { return g; }, [&](const graph::GRevisit&) -> GraphMade { return g; },
        [&](const graph::GBlock&) -> GraphMade { return g; },
        [&](const graph::GCons& c) -> GraphMade { return graph::GCons{c.first, joinShared(memo, ends, c.rest)}; },
        [&](const graph::GBranch& b) -> GraphMade {
          const Graph fall = joinShared(memo, ends, b.fall);
          const Graph jump = joinShared(memo, ends, b.jump);
          if (isWhileTest(b, fall)) {
            // The loop's exit follows it once, where the arms of a branch around the loop can
            // meet again, instead of staying inside the loop's branch.
            return graph::GCons{graph::GBranch{b.flag, b.condition, fall, graph::GNone{}, b.facts}, jump};
          }
          // (The arms of an except clause's exception test are that clause and the next ones,
          // which stay apart.)
          const BlockP* test = condFirstBlock(b.condition.get());
          JoinSplit s = splitArms(fall, jump, ends, test == nullptr || !isExceptionMatchTest(*test));
          return graph::GCons{graph::GBranch{b.flag, b.condition, s.ownFall, s.ownJump, b.facts}, s.continuation};
        },
        [&](const graph::GLoop& l) -> GraphMade { return graph::GLoop{l.condition, joinShared(memo, ends, l.body)}; });
    memo->keep(g, joined.node());
    return joined;
  });
}

}  // namespace

Graph joinBranches(const Graph& g, LoopEnds ends) { return joinShared(std::make_shared<NodeMemo>(), ends, g); }

Graph joinBranches(const Graph& g, const std::shared_ptr<NodeMemo>& memo, LoopEnds ends) {
  return joinShared(memo, ends, g);
}

}  // namespace quorvex
