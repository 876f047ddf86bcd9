// Hostile input through the built program: whatever it gets (a bad or strange .pyc, an
// interpreter that misbehaves, input nested or repeated far past what people write), it ends
// with the decompiled text (exit 0, nothing on standard error) or with one failure report
// (exit 1, standard output empty): never a crash, a sanitizer report or a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../fuzz/bytecode_frame.h"
#include "common/failure.h"
#include "loading/instruction_normaliser.h"
#include "loading/opcode.h"
#include "program/binary_run.h"

namespace quorvex {
namespace {

using testing::BinaryRun;
using testing::readWhole;
using testing::runBinary;
using testing::TempDir;

const std::string kSourceDir = QUORVEX_SOURCE_DIR;
const std::string kStandin = kSourceDir + "/tools/python37-standin";
const std::string kAssignPyc = kSourceDir + "/tests/corpus/pyc/src/assign.pyc";

// ---------------------------------------------------------------------------------------------
// Reports.

std::string exitReport(const std::string& interpreter, int status) {
  return "quorvex: readCreateProcess: " + interpreter + " (exit " + std::to_string(status) + "): failed\n";
}

std::string checkReport(const std::string& message, const std::string& module, int line, int column) {
  return "quorvex: " + message + "\nCallStack (from HasCallStack):\n  error, called at src\\Language\\Python\\Decompile\\" +
         module + ":" + std::to_string(line) + ":" + std::to_string(column) + " in " + std::string(kPackageId) +
         ":Language.Python.Decompile." + module + "\n";
}

const std::string kNoMoreData = checkReport("parseCode: No more data.", "CallPython", 52, 15);

// What Python 3.7 prints for an uncaught exception in the dump script it read from standard
// input: the frames (script line, function) without source lines, then the exception.
std::string traceback(const std::vector<std::pair<int, std::string>>& frames, const std::string& exception) {
  std::string out = "Traceback (most recent call last):\n";
  for (const auto& [line, function] : frames) {
    out += "  File \"<stdin>\", line " + std::to_string(line) + ", in " + function + "\n";
  }
  return out + exception + "\n";
}

void expectFailure(const BinaryRun& run, const std::string& err) {
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, err);
}

void expectSuccess(const BinaryRun& run, const std::string& out) {
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, out);
}

// ---------------------------------------------------------------------------------------------
// The stand-in, run by the real python3 executable: a launcher shim in front of it (pyenv's)
// would add a second of start-up to every run.

const std::string& python3() {
  static const std::string path = [] {
    std::string found;
    if (FILE* pipe = ::popen("python3 -c 'import sys; print(sys.executable)' 2>/dev/null", "r")) {
      char buffer[4096];
      while (std::fgets(buffer, sizeof buffer, pipe)) found += buffer;
      ::pclose(pipe);
    }
    while (!found.empty() && (found.back() == '\n' || found.back() == '\r')) found.pop_back();
    return found.empty() ? std::string("python3") : found;
  }();
  return path;
}

std::string standinInterpreter(const TempDir& dir) {
  return dir.script("python", "exec '" + python3() + "' '" + kStandin + "'");
}

// ---------------------------------------------------------------------------------------------
// Python 3.7's serialised format, enough to write a module's code object by hand.

std::string int32(std::int32_t n) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * i)) & 0xFF);
  return out;
}

std::string marshalBytes(const std::string& data) { return "s" + int32(static_cast<std::int32_t>(data.size())) + data; }
std::string marshalName(const std::string& text) { return "z" + std::string(1, static_cast<char>(text.size())) + text; }
std::string marshalTuple(const std::vector<std::string>& items) {
  std::string out = "(" + int32(static_cast<std::int32_t>(items.size()));
  for (const auto& item : items) out += item;
  return out;
}

// A module whose code is `x = <constant 0>` (constant 1 is None).
std::string marshalModule(const std::string& constant) {
  const std::string code = {100, 0, 90, 0, 100, 1, 83, 0};
  return "c" + int32(0) + int32(0) + int32(0) + int32(2) + int32(64) + marshalBytes(code) + marshalTuple({constant, "N"}) +
         marshalTuple({marshalName("x")}) + marshalTuple({}) + marshalTuple({}) + marshalTuple({}) + marshalName("m.py") +
         marshalName("<module>") + int32(1) + marshalBytes("");
}

// The 16-byte header of a Python 3.7 .pyc (magic 3394, unchecked hash-based).
const std::string kPyc37Header = std::string("\x42\x0d\x0d\x0a", 4) + std::string(12, '\0');

std::string marshalNestedTuple(int depth) {
  std::string out = marshalTuple({});
  for (int i = 1; i < depth; ++i) out = marshalTuple({out});
  return out;
}

// The source text of a tuple nested depth levels deep: (((),),) for 3.
std::string nestedTupleText(int depth) {
  std::string out = "()";
  for (int i = 1; i < depth; ++i) out = "(" + out + ",)";
  return out;
}

// ---------------------------------------------------------------------------------------------
// .pyc files through the stand-in.

std::string fileBytes(const std::string& path) { return readWhole(path); }

TEST(HostileInput, PycFilesThroughTheStandIn) {
  TempDir dir;
  const std::string interpreter = standinInterpreter(dir);
  const std::string assign = fileBytes(kAssignPyc);
  ASSERT_GT(assign.size(), 100u);
  // A Python 3.8 file of the same module: 3.8's magic, and the code object's extra
  // positional-only argument count after its argument count.
  const std::string python38 = std::string("\x55\x0d\x0d\x0a", 4) + assign.substr(4, 12) + assign.substr(16, 5) +
                               int32(0) + assign.substr(21);
  const std::string intNotCode = kPyc37Header + "i" + int32(5);
  const std::string listConstant = kPyc37Header + marshalModule("[" + int32(1) + "i" + int32(1));
  // Code object, its constants and the tuples: one level past marshal's limit of 2000.
  const std::string pastMarshalDepth = kPyc37Header + marshalModule(marshalNestedTuple(1999));

  const auto at65 = [](const std::string& exception) { return traceback({{65, "<module>"}}, exception); };
  struct Row {
    std::string what;
    std::string name;     // written in the temporary directory, which is the working directory
    std::string content;  // the file's bytes
    std::string err;      // before the report
  };
  const std::vector<Row> rows = {
      {"an empty file", "empty.pyc", "", at65("EOFError: EOF read where object expected")},
      {"a header and nothing else", "header.pyc", assign.substr(0, 16), at65("EOFError: EOF read where object expected")},
      {"a file cut short", "cut.pyc", assign.substr(0, 100), at65("EOFError: marshal data too short")},
      {"a file of Python 3.8", "python38.pyc", python38, at65("ValueError: bad marshal data (unknown type code)")},
      {"constants nested past marshal's depth limit", "deep.pyc", pastMarshalDepth,
       at65("ValueError: recursion limit exceeded")},
      {"a value other than a code object", "int.pyc", intNotCode,
       traceback({{66, "<module>"}, {42, "showCode"}}, "AttributeError: 'int' object has no attribute 'co_flags'")},
      {"a constant of a kind the dump does not print", "list.pyc", listConstant,
       traceback({{66, "<module>"}, {60, "showCode"}, {40, "showValue"}}, "Exception: Unhandled type: <class 'list'>")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    dir.write(row.name, row.content);
    expectFailure(runBinary({{"quorvex", row.name, interpreter}, {}, dir.path()}), row.err + exitReport(interpreter, 1));
  }

  SCOPED_TRACE("a directory");
  std::filesystem::create_directory(dir / "folder.pyc");
  expectFailure(runBinary({{"quorvex", "folder.pyc", interpreter}, {}, dir.path()}),
                traceback({{63, "<module>"}}, "IsADirectoryError: [Errno 21] Is a directory: 'folder.pyc'") +
                    exitReport(interpreter, 1));
}

TEST(HostileInput, PathWithQuotesAndBackslashesDecompiles) {
  TempDir dir;
  const std::string interpreter = standinInterpreter(dir);
  const BinaryRun plain = runBinary({{"quorvex", kAssignPyc, interpreter}});
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_NE(plain.out, "");
  // Quotes of both kinds, backslashes before letters that start escapes, a blank, a tab.
  for (const std::string name : {"it's.pyc", "say \"hi\".pyc", "back\\slash\\n\\x41\\u.pyc", "all ' \" \\ \t of it.pyc"}) {
    SCOPED_TRACE(name);
    dir.write(name, fileBytes(kAssignPyc));
    expectSuccess(runBinary({{"quorvex", name, interpreter}, {}, dir.path()}), plain.out);
    expectSuccess(runBinary({{"quorvex", dir / name, interpreter}}), plain.out);
  }
}

TEST(HostileInput, ConstantsNestedAsDeepAsMarshalAllows) {
  TempDir dir;
  const std::string interpreter = standinInterpreter(dir);
  // 900 levels print through the dump script's recursion; the text comes back whole.
  dir.write("900.pyc", kPyc37Header + marshalModule(marshalNestedTuple(900)));
  expectSuccess(runBinary({{"quorvex", "900.pyc", interpreter}, {}, dir.path()}), "x = " + nestedTupleText(900) + "\n");
  // At marshal's limit the file loads, and the dump script's own recursion (1000 frames, as
  // in Python 3.7) gives up with a traceback: a clear failure, not a crash.
  dir.write("1998.pyc", kPyc37Header + marshalModule(marshalNestedTuple(1998)));
  const BinaryRun run = runBinary({{"quorvex", "1998.pyc", interpreter}, {}, dir.path()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("Traceback (most recent call last):\n")) << run.err.substr(0, 500);
  EXPECT_NE(run.err.find("\nRecursionError: maximum recursion depth exceeded"), std::string::npos);
  EXPECT_TRUE(run.err.ends_with("\n" + exitReport(interpreter, 1))) << run.err.substr(run.err.size() > 500 ? run.err.size() - 500 : 0);
}

// Corpus .pyc files with bytes flipped, inserted, dropped and cut (a fixed seed, so the same
// files every run): the stand-in's 3.7 reader rejects them only as 3.7's marshal does, and the
// program ends each with a text or one report (fuzz/pyc_mutation_check.py; tools/fuzz runs it
// longer with a new seed each time).
TEST(HostileInput, MutatedPycFiles) {
  TempDir dir;
  const std::string command = "'" + python3() + "' '" + kSourceDir + "/fuzz/pyc_mutation_check.py' --seed 37 --count 600 " +
                              "--seconds 600 --every 20 --quorvex '" + QUORVEX_BINARY + "' --keep-dir '" + dir.path() +
                              "' > '" + (dir / "log") + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string log = readWhole(dir / "log");
  EXPECT_EQ(status, 0) << log;
  EXPECT_NE(log.find("pyc mutations: 600 checked (30 through quorvex), 0 failed\n"), std::string::npos) << log;
}

// ---------------------------------------------------------------------------------------------
// Interpreters that misbehave.

// A dump of the module `x = None`.
const std::string kDumpXNone = "64\n0\n0\n1\n0\n0\n0\n1\n8\nx\nnone\n100\n0\n90\n0\n100\n0\n83\n0\n";

std::string printfArgument(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "'";
}

TEST(HostileInput, MisbehavingInterpreters) {
  TempDir dir;
  const std::string dump = "printf " + printfArgument(kDumpXNone);
  // A script longer than a pipe holds: an interpreter that does not read it makes the writes fail.
  const std::string longPath(120000, 'p');
  struct Row {
    std::string what;
    std::string body;  // the interpreter's shell script; {} stands for its own path in the report
    std::string pycPath;
    int status;
    std::string out;
    std::string err;
  };
  const std::vector<Row> rows = {
      {"exits 3 after reading its script and printing part of a dump", "cat >/dev/null; printf '64\\n0\\n'; exit 3",
       "m.pyc", 1, "", exitReport("{}", 3)},
      {"killed by SIGSEGV after printing a whole dump", "cat >/dev/null; " + dump + "; kill -SEGV $$", "m.pyc", 1, "",
       exitReport("{}", -11)},
      {"prints binary garbage", "cat >/dev/null; printf '\\377\\376\\000garbage\\n\\001\\n\\n\\n\\n\\n\\n\\n\\n\\n'",
       "m.pyc", 1, "", "quorvex: Prelude.read: no parse\n"},
      {"exits at once without reading its script or printing", "exit 0", longPath, 1, "", kNoMoreData},
      {"prints a whole dump without reading its script", dump, longPath, 0, "x = None\n", ""},
      {"closes its output at once, then reads its script", "exec 1>&-; cat >/dev/null; exit 0", "m.pyc", 1, "",
       kNoMoreData},
      {"closes its output after part of a dump", "printf '64\\n0\\n0\\n'; exec 1>&-; cat >/dev/null; exit 0", "m.pyc",
       1, "", kNoMoreData},
      {"floods 50 MB behind a whole dump", "cat >/dev/null; " + dump + "; yes 0 | head -c 50000000", "m.pyc", 0,
       "x = None\n", ""},
      {"floods 50 MB behind a whole dump without reading its script", dump + "; yes 0 | head -c 50000000", longPath, 0,
       "x = None\n", ""},
      {"ends its last line without a line feed", "cat >/dev/null; printf " + printfArgument(kDumpXNone.substr(0, kDumpXNone.size() - 1)),
       "m.pyc", 0, "x = None\n", ""},
      // Lines end at the line feed alone here: "64\r" still reads as 64, but "none\r" is no
      // keyword, so the constants and code bytes shift until an opcode 0 turns up.
      {"prints its dump with carriage returns", "cat >/dev/null; printf '64\\r\\n0\\r\\n0\\r\\n1\\r\\n0\\r\\n0\\r\\n0\\r\\n1\\r\\n8\\r\\nx\\r\\nnone\\r\\n100\\r\\n0\\r\\n90\\r\\n0\\r\\n100\\r\\n0\\r\\n83\\r\\n0\\r\\n'",
       "m.pyc", 1, "", checkReport("Invalid Python 3.7 opcode: 0", "OpCode", 253, 10)},
  };
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string program = dir.script("python" + std::to_string(n++), row.body);
    std::string err = row.err;
    if (auto at = err.find("{}"); at != std::string::npos) err.replace(at, 2, program);
    const BinaryRun run = runBinary({{"quorvex", row.pycPath, program}});
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, err);
  }
}

// ---------------------------------------------------------------------------------------------
// Deep and wide input, as a dump printed by a stand-in interpreter: nesting and lengths that a
// Python 3.7 compiler can produce (some only from a syntax tree, past the parser's limits).

// Byte-code with labels; jumps are resolved and EXTENDED_ARG prefixes added as the compiler
// does (as few as the argument needs, repeated until the offsets settle).
class Assembler {
 public:
  Assembler& op(OpCode opcode, std::int64_t argument = 0) {
    steps_.push_back({opcode, argument, "", false});
    return *this;
  }
  Assembler& jump(OpCode opcode, const std::string& label) {
    steps_.push_back({opcode, 0, label, false});
    return *this;
  }
  Assembler& label(const std::string& name) {
    steps_.push_back({OpCode::NOP, 0, name, true});
    return *this;
  }
  Assembler& repeat(std::int64_t times, const std::function<void(Assembler&, std::int64_t)>& add) {
    for (std::int64_t i = 0; i < times; ++i) add(*this, i);
    return *this;
  }

  std::vector<std::uint8_t> bytes() const {
    std::vector<int> widths(steps_.size(), 1);
    for (;;) {
      std::map<std::string, std::int64_t> at;
      std::vector<std::int64_t> offsets(steps_.size());
      std::int64_t offset = 0;
      for (std::size_t i = 0; i < steps_.size(); ++i) {
        offsets[i] = offset;
        if (steps_[i].isLabel) at[steps_[i].target] = offset;
        else offset += 2 * widths[i];
      }
      bool settled = true;
      std::vector<std::uint8_t> out;
      for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        if (s.isLabel) continue;
        std::int64_t argument = s.argument;
        if (!s.target.empty()) {
          argument = at.at(s.target);
          if (isRelativeJump(s.opcode)) argument -= offsets[i] + 2 * widths[i];
        }
        int width = 1;
        for (std::int64_t rest = argument >> 8; rest != 0; rest >>= 8) ++width;
        if (width > widths[i]) {
          widths[i] = width;
          settled = false;
        }
        for (int k = widths[i] - 1; k > 0; --k) {
          out.push_back(static_cast<std::uint8_t>(opCodeNumber(OpCode::EXTENDED_ARG)));
          out.push_back(static_cast<std::uint8_t>((argument >> (8 * k)) & 0xFF));
        }
        out.push_back(static_cast<std::uint8_t>(opCodeNumber(s.opcode)));
        out.push_back(static_cast<std::uint8_t>(argument & 0xFF));
      }
      if (settled) return out;
    }
  }

 private:
  struct Step {
    OpCode opcode;
    std::int64_t argument;
    std::string target;  // the jump's label, or the label's own name
    bool isLabel;
  };
  std::vector<Step> steps_;
};

// One code object as the dump prints it; constants are given as their dump lines.
struct DumpCode {
  int flags = 64;
  std::vector<std::string> names;
  std::vector<std::string> vars;
  std::vector<std::string> consts;
  std::vector<std::uint8_t> code;
};

std::string dumpText(const DumpCode& c) {
  std::string out;
  for (auto n : {c.flags, 0, 0, static_cast<int>(c.names.size()), static_cast<int>(c.vars.size()), 0, 0,
                 static_cast<int>(c.consts.size()), static_cast<int>(c.code.size())}) {
    out += std::to_string(n) + "\n";
  }
  for (const auto& name : c.names) out += name + "\n";
  for (const auto& var : c.vars) out += var + "\n";
  for (const auto& constant : c.consts) out += constant;
  for (auto byte : c.code) out += std::to_string(byte) + "\n";
  return out;
}

const std::string kNone = "none\n";
std::string intConst(int n) { return "int\n" + std::to_string(n) + "\n"; }
std::string strConst(const std::string& text) { return "str\n'" + text + "'\n"; }

// The constant that stands for the next code object in nestedDump.
const std::string kInnerCode = "code\n\x01";

// The dump of code objects nested in one another, outermost first: each but the last holds
// kInnerCode among its constants, which becomes the next one. Built from the pieces around
// each hole, so the text is made once however deep the nesting.
std::string nestedDump(const std::vector<DumpCode>& outerFirst) {
  std::string out;
  std::vector<std::string> afters;
  for (std::size_t i = 0; i < outerFirst.size(); ++i) {
    const std::string text = dumpText(outerFirst[i]);
    const std::size_t hole = text.find('\x01');
    if (i + 1 == outerFirst.size() || hole == std::string::npos) {
      out += text;
      break;
    }
    out += text.substr(0, hole);
    afters.push_back(text.substr(hole + 1));
  }
  for (auto it = afters.rbegin(); it != afters.rend(); ++it) out += *it;
  return out;
}

std::string repeated(const std::string& piece, std::int64_t times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (std::int64_t i = 0; i < times; ++i) out += piece;
  return out;
}

std::string indentation(std::int64_t level) { return std::string(static_cast<std::size_t>(4 * level), ' '); }

// The end of a module: return None (constant `none` at index noneIndex).
void returnNone(Assembler& a, std::int64_t noneIndex) { a.op(OpCode::LOAD_CONST, noneIndex).op(OpCode::RETURN_VALUE); }

struct DeepCase {
  std::string what;
  std::function<std::string()> dump;
  std::function<std::string()> expected;
};

std::vector<DeepCase> deepCases() {
  using O = OpCode;
  std::vector<DeepCase> cases;
  cases.push_back({"200,000 chained additions",
                   [] {
                     Assembler a;
                     a.op(O::LOAD_NAME, 0).repeat(200000, [](Assembler& b, auto) { b.op(O::LOAD_NAME, 0).op(O::BINARY_ADD); });
                     a.op(O::STORE_NAME, 1);
                     returnNone(a, 0);
                     return dumpText({64, {"a", "x"}, {}, {kNone}, a.bytes()});
                   },
                   [] { return "x = a" + repeated(" + a", 200000) + "\n"; }});
  cases.push_back({"a tuple constant nested 1,998 deep (marshal's limit)",
                   [] {
                     std::string tuple = repeated("tuple\n1\n", 1997) + "tuple\n0\n";
                     Assembler a;
                     a.op(O::LOAD_CONST, 0).op(O::STORE_NAME, 0);
                     returnNone(a, 1);
                     return dumpText({64, {"x"}, {}, {tuple, kNone}, a.bytes()});
                   },
                   [] { return "x = " + nestedTupleText(1998) + "\n"; }});
  cases.push_back({"1,000 nested ifs",
                   [] {
                     Assembler a;
                     a.repeat(1000, [](Assembler& b, auto) { b.op(O::LOAD_NAME, 0).jump(O::POP_JUMP_IF_FALSE, "end"); });
                     a.op(O::LOAD_CONST, 0).op(O::STORE_NAME, 1).label("end");
                     returnNone(a, 1);
                     return dumpText({64, {"c", "x"}, {}, {intConst(1), kNone}, a.bytes()});
                   },
                   [] { return "if c" + repeated(" and c", 999) + ":\n    x = 1\n"; }});
  cases.push_back({"100 nested ifs with a statement each (the parser's indentation limit)",
                   [] {
                     Assembler a;
                     a.repeat(100, [](Assembler& b, auto) {
                       b.op(O::LOAD_NAME, 0).jump(O::POP_JUMP_IF_FALSE, "end").op(O::LOAD_CONST, 0).op(O::STORE_NAME, 1);
                     });
                     a.label("end");
                     returnNone(a, 1);
                     return dumpText({64, {"c", "x"}, {}, {intConst(1), kNone}, a.bytes()});
                   },
                   [] {
                     std::string out;
                     for (int i = 0; i < 100; ++i) out += indentation(i) + "if c:\n" + indentation(i + 1) + "x = 1\n";
                     return out;
                   }});
  cases.push_back({"500 nested function definitions",
                   [] {
                     // def f0(): def f1(): ... def f499(): pass, each body defining the next.
                     std::vector<DumpCode> levels = {{64, {"f0"}, {}, {kInnerCode, strConst("f0"), kNone}, {}}};
                     levels.back().code =
                         Assembler().op(O::LOAD_CONST, 0).op(O::LOAD_CONST, 1).op(O::MAKE_FUNCTION, 0).op(O::STORE_NAME, 0).op(O::LOAD_CONST, 2).op(O::RETURN_VALUE).bytes();
                     std::string qualified = "f0";
                     for (int depth = 1; depth < 500; ++depth) {
                       qualified += ".<locals>.f" + std::to_string(depth);
                       levels.push_back({67, {}, {"f" + std::to_string(depth)}, {kNone, kInnerCode, strConst(qualified)}, {}});
                       levels.back().code = Assembler()
                                                .op(O::LOAD_CONST, 1)
                                                .op(O::LOAD_CONST, 2)
                                                .op(O::MAKE_FUNCTION, 0)
                                                .op(O::STORE_FAST, 0)
                                                .op(O::LOAD_CONST, 0)
                                                .op(O::RETURN_VALUE)
                                                .bytes();
                     }
                     levels.push_back({67, {}, {}, {kNone}, Assembler().op(O::LOAD_CONST, 0).op(O::RETURN_VALUE).bytes()});
                     return nestedDump(levels);
                   },
                   [] {
                     std::string out;
                     for (int i = 0; i < 500; ++i) out += (i ? "\n\n" : "\n") + indentation(i) + "def f" + std::to_string(i) + "():";
                     return out + "\n" + indentation(500) + "pass\n";
                   }});
  cases.push_back({"1,000 nested lambdas",
                   [] {
                     // lambda: lambda: ... lambda: None as an expression statement.
                     std::vector<DumpCode> levels = {{64, {}, {}, {kInnerCode, strConst("<lambda>"), kNone}, {}}};
                     levels.back().code =
                         Assembler().op(O::LOAD_CONST, 0).op(O::LOAD_CONST, 1).op(O::MAKE_FUNCTION, 0).op(O::POP_TOP).op(O::LOAD_CONST, 2).op(O::RETURN_VALUE).bytes();
                     std::string qualified = "<lambda>";
                     for (int depth = 1; depth < 1000; ++depth) {
                       qualified = "<lambda>.<locals>." + qualified;
                       levels.push_back({67, {}, {}, {kInnerCode, strConst(qualified)}, {}});
                       levels.back().code =
                           Assembler().op(O::LOAD_CONST, 0).op(O::LOAD_CONST, 1).op(O::MAKE_FUNCTION, 0).op(O::RETURN_VALUE).bytes();
                     }
                     levels.push_back({67, {}, {}, {kNone}, Assembler().op(O::LOAD_CONST, 0).op(O::RETURN_VALUE).bytes()});
                     return nestedDump(levels);
                   },
                   [] { return repeated("lambda : ", 1000) + "None\n"; }});
  cases.push_back({"10,000 nested calls",
                   [] {
                     Assembler a;
                     a.repeat(10000, [](Assembler& b, auto) { b.op(O::LOAD_NAME, 0); });
                     a.op(O::LOAD_NAME, 1).repeat(10000, [](Assembler& b, auto) { b.op(O::CALL_FUNCTION, 1); });
                     a.op(O::STORE_NAME, 2);
                     returnNone(a, 0);
                     return dumpText({64, {"f", "a", "x"}, {}, {kNone}, a.bytes()});
                   },
                   [] { return "x = " + repeated("f(", 10000) + "a" + repeated(")", 10000) + "\n"; }});
  cases.push_back({"10,000 nested lists",
                   [] {
                     Assembler a;
                     a.op(O::BUILD_LIST, 0).repeat(10000, [](Assembler& b, auto) { b.op(O::BUILD_LIST, 1); });
                     a.op(O::STORE_NAME, 0);
                     returnNone(a, 0);
                     return dumpText({64, {"x"}, {}, {kNone}, a.bytes()});
                   },
                   [] { return "x = " + repeated("[", 10001) + repeated("]", 10001) + "\n"; }});
  cases.push_back({"an if with 2,000 elif branches",
                   [] {
                     Assembler a;
                     a.repeat(2000, [](Assembler& b, std::int64_t i) {
                       const std::string next = "next" + std::to_string(i);
                       b.op(O::LOAD_NAME, 0).jump(O::POP_JUMP_IF_FALSE, next).op(O::LOAD_CONST, 0).op(O::STORE_NAME, 1);
                       b.jump(O::JUMP_FORWARD, "end").label(next);
                     });
                     a.op(O::LOAD_CONST, 1).op(O::STORE_NAME, 1).label("end");
                     returnNone(a, 2);
                     return dumpText({64, {"c", "x"}, {}, {intConst(1), intConst(2), kNone}, a.bytes()});
                   },
                   [] { return "if c:\n    x = 1\n" + repeated("elif c:\n    x = 1\n", 1999) + "else:\n    x = 2\n"; }});
  cases.push_back({"2,000 operands of and",
                   [] {
                     Assembler a;
                     a.repeat(2000, [](Assembler& b, auto) { b.op(O::LOAD_NAME, 0).jump(O::JUMP_IF_FALSE_OR_POP, "end"); });
                     a.op(O::LOAD_NAME, 0).label("end").op(O::STORE_NAME, 1);
                     returnNone(a, 0);
                     return dumpText({64, {"c", "x"}, {}, {kNone}, a.bytes()});
                   },
                   [] { return "x = c" + repeated(" and c", 2000) + "\n"; }});
  cases.push_back({"a call with 60,000 dictionary unpackings",
                   [] {
                     Assembler a;
                     a.op(O::LOAD_NAME, 0).op(O::LOAD_CONST, 0).repeat(60000, [](Assembler& b, auto) { b.op(O::LOAD_NAME, 1); });
                     a.op(O::BUILD_MAP_UNPACK_WITH_CALL, 60000).op(O::CALL_FUNCTION_EX, 1).op(O::POP_TOP);
                     returnNone(a, 1);
                     return dumpText({64, {"f", "a"}, {}, {"tuple\n0\n", kNone}, a.bytes()});
                   },
                   [] { return "f(**a" + repeated(", **a", 59999) + ")\n"; }});
  cases.push_back({"a call with 60,000 sequence unpackings",
                   [] {
                     Assembler a;
                     a.op(O::LOAD_NAME, 0).repeat(60000, [](Assembler& b, auto) { b.op(O::LOAD_NAME, 1); });
                     a.op(O::BUILD_TUPLE_UNPACK_WITH_CALL, 60000).op(O::CALL_FUNCTION_EX, 0).op(O::POP_TOP);
                     returnNone(a, 0);
                     return dumpText({64, {"f", "a"}, {}, {kNone}, a.bytes()});
                   },
                   [] { return "f(*a" + repeated(", *a", 59999) + ")\n"; }});
  return cases;
}

// Runs the program on a dump printed by an interpreter that ignores its script.
BinaryRun runOnDump(const TempDir& dir, const std::string& name, const std::string& dump) {
  const std::string file = dir.write(name + ".dump", dump);
  const std::string program = dir.script(name + ".sh", "exec cat '" + file + "'");
  return runBinary({{"quorvex", "m.pyc", program}});
}

// Each row well within a minute, sanitizers included; the slowest takes a second or two in an
// optimised build. A row that takes many times that has grown a cost worse than linear.
constexpr auto kDeepRowBudget = std::chrono::seconds(60);

TEST(HostileInput, DeepAndWideInputDecompiles) {
  TempDir dir;
  int n = 0;
  for (const auto& row : deepCases()) {
    SCOPED_TRACE(row.what);
    const auto start = std::chrono::steady_clock::now();
    const BinaryRun run = runOnDump(dir, "deep" + std::to_string(n++), row.dump());
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out == row.expected()) << "output of " << run.out.size() << " bytes starts " << run.out.substr(0, 200);
    EXPECT_LT(took, kDeepRowBudget) << std::chrono::duration<double>(took).count() << " s";
  }
}

// ---------------------------------------------------------------------------------------------
// What the fuzz targets found (inputs kept in fuzz/regressions/<target>/ too).

TEST(HostileInput, BytecodeFuzzFindings) {
  struct Row {
    std::string what;
    std::string input;  // the byte-code fuzz target's input
    std::string out;
  };
  const std::vector<Row> rows = {
      // BUILD_MAP_UNPACK_WITH_CALL of 38,807 pieces on an empty stack: merging the pieces one
      // by one copied the growing item list each time (over a minute under the sanitizers).
      {"a dictionary merge of 38,807 pieces", std::string("\x90\x97\x97\x97", 4), "pass\n"},
  };
  TempDir dir;
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const auto start = std::chrono::steady_clock::now();
    const BinaryRun run = runOnDump(dir, "found" + std::to_string(n++), fuzzing::moduleDump(row.input));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    expectSuccess(run, row.out);
  }
}

// A code line far past a byte (no interpreter prints one; a damaged dump can) asks a call for
// more arguments than memory holds: too many for any container, or merely too many.
TEST(HostileInput, ArgumentCountsPastMemoryReportOutOfMemory) {
  TempDir dir;
  for (const std::string count : {"99999999999999999", "9999999999999"}) {
    SCOPED_TRACE(count);
    const std::string dump = "64\n0\n0\n1\n0\n0\n0\n1\n8\nf\nnone\n101\n0\n131\n" + count + "\n100\n0\n83\n0\n";
    expectFailure(runOnDump(dir, "count" + count, dump), "quorvex: out of memory\n");
  }
}

// Every input kept from the byte-code fuzz target ends in time with a text or one report.
TEST(HostileInput, KeptBytecodeFuzzInputsEndInTime) {
  TempDir dir;
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDir + "/fuzz/regressions/bytecode_fuzz")) {
    SCOPED_TRACE(entry.path().filename().string());
    const auto start = std::chrono::steady_clock::now();
    const BinaryRun run = runOnDump(dir, "kept" + std::to_string(n++), fuzzing::moduleDump(readWhole(entry.path())));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status;
    EXPECT_EQ(run.status == 0, run.err.empty()) << run.err;
    // A text comes with status 1 only where it holds forms that are not Python.
    if (run.status == 1 && !run.out.empty()) {
      EXPECT_NE(run.err.find("forms that are not Python"), std::string::npos) << run.err;
    }
    if (run.status == 1) {
      EXPECT_EQ(run.err.rfind("quorvex: ", 0), 0U) << run.err;
    }
  }
  EXPECT_GE(n, 5);
}

// A loop entered in two places (never compiler output) whose body is a row of tests, each of
// which skips the next test or not: each path through the body is walked on its own, and
// there are as many as the Fibonacci number of the tests.
std::string tangleDump(int tests) {
  using O = OpCode;
  Assembler a;
  a.op(O::LOAD_NAME, 0).jump(O::POP_JUMP_IF_TRUE, "middle").label("head");
  a.repeat(tests, [](Assembler& b, std::int64_t i) {
    b.label("test" + std::to_string(i)).op(O::LOAD_NAME, 0).jump(O::POP_JUMP_IF_FALSE, "test" + std::to_string(i + 2));
    b.op(O::LOAD_CONST, 0).op(O::STORE_NAME, 1);
  });
  a.label("test" + std::to_string(tests)).label("test" + std::to_string(tests + 1));
  a.label("middle").op(O::LOAD_NAME, 0).jump(O::POP_JUMP_IF_FALSE, "head");
  returnNone(a, 2);
  return dumpText({64, {"c", "x"}, {}, {intConst(1), intConst(2), kNone}, a.bytes()});
}

TEST(HostileInput, TangledPathsReportInsteadOfRunningForHours) {
  TempDir dir;
  const std::string tangled = "quorvex: buildGraph: Control flow too tangled to structure.\n";
  // A few crossings are walked as before (whatever the walk makes of them).
  const BinaryRun small = runOnDump(dir, "small", tangleDump(3));
  EXPECT_NE(small.err, tangled);
  EXPECT_TRUE(small.status == 0 || small.status == 1);
  // Sixty would take about 2^41 steps: the walk gives up early.
  const auto start = std::chrono::steady_clock::now();
  expectFailure(runOnDump(dir, "large", tangleDump(60)), tangled);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// Rows of loop set-ups (never compiler output) where each set-up's exit lands in the next row:
// the code after one loop holds the set-ups of the next row, whose exits hold the row after.
std::string chainedLoopExitsDump(int rows, int perRow) {
  using O = OpCode;
  Assembler a;
  for (int r = 0; r < rows; ++r) {
    for (int k = 0; k < perRow; ++k) {
      a.label("r" + std::to_string(r) + "k" + std::to_string(k));
      a.jump(O::SETUP_LOOP, "r" + std::to_string(r + 1) + "k" + std::to_string(k));
    }
  }
  for (int k = 0; k < perRow; ++k) a.label("r" + std::to_string(rows) + "k" + std::to_string(k));
  returnNone(a, 0);
  return dumpText({64, {}, {}, {kNone}, a.bytes()});
}

TEST(HostileInput, CodeAfterChainedLoopsIsStructuredOnce) {
  TempDir dir;
  const auto start = std::chrono::steady_clock::now();
  const BinaryRun run = runOnDump(dir, "chained", chainedLoopExitsDump(6, 40));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  // No loop has a body that ends: no record of it has a row.
  expectFailure(run, "quorvex: firstRow: No row found.\n");
}

// A value added to its own copy (DUP_TOP, never so in compiler output) STEPS times: the text
// doubles with every step.
std::string doublingDump(int steps) {
  using O = OpCode;
  Assembler a;
  a.op(O::LOAD_NAME, 0).op(O::CALL_FUNCTION, 0);
  a.repeat(steps, [](Assembler& b, auto) { b.op(O::DUP_TOP).op(O::BINARY_ADD); });
  a.op(O::STORE_NAME, 1);
  returnNone(a, 0);
  return dumpText({64, {"f", "x"}, {}, {kNone}, a.bytes()});
}

TEST(HostileInput, CopiesOfCopiesStopPastTheirLimit) {
  TempDir dir;
  expectSuccess(runOnDump(dir, "two", doublingDump(2)), "x = f() + f() + (f() + f())\n");
  const auto start = std::chrono::steady_clock::now();
  expectFailure(runOnDump(dir, "forty", doublingDump(40)), "quorvex: print: Shared subexpressions repeat past 64 MiB of text.\n");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace
}  // namespace quorvex
