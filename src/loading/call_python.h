#pragma once
// Loading a compiled module: a Python interpreter prints its code object through the dump
// script, and the dump is parsed back into the module's Code.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "loading/code.h"

namespace quorvex {

// The interpreter names searched for when none is given, in order of preference.
inline constexpr std::array<std::string_view, 3> kPythonCandidates = {"python3.7", "python3", "python"};

// Sets PYTHONIOENCODING to UTF-8 in this process's environment, for the interpreter.
void setPythonIOEncoding();

// The path of the interpreter: every candidate is looked up, and the first candidate found
// wins whatever directory it was found in; fails with "findPython: Python was not found.".
std::string findPython();

// Runs the interpreter (as given, or found by findPython) on the dump script for PYCPATH
// and parses its output into the module's Code. A start failure, or an exit status other
// than 0, fails before any of the output is parsed.
Ref<Code> loadCodeObject(const std::optional<std::string>& interpreter, const std::string& pycPath);

}  // namespace quorvex
