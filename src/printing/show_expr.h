#pragma once
// The expression printer: one expression of the syntax tree as Python source text at a
// context level, with exactly the parentheses that the levels call for. Builder markers
// without Python syntax print in constructor syntax. An unnamed nested code object prints as
// "<code:\n", its decompiled, cleaned body at indentation level 0, then "\n>".
#include <string>

#include "printing/parenthesize.h"
#include "tree/ast.h"
#include "printing/text.h"

namespace quorvex {

// The text of `e` at context level `level`. Sub-expressions are printed in the order their
// texts appear, except that a binary operation prints its right operand first; so when several
// would fail, that order decides which failure is reported.
std::string showExpr(int level, const Expr& e);

// Appends showExpr(level, e) to OUT, sub-expressions in the same order. Every printer of the
// statement tree writes through this form into one text; the one above wraps it. A name, the
// most common node, is written in place and a constant goes straight to showConstant; every
// other node goes through showExprNode.
void showExprNode(TextBuffer& out, int level, const Expr& e);
// A constant at context level `level`.
void showConstant(TextBuffer& out, int level, const expr::Value& v);
inline void showExpr(TextBuffer& out, int level, const Expr& e) {
  const auto& v = e->v;
  if (const auto* n = std::get_if<expr::Name>(&v)) return appendPacked(out, n->name);
  if (const auto* c = std::get_if<expr::Value>(&v)) return showConstant(out, level, *c);
  showExprNode(out, level, e);
}

// showExpr at context level 0.
std::string showExprTop(const Expr& e);

// The whole value of an expression statement or an assignment: like showExprTop, except that
// a yield there needs no parentheses and gets none.
std::string showStatementValue(const Expr& e);
void showStatementValue(TextBuffer& out, const Expr& e);

}  // namespace quorvex
