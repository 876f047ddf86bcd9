#pragma once
// Pass 6 (and the first traversal of pass 7): the store of the placeholder at the head of a
// with, for or typed except body becomes the statement's as-target or loop target. Passes
// 4 and 5 must have run, so an unpacking target is already one folded assignment, and
// passes 2 and 3, so the except clauses are typed.
#include "tree/ast.h"

namespace quorvex {

// Rewrites each statement of the list by its first statements only; never descends.
//   With e (no target) [Assign _ t TDummy, rest...]         -> With e t [rest...]
//   For TDummy it [Assign _ t TDummy, rest...]              -> For t it [rest...]
//   Except (c, no target) [Expr TDummy, Assign _ t TDummy, rest...] -> Except (c, t) [rest...]
Body rebuildTargets(const Body& body);
// The same for one statement.
Statement rebuildTarget(const Statement& s);
// The statements rebuildTargets can change: with, for and except statements.
inline constexpr std::uint16_t kRebuildTargetsReach = kHoldsTargetHeader;

}  // namespace quorvex
