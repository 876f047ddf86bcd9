#pragma once
// `assert` statements, from the if statements that Python 3.7 compiles them to.
//
// `assert test, message` compiles like `if not test: raise AssertionError(message)` (without a
// message, `raise AssertionError`), except that the assert always loads AssertionError with
// LOAD_GLOBAL. In a function the written if loads it with LOAD_GLOBAL too, so both give the
// same code object; the assert is taken, the form people write (under -O the two would differ:
// the original was evidently compiled without it). In module and class code a written name
// loads with LOAD_NAME, so there only a LOAD_GLOBAL of AssertionError shows an assert: the
// code object's loads of the name decide, all or nothing (a code object that loads it both
// ways keeps its ifs).
//
// The test is the negated condition, with the `not` pushed through `and` and `or` (3.7 jumps
// alike for a condition and its De Morgan twin) and dropped over a `not`. Where 3.7 would
// fold that `not` away (over a comparison by `is` or `in`, or a constant), the if stays: its
// code is no assert's. An if followed by a non-empty else is no assert either (the arm's jump
// past the else shows). Runs on one code object's statements after the rewrite passes; the
// bodies of nested definitions are their own code objects and are not entered.
#include <optional>
#include <vector>

#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// The test of `assert` for an if on the condition, when the compiler gives both alike.
std::optional<Expr> assertTest(const Expr& condition);

// The statements with the ifs that are asserts of this code object made Assert statements.
Body rebuildAsserts(const Code& code, const std::vector<Instruction>& instructions, Body body);

}  // namespace quorvex
