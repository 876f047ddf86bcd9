#pragma once
// The Python program that has an interpreter print a compiled module's code object as the
// line-oriented dump that the loader reads back.
#include <string>
#include <string_view>

namespace quorvex {

// The 66-line dump script for the .pyc file at pycPath, each line ended by a line feed. The
// path is written into the script as a Python string literal that stands for exactly that
// path, so no path can end the literal early, change its escapes or run code of its own.
std::string dumpScript(std::string_view pycPath);

}  // namespace quorvex
