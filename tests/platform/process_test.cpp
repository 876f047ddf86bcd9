/*
 * Tests running a program with input and collecting its output by way of small shell scripts
 * written into a TempDir. readProcess returns a ProcessOutcome that holds either a ProcessExit,
 * with the status and all output, or a ProcessStartFailure with the errno. RunningProcess::start
 * yields a ProcessStart. On it, readSome hands over output in pieces and finish appends the rest
 * and returns the status. The cases cover status encoding, pipes filled in both directions,
 * children that stop reading, start errors, PATH lookup, environment and SIGPIPE handling.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <span>
#include <string>

#include "platform/temp_dir.h"

namespace quorvex {
namespace {

using testing::TempDir;

// On a start failure this records a non-fatal test failure with the errno and returns a default
// ProcessExit, so the calling test keeps running and its own checks report too.
ProcessExit finished(const ProcessOutcome& outcome) {
  if (const auto* exit = std::get_if<ProcessExit>(&outcome)) return *exit;
  ADD_FAILURE() << "the program did not start: errno " << std::get<ProcessStartFailure>(outcome).err;
  return {};
}

TEST(Process, EchoesInputAndReportsExitStatus) {
  TempDir dir;
  struct Row {
    std::string body;
    std::string input;
    int status;
    std::string output;
  };
  // The status is the exit code, or the negated signal number when the script kills itself: "kill
  // -9 $$" gives -9, and "partial", written before the signal, still arrives. The last row checks
  // that the child runs in this process's working directory.
  const std::vector<Row> rows = {
      {"cat", "hello\nworld\n", 0, "hello\nworld\n"},
      {"cat", "", 0, ""},
      {"cat; exit 3", "x", 3, "x"},
      {"printf 'out'; exit 255", "", 255, "out"},
      {"tr a-z A-Z", "abc", 0, "ABC"},
      {"printf partial; kill -9 $$", "", -9, "partial"},
      {"kill -15 $$", "", -15, ""},
      {"printf \"$PWD\"", "", 0, std::filesystem::current_path().string()},
  };
  // Each row gets its own script file, p0, p1, and so on, so no row overwrites the script of
  // another.
  int n = 0;
  for (const auto& row : rows) {
    std::string program = dir.script("p" + std::to_string(n++), row.body);
    ProcessExit exit = finished(readProcess(program, row.input));
    EXPECT_EQ(exit.status, row.status) << row.body;
    EXPECT_EQ(exit.output, row.output) << row.body;
  }
}

TEST(Process, LargeInputAndOutputBothWaysAtOnce) {
  // Far more than a pipe holds in each direction: writing all input before reading any
  // output would block both sides.
  TempDir dir;
  std::string input;
  // 400000 lines of the form "line N\n" come to several MiB, enough to fill the input and output
  // pipes many times over.
  for (int i = 0; i < 400000; ++i) input += "line " + std::to_string(i) + "\n";
  ProcessExit exit = finished(readProcess(dir.script("cat", "cat"), input));
  EXPECT_EQ(exit.status, 0);
  EXPECT_EQ(exit.output, input);
}

TEST(Process, ChildThatFloodsWithoutReading) {
  TempDir dir;
  std::string input(1 << 20, 'i');
  // The script never reads its 1 MiB input but writes 5,000,000 bytes. readProcess must keep
  // draining output while its input writes cannot proceed, and a child that exits with input
  // unread is still a normal exit.
  ProcessExit exit = finished(readProcess(dir.script("flood", "yes | head -c 5000000"), input));
  EXPECT_EQ(exit.status, 0);
  EXPECT_EQ(exit.output.size(), 5000000u);
}

TEST(Process, ChildThatClosesInputEarlyIsNoFailure) {
  TempDir dir;
  // 4 MiB of input against a child that reads only 10 bytes. Writing the rest meets a closed
  // reader, which must neither fail the call nor lose the later "done" or status 4.
  std::string input(4 << 20, 'i');
  // Reads a little, closes its input, then still writes output and exits with a status.
  ProcessExit exit = finished(readProcess(dir.script("early", "head -c 10 >/dev/null; exec 0<&-; sleep 0.1; printf done; exit 4"), input));
  EXPECT_EQ(exit.status, 4);
  EXPECT_EQ(exit.output, "done");
}

TEST(Process, ChildThatExitsAtOnceWithoutReading) {
  TempDir dir;
  std::string input(4 << 20, 'i');
  // The child exits before reading anything, so all 4 MiB of input are left unwritten, and the
  // result is still status 0 with empty output.
  ProcessExit exit = finished(readProcess(dir.script("gone", "exit 0"), input));
  EXPECT_EQ(exit.status, 0);
  EXPECT_EQ(exit.output, "");
}

TEST(RunningProcess, OutputIsHandedOverAsItComes) {
  // The first piece is read while the child still runs: it only ends once it has seen its
  // go-ahead file, which is written after the first piece came.
  TempDir dir;
  std::string go = dir / "go";
  ProcessStart started = RunningProcess::start(
      dir.script("slow", "printf first; while [ ! -e '" + go + "' ]; do sleep 0.01; done; printf second"), "");
  ASSERT_TRUE(std::holds_alternative<RunningProcess>(started));
  auto& process = std::get<RunningProcess>(started);
  std::string out;
  // readSome appends to out and returns false at the end of the output. The loop stops once the
  // five bytes of "first" have come.
  while (out.size() < 5 && process.readSome(out)) {
  }
  EXPECT_EQ(out, "first");
  // Creating the go file lets the script leave its wait loop. finish then appends "second" and
  // returns the status.
  dir.write("go", "", false);
  EXPECT_EQ(process.finish(out), 0);
  EXPECT_EQ(out, "firstsecond");
  std::string after;
  // After finish, nothing is left: readSome returns false and appends nothing.
  EXPECT_FALSE(process.readSome(after));
  EXPECT_EQ(after, "");
}

TEST(RunningProcess, OutputIsReadStraightIntoTheRoomGiven) {
  // However small the room, the output comes whole and in order, and 0 tells its end.
  TempDir dir;
  std::string expected;
  for (int i = 0; i < 2000; ++i) expected += std::to_string(i) + "\n";
  // A room of 1 byte forces a read per byte, 7 splits lines across reads, and 65536 takes large
  // batches. All three must give the same text.
  for (std::size_t size : {1, 7, 65536}) {
    ProcessStart started = RunningProcess::start(dir.script("count", "i=0; while [ $i -lt 2000 ]; do echo $i; i=$((i+1)); done"), "");
    ASSERT_TRUE(std::holds_alternative<RunningProcess>(started));
    auto& process = std::get<RunningProcess>(started);
    std::vector<char> room(size);
    std::string out;
    // The span overload writes into the room and returns the byte count, at most the room's size,
    // and 0 at the end of the output.
    while (std::size_t read = process.readSome(std::span<char>(room))) {
      ASSERT_LE(read, size);
      out.append(room.data(), read);
    }
    EXPECT_EQ(out, expected) << size;
    // Once 0 has been returned it stays 0, and finish then has nothing left to append.
    EXPECT_EQ(process.readSome(std::span<char>(room)), 0u);
    std::string rest;
    EXPECT_EQ(process.finish(rest), 0);
    EXPECT_EQ(rest, "");
  }
}

TEST(RunningProcess, ManySmallWritesArriveWhole) {
  // A line per system call, as an unbuffered interpreter writes, read in batches.
  TempDir dir;
  ProcessExit exit = finished(readProcess(dir.script("lines", "i=0; while [ $i -lt 3000 ]; do echo $i; i=$((i+1)); done"), ""));
  std::string expected;
  for (int i = 0; i < 3000; ++i) expected += std::to_string(i) + "\n";
  EXPECT_EQ(exit.status, 0);
  EXPECT_EQ(exit.output, expected);
}

TEST(RunningProcess, DroppedBeforeFinishIsEnded) {
  TempDir dir;
  auto began = std::chrono::steady_clock::now();
  {
    // "exec sleep 30" replaces the shell, so the child process itself sleeps. The x read first
    // shows the child has started before the RunningProcess is destroyed without finish.
    ProcessStart started = RunningProcess::start(dir.script("long", "printf x; exec sleep 30"), "");
    ASSERT_TRUE(std::holds_alternative<RunningProcess>(started));
    std::string out;
    EXPECT_TRUE(std::get<RunningProcess>(started).readSome(out));
  }
  // Leaving the scope must end the child rather than wait out its 30 seconds; under 10 seconds
  // shows it was not waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
}

TEST(Process, StartFailures) {
  TempDir dir;
  dir.write("plain", "not a program", false);
  struct Row {
    std::string program;
    int err;
  };
  // Missing files, the empty name and a bare name not on PATH give ENOENT. A file without execute
  // permission (written 0644) and a directory give EACCES.
  const std::vector<Row> rows = {
      {dir / "missing", ENOENT},
      {"", ENOENT},
      {"quorvex-no-such-program-anywhere", ENOENT},
      {dir / "plain", EACCES},
      {dir.path(), EACCES},
  };
  for (const auto& row : rows) {
    ProcessOutcome outcome = readProcess(row.program, "input");
    const auto* start = std::get_if<ProcessStartFailure>(&outcome);
    ASSERT_NE(start, nullptr) << row.program;
    EXPECT_EQ(start->err, row.err) << row.program;
  }
}

TEST(Process, BareNameIsFoundThroughPath) {
  TempDir dir;
  dir.script("quorvex-test-tool", "printf found");
  // The temp directory comes first on PATH so the bare name is found there. ScopedEnv restores the
  // old PATH when the test ends.
  testing::ScopedEnv path("PATH", dir.path() + ":/bin:/usr/bin");
  ProcessExit exit = finished(readProcess("quorvex-test-tool", ""));
  EXPECT_EQ(exit.output, "found");
}

TEST(Process, ChildSeesTheEnvironmentAndDefaultSigpipe) {
  TempDir dir;
  testing::ScopedEnv variable("QUORVEX_TEST_VARIABLE", "set here");
  // Even while this process ignores SIGPIPE, the child gets the default: "yes" writing
  // into a closed pipe is ended by the signal (status 141), not by a failed write (1).
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction previous {};
  // SIGPIPE is ignored only around this one call and restored right after it, before any check can
  // stop the test.
  sigaction(SIGPIPE, &ignore, &previous);
  // fd 3 keeps the script's stdout. head exits after one byte, so yes writes into a closed pipe,
  // and its status, 141 when the signal ends it, is printed to fd 3. The script's own status is
  // head's, 0.
  ProcessOutcome outcome = readProcess(
      dir.script("env", "printf \"$QUORVEX_TEST_VARIABLE \"; exec 3>&1; { yes; printf %s $? >&3; } | head -c 1 >/dev/null"),
      "");
  sigaction(SIGPIPE, &previous, nullptr);
  ProcessExit exit = finished(outcome);
  EXPECT_EQ(exit.output, "set here 141");
  EXPECT_EQ(exit.status, 0);
}

}  // namespace
}  // namespace quorvex
