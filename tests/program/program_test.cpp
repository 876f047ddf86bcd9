// The built program end to end: arguments, the failure report, exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/failure.h"
#include "program/binary_run.h"

namespace quorvex {
namespace {

using testing::BinaryCall;
using testing::BinaryRun;
using testing::runBinary;
using testing::TempDir;

// Exact three-line report for a run given no pyc argument. The first word is the invocation name,
// so the loop below needs QUORVEX_BINARY's text after its last separator to be quorvex.
const std::string kNoPyc =
    "quorvex: quorvex: No pyc file specified.\n"
    "CallStack (from HasCallStack):\n"
    "  error, called at quorvex\\Main:14:36 in main:Main\n";

// Report for a run that finds no interpreter. The package id comes from kPackageId, so the
// expected text follows whatever that constant holds.
const std::string kNotFound = "quorvex: findPython: Python was not found.\n"
                              "CallStack (from HasCallStack):\n"
                              "  error, called at src\\Language\\Python\\Decompile\\CallPython:26:14 in " +
                              std::string(kPackageId) + ":Language.Python.Decompile.CallPython\n";

// Every failing run is checked the same way: status 1, nothing on stdout, and stderr equal to the
// whole report. Any extra text on either stream fails the test.
void expectFailure(const BinaryRun& run, const std::string& report) {
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, report);
}

// PATH holds only dir/bin, where python3 would create the mark file if started. The mark is still
// absent after both runs, which shows the missing-argument check ends the run before any
// interpreter is started.
TEST(Program, NoArgumentsGivesTheThreeLinesAndTouchesNothing) {
  TempDir dir;
  // An interpreter on the path that would leave a mark if it were ever started.
  std::string mark = dir / "started";
  dir.script("bin/python3", "touch '" + mark + "'");
  // A full binary path and a bare name both reduce to the same invocation name, so both must print
  // kNoPyc unchanged.
  for (const std::string& argv0 : {std::string(QUORVEX_BINARY), std::string("quorvex")}) {
    BinaryRun run = runBinary({{argv0}, {{"PATH", dir / "bin"}}, dir.path()});
    expectFailure(run, kNoPyc);
  }
  EXPECT_FALSE(std::filesystem::exists(mark));
}

TEST(Program, InvocationNameIsTheCommandWordAfterItsLastSeparator) {
  struct Row {
    std::string argv0;
    std::string name;
  };
  // Both '/' and '\\' count as separators, and whichever comes last wins: "/odd\\mixed/name" gives
  // "name". The extension stays, so "C:\\tools\\quorvex.exe" gives "quorvex.exe".
  const std::vector<Row> rows = {
      {"quorvex", "quorvex"},
      {"./build/quorvex", "quorvex"},
      {"C:\\tools\\quorvex.exe", "quorvex.exe"},
      {"/odd\\mixed/name", "name"},
      {"renamed", "renamed"},
  };
  for (const auto& row : rows) {
    BinaryRun run = runBinary({{row.argv0}});
    // Only the text before the first line feed is compared, since the lines after it do not depend
    // on argv0.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), row.name + ": quorvex: No pyc file specified.") << row.argv0;
  }
}

TEST(Program, NoInterpreterFoundWithEmptyPath) {
  TempDir dir;
  // An empty PATH with only the pyc argument leaves the interpreter lookup nothing to find, so the
  // run ends with kNotFound.
  BinaryRun run = runBinary({{"quorvex", "m.pyc"}, {{"PATH", ""}}, dir.path()});
  expectFailure(run, kNotFound);
}

TEST(Program, InterpreterFailures) {
  TempDir dir;
  struct Row {
    std::string what;
    std::string body;  // empty: no such program
    std::string report;
  };
  // Each row names its interpreter as the third argument, so no PATH lookup takes place. "{}" in a
  // report stands for that interpreter's path, because the reports name the program that was run.
  // An empty body means the path dir/missing, which is never created.
  const std::vector<Row> rows = {
      {"no such interpreter", "", "quorvex: {}: readCreateProcess: does not exist (No such file or directory)\n"},
      {"exit 1 after its own message", "echo 'Traceback: no file' >&2; exit 1",
       "Traceback: no file\nquorvex: readCreateProcess: {} (exit 1): failed\n"},
      {"a truncated dump", "printf '64\\n0\\n0\\n'",
       "quorvex: parseCode: No more data.\nCallStack (from HasCallStack):\n"
       "  error, called at src\\Language\\Python\\Decompile\\CallPython:52:15 in " +
           std::string(kPackageId) + ":Language.Python.Decompile.CallPython\n"},
      {"an unassigned opcode", "printf '0\\n0\\n0\\n0\\n0\\n0\\n0\\n0\\n2\\n0\\n0\\n'",
       "quorvex: Invalid Python 3.7 opcode: 0\nCallStack (from HasCallStack):\n"
       "  error, called at src\\Language\\Python\\Decompile\\OpCode:253:10 in " +
           std::string(kPackageId) + ":Language.Python.Decompile.OpCode\n"},
      {"killed by a signal", "kill -9 $$", "quorvex: readCreateProcess: {} (exit -9): failed\n"},
      {"floods its output without reading", "yes x | head -c 20000000", "quorvex: Prelude.read: no parse\n"},
  };
  int n = 0;
  for (const auto& row : rows) {
    // n advances only when a script is written, so each scripted row gets its own file, python0 to
    // python4 in row order.
    std::string program = row.body.empty() ? dir / "missing" : dir.script("python" + std::to_string(n++), row.body);
    std::string report = row.report;
    // Only the first "{}" is replaced, and no report here holds more than one.
    if (auto at = report.find("{}"); at != std::string::npos) report.replace(at, 2, program);
    SCOPED_TRACE(row.what);
    // The flood row checks that twenty million bytes of output from a child that never reads its
    // input end in the parse report rather than a hang.
    expectFailure(runBinary({{"quorvex", "m.pyc", program}}), report);
  }
}

TEST(Program, ArgumentsBeyondTheSecondAreIgnoredAndDashesAreNoOptions) {
  TempDir dir;
  std::string program = dir.script("python", "exit 1");
  // All three calls share this exit-1 script, so each must end with the same report naming it.
  std::string report = "quorvex: readCreateProcess: " + program + " (exit 1): failed\n";
  // Arguments after the interpreter path are ignored.
  expectFailure(runBinary({{"quorvex", "m.pyc", program, "third", "--fourth"}}), report);
  // "-h" and the empty string in the pyc position are both taken as a pyc path and passed on, not
  // read as an option or as a missing argument.
  expectFailure(runBinary({{"quorvex", "-h", program}}), report);
  expectFailure(runBinary({{"quorvex", "", program}}), report);
}

TEST(Program, InterpreterThatClosesItsInputEarly) {
  // A pyc path long enough that the script overflows the pipe, read by a child that has
  // closed its input: the write fails, quorvex is not killed, and the exit status tells.
  TempDir dir;
  std::string program = dir.script("python", "exec 0<&-; sleep 0.2; exit 3");
  // 120000 characters is meant to exceed what the pipe holds, so the write cannot finish before
  // the child closes its end.
  std::string longPath(120000, 'p');
  expectFailure(runBinary({{"quorvex", longPath, program}}),
                "quorvex: readCreateProcess: " + program + " (exit 3): failed\n");
}

const std::string kStandin = QUORVEX_SOURCE_DIR "/tools/python37-standin";
const std::string kPyc = QUORVEX_SOURCE_DIR "/tests/corpus/pyc/";

// Success means status 0, an empty stderr, the module's text, and exactly one final line feed: the
// last byte is '\n' and the byte before it is not.
TEST(Program, SuccessWritesTheSourceAndOneLineFeed) {
  BinaryRun run = runBinary({{"quorvex", kPyc + "src/assign.pyc", kStandin}});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.substr(0, 12), "x = 1\ny = x\n");
  // Guards the out[size - 2] read below.
  ASSERT_GE(run.out.size(), 2u);
  EXPECT_EQ(run.out.back(), '\n');
  EXPECT_NE(run.out[run.out.size() - 2], '\n');
}

// Forms that are not Python (builder markers, unnamed code objects) still reach standard
// output for a reader, but the run fails with a report that counts them and names the line of
// the first. The interpreters here print hand-made dumps; a string constant that spells a
// marker's text is no marker.
TEST(Program, OutputWithFormsThatAreNotPythonIsWrittenAndFails) {
  TempDir dir;
  struct Row {
    std::string what;
    std::string dump;  // the lines the interpreter prints
    std::string out;
    std::string report;
  };
  const std::vector<Row> rows = {
      {"a stack marker after a string that spells markers",
       "64 0 0 1 0 0 0 2 10 x str \"'TEmptyStack <code: TDummy'\" none 100 0 90 0 1 0 100 1 83 0",
       "x = 'TEmptyStack <code: TDummy'\nTEmptyStack\n",
       "quorvex: the output holds 1 forms that are not Python, the first at line 2\n"},
      {"an unnamed code object holding a stack marker",
       "64 0 0 0 0 0 0 2 8 code 0 0 0 0 0 0 0 1 6 none 1 0 100 0 83 0 none 100 0 1 0 100 1 83 0",
       "<code:\nTEmptyStack\n>\n", "quorvex: the output holds 2 forms that are not Python, the first at line 1\n"},
      {"only a string that spells markers", "64 0 0 1 0 0 0 2 8 x str \"'TDummy\\\\n<code:'\" none 100 0 90 0 100 1 83 0",
       "x = 'TDummy\\n<code:'\n", ""},
  };
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // cat drains the input first, so quorvex's write to the script never blocks. printf puts each
    // shell word of the dump on its own line, and a double-quoted constant stays one word.
    std::string program = dir.script("python" + std::to_string(n++), "cat >/dev/null; printf '%s\\n' " + row.dump);
    BinaryRun run = runBinary({{"quorvex", "m.pyc", program}});
    // The expected status follows from the row: 1 when a report is expected, 0 otherwise.
    EXPECT_EQ(run.status, row.report.empty() ? 0 : 1);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.report);
  }
}

TEST(Program, EmptyModulePrintsPass) {
  // A module with no statements is printed as a single pass line.
  BinaryRun run = runBinary({{"quorvex", kPyc + "src/empty.pyc", kStandin}});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "pass\n");
}

TEST(Program, OutputToAPipeWithoutReaderEndsSilentlyWithZero) {
  // stdout is a pipe with no reader, and the stress module gives output to write. A failed write
  // there ends the run with status 0 and nothing on stderr.
  BinaryRun run = runBinary({.argv = {"quorvex", kPyc + "stress/wide_module.pyc", kStandin}, .brokenStdout = true});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

TEST(Program, FullOutputDeviceIsReported) {
  // Writes to /dev/full fail for lack of space. Unlike the broken pipe, this failure is reported
  // with status 1.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  BinaryRun run = runBinary({.argv = {"quorvex", kPyc + "src/empty.pyc", kStandin}, .stdoutTarget = "/dev/full"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "quorvex: <stdout>: commitBuffer: resource exhausted (No space left on device)\n");
}

TEST(Program, FailureAfterTheInterpreterRanLeavesStdoutEmpty) {
  // The dump loads (its first instruction is sound); the second instruction's opcode is
  // unassigned, which shows only when the decompiler reads the instructions.
  TempDir dir;
  // The script never reads its input and prints a dump that loads but fails later. expectFailure's
  // empty-stdout check shows that no partial module text is written before the failure.
  std::string program = dir.script("python", "printf '0\\n0\\n0\\n0\\n0\\n0\\n0\\n1\\n4\\nnone\\n100\\n0\\n0\\n0\\n'");
  expectFailure(runBinary({{"quorvex", "m.pyc", program}}),
                "quorvex: Invalid Python 3.7 opcode: 0\nCallStack (from HasCallStack):\n"
                "  error, called at src\\Language\\Python\\Decompile\\OpCode:253:10 in " +
                    std::string(kPackageId) + ":Language.Python.Decompile.OpCode\n");
}

TEST(Program, NonexistentPycThroughTheStandIn) {
  TempDir dir;
  const std::string& standin = kStandin;
  BinaryRun run = runBinary({{"quorvex", dir / "missing.pyc", standin}});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // The interpreter's own traceback comes first; the report is the last line.
  const std::string report = "quorvex: readCreateProcess: " + standin + " (exit 1): failed\n";
  ASSERT_GE(run.err.size(), report.size());
  // Only the tail is compared, because the traceback before it comes from the interpreter and its
  // text is not fixed by this test.
  EXPECT_EQ(run.err.substr(run.err.size() - report.size()), report);
  EXPECT_NE(run.err.find("Traceback"), std::string::npos);
}

}  // namespace
}  // namespace quorvex
