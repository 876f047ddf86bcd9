#pragma once
// The expression rule of pass 1: function objects whose decompiled bodies have the fixed
// shapes of a lambda or of a comprehension become Lambda and Comprehension expressions.
// Runs in pass 1 beside the definition rules, which see a statement before its
// expressions, so a function object stored into a name is a Def before this rule sees it.
#include <optional>
#include <tuple>
#include <vector>

#include "tree/ast.h"

namespace quorvex {

// rebuildComprehension, then rebuildLambda.
Expr rebuildNestedExpr(const Expr& e);

// Call (TFunction c _) [Item x] whose body is [For t _ b, Return _] with comprehensionParts b
// = (k, i, ps) -> Comprehension k i (CPFor t x : ps); anything else unchanged.
Expr rebuildComprehension(const Expr& e);

// TFunction c p whose body returns one expression (returnedValue: a lone Return r, or if/else
// statements around returns, which are conditional expressions) -> Lambda c p r; else unchanged.
Expr rebuildLambda(const Expr& e);

// The kind, element and clauses (outermost first) of a comprehension body, or nothing. An
// if statement whose else arm is empty is one if clause; one whose arms both take the element
// through if clauses only is one if clause with a conditional expression (never a clause
// that would drop what the else arm takes).
struct ComprehensionParts {
  Collection kind;
  Item element;
  std::vector<CompPart> clauses;
};
std::optional<ComprehensionParts> comprehensionParts(const Body& body);

}  // namespace quorvex
