/*
 * Tests finding a Python interpreter, setting its I/O encoding and loading a code object through
 * it. Small shell scripts in a temporary directory stand in for interpreters. PATH and
 * PYTHONIOENCODING are set through ScopedEnv for the length of a scope. Each outcome is compared
 * as one string: a shown code object on success, or the failure text. Where an expected text holds
 * "{}", the program's path is put in its place.
 */
#include "loading/call_python.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/textual_form.h"
#include "loading/dump_parser.h"
#include "loading/dump_script.h"
#include "loading/failure_outcome.h"
#include "platform/temp_dir.h"

namespace quorvex {
namespace {

using testing::outcome;
using testing::ScopedEnv;
using testing::TempDir;

// The exact failure text when no runnable candidate is on PATH; several tests compare against it.
const std::string kNotFound =
    "fail: findPython: Python was not found. @ Language.Python.Decompile.CallPython:26:14";
// What the output of kPrintEmptyCode parses to: a code object with all nine header numbers zero
// and every list empty.
const std::string kEmptyCode =
    "Code {flags = 0, argCount = 0, kwCount = 0, names = [], vars = [], cell = [], free = [], consts = [], "
    "insts = []}";
// A shell command printing a code object's nine header lines, all 0.
const std::string kPrintEmptyCode = "printf '0\\n0\\n0\\n0\\n0\\n0\\n0\\n0\\n0\\n'";

// A null interpreter makes loadCodeObject search PATH. Success and failure both come back as one
// string, so a row compares a single value.
std::string load(const std::optional<std::string>& interpreter, const std::string& pyc = "m.pyc") {
  return outcome([&] { return show(loadCodeObject(interpreter, pyc)); });
}

TEST(FindPython, FirstCandidateFoundWinsWhateverItsDirectory) {
  TempDir dir;
  dir.script("one/python", "true");
  dir.script("two/python3", "true");
  dir.script("three/python3.7", "true");
  dir.script("three/python", "true");
  // Left not runnable, so the directory four has a python3 that must be passed over.
  dir.write("four/python3", "not executable", false);
  struct Row {
    std::string path;
    std::string expected;
  };
  // Names are tried in the order python3.7, python3, python, and each name is searched through the
  // whole PATH before the next. With one:two:three, three/python3.7 wins even though one comes
  // first and holds python. With four:one, the non-runnable four/python3 is skipped, so one/python
  // is found.
  const std::vector<Row> rows = {
      {dir / "one", dir / "one/python"},
      {dir / "one" + ":" + dir / "two", dir / "two/python3"},
      {dir / "two" + ":" + dir / "one", dir / "two/python3"},
      {dir / "one" + ":" + dir / "two" + ":" + dir / "three", dir / "three/python3.7"},
      {dir / "four" + ":" + dir / "one", dir / "one/python"},
      {dir / "four", kNotFound},
      {dir / "nowhere", kNotFound},
  };
  for (const auto& row : rows) {
    // PATH holds only this row's directories, and only for this iteration.
    ScopedEnv path("PATH", row.path);
    EXPECT_EQ(outcome([] { return findPython(); }), row.expected) << row.path;
  }
}

TEST(SetPythonIOEncoding, ReplacesAnyValue) {
  ScopedEnv encoding("PYTHONIOENCODING", "latin-1");
  // The existing value is overwritten, not only set when absent.
  setPythonIOEncoding();
  EXPECT_STREQ(std::getenv("PYTHONIOENCODING"), "UTF-8");
}

TEST(LoadCodeObject, InterpreterOutcomes) {
  TempDir dir;
  struct Row {
    std::string what;
    std::string body;  // of the stand-in interpreter; empty: no such program
    std::string expected;
  };
  // The expected texts show the rules. Any nonzero exit status, or a signal (kill -9 reports as
  // exit -9), fails the load even after a good dump, and it outranks a parse fault. Lines after a
  // complete code object are ignored.
  const std::vector<Row> rows = {
      {"a dump", kPrintEmptyCode, kEmptyCode},
      {"lines after the code object", kPrintEmptyCode + "; echo extra; echo lines", kEmptyCode},
      {"empty output", "exit 0", "fail: parseCode: No more data. @ Language.Python.Decompile.CallPython:52:15"},
      {"truncated dump", "printf '64\\n0\\n0\\n'",
       "fail: parseCode: No more data. @ Language.Python.Decompile.CallPython:52:15"},
      {"unreadable number", "printf 'x\\n0\\n0\\n0\\n0\\n0\\n0\\n0\\n0\\n'", "fail: Prelude.read: no parse"},
      {"exit 1", "exit 1", "fail: readCreateProcess: {} (exit 1): failed"},
      {"exit status before a fault of the dump", "printf 'x\\n'; exit 2", "fail: readCreateProcess: {} (exit 2): failed"},
      // The output is parsed as it comes: a fault met while the interpreter still runs waits
      // for its exit status, which tells.
      {"exit status after a fault met early", "printf 'x\\n0\\n0\\n0\\n0\\n0\\n0\\n0\\n0\\n'; sleep 0.2; exit 3",
       "fail: readCreateProcess: {} (exit 3): failed"},
      {"a dump whose parse ends before the interpreter", kPrintEmptyCode + "; sleep 0.2; echo more", kEmptyCode},
      {"exit status even with a good dump", kPrintEmptyCode + "; exit 255", "fail: readCreateProcess: {} (exit 255): failed"},
      {"killed by a signal", kPrintEmptyCode + "; kill -9 $$", "fail: readCreateProcess: {} (exit -9): failed"},
      {"the environment", "[ \"$PYTHONIOENCODING\" = UTF-8 ] && " + kPrintEmptyCode, kEmptyCode},
      {"no such program", "", "fail: {}: readCreateProcess: does not exist (No such file or directory)"},
  };
  // A value other than UTF-8, so the environment row prints its dump only if loadCodeObject sets
  // the encoding before starting the child.
  ScopedEnv encoding("PYTHONIOENCODING", "ascii");
  int n = 0;
  for (const auto& row : rows) {
    // A counter gives each script its own name so rows do not overwrite one another. An empty body
    // names a path that is never created.
    std::string program = row.body.empty() ? dir / "missing" : dir.script("python" + std::to_string(n++), row.body);
    std::string expected = row.expected;
    // Only the first "{}" is replaced; no expected string holds more than one.
    if (auto at = expected.find("{}"); at != std::string::npos) expected.replace(at, 2, program);
    EXPECT_EQ(load(program), expected) << row.what;
  }
}

TEST(LoadCodeObject, WritesTheWholeScriptForThePath) {
  TempDir dir;
  std::string received = dir / "received";
  std::string program = dir.script("python", "cat > '" + received + "'; " + kPrintEmptyCode);
  // A space, non-ASCII letters and a quote in the path check that it reaches the script unchanged.
  const std::string pyc = "some dir/ünïcode's.pyc";
  EXPECT_EQ(load(program, pyc), kEmptyCode);
  EXPECT_EQ(testing::readWhole(received), dumpScript(pyc));
}

TEST(LoadCodeObject, SearchesOnlyWhenNoInterpreterIsGiven) {
  TempDir dir;
  // This interpreter prints flags 7, so the result shows which interpreter ran; the given one
  // prints all zeros.
  dir.script("bin/python3", "printf '7\\n0\\n0\\n0\\n0\\n0\\n0\\n0\\n0\\n'");
  std::string given = dir.script("given", kPrintEmptyCode);
  {
    ScopedEnv path("PATH", dir / "bin");
    std::string found = kEmptyCode;
    // Nine is the length of "flags = 0".
    found.replace(found.find("flags = 0"), 9, "flags = 7");
    EXPECT_EQ(load(std::nullopt), found);
  }
  {
    // No interpreter on this PATH, so loading can only succeed with the given program.
    ScopedEnv path("PATH", dir / "nowhere");
    ScopedEnv encoding("PYTHONIOENCODING", "ascii");
    EXPECT_EQ(load(given), kEmptyCode);
    EXPECT_EQ(load(std::nullopt), kNotFound);
    // The encoding is set before the search, even when the search fails.
    EXPECT_STREQ(std::getenv("PYTHONIOENCODING"), "UTF-8");
  }
}

TEST(LoadCodeObject, RealModulesThroughTheStandIn) {
  // The stand-in interpreter prints what CPython 3.7 prints for the dump script.
  const std::string corpus = QUORVEX_SOURCE_DIR "/tests/corpus";
  const std::string standin = QUORVEX_SOURCE_DIR "/tools/python37-standin";
  for (const char* name : {"assign", "functions"}) {
    std::string expected = show(parseCode(DumpLines::split(testing::readWhole(corpus + "/dump/src/" + name + ".dump"))).value);
    EXPECT_EQ(load(standin, corpus + "/pyc/src/" + name + ".pyc"), expected) << name;
  }
}

}  // namespace
}  // namespace quorvex
