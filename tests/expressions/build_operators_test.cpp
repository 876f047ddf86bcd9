// Dispatch, the operator tables, stack shuffles, subscripting, yields and rejected opcodes.
#include <gtest/gtest.h>

#include <set>

#include "expression_test_support.h"
#include "expressions/operator_tables.h"

namespace quorvex::test {
namespace {

TEST(OperatorTables, HoldTheOperatorOfEachOpcode) {
  // Each row holds the plain opcode, its in-place twin and the operator both map to.
  const std::vector<std::tuple<OpCode, OpCode, BinOp>> binary = {
      {OpCode::BINARY_ADD, OpCode::INPLACE_ADD, BinOp::Add},
      {OpCode::BINARY_SUBTRACT, OpCode::INPLACE_SUBTRACT, BinOp::Subtract},
      {OpCode::BINARY_MULTIPLY, OpCode::INPLACE_MULTIPLY, BinOp::Multiply},
      {OpCode::BINARY_MATRIX_MULTIPLY, OpCode::INPLACE_MATRIX_MULTIPLY, BinOp::MatrixMultiply},
      {OpCode::BINARY_TRUE_DIVIDE, OpCode::INPLACE_TRUE_DIVIDE, BinOp::Divide},
      {OpCode::BINARY_FLOOR_DIVIDE, OpCode::INPLACE_FLOOR_DIVIDE, BinOp::FloorDivide},
      {OpCode::BINARY_MODULO, OpCode::INPLACE_MODULO, BinOp::Modulo},
      {OpCode::BINARY_POWER, OpCode::INPLACE_POWER, BinOp::Power},
      {OpCode::BINARY_LSHIFT, OpCode::INPLACE_LSHIFT, BinOp::LeftShift},
      {OpCode::BINARY_RSHIFT, OpCode::INPLACE_RSHIFT, BinOp::RightShift},
      {OpCode::BINARY_AND, OpCode::INPLACE_AND, BinOp::And},
      {OpCode::BINARY_OR, OpCode::INPLACE_OR, BinOp::Or},
      {OpCode::BINARY_XOR, OpCode::INPLACE_XOR, BinOp::XOr},
  };
  // The sizes pin each table to exactly the listed entries, so an extra or missing mapping fails
  // here.
  EXPECT_EQ(binaryOpCodes().size(), 13u);
  EXPECT_EQ(inplaceOpCodes().size(), 13u);
  EXPECT_EQ(unaryOpCodes().size(), 4u);
  auto code = makeCode({});
  // at() throws for a missing key, so each lookup also proves the opcode is present.
  for (const auto& [plain, inPlace, op] : binary) {
    EXPECT_EQ(binaryOpCodes().at(plain), op) << showName(plain);
    EXPECT_EQ(inplaceOpCodes().at(inPlace), op) << showName(inPlace);
    // x is on top and becomes the right operand, so y is shown first.
    const std::string operands = std::string(showName(op)) + R"( (Name "y") (Name "x"))";
    // The Bool of Binary is False for the plain opcode and True for the in-place one; the two are
    // otherwise identical.
    EXPECT_EQ(shownStack(runOps(code, {{plain}}, {nm("x"), nm("y")})),
              std::vector<std::string>{"Binary False " + operands});
    EXPECT_EQ(shownStack(runOps(code, {{inPlace}}, {nm("x"), nm("y")})),
              std::vector<std::string>{"Binary True " + operands});
  }
  const std::vector<std::pair<OpCode, std::string>> unary = {{OpCode::UNARY_POSITIVE, "Positive"},
                                                             {OpCode::UNARY_NEGATIVE, "Negative"},
                                                             {OpCode::UNARY_NOT, "Not"},
                                                             {OpCode::UNARY_INVERT, "Invert"}};
  for (const auto& [opcode, name] : unary) {
    // A unary opcode pops only the top x and leaves z below the result.
    EXPECT_EQ(shownStack(runOps(code, {{opcode}}, {nm("x"), nm("z")})),
              (std::vector<std::string>{"Unary " + name + R"( (Name "x"))", R"(Name "z")"}));
  }
  // Subscripting gets its own Index form instead of a Binary operator.
  EXPECT_FALSE(binaryOpCodes().contains(OpCode::BINARY_SUBSCR));
}

TEST(StackSimulation, OperatorsShufflesSubscriptsAndYields) {
  const Expr x = nm("x"), y = nm("y"), z = nm("z"), w = nm("w");
  // Missing operands become TEmptyStack. ROT_THREE moves the top to third place, so {x, y, z, w}
  // gives y z x w. YIELD_FROM drops the top value and wraps the one beneath, so {x, y, z} yields
  // from y. LOAD_BUILD_CLASS ignores its operand 5 and pushes TBuildClass.
  expectStackRows(makeCode({}), {
      {{{OpCode::UNARY_NOT}}, {}, {"Unary Not TEmptyStack"}},
      {{{OpCode::BINARY_ADD}}, {x}, {R"(Binary False Add TEmptyStack (Name "x"))"}},
      {{{OpCode::BINARY_ADD}}, {}, {"Binary False Add TEmptyStack TEmptyStack"}},
      {{{OpCode::INPLACE_SUBTRACT}}, {x, y}, {R"(Binary True Subtract (Name "y") (Name "x"))"}},
      {{{OpCode::ROT_TWO}}, {x, y, z}, {R"(Name "y")", R"(Name "x")", R"(Name "z")"}},
      {{{OpCode::ROT_TWO}}, {x}, {"TEmptyStack", R"(Name "x")"}},
      {{{OpCode::ROT_TWO}}, {}, {"TEmptyStack", "TEmptyStack"}},
      {{{OpCode::ROT_THREE}}, {x, y, z, w}, {R"(Name "y")", R"(Name "z")", R"(Name "x")", R"(Name "w")"}},
      {{{OpCode::ROT_THREE}}, {x, y}, {R"(Name "y")", "TEmptyStack", R"(Name "x")"}},
      {{{OpCode::ROT_THREE}}, {x}, {"TEmptyStack", "TEmptyStack", R"(Name "x")"}},
      {{{OpCode::ROT_THREE}}, {}, {"TEmptyStack", "TEmptyStack", "TEmptyStack"}},
      {{{OpCode::DUP_TOP}}, {x, z}, {R"(Name "x")", R"(Name "x")", R"(Name "z")"}},
      {{{OpCode::DUP_TOP}}, {}, {"TEmptyStack", "TEmptyStack"}},
      {{{OpCode::DUP_TOP_TWO}}, {x, y, z}, {R"(Name "x")", R"(Name "y")", R"(Name "x")", R"(Name "y")", R"(Name "z")"}},
      {{{OpCode::DUP_TOP_TWO}}, {x}, {R"(Name "x")", "TEmptyStack", R"(Name "x")", "TEmptyStack"}},
      {{{OpCode::DUP_TOP_TWO}}, {}, {"TEmptyStack", "TEmptyStack", "TEmptyStack", "TEmptyStack"}},
      {{{OpCode::BINARY_SUBSCR}}, {x, y, z}, {R"(Index (Name "y") (Name "x"))", R"(Name "z")"}},
      {{{OpCode::BINARY_SUBSCR}}, {x}, {R"(Index TEmptyStack (Name "x"))"}},
      {{{OpCode::BINARY_SUBSCR}}, {}, {"Index TEmptyStack TEmptyStack"}},
      {{{OpCode::YIELD_VALUE}}, {x, z}, {R"(Yield (Name "x"))", R"(Name "z")"}},
      {{{OpCode::YIELD_VALUE}}, {}, {"Yield TEmptyStack"}},
      {{{OpCode::YIELD_FROM}}, {x, y, z}, {R"(YieldFrom (Name "y"))", R"(Name "z")"}},
      {{{OpCode::YIELD_FROM}}, {x}, {"YieldFrom TEmptyStack"}},
      {{{OpCode::YIELD_FROM}}, {}, {"YieldFrom TEmptyStack"}},
      {{{OpCode::LOAD_BUILD_CLASS, 5}}, {x, empty()}, {"TBuildClass", R"(Name "x")", "TEmptyStack"}},
      {{{OpCode::LOAD_BUILD_CLASS}}, {}, {"TBuildClass"}},
  });
}

// Sequences the compiler made for expressions.py (LOAD_GLOBAL-free module code).
TEST(StackSimulation, CompilerOutputForOperatorExpressions) {
  // Names are indexed from 0 in this order; the Ops below load them by index, and constant 0 is
  // the Int 2.
  auto code = makeCode({.names = {"a", "b", "c", "r", "x", "y", "z", "w", "d"}, .consts = {vInt("2")}});
  const Op a{OpCode::LOAD_NAME, 0}, b{OpCode::LOAD_NAME, 1}, c{OpCode::LOAD_NAME, 2}, x{OpCode::LOAD_NAME, 4},
      y{OpCode::LOAD_NAME, 5}, z{OpCode::LOAD_NAME, 6}, w{OpCode::LOAD_NAME, 7}, d{OpCode::LOAD_NAME, 8},
      two{OpCode::LOAD_CONST, 0};
  // In the comparison row, a, b, DUP_TOP gives b b a (top first), and ROT_THREE turns that into b
  // a b. COMPARE_OP then takes b as right and a as left, leaving the second b for the next
  // comparison.
  expectStackRows(code, {
      // a + b * c
      {{a, b, c, {OpCode::BINARY_MULTIPLY}, {OpCode::BINARY_ADD}}, {},
       {R"(Binary False Add (Name "a") (Binary False Multiply (Name "b") (Name "c")))"}},
      // a - b - c
      {{a, b, {OpCode::BINARY_SUBTRACT}, c, {OpCode::BINARY_SUBTRACT}}, {},
       {R"(Binary False Subtract (Binary False Subtract (Name "a") (Name "b")) (Name "c"))"}},
      // -a ** 2
      {{a, two, {OpCode::BINARY_POWER}, {OpCode::UNARY_NEGATIVE}}, {},
       {R"(Unary Negative (Binary False Power (Name "a") (Value Int "2")))"}},
      // ~x & y | z ^ w
      {{x, {OpCode::UNARY_INVERT}, y, {OpCode::BINARY_AND}, z, w, {OpCode::BINARY_XOR}, {OpCode::BINARY_OR}}, {},
       {R"(Binary False Or (Binary False And (Unary Invert (Name "x")) (Name "y")) (Binary False XOr (Name "z") (Name "w")))"}},
      // a / b // c % d
      {{a, b, {OpCode::BINARY_TRUE_DIVIDE}, c, {OpCode::BINARY_FLOOR_DIVIDE}, d, {OpCode::BINARY_MODULO}}, {},
       {R"(Binary False Modulo (Binary False FloorDivide (Binary False Divide (Name "a") (Name "b")) (Name "c")) (Name "d"))"}},
      // a @ b
      {{a, b, {OpCode::BINARY_MATRIX_MULTIPLY}}, {}, {R"(Binary False MatrixMultiply (Name "a") (Name "b"))"}},
      // the first step of a < b < c: a, b, DUP_TOP, ROT_THREE, COMPARE_OP <
      {{a, b, {OpCode::DUP_TOP}, {OpCode::ROT_THREE}, {OpCode::COMPARE_OP, 0}}, {},
       {R"(Binary False Less (Name "a") (Name "b"))", R"(Name "b")"}},
  });
}

// Every opcode is either simulated or rejected with the fixed message; these are rejected.
TEST(StackSimulation, RejectsEveryOpcodeWithoutAnExpressionEffect) {
  const std::set<OpCode> rejected = {
      OpCode::POP_TOP, OpCode::NOP, OpCode::GET_AITER, OpCode::GET_ANEXT, OpCode::BEFORE_ASYNC_WITH,
      OpCode::STORE_SUBSCR, OpCode::DELETE_SUBSCR, OpCode::GET_ITER, OpCode::GET_YIELD_FROM_ITER,
      OpCode::PRINT_EXPR, OpCode::GET_AWAITABLE, OpCode::BREAK_LOOP, OpCode::WITH_CLEANUP_START,
      OpCode::WITH_CLEANUP_FINISH, OpCode::RETURN_VALUE, OpCode::IMPORT_STAR, OpCode::SETUP_ANNOTATIONS,
      OpCode::POP_BLOCK, OpCode::END_FINALLY, OpCode::POP_EXCEPT, OpCode::STORE_NAME, OpCode::DELETE_NAME,
      OpCode::UNPACK_SEQUENCE, OpCode::FOR_ITER, OpCode::UNPACK_EX, OpCode::STORE_ATTR, OpCode::DELETE_ATTR,
      OpCode::STORE_GLOBAL, OpCode::DELETE_GLOBAL, OpCode::JUMP_FORWARD, OpCode::JUMP_IF_FALSE_OR_POP,
      OpCode::JUMP_IF_TRUE_OR_POP, OpCode::JUMP_ABSOLUTE, OpCode::POP_JUMP_IF_FALSE, OpCode::POP_JUMP_IF_TRUE,
      OpCode::LOAD_GLOBAL, OpCode::CONTINUE_LOOP, OpCode::SETUP_LOOP, OpCode::SETUP_EXCEPT, OpCode::SETUP_FINALLY,
      OpCode::STORE_FAST, OpCode::DELETE_FAST, OpCode::RAISE_VARARGS, OpCode::LOAD_CLOSURE, OpCode::STORE_DEREF,
      OpCode::DELETE_DEREF, OpCode::SETUP_WITH, OpCode::LIST_APPEND, OpCode::SET_ADD, OpCode::MAP_ADD,
      OpCode::LOAD_CLASSDEREF, OpCode::EXTENDED_ARG, OpCode::BUILD_LIST_UNPACK, OpCode::BUILD_MAP_UNPACK,
      OpCode::BUILD_TUPLE_UNPACK, OpCode::BUILD_SET_UNPACK, OpCode::SETUP_ASYNC_WITH, OpCode::LOAD_METHOD,
      OpCode::CALL_METHOD};
  // Pins the count, so a duplicate or dropped entry in the set cannot silently shrink the rejected
  // group.
  ASSERT_EQ(rejected.size(), 59u);
  // One entry per OPCODE line of opcode.def, so every defined opcode is tried.
  const std::vector<OpCode> all = {
#define OPCODE(name, number) OpCode::name,
#include "loading/opcode.def"
#undef OPCODE
  };
  ASSERT_EQ(all.size(), 119u);
  // A stack and tables on which every simulated opcode succeeds.
  auto code = makeCode({.names = {"n"}, .vars = {"v"}, .cell = {"c"}, .consts = {vNone()}});
  // A function over an empty code object with default parameter data.
  const Expr function = expr::TFunction{makeCode({}), ParamData{}};
  // Chosen so that every simulated opcode, given operand 0, finds operands it accepts: an empty
  // tuple on top, then three functions.
  const std::vector<Expr> stack = {collection(Collection::Tuple, {}), function, function, function};
  int simulated = 0;
  for (OpCode op : all) {
    if (rejected.contains(op)) {
      // The message names the rejected opcode. Every rejection shares one module, line and column.
      expectCheck(failureOf([&] { runOps(code, {{op, 0}}, stack); }),
                  "buildInStack: Unsupported opcode " + std::string(showName(op)), kExpressionModule, 74, 10);
    } else {
      EXPECT_NO_THROW(runOps(code, {{op, 0}}, stack)) << showName(op);
      ++simulated;
    }
  }
  // 60 plus the 59 rejected make all 119 opcodes, so each is in exactly one group.
  EXPECT_EQ(simulated, 60);
}

TEST(StackSimulation, RejectionStopsTheSequenceAtThatInstruction) {
  auto code = makeCode({.names = {"a", "b"}});
  const Failure f = failureOf([&] {
    // LOAD_NAME 7 would fail with a name-index error, since there are only two names. The expected
    // rejection message shows the run stopped at DELETE_GLOBAL and never reached it.
    runOps(code, {{OpCode::LOAD_NAME, 0}, {OpCode::DELETE_GLOBAL, 1}, {OpCode::LOAD_NAME, 7}});
  });
  expectCheck(f, "buildInStack: Unsupported opcode DELETE_GLOBAL", kExpressionModule, 74, 10);
}

}  // namespace
}  // namespace quorvex::test
