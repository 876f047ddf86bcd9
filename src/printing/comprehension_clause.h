#pragma once
// One `for` or `if` clause of a comprehension, with its leading blank.
#include <string>

#include "tree/ast.h"
#include "printing/text.h"

namespace quorvex {

// `CPFor` t i: " for ", t at context 0, " in ", i at context 2 (a lambda or conditional
// iterable is parenthesised, an `or` is not); `CPIf` c: " if ", c at context 2 as well, since
// "if a if c else b" is no Python.
std::string showComprehension(const CompPart& clause);
void showComprehension(TextBuffer& out, const CompPart& clause);

}  // namespace quorvex
