#include "printing/show_expr.h"

#include <algorithm>

#include <optional>
#include <string>
#include <utility>

#include "common/repeated_text.h"
#include "printing/collection.h"
#include "printing/comprehension_clause.h"
#include "printing/items.h"
#include "printing/joined_string.h"
#include "printing/markers.h"
#include "printing/nested_code.h"
#include "printing/numeric_literal.h"
#include "printing/operators.h"
#include "printing/parameters.h"
#include "printing/string_part.h"
#include "printing/text.h"

namespace quorvex {
namespace {

std::string showExprOnce(int level, const Expr& e);

// Contexts inside a conditional expression: the value if true and the condition bind tighter
// than a conditional; the value if false may be one.
constexpr int kContextConditionalInner = 2;
constexpr int kContextConditionalElse = 1;

std::string showCollectionDisplay(const expr::Collection& c) {
  if (c.kind == Collection::Tuple && c.elements.empty()) return emptyTupleText();
  // "{}" would read as an empty dict.
  if (c.kind == Collection::Set && c.elements.empty()) return std::string(litEmptySet);
  if (c.kind == Collection::Tuple && c.elements.size() == 1) {
    std::string only = showNameValue(false, emptyText, c.elements.front());
    only += litComma;
    return showCollectionOf(Collection::Tuple, std::move(only));
  }
  return showCollection(c.kind, showDictItem, c.elements);
}

// A subscript prints like any expression, except a tuple holding a slice: "(1:2, 3)" is no
// Python, so its elements stand bare between the brackets ("a[1:2, 3]", "a[1:2,]").
std::string showSubscript(const Expr& subscript) {
  const auto* tuple = getIf<expr::Collection>(subscript);
  bool holdsSlice = tuple && tuple->kind == Collection::Tuple &&
                    std::any_of(tuple->elements.begin(), tuple->elements.end(), [](const Item& element) {
                      const auto* plain = getIf<item::Item>(element);
                      return plain && is<expr::Slice>(plain->value);
                    });
  if (!holdsSlice) return showExprTop(subscript);
  std::string out = intercalateMap(litCommaSpace, showDictItem, tuple->elements);
  if (tuple->elements.size() == 1) out += litComma;
  return out;
}

std::string showComprehensionDisplay(const expr::Comprehension& c) {
  std::string inner = showDictItem(c.element);
  for (const auto& clause : c.clauses) inner += showComprehension(clause);
  return showCollectionOf(c.kind, std::move(inner));
}

std::string showBinary(int level, const expr::Binary& b) {
  BinOpPrecedence p = binOpPrecedence(b.op);
  // The right operand first: when both operands fail, the right one's failure is reported.
  std::string right = showExpr(p.right, b.right);
  std::string out = showExpr(p.left, b.left);
  out += litSpace;
  out += showBinOp(b.op);
  out += litSpace;
  out += right;
  // The exception test of an except clause and a compare operation of no known kind have
  // symbols but no Python syntax.
  if (b.op == BinOp::ExceptionMatch || b.op == BinOp::BAD) out = markedForm(std::move(out));
  return parenthesize(level, p.own, std::move(out));
}

// Every operand binds tighter than a comparison: "(a < b) < c" is no chain.
std::string showCompareChain(int level, const expr::CompareChain& c) {
  std::string out;
  int own = 0;
  for (const auto& [op, operand] : c.rest) {
    BinOpPrecedence p = binOpPrecedence(op);
    own = p.own;
    if (out.empty()) out = showExpr(p.left, c.first);
    out += litSpace;
    out += showBinOp(op);
    out += litSpace;
    out += showExpr(p.right, operand);
  }
  if (c.rest.empty()) return showExpr(level, c.first);
  return parenthesize(level, own, std::move(out));
}

std::string showUnary(int level, const expr::Unary& u) {
  UnOpPrecedence p = unOpPrecedence(u.op);
  std::string out(showUnOp(u.op));
  out += showExpr(p.operand, u.operand);
  return parenthesize(level, p.own, std::move(out));
}

std::string prefixed(std::string_view prefix, const Expr& e) {
  std::string out(prefix);
  out += showExpr(kContextTop, e);
  return out;
}

// Numbers print as a text of the same value (numeric_literal.h) with the parentheses their
// own level asks for; every other literal keeps its text and has no own level.
std::string showLiteral(int level, const expr::Value& v) {
  NumberText number = spellNumber(v.kind, v.literal);
  if (!number.own) return std::move(number.text);
  return parenthesize(level, *number.own, std::move(number.text));
}

std::string inParentheses(std::string text) {
  std::string out(litLParen);
  out += text;
  out += litRParen;
  return out;
}

// Builder markers have no Python syntax.
std::string constructorForm(const Expr& e) { return markedForm(packText(showsPrecExpr(0, e))); }

}  // namespace

std::string showExpr(int level, const Expr& e) {
  std::string text = showExprOnce(level, e);
  // A node that one Ref holds is printed again only inside a shared one, which counts its
  // text; leaves are short.
  if (e.shared() && !is<expr::Name>(*e) && !is<expr::None>(*e) && !is<expr::Value>(*e)) notePrinted(&*e, text.size());
  return text;
}

namespace {

std::string showExprOnce(int level, const Expr& e) {
  return match(
      e, [](const expr::Name& n) { return packText(n.name); },
      [](const expr::None&) { return std::string(litNone); },
      [](const expr::Ellipsis&) { return std::string(litEllipsis); },
      [&](const expr::Value& v) { return showLiteral(level, v); },
      [](const expr::Collection& c) { return showCollectionDisplay(c); },
      [](const expr::Slice& s) { return intercalateMap(litColon, showSlicePart, s.parts); },
      [&](const expr::Lambda& l) {
        std::string out(litLambdaSpace);
        out += showParameters(*l.code, l.parameters);
        out += litColonSpace;
        out += showExpr(kContextTop, l.body);
        return parenthesize(level, kOwnLambda, std::move(out));
      },
      [](const expr::Comprehension& c) { return showComprehensionDisplay(c); },
      [&](const expr::Conditianal& c) {
        std::string out = showExpr(kContextConditionalInner, c.whenTrue);
        out += litSpacedIf;
        out += showExpr(kContextConditionalInner, c.condition);
        out += litSpacedElse;
        out += showExpr(kContextConditionalElse, c.whenFalse);
        return parenthesize(level, kOwnConditional, std::move(out));
      },
      [&](const expr::Unary& u) { return showUnary(level, u); },
      [&](const expr::Binary& b) { return showBinary(level, b); },
      [&](const expr::CompareChain& c) { return showCompareChain(level, c); },
      [&](const expr::Call& c) {
        std::string out = showExpr(kOwnTrailer, c.function);
        std::string arguments = showArguments(c.arguments);
        out += litLParen;
        out += arguments;
        out += litRParen;
        return parenthesize(level, kOwnTrailer, std::move(out));
      },
      [&](const expr::Attr& a) {
        std::string out = showExpr(kOwnTrailer, a.object);
        out += litDot;
        out += packText(a.attribute);
        return parenthesize(level, kOwnTrailer, std::move(out));
      },
      [&](const expr::Index& i) {
        std::string out = showExpr(kOwnTrailer, i.object);
        std::string subscript = showSubscript(i.subscript);
        out += litLBracket;
        out += subscript;
        out += litRBracket;
        return parenthesize(level, kOwnTrailer, std::move(out));
      },
      // Python takes a bare yield only as a whole statement or assigned value (see
      // showStatementValue); everywhere else it needs its parentheses.
      [](const expr::Yield& y) { return inParentheses(prefixed(litYieldSpace, y.value)); },
      [](const expr::YieldFrom& y) { return inParentheses(prefixed(litYieldFromSpace, y.value)); },
      // A field outside a joined string is an f-string of that one field.
      [&](const expr::Format&) { return showJoinedString(level, {e}); },
      [&](const expr::String& s) { return showJoinedString(level, s.parts); },
      [](const expr::TFunction& f) { return showNestedCode(f.code); },
      [&](const expr::TBuildClass&) { return constructorForm(e); },
      [&](const expr::TDummy&) { return constructorForm(e); },
      [&](const expr::TStar&) { return constructorForm(e); },
      [&](const expr::TTuple&) { return constructorForm(e); },
      [&](const expr::TModule&) { return constructorForm(e); },
      [&](const expr::TEmptyStack&) { return constructorForm(e); });
}

}  // namespace

std::string showExprTop(const Expr& e) { return showExpr(kContextTop, e); }

std::string showStatementValue(const Expr& e) {
  if (const auto* y = getIf<expr::Yield>(e)) return prefixed(litYieldSpace, y->value);
  if (const auto* y = getIf<expr::YieldFrom>(e)) return prefixed(litYieldFromSpace, y->value);
  return showExprTop(e);
}

}  // namespace quorvex
