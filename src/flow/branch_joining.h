#pragma once
// Branch joining: the code after an if / else, copied into both arms by the graph builder,
// is cut out of the arms at their join and follows the branch once.
#include "flow/graph.h"

namespace quorvex {

// The rows where arms never join: the POP_BLOCKs that end a segment's while loops (see
// loop_exits.h), ascending; null for none.
using LoopEnds = std::shared_ptr<const std::vector<std::int64_t>>;

// Every branch becomes GCons (GBranch f c p q) k: p and q the arms' own parts, k the
// continuation they share (the fall-through arm's copy).
Graph joinBranches(const Graph& g, LoopEnds ends = nullptr);
// The same within a run over several graphs (MEMO kept across the calls): a node that they
// share is joined once, into one result node.
Graph joinBranches(const Graph& g, const std::shared_ptr<NodeMemo>& memo, LoopEnds ends = nullptr);

// The own part of each arm and their common continuation.
struct JoinSplit {
  Graph ownFall;
  Graph ownJump;
  Graph continuation;
};

// Walks the two arms in step, in row order, until both start at the same row (not one of ENDS).
JoinSplit splitAtJoin(const Graph& fallArm, const Graph& jumpArm, LoopEnds ends = nullptr);

}  // namespace quorvex
