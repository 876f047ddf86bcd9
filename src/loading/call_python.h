#pragma once
// Loading a compiled module: a Python interpreter prints its code object through the dump
// script, and the dump is parsed back into the module's Code.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "loading/code.h"
#include "loading/dump_lines.h"

namespace quorvex {

// The interpreter names searched for when none is given, in order of preference.
inline constexpr std::array<std::string_view, 3> kPythonCandidates = {"python3.7", "python3", "python"};

// Sets PYTHONIOENCODING to UTF-8 in this process's environment, for the interpreter.
void setPythonIOEncoding();

// The path of the interpreter: every candidate is looked up, and the first candidate found
// wins whatever directory it was found in; fails with "findPython: Python was not found.".
std::string findPython();

// Runs the interpreter (as given, or found by findPython) on the dump script for PYCPATH
// and hands its output to USE as lines that arrive while the interpreter writes. A start
// failure fails at once; once the interpreter has ended, an exit status other than 0 fails
// whatever USE did (a failure of USE then goes unreported), and otherwise a failure of USE
// is the outcome.
void readDump(const std::optional<std::string>& interpreter, const std::string& pycPath,
              const std::function<void(const DumpLines&)>& use);

// The module's Code, parsed from the dump readDump gives. A start failure, or an exit
// status other than 0, fails whatever the output holds.
Ref<Code> loadCodeObject(const std::optional<std::string>& interpreter, const std::string& pycPath);

}  // namespace quorvex
