#pragma once
// Loop forming: back edges become while loops. A back edge is cut where it stands and its row
// travels upward as the pending loop-head row until it meets the node that starts there.
#include <cstdint>
#include <optional>

#include "flow/branch_joining.h"
#include "flow/graph.h"

namespace quorvex {

struct LoopsFormed {
  std::optional<std::int64_t> pending;  // a loop-head row whose back edges are not yet a loop
  Graph graph;
};

// mergeLoops': visits the graph (first parts before rests, fall-through arms before jump
// arms) and fails with "mergeLoops': Conflicting loops." on a branch whose arms are pending at
// two different rows while its condition starts at neither. A loop without an exit test that
// follows a SETUP_LOOP block is followed by the code at the loop's exit row (see GBlock).
// ENDS: the rows where branch joining kept arms apart (see branch_joining.h), for the exit
// graphs that loop forming joins itself.
LoopsFormed mergeLoopsP(const Graph& g, LoopEnds ends = nullptr);

}  // namespace quorvex
