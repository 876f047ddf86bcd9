/*
 * Names the binary and unary operators by table lookup on their enum positions, and decodes
 * COMPARE_OP arguments into comparisons.
 */
#include "loading/operation.h"

#include <array>
#include <string>

#include "common/failure.h"

namespace quorvex {
namespace {

// The names must stay in the enum's order, since showName indexes by position; the twelve
// comparison entries, BAD included, come first.
constexpr std::array<std::string_view, 27> kBinOpNames = {
    "Less",   "LessEqual", "Equal",       "NotEqual",  "Greater",        "GreaterEqual", "In",
    "NotIn",  "Is",        "IsNot",       "ExceptionMatch", "BAD",        "Add",          "And",
    "FloorDivide", "LeftShift", "MatrixMultiply", "Modulo", "Multiply", "Or",        "Power",
    "RightShift",  "Subtract",  "Divide",   "XOr",      "BoolAnd",        "BoolOr"};

constexpr std::array<std::string_view, 4> kUnOpNames = {"Invert", "Negative", "Not", "Positive"};

}  // namespace

std::string_view showName(BinOp op) { return kBinOpNames[static_cast<std::size_t>(op)]; }
std::string_view showName(UnOp op) { return kUnOpNames[static_cast<std::size_t>(op)]; }

void invalidCompareOp(std::int64_t n) {
  fail("Invalid Python 3.7 compare op: " + std::to_string(n), {"Language.Python.Decompile.Operation", 54, 8});
}

BinOp toCompareOp(std::int64_t n) {
  // Only 0..11 are comparisons, so the argument is the enum position itself: 2 gives Equal, while
  // 12 or -1 fails.
  if (n < 0 || n >= 12) invalidCompareOp(n);
  return static_cast<BinOp>(n);
}

}  // namespace quorvex
