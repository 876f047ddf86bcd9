#pragma once
// The program entry's logic: one run from the command line to the exit status.
#include <string>
#include <string_view>

namespace quorvex {

// The program's name for reports: the first word of the command line with everything up
// to its last '/' or '\' removed.
std::string invocationName(std::string_view commandWord);

// Runs the program on ARGV (ARGV[0] the program's own path, then the pyc path and the
// optional interpreter; later words are ignored). Writes the decompiled source and one line
// feed to standard output and returns 0, or writes one failure report to standard error and
// returns 1; nothing reaches standard output unless the whole text was built. A text that
// holds forms that are not Python is written and then reported ("the output holds N forms
// that are not Python, the first at line L"), with 1. A standard output whose reader has gone
// ends the run with 0 and no report.
int run(int argc, char** argv);

}  // namespace quorvex
