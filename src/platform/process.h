#pragma once
// Running a program with piped standard input and output: the input is written while the
// output is drained, so neither side can block the other on a full pipe.
#include <string>
#include <string_view>
#include <variant>

namespace quorvex {

// The program could not be started; err is the errno of the failed start.
struct ProcessStartFailure {
  int err;
};

// The program ran to its end. status is its exit status, or -N when signal N ended it;
// output is everything it wrote on its standard output.
struct ProcessExit {
  int status;
  std::string output;
};

using ProcessOutcome = std::variant<ProcessStartFailure, ProcessExit>;

// Starts PROGRAM with no arguments (a name without '/' is found through PATH by the
// system), with this process's working directory, environment and standard error, writes
// INPUT to its standard input and closes it, reads its standard output to the end and
// waits for it to exit. A program that stops reading early is no failure: the rest of the
// input is dropped and the exit status tells. Failures of the pipes themselves fail
// plainly with the system's message.
ProcessOutcome readProcess(const std::string& program, std::string_view input);

}  // namespace quorvex
