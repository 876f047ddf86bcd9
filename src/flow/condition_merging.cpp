#include "flow/condition_merging.h"

namespace quorvex {
namespace {

// A nested branch that may be absorbed: it keeps no value and its condition has no statement.
const graph::GBranch* plainTest(const Graph& g) {
  const auto* b = getIf<graph::GBranch>(g);
  if (b == nullptr || b->flag.get()) return nullptr;
  const bool hasStmt = b->facts.conditionHasStmt ? *b->facts.conditionHasStmt : condHasStmt(b->condition.get());
  return hasStmt ? nullptr : b;
}

// Whether OUTER starts where the arm ARM of the nested branch N does. The outer arm is walked
// before the nested one, and an outer arm that starts at or before N's test cannot start where
// N's arms do when those only hold later rows: N's arms (and the merging below them) are then
// not worked out.
bool sameStart(const Graph& outer, const graph::GBranch& n, const Graph& arm) {
  const GraphStart first = graphFirstRow(outer);
  const auto* row = std::get_if<std::int64_t>(&first);
  if (row != nullptr && n.facts.laterArms && n.facts.conditionRow && *row <= *n.facts.conditionRow) return false;
  return first == graphFirstRow(arm);
}

}  // namespace

BranchParts foldBranchCondition(const Cond& c, const Graph& t, const Graph& e) {
  if (getIf<graph::GBranch>(t) != nullptr) {
    // Rules 1 and 2 each repeat the cheap tests before their two walks to a first row.
    if (const auto* n = plainTest(t); n != nullptr && sameStart(e, *n, n->fall)) {
      return {cond::COr{cond::CNot{c}, n->condition.get()}, n->fall, n->jump};
    }
    if (const auto* n = plainTest(t); n != nullptr && sameStart(e, *n, n->jump)) {
      return {cond::CAnd{c, n->condition.get()}, n->fall, n->jump};
    }
  }
  if (getIf<graph::GBranch>(e) != nullptr) {
    if (const auto* n = plainTest(e); n != nullptr && sameStart(t, *n, n->fall)) {
      return {cond::COr{c, n->condition.get()}, n->fall, n->jump};
    }
    if (const auto* n = plainTest(e); n != nullptr && sameStart(t, *n, n->jump)) {
      return {cond::CAnd{cond::CNot{c}, n->condition.get()}, n->fall, n->jump};
    }
  }
  return {c, t, e};
}

Graph mergeConditions(const Graph& g) {
  return Graph::later([g]() -> Graph {
    return match(
        g, [&](const graph::GNone&) { return g; }, [&](const graph::GRevisit&) { return g; },
        [&](const graph::GBlock&) { return g; }, [&](const graph::GLoop&) { return g; },
        [](const graph::GCons& c) -> Graph { return graph::GCons{mergeConditions(c.first), mergeConditions(c.rest)}; },
        [](const graph::GBranch& b) -> Graph {
          // The fold on the arms as built, then (on the merged arms) the second fold.
          OnDemand<BranchParts> parts([b] {
            BranchParts first = foldBranchCondition(b.condition.get(), b.fall, b.jump);
            return foldBranchCondition(first.condition, mergeConditions(first.fall), mergeConditions(first.jump));
          });
          graph::BranchFacts facts = b.facts;
          if (!facts.conditionRow) facts.conditionRow = condFirstRow(b.condition.get());
          if (!facts.conditionHasStmt) facts.conditionHasStmt = condHasStmt(b.condition.get());
          return graph::GBranch{b.flag, LazyCond([parts] { return parts.get().condition; }),
                                Graph::later([parts] { return parts.get().fall; }),
                                Graph::later([parts] { return parts.get().jump; }), facts};
        });
  });
}

}  // namespace quorvex
