#include "flow/condition_merging.h"

namespace quorvex {
namespace {

// A nested branch that may be absorbed: it keeps no value and its condition has no statement.
const graph::GBranch* plainTest(const Graph& g) {
  const auto* b = getIf<graph::GBranch>(g);
  if (b == nullptr || b->flag.get() || condHasStmt(b->condition.get())) return nullptr;
  return b;
}

// The outer arm is walked before the nested one.
bool sameStart(const Graph& outer, const Graph& nested) {
  const GraphStart first = graphFirstRow(outer);
  return first == graphFirstRow(nested);
}

}  // namespace

BranchParts foldBranchCondition(const Cond& c, const Graph& t, const Graph& e) {
  if (getIf<graph::GBranch>(t) != nullptr) {
    // Rules 1 and 2 each repeat the cheap tests before their two walks to a first row.
    if (const auto* n = plainTest(t); n != nullptr && sameStart(e, n->fall)) {
      return {cond::COr{cond::CNot{c}, n->condition.get()}, n->fall, n->jump};
    }
    if (const auto* n = plainTest(t); n != nullptr && sameStart(e, n->jump)) {
      return {cond::CAnd{c, n->condition.get()}, n->fall, n->jump};
    }
  }
  if (getIf<graph::GBranch>(e) != nullptr) {
    if (const auto* n = plainTest(e); n != nullptr && sameStart(t, n->fall)) {
      return {cond::COr{c, n->condition.get()}, n->fall, n->jump};
    }
    if (const auto* n = plainTest(e); n != nullptr && sameStart(t, n->jump)) {
      return {cond::CAnd{cond::CNot{c}, n->condition.get()}, n->fall, n->jump};
    }
  }
  return {c, t, e};
}

namespace {

// mergeConditions, a part that several paths share merged once (see NodeMemo).
Graph mergeShared(const std::shared_ptr<NodeMemo>& memo, const Graph& g) {
  return Graph::later([memo, g]() -> Graph {
    if (auto done = memo->find(g)) return *done;
    Graph merged = match(
        g, [&](const graph::GNone&) { return g; }, [&](const graph::GRevisit&) { return g; },
        [&](const graph::GBlock&) { return g; }, [&](const graph::GLoop&) { return g; },
        [&](const graph::GCons& c) -> Graph { return graph::GCons{mergeShared(memo, c.first), mergeShared(memo, c.rest)}; },
        [&](const graph::GBranch& b) -> Graph {
          // The fold on the arms as built, then (on the merged arms) the second fold.
          OnDemand<BranchParts> parts([memo, b] {
            BranchParts first = foldBranchCondition(b.condition.get(), b.fall, b.jump);
            return foldBranchCondition(first.condition, mergeShared(memo, first.fall), mergeShared(memo, first.jump));
          });
          return graph::GBranch{b.flag, LazyCond([parts] { return parts.get().condition; }),
                                Graph::later([parts] { return parts.get().fall; }),
                                Graph::later([parts] { return parts.get().jump; })};
        });
    memo->keep(g, merged);
    return merged;
  });
}

}  // namespace

Graph mergeConditions(const Graph& g) { return mergeShared(std::make_shared<NodeMemo>(), g); }

}  // namespace quorvex
