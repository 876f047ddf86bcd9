#pragma once
// `a = b = v` reaches the statement builder as the value, a DUP_TOP before every store but
// the last, and the stores: one Assign per target, all holding the very same value node (the
// one DUP_TOP copied). Read as separate assignments the value would be evaluated once per
// target (`a = []; b = []` makes two lists). This pass joins such a run into one MultiAssign.
// It relies on node identity, so it runs on the builder's own statements, before any rewrite
// pass rebuilds an expression.
#include <optional>

#include "tree/ast.h"

namespace quorvex {

// Joins the runs of one list and of every body nested in it. A run is an Assign followed by
// Assigns of the identical value node, with nothing between them but Pass and the element
// stores of an unpacked target (stores of TDummy or TStar); those stay in place after the
// MultiAssign, so the unpacking pass still finds them after their TTuple target.
Body joinChainedStores(const Body& body);
// Whether joinChainedStores changes the list: most lists hold no run at all.
bool holdsChainedStores(const Body& body);
// joinChainedStores, or nothing where it changes nothing (the list is then not copied).
std::optional<Body> chainedStoresJoined(const Body& body);

}  // namespace quorvex
