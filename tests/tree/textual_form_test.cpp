/*
 * Checks that show() turns syntax nodes, values, instructions, opcodes, lists, optionals and
 * strings into one exact text, comparing each result with a literal. A record or an alternative
 * that has its own fields is put in parentheses when it is a field, but not when it stands alone
 * or is a list element. A negative number is put in parentheses only as an alternative's argument.
 * Strings escape unprintable bytes by name, and non-ASCII text by decimal code point. "\&" is
 * inserted only where the next character would otherwise change what the escape means.
 */
#include "common/textual_form.h"

#include <gtest/gtest.h>

#include "tree/ast.h"

namespace quorvex {
namespace {

// Wraps a string in an expr::Name so the cases stay short; the alternative converts implicitly to
// Expr.
Expr name(std::string n) { return expr::Name{std::move(n)}; }

// Each case calls show() while the vector is built, then pairs the result with the exact text
// expected.
TEST(TextualForm, ExamplesPrintExactly) {
  struct Case {
    std::string got;
    std::string expected;
  };
  // For example, 0xC3 0xA9 decodes as the one code point 233. Before a "1" it prints "\233\&1" so
  // it cannot read as 2331, but before "x" it stays "\233x". Likewise "\SO" gets "\&" only before
  // "H", where "\SOH" would name another character.
  std::vector<Case> cases = {
      {show(Statement(stmt::Expr{name("x")})), R"(Expr (Name "x"))"},
      {show(Expr(expr::Binary{false, BinOp::Add, name("a"), expr::Value{BasicType::Int, "1"}})),
       R"(Binary False Add (Name "a") (Value Int "1"))"},
      {show(Statement(stmt::Except{std::pair{name("E"), std::optional<Expr>(name("e"))}, {}})),
       R"(Except (Just (Name "E",Just (Name "e"))) [])"},
      {show(Statement(stmt::Raise{std::nullopt})), "Raise Nothing"},
      {show(Statement(stmt::Raise{name("e")})), R"(Raise (Just (Name "e")))"},
      {show(Statement(stmt::RaiseFrom{name("E"), name("c")})), R"(RaiseFrom (Name "E") (Name "c"))"},
      {show(Statement(stmt::Nonlocal{{name("a"), name("b")}})), R"(Nonlocal [Name "a",Name "b"])"},
      {show(Statement(stmt::Import{"os", {{"path", "p"}}})), R"(Import "os" [("path","p")])"},
      {show(Statement(stmt::ImportAs{"os.path", "p"})), R"(ImportAs "os.path" "p")"},
      {show(Expr(expr::TModule{"os", false})), R"(TModule "os" False)"},
      {show(Expr(expr::TModule{".m", true})), R"(TModule ".m" True)"},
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
  // EXPECT_EQ does not stop the test, so every mismatching case is reported, not just the first.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Covers nesting depth: records inside lists, inside code objects and inside tuples, present and
// absent optionals, alternatives with no fields, and every kind of escape.
TEST(TextualForm, LevelsAndEscapesAtTheEdges) {
  struct Case {
    std::string got;
    std::string expected;
  };
  // The argument -1 shows as a bare "-1" as a record field. Within an alternative, TTuple shows it
  // as "(-1)".
  Instruction negative{4, OpCode::NOP, -1};
  // The code object referenced by the VCode case, with flags 3 and the single NOP instruction. It
  // shows that a record nested two levels down keeps its braces but gets no parentheses inside a
  // list.
  Ref<Code> inner(Code{3, 0, 0, {}, {}, {}, {}, {}, InstructionList::ready({negative})});
  std::vector<Case> cases = {
      // A record as a list element is not enclosed; a negative integer as a record field is not either.
      {show(std::vector<Instruction>{negative}), "[Instruction {row = 4, opcode = NOP, argument = -1}]"},
      {show(std::vector<std::int64_t>{-1, 2}), "[-1,2]"},
      {show(Value(value::VTuple{{Value(value::VCode{inner})}})),
       "VTuple [VCode (Code {flags = 3, argCount = 0, kwCount = 0, names = [], vars = [], cell = [], free = [], "
       "consts = [], insts = [Instruction {row = 4, opcode = NOP, argument = -1}]})]"},
      // A present optional alone is not enclosed, as a field it is; its content always is.
      {show(std::optional<Expr>(Expr(expr::None{}))), "Just None"},
      {show(std::optional<Expr>(name("x"))), R"(Just (Name "x"))"},
      {show(Statement(stmt::Raise{Expr(expr::None{})})), "Raise (Just None)"},
      {show(Statement(stmt::RaiseFrom{Expr(expr::None{}), Expr(expr::TEmptyStack{})})), "RaiseFrom None TEmptyStack"},
      {show(Statement(stmt::Nonlocal{{}})), "Nonlocal []"},
      {show(Statement(stmt::Decorator{name("d"), Statement(stmt::RaiseFrom{name("E"), name("c")})})),
       R"(Decorator (Name "d") (RaiseFrom (Name "E") (Name "c")))"},
      {show(Statement(stmt::With{name("f"), name("g"), {}})), R"(With (Name "f") (Just (Name "g")) [])"},
      {show(Statement(stmt::Except{std::nullopt, {Statement(stmt::Pass{})}})), "Except Nothing [Pass]"},
      {show(Statement(stmt::Except{std::pair{name("E"), std::optional<Expr>()}, {}})), R"(Except (Just (Name "E",Nothing)) [])"},
      // Alternatives without fields are never enclosed, with fields they are as fields.
      {show(Expr(expr::Collection{Collection::Tuple, {}})), "Collection Tuple []"},
      {show(Expr(expr::Unary{UnOp::Not, Expr(expr::TEmptyStack{})})), "Unary Not TEmptyStack"},
      {show(Statement(stmt::TAppend{Collection::List, item::Item{name("x")}})), R"(TAppend List (Item (Name "x")))"},
      {show(Statement(stmt::Assign{true, name("a"), Expr(expr::TTuple{-3})})), R"(Assign True (Name "a") (TTuple (-3)))"},
      {show(Statement(stmt::Import{"m", {}})), R"(Import "m" [])"},
      {show(Statement(stmt::Decorator{name("d"), Statement(stmt::Break{})})), R"(Decorator (Name "d") Break)"},
      // Escapes: letters, names, code points, and where "\&" is needed.
      {show(std::string("\t\n\r\v\f\b\a")), R"("\t\n\r\v\f\b\a")"},
      {show(std::string("\x00" "1\x01\x06\x0F\x10\x1B", 7)), R"("\NUL1\SOH\ACK\SI\DLE\ESC")"},
      {show(std::string("\x7F" "1")), R"("\DEL1")"},
      {show(std::string("\x0E" "\x0E" "H")), R"("\SO\SO\&H")"},
      {show(std::string("\xF0\x9F\x98\x80" "9")), R"("\128512\&9")"},
      {show(std::string("\xE2\x82\xAC\xC3\xA9")), R"("\8364\233")"},
      {show(std::string("~ '")), R"("~ '")"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// As an alternative's argument, a record gets parentheses. Both the Code and the default ParamData
// of a TFunction are wrapped, unlike the list-element case above.
TEST(TextualForm, CodeRecordStandsInParenthesesAsAField) {
  // Flags 67, one argument, one var "x" and one VNone constant. The empty instruction list still
  // prints as "insts = []".
  Code code{67, 1, 0, {}, {"x"}, {}, {}, {Value(value::VNone{})}, InstructionList::ready({})};
  Expr f = expr::TFunction{Ref<Code>(code), ParamData{}};
  EXPECT_EQ(show(f),
            "TFunction (Code {flags = 67, argCount = 1, kwCount = 0, names = [], vars = [\"x\"], cell = [], free = [], "
            "consts = [VNone], insts = []}) (ParamData {defaultPos = Nothing, defaultKW = Nothing, annotations = "
            "Nothing})");
}

}  // namespace
}  // namespace quorvex
