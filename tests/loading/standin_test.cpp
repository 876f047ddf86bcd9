// The Python 3.7 stand-in (tools/python37-standin) run with the dump script: on the corpus it
// must print exactly what CPython 3.7 printed, and on bad files it must fail as 3.7 does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "loading/dump_script.h"
#include "loading/shell_support.h"
#include "platform/temp_dir.h"

namespace quorvex {
namespace {

using testing::shellQuote;
using testing::splitLines;
using testing::TempDir;

namespace fs = std::filesystem;

// All corpus and tool paths hang off the source tree, which is fixed at build time.
const fs::path kSourceDir = QUORVEX_SOURCE_DIR;
const fs::path kCorpus = kSourceDir / "tests/corpus";
const fs::path kStandin = kSourceDir / "tools/python37-standin";

// Reads in binary so line ends are compared byte for byte. A missing file gives an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement, before any run reads the
// file.
void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

struct StandinRun {
  int status;  // the exit status, or -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// The interpreter that "python3" starts, found once: going through a launcher such as a
// version manager's shim on every run would make the runs several times slower.
const std::string& python3() {
  // A function-local static, so the query runs once per test process. If it prints nothing, the
  // plain name python3 is left to the shell.
  static const std::string path = [] {
    std::string found;
    if (FILE* pipe = popen("python3 -c 'import sys; print(sys.executable)'", "r")) {
      char buffer[4096];
      for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) found.append(buffer, n);
      pclose(pipe);
    }
    while (!found.empty() && (found.back() == '\n' || found.back() == '\r')) found.pop_back();
    return found.empty() ? std::string("python3") : found;
  }();
  return path;
}

// Runs the stand-in under python3 in workDir, with script on its standard input, as the
// loader runs the interpreter.
StandinRun runStandin(const std::string& script, const fs::path& workDir) {
  TempDir temp;
  const fs::path scriptFile = temp / "script.py";
  const fs::path outFile = temp / "out";
  const fs::path errFile = temp / "err";
  writeFile(scriptFile, script);
  // Each path is single-quoted so that directories with spaces survive the shell. PYTHONIOENCODING
  // makes the interpreter write UTF-8 whatever the locale, as the expected é line in the values
  // test requires.
  const std::string command = "cd " + shellQuote(workDir.string()) + " && PYTHONIOENCODING=UTF-8 " +
                              shellQuote(python3()) + " " + shellQuote(kStandin.string()) + " < " + shellQuote(scriptFile.string()) + " > " +
                              shellQuote(outFile.string()) + " 2> " + shellQuote(errFile.string());
  const int status = std::system(command.c_str());
  // std::system returns a wait status, so the exit code is unpacked from it, and a run ended by a
  // signal becomes -1. The output and error files are read even when the run fails.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(outFile), readFile(errFile)};
}

// Reads a dump and writes it back with the elements of every frozenset in sorted order, so
// that two dumps that differ only in frozenset iteration order come out the same.
class DumpCanon {
 public:
  explicit DumpCanon(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // Parses exactly one code object from the start, then appends every later line unchanged, so
  // extra lines at the end still make two dumps differ.
  std::vector<std::string> canonical() {
    std::vector<std::string> out;
    code(out);
    out.insert(out.end(), lines_.begin() + static_cast<std::ptrdiff_t>(pos_), lines_.end());
    return out;
  }

 private:
  // Every read goes through here, so a dump that stops inside a code object throws instead of
  // reading past the end.
  const std::string& next() {
    if (pos_ >= lines_.size()) throw std::runtime_error("the dump ends early");
    return lines_[pos_++];
  }

  // The count line is copied to the output before it is checked, and only a non-empty run of
  // decimal digits counts. The text of a bad line goes into the exception.
  std::size_t count(std::vector<std::string>& out) {
    const std::string& line = next();
    out.push_back(line);
    if (line.empty() || !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
      throw std::runtime_error("not a count at line " + std::to_string(pos_) + ": " + line);
    return std::stoul(line);
  }

  void copy(std::size_t n, std::vector<std::string>& out) {
    for (std::size_t i = 0; i < n; ++i) out.push_back(next());
  }

  void code(std::vector<std::string>& out) {
    copy(3, out);
    std::size_t names = 0;
    for (int i = 0; i < 4; ++i) names += count(out);
    const std::size_t consts = count(out);
    const std::size_t bytes = count(out);
    copy(names, out);
    for (std::size_t i = 0; i < consts; ++i) value(out);
    copy(bytes, out);
  }

  // A keyword line comes first. A code keyword recurses, none and ellipsis carry nothing more, and
  // a tuple is a count followed by that many values. Any other keyword is followed by exactly one
  // line.
  void value(std::vector<std::string>& out) {
    const std::string keyword = next();
    out.push_back(keyword);
    if (keyword == "code") {
      code(out);
    } else if (keyword == "none" || keyword == "ellipsis") {
    } else if (keyword == "tuple") {
      for (std::size_t i = count(out); i > 0; --i) value(out);
    } else if (keyword == "frozenset") {
      // Each element is read into its own list of lines, so the element's whole text, however
      // nested, moves as one unit when sorted.
      std::vector<std::vector<std::string>> elements(count(out));
      for (auto& element : elements) value(element);
      // Sorts the lists of lines lexicographically. Because value recurses, any frozenset inside
      // an element is already canonical when this sort compares it.
      std::sort(elements.begin(), elements.end());
      for (const auto& element : elements) out.insert(out.end(), element.begin(), element.end());
    } else {
      out.push_back(next());
    }
  }

  std::vector<std::string> lines_;
  std::size_t pos_ = 0;
};

// "" when the two dumps are the same up to frozenset order, else where they first differ.
std::string dumpDifference(const std::string& actual, const std::string& expected) {
  // Equal texts need no parsing, which also lets two identical dumps compare equal even if they
  // would not parse.
  if (actual == expected) return "";
  std::vector<std::string> got;
  std::vector<std::string> want;
  // A malformed dump on either side makes the exception text the reported difference.
  try {
    got = DumpCanon(splitLines(actual)).canonical();
    want = DumpCanon(splitLines(expected)).canonical();
  } catch (const std::exception& e) {
    return e.what();
  }
  // splitLines gives the same lines whether or not the text ends in a line feed, so the last
  // characters are compared here. Both texts are non-empty at this point, because an empty one
  // fails to parse above.
  if (actual.empty() != expected.empty() || actual.back() != expected.back()) return "the final line feed differs";
  // Passing both ends makes a shorter canonical dump show as <end> instead of reading past it.
  const auto [g, w] = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
  if (g == got.end() && w == want.end()) return "";
  // The index is one-based and counts canonical lines, which after sorting may not line up with
  // lines in the raw output.
  const auto index = std::to_string(g - got.begin() + 1);
  return "canonical line " + index + ": got " + (g == got.end() ? "<end>" : *g) + ", want " +
         (w == want.end() ? "<end>" : *w);
}

// A three-element frozenset of 'a', (1,) and 'b' compares equal in any order. A changed element, a
// reordered tuple, a cut dump and an extra trailing line all differ.
TEST(DumpCanon, ComparesFrozensetsAsSets) {
  const std::string dump =
      "64\n0\n0\n0\n0\n0\n0\n2\n2\nfrozenset\n3\nstr\n'a'\ntuple\n1\nint\n1\nstr\n'b'\nnone\n100\n0\n";
  const std::string reordered =
      "64\n0\n0\n0\n0\n0\n0\n2\n2\nfrozenset\n3\nstr\n'b'\nstr\n'a'\ntuple\n1\nint\n1\nnone\n100\n0\n";
  const std::string changed =
      "64\n0\n0\n0\n0\n0\n0\n2\n2\nfrozenset\n3\nstr\n'b'\nstr\n'c'\ntuple\n1\nint\n1\nnone\n100\n0\n";
  const std::string tupleReordered =
      "64\n0\n0\n0\n0\n0\n0\n2\n2\ntuple\n3\nstr\n'b'\nstr\n'a'\ntuple\n1\nint\n1\nnone\n100\n0\n";
  const std::string tupleDump =
      "64\n0\n0\n0\n0\n0\n0\n2\n2\ntuple\n3\nstr\n'a'\nstr\n'b'\ntuple\n1\nint\n1\nnone\n100\n0\n";
  EXPECT_EQ(dumpDifference(reordered, dump), "");
  EXPECT_NE(dumpDifference(changed, dump), "");
  EXPECT_NE(dumpDifference(tupleReordered, tupleDump), "");
  // Dropping the final 0 and its line feed leaves the byte section one line short, so parsing
  // fails.
  EXPECT_NE(dumpDifference(dump.substr(0, dump.size() - 2), dump), "");
  // canonical keeps the extra line after the code object, so the two line lists differ in length.
  EXPECT_NE(dumpDifference(dump + "1\n", dump), "");
}

// ---------------------------------------------------------------------------------------------
// The corpus: every module, dumped by the stand-in, as CPython 3.7 dumped it.

struct CorpusFile {
  std::string group;
  std::string name;
};

// Each .pyc file under pyc/src and pyc/stress becomes one case. A missing group directory is
// skipped here and reported by the test below.
std::vector<CorpusFile> corpusFiles() {
  std::vector<CorpusFile> files;
  for (const std::string group : {"src", "stress"}) {
    const fs::path dir = kCorpus / "pyc" / group;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".pyc") files.push_back({group, entry.path().stem().string()});
  }
  // Directory iteration order is unspecified, so cases are sorted by group/name to keep test order
  // and test names stable.
  std::sort(files.begin(), files.end(),
            [](const CorpusFile& a, const CorpusFile& b) { return a.group + "/" + a.name < b.group + "/" + b.name; });
  return files;
}

// Guards the parameterised suite, which would otherwise run zero cases for an empty or missing
// group. It also checks that every module has its expected dump file.
TEST(StandinCorpus, EveryGroupHasModulesWithDumps) {
  const std::vector<CorpusFile> files = corpusFiles();
  for (const std::string group : {"src", "stress"})
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const CorpusFile& f) { return f.group == group; }))
        << group;
  for (const CorpusFile& file : files)
    EXPECT_TRUE(fs::exists(kCorpus / "dump" / file.group / (file.name + ".dump"))) << file.group << "/" << file.name;
}

class StandinCorpus : public ::testing::TestWithParam<CorpusFile> {};

TEST_P(StandinCorpus, DumpsAsPython37Does) {
  const CorpusFile& file = GetParam();
  // The run changes into kCorpus, so the script names the module relative to that directory.
  const StandinRun run = runStandin(dumpScript("pyc/" + file.group + "/" + file.name + ".pyc"), kCorpus);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string expected = readFile(kCorpus / "dump" / file.group / (file.name + ".dump"));
  // Without this check, an empty or missing expected file would match an empty output.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(dumpDifference(run.out, expected), "");
}

INSTANTIATE_TEST_SUITE_P(Corpus, StandinCorpus, ::testing::ValuesIn(corpusFiles()),
                         [](const ::testing::TestParamInfo<CorpusFile>& info) {
                           // Test names join group and module with an underscore, such as
                           // src_realistic.
                           return info.param.group + "_" + info.param.name;
                         });

// ---------------------------------------------------------------------------------------------
// Serialised Python 3.7 data made by hand.

std::string le32(std::int32_t value) {
  // Writes the value as four little-endian bytes, low byte first. It goes through uint32 so
  // negatives keep their two's complement bits; for example, 1 becomes 01 00 00 00.
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
  return out;
}

// Marshal framing is a type letter, a four-byte length and the raw bytes. pyStr uses the same
// frame with the str letter and UTF-8 text.
std::string pyBytes(const std::string& bytes) { return "s" + le32(static_cast<std::int32_t>(bytes.size())) + bytes; }
std::string pyStr(const std::string& utf8) { return "u" + le32(static_cast<std::int32_t>(utf8.size())) + utf8; }
// The tuple items must already be serialised; only the count is added in front.
std::string pyTuple(const std::vector<std::string>& items) {
  std::string out = "(" + le32(static_cast<std::int32_t>(items.size()));
  for (const std::string& item : items) out += item;
  return out;
}
// A back-reference, by index, to an object registered earlier in the same stream.
std::string pyRef(std::int32_t index) { return "r" + le32(index); }

// The defaults give a plain module code object whose constants tuple holds only the marshal None
// marker N, with no names and no cell variables. Each test overrides single fields.
struct CodeData {
  std::string typeCode = "c";
  std::int32_t flags = 0;
  std::string consts = pyTuple({"N"});
  std::vector<std::string> names;
  std::vector<std::string> cellvars;
};

// A module code object ("return None"), as 3.7 serialises it, behind a 16-byte header.
std::string pycWith(const CodeData& code) {
  // Fields follow the marshal order for a code object. That is four 32-bit counts with 1 in the
  // last, the flags, the code bytes, the constants and the names. Then come two empty tuples, the
  // cell variables, the file name, the name, the first line number and an empty line table.
  return std::string(16, '\0') + code.typeCode + le32(0) + le32(0) + le32(0) + le32(1) + le32(code.flags) +
         pyBytes(std::string("d\0S\0", 4)) + code.consts + pyTuple(code.names) + pyTuple({}) + pyTuple({}) +
         pyTuple(code.cellvars) + pyStr("m.py") + pyStr("<module>") + le32(1) + pyBytes("");
}

TEST(StandinValues, PrintsAsPython37) {
  // 1000 digits of 15 bits, all ones: 2**15000 - 1, longer than newer Pythons print by default.
  std::string bigLong = "l" + le32(1000);
  for (int i = 0; i < 1000; ++i) bigLong += "\xff\x7f";
  CodeData code;
  code.consts = pyTuple({
      "\xfa" + std::string("\x01", 1) + "x",  // short ASCII 'x', registered as reference 0
      pyStr("\xf0\x9f\xa9\xb0"),               // U+1FA70, assigned after Unicode 11
      bigLong,
      "l" + le32(0),                            // a long without digits
      "a" + le32(1) + "\xe9",                   // ASCII data taken byte for byte (Latin-1)
      "f\x05" "1e500",                          // old text float, too large: inf
      "y" + std::string("\0\0\0\0\0\0\xf8\x3f\0\0\0\0\0\0\0\xc0", 16),  // (1.5-2j)
      ")\x02TF",
  });
  // The only name is a back-reference to the 'x' registered first, so references are resolved
  // among names as well as constants; it prints as x.
  code.names = {pyRef(0)};
  TempDir dir;
  writeFile(dir / "m.pyc", pycWith(code));
  const StandinRun run = runStandin(dumpScript("m.pyc"), dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = splitLines(run.out);
  ASSERT_EQ(lines.size(), 34U) << run.out;
  // Index 15 holds the big integer, after 9 header lines, the name line, two str constants of two
  // lines each and the int keyword.
  const std::string digits = lines[15];
  // 2**15000 - 1 has floor(15000 × log10 2) + 1 digits, which is 4516, since 15000 × 0.30103 ≈
  // 4515.45.
  EXPECT_EQ(digits.size(), 4516U);
  EXPECT_TRUE(digits.starts_with("28179608796313976374")) << digits.substr(0, 20);
  EXPECT_TRUE(digits.ends_with("09375")) << digits.substr(digits.size() - 5);
  // Replaced after its own checks, so the whole output can be compared in one expectation.
  lines[15] = "<digits>";
  const std::vector<std::string> expected = {
      "64",  // CO_NOFREE set, as 3.7 does for a code object without cell or free variables
      "0", "0", "1", "0", "0", "0", "8", "4", "x",
      "str", "'x'",
      "str", "'\\U0001fa70'",
      "int", "<digits>",
      "int", "-0",
      "str", "'\xc3\xa9'",
      "float", "inf",
      "complex", "(1.5-2j)",
      "tuple", "2", "bool", "True", "bool", "False",
      "100", "0", "83", "0",
  };
  EXPECT_EQ(lines, expected);
}

// Flags 0x40 together with a cell variable makes the dump print flags 0. So the no-free bit is
// cleared when cells exist, the reverse of the 64 printed in the test above.
TEST(StandinValues, ClearsNoFreeFlagOfCodeWithCells) {
  CodeData code;
  code.flags = 0x40;
  code.cellvars = {pyStr("x")};
  TempDir dir;
  writeFile(dir / "m.pyc", pycWith(code));
  const StandinRun run = runStandin(dumpScript("m.pyc"), dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0\n0\n0\n0\n0\n1\n0\n1\n4\nx\nnone\n100\n0\n83\n0\n");
}

// ---------------------------------------------------------------------------------------------
// Files that 3.7 cannot dump: a non-zero exit and the reason on standard error.

TEST(StandinFailures, BadFilesFailWithTraceback) {
  // A real module gives realistic bytes to cut at several points. The size check keeps the half
  // and one-byte-short cuts apart from the header-only cuts.
  const std::string module = readFile(kCorpus / "pyc/src/realistic.pyc");
  ASSERT_GT(module.size(), 100U);
  CodeData surrogateName;
  surrogateName.names = {pyStr("a\xed\xb2\x80")};  // a lone surrogate, which UTF-8 cannot carry
  CodeData selfReference;
  selfReference.typeCode = "\xe3";  // a code object registered for references
  selfReference.consts = pyTuple({pyRef(0)});
  CodeData listConstant;
  // A list of zero items, a kind of constant that the dump script reports as unhandled.
  listConstant.consts = pyTuple({"[" + le32(0)});
  struct Row {
    std::string what;
    std::string content;
    std::string reason;  // expected on standard error
  };
  const std::vector<Row> rows = {
      {"empty file", "", "EOFError"},
      {"shorter than the header", module.substr(0, 10), "EOFError"},
      {"header only", module.substr(0, 16), "EOFError: EOF read where object expected"},
      {"cut after the header", module.substr(0, 17), "EOFError"},
      {"cut in half", module.substr(0, module.size() / 2), "EOFError: marshal data too short"},
      {"one byte short", module.substr(0, module.size() - 1), "EOFError: marshal data too short"},
      {"source text", readFile(kCorpus / "src/realistic.py"), "Error"},
      {"an integer, not code", std::string(16, '\0') + "i" + le32(7), "AttributeError"},
      {"unknown type code", std::string(16, '\0') + "?", "ValueError: bad marshal data (unknown type code)"},
      {"reference to the code being read", pycWith(selfReference),
       "ValueError: bad marshal data (invalid reference)"},
      {"name with a lone surrogate", pycWith(surrogateName), "UnicodeEncodeError"},
      {"constant of an unhandled kind", pycWith(listConstant), "Exception: Unhandled type: <class 'list'>"},
  };
  TempDir dir;
  for (const Row& row : rows) {
    writeFile(dir / "m.pyc", row.content);
    const StandinRun run = runStandin(dumpScript("m.pyc"), dir.path());
    EXPECT_NE(run.status, 0) << row.what;
    // Every failure must come from Python itself as a traceback, not from the shell.
    EXPECT_TRUE(run.err.starts_with("Traceback (most recent call last):\n")) << row.what << ": " << run.err;
    // Only a substring is required, so the message may carry more detail after the exception name.
    EXPECT_NE(run.err.find(row.reason), std::string::npos) << row.what << ": " << run.err;
  }
  // The script names a file that does not exist in dir, which must give a non-zero exit and
  // FileNotFoundError.
  const StandinRun missing = runStandin(dumpScript("no such file.pyc"), dir.path());
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.err.find("FileNotFoundError"), std::string::npos) << missing.err;
}

// An integer among the names stops the interpreter with a fatal error instead of a traceback,
// before anything is printed.
TEST(StandinFailures, NonStringNameStopsTheProcess) {
  CodeData code;
  code.names = {"i" + le32(1)};
  TempDir dir;
  writeFile(dir / "m.pyc", pycWith(code));
  const StandinRun run = runStandin(dumpScript("m.pyc"), dir.path());
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("Fatal Python error: non-string found in code slot\n")) << run.err;
}

}  // namespace
}  // namespace quorvex
