#include "common/textual_form.h"

#include <gtest/gtest.h>

#include "tree/ast.h"

namespace quorvex {
namespace {

Expr name(std::string n) { return expr::Name{std::move(n)}; }

TEST(TextualForm, ExamplesPrintExactly) {
  struct Case {
    std::string got;
    std::string expected;
  };
  std::vector<Case> cases = {
      {show(Statement(stmt::Expr{name("x")})), R"(Expr (Name "x"))"},
      {show(Expr(expr::Binary{false, BinOp::Add, name("a"), expr::Value{BasicType::Int, "1"}})),
       R"(Binary False Add (Name "a") (Value Int "1"))"},
      {show(Statement(stmt::Except{std::pair{name("E"), std::optional<Expr>(name("e"))}, {}})),
       R"(Except (Just (Name "E",Just (Name "e"))) [])"},
      {show(Statement(stmt::Raise{std::nullopt})), "Raise Nothing"},
      {show(Statement(stmt::Raise{name("e")})), R"(Raise (Just (Name "e")))"},
      {show(Statement(stmt::Import{"os", {{"path", "p"}}})), R"(Import "os" [("path","p")])"},
      {show(Expr(expr::TTuple{2})), "TTuple 2"},
      {show(Expr(expr::TTuple{-1})), "TTuple (-1)"},
      {show(Instruction{0, OpCode::LOAD_CONST, 0}), "Instruction {row = 0, opcode = LOAD_CONST, argument = 0}"},
      {show(ParamData{std::vector<Item>{item::Item{expr::Value{BasicType::Int, "1"}}}, std::nullopt, std::nullopt}),
       R"(ParamData {defaultPos = Just [Item (Value Int "1")], defaultKW = Nothing, annotations = Nothing})"},
      {show(Value(value::VBasic{"str", "'a'"})), R"(VBasic Str "'a'")"},
      {show(Statement(stmt::With{name("f"), std::nullopt, {Statement(stmt::Pass{})}})), R"(With (Name "f") Nothing [Pass])"},
      {show(std::vector<Item>{item::Item{name("a")}, item::Item{name("b")}}), R"([Item (Name "a"),Item (Name "b")])"},
      {show(std::string("\x0EH")), R"("\SO\&H")"},
      {show(std::string("\x0E" "a")), R"("\SOa")"},
      {show(std::string("\xC3\xA9" "1")), R"("\233\&1")"},
      {show(std::string("\xC3\xA9x")), R"("\233x")"},
      {show(std::string("'a\\nb'")), R"("'a\\nb'")"},
      {show(std::string("\"\x07\x7f\x1f")), R"("\"\a\DEL\US")"},
      {show(std::string("")), R"("")"},
      {show(OpCode::EXTENDED_ARG), "EXTENDED_ARG"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextualForm, CodeRecordStandsInParenthesesAsAField) {
  Code code{67, 1, 0, {}, {"x"}, {}, {}, {Value(value::VNone{})}, InstructionList::ready({})};
  Expr f = expr::TFunction{Ref<Code>(code), ParamData{}};
  EXPECT_EQ(show(f),
            "TFunction (Code {flags = 67, argCount = 1, kwCount = 0, names = [], vars = [\"x\"], cell = [], free = [], "
            "consts = [VNone], insts = []}) (ParamData {defaultPos = Nothing, defaultKW = Nothing, annotations = "
            "Nothing})");
}

}  // namespace
}  // namespace quorvex
