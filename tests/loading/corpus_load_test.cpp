// The real interpreter's dumps of the corpus modules, parsed and normalised, against
// CPython's own disassembly of the same modules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/textual_form.h"
#include "loading/dump_parser.h"
#include "loading/instruction_normaliser.h"

namespace quorvex {
namespace {

// Files sit below this root by kind (dump, dis, pyc), then by group, then by module name.
const std::string kCorpus = QUORVEX_SOURCE_DIR "/tests/corpus";

// Reads bytes unchanged; a file that cannot be opened yields an empty string.
std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

Ref<Code> loadDump(const std::string& group, const std::string& name) {
  std::string text = readFile(kCorpus + "/dump/" + group + "/" + name + ".dump");
  // An empty dump is flagged, but parsing still runs, so the parser's own failure follows.
  EXPECT_FALSE(text.empty()) << name;
  return parseCode(DumpLines::split(std::move(text))).value;
}

// One instruction line of a disassembly.
struct DisLine {
  std::int64_t offset;
  std::string opname;
  std::optional<std::int64_t> argument;  // the absolute target for a relative jump
};
using DisSection = std::vector<DisLine>;

// Only digits and minus signs, so offsets, arguments and negative numbers such as "-1" pass.
bool isNumber(const std::string& word) {
  return !word.empty() && word.find_first_not_of("-0123456789") == std::string::npos;
}
// Upper-case letters, digits and underscores, but not all digits. An opcode such as
// POP_JUMP_IF_FALSE matches; an offset does not.
bool isOpName(const std::string& word) {
  return !word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789") == std::string::npos &&
         !isNumber(word);
}

// An instruction line: [line number] [>>] offset OPNAME [argument] [(note)].
std::optional<DisLine> readDisLine(const std::string& line) {
  // Everything from the first " (" on is a note and is cut off, so words inside a note never count
  // as the opcode.
  std::istringstream words(line.substr(0, line.find(" (")));
  std::vector<std::string> tokens;
  for (std::string word; words >> word;) tokens.push_back(word);
  std::size_t op = 0;
  while (op < tokens.size() && !isOpName(tokens[op])) ++op;
  // op == 0 means no offset stands before the opcode, and op == size means no opcode word was
  // found; either way the line is no instruction. For "3 >> 12 JUMP_ABSOLUTE 4", op is 3, the
  // offset is 12 and the argument is 4.
  if (op == 0 || op == tokens.size() || !isNumber(tokens[op - 1])) return std::nullopt;
  DisLine entry{std::stoll(tokens[op - 1]), tokens[op], std::nullopt};
  if (op + 1 < tokens.size() && isNumber(tokens[op + 1])) entry.argument = std::stoll(tokens[op + 1]);
  // A relative jump's note names its absolute target; the normaliser leaves
  // SETUP_ASYNC_WITH relative, so its raw argument is compared.
  std::size_t note = line.find(" (to ");
  // For "10 JUMP_FORWARD 4 (to 16)", the raw 4 becomes 16; stoll stops at the closing parenthesis.
  if (note != std::string::npos && entry.opname != "SETUP_ASYNC_WITH") entry.argument = std::stoll(line.substr(note + 5));
  return entry;
}

// Each "Disassembly of" heading opens a section. Instruction lines before the first heading have
// no section and are dropped.
std::vector<DisSection> readDis(const std::string& group, const std::string& name) {
  std::istringstream text(readFile(kCorpus + "/dis/" + group + "/" + name + ".dis"));
  std::vector<DisSection> sections;
  std::string line;
  while (std::getline(text, line)) {
    if (line.rfind("Disassembly of ", 0) == 0) {
      sections.emplace_back();
    } else if (auto entry = readDisLine(line); entry && !sections.empty()) {
      sections.back().push_back(*entry);
    }
  }
  return sections;
}

// The code object and every nested one, in the order the disassembly lists them: each
// code object, then the code objects among its constants, depth first.
void collectCode(const Ref<Code>& code, std::vector<Ref<Code>>& out) {
  out.push_back(code);
  // Only constants held directly in consts are followed; a code object inside a tuple constant is
  // not collected.
  for (const auto& constant : code->consts)
    if (const auto* nested = getIf<value::VCode>(constant)) collectCode(nested->code, out);
}

void expectMatchesDis(const std::string& group, const std::string& name) {
  std::vector<Ref<Code>> codes;
  collectCode(loadDump(group, name), codes);
  auto sections = readDis(group, name);
  // The counts must agree before sections are indexed by code position.
  ASSERT_EQ(codes.size(), sections.size()) << name;
  for (std::size_t c = 0; c < codes.size(); ++c) {
    // Cleaned up while decoding, as the whole decoded list is cleaned up.
    const std::vector<Instruction>& clean = codes[c]->insts.cleaned();
    // The cached cleaned list must equal a fresh cleaning of the raw list.
    EXPECT_EQ(clean, cleanInstructions(codes[c]->insts.get())) << name << " " << c;
    // The disassembly's jumps name an instruction's first prefix; the normalised ones name
    // the instruction itself.
    std::map<std::int64_t, std::int64_t> prefixed;
    // Offsets of EXTENDED_ARG lines still waiting for the instruction they prefix. Prefixes at 8
    // and 10 before an opcode at 12 map 8→12 and 10→12.
    std::vector<std::int64_t> pending;
    std::vector<DisLine> expected;
    for (const auto& line : sections[c]) {
      if (line.opname == "EXTENDED_ARG") {
        pending.push_back(line.offset);
        continue;
      }
      for (std::int64_t offset : pending) prefixed[offset] = line.offset;
      pending.clear();
      expected.push_back(line);
    }
    for (auto& line : expected) {
      // Only these jump-like opcodes carry offsets to remap: any name with JUMP, any SETUP_,
      // FOR_ITER and CONTINUE_LOOP.
      const bool jump = line.opname.find("JUMP") != std::string::npos || line.opname.rfind("SETUP_", 0) == 0 ||
                        line.opname == "FOR_ITER" || line.opname == "CONTINUE_LOOP";
      if (line.argument && jump) {
        // A target missing from the map already names a real instruction and stays as it is.
        if (auto found = prefixed.find(*line.argument); found != prefixed.end()) line.argument = found->second;
      }
    }
    // The counts must agree, because EXTENDED_ARG lines were left out of expected just as cleaning
    // folds them away.
    ASSERT_EQ(clean.size(), expected.size()) << name << " code object " << c;
    for (std::size_t i = 0; i < clean.size(); ++i) {
      EXPECT_EQ(clean[i].row, expected[i].offset) << name << " code object " << c << " instruction " << i;
      EXPECT_EQ(showName(clean[i].opcode), expected[i].opname) << name << " row " << clean[i].row;
      // Lines with no numeric argument check only the offset and the name.
      if (expected[i].argument) {
        EXPECT_EQ(clean[i].argument, *expected[i].argument) << name << " row " << clean[i].row;
      }
    }
  }
}

TEST(CorpusLoad, EveryDumpMatchesTheDisassembly) {
  for (const char* group : {"src", "stress"}) {
    // Every .dump in the group needs a matching .dis; SCOPED_TRACE names the file in any failure.
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus + "/dump/" + group)) {
      if (entry.path().extension() != ".dump") continue;
      SCOPED_TRACE(entry.path().string());
      expectMatchesDis(group, entry.path().stem().string());
    }
  }
}

TEST(CorpusLoad, AssignModule) {
  Ref<Code> code = loadDump("src", "assign");
  EXPECT_EQ(code->flags, 64);
  EXPECT_EQ(code->argCount, 0);
  EXPECT_EQ(code->kwCount, 0);
  ASSERT_EQ(code->names.size(), 30u);
  EXPECT_EQ(code->names.front(), "x");
  EXPECT_EQ(code->names[3], "a");
  EXPECT_EQ(code->names.back(), "count");
  EXPECT_TRUE(code->vars.empty());
  EXPECT_TRUE(code->cell.empty());
  EXPECT_TRUE(code->free.empty());
  EXPECT_EQ(show(code->consts), "[VBasic Int \"1\",VBasic Int \"3\",VBasic Int \"5\",VBasic Int \"0\","
                                "VBasic Int \"2\",VBasic Int \"4\",VNone]");
  // get() is the raw decoded list, with EXTENDED_ARG still separate, so 142 counts the prefix as
  // an instruction.
  const auto& insts = code->insts.get();
  ASSERT_EQ(insts.size(), 142u);
  EXPECT_EQ(show(std::vector<Instruction>(insts.begin(), insts.begin() + 3)),
            "[Instruction {row = 0, opcode = LOAD_CONST, argument = 0},"
            "Instruction {row = 2, opcode = STORE_NAME, argument = 0},"
            "Instruction {row = 4, opcode = LOAD_NAME, argument = 0}]");
  // *init, last = items: the prefix stands on its own until normalised.
  EXPECT_EQ(show(insts[19]), "Instruction {row = 38, opcode = EXTENDED_ARG, argument = 1}");
  // The argument shows 0 because the prefix's argument is combined into it only by normalisation.
  EXPECT_EQ(show(insts[20]), "Instruction {row = 40, opcode = UNPACK_EX, argument = 0}");
  EXPECT_EQ(show(insts.back()), "Instruction {row = 282, opcode = RETURN_VALUE, argument = 0}");
}

TEST(CorpusLoad, EmptyModule) {
  EXPECT_EQ(show(loadDump("src", "empty")),
            "Code {flags = 64, argCount = 0, kwCount = 0, names = [], vars = [], cell = [], free = [], "
            "consts = [VNone], insts = [Instruction {row = 0, opcode = LOAD_CONST, argument = 0},"
            "Instruction {row = 2, opcode = RETURN_VALUE, argument = 0}]}");
}

TEST(CorpusLoad, FunctionsModuleNestsItsFunctions) {
  Ref<Code> code = loadDump("src", "functions");
  EXPECT_EQ(code->names.size(), 22u);
  EXPECT_EQ(code->names[0], "empty");
  ASSERT_EQ(code->consts.size(), 46u);
  // The first constant is a nested function's code object.
  const auto* first = getIf<value::VCode>(code->consts[0]);
  ASSERT_NE(first, nullptr);
  // String constants keep their quotes inside the stored text.
  EXPECT_EQ(show(code->consts[1]), "VBasic Str \"'empty'\"");
  EXPECT_EQ(show(code->consts[43]), "VTuple [VBasic Int \"1\",VBasic Str \"'two'\"]");
}

TEST(CorpusLoad, ExtendedArgModuleNormalises) {
  Ref<Code> code = loadDump("src", "extended_arg");
  const auto& clean = code->insts.cleaned();
  EXPECT_EQ(clean, cleanInstructions(code->insts.get()));
  auto atRow = [&](std::int64_t row) -> std::string {
    for (const auto& inst : clean)
      if (inst.row == row) return show(inst);
    return "no instruction at row " + std::to_string(row);
  };
  for (const auto& inst : clean) EXPECT_NE(inst.opcode, OpCode::EXTENDED_ARG) << inst.row;
  // Row 2 held a folded prefix, so no cleaned instruction keeps that row.
  EXPECT_EQ(atRow(2), "no instruction at row 2");
  // Jumps that the compiler aimed at a folded prefix (1386, 1394, 3522, 1408) go to the
  // instruction after it.
  EXPECT_EQ(atRow(4), "Instruction {row = 4, opcode = POP_JUMP_IF_FALSE, argument = 1388}");
  EXPECT_EQ(atRow(1384), "Instruction {row = 1384, opcode = JUMP_FORWARD, argument = 1396}");
  EXPECT_EQ(atRow(1396), "Instruction {row = 1396, opcode = SETUP_LOOP, argument = 3524}");
  EXPECT_EQ(atRow(1410), "Instruction {row = 1410, opcode = FOR_ITER, argument = 3520}");
  EXPECT_EQ(atRow(3518), "Instruction {row = 3518, opcode = JUMP_ABSOLUTE, argument = 1410}");
  // The folded 1408 prefixed the FOR_ITER at 1410, which is why the back jump at 3518 now names
  // 1410.
  EXPECT_EQ(atRow(1408), "no instruction at row 1408");
}

}  // namespace
}  // namespace quorvex
