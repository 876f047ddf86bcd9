#include "printing/markers.h"
#include "printing/show_statement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/failure.h"
#include "printing/expr_fixtures.h"

namespace quorvex {
namespace {

// ---- tree builders -------------------------------------------------------------------------

Expr N(std::string name) { return expr::Name{std::move(name)}; }
Expr Int(std::string literal) { return expr::Value{BasicType::Int, std::move(literal)}; }
Expr Str(std::string literal) { return expr::Value{BasicType::Str, std::move(literal)}; }
Expr NoneE() { return expr::None{}; }
Expr Bin(BinOp op, Expr l, Expr r, bool inPlace = false) { return expr::Binary{inPlace, op, std::move(l), std::move(r)}; }
Expr InPlace(BinOp op, Expr l, Expr r) { return Bin(op, std::move(l), std::move(r), true); }
Expr AttrE(Expr o, std::string a) { return expr::Attr{std::move(o), std::move(a)}; }
Expr IndexE(Expr o, Expr i) { return expr::Index{std::move(o), std::move(i)}; }
Expr CallE(Expr f, std::vector<Item> args) { return expr::Call{std::move(f), std::move(args)}; }
Expr TupleE(std::vector<Item> items) { return expr::Collection{Collection::Tuple, std::move(items)}; }
Item It(Expr e) { return item::Item{std::move(e)}; }
Item Map(Expr k, Expr v) { return item::Mapping{std::move(k), std::move(v)}; }
// An expression whose printing stops the run with a message naming `tag`.
Expr Bad(std::string tag) { return expr::String{{Int(std::move(tag))}}; }
std::string badMessage(const std::string& tag) {
  return "showAsStringPart: Can not show expression as string part Value Int \"" + tag + "\"";
}

Statement Pass() { return stmt::Pass{}; }
Statement ExprS(Expr e) { return stmt::Expr{std::move(e)}; }
Statement Ret(Expr e) { return stmt::Return{std::move(e)}; }
Statement AssignS(Expr t, Expr v, bool global = false) { return stmt::Assign{global, std::move(t), std::move(v)}; }
Statement ImportS(std::string m, std::vector<std::pair<std::string, std::string>> ps) {
  return stmt::Import{std::move(m), std::move(ps)};
}
Statement IfS(Expr c, Body b) { return stmt::If{std::move(c), std::move(b)}; }
Statement ElifS(Expr c, Body b) { return stmt::Elif{std::move(c), std::move(b)}; }
Statement ElseS(Body b) { return stmt::Else{std::move(b)}; }
Statement WhileS(Expr c, Body b) { return stmt::While{std::move(c), std::move(b)}; }
Statement ForS(Expr t, Expr i, Body b) { return stmt::For{std::move(t), std::move(i), std::move(b)}; }

// A code object whose instructions stop the run when anything reads them.
Ref<Code> unreadableCode() {
  return Code{0, 0, 0, {}, {}, {}, {}, {}, InstructionList([]() -> std::vector<Instruction> {
                failPlain("instructions read");
              })};
}

Statement DefS(std::string name, std::vector<std::string> params, Body body, ParamData pd = {}) {
  auto count = static_cast<std::int64_t>(params.size());
  return stmt::Def{N(std::move(name)), fixtures::code(0, count, 0, std::move(params)), std::move(pd), std::move(body)};
}
Statement ClassS(std::string name, std::vector<Item> bases, Body body) {
  return stmt::Class{N(std::move(name)), unreadableCode(), std::move(bases), std::move(body)};
}
Statement Deco(Expr d, Statement s) { return stmt::Decorator{std::move(d), std::move(s)}; }

std::string failureOf(const std::function<std::string()>& print) {
  try {
    return "no failure, printed: " + print();
  } catch (const Failure& f) {
    return f.message();
  }
}

struct Row {
  Statement statement;
  std::string expected;
};

void expectRows(std::int64_t level, const std::vector<Row>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(showStatement(level, rows[i].statement), rows[i].expected) << "row " << i;
  }
}

// ---- simple statements ---------------------------------------------------------------------

TEST(ShowStatement, SimpleStatements) {
  expectRows(0, {
                    {Pass(), "pass"},
                    {stmt::Break{}, "break"},
                    {stmt::Continue{}, "continue"},
                    {ExprS(CallE(N("f"), {It(N("x"))})), "f(x)"},
                    {ExprS(expr::Yield{N("a")}), "yield a"},
                    {Ret(NoneE()), "return"},
                    {Ret(N("None")), "return None"},
                    {Ret(Bin(BinOp::Add, N("a"), Int("1"))), "return a + 1"},
                    {stmt::Raise{std::nullopt}, "raise"},
                    {stmt::Raise{CallE(N("E"), {})}, "raise E()"},
                    {stmt::Del{IndexE(N("d"), Str("'k'"))}, "del d['k']"},
                    {stmt::Global{{}}, "global "},
                    {stmt::Global{{N("a")}}, "global a"},
                    {stmt::Global{{N("a"), N("b")}}, "global a, b"},
                    {stmt::Nonlocal{{}}, "nonlocal "},
                    {stmt::Nonlocal{{N("a")}}, "nonlocal a"},
                    {stmt::Nonlocal{{N("a"), N("b")}}, "nonlocal a, b"},
                    {stmt::RaiseFrom{N("E"), N("cause")}, "raise E from cause"},
                    {stmt::RaiseFrom{CallE(N("E"), {It(Str("'x'"))}), NoneE()}, "raise E('x') from None"},
                    // Both sides are whole expressions: no parentheses around an operation.
                    {stmt::RaiseFrom{Bin(BinOp::BoolOr, N("a"), N("b")), AttrE(N("e"), "c")}, "raise a or b from e.c"},
                    {stmt::RaiseFrom{expr::Conditianal{N("c"), N("a"), N("b")}, N("d")}, "raise a if c else b from d"},
                    {stmt::Assert{N("x"), std::nullopt}, "assert x"},
                    {stmt::Assert{expr::Unary{UnOp::Not, Bin(BinOp::Equal, N("a"), N("b"))}, Str("'m'")},
                     "assert not a == b, 'm'"},
                    // The message is one expression: a tuple keeps its parentheses.
                    {stmt::Assert{Bin(BinOp::BoolOr, N("a"), N("b")),
                                  expr::Collection{Collection::Tuple, {It(N("a")), It(N("b"))}}},
                     "assert a or b, (a, b)"},
                });
  // Indented like any other simple statement.
  EXPECT_EQ(showStatementAt(1, false, stmt::Nonlocal{{N("n")}}), "    nonlocal n");
  EXPECT_EQ(showStatementAt(2, false, stmt::RaiseFrom{N("E"), N("c")}), "        raise E from c");
}

// The statements without Python syntax of their own print in constructor syntax.
TEST(ShowStatement, ConstructorSyntaxFallback) {
  expectRows(0, {
                    {stmt::TAppend{Collection::Set, It(NoneE())}, "TAppend Set (Item None)"},
                    {stmt::TAppend{Collection::Dict, Map(N("k"), Int("1"))},
                     "TAppend Dict (Mapping (Name \"k\") (Value Int \"1\"))"},
                    {Deco(N("a"), Pass()), "Decorator (Name \"a\") Pass"},
                    {stmt::Def{N("f"), fixtures::code(0, 0, 0, {}), {}, {Pass()}},
                     "Def (Name \"f\") (Code {flags = 0, argCount = 0, kwCount = 0, names = [], vars = [], cell = [], "
                     "free = [], consts = [], insts = []}) (ParamData {defaultPos = Nothing, defaultKW = Nothing, "
                     "annotations = Nothing}) [Pass]"},
                });
  // Indented like any other statement when it reaches showStatementAt.
  EXPECT_EQ(showStatementAt(2, false, stmt::TAppend{Collection::List, It(N("x"))}),
            "        TAppend List (Item (Name \"x\"))");
}

// ---- assignments ---------------------------------------------------------------------------

TEST(ShowStatement, PlainAndAugmentedAssignments) {
  Expr ab = AttrE(N("a"), "b");
  Expr si = IndexE(N("s"), N("i"));
  expectRows(0, {
                    {AssignS(N("x"), InPlace(BinOp::Add, N("x"), Int("1"))), "x += 1"},
                    {AssignS(N("x"), Bin(BinOp::Add, N("x"), Int("1"))), "x = x + 1"},
                    {AssignS(N("x"), InPlace(BinOp::Add, N("y"), Int("1"))), "x = y + 1"},
                    {AssignS(N("x"), InPlace(BinOp::Add, N("X"), Int("1"))), "x = X + 1"},
                    {AssignS(N("x"), Int("1"), false), "x = 1"},
                    {AssignS(N("x"), Int("1"), true), "x = 1"},
                    // Structurally equal, separately built trees count as the same target.
                    {AssignS(ab, InPlace(BinOp::Subtract, AttrE(N("a"), "b"), N("c"))), "a.b -= c"},
                    {AssignS(ab, InPlace(BinOp::Subtract, AttrE(N("a"), "c"), N("c"))), "a.b = a.c - c"},
                    {AssignS(si, InPlace(BinOp::Multiply, IndexE(N("s"), N("i")), Int("2"))), "s[i] *= 2"},
                    // The right operand is never parenthesised.
                    {AssignS(N("x"), InPlace(BinOp::Subtract, N("x"), Bin(BinOp::Subtract, N("a"), N("b")))),
                     "x -= a - b"},
                    {AssignS(N("x"), InPlace(BinOp::Multiply, N("x"), Bin(BinOp::Add, N("a"), N("b")))),
                     "x *= a + b"},
                    {AssignS(N("x"), CallE(N("f"), {It(N("y"))})), "x = f(y)"},
                    {AssignS(TupleE({It(N("a")), It(N("b"))}), TupleE({It(N("b")), It(N("a"))})), "(a, b) = (b, a)"},
                    // One value into several targets, in store order; a bare yield stays bare.
                    {stmt::MultiAssign{{{false, N("a")}, {true, ab}, {false, TupleE({It(N("c")), It(N("d"))})}}, N("v")},
                     "a = a.b = (c, d) = v"},
                    {stmt::MultiAssign{{{false, N("a")}, {false, si}}, expr::Yield{N("v")}}, "a = s[i] = yield v"},
                });
}

TEST(ShowStatement, EveryAugmentedOperator) {
  const std::vector<std::pair<BinOp, std::string>> ops = {
      {BinOp::Add, "x += r"},        {BinOp::And, "x &= r"},          {BinOp::FloorDivide, "x //= r"},
      {BinOp::LeftShift, "x <<= r"}, {BinOp::MatrixMultiply, "x @= r"}, {BinOp::Modulo, "x %= r"},
      {BinOp::Multiply, "x *= r"},   {BinOp::Or, "x |= r"},           {BinOp::Power, "x **= r"},
      {BinOp::RightShift, "x >>= r"}, {BinOp::Subtract, "x -= r"},    {BinOp::Divide, "x /= r"},
      {BinOp::XOr, "x ^= r"},
  };
  for (const auto& [op, expected] : ops) {
    EXPECT_EQ(showStatement(0, AssignS(N("x"), InPlace(op, N("x"), N("r")))), expected);
  }
}

// ---- imports -------------------------------------------------------------------------------

TEST(ShowStatement, ImportForms) {
  expectRows(0, {
                    {ImportS("os", {}), "import os"},
                    {ImportS("", {}), "import "},
                    // Names always take the from form: `from a.b import b` binds the attribute b
                    // of a.b, which need not be the submodule `import a.b as b` binds.
                    {ImportS("os.path", {{"path", "p"}}), "from os.path import path as p"},
                    {ImportS("os.path", {{"path", "path"}}), "from os.path import path"},
                    {ImportS("os", {{"path", "p"}}), "from os import path as p"},
                    {ImportS("os", {{"path", "path"}}), "from os import path"},
                    {ImportS("a.b", {{"b", "x"}}), "from a.b import b as x"},
                    {ImportS("b", {{"b", "x"}}), "from b import b as x"},
                    {ImportS(".b", {{"b", "x"}}), "from .b import b as x"},
                    {ImportS(".a.b", {{"b", "b"}}), "from .a.b import b"},
                    {ImportS("..b", {{"b", "x"}}), "from ..b import b as x"},
                    {ImportS(".", {{"x", "x"}}), "from . import x"},
                    {ImportS("..", {{"x", "y"}}), "from .. import x as y"},
                    {ImportS("a.b", {{"b", "b"}, {"c", "d"}}), "from a.b import b, c as d"},
                    {ImportS("", {{"x", "x"}}), "from . import x"},
                    {ImportS("m", {{"*", "*"}}), "from m import *"},
                    {ImportS("..pkg", {{"a", "a"}, {"b", "c"}}), "from ..pkg import a, b as c"},
                    // The module itself bound to a name: the submodule for a dotted one.
                    {stmt::ImportAs{"os", "o"}, "import os as o"},
                    {stmt::ImportAs{"a.b", "b"}, "import a.b as b"},
                    {stmt::ImportAs{"a.b.c", "a"}, "import a.b.c as a"},
                });
}

// Names become text with each lone surrogate replaced by U+FFFD.
TEST(ShowStatement, ImportNamesArePacked) {
  const std::string surrogate = "\xED\xA0\x80";  // U+D800 as the interpreter writes it
  const std::string replacement = "\xEF\xBF\xBD";
  expectRows(0, {
                    {ImportS("m" + surrogate, {}), "import m" + replacement},
                    {ImportS("a.b", {{"b", "x" + surrogate}}), "from a.b import b as x" + replacement},
                    {stmt::ImportAs{"a.b" + surrogate, "x" + surrogate}, "import a.b" + replacement + " as x" + replacement},
                    {ImportS("m" + surrogate, {{"n", "n"}}), "from m" + replacement + " import n"},
                });
}

// ---- compound statements -------------------------------------------------------------------

TEST(ShowStatement, CompoundStatementsAtLevelZero) {
  Body pass = {Pass()};
  expectRows(0, {
                    {IfS(N("c"), {}), "if c:\n"},
                    {IfS(N("c"), pass), "if c:\n    pass"},
                    {ElifS(N("c"), pass), "elif c:\n    pass"},
                    {ElseS(pass), "else:\n    pass"},
                    {WhileS(N("c"), {IfS(N("d"), pass)}), "while c:\n    if d:\n        pass"},
                    {ForS(TupleE({It(N("a")), It(N("b"))}), N("d"), pass), "for (a, b) in d:\n    pass"},
                    {ForS(N("x"), CallE(N("range"), {It(Int("3"))}), {stmt::Break{}, stmt::Continue{}}),
                     "for x in range(3):\n    break\n    continue"},
                    {stmt::Try{pass}, "try:\n    pass"},
                    {stmt::Except{std::nullopt, pass}, "except:\n    pass"},
                    {stmt::Except{std::pair{N("E"), std::optional<Expr>{}}, pass}, "except E:\n    pass"},
                    {stmt::Except{std::pair{N("E"), std::optional<Expr>{N("e")}}, pass}, "except E as e:\n    pass"},
                    {stmt::Except{std::pair{TupleE({It(N("A")), It(N("B"))}), std::optional<Expr>{}}, pass},
                     "except (A, B):\n    pass"},
                    {stmt::Finally{pass}, "finally:\n    pass"},
                    {stmt::With{N("m"), N("v"), pass}, "with m as v:\n    pass"},
                    {stmt::With{N("m"), std::nullopt, pass}, "with m:\n    pass"},
                    {stmt::With{CallE(N("open"), {It(N("p"))}), TupleE({It(N("a")), It(N("b"))}), pass},
                     "with open(p) as (a, b):\n    pass"},
                });
}

// Bodies are printed one level below the level given; the caller indents the header.
TEST(ShowStatement, BodiesFollowTheLevel) {
  expectRows(1, {
                    {IfS(N("c"), {Pass()}), "if c:\n        pass"},
                    {stmt::Try{{Pass(), Pass()}}, "try:\n        pass\n        pass"},
                });
  EXPECT_EQ(showStatementAt(1, false, IfS(N("c"), {Pass()})), "    if c:\n        pass");
  // The decorated flag does not touch statements other than definitions.
  EXPECT_EQ(showStatementAt(1, true, IfS(N("c"), {Pass()})), "    if c:\n        pass");
  EXPECT_EQ(showStatementAt(3, false, Pass()), "            pass");
  EXPECT_EQ(showStatementAt(0, false, Pass()), "pass");
}

// ---- layout of statement lists -------------------------------------------------------------

TEST(ShowStatements, Layout) {
  struct ListRow {
    std::int64_t level;
    Body statements;
    std::string expected;
  };
  const std::vector<ListRow> rows = {
      {0, {}, ""},
      {0, {Pass()}, "pass"},
      {0, {Pass(), stmt::Break{}}, "pass\nbreak"},
      {2, {Pass(), stmt::Break{}}, "        pass\n        break"},
      // The worked examples.
      {0, {ImportS("os", {}), DefS("f", {"x"}, {Ret(N("x"))})}, "import os\n\ndef f(x):\n    return x"},
      {0,
       {ClassS("C", {}, {DefS("m", {"self"}, {Ret(Int("1"))})})},
       "\nclass C():\n\n    def m(self):\n        return 1"},
      {1,
       {Deco(N("a"), Deco(N("b"), DefS("f", {}, {Pass()})))},
       "\n    @a\n    @b\n    def f():\n        pass"},
      {0, {IfS(N("c"), {DefS("g", {}, {Pass()})})}, "if c:\n\n    def g():\n        pass"},
      // Two definitions in a row: one empty line between them, and one before the first.
      {0, {DefS("f", {}, {Pass()}), DefS("g", {}, {Pass()})}, "\ndef f():\n    pass\n\ndef g():\n    pass"},
      // A definition followed by a plain statement gets no empty line after it.
      {0, {DefS("f", {}, {Pass()}), AssignS(N("x"), Int("1"))}, "\ndef f():\n    pass\nx = 1"},
      // A decorated class: the empty line goes before the decorator only.
      {0,
       {AssignS(N("x"), Int("1")), Deco(N("d"), ClassS("K", {It(N("B"))}, {Pass()}))},
       "x = 1\n\n@d\nclass K(B):\n    pass"},
      // An empty body leaves an empty line when something follows it, and at the end.
      {0, {IfS(N("c"), {}), Pass()}, "if c:\n\npass"},
      {0, {IfS(N("c"), {})}, "if c:\n"},
      // A definition at level 2 with a compound statement in its body.
      {2,
       {DefS("f", {"a"}, {AssignS(N("x"), Int("1")), IfS(N("a"), {Ret(N("x"))})})},
       "\n        def f(a):\n            x = 1\n            if a:\n                return x"},
      // if / elif / else chains are statements of one list.
      {0,
       {IfS(N("a"), {Pass()}), ElifS(N("b"), {stmt::Break{}}), ElseS({stmt::Continue{}})},
       "if a:\n    pass\nelif b:\n    break\nelse:\n    continue"},
      // try / except / else / finally, nested in a loop.
      {0,
       {WhileS(N("t"),
               {stmt::Try{{ExprS(CallE(N("f"), {}))}},
                stmt::Except{std::pair{N("E"), std::optional<Expr>{N("e")}}, {stmt::Raise{N("e")}}},
                stmt::Except{std::nullopt, {Pass()}}, ElseS({stmt::Break{}}),
                stmt::Finally{{ExprS(CallE(N("g"), {}))}}})},
       "while t:\n    try:\n        f()\n    except E as e:\n        raise e\n    except:\n        pass\n"
       "    else:\n        break\n    finally:\n        g()"},
      // Nested with statements and a for loop holding a def.
      {0,
       {stmt::With{N("a"), std::nullopt, {stmt::With{N("b"), N("c"), {ForS(N("i"), N("c"), {DefS("h", {}, {Pass()})})}}}}},
       "with a:\n    with b as c:\n        for i in c:\n\n            def h():\n                pass"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(showStatements(rows[i].level, rows[i].statements), rows[i].expected) << "row " << i;
  }
}

// Only a statement's first line is indented: lines an expression carries stay as they are.
TEST(ShowStatements, MultiLineExpressionKeepsItsLines) {
  Expr twoLines = Str("'a\nb'");
  EXPECT_EQ(showStatements(1, {AssignS(N("x"), twoLines)}), "    x = 'a\nb'");
  EXPECT_EQ(showStatements(0, {IfS(N("c"), {ExprS(twoLines), Pass()})}), "if c:\n    'a\nb'\n    pass");
}

// ---- definitions ---------------------------------------------------------------------------

// break and continue outside a loop's body (or continue in a finally clause inside it) are no
// Python: within a marker scope they are signed as such; inside a loop they are plain.
TEST(ShowStatementAt, BreakAndContinueOutsideTheirLoopAreMarked) {
  const Statement brk = stmt::Break{};
  const Statement cont = stmt::Continue{};
  struct Row {
    const char* what;
    Body body;
    std::int64_t markers;
  };
  const std::vector<Row> rows = {
      {"in a while loop", {WhileS(N("c"), {brk, cont})}, 0},
      {"in a for loop, nested in an if", {ForS(N("x"), N("xs"), {IfS(N("c"), {brk}), ElseS({cont})})}, 0},
      {"alone", {brk, cont}, 2},
      {"in a loop's else clause", {WhileS(N("c"), {Pass()}), ElseS({brk})}, 1},
      {"in a definition inside a loop", {WhileS(N("c"), {DefS("f", {}, {brk})})}, 1},
      {"in a class inside a loop", {ForS(N("x"), N("xs"), {ClassS("C", {}, {cont})})}, 1},
      {"in a finally clause inside a loop",
       {WhileS(N("c"), {stmt::Try{{Pass()}}, stmt::Finally{{brk, cont}}})}, 1},
      {"in a loop inside a finally clause", {stmt::Try{{Pass()}}, stmt::Finally{{WhileS(N("c"), {cont})}}}, 0},
  };
  MarkerScope scope;
  for (const auto& row : rows) {
    EXPECT_EQ(takeMarkers(showStatements(0, row.body)).markers, row.markers) << row.what;
  }
}

TEST(ShowStatementAt, DefinitionHeaders) {
  Statement noAnnotations = DefS("f", {}, {Pass()});
  Statement emptyAnnotations = DefS("f", {}, {Pass()}, ParamData{std::nullopt, std::nullopt, std::vector<Item>{}});
  Statement intReturn =
      DefS("f", {}, {Pass()}, ParamData{std::nullopt, std::nullopt, std::vector<Item>{Map(Str("'return'"), N("int"))}});
  Statement annotated = DefS("g", {"a", "b"}, {Pass()},
                             ParamData{std::vector<Item>{It(Int("1"))}, std::nullopt,
                                       std::vector<Item>{Map(Str("'a'"), N("int")), Map(Str("'return'"), N("str"))}});
  Statement starred = stmt::Def{N("h"), fixtures::code(0x04 | 0x08, 1, 1, {"a", "k", "args", "kw", "local"}),
                                ParamData{std::nullopt, std::vector<Item>{Map(Str("'k'"), Int("2"))}, std::nullopt},
                                {Pass()}};
  const std::vector<std::pair<Statement, std::string>> rows = {
      {noAnnotations, "\ndef f():\n    pass"},
      {emptyAnnotations, "\ndef f():\n    pass"},
      {intReturn, "\ndef f() -> int:\n    pass"},
      {annotated, "\ndef g(a: int, b = 1) -> str:\n    pass"},
      {starred, "\ndef h(a, *args, k = 2, **kw):\n    pass"},
      // A coroutine (0x80) or asynchronous generator (0x200) without await says so by its flags
      // alone; a plain generator (0x20) is a def.
      {stmt::Def{N("c"), fixtures::code(0x80 | 0x43, 1, 0, {"a"}), {}, {Pass()}}, "\nasync def c(a):\n    pass"},
      {stmt::Def{N("g"), fixtures::code(0x200 | 0x43, 0, 0, {}), {}, {Pass()}}, "\nasync def g():\n    pass"},
      {stmt::Def{N("g"), fixtures::code(0x20 | 0x43, 0, 0, {}), {}, {Pass()}}, "\ndef g():\n    pass"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(showStatementAt(0, false, rows[i].first), rows[i].second) << "row " << i;
  }
  // Decorated: no prefix, header at the decorator's level.
  EXPECT_EQ(showStatementAt(1, true, intReturn), "    def f() -> int:\n        pass");
  // The name is printed as an expression.
  EXPECT_EQ(showStatementAt(0, false, stmt::Def{Str("'s'"), fixtures::code(0, 0, 0, {}), {}, {Pass()}}),
            "\ndef 's'():\n    pass");
}

// The whole tree is written into one text: each printer writes behind what the text already
// holds, and the pieces printed out of text order (a definition's header after its body, an
// augmented assignment's target after its operand) go in front of their own statement only.
TEST(ShowStatementAt, WritesBehindTheTextAlreadyThere) {
  const std::string before = "x = 1\n";
  const std::vector<std::tuple<std::int64_t, Statement, std::string>> rows = {
      {0, DefS("f", {"a"}, {IfS(N("a"), {Ret(N("a"))})}), "\ndef f(a):\n    if a:\n        return a"},
      {1, DefS("f", {"a"}, {Ret(N("a"))}), "\n    def f(a):\n        return a"},
      // A name that is no plain name is printed after the parameters, as before.
      {0, stmt::Def{AttrE(N("o"), "f"), fixtures::code(0, 1, 0, {"a"}), {}, {Pass()}}, "\ndef o.f(a):\n    pass"},
      {0, Deco(N("d"), DefS("g", {}, {Pass()})), "\n@d\ndef g():\n    pass"},
      {0, ClassS("C", {}, {DefS("m", {"self"}, {Pass()})}), "\nclass C():\n\n    def m(self):\n        pass"},
      {0, AssignS(AttrE(N("s"), "x"), InPlace(BinOp::Add, AttrE(N("s"), "x"), N("y"))), "s.x += y"},
      {2, AssignS(IndexE(N("s"), N("i")), InPlace(BinOp::Multiply, IndexE(N("s"), N("i")), N("y"))), "        s[i] *= y"},
      {0, AssignS(N("t"), InPlace(BinOp::Subtract, N("t"), N("y"))), "t -= y"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [level, statement, expected] = rows[i];
    TextBuffer out;
    out += before;
    showStatementAt(out, level, false, statement);
    EXPECT_EQ(out.view(), before + expected) << "row " << i;
    EXPECT_EQ(showStatementAt(level, false, statement), expected) << "row " << i;
  }
  TextBuffer out;
  out += before;
  showStatements(out, 1, {Pass(), DefS("f", {}, {Pass()})});
  EXPECT_EQ(out.view(), before + "    pass\n\n    def f():\n        pass");
}

TEST(ShowStatementAt, ClassHeaders) {
  const std::vector<std::pair<Statement, std::string>> rows = {
      {ClassS("C", {}, {Pass()}), "\nclass C():\n    pass"},
      {ClassS("C", {It(N("A")), It(AttrE(N("m"), "B"))}, {Pass()}), "\nclass C(A, m.B):\n    pass"},
      {ClassS("C", {It(N("A")), Map(Str("'metaclass'"), N("M"))}, {Pass()}), "\nclass C(A, metaclass = M):\n    pass"},
      {ClassS("C", {item::ItemUnpack{N("bases")}, item::MappingUnpack{N("kw")}}, {Pass()}),
       "\nclass C(*bases, **kw):\n    pass"},
      // Keys that cannot be keyword names go last, gathered into one "**" display.
      {ClassS("C", {Map(Int("1"), N("v")), It(N("A"))}, {Pass()}), "\nclass C(A, **{1: v}):\n    pass"},
      {ClassS("C", {}, {AssignS(N("x"), Int("1")), DefS("m", {"self"}, {Pass()})}),
       "\nclass C():\n    x = 1\n\n    def m(self):\n        pass"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(showStatementAt(0, false, rows[i].first), rows[i].second) << "row " << i;
  }
}

TEST(ShowStatementAt, Decorators) {
  const std::vector<std::pair<Statement, std::string>> rows = {
      {Deco(N("a"), DefS("f", {}, {Pass()})), "\n@a\ndef f():\n    pass"},
      {Deco(AttrE(N("p"), "setter"), Deco(CallE(N("d"), {It(Int("1"))}), DefS("f", {"self"}, {Pass()}))),
       "\n@p.setter\n@d(1)\ndef f(self):\n    pass"},
      {Deco(N("a"), ClassS("C", {}, {Pass()})), "\n@a\nclass C():\n    pass"},
      // A decorated statement that is no definition prints as it would undecorated.
      {Deco(N("a"), AssignS(N("x"), Int("1"))), "\n@a\nx = 1"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(showStatementAt(0, false, rows[i].first), rows[i].second) << "row " << i;
  }
  EXPECT_EQ(showStatementAt(1, false, Deco(N("a"), IfS(N("c"), {Pass()}))), "\n    @a\n    if c:\n        pass");
  EXPECT_EQ(showStatementAt(1, true, Deco(N("a"), DefS("f", {}, {Pass()}))), "    @a\n    def f():\n        pass");
}

// ---- failures ------------------------------------------------------------------------------

// The printer adds no failure of its own; the expression printer's messages pass through.
TEST(ShowStatementFailures, MessagesPassThrough) {
  struct FailRow {
    Statement statement;
    std::string message;
  };
  const std::vector<FailRow> rows = {
      {ExprS(Bad("1")), badMessage("1")},
      {DefS("f", {"a"}, {Pass()}, ParamData{std::vector<Item>{item::ItemUnpack{NoneE()}}, std::nullopt, std::nullopt}),
       "addDefualt: Can not handle ItemUnpack None"},
      {DefS("f", {"a"}, {Pass()}, ParamData{std::nullopt, std::nullopt, std::vector<Item>{Map(NoneE(), N("int"))}}),
       "showAsName: Can not show expression as name None"},
      // The search for the return annotation is a lookup too.
      {DefS("f", {}, {Pass()}, ParamData{std::nullopt, std::nullopt, std::vector<Item>{Map(NoneE(), N("int"))}}),
       "showAsName: Can not show expression as name None"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(failureOf([&] { return showStatements(0, {rows[i].statement}); }), rows[i].message) << "row " << i;
  }
  // A faulty key after the return annotation's own entry is never reached.
  EXPECT_EQ(showStatementAt(0, false,
                            DefS("f", {}, {Pass()},
                                 ParamData{std::nullopt, std::nullopt,
                                           std::vector<Item>{Map(Str("'return'"), N("int")), Map(NoneE(), N("x"))}})),
            "\ndef f() -> int:\n    pass");
}

// When several pieces would fail, the order in which they are printed decides the message.
TEST(ShowStatementFailures, PieceOrderDecidesTheMessage) {
  ParamData badDefault{std::vector<Item>{item::ItemUnpack{NoneE()}}, std::nullopt,
                       std::vector<Item>{Map(Str("'return'"), Bad("ret"))}};
  auto def = [](Expr name, ParamData pd, Body body) {
    return Statement(stmt::Def{std::move(name), fixtures::code(0, 1, 0, {"a"}), std::move(pd), std::move(body)});
  };
  ParamData onlyBadReturn{std::nullopt, std::nullopt, std::vector<Item>{Map(Str("'return'"), Bad("ret"))}};
  struct OrderRow {
    Body statements;
    std::string message;
  };
  const std::vector<OrderRow> rows = {
      // Def: the body, then the parameters, then the name, then the return annotation.
      {{def(Bad("name"), badDefault, {ExprS(Bad("body"))})}, badMessage("body")},
      {{def(Bad("name"), badDefault, {Pass()})}, "addDefualt: Can not handle ItemUnpack None"},
      {{def(Bad("name"), onlyBadReturn, {Pass()})}, badMessage("name")},
      {{def(N("f"), onlyBadReturn, {Pass()})}, badMessage("ret")},
      // The same order where a plain name goes into the header before the parameters.
      {{def(N("f"), badDefault, {ExprS(Bad("body"))})}, badMessage("body")},
      {{def(N("f"), badDefault, {Pass()})}, "addDefualt: Can not handle ItemUnpack None"},
      // Class: the name with its bases, then the body.
      {{stmt::Class{N("C"), unreadableCode(), {It(Bad("base"))}, {ExprS(Bad("body"))}}}, badMessage("base")},
      {{stmt::Class{Bad("name"), unreadableCode(), {It(Bad("base"))}, {Pass()}}}, badMessage("name")},
      // Decorator: its expression, then the decorated statement.
      {{Deco(Bad("deco"), ExprS(Bad("inner")))}, badMessage("deco")},
      // Plain assignment: the target first; augmented: the right operand first.
      {{AssignS(IndexE(N("s"), Bad("target")), Bin(BinOp::Add, IndexE(N("s"), Bad("target")), Bad("right")))},
       badMessage("target")},
      {{AssignS(IndexE(N("s"), Bad("target")), InPlace(BinOp::Add, IndexE(N("s"), Bad("target")), Bad("right")))},
       badMessage("right")},
      {{AssignS(IndexE(N("s"), Bad("target")), InPlace(BinOp::Add, IndexE(N("s"), Bad("target")), N("right")))},
       badMessage("target")},
      // Compound statements: header pieces in text order, then the body.
      {{ForS(Bad("target"), Bad("iter"), {ExprS(Bad("body"))})}, badMessage("target")},
      {{ForS(N("t"), Bad("iter"), {ExprS(Bad("body"))})}, badMessage("iter")},
      {{IfS(Bad("cond"), {ExprS(Bad("body"))})}, badMessage("cond")},
      {{stmt::Except{std::pair{Bad("exc"), std::optional<Expr>{Bad("as")}}, {ExprS(Bad("body"))}}}, badMessage("exc")},
      {{stmt::With{N("m"), Bad("as"), {ExprS(Bad("body"))}}}, badMessage("as")},
      {{stmt::Global{{N("a"), Bad("second"), Bad("third")}}}, badMessage("second")},
      {{stmt::Nonlocal{{N("a"), Bad("second"), Bad("third")}}}, badMessage("second")},
      // raise E from C: the exception, then the cause.
      {{stmt::RaiseFrom{Bad("exception"), Bad("cause")}}, badMessage("exception")},
      {{stmt::RaiseFrom{N("E"), Bad("cause")}}, badMessage("cause")},
      // A list: its statements from first to last.
      {{Pass(), ExprS(Bad("first")), ExprS(Bad("second"))}, badMessage("first")},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(failureOf([&] { return showStatements(0, rows[i].statements); }), rows[i].message) << "row " << i;
  }
}

}  // namespace
}  // namespace quorvex
