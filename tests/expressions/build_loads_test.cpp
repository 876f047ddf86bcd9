// Constants, names, attributes, imports and comparisons.
#include <gtest/gtest.h>

#include "expression_test_support.h"

namespace quorvex::test {
namespace {

// The shown form of a ParamData with no positional defaults, keyword defaults or annotations.
// shownFunction appends it after the code of every expected TFunction.
const std::string kNoParams = "(ParamData {defaultPos = Nothing, defaultKW = Nothing, annotations = Nothing})";

// Builds the expected text of a TFunction that wraps c. The code is rendered by showsPrec at level
// 11, as a constructor argument, and the empty parameter data follows, so the rows need not spell
// out how a code object prints.
std::string shownFunction(const Ref<Code>& c) {
  std::string out = "TFunction ";
  showsPrec(out, 11, c);
  return out + " " + kNoParams;
}

TEST(ValueToExpr, ConvertsEveryKindOfConstant) {
  // A code object with one constant. Its content matters only as the payload of the vCode rows and
  // for the identity check at the end.
  auto body = makeCode({.consts = {vInt("0")}});
  // Each value kind paired with the show of its conversion. None and Ellipsis become bare
  // constructors, basic values keep their type and literal text, frozensets become Set
  // collections, tuples nest as Items, and a code constant becomes a TFunction with empty
  // parameter data.
  const std::vector<std::pair<Value, std::string>> rows = {
      {vNone(), "None"},
      {vEllipsis(), "Ellipsis"},
      {vInt("123456789012345678901234567890"), R"(Value Int "123456789012345678901234567890")"},
      {vFloat("1e+100"), R"(Value Float "1e+100")"},
      {value::VBasic{"complex", "(1+2j)"}, R"x(Value Complex "(1+2j)")x"},
      {value::VBasic{"bool", "True"}, R"(Value Bool "True")"},
      {value::VBasic{"bytes", R"(b'bytes\x00\xff')"}, R"(Value Bytes "b'bytes\\x00\\xff'")"},
      {vStr("'caf\xC3\xA9'"), R"(Value Str "'caf\233'")"},
      {vTuple({vInt("1"), vNone()}), R"(Collection Tuple [Item (Value Int "1"),Item None])"},
      {vTuple({}), "Collection Tuple []"},
      {vFrozenSet({}), "Collection Set []"},
      {vFrozenSet({vInt("1"), vInt("2")}), R"(Collection Set [Item (Value Int "1"),Item (Value Int "2")])"},
      // (1, (2, 3), 'x', None) from literals.py
      {vTuple({vInt("1"), vTuple({vInt("2"), vInt("3")}), vStr("'x'"), vNone()}),
       R"(Collection Tuple [Item (Value Int "1"),Item (Collection Tuple [Item (Value Int "2"),Item (Value Int "3")]),Item (Value Str "'x'"),Item None])"},
      {vCode(body), shownFunction(body)},
      {vTuple({vTuple({}), vCode(body)}),
       "Collection Tuple [Item (Collection Tuple []),Item (" + shownFunction(body) + ")]"},
  };
  // EXPECT rather than ASSERT, so every failing row is reported, not just the first.
  for (const auto& [value, expected] : rows) EXPECT_EQ(show(valueToExpr(value)), expected);
  // The function object holds the very code object of the constant.
  const Expr converted = valueToExpr(vCode(body));
  // getIf yields null when the converted Expr is no TFunction.
  const auto* f = getIf<expr::TFunction>(converted);
  // ASSERT stops the test here, since f is dereferenced on the next line.
  ASSERT_NE(f, nullptr);
  // identity() compares the objects themselves, so a copy with equal content would fail this
  // check.
  EXPECT_EQ(f->code.identity(), body.identity());
}

TEST(StackSimulation, LoadsAttributesImportsAndComparisons) {
  // Deref indices run through the cells and then the free variables, so LOAD_DEREF 2 reaches the
  // free c. Constant 0 is the Int 1 (level 1), constant 1 is the from-list tuple, constant 2 is
  // the Int 0 (level 0) and constant 3 is None; the import sequences below load these.
  auto code = makeCode({.names = {"os", "path", "join"},
                        .vars = {"self"},
                        .cell = {"a", "b"},
                        .free = {"c"},
                        .consts = {vInt("1"), vTuple({vInt("1"), vNone()}), vInt("0"), vNone()}});
  const Expr x = nm("x"), y = nm("y"), z = nm("z");
  // An import result already on the stack, the input IMPORT_FROM reads without popping it.
  const Expr module = expr::TModule{"os", false};
  // ops run in order on a stack made from before. Both before and after list the stack top first.
  struct Row {
    std::vector<Op> ops;
    std::vector<Expr> before;
    std::vector<std::string> after;
  };
  // Operands come off the top, and a missing one shows as TEmptyStack instead of failing. For
  // COMPARE_OP on {x, y}, the top x becomes the right side, so the result shows y before x.
  // IMPORT_NAME pops two values, the from-list on top and the level below, so with {x, y, z} only
  // z remains.
  const std::vector<Row> rows = {
      {{{OpCode::LOAD_CONST, 0}}, {x}, {R"(Value Int "1")", R"(Name "x")"}},
      {{{OpCode::LOAD_CONST, 1}}, {}, {R"(Collection Tuple [Item (Value Int "1"),Item None])"}},
      {{{OpCode::LOAD_NAME, 2}}, {}, {R"(Name "join")"}},
      {{{OpCode::LOAD_FAST, 0}}, {empty()}, {R"(Name "self")", "TEmptyStack"}},
      {{{OpCode::LOAD_DEREF, 0}}, {}, {R"(Name "a")"}},
      {{{OpCode::LOAD_DEREF, 1}}, {}, {R"(Name "b")"}},
      {{{OpCode::LOAD_DEREF, 2}}, {}, {R"(Name "c")"}},
      {{{OpCode::LOAD_ATTR, 1}}, {}, {R"(Attr TEmptyStack "path")"}},
      {{{OpCode::LOAD_ATTR, 1}}, {x, y}, {R"(Attr (Name "x") "path")", R"(Name "y")"}},
      // Whatever is no None in the from-list's place counts as a from-list.
      {{{OpCode::IMPORT_NAME, 0}}, {x, y, z}, {R"(TModule "os" True)", R"(Name "z")"}},
      {{{OpCode::IMPORT_NAME, 0}}, {x}, {R"(TModule "os" True)"}},
      {{{OpCode::IMPORT_NAME, 0}}, {}, {R"(TModule "os" True)"}},
      {{{OpCode::IMPORT_NAME, 0}}, {empty(), empty()}, {R"(TModule "os" True)"}},
      {{{OpCode::IMPORT_NAME, 0}}, {Expr(expr::None{}), y}, {R"(TModule "os" False)"}},
      {{{OpCode::IMPORT_FROM, 1}},
       {module, z},
       {R"(Attr (TModule "os" False) "path")", R"(TModule "os" False)", R"(Name "z")"}},
      {{{OpCode::IMPORT_FROM, 1}}, {}, {R"(Attr TEmptyStack "path")", "TEmptyStack"}},
      {{{OpCode::COMPARE_OP, 2}}, {x, y}, {R"(Binary False Equal (Name "y") (Name "x"))"}},
      {{{OpCode::COMPARE_OP, 2}}, {x}, {R"(Binary False Equal TEmptyStack (Name "x"))"}},
      {{{OpCode::COMPARE_OP, 0}}, {}, {"Binary False Less TEmptyStack TEmptyStack"}},
      {{{OpCode::COMPARE_OP, 10}}, {x, y}, {R"(Binary False ExceptionMatch (Name "y") (Name "x"))"}},
      {{{OpCode::COMPARE_OP, 11}}, {x, y}, {R"(Binary False BAD (Name "y") (Name "x"))"}},
      // from os import join: LOAD_CONST 0 (the level), LOAD_CONST ('join',), IMPORT_NAME, IMPORT_FROM
      {{{OpCode::LOAD_CONST, 2}, {OpCode::LOAD_CONST, 1}, {OpCode::IMPORT_NAME, 0}, {OpCode::IMPORT_FROM, 2}},
       {},
       {R"(Attr (TModule "os" True) "join")", R"(TModule "os" True)"}},
      // import os: the from-list None
      {{{OpCode::LOAD_CONST, 2}, {OpCode::LOAD_CONST, 3}, {OpCode::IMPORT_NAME, 0}}, {}, {R"(TModule "os" False)"}},
      // from .os import join: the level 1
      {{{OpCode::LOAD_CONST, 0}, {OpCode::LOAD_CONST, 1}, {OpCode::IMPORT_NAME, 0}, {OpCode::IMPORT_FROM, 2}},
       {},
       {R"(Attr (TModule ".os" True) "join")", R"(TModule ".os" True)"}},
  };
  // An index loop rather than a range loop, so a failure can name its row.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // shownStack lists the final stack top first, the same order as after.
    EXPECT_EQ(shownStack(runOps(code, rows[i].ops, rows[i].before)), rows[i].after) << "row " << i;
  }
}

// IMPORT_NAME keeps the level of a relative import as leading dots of the module name: the
// level operand lies below the from-list, an integer constant as the compiler leaves it.
TEST(StackSimulation, ImportNameKeepsTheRelativeLevel) {
  // Name 0 is a plain module name, name 1 gives rows whose expected module is only the dots of the
  // level, and name 2 is dotted, so level 3 gives "...a.b".
  auto code = makeCode({.names = {"pkg", "", "a.b"}});
  // An integer constant as it sits on the stack: an Int value holding its literal text.
  const auto level = [](std::string text) -> Expr { return expr::Value{BasicType::Int, std::move(text)}; };
  // A one-item tuple of strings, as a from-list appears. Anything other than None in that place
  // sets the from-list flag.
  const Expr fromList = collection(Collection::Tuple, {it(expr::Value{BasicType::Str, "'thing'"})});
  // before holds the from-list on top and the level beneath it. module and fromList give the
  // TModule that should be the only thing left.
  struct Row {
    std::string what;
    Op op;
    std::vector<Expr> before;
    std::string module;
    bool fromList = true;
  };
  // The level becomes leading dots only when it is an Int value that is not negative and not
  // outsized. In "the from-list is no level", the Int 1 sits where the from-list goes and the name
  // y beneath it is no level, so the name stays "pkg".
  const std::vector<Row> rows = {
      {"from .pkg import thing", {OpCode::IMPORT_NAME, 0}, {fromList, level("1")}, ".pkg"},
      {"from . import thing", {OpCode::IMPORT_NAME, 1}, {fromList, level("1")}, "."},
      {"from .. import thing", {OpCode::IMPORT_NAME, 1}, {fromList, level("2")}, ".."},
      {"from ...a.b import thing", {OpCode::IMPORT_NAME, 2}, {fromList, level("3")}, "...a.b"},
      {"absolute: level 0", {OpCode::IMPORT_NAME, 0}, {fromList, level("0")}, "pkg"},
      {"the from-list is no level", {OpCode::IMPORT_NAME, 0}, {level("1"), nm("y")}, "pkg"},
      {"a level that is no integer constant", {OpCode::IMPORT_NAME, 0}, {fromList, nm("n")}, "pkg"},
      {"a negative level", {OpCode::IMPORT_NAME, 0}, {fromList, level("-1")}, "pkg"},
      {"an outsized level", {OpCode::IMPORT_NAME, 0}, {fromList, level("123456789012345678901234567890")}, "pkg"},
      {"no level on the stack", {OpCode::IMPORT_NAME, 0}, {fromList}, "pkg"},
      {"import pkg: the from-list None", {OpCode::IMPORT_NAME, 0}, {Expr(expr::None{}), level("0")}, "pkg", false},
  };
  for (const auto& row : rows) {
    // Attaches the row's description to any failure raised in this iteration.
    SCOPED_TRACE(row.what);
    // The expected text comes from showing a TModule, so the rows depend on show's format only
    // through show itself.
    EXPECT_EQ(shownStack(runOps(code, {row.op}, row.before)), std::vector<std::string>{show(Expr(expr::TModule{row.module, row.fromList}))});
  }
}

TEST(StackSimulation, EveryComparisonCodeGivesItsOperator) {
  // Indexed by the COMPARE_OP operand, 0 to 11. Operand 11 still simulates and shows as BAD; only
  // 12 and above fail.
  const std::vector<std::string> names = {"Less", "LessEqual", "Equal", "NotEqual", "Greater", "GreaterEqual",
                                          "In",   "NotIn",     "Is",    "IsNot",    "ExceptionMatch", "BAD"};
  auto code = makeCode({});
  for (std::int64_t i = 0; i < 12; ++i) {
    // b is on top, so it becomes the right operand and a the left, which gives "(Name "a") (Name
    // "b")".
    EXPECT_EQ(shownStack(runOps(code, {{OpCode::COMPARE_OP, i}}, {nm("b"), nm("a")})),
              std::vector<std::string>{"Binary False " + names[static_cast<std::size_t>(i)] + R"( (Name "a") (Name "b"))"});
  }
}

TEST(StackSimulation, LoadFailuresStopAtTheInstruction) {
  // Each table is one entry long except the derefs (two cells and one free), so each failing index
  // below is exactly one past its table's end.
  auto code = makeCode({.names = {"n"}, .vars = {"v"}, .cell = {"a", "b"}, .free = {"c"}, .consts = {vNone()}});
  // message, module, line and column are what expectCheck compares against the reported failure.
  struct Row {
    Op op;
    std::vector<Expr> before;
    std::string message;
    std::string_view module;
    int line;
    int column;
  };
  // LOAD_ATTR fails on its name index even with an object on the stack. COMPARE_OP 12 fails both
  // with and without operands, so the operand is checked whatever the stack holds.
  const std::vector<Row> rows = {
      {{OpCode::LOAD_CONST, 1}, {}, "getConst: Invalid constant index.", kMonadModule, 66, 33},
      {{OpCode::LOAD_NAME, 1}, {}, "getName: Invalid name index.", kMonadModule, 48, 32},
      {{OpCode::LOAD_ATTR, 1}, {nm("x")}, "getName: Invalid name index.", kMonadModule, 48, 32},
      {{OpCode::IMPORT_NAME, 1}, {}, "getName: Invalid name index.", kMonadModule, 48, 32},
      {{OpCode::IMPORT_FROM, 1}, {}, "getName: Invalid name index.", kMonadModule, 48, 32},
      {{OpCode::LOAD_FAST, 1}, {}, "getVar: Invalid variable name index.", kMonadModule, 54, 31},
      {{OpCode::LOAD_DEREF, 3}, {}, "getDeref: Invalid cell or free variable index.", kMonadModule, 60, 33},
      {{OpCode::COMPARE_OP, 12}, {}, "Invalid Python 3.7 compare op: 12", "Language.Python.Decompile.Operation", 54, 8},
      {{OpCode::COMPARE_OP, 12}, {nm("x"), nm("y")}, "Invalid Python 3.7 compare op: 12",
       "Language.Python.Decompile.Operation", 54, 8},
  };
  for (const auto& row : rows) {
    // failureOf runs the lambda and captures the failure it raises, which expectCheck then
    // matches.
    expectCheck(failureOf([&] { runOps(code, {row.op}, row.before); }), row.message, row.module, row.line, row.column);
  }
  // A code object without constants fails for index 0.
  expectCheck(failureOf([&] { runOps(makeCode({}), {{OpCode::LOAD_CONST, 0}}); }), "getConst: Invalid constant index.",
              kMonadModule, 66, 33);
}

}  // namespace
}  // namespace quorvex::test
