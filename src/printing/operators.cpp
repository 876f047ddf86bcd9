/*
 * Looks up each operator's symbol, spaced and augmented-assignment texts and precedence levels in
 * constexpr tables indexed directly by the enumeration value. Compile-time checks hold both tables
 * to the enumeration's order and the binary texts to their symbols, so a table out of that order
 * fails to build instead of returning another operator's row.
 */
#include "printing/operators.h"

#include <array>

namespace quorvex {
namespace {

// One binary operator's texts and precedence levels. The spaced and assigned forms are stored
// rather than built, so the lookups can return views into static data.
struct BinOpRow {
  BinOp op;
  std::string_view symbol;
  BinOpPrecedence levels;
  std::string_view spaced;    // the symbol with one space on each side
  std::string_view assigned;  // " ", the symbol, "= "
};

struct UnOpRow {
  UnOp op;
  std::string_view symbol;
  UnOpPrecedence levels;
};

// One row per operator, in the enumeration's order.
constexpr std::array<BinOpRow, 27> kBinOps = {{
    {BinOp::Less, "<", {5, 6, 6}, " < ", " <= "},
    {BinOp::LessEqual, "<=", {5, 6, 6}, " <= ", " <== "},
    {BinOp::Equal, "==", {5, 6, 6}, " == ", " === "},
    {BinOp::NotEqual, "!=", {5, 6, 6}, " != ", " !== "},
    {BinOp::Greater, ">", {5, 6, 6}, " > ", " >= "},
    {BinOp::GreaterEqual, ">=", {5, 6, 6}, " >= ", " >== "},
    {BinOp::In, "in", {5, 6, 6}, " in ", " in= "},
    {BinOp::NotIn, "not in", {5, 6, 6}, " not in ", " not in= "},
    {BinOp::Is, "is", {5, 6, 6}, " is ", " is= "},
    {BinOp::IsNot, "is not", {5, 6, 6}, " is not ", " is not= "},
    {BinOp::ExceptionMatch, "exception match", {5, 6, 6}, " exception match ", " exception match= "},
    {BinOp::BAD, "BAD", {5, 6, 6}, " BAD ", " BAD= "},
    {BinOp::Add, "+", {10, 10, 11}, " + ", " += "},
    {BinOp::And, "&", {8, 8, 8}, " & ", " &= "},
    {BinOp::FloorDivide, "//", {12, 12, 13}, " // ", " //= "},
    {BinOp::LeftShift, "<<", {9, 9, 10}, " << ", " <<= "},
    {BinOp::MatrixMultiply, "@", {12, 12, 13}, " @ ", " @= "},
    {BinOp::Modulo, "%", {12, 12, 13}, " % ", " %= "},
    {BinOp::Multiply, "*", {12, 12, 13}, " * ", " *= "},
    {BinOp::Or, "|", {6, 6, 6}, " | ", " |= "},
    {BinOp::Power, "**", {15, 16, 15}, " ** ", " **= "},
    {BinOp::RightShift, ">>", {9, 9, 10}, " >> ", " >>= "},
    {BinOp::Subtract, "-", {10, 10, 11}, " - ", " -= "},
    {BinOp::Divide, "/", {12, 12, 13}, " / ", " /= "},
    {BinOp::XOr, "^", {7, 7, 7}, " ^ ", " ^= "},
    {BinOp::BoolAnd, "and", {3, 3, 3}, " and ", " and= "},
    {BinOp::BoolOr, "or", {2, 2, 2}, " or ", " or= "},
}};

constexpr std::array<UnOpRow, 4> kUnOps = {{
    {UnOp::Invert, "~", {14, 14}},
    {UnOp::Negative, "-", {14, 14}},
    {UnOp::Not, "not ", {4, 4}},
    {UnOp::Positive, "+", {14, 14}},
}};

// Each row's op must equal its index, since row() reads the row at that index without searching.
template <class Rows>
constexpr bool inEnumOrder(const Rows& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (static_cast<std::size_t>(rows[i].op) != i) return false;
  return true;
}
static_assert(inEnumOrder(kBinOps), "binary operator rows must follow the enumeration");

// The spaced form must be the symbol between single spaces, as " + " for "+", and the assigned
// form a space, the symbol and "= ", as " += ". The length check comes first so the substr
// positions stay within the text.
constexpr bool formsFollowSymbols(const std::array<BinOpRow, 27>& rows) {
  for (const auto& r : rows) {
    const std::size_t n = r.symbol.size();
    if (r.spaced.size() != n + 2 || r.spaced.front() != ' ' || r.spaced.substr(1, n) != r.symbol ||
        r.spaced.back() != ' ')
      return false;
    if (r.assigned.size() != n + 3 || r.assigned.front() != ' ' || r.assigned.substr(1, n) != r.symbol ||
        r.assigned.substr(n + 1) != "= ")
      return false;
  }
  return true;
}
static_assert(formsFollowSymbols(kBinOps), "spaced and assigned forms must be built from the symbol");
static_assert(inEnumOrder(kUnOps), "unary operator rows must follow the enumeration");

// The cast to an index relies on the row order checked above, and op must be a value that has a
// row in the table.
const BinOpRow& row(BinOp op) { return kBinOps[static_cast<std::size_t>(op)]; }
const UnOpRow& row(UnOp op) { return kUnOps[static_cast<std::size_t>(op)]; }

}  // namespace

// Each lookup returns the row's stored data, so the returned views stay valid for the whole run.
BinOpPrecedence binOpPrecedence(BinOp op) { return row(op).levels; }
UnOpPrecedence unOpPrecedence(UnOp op) { return row(op).levels; }
std::string_view showBinOp(BinOp op) { return row(op).symbol; }
std::string_view showSpacedBinOp(BinOp op) { return row(op).spaced; }
std::string_view showAssignedBinOp(BinOp op) { return row(op).assigned; }
std::string_view showUnOp(UnOp op) { return row(op).symbol; }

}  // namespace quorvex
