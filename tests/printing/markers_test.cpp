// Forms that are not Python carry a sign while a marker scope is open; the sign is counted and
// removed from the text, and only the printer can set it.
#include "printing/markers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/expr_fixtures.h"
#include "printing/show_expr.h"
#include "printing/show_statement.h"
#include "printing/text.h"

namespace quorvex {
namespace {

using namespace fixtures;

// The prefix that markedForm puts in front of a form while a scope is open; the expected texts in
// the rows below are built from it.
const std::string kSign = "\xED\xA0\x80";

TEST(Markers, TakeMarkersCountsRemovesAndLocatesTheFirst) {
  struct Row {
    std::string printed;
    std::string text;
    std::int64_t markers;
    std::int64_t firstLine;
  };
  const std::vector<Row> rows = {
      {"", "", 0, 0},
      {"x = 1\ny = 2", "x = 1\ny = 2", 0, 0},
      {kSign + "TDummy", "TDummy", 1, 1},
      {"\ndef f():\n    " + kSign + "TEmptyStack\n" + kSign + "TStar", "\ndef f():\n    TEmptyStack\nTStar", 2, 3},
      {"x = " + kSign + "<code:\n" + kSign + "TDummy\n>", "x = <code:\nTDummy\n>", 2, 1},
  };
  for (const auto& row : rows) {
    UnmarkedText got = takeMarkers(row.printed);
    EXPECT_EQ(got.text, row.text);
    EXPECT_EQ(got.markers, row.markers) << row.text;
    EXPECT_EQ(got.firstLine, row.firstLine) << row.text;
  }
}

// Outside any MarkerScope, TDummy prints bare. Inside one, each marker form adds one sign. The
// call holding TEmptyStack and TTuple counts 2, the BAD comparison with a TDummy operand counts 2,
// and the ExceptionMatch comparison counts 1 even under not.
TEST(Markers, ThePrinterSignsOnlyItsOwnFormsAndOnlyInAScope) {
  const Expr dummy = Expr(expr::TDummy{});
  EXPECT_EQ(showExpr(0, dummy), "TDummy");
  {
    MarkerScope scope;
    struct Row {
      std::string printed;
      std::int64_t markers;
    };
    const std::vector<Row> rows = {
        {showExpr(0, dummy), 1},
        {showExpr(0, call(f, {it(Expr(expr::TEmptyStack{})), it(Expr(expr::TTuple{2}))})), 2},
        {showExpr(0, Expr(expr::TModule{"os"})), 1},
        {showExpr(0, Expr(expr::TStar{})), 1},
        {showExpr(0, Expr(expr::TBuildClass{})), 1},
        {showExpr(0, un(UnOp::Not, bin(BinOp::ExceptionMatch, a, b))), 1},
        {showExpr(0, bin(BinOp::BAD, a, Expr(expr::TDummy{}))), 2},
        {showExpr(0, bin(BinOp::Less, a, b)), 0},
        // Strings and names that spell markers are not marked, a surrogate in them included.
        {showExpr(0, str("'TDummy <code: \xED\xA0\x80'")), 0},
        {showExpr(0, name("TDummy")), 0},
        {showExpr(0, attr(name("\xED\xA0\x80"), "TTuple")), 0},
        {showStatement(0, Statement(stmt::TAppend{Collection::List, it(x)})), 1},
        {showStatement(0, Statement(stmt::Expr{dummy})), 1},
    };
    for (const auto& row : rows) EXPECT_EQ(takeMarkers(row.printed).markers, row.markers) << row.printed;
    {
      // Scopes nest, and markedForm signs inside the inner one as well.
      MarkerScope inner;
      EXPECT_EQ(markedForm("x"), kSign + "x");
    }
    // Closing the inner scope does not stop signing while the outer scope is still open.
    EXPECT_EQ(markedForm("x"), kSign + "x");
  }
  // With no scope open, markedForm returns its argument unchanged.
  EXPECT_EQ(markedForm("x"), "x");
}

}  // namespace
}  // namespace quorvex
