// Numeric constants print as texts of the same value, the sign of zero included. Each row's
// text was checked with Python 3.7: it compiles to one constant (folded) equal to the repr's
// value with the same signs, or, in the rows that parse at run time, evaluates to it.
#include "printing/numeric_literal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "printing/parenthesize.h"

namespace quorvex {
namespace {

struct Row {
  BasicType kind;
  std::string repr;
  std::string text;
  std::optional<int> own;
};

TEST(NumericLiteral, ComplexNumbersKeepBothSignsOfZero) {
  const auto neg = std::optional<int>(kOwnNegativeNumber);
  const auto call = std::optional<int>(kOwnTrailer);
  const std::vector<Row> rows = {
      // The repr already reads back to the same value.
      {BasicType::Complex, "2j", "2j", std::nullopt},
      {BasicType::Complex, "0j", "0j", std::nullopt},
      {BasicType::Complex, "(1+2j)", "(1+2j)", std::nullopt},
      {BasicType::Complex, "(1-2j)", "(1-2j)", std::nullopt},
      {BasicType::Complex, "(-1.5+0j)", "(-1.5+0j)", std::nullopt},
      {BasicType::Complex, "(1e+16+2.5e-05j)", "(1e+16+2.5e-05j)", std::nullopt},
      {BasicType::Complex, "(1e-05-1e+16j)", "(1e-05-1e+16j)", std::nullopt},
      // -2j in the source: real part -0.0.
      {BasicType::Complex, "(-0-2j)", "-2j", neg},
      {BasicType::Complex, "(-0-0j)", "-0j", neg},
      {BasicType::Complex, "(-0-infj)", "-1e999j", neg},
      // Real part +0.0, imaginary part negative: "-2j" would read as (-0.0, -2.0).
      {BasicType::Complex, "-2j", "(0-2j)", std::nullopt},
      {BasicType::Complex, "-1e-05j", "(0-1e-05j)", std::nullopt},
      // Real part -0.0, imaginary part positive.
      {BasicType::Complex, "(-0+2j)", "-(0-2j)", neg},
      {BasicType::Complex, "(-0+infj)", "-(0-1e999j)", neg},
      // No folded form reaches these zeros.
      {BasicType::Complex, "(-0+0j)", "complex('(-0+0j)')", call},
      {BasicType::Complex, "-0j", "complex('-0j')", call},
      {BasicType::Complex, "(1-0j)", "complex('(1-0j)')", call},
      {BasicType::Complex, "(-2.5-0.0j)", "complex('(-2.5-0.0j)')", call},
      {BasicType::Complex, "(nan+1j)", "complex('(nan+1j)')", call},
      {BasicType::Complex, "(1e+300-0j)", "complex('(1e+300-0j)')", call},
  };
  for (const auto& row : rows) {
    NumberText got = spellNumber(row.kind, row.repr);
    EXPECT_EQ(got.text, row.text) << row.repr;
    EXPECT_EQ(got.own, row.own) << row.repr;
  }
}

TEST(NumericLiteral, IntegersAndFloats) {
  const auto neg = std::optional<int>(kOwnNegativeNumber);
  const std::vector<Row> rows = {
      {BasicType::Int, "12", "12", kOwnIntegerNumber},
      {BasicType::Int, "-12", "-12", neg},
      {BasicType::Float, "-0.0", "-0.0", neg},
      {BasicType::Float, "0.0", "0.0", std::nullopt},
      {BasicType::Float, "1e+16", "1e+16", std::nullopt},
      {BasicType::Float, "-1e-300", "-1e-300", neg},
      {BasicType::Float, "inf", "1e999", std::nullopt},
      {BasicType::Float, "-inf", "-1e999", neg},
      {BasicType::Float, "nan", "float('nan')", kOwnTrailer},
      {BasicType::Bool, "True", "True", std::nullopt},
  };
  for (const auto& row : rows) {
    NumberText got = spellNumber(row.kind, row.repr);
    EXPECT_EQ(got.text, row.text) << row.repr;
    EXPECT_EQ(got.own, row.own) << row.repr;
  }
}

}  // namespace
}  // namespace quorvex
