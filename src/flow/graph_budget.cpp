/*
 * Implements the node budget: the failure when it runs out, the allowance each segment adds, and a
 * scope that counts from zero and restores the enclosing thread's counts on close.
 */
#include "flow/graph_budget.h"

#include "common/failure.h"

namespace quorvex {

void graph_budget::exceeded() { failPlain("buildGraph: Control flow too tangled to structure."); }

void allowGraphNodes(std::size_t blocks) {
  std::size_t& allowed = graph_budget::allowed;
  // SIZE_MAX means no scope is open, so it stays unlimited.
  if (allowed == SIZE_MAX) return;
  const std::size_t more = kNodesPerSegment + kNodesPerBlock * blocks;
  // Saturates at SIZE_MAX - 1, so the sum never wraps and never reaches the no-scope value.
  allowed = more > SIZE_MAX - 1 - allowed ? SIZE_MAX - 1 : allowed + more;
}

GraphBudgetScope::GraphBudgetScope() : outerMade_(graph_budget::made), outerAllowed_(graph_budget::allowed) {
  graph_budget::made = 0;
  // Until a segment is allowed, the first node made fails.
  graph_budget::allowed = 0;
}

GraphBudgetScope::~GraphBudgetScope() {
  graph_budget::made = outerMade_;
  graph_budget::allowed = outerAllowed_;
}

}  // namespace quorvex
