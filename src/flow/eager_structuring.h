#pragma once
// Structuring a segment at once: the common case of the graph steps (buildGraph,
// mergeConditions, joinBranches, mergeLoops', graphToBlocks) worked out eagerly on a graph of
// plain nodes that the run owns and frees in one go, instead of a tree of parts made when
// read.
//
// It applies to a segment without a jump back (no path comes back to a block, so the graph
// from each block is one node that every path shares, and no loop is formed from a back
// edge). There every step is a pure function of the node it reads, so working out every part
// gives the records the deferred steps give for each part that is read; the only difference
// would be a failure in a part no one reads. The eager run therefore gives up on anything that
// could fail (a record without a row, the graph budget) and leaves the segment to the deferred
// steps, which raise the failure where and when it is read, as they always did.
#include <optional>
#include <span>

#include "flow/block.h"
#include "flow/graph.h"

namespace quorvex {

// The structured records of a non-empty SEGMENT of shape SHAPE, every record already worked
// out; nothing when the segment is not one the eager run handles or when it meets anything
// that might fail. Nodes it makes count against the graph budget as the deferred steps' do.
std::optional<Blocks> structureEagerly(std::span<const BlockP> segment, const SegmentShape& shape);
// The same through the run on nodes alone, without the shortcut for a segment of one branch:
// what the shortcut must agree with, in records and in nodes counted.
std::optional<Blocks> structureEagerlyOnNodes(std::span<const BlockP> segment, const SegmentShape& shape);

}  // namespace quorvex
