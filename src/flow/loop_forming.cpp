#include "flow/loop_forming.h"

#include "common/failure.h"
#include "flow/branch_joining.h"
#include "flow/condition_merging.h"

namespace quorvex {
namespace {

const LazyCond kTrue = LazyCond::ready(cond::CTrue{});

[[noreturn]] void conflictingLoops() {
  fail("mergeLoops': Conflicting loops.", CheckSite{"Language.Python.Decompile.Build.Graph", 158, 25});
}

LoopsFormed branchLoops(const graph::GBranch& b) {
  LoopsFormed t = mergeLoopsP(b.fall);
  LoopsFormed e = mergeLoopsP(b.jump);
  auto rc = [&] { return condFirstRow(b.condition.get()); };
  auto stays = [&] { return Graph(graph::GBranch{b.flag, b.condition, t.graph, e.graph}); };
  if (t.pending && e.pending && *t.pending == *e.pending) {
    if (rc() == t.pending) return {std::nullopt, graph::GLoop{kTrue, stays()}};
    return {t.pending, stays()};
  }
  if (t.pending && rc() == t.pending) {
    return {e.pending, graph::GCons{graph::GLoop{b.condition, t.graph}, e.graph}};
  }
  if (!e.pending) return {t.pending, stays()};
  if (rc() == e.pending) {
    LazyCond negated([c = b.condition] { return Cond(cond::CNot{c.get()}); });
    return {t.pending, graph::GCons{graph::GLoop{negated, e.graph}, t.graph}};
  }
  if (!t.pending) return {e.pending, stays()};
  conflictingLoops();
}

// The rest after a SETUP_LOOP block, once its loops are formed: when that is a loop without an
// exit test, nothing in the graph follows it, since only break (BREAK_LOOP) leaves it and
// break jumps to the exit row by no edge of the graph. The code from that row on, put
// through the same steps as the segment, then follows the loop.
LoopsFormed afterEndlessLoop(const Graph& setup, LoopsFormed rest) {
  const auto* s = getIf<graph::GBlock>(setup);
  if (rest.pending || s == nullptr || !s->loopExit) return rest;
  const auto* loop = getIf<graph::GLoop>(rest.graph);
  if (loop == nullptr || !is<cond::CTrue>(loop->condition.get())) return rest;
  LoopsFormed exit = mergeLoopsP(joinBranches(mergeConditions(*s->loopExit)));
  return {exit.pending, graph::GCons{rest.graph, exit.graph}};
}

}  // namespace

LoopsFormed mergeLoopsP(const Graph& g) {
  return match(
      g, [&](const graph::GNone&) { return LoopsFormed{std::nullopt, g}; },
      [&](const graph::GBlock&) { return LoopsFormed{std::nullopt, g}; },
      [&](const graph::GLoop&) { return LoopsFormed{std::nullopt, g}; },
      [](const graph::GRevisit& r) { return LoopsFormed{r.row, graph::GNone{}}; },
      [](const graph::GCons& c) {
        LoopsFormed a = mergeLoopsP(c.first);
        if (a.pending) return a;  // the rest is GNone here: a branch keeping a back edge ends its arm
        LoopsFormed b = afterEndlessLoop(c.first, mergeLoopsP(c.rest));
        Graph seq = graph::GCons{a.graph, b.graph};
        if (!b.pending) return LoopsFormed{std::nullopt, seq};
        if (graphFirstRow(c.first) == GraphStart{*b.pending}) return LoopsFormed{std::nullopt, graph::GLoop{kTrue, seq}};
        return LoopsFormed{b.pending, seq};
      },
      [](const graph::GBranch& b) { return branchLoops(b); });
}

}  // namespace quorvex
