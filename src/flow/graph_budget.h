#pragma once
// A bound on the graph nodes a run makes. Compiler output makes a handful per block (the
// standard library's largest segment under two thousand; a thousand-arm elif chain twelve per
// arm), but byte-code whose jumps cross one another, or whose loop is entered in two places,
// can ask the steps on graphs for a number of nodes exponential in its blocks: the fuzzer's
// inputs of a few hundred bytes asked for gigabytes. While a GraphBudgetScope is open on the
// thread, every segment given to the structuring adds kNodesPerBlock per block (and
// kNodesPerSegment) to the allowance, and making a node past it stops the run with a report.
// Without a scope (the stages' own tests) nothing is counted against a limit.
#include <cstddef>
#include <cstdint>

namespace quorvex {

inline constexpr std::size_t kNodesPerBlock = 500;
inline constexpr std::size_t kNodesPerSegment = 50000;

namespace graph_budget {
inline thread_local std::size_t made = 0;
inline thread_local std::size_t allowed = SIZE_MAX;
[[noreturn]] void exceeded();
}  // namespace graph_budget

// Counts one node made.
inline void countGraphNode() {
  if (++graph_budget::made > graph_budget::allowed) graph_budget::exceeded();
}

// Adds a segment of BLOCKS blocks to the allowance of the open scope, if any.
void allowGraphNodes(std::size_t blocks);

class GraphBudgetScope {
 public:
  GraphBudgetScope();
  ~GraphBudgetScope();
  GraphBudgetScope(const GraphBudgetScope&) = delete;
  GraphBudgetScope& operator=(const GraphBudgetScope&) = delete;

 private:
  std::size_t outerMade_;
  std::size_t outerAllowed_;
};

}  // namespace quorvex
