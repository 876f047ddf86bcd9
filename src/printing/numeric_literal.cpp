#include "printing/numeric_literal.h"

#include <algorithm>

#include "printing/parenthesize.h"
#include "printing/text.h"

namespace quorvex {
namespace {

// inf written as 1e999 wherever it stands in the text.
std::string finite(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    if (text.compare(at, 3, "inf") == 0) {
      out += "1e999";
      at += 3;
    } else {
      out += text[at++];
    }
  }
  return out;
}

// The constant parsed from its repr at run time by the type's constructor.
NumberText parsed(std::string_view type, std::string_view literal) {
  std::string out(type);
  out += "('";
  out += packText(literal);
  out += "')";
  return {std::move(out), kOwnTrailer};
}

NumberText withSign(std::string text) {
  std::optional<int> own;
  if (text.starts_with('-')) own = kOwnNegativeNumber;
  return {std::move(text), own};
}

// A magnitude as repr writes it ("0", "2", "1.5e-05", "inf") is zero when no digit of its
// mantissa is.
bool isZero(std::string_view magnitude) {
  std::string_view mantissa = magnitude.substr(0, magnitude.find_first_of("eE"));
  return std::all_of(mantissa.begin(), mantissa.end(), [](char c) { return c == '0' || c == '.'; });
}

// repr of a complex number: "Bj" or "-Bj" when the real part is +0.0, else "(A+Bj)" or
// "(A-Bj)" with A written as a number ("-0" for -0.0). Folding in 3.7: Bj is complex(0.0, B);
// -X negates both parts; A + Bj is (A + 0.0, 0.0 + B), which loses a real -0.0; A - Bj is
// (A - 0.0, 0.0 - B), which keeps A but turns an imaginary -0.0 into +0.0.
NumberText spellComplex(std::string_view repr) {
  const std::string packed = packText(repr);
  const std::string_view literal = packed;
  if (literal.find("nan") != std::string_view::npos) return parsed("complex", literal);
  if (!(literal.starts_with('(') && literal.ends_with(')'))) {
    if (!literal.starts_with('-')) return {finite(literal), std::nullopt};
    std::string_view magnitude = literal.substr(1, literal.size() - 2);
    if (isZero(magnitude)) return parsed("complex", literal);
    return {"(0" + finite(literal) + ")", std::nullopt};
  }
  std::string_view inner = literal.substr(1, literal.size() - 2);
  std::size_t split = inner.size();
  while (split > 1 && !((inner[split - 1] == '+' || inner[split - 1] == '-') && inner[split - 2] != 'e')) --split;
  if (split <= 1) return {finite(literal), std::nullopt};  // not a repr: keep what was printed
  std::string_view real = inner.substr(0, split - 1);
  char sign = inner[split - 1];
  std::string_view imaginary = inner.substr(split);  // magnitude and 'j'
  bool imaginaryZero = isZero(imaginary.substr(0, imaginary.size() - 1));
  if (real == "-0") {
    if (sign == '-') return {"-" + finite(imaginary), kOwnNegativeNumber};
    if (imaginaryZero) return parsed("complex", literal);
    return {"-(0-" + finite(imaginary) + ")", kOwnNegativeNumber};
  }
  if (sign == '-' && imaginaryZero) return parsed("complex", literal);
  return {finite(literal), std::nullopt};
}

}  // namespace

NumberText spellNumber(BasicType kind, std::string_view literal) {
  switch (kind) {
    case BasicType::Int:
      return {packText(literal), integerOwnLevel(literal)};
    case BasicType::Float:
      if (literal.find("nan") != std::string_view::npos) return parsed("float", literal);
      return withSign(finite(packText(literal)));
    case BasicType::Complex:
      return spellComplex(literal);
    case BasicType::Bool:
    case BasicType::Str:
    case BasicType::Bytes:
      break;
  }
  return {packText(literal), std::nullopt};
}

}  // namespace quorvex
