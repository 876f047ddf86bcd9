// Expression statements of a string constant, written as f-strings without fields so that none
// is taken for a docstring or compiled to nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/string_statements.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

Expr str(std::string literal) { return expr::Value{BasicType::Str, std::move(literal)}; }
Expr joined(Expr part) { return expr::String{{std::move(part)}}; }

TEST(FieldlessStrings, StringStatementsAnywhereBecomeFStrings) {
  const Expr text = str("'text'");
  const Statement plain = exprStmt(text);
  const Statement fstring = exprStmt(joined(text));
  const Statement def = stmt::Def{name("f"), codeOf({}), ParamData{}, {plain}};
  struct Row {
    std::string what;
    Statement input;
    Statement expected;
  };
  const std::vector<Row> rows = {
      {"a string statement", plain, fstring},
      {"in a nested body", ifStmt(name("c"), {ret(none()), plain}), ifStmt(name("c"), {ret(none()), fstring})},
      {"in a definition", def, stmt::Def{name("f"), codeOf({}), ParamData{}, {fstring}}},
      {"a bytes statement stays", exprStmt(expr::Value{BasicType::Bytes, "b'x'"}), exprStmt(expr::Value{BasicType::Bytes, "b'x'"})},
      {"a number statement stays", exprStmt(intValue("1")), exprStmt(intValue("1"))},
      {"a string as a value stays", ret(text), ret(text)},
      {"an f-string stays", fstring, fstring},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(fieldlessStrings(row.input), row.expected);
  }
  // A pass over finished definitions leaves their bodies, and shares what it does not change.
  EXPECT_EQ(fieldlessStrings(def, DefinitionBodies::Keep).identity(), def.identity());
  const Statement other = ret(text);
  EXPECT_EQ(fieldlessStrings(other).identity(), other.identity());
}

}  // namespace
}  // namespace quorvex
