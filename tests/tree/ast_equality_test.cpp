/*
 * Tests that tree nodes compare by structure and that each node's `holds` bit set records what
 * lies anywhere inside it. The equality tables pair two expressions or two statements with the
 * expected answer, and check eqExpr and eqStatement in both argument orders, so symmetry is tested
 * as well. The holds tables build small trees with the shared test builders and compare the bits
 * stored on each node with combinations of the kHolds constants. A failed part anywhere inside a
 * node yields kHoldsEverything or kHoldsEveryStatement rather than the bits of its parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textual_form.h"
#include "tree/ast.h"
#include "tree_builders.h"

namespace quorvex {
namespace {
using namespace test;

// Every field except the flags and the instruction list is the same on each call, so a lambda or
// function row can differ in exactly one of those two inputs and show that equality looks at it.
Ref<Code> codeWith(std::int64_t flags, std::vector<Instruction> insts) {
  return Code{flags, 1, 0, {"x"}, {"y"}, {}, {}, {Value(value::VNone{})}, InstructionList::ready(std::move(insts))};
}

TEST(AstEquality, ExpressionsCompareStructurally) {
  struct Row {
    Expr a;
    Expr b;
    bool equal;
  };
  // The two bodies differ only in their first opcode, so the rows built from them test that code
  // objects are compared down to their instructions.
  std::vector<Instruction> body = {{0, OpCode::LOAD_CONST, 0}, {2, OpCode::RETURN_VALUE, 0}};
  std::vector<Instruction> other = {{0, OpCode::LOAD_FAST, 0}, {2, OpCode::RETURN_VALUE, 0}};
  // The first row compares this one node with itself; the second builds two separate but identical
  // calls, so equality must not depend on node identity.
  Expr shared = call(nm("f"), {it(nm("a"))});
  // Worked rules from the rows: a ParamData holding an explicit empty item vector is unequal to a
  // default one, the leading bool of Binary and the count in TTuple count, `1` as Int and as Float
  // differ, name comparison is case-sensitive, and an empty call argument list differs from one
  // holding `None`.
  std::vector<Row> rows = {
      {shared, shared, true},
      {call(nm("f"), {it(nm("a"))}), call(nm("f"), {it(nm("a"))}), true},
      {expr::Lambda{codeWith(67, body), ParamData{}, none()}, expr::Lambda{codeWith(67, body), ParamData{}, none()}, true},
      {expr::Lambda{codeWith(67, body), ParamData{}, none()}, expr::Lambda{codeWith(67, other), ParamData{}, none()}, false},
      {expr::Lambda{codeWith(67, body), ParamData{}, none()}, expr::Lambda{codeWith(3, body), ParamData{}, none()}, false},
      {expr::TFunction{codeWith(67, body), ParamData{}}, expr::TFunction{codeWith(67, other), ParamData{}}, false},
      {expr::TFunction{codeWith(67, body), ParamData{std::vector<Item>{}, std::nullopt, std::nullopt}},
       expr::TFunction{codeWith(67, body), ParamData{}}, false},
      {Expr(expr::Binary{true, BinOp::Add, nm("a"), nm("b")}), Expr(expr::Binary{false, BinOp::Add, nm("a"), nm("b")}), false},
      {Expr(expr::Binary{false, BinOp::Add, nm("a"), nm("b")}), Expr(expr::Binary{false, BinOp::Subtract, nm("a"), nm("b")}), false},
      {Expr(expr::TTuple{0}), Expr(expr::TTuple{0}), true},
      {Expr(expr::TTuple{0}), Expr(expr::TTuple{1}), false},
      {call(nm("f"), {}), call(nm("f"), {}), true},
      {call(nm("f"), {}), call(nm("f"), {it(none())}), false},
      {call(nm("f"), {it(nm("a"))}), call(nm("f"), {item::ItemUnpack{nm("a")}}), false},
      {Expr(expr::Collection{Collection::Tuple, {}}), Expr(expr::Collection{Collection::List, {}}), false},
      {intV("1"), Expr(expr::Value{BasicType::Float, "1"}), false},
      {Expr(expr::Yield{nm("a")}), Expr(expr::YieldFrom{nm("a")}), false},
      {none(), Expr(expr::Ellipsis{}), false},
      {nm("a"), nm("A"), false},
      {Expr(expr::TModule{"os", false}), Expr(expr::TModule{"os", false}), true},
      {Expr(expr::TModule{"os", false}), Expr(expr::TModule{"os", true}), false},
  };
  // Each row is checked both ways round, and the message prints both textual forms so a failing
  // row can be found without an index.
  for (const auto& r : rows) {
    EXPECT_EQ(eqExpr(r.a, r.b), r.equal) << show(r.a) << " vs " << show(r.b);
    EXPECT_EQ(eqExpr(r.b, r.a), r.equal) << show(r.b) << " vs " << show(r.a);
  }
}

TEST(AstEquality, StatementsCompareStructurally) {
  struct Row {
    Statement a;
    Statement b;
    bool equal;
  };
  using Clause = std::pair<Expr, std::optional<Expr>>;
  // An absent optional part is never the same as an explicit `None` expression, as the With and
  // Raise rows show; import name pairs compare both the source name and the alias, and the leading
  // bool of Assign and the code flags of Def count too.
  std::vector<Row> rows = {
      {exceptS({}), Statement(stmt::Except{Clause{nm("E"), std::nullopt}, {}}), false},
      {Statement(stmt::Except{Clause{nm("E"), std::nullopt}, {}}), Statement(stmt::Except{Clause{nm("E"), nm("e")}, {}}), false},
      {Statement(stmt::Except{Clause{nm("E"), nm("e")}, {}}), Statement(stmt::Except{Clause{nm("E"), nm("e")}, {}}), true},
      {Statement(stmt::With{nm("f"), std::nullopt, {}}), Statement(stmt::With{nm("f"), none(), {}}), false},
      {Statement(stmt::Raise{std::nullopt}), raise(none()), false},
      {Statement(stmt::Raise{std::nullopt}), Statement(stmt::Raise{std::nullopt}), true},
      {Statement(stmt::Import{"m", {}}), Statement(stmt::Import{"m", {{"*", "*"}}}), false},
      {Statement(stmt::Import{"m", {{"a", "b"}}}), Statement(stmt::Import{"m", {{"a", "a"}}}), false},
      // `import a.b as b` binds the submodule, `from a.b import b` an attribute of that name.
      {Statement(stmt::ImportAs{"a.b", "b"}), Statement(stmt::Import{"a.b", {{"b", "b"}}}), false},
      {Statement(stmt::ImportAs{"a.b", "b"}), Statement(stmt::ImportAs{"a.b", "b"}), true},
      {Statement(stmt::ImportAs{"m", "n"}), Statement(stmt::ImportAs{"n", "m"}), false},
      {Statement(stmt::Global{{}}), Statement(stmt::Global{{}}), true},
      // A nonlocal declaration is not a global one, and its names are compared in order.
      {Statement(stmt::Nonlocal{{nm("a")}}), Statement(stmt::Global{{nm("a")}}), false},
      {Statement(stmt::Nonlocal{{nm("a"), nm("b")}}), Statement(stmt::Nonlocal{{nm("a"), nm("b")}}), true},
      {Statement(stmt::Nonlocal{{nm("a"), nm("b")}}), Statement(stmt::Nonlocal{{nm("b"), nm("a")}}), false},
      {Statement(stmt::Nonlocal{{}}), Statement(stmt::Nonlocal{{nm("a")}}), false},
      // A raise with a cause is neither a plain raise of the exception nor one with another cause.
      {Statement(stmt::RaiseFrom{nm("E"), nm("c")}), raise(nm("E")), false},
      {Statement(stmt::RaiseFrom{nm("E"), nm("c")}), Statement(stmt::RaiseFrom{nm("E"), nm("c")}), true},
      {Statement(stmt::RaiseFrom{nm("E"), nm("c")}), Statement(stmt::RaiseFrom{nm("E"), none()}), false},
      {Statement(stmt::RaiseFrom{nm("E"), nm("c")}), Statement(stmt::RaiseFrom{nm("c"), nm("E")}), false},
      {Statement(stmt::Assign{true, nm("a"), nm("b")}), Statement(stmt::Assign{false, nm("a"), nm("b")}), false},
      {def("f", {}), def("f", {}), true},
      {def("f", {}), def("f", {pass()}), false},
      {Statement(stmt::Def{nm("f"), code(67), ParamData{std::vector<Item>{}, std::nullopt, std::nullopt}, {}}),
       Statement(stmt::Def{nm("f"), code(67), ParamData{}, {}}), false},
      {Statement(stmt::Def{nm("f"), code(67), ParamData{}, {}}), Statement(stmt::Def{nm("f"), code(3), ParamData{}, {}}),
       false},
      {elseS({}), tryS({}), false},
      {ex(nm("a")), ret(nm("a")), false},
      {pass(), pass(), true},
      {Statement(stmt::Break{}), Statement(stmt::Continue{}), false},
      {Statement(stmt::TAppend{Collection::List, it(nm("x"))}), Statement(stmt::TAppend{Collection::Set, it(nm("x"))}),
       false},
  };
  // Same two-way check as for expressions, so eqStatement is required to be symmetric on every
  // row.
  for (const auto& r : rows) {
    EXPECT_EQ(eqStatement(r.a, r.b), r.equal) << show(r.a) << " vs " << show(r.b);
    EXPECT_EQ(eqStatement(r.b, r.a), r.equal) << show(r.b) << " vs " << show(r.a);
  }
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {
using namespace test;

// Checks the expression flags, which fit in eight bits, unlike the sixteen-bit statement flags
// below.
TEST(ExprHolds, WhatAnExpressionHoldsSomewhereInIt) {
  struct Row {
    std::string what;
    Expr e;
    std::uint8_t holds;
  };
  // A function object; rows expect kHoldsFunction wherever it sits, including inside parameter
  // defaults.
  const Expr function = expr::TFunction{code(67), ParamData{}, "f"};
  const Expr failed = Expr::failed(Failure("bad", std::nullopt));
  // Parameter data whose only default item is the function object, showing that flags are gathered
  // from a node's parameter data as well as from its operands.
  const ParamData withFunction{std::vector<Item>{it(function)}, std::nullopt, std::nullopt};
  // Only two nots directly nested set kHoldsDoubleNot: a not applied to an and that itself holds a
  // not gives 0. Flags from different parts combine by bitwise or, as in the conditional row.
  const std::vector<Row> rows = {
      {"a name", nm("a"), 0},
      {"a single not", notE(nm("a")), 0},
      {"not of not", notE(notE(nm("a"))), kHoldsDoubleNot},
      {"not of not, deep in a call argument", call(nm("f"), {item::Mapping{strV("'k'"), notE(notE(nm("a")))}}),
       kHoldsDoubleNot},
      {"not of an and holding a not", notE(expr::Binary{false, BinOp::BoolAnd, notE(nm("a")), nm("b")}), 0},
      {"a function object", function, kHoldsFunction},
      {"a function object called (a comprehension)", call(function, {it(nm("xs"))}), kHoldsFunction},
      {"a function object among a lambda's defaults", expr::Lambda{code(67), withFunction, nm("a")}, kHoldsFunction},
      {"a function object's own defaults", expr::TFunction{code(67), withFunction, "g"}, kHoldsFunction},
      {"both, in a conditional", expr::Conditianal{notE(notE(nm("c"))), function, nm("b")},
       kHoldsFunction | kHoldsDoubleNot},
      {"a comprehension clause", expr::Comprehension{Collection::List, it(nm("x")), {comp::CPIf{notE(notE(nm("x")))}}},
       kHoldsDoubleNot},
      {"a failed part counts as everything", attr(failed, "x"), kHoldsEverything},
      {"a failed item", call(nm("f"), {Item::failed(Failure("bad", std::nullopt))}), kHoldsEverything},
  };
  // The expected bits are read straight from the node's holds field; no separate walk is made
  // here.
  for (const auto& row : rows) EXPECT_EQ(row.e->holds, row.holds) << row.what;
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {
using namespace test;

// Statement flags need sixteen bits, so this table uses a wider field than the expression one.
TEST(StatementHolds, WhatAStatementHoldsSomewhereInIt) {
  struct Row {
    std::string what;
    Statement s;
    std::uint16_t holds;
  };
  const Expr function = expr::TFunction{code(67), ParamData{}, "f"};
  // One node reused in several stores; kHoldsStoredAgain depends on the same node, not on equal
  // values.
  const Expr shared = call(nm("f"), {});
  // A TDummy value; a store of it sits between two stores of the shared node and must not end
  // their run.
  const Expr dummy = expr::TDummy{};
  // Worked rules from the rows: a bare except sets kHoldsBareExcept, kHoldsTargetHeader and
  // kHoldsEmptyBody, while a typed one drops only the first. Two stores of `shared` separated by a
  // pass or by a store of the dummy set kHoldsStoredAgain, whereas equal but separate calls, or a
  // store of a plain name between them, give 0. Expression flags reappear as statement flags such
  // as kHoldsFunctionValue and kHoldsDoubleNotValue.
  const std::vector<Row> rows = {
      {"a plain store", assign(nm("a"), nm("b")), 0},
      {"a filler", pass(), kHoldsPass},
      {"an if around a filler", ifS(nm("c"), {pass()}), kHoldsPass},
      {"a bare except clause", exceptS({}), kHoldsBareExcept | kHoldsTargetHeader | kHoldsEmptyBody},
      {"a typed except clause", Statement(stmt::Except{std::pair{nm("E"), std::optional<Expr>()}, {}}),
       kHoldsTargetHeader | kHoldsEmptyBody},
      {"an unpacking", assign(expr::TTuple{2}, nm("v")), kHoldsTupleStore},
      {"a store of an attribute", assign(nm("p"), attr(nm("os"), "path")), kHoldsImportStore},
      {"an import in a def", def("f", {Statement(stmt::Import{"os", {}})}), kHoldsImport | kHoldsDefinition},
      {"a function object deep in a return", ret(call(nm("g"), {it(function)})), kHoldsFunctionValue},
      {"a double negation in a while test", whileS(notE(notE(nm("x"))), {}), kHoldsDoubleNotValue | kHoldsEmptyBody},
      {"two stores of one value node", ifS(nm("c"), {assign(nm("a"), shared), pass(), assign(nm("b"), shared)}),
       kHoldsStoredAgain | kHoldsPass},
      {"stores of one value past an element store", whileS(nm("c"), {assign(nm("a"), shared), assign(nm("x"), dummy),
                                                                    assign(nm("b"), shared)}),
       kHoldsStoredAgain},
      {"stores of equal values are not", ifS(nm("c"), {assign(nm("a"), call(nm("f"), {})), assign(nm("b"), call(nm("f"), {}))}),
       0},
      {"a store between them ends the run", ifS(nm("c"), {assign(nm("a"), shared), assign(nm("x"), nm("y")),
                                                          assign(nm("b"), shared)}),
       0},
      {"an expression statement", Statement(stmt::Expr{call(nm("f"), {})}), kHoldsExprStatement},
      {"an empty else clause", Statement(stmt::Else{{}}), kHoldsElseOrFinally | kHoldsEmptyBody},
      {"a finally clause deep in a while", whileS(nm("c"), {Statement(stmt::Finally{{assign(nm("a"), nm("b"))}})}),
       kHoldsElseOrFinally},
      {"a try statement in an if", ifS(nm("c"), {tryS({assign(nm("a"), nm("b"))})}), kHoldsTry},
      {"an empty body deep in a def", def("f", {ifS(nm("c"), {})}), kHoldsDefinition | kHoldsEmptyBody},
      {"a class in an else clause",
       Statement(stmt::Else{{Statement(stmt::Class{nm("C"), code(64), {}, {pass()}})}}),
       kHoldsElseOrFinally | kHoldsDefinition | kHoldsPass},
      {"a failed statement inside counts as everything", tryS({Statement::failed(Failure("bad", std::nullopt))}),
       kHoldsEveryStatement},
      // Looking for a run past a store never reads a failed part (making the node never fails).
      {"a failed statement after a store", tryS({assign(nm("a"), shared), Statement::failed(Failure("bad", std::nullopt))}),
       kHoldsEveryStatement},
      {"a store of a failed value after a store",
       tryS({assign(nm("a"), shared), assign(nm("b"), Expr::failed(Failure("bad", std::nullopt)))}), kHoldsEveryStatement},
  };
  // Each row prints its description on failure, since many rows build similar trees.
  for (const auto& row : rows) EXPECT_EQ(row.s->holds, row.holds) << row.what;
}

}  // namespace
}  // namespace quorvex
