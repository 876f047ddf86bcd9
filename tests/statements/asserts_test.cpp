/*
 * Checks the rebuilding of assert statements from ifs that raise AssertionError. assertTest
 * negates an if's condition to get the assert's test, or returns none when the condition cannot
 * come from an assert as 3.7 compiles it. rebuildAsserts rewrites the matching ifs of a body. In
 * module and class code it decides by counting the global loads of AssertionError in the
 * instructions, one load per if. A definition's body is left to that definition's own pass.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "statements/rebuild_asserts.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {
using namespace testing;

Expr binary(BinOp op, Expr l, Expr r) { return expr::Binary{false, op, std::move(l), std::move(r)}; }
Statement raiseOf(Expr e) { return stmt::Raise{std::move(e)}; }
Statement assertOf(Expr test, std::optional<Expr> message = std::nullopt) {
  return stmt::Assert{std::move(test), std::move(message)};
}
Expr assertionError() { return name("AssertionError"); }
Expr assertionErrorOf(Expr message) { return expr::Call{assertionError(), {itemOf(std::move(message))}}; }

TEST(Asserts, TestIsTheConditionNegatedAsTheCompilerJumps) {
  Expr a = name("a"), b = name("b");
  struct Row {
    std::string what;
    Expr condition;
    std::optional<Expr> test;
  };
  // Worked example: "not a or not b" negates to "a and b". An is, not in or plain constant
  // condition has no assert form, and one such side inside or/and rejects the whole condition.
  const std::vector<Row> rows = {
      {"a negation is dropped", notOf(a), a},
      {"not over a plain comparison stays as written", binary(BinOp::Equal, a, b), notOf(binary(BinOp::Equal, a, b))},
      {"a name", a, notOf(a)},
      {"De Morgan through or", binary(BinOp::BoolOr, notOf(a), notOf(b)), binary(BinOp::BoolAnd, a, b)},
      {"De Morgan through and", binary(BinOp::BoolAnd, notOf(a), b), binary(BinOp::BoolOr, a, notOf(b))},
      {"the negation of is is folded by 3.7: no assert", binary(BinOp::Is, a, b), std::nullopt},
      {"nor of not in", binary(BinOp::NotIn, a, b), std::nullopt},
      {"one side that cannot be negated spoils the whole", binary(BinOp::BoolOr, notOf(a), binary(BinOp::In, a, b)),
       std::nullopt},
      {"nor of a constant", Expr(expr::Value{BasicType::Bool, "True"}), std::nullopt},
      {"but a negated constant is the assert of it", notOf(expr::Value{BasicType::Bool, "False"}),
       Expr(expr::Value{BasicType::Bool, "False"})},
      {"a negated is comparison is the assert of it", notOf(binary(BinOp::Is, a, b)), binary(BinOp::Is, a, b)},
  };
  for (const auto& row : rows) {
    auto test = assertTest(row.condition);
    // Presence is checked first, so the dereference below never reads an empty optional.
    ASSERT_EQ(test.has_value(), row.test.has_value()) << row.what;
    if (test) {
      EXPECT_EQ(show(*test), show(*row.test)) << row.what;
    }
  }
}

TEST(Asserts, IfsThatRaiseAssertionErrorBecomeAsserts) {
  Expr x = name("x"), msg = name("msg");
  // Function code whose names table holds AssertionError. The rows rewrite with an empty
  // instruction list, so for this code no load of AssertionError needs to be found.
  Ref<Code> function = Code{0x43, 0, 0, {"AssertionError"}, {}, {}, {}, {}, InstructionList::ready({})};
  const std::vector<Instruction> none;
  const auto inFunction = [&](const Body& b) { return rebuildAsserts(*function, none, b); };
  // An assert's shape is an if whose arm is only the raise of AssertionError, bare or called with
  // one message, followed by an empty else or none. Any other shape is kept as a written if.
  const std::vector<ListPassRow> rows = {
      {"bare", {ifStmt(notOf(x), {raiseOf(assertionError())}), elseStmt({})}, {assertOf(x)}},
      {"with a message", {ifStmt(notOf(x), {raiseOf(assertionErrorOf(msg))}), elseStmt({})}, {assertOf(x, msg)}},
      {"without its else", {ifStmt(notOf(x), {raiseOf(assertionError())}), exprStmt(x)}, {assertOf(x), exprStmt(x)}},
      {"a non-empty else shows the jump of a written if",
       {ifStmt(notOf(x), {raiseOf(assertionError())}), elseStmt({exprStmt(x)})},
       {ifStmt(notOf(x), {raiseOf(assertionError())}), elseStmt({exprStmt(x)})}},
      {"another exception", {ifStmt(notOf(x), {raiseOf(name("ValueError"))}), elseStmt({})},
       {ifStmt(notOf(x), {raiseOf(name("ValueError"))}), elseStmt({})}},
      {"a call without the message is no assert",
       {ifStmt(notOf(x), {raiseOf(expr::Call{assertionError(), {}})}), elseStmt({})},
       {ifStmt(notOf(x), {raiseOf(expr::Call{assertionError(), {}})}), elseStmt({})}},
      {"more than the raise in the arm",
       {ifStmt(notOf(x), {exprStmt(x), raiseOf(assertionError())}), elseStmt({})},
       {ifStmt(notOf(x), {exprStmt(x), raiseOf(assertionError())}), elseStmt({})}},
      {"in nested bodies", {tryStmt({ifStmt(notOf(x), {raiseOf(assertionError())}), elseStmt({})}), bareExcept({})},
       {tryStmt({assertOf(x)}), bareExcept({})}},
  };
  expectListPass(rows, inFunction);

  // A definition's body is another code object's: its own run decided.
  Statement def = stmt::Def{name("g"), function, ParamData{}, {ifStmt(notOf(x), {raiseOf(assertionError())}), elseStmt({})}};
  // The definition's body keeps its if, because that body is another code object's.
  EXPECT_EQ(inFunction({def}), Body{def});
}

TEST(Asserts, ModuleAndClassCodeShowThemByTheirLoadOfAssertionError) {
  const auto ifRaise = [](const char* n) {
    return Body{ifStmt(notOf(name(n)), {raiseOf(assertionError())}), elseStmt({})};
  };
  Body once = ifRaise("x");
  Body twice = ifRaise("x");
  twice.push_back(stmt::While{name("w"), ifRaise("y")});
  struct Row {
    std::string what;
    Ref<Code> code;
    Body input;
    Body expected;
  };
  // Each if needs its own LOAD_GLOBAL of AssertionError. With two ifs and one load, none is
  // rewritten, since it cannot be told which was written. LOAD_NAME, a load of another name, or
  // AssertionError as a local variable gives no assert.
  const std::vector<Row> rows = {
      {"LOAD_GLOBAL in module code is the assert's", codeOf({{OpCode::LOAD_GLOBAL, 0}}, {"AssertionError"}), once,
       {assertOf(name("x"))}},
      {"LOAD_NAME is a written raise", codeOf({{OpCode::LOAD_NAME, 0}}, {"AssertionError"}), once, once},
      {"a load by name elsewhere (an except clause, say) does not count",
       codeOf({{OpCode::LOAD_GLOBAL, 0}, {OpCode::LOAD_NAME, 0}}, {"AssertionError"}), once, {assertOf(name("x"))}},
      {"one global load for each if, nested ones too",
       codeOf({{OpCode::LOAD_GLOBAL, 0}, {OpCode::LOAD_GLOBAL, 0}}, {"AssertionError"}), twice,
       {assertOf(name("x")), stmt::While{name("w"), {assertOf(name("y"))}}}},
      {"more ifs than global loads: some were written, all stay", codeOf({{OpCode::LOAD_GLOBAL, 0}}, {"AssertionError"}),
       twice, twice},
      {"a global load of another name", codeOf({{OpCode::LOAD_GLOBAL, 1}}, {"AssertionError", "other"}), once, once},
      {"a function with a variable of that name raises its own",
       Code{0x43, 0, 0, {}, {"AssertionError"}, {}, {}, {}, InstructionList::ready({})}, once, once},
  };
  for (const auto& row : rows) {
    // The instructions come from the row's own code object, so the code and the loads it is judged
    // by always match.
    EXPECT_EQ(shown(rebuildAsserts(*row.code, row.code->insts.get(), row.input)), shown(row.expected)) << row.what;
  }
}

}  // namespace
}  // namespace quorvex
