#pragma once
// Noise statements: what the compiler and the builders leave in a statement list that has no
// place in the printed source.
#include <array>
#include <string_view>

#include "tree/ast.h"

namespace quorvex {

// The names a class body binds implicitly; assignments to them are dropped.
inline constexpr std::array<std::string_view, 4> implicitClassNames = {"__module__", "__qualname__", "__classcell__",
                                                                      "__class__"};

// True for TDummy, TModule and any chain of attribute accesses starting at one of them.
bool isTemporaryExpr(const Expr& e);
// False for noise: Pass, an expression statement of a temporary expression, an assignment to
// a plain name among implicitClassNames.
bool keepStatement(const Statement& s);
// The statements of this one list that are not noise, in order.
Body filterNoise(const Body& body);
// The list without noise statements, at every depth.
Body removeNoise(const Body& body);

}  // namespace quorvex
