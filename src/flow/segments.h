#pragma once
// Cutting a block list into segments and structuring each through the control-flow graph:
// every two-way branch becomes one BIf record, every loop one BWhile record.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "flow/block.h"

namespace quorvex {

class Graph;

using Segment = Blocks;
// (source row, destination row) of a block that jumps.
using JumpEdge = std::pair<std::int64_t, std::int64_t>;

// The segments of a list; joined in order they give the list back.
std::vector<Segment> splitSegments(const Blocks& blocks);
// The structured blocks of every segment, in order. Every segment is structured by this call
// (records made from branches and loops still work out their fields when first examined); a
// caller that wants a later segment's structuring failures to show only once the earlier
// segments' records have been used can call structureGraph segment by segment instead.
Blocks structureSegments(const std::vector<Segment>& segments);
// structureSegments(splitSegments(BLOCKS)), each segment structured where it lies in the list
// instead of copied out of it first: every block is examined by the cutting before any segment
// is structured, as there.
Blocks structureBlocks(const Blocks& blocks);
// The same for a list handed over, which a list that needs no structuring comes back as.
Blocks structureBlocks(Blocks&& blocks);

std::optional<JumpEdge> jumpEdge(const BlockP& b);
// Cuts where no edge crosses; both edge lists in source order (the blocks' order).
std::vector<Segment> cutSegments(const std::vector<JumpEdge>& forward, const std::vector<JumpEdge>& backward,
                                 const Blocks& blocks);

// One segment through buildGraph, mergeConditions, joinBranches, mergeLoops' and
// graphToBlocks.
// A segment without a jump back is structured at once (see eager_structuring.h), any other
// one, or one whose eager run gives up, through the deferred steps.
Blocks structureGraph(const Segment& segment);
// The same for a segment that lies in a longer list.
Blocks structureGraph(std::span<const BlockP> segment);
// The same through the deferred steps alone, whatever the segment: what the eager run must
// agree with.
Blocks structureGraphDeferred(const Segment& segment);
// The records of a final graph; records made from branches and loops work out their fields
// when first examined.
Blocks graphToBlocks(const Graph& g);
// The row of a made record: the condition's first row, else the first block of the first
// non-empty list; fails with "firstRow: No row found.".
std::int64_t firstRow(const Cond& c, const std::vector<Blocks>& lists);

}  // namespace quorvex
