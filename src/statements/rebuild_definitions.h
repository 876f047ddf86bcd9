#pragma once
// Pass 1, the first rewrite after statement building: the builders' filler Pass statements
// go, and stores of function objects, class builds and decorator calls become Def, Class
// and Decorator statements whose bodies are the decompiled nested code objects; nested
// function objects used as lambdas or comprehensions become Lambda and Comprehension
// (rebuildNestedExpr). It runs on the raw statement lists of the block builders.
#include "tree/ast.h"

namespace quorvex {

// Drops Pass from the list and from every nested body, then rewrites every statement with
// rebuildNestedStatement and every expression with rebuildNestedExpr, top-down.
Body rebuildDefinitions(const Body& body);
// The statements pass 1 can change: those holding a Pass or a function object.
inline constexpr std::uint16_t kRebuildDefinitionsReach = kHoldsPass | kHoldsFunctionValue;

// The statement rule of pass 1: rebuildDecorator, then rebuildClass, then rebuildFunction.
Statement rebuildNestedStatement(const Statement& s);

// Assign _ (Name n) (TFunction c p) -> Def n c p (functionBody c).
Statement rebuildFunction(const Statement& s);

// Assign _ t (Call TBuildClass [Item (TFunction c _), name, bases...]) -> Class t c bases (classBody c).
Statement rebuildClass(const Statement& s);

// Assign _ t (Call f [Item x]) where the store of x into t is (after unwrapping further
// one-argument calls) a definition -> Decorator f (that definition). A call of a function
// object (a comprehension) is never a decorator.
Statement rebuildDecorator(const Statement& s);

// Keeps the statements that are not Pass, in order.
Body removePass(const Body& body);
bool isNotPass(const Statement& s);

}  // namespace quorvex
