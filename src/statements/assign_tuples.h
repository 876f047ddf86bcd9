#pragma once
// Passes 4 and 5: an unpacking assignment to a TTuple n placeholder and the n stores of
// TDummy/TStar that follow it fold into one assignment to a tuple of targets; a MultiAssign's
// TTuple targets take their stores in target order. Pass 1 must have dropped the filler Pass
// statements, so the stores directly follow the unpacking.
#include "common/failure.h"
#include "tree/ast.h"
#include "tree/rewrite.h"

namespace quorvex {

// Pass 4: folds the unpackings of one list (not of nested bodies). The rest of the list is
// folded before the elements are counted, so an inner unpacking counts as one element.
// Fails with "assignTuples: Expected dummy or star assignment." when one of the n
// statements is not such a store.
Body assignTuples(const Body& body);
// The statements passes 4 and 5 can change (or fail on): those holding a tuple store.
inline constexpr std::uint16_t kAssignTuplesReach = kHoldsTupleStore;

// Pass 5: assignTuples on every body nested in the statement, at every depth (the bodies of
// definitions as `definitions` says).
Statement assignTuplesNested(const Statement& s, DefinitionBodies definitions = DefinitionBodies::Enter);

// The tuple item one element store stands for: Item t for a store of TDummy into t,
// ItemUnpack t for a store of TStar; anything else fails as assignTuples does.
Item tupleTarget(const Statement& s);

// Where the element check sits in the failure report.
inline constexpr CheckSite kTupleTargetSite{"Language.Python.Decompile.Build.Transform", 152, 12};

}  // namespace quorvex
