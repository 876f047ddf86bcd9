#pragma once
// Running a program with piped standard input and output.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/unique_fd.h"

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

class RunningProcess;
using ProcessStart = std::variant<ProcessStartFailure, RunningProcess>;

// A started program whose output is read as it comes: its standard input is written (and
// then closed) while its output is drained, so neither side can block the other on a full
// pipe. A program that stops reading early is no failure: the rest of the input is dropped
// and the exit status tells. Failures of the pipes themselves fail plainly with the system's
// message. A process dropped before finish() is killed and waited for.
class RunningProcess {
 public:
  // Starts PROGRAM with no arguments (a name without '/' is found through PATH by the
  // system), with this process's working directory, environment and standard error.
  static ProcessStart start(const std::string& program, std::string input);

  RunningProcess(RunningProcess&& other) noexcept;
  RunningProcess& operator=(RunningProcess&&) = delete;
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;
  ~RunningProcess();

  // Appends to OUT what the program has written since, waiting until it has written
  // something; false, with nothing appended, once its output has ended. Once the input is
  // written, the output is taken in batches about a millisecond apart rather than at every
  // write: a program that writes a line per system call (an unbuffered interpreter) would
  // otherwise wake this process, and be slowed by it, tens of thousands of times.
  bool readSome(std::string& out);
  // The same, read straight into ROOM (at least one byte): how much was read, 0 once the
  // output has ended.
  std::size_t readSome(std::span<char> room);
  // Reads the output to its end, appending it to REST, and waits for the program to exit:
  // its exit status, or -N when signal N ended it.
  int finish(std::string& rest);

 private:
  RunningProcess(int pid, UniqueFd toChild, UniqueFd fromChild, UniqueFd exitFd, std::string input);
  // One round of writing input and reading output into ROOM as either side is ready: how
  // much was read.
  std::size_t exchangeOnce(std::span<char> room);
  // Reads what is there into ROOM without waiting, until it is full: how much was read.
  std::size_t drain(std::span<char> room);
  // Waits until more output may be there: the program's exit, or a millisecond.
  void pause();

  int pid_;
  UniqueFd toChild_;
  UniqueFd fromChild_;
  UniqueFd exitFd_;  // readable once the program has exited (none where the system has no such thing)
  bool exited_ = false;
  std::string input_;
  std::size_t written_ = 0;
};

// Starts PROGRAM as RunningProcess::start does, writes INPUT, reads all of its output and
// waits for it to exit.
ProcessOutcome readProcess(const std::string& program, std::string_view input);

}  // namespace quorvex
