/*
 * Exercises showExpr, which prints an expression tree as Python source text for a given context
 * level and wraps a form in parentheses when the context is above the form's own level. Cases
 * cover atoms, displays, slices and subscripts, calls, conditionals, comparison chains, lambdas,
 * comprehensions, yields, joined strings and their replacement fields, marker forms, numeric
 * literals whose text must keep its value, and nested code objects printed as statement bodies.
 * Failures are checked by message, and the first faulty part in printed order decides which
 * message surfaces.
 */
#include "printing/show_expr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/expr_fixtures.h"

namespace quorvex {
namespace {

using namespace fixtures;

// level defaults to 0, the context at which no form is wrapped.
struct Case {
  Expr e;
  std::string expected;
  int level = 0;
};

// On a mismatch, the failure output adds showsPrecExpr's rendering of the tree and the level, so
// the failing row can be identified.
void expectAll(const std::vector<Case>& cases) {
  for (const auto& k : cases)
    EXPECT_EQ(showExpr(k.level, k.e), k.expected) << showsPrecExpr(0, k.e) << " at " << k.level;
}

// The code object has no flags, counts or names, which prints as "lambda : " with a space before
// the colon.
Expr noParameterLambda(Expr body) { return lambda(code(0, 0, 0, {}), ParamData{}, std::move(body)); }

// Atoms have no level: None and ... stay bare even at 18. Name, attribute and string texts pass
// through byte for byte, except for the byte sequences these rows show replaced by fffd.
TEST(ShowExpr, AtomsPrintTheirTextsUnchanged) {
  const std::string fffd = "\xEF\xBF\xBD";
  expectAll({
      {none(), "None"},
      {none(), "None", 18},
      {ellipsis(), "..."},
      {ellipsis(), "...", 18},
      {name("None"), "None"},
      {str("'abc'"), "'abc'"},
      {str("\"a\\n'b\""), "\"a\\n'b\""},
      {literal(BasicType::Float, "1e+100"), "1e+100"},
      {literal(BasicType::Bytes, "b'x'"), "b'x'"},
      {attr(str("'a'"), "join"), "'a'.join"},
      {name("x\xED\xB2\x80y"), "x" + fffd + "y"},
      {name("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80"},
      {attr(a, "\xED\xA0\x80"), "a." + fffd},
      {str("'\xED\xB2\x80'"), "'" + fffd + "'"},
  });
}

// An empty tuple prints (), a one-element tuple keeps its trailing comma, and an empty set prints
// set() because {} is the empty dict. A starred attribute is wrapped, as in [*(a.b)]. Displays
// carry their own brackets, so level 18 adds nothing.
TEST(ShowExpr, CollectionDisplays) {
  using C = Collection;
  expectAll({
      {coll(C::Tuple, {}), "()"},
      {coll(C::Tuple, {it(a)}), "(a,)"},
      {coll(C::Tuple, {star(a)}), "(*a,)"},
      {coll(C::Tuple, {it(cond(c, a, b))}), "(a if c else b,)"},
      // A one-element tuple prints its item with no separator between key and value.
      {coll(C::Tuple, {mapping(a, b)}), "(ab,)"},
      {coll(C::Tuple, {it(a), it(b)}), "(a, b)"},
      {coll(C::Tuple, {it(a), it(b), it(c)}), "(a, b, c)"},
      {coll(C::List, {}), "[]"},
      {coll(C::List, {it(a)}), "[a]"},
      {coll(C::Dict, {}), "{}"},
      {coll(C::Set, {}), "set()"},
      {coll(C::Dict, {mapping(a, b), dstar(c)}), "{a: b, **c}"},
      {coll(C::Dict, {mapping(str("'a'"), x)}), "{'a': x}"},
      {coll(C::Set, {it(a)}), "{a}"},
      {coll(C::List, {star(attr(a, "b"))}), "[*(a.b)]"},
      {coll(C::List, {it(coll(C::Tuple, {}))}), "[()]"},
      {coll(C::Tuple, {it(a)}), "(a,)", 18},
  });
}

// A None bound prints empty, and a None step is omitted, so slice(None, None) gives ":". A tuple
// subscript whose items include a slice drops its parentheses and keeps a lone trailing comma
// (a[1:2,]). A tuple of plain items keeps them (a[(1, 2)]).
TEST(ShowExpr, SlicesAndSubscripts) {
  expectAll({
      {slice({a, b}), "a:b"},
      {slice({none(), none()}), ":"},
      {slice({none(), none(), int_("2")}), "::2"},
      {slice({none(), int_("2")}), ":2"},
      {slice({none(), none(), name("s")}), "::s"},
      {index(o, slice({int_("1"), none()})), "o[1:]"},
      {index(a, slice({int_("1"), int_("2")})), "a[1:2]"},
      {index(a, slice({none(), none()})), "a[:]"},
      {index(a, slice({none(), none(), int_("2")})), "a[::2]"},
      {index(a, coll(Collection::Tuple, {it(int_("1")), it(int_("2"))})), "a[(1, 2)]"},
      {index(a, coll(Collection::Tuple, {it(Expr(expr::Slice{{int_("1"), int_("2")}})), it(int_("3"))})),
       "a[1:2, 3]"},
      {index(a, coll(Collection::Tuple, {it(Expr(expr::Slice{{int_("1"), int_("2")}}))})), "a[1:2,]"},
      {index(a, bin(BinOp::Add, b, c)), "a[b + c]"},
      {index(a, noParameterLambda(b)), "a[lambda : b]"},
  });
}

// A mapping with a string key that reads as a name becomes a keyword argument (k = b). Any other
// key moves into one **{...} dict, and later mappings join that dict even when their key is a
// name. A starred or double-starred trailer is wrapped. Calls, attributes and subscripts are bare
// at 17 and wrapped at 18.
TEST(ShowExpr, CallsAttributesAndSubscripts) {
  using C = Collection;
  expectAll({
      {call(f, {}), "f()"},
      {call(f, {it(a), mapping(str("'k'"), b)}), "f(a, k = b)"},
      {call(f, {mapping(int_("1"), b)}), "f(**{1: b})"},
      {call(f, {it(x), mapping(int_("1"), y), mapping(name("k"), z)}), "f(x, **{1: y, k: z})"},
      {call(f, {mapping(int_("1"), y), mapping(none(), z)}), "f(**{1: y, None: z})"},
      {call(f, {dstar(d), mapping(str("'k'"), name("v"))}), "f(**d, k = v)"},
      {call(f, {star(name("args"))}), "f(*args)"},
      {call(f, {star(attr(a, "b"))}), "f(*(a.b))"},
      {call(f, {dstar(call(f, {}))}), "f(**(f()))"},
      {call(f, {star(bin(BinOp::Add, a, b))}), "f(*(a + b))"},
      {call(f, {it(cond(c, a, b))}), "f(a if c else b)"},
      {call(f, {mapping(str("'not an id'"), x)}), "f(**{'not an id': x})"},
      {call(bin(BinOp::Add, a, b), {}), "(a + b)()"},
      {call(call(f, {}), {}), "f()()"},
      {call(noParameterLambda(a), {}), "(lambda : a)()"},
      {attr(call(f, {}), "x"), "f().x"},
      {attr(un(UnOp::Negative, a), "b"), "(-a).b"},
      {attr(attr(a, "b"), "c"), "a.b.c"},
      {attr(cond(c, a, b), "d"), "(a if c else b).d"},
      {index(attr(a, "b"), c), "a.b[c]"},
      {index(coll(C::List, {it(int_("1")), it(int_("2"))}), int_("0")), "[1, 2][0]"},
      {attr(a, "b"), "a.b", 17},
      {attr(a, "b"), "(a.b)", 18},
      {call(f, {}), "(f())", 18},
      {index(a, b), "(a[b])", 18},
  });
}

// A conditional owns level 1. Nested in the else branch it stays bare; in the test or the then
// branch it is wrapped. BoolOr (2) and BoolAnd (3) stay bare in those places, while a lambda (0)
// is wrapped in either branch.
TEST(ShowExpr, ConditionalExpressions) {
  expectAll({
      {cond(c, a, b), "a if c else b", 0},
      {cond(c, a, b), "a if c else b", 1},
      {cond(c, a, b), "(a if c else b)", 2},
      {cond(c, a, cond(d, x, y)), "a if c else x if d else y"},
      {cond(c, cond(d, x, y), b), "(x if d else y) if c else b"},
      {cond(cond(d, x, y), a, b), "a if (x if d else y) else b"},
      {cond(bin(BinOp::BoolOr, b, c), a, d), "a if b or c else d"},
      {cond(c, bin(BinOp::BoolAnd, a, b), d), "a and b if c else d"},
      {cond(c, noParameterLambda(a), b), "(lambda : a) if c else b"},
      {cond(c, a, noParameterLambda(b)), "a if c else (lambda : b)"},
  });
}

// Any comparison operand inside a chain is wrapped, including a whole inner chain. The chain
// itself binds at level 5: bare under not (4), wrapped as an operand of | (6) or at context 6.
TEST(ShowExpr, ChainedComparisons) {
  auto chain = [](Expr first, std::vector<std::pair<BinOp, Expr>> rest) {
    return Expr(expr::CompareChain{std::move(first), std::move(rest)});
  };
  Expr abc = chain(a, {{BinOp::Less, b}, {BinOp::LessEqual, c}});
  expectAll({
      {abc, "a < b <= c"},
      {chain(a, {{BinOp::Equal, b}, {BinOp::In, c}, {BinOp::IsNot, d}}), "a == b in c is not d"},
      // A comparison operand is no link of the chain; every other operand binds tighter.
      {chain(bin(BinOp::Less, a, b), {{BinOp::Less, c}, {BinOp::Less, d}}), "(a < b) < c < d"},
      {chain(a, {{BinOp::Less, chain(b, {{BinOp::Less, c}, {BinOp::Less, d}})}, {BinOp::Less, x}}), "a < (b < c < d) < x"},
      {chain(bin(BinOp::Add, a, b), {{BinOp::NotIn, bin(BinOp::BoolOr, c, d)}, {BinOp::Less, un(UnOp::Negative, x)}}),
       "a + b not in (c or d) < -x"},
      // The chain itself binds as a comparison.
      {un(UnOp::Not, abc), "not a < b <= c"},
      {bin(BinOp::BoolAnd, abc, x), "a < b <= c and x"},
      {bin(BinOp::Or, abc, x), "(a < b <= c) | x"},
      {abc, "(a < b <= c)", 6},
  });
}

// A lambda owns level 0 and is wrapped from context 1 up. Flags 0x0C set both variable-parameter
// bits, giving *args, **kw. The body prints at context 0, so a conditional or another lambda there
// stays bare.
TEST(ShowExpr, Lambdas) {
  Ref<Code> xy = code(0, 2, 0, {"x", "y"});
  ParamData oneDefault{std::vector<Item>{it(int_("1"))}, std::nullopt, std::nullopt};
  Ref<Code> starred = code(0x0C, 0, 0, {"args", "kw"});
  expectAll({
      {noParameterLambda(a), "lambda : a", 0},
      {noParameterLambda(a), "(lambda : a)", 1},
      {lambda(code(0, 1, 0, {"x"}), ParamData{}, cond(x, a, b)), "lambda x: a if x else b"},
      {lambda(xy, oneDefault, x), "lambda x, y = 1: x"},
      {lambda(starred, ParamData{}, name("args")), "lambda *args, **kw: args"},
      {noParameterLambda(noParameterLambda(a)), "lambda : lambda : a"},
  });
}

// The iterable of a for clause wraps a conditional or lambda but not an or. The target tuple keeps
// its parentheses. A dict comprehension prints its mapping as key: value.
TEST(ShowExpr, Comprehensions) {
  using C = Collection;
  expectAll({
      {comprehension(C::Tuple, it(x), {cpFor(x, y)}), "(x for x in y)"},
      {comprehension(C::List, it(x), {cpFor(x, y), cpIf(z)}), "[x for x in y if z]"},
      {comprehension(C::Set, it(x), {cpFor(x, y)}), "{x for x in y}"},
      {comprehension(C::Dict, mapping(a, b), {cpFor(a, c)}), "{a: b for a in c}"},
      {comprehension(C::List, it(x), {cpFor(x, cond(c, a, b))}), "[x for x in (a if c else b)]"},
      {comprehension(C::List, it(x), {cpFor(x, bin(BinOp::BoolOr, a, b))}), "[x for x in a or b]"},
      {comprehension(C::List, it(x), {cpFor(x, noParameterLambda(a))}), "[x for x in (lambda : a)]"},
      {comprehension(C::List, it(a), {cpFor(coll(C::Tuple, {it(a), it(b)}), c)}), "[a for (a, b) in c]"},
      // An if clause takes a conditional expression or lambda only in parentheses.
      {comprehension(C::List, it(x), {cpFor(x, y), cpFor(y, z), cpIf(cond(a, b, c))}),
       "[x for x in y for y in z if (b if a else c)]"},
      {comprehension(C::List, it(x), {cpFor(x, y), cpIf(noParameterLambda(a))}), "[x for x in y if (lambda : a)]"},
      {comprehension(C::List, it(x), {cpFor(x, y), cpIf(bin(BinOp::BoolOr, a, un(UnOp::Not, b)))}),
       "[x for x in y if a or not b]"},
      {comprehension(C::List, star(x), {cpFor(x, y)}), "[*x for x in y]"},
  });
}

// A yield is wrapped at every level, even inside call arguments, giving x((yield a)). In a joined
// string the string parts lose their own quotes and braces in them are doubled; with no parts it
// prints f''.
TEST(ShowExpr, YieldsAndJoinedStrings) {
  expectAll({
      {Expr(expr::Yield{a}), "(yield a)"},
      {Expr(expr::YieldFrom{a}), "(yield from a)"},
      {Expr(expr::Yield{a}), "(yield a)", 18},
      {Expr(expr::Yield{coll(Collection::Tuple, {it(a), it(b)})}), "(yield (a, b))"},
      {call(x, {it(Expr(expr::Yield{a}))}), "x((yield a))"},
      {fstring({str("'a'"), format(x), str("'b'")}), "f'a{x}b'"},
      {fstring({}), "f''"},
      {fstring({str("''")}), "f''"},
      {fstring({str("\"it's {\\n}\"")}), "f\"it's {{\\n}}\""},
      {fstring({format(bin(BinOp::Add, x, int_("1"))), str("' and '"), format(y)}), "f'{x + 1} and {y}'"},
      {fstring({format(cond(c, a, b))}), "f'{a if c else b}'"},
  });
}

// Conversions and format specs of replacement fields; a field outside a joined
// string is an f-string of that one field.
TEST(ShowExpr, ReplacementFieldsKeepConversionAndFormatSpec) {
  const Expr width = name("width");
  const Expr joinedSpec = fstring({format(width), str("'>10'")});
  // Conversions 1, 2 and 3 print as !s, !r and !a, and 0 prints nothing. A spec follows a colon; a
  // field inside a spec keeps its braces, and an empty spec still prints the colon. The field's
  // value prints bare, as in {x + 1!r}.
  expectAll({
      {format(x), "f'{x}'"},
      {format(x), "f'{x}'", 18},
      {format(none()), "f'{None}'"},
      {format(x, 1), "f'{x!s}'"},
      {format(x, 2), "f'{x!r}'"},
      {format(x, 3), "f'{x!a}'"},
      {format(x, 0, str("'>10'")), "f'{x:>10}'"},
      {format(x, 1, format(width)), "f'{x!s:{width}}'"},
      {format(x, 0, format(width, 2)), "f'{x:{width!r}}'"},
      {format(x, 2, joinedSpec), "f'{x!r:{width}>10}'"},
      {format(x, 0, fstring({str("'0'"), format(width), str("'.'"), format(y, 0, str("'d'"))})),
       "f'{x:0{width}.{y:d}}'"},
      {format(x, 0, fstring({})), "f'{x:}'"},
      {format(x, 0, str("''")), "f'{x:}'"},
      {format(bin(BinOp::Add, x, int_("1")), 2), "f'{x + 1!r}'"},
      {fstring({format(x, 2), str("' a'")}), "f'{x!r} a'"},
      {fstring({str("'v='"), format(x, 3, str("'^8'")), str("'; '"), format(y, 1, joinedSpec)}),
       "f'v={x!a:^8}; {y!s:{width}>10}'"},
  });
}

// The parentheses come off only when the yield is the whole value; under an attribute it stays
// wrapped.
TEST(ShowExpr, YieldIsBareOnlyAsAWholeStatementValue) {
  EXPECT_EQ(showStatementValue(Expr(expr::Yield{a})), "yield a");
  EXPECT_EQ(showStatementValue(Expr(expr::YieldFrom{a})), "yield from a");
  EXPECT_EQ(showStatementValue(Expr(expr::Attr{Expr(expr::Yield{a}), "b"})), "(yield a).b");
  EXPECT_EQ(showStatementValue(bin(BinOp::Add, x, int_("1"))), "x + 1");
}

TEST(ShowExpr, MarkersPrintInConstructorSyntax) {
  // Marker forms print like constructors, with their arguments (TTuple 3, TModule with a quoted
  // name and False), and are never wrapped, not even at 18.
  expectAll({
      {Expr(expr::TBuildClass{}), "TBuildClass"},
      {Expr(expr::TBuildClass{}), "TBuildClass", 18},
      {Expr(expr::TDummy{}), "TDummy"},
      {Expr(expr::TStar{}), "TStar"},
      {Expr(expr::TEmptyStack{}), "TEmptyStack"},
      {Expr(expr::TTuple{3}), "TTuple 3"},
      {Expr(expr::TTuple{3}), "TTuple 3", 18},
      {Expr(expr::TModule{"os.path", false}), R"(TModule "os.path" False)"},
      {call(f, {it(Expr(expr::TDummy{}))}), "f(TDummy)"},
  });
}

// Negative numeric literals read as negations and integer literals cannot carry a bare
// trailer; both get the parentheses that keep the printed text's meaning.
TEST(ShowExpr, NumericLiteralsKeepTheirMeaning) {
  // "(-0-1j)" prints as -1j and binds like a negation (14), so it is wrapped as Power's left
  // operand, which asks 16. It stays bare as Multiply's left (12) or Add's right (11). An int
  // literal before a trailer is wrapped, (1).real, while a float or complex literal is not. A
  // positive int stays bare even at 16.
  expectAll({
      {bin(BinOp::Power, int_("-1"), y), "(-1) ** y"},
      {bin(BinOp::Power, literal(BasicType::Float, "-1.5"), y), "(-1.5) ** y"},
      {bin(BinOp::Power, literal(BasicType::Complex, "(-0-1j)"), y), "(-1j) ** y"},
      {bin(BinOp::Power, literal(BasicType::Complex, "-1j"), y), "(0-1j) ** y"},
      {bin(BinOp::Power, y, int_("-1")), "y ** (-1)"},
      {bin(BinOp::Multiply, int_("-1"), y), "-1 * y"},
      {bin(BinOp::Add, y, int_("-1")), "y + -1"},
      {un(UnOp::Negative, int_("-1")), "--1"},
      {attr(int_("-1"), "real"), "(-1).real"},
      {attr(int_("1"), "real"), "(1).real"},
      {call(int_("1"), {}), "(1)()"},
      {bin(BinOp::Power, int_("2"), int_("10")), "2 ** 10"},
      {attr(literal(BasicType::Float, "1.5"), "real"), "1.5.real"},
      {attr(literal(BasicType::Complex, "1j"), "imag"), "1j.imag"},
      {attr(literal(BasicType::Bool, "True"), "real"), "True.real"},
      {attr(literal(BasicType::Str, "'-'"), "join"), "'-'.join"},
      {int_("-1"), "-1"},
      {int_("1"), "1", 16},
  });
}

// The interpreter prints infinities and nans as inf and nan, which Python would read as names:
// an infinity becomes the overflowing literal 1e999, a literal holding a nan is parsed from its
// own text at run time. Every other literal, and a real name inf, keeps its text.
TEST(ShowExpr, NonFiniteNumbersPrintAsPythonMeaningTheSameValue) {
  const auto fl = [](std::string text) { return literal(BasicType::Float, std::move(text)); };
  const auto cx = [](std::string text) { return literal(BasicType::Complex, std::move(text)); };
  // A nan printed as float('nan') binds like a call: bare at 17 and as Power's left operand,
  // wrapped at 18. A negative infinity binds like a negation. Inside a tuple each item prints at
  // its own rewritten text.
  expectAll({
      {fl("inf"), "1e999"},
      {fl("-inf"), "-1e999"},
      {fl("nan"), "float('nan')"},
      {cx("infj"), "1e999j"},
      {cx("-infj"), "(0-1e999j)"},
      {cx("(-0-infj)"), "-1e999j"},
      {cx("(inf+1j)"), "(1e999+1j)"},
      {cx("(1-infj)"), "(1-1e999j)"},
      {cx("(-inf+infj)"), "(-1e999+1e999j)"},
      {cx("nanj"), "complex('nanj')"},
      {cx("(nan+nanj)"), "complex('(nan+nanj)')"},
      {cx("(inf+nanj)"), "complex('(inf+nanj)')"},
      // Where they stand: a negative one binds like a negation, a parsed one like a call.
      {bin(BinOp::Power, fl("-inf"), y), "(-1e999) ** y"},
      {bin(BinOp::Power, y, fl("-inf")), "y ** (-1e999)"},
      {bin(BinOp::Power, fl("inf"), y), "1e999 ** y"},
      {attr(fl("inf"), "real"), "1e999.real"},
      {attr(fl("nan"), "real"), "float('nan').real"},
      {bin(BinOp::Power, fl("nan"), y), "float('nan') ** y"},
      {fl("nan"), "(float('nan'))", 18},
      {fl("nan"), "float('nan')", 17},
      {coll(Collection::Tuple, {it(fl("inf")), it(fl("nan"))}), "(1e999, float('nan'))"},
      // Unchanged.
      {fl("1e+100"), "1e+100"},
      {fl("1.5"), "1.5"},
      {cx("2j"), "2j"},
      {cx("(1+2j)"), "(1+2j)"},
      {str("'inf'"), "'inf'"},
      {str("'nan'"), "'nan'"},
      {literal(BasicType::Bytes, "b'nan'"), "b'nan'"},
      {name("inf"), "inf"},
      {name("nan"), "nan"},
  });
}

// Each form with an own level is bare at that level and parenthesised one above it; forms
// without one are never parenthesised.
TEST(ShowExpr, ParenthesisationLadder) {
  struct Rung {
    Expr e;
    int own;
  };
  std::vector<Rung> ladder = {
      {noParameterLambda(a), 0},
      {cond(c, a, b), 1},
      {bin(BinOp::BoolOr, a, b), 2},
      {bin(BinOp::BoolAnd, a, b), 3},
      {un(UnOp::Not, a), 4},
      {bin(BinOp::Less, a, b), 5},
      {bin(BinOp::In, a, b), 5},
      {bin(BinOp::Or, a, b), 6},
      {bin(BinOp::XOr, a, b), 7},
      {bin(BinOp::And, a, b), 8},
      {bin(BinOp::RightShift, a, b), 9},
      {bin(BinOp::Subtract, a, b), 10},
      {bin(BinOp::Modulo, a, b), 12},
      {un(UnOp::Positive, a), 14},
      {bin(BinOp::Power, a, b), 15},
      {call(f, {}), 17},
      {attr(a, "b"), 17},
      {index(a, b), 17},
  };
  // Each rung must be bare at its own level and at 0, and wrapped one level above and at 18.
  for (const auto& r : ladder) {
    std::string bare = showExpr(0, r.e);
    EXPECT_EQ(showExpr(r.own, r.e), bare) << bare;
    EXPECT_EQ(showExpr(r.own + 1, r.e), "(" + bare + ")") << bare;
    EXPECT_EQ(showExpr(18, r.e), "(" + bare + ")") << bare;
  }
  std::vector<Expr> levelless = {
      a,
      none(),
      ellipsis(),
      str("'s'"),
      literal(BasicType::Float, "1.5"),
      coll(Collection::List, {it(a)}),
      comprehension(Collection::List, it(x), {cpFor(x, y)}),
      slice({a, b}),
      fstring({format(a)}),
      format(a, 2, str("'>3'")),
      Expr(expr::YieldFrom{a}),
      Expr(expr::TStar{}),
  };
  // A levelless form prints the same at 18 as at 0.
  for (const auto& e : levelless) EXPECT_EQ(showExpr(18, e), showExpr(0, e));
}

// Each fault is a part that showAsStringPart rejects. The message names the fault printed first,
// not the one nearest the root. cond(fault2, fault1, y) reports 1 because the then branch prints
// before the test, and a positional argument prints before the ** dict built from an int key. A
// lambda's bad default fails before its body is shown.
TEST(ShowExpr, FailuresComeFromTheFirstFaultyPartInTextOrder) {
  Expr fault1 = fstring({int_("1")});
  Expr fault2 = fstring({int_("2")});
  const std::string part = "showAsStringPart: Can not show expression as string part ";
  struct FaultCase {
    Expr e;
    std::string message;
  };
  ParamData badDefault{std::vector<Item>{star(none())}, std::nullopt, std::nullopt};
  std::vector<FaultCase> cases = {
      {fstring({int_("1")}), part + R"(Value Int "1")"},
      {fstring({literal(BasicType::Bytes, "b'x'")}), part + R"(Value Bytes "b'x'")"},
      {fstring({name("x")}), part + R"(Name "x")"},
      {fstring({str("'ok'"), none(), int_("2")}), part + "None"},
      // A format spec is shown as string parts, after the field's value.
      {format(x, 0, int_("7")), part + R"(Value Int "7")"},
      {format(x, 0, fstring({str("'>'"), name("w")})), part + R"(Name "w")"},
      {format(fault1, 0, int_("7")), part + R"(Value Int "1")"},
      {fstring({format(x, 0, Expr(expr::TEmptyStack{}))}), part + "TEmptyStack"},
      // A conversion outside 0 to 3 has no text.
      {format(x, 4), part + R"(Format (Name "x") 4 Nothing)"},
      {format(x, -1), part + R"(Format (Name "x") (-1) Nothing)"},
      {cond(fault2, fault1, y), part + R"(Value Int "1")"},
      {cond(y, x, fault2), part + R"(Value Int "2")"},
      {call(fault1, {it(fault2)}), part + R"(Value Int "1")"},
      {call(f, {it(fault1), it(fault2)}), part + R"(Value Int "1")"},
      {coll(Collection::List, {it(a), it(fault2), it(fault1)}), part + R"(Value Int "2")"},
      {index(fault1, fault2), part + R"(Value Int "1")"},
      {attr(fault2, "b"), part + R"(Value Int "2")"},
      {comprehension(Collection::List, it(fault1), {cpFor(x, fault2)}), part + R"(Value Int "1")"},
      {un(UnOp::Not, fault2), part + R"(Value Int "2")"},
      {lambda(code(0, 1, 0, {"x"}), badDefault, fault1), "addDefualt: Can not handle ItemUnpack None"},
      {call(f, {mapping(int_("1"), fault1), it(fault2)}), part + R"(Value Int "2")"},
  };
  for (const auto& k : cases) expectShowFailure([&] { showExpr(0, k.e); }, k.message);
}

// An int constant for a code object's constant table.
Value constInt(std::string text) { return value::VBasic{"int", std::move(text)}; }

TEST(ShowExpr, AnUnnamedCodeObjectPrintsItsDecompiledBodyAtTheLeftMargin) {
  // return None: the implicit return is cleaned away and the body becomes pass.
  Ref<Code> empty = code(0, 0, 0, {}, {Value(value::VNone{})},
                         {{0, OpCode::LOAD_CONST, 0}, {2, OpCode::RETURN_VALUE, 0}});
  // A TFunction prints as "<code:", the body's statements on separate lines at the left margin,
  // then ">". Level 18 adds no parentheses.
  Expr nested = expr::TFunction{empty, ParamData{}};
  EXPECT_EQ(showExpr(0, nested), "<code:\npass\n>");
  EXPECT_EQ(showExpr(18, nested), "<code:\npass\n>");

  // x = 1; y = x; return None
  Ref<Code> assigns = code(0, 0, 0, {"x", "y"}, {Value(value::VNone{}), constInt("1")},
                           {{0, OpCode::LOAD_CONST, 1},
                            {2, OpCode::STORE_FAST, 0},
                            {4, OpCode::LOAD_FAST, 0},
                            {6, OpCode::STORE_FAST, 1},
                            {8, OpCode::LOAD_CONST, 0},
                            {10, OpCode::RETURN_VALUE, 0}});
  // Inside a call argument the body still starts at the left margin, with no indentation taken
  // from the call.
  EXPECT_EQ(showExpr(0, call(f, {it(Expr(expr::TFunction{assigns, ParamData{}}))})), "f(<code:\nx = 1\ny = x\n>)");
}

}  // namespace
}  // namespace quorvex
