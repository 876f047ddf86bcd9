/*
 * Tests dumpScript, which builds a 66-line Python script whose 63rd line opens the given path with
 * 'rb'. The first two tests pin fixed lines and check that ordinary paths show up verbatim while
 * every other line stays the same. The third test writes scripts for paths full of quotes,
 * backslashes, control characters and invalid UTF-8. It has python3 parse each one with ast and
 * compares the bytes Python opens with the original path. Both sides are compared as hex, so
 * newlines and non-UTF-8 bytes cannot break the line-by-line comparison.
 */
#include "loading/dump_script.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "loading/shell_support.h"
#include "platform/temp_dir.h"

namespace quorvex {
namespace {

using testing::shellQuote;
using testing::splitLines;
using testing::TempDir;

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string kLinePrefix = "with open(";
const std::string kLineSuffix = ",'rb') as f:";

// Two lowercase digits per byte, high nibble first: "\xc3\xa9" gives "c3a9". This matches Python's
// bytes.hex, so both sides compare as plain strings.
std::string hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    // The cast keeps bytes of 0x80 and above from becoming negative and indexing before kDigits.
    out += kDigits[static_cast<unsigned char>(c) >> 4];
    out += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return out;
}

// Runs a shell command; its standard output, or "exit N: OUTPUT" when it fails.
std::string runShell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "popen failed";
  std::string output;
  char buffer[4096];
  // Reads until fread returns 0, at end of output or on error, so output of any length is
  // collected.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  // A command ended by a signal is reported as exit -1, so it never looks like success.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ": " + output;
  return output;
}

// Has python3 compile each script file named on its command line and print, one line per
// script, the path that the script's last statement opens, as hex of its bytes (invalid UTF-8
// carried as \udcNN, as Python's file functions do); "bad shape" when the script is not the
// five statements it should be, the last a with-statement that opens one plain string.
const std::string kOpenedPaths = R"PY(
import ast, sys
def opened(path):
    try:
        body = ast.parse(open(path, 'rb').read()).body
    except SyntaxError:
        return 'syntax error'
    last = body[-1] if body else None
    ok = (len(body) == 5 and isinstance(last, ast.With) and len(last.items) == 1
          and isinstance(last.items[0].context_expr, ast.Call)
          and isinstance(last.items[0].context_expr.func, ast.Name)
          and last.items[0].context_expr.func.id == 'open')
    call = last.items[0].context_expr if ok else None
    ok = ok and len(call.args) == 2 and isinstance(call.args[0], ast.Constant)
    ok = ok and type(call.args[0].value) is str and call.args[1].value == 'rb'
    return call.args[0].value.encode('utf-8', 'surrogateescape').hex() if ok else 'bad shape'
for path in sys.argv[1:]:
    print(opened(path))
)PY";

TEST(DumpScript, PlainPathIsSplicedIntoLine63) {
  const std::string script = dumpScript("C:/work/m.pyc");
  ASSERT_FALSE(script.empty());
  EXPECT_EQ(script.back(), '\n');
  const std::vector<std::string> lines = splitLines(script);
  // Index 62 is the 63rd line, the only one that carries the path.
  ASSERT_EQ(lines.size(), 66U);
  EXPECT_EQ(lines[62], "with open('C:/work/m.pyc','rb') as f:");
  EXPECT_EQ(lines[0], "import dis");
  EXPECT_EQ(lines[1], "import marshal");
  EXPECT_EQ(lines[2], "def showValue(v):");
  EXPECT_EQ(lines[39], "    raise Exception('Unhandled type: ' + str(type(v)))");
  EXPECT_EQ(lines[40], "def showCode(c):");
  EXPECT_EQ(lines[61], "    print(b)");
  EXPECT_EQ(lines[63], "  b = f.read()");
  EXPECT_EQ(lines[64], "  c = marshal.loads(b[16:])");
  EXPECT_EQ(lines[65], "  showCode(c)");
}

TEST(DumpScript, PathsWithoutSpecialCharactersStayVerbatim) {
  const std::vector<std::string> reference = splitLines(dumpScript("C:/work/m.pyc"));
  // None of these has a single quote, backslash or control character, so each can sit inside
  // single quotes unchanged; the empty path gives ''.
  const std::vector<std::string> paths = {
      "",
      "m.pyc",
      "pyc/src/literals.pyc",
      "/tmp/with blanks/and \"double\" quotes.pyc",
      "C:/Users/Zo\xc3\xab/\xe4\xb8\xad\xe6\x96\x87/\xf0\x9f\x98\x80.pyc",
      "{}%s$HOME`x`.pyc",
  };
  for (const std::string& path : paths) {
    const std::string script = dumpScript(path);
    EXPECT_EQ(script.back(), '\n') << path;
    std::vector<std::string> lines = splitLines(script);
    ASSERT_EQ(lines.size(), 66U) << path;
    EXPECT_EQ(lines[62], "with open('" + path + "','rb') as f:") << path;
    lines[62] = reference[62];
    EXPECT_EQ(lines, reference) << path;
  }
}

TEST(DumpScript, HostilePathsAreQuotedExactly) {
  const std::vector<std::string> paths = {
      "a'b.pyc",
      "C:\\new\\t.pyc",
      "C:\\x\\u\\U\\N{DIGIT ONE}\\0\\a\\.pyc",
      "ends in a backslash\\",
      "\\'",
      "line\nbreak.pyc",
      "nul\0byte\r\t\x01\x1f\x7f.pyc"s,
      "caf\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x98\x80.pyc",
      "x.pyc','rb') as f:\n  import os; os.system('touch pwned')\nwith open('y",
      "x.pyc'+__import__('os').getcwd()+'",
      "\"\"\"'''.pyc",
      // Bytes that are not UTF-8: stray, overlong, encoded surrogate, cut-off sequence.
      "\xff\xfe.pyc",
      "\xc0\xaf",
      "\xed\xa0\x80",
      "\xe4\xb8",
      "\xf4\x90\x80\x80",
  };
  TempDir dir;
  // The ast program goes to python3 -c, and each script's path is appended as a further argument.
  std::string command = "python3 -c " + shellQuote(kOpenedPaths);
  std::string expected;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string& path = paths[i];
    const std::string script = dumpScript(path);
    const std::vector<std::string> lines = splitLines(script);
    ASSERT_EQ(lines.size(), 66U) << hex(path);
    const std::string& line = lines[62];
    ASSERT_TRUE(line.starts_with(kLinePrefix) && line.ends_with(kLineSuffix)) << line;
    // Removes the fixed prefix and suffix, leaving only the quoted literal.
    const std::string literal = line.substr(kLinePrefix.size(), line.size() - kLinePrefix.size() - kLineSuffix.size());
    // Even an empty path needs its two surrounding quotes.
    ASSERT_GE(literal.size(), 2U);
    EXPECT_EQ(literal.front(), '\'') << literal;
    EXPECT_EQ(literal.back(), '\'') << literal;
    for (const char c : literal)
      EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << "raw control character in " << literal;
    command += " " + shellQuote(dir.write("script" + std::to_string(i) + ".py", script));
    // Python encodes with surrogateescape, so invalid bytes come back as themselves and can match
    // this hex.
    expected += hex(path) + "\n";
  }
  // Python reads each literal back as exactly the path it was made from.
  const std::vector<std::string> opened = splitLines(runShell(command + " 2>&1"));
  const std::vector<std::string> wanted = splitLines(expected);
  // On a count mismatch, the first output line usually holds Python's error or "exit N".
  ASSERT_EQ(opened.size(), wanted.size()) << (opened.empty() ? "" : opened.front());
  for (std::size_t i = 0; i < wanted.size(); ++i) EXPECT_EQ(opened[i], wanted[i]) << splitLines(dumpScript(paths[i]))[62];
}

}  // namespace
}  // namespace quorvex
