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

void showExprOnce(TextBuffer& out, int level, const Expr& e);

// Contexts inside a conditional expression: the value if true and the condition bind tighter
// than a conditional; the value if false may be one.
constexpr int kContextConditionalInner = 2;
constexpr int kContextConditionalElse = 1;

// The element printers of displays and slices, as the joins call them.
void dictItemInto(TextBuffer& out, const Item& item) { showDictItem(out, item); }
void slicePartInto(TextBuffer& out, const Expr& part) { showSlicePart(out, part); }

void showCollectionDisplay(TextBuffer& out, const expr::Collection& c) {
  if (c.kind == Collection::Tuple && c.elements.empty()) {
    out += emptyTupleText();
    return;
  }
  // "{}" would read as an empty dict.
  if (c.kind == Collection::Set && c.elements.empty()) {
    out += litEmptySet;
    return;
  }
  if (c.kind == Collection::Tuple && c.elements.size() == 1) {
    out += litLParen;
    showNameValue(out, false, emptyText, c.elements.front());
    out += litComma;
    out += litRParen;
    return;
  }
  showCollection(out, c.kind, dictItemInto, c.elements);
}

// A subscript prints like any expression, except a tuple holding a slice: "(1:2, 3)" is no
// Python, so its elements stand bare between the brackets ("a[1:2, 3]", "a[1:2,]").
void showSubscript(TextBuffer& out, const Expr& subscript) {
  const auto* tuple = getIf<expr::Collection>(subscript);
  bool holdsSlice = tuple && tuple->kind == Collection::Tuple &&
                    std::any_of(tuple->elements.begin(), tuple->elements.end(), [](const Item& element) {
                      const auto* plain = getIf<item::Item>(element);
                      return plain && is<expr::Slice>(plain->value);
                    });
  if (!holdsSlice) {
    showExpr(out, kContextTop, subscript);
    return;
  }
  intercalateMap(out, litCommaSpace, dictItemInto, tuple->elements);
  if (tuple->elements.size() == 1) out += litComma;
}

void showComprehensionDisplay(TextBuffer& out, const expr::Comprehension& c) {
  const Brackets& brackets = kCollectionBrackets[static_cast<std::size_t>(c.kind)];
  out += brackets.open;
  showDictItem(out, c.element);
  for (const auto& clause : c.clauses) showComprehension(out, clause);
  out += brackets.close;
}

void showBinary(TextBuffer& out, int level, const expr::Binary& b) {
  BinOpPrecedence p = binOpPrecedence(b.op);
  // The right operand first: when both operands fail, the right one's failure is reported.
  AsideText right(out);
  showExpr(right.text(), p.right, b.right);
  parenthesized(out, level, p.own, [&](TextBuffer& text) {
    // The exception test of an except clause and a compare operation of no known kind have
    // symbols but no Python syntax.
    if (b.op == BinOp::ExceptionMatch || b.op == BinOp::BAD) markForm(text);
    showExpr(text, p.left, b.left);
    text += showSpacedBinOp(b.op);
    text += right.text().view();
  });
}

// Every operand binds tighter than a comparison: "(a < b) < c" is no chain.
void showCompareChain(TextBuffer& out, int level, const expr::CompareChain& c) {
  if (c.rest.empty()) {
    showExpr(out, level, c.first);
    return;
  }
  parenthesized(out, level, binOpPrecedence(c.rest.back().first).own, [&](TextBuffer& text) {
    showExpr(text, binOpPrecedence(c.rest.front().first).left, c.first);
    for (const auto& [op, operand] : c.rest) {
      text += showSpacedBinOp(op);
      showExpr(text, binOpPrecedence(op).right, operand);
    }
  });
}

void showUnary(TextBuffer& out, int level, const expr::Unary& u) {
  UnOpPrecedence p = unOpPrecedence(u.op);
  parenthesized(out, level, p.own, [&](TextBuffer& text) {
    text += showUnOp(u.op);
    showExpr(text, p.operand, u.operand);
  });
}

void prefixed(TextBuffer& out, std::string_view prefix, const Expr& e) {
  out += prefix;
  showExpr(out, kContextTop, e);
}

// "(", the prefix and the value at context 0, ")".
void inParentheses(TextBuffer& out, std::string_view prefix, const Expr& e) {
  out += litLParen;
  prefixed(out, prefix, e);
  out += litRParen;
}

// Builder markers have no Python syntax.
void constructorForm(TextBuffer& out, const Expr& e) {
  markForm(out);
  appendPacked(out, showsPrecExpr(0, e));
}

}  // namespace

// Numbers print as a text of the same value (numeric_literal.h) with the parentheses their
// own level asks for; every other literal keeps its text and has no own level. An integer is
// its text as it stands, written directly.
void showConstant(TextBuffer& out, int level, const expr::Value& v) {
  switch (v.kind) {
    case BasicType::Int:
      return parenthesized(out, level, integerOwnLevel(v.literal),
                           [&](TextBuffer& text) { appendPacked(text, v.literal); });
    case BasicType::Float:
    case BasicType::Complex:
      break;
    case BasicType::Bool:
    case BasicType::Str:
    case BasicType::Bytes:
      return appendPacked(out, v.literal);
  }
  NumberText number = spellNumber(v.kind, v.literal);
  if (!number.own) {
    out += number.text;
    return;
  }
  parenthesized(out, level, *number.own, [&](TextBuffer& text) { text += number.text; });
}

void showExprNode(TextBuffer& out, int level, const Expr& e) {
  const std::size_t start = out.size();
  showExprOnce(out, level, e);
  // A node that one Ref holds is printed again only inside a shared one, which counts its
  // text; leaves are short.
  if (e.shared() && !is<expr::Name>(*e) && !is<expr::None>(*e) && !is<expr::Value>(*e))
    notePrinted(&*e, out.size() - start);
}

std::string showExpr(int level, const Expr& e) {
  TextBuffer out;
  showExpr(out, level, e);
  return out.str();
}

namespace {

// The form of one node at its context level, one member per kind of node. The parts of the
// form go into OUT in text order.
struct ExprPrinter {
  TextBuffer& out;
  int level;
  const Expr& e;

  void operator()(const expr::Name& n) const { appendPacked(out, n.name); }
  void operator()(const expr::None&) const { out += litNone; }
  void operator()(const expr::Ellipsis&) const { out += litEllipsis; }
  void operator()(const expr::Value& v) const { showConstant(out, level, v); }
  void operator()(const expr::Collection& c) const { showCollectionDisplay(out, c); }
  void operator()(const expr::Slice& s) const { intercalateMap(out, litColon, slicePartInto, s.parts); }
  void operator()(const expr::Lambda& l) const {
    parenthesized(out, level, kOwnLambda, [&](TextBuffer& text) {
      text += litLambdaSpace;
      showParameters(text, *l.code, l.parameters);
      text += litColonSpace;
      showExpr(text, kContextTop, l.body);
    });
  }
  void operator()(const expr::Comprehension& c) const { showComprehensionDisplay(out, c); }
  void operator()(const expr::Conditianal& c) const {
    parenthesized(out, level, kOwnConditional, [&](TextBuffer& text) {
      showExpr(text, kContextConditionalInner, c.whenTrue);
      text += litSpacedIf;
      showExpr(text, kContextConditionalInner, c.condition);
      text += litSpacedElse;
      showExpr(text, kContextConditionalElse, c.whenFalse);
    });
  }
  void operator()(const expr::Unary& u) const { showUnary(out, level, u); }
  void operator()(const expr::Binary& b) const { showBinary(out, level, b); }
  void operator()(const expr::CompareChain& c) const { showCompareChain(out, level, c); }
  void operator()(const expr::Call& c) const {
    parenthesized(out, level, kOwnTrailer, [&](TextBuffer& text) {
      showExpr(text, kOwnTrailer, c.function);
      text += litLParen;
      showArguments(text, c.arguments);
      text += litRParen;
    });
  }
  void operator()(const expr::Attr& a) const {
    parenthesized(out, level, kOwnTrailer, [&](TextBuffer& text) {
      showExpr(text, kOwnTrailer, a.object);
      text += litDot;
      appendPacked(text, a.attribute);
    });
  }
  void operator()(const expr::Index& i) const {
    parenthesized(out, level, kOwnTrailer, [&](TextBuffer& text) {
      showExpr(text, kOwnTrailer, i.object);
      text += litLBracket;
      showSubscript(text, i.subscript);
      text += litRBracket;
    });
  }
  // Python takes a bare yield only as a whole statement or assigned value (see
  // showStatementValue); everywhere else it needs its parentheses.
  void operator()(const expr::Yield& y) const { inParentheses(out, litYieldSpace, y.value); }
  void operator()(const expr::YieldFrom& y) const { inParentheses(out, litYieldFromSpace, y.value); }
  // A field outside a joined string is an f-string of that one field.
  void operator()(const expr::Format&) const { out += showJoinedString(level, {e}); }
  void operator()(const expr::String& s) const { out += showJoinedString(level, s.parts); }
  void operator()(const expr::TFunction& f) const { showNestedCode(out, f.code); }
  void operator()(const expr::TBuildClass&) const { constructorForm(out, e); }
  void operator()(const expr::TDummy&) const { constructorForm(out, e); }
  void operator()(const expr::TStar&) const { constructorForm(out, e); }
  void operator()(const expr::TTuple&) const { constructorForm(out, e); }
  void operator()(const expr::TModule&) const { constructorForm(out, e); }
  void operator()(const expr::TEmptyStack&) const { constructorForm(out, e); }
};

void showExprOnce(TextBuffer& out, int level, const Expr& e) { match(e, ExprPrinter{out, level, e}); }

}  // namespace

std::string showExprTop(const Expr& e) { return showExpr(kContextTop, e); }

void showStatementValue(TextBuffer& out, const Expr& e) {
  if (const auto* y = getIf<expr::Yield>(e)) return prefixed(out, litYieldSpace, y->value);
  if (const auto* y = getIf<expr::YieldFrom>(e)) return prefixed(out, litYieldFromSpace, y->value);
  showExpr(out, kContextTop, e);
}

std::string showStatementValue(const Expr& e) {
  TextBuffer out;
  showStatementValue(out, e);
  return out.str();
}

}  // namespace quorvex
