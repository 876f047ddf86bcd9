#pragma once
// Corpus code objects for the structuring tests: loading a dump, walking its nested code
// objects, running the structuring chain and laying out the resulting block tree.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/failure.h"
#include "flow/flow.h"
#include "loading/dump_lines.h"
#include "loading/dump_parser.h"
#include "loading/instruction_normaliser.h"

namespace quorvex::test {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::string corpusPath(const std::string& relative) { return std::string(QUORVEX_SOURCE_DIR) + "/tests/corpus/" + relative; }

// The module code object of tests/corpus/dump/GROUP/NAME.dump.
inline Ref<Code> loadCorpus(const std::string& group, const std::string& name) {
  std::string text = readFile(corpusPath("dump/" + group + "/" + name + ".dump"));
  if (text.empty()) throw std::runtime_error("missing corpus dump " + group + "/" + name);
  return parseCode(DumpLines::split(std::move(text))).value;
}

// The names of the code objects as the corpus disassembly lists them (module first, then
// nested code objects depth first in constant order).
inline std::vector<std::string> disNames(const std::string& group, const std::string& name) {
  std::vector<std::string> names;
  std::istringstream in(readFile(corpusPath("dis/" + group + "/" + name + ".dis")));
  const std::string prefix = "Disassembly of ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) != 0) continue;
    std::string rest = line.substr(prefix.size());
    names.push_back(rest.substr(0, rest.rfind(" (")));
  }
  return names;
}

// Every code object, module first, nested ones depth first in constant order.
inline std::vector<Ref<Code>> allCodes(const Ref<Code>& module) {
  std::vector<Ref<Code>> out;
  std::function<void(const Ref<Code>&)> walk = [&](const Ref<Code>& c) {
    out.push_back(c);
    for (const auto& v : c->consts) {
      if (const auto* nested = getIf<value::VCode>(v)) walk(nested->code);
    }
  };
  walk(module);
  return out;
}

// The driver's structuring steps, before the clean-up.
inline Blocks structureCode(const Code& c) {
  return structureSegments(splitSegments(buildSetupBlocks(basicBlocks(cleanInstructions(c.insts.get())))));
}

// ---- Layout of a block tree: one record per line, nested lists indented, in constructor
// notation (Bn is the basic block at row n with its target and instructions).

inline void layoutBlocks(std::string& out, const Blocks& blocks, int depth);

inline std::string pad(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

inline std::string basicLine(const BlockP& b) {
  std::string line = "B" + std::to_string(b.row()) + " " + show(b.target()) + (b.hasStmt() ? " stmt" : "") + ":";
  for (const auto& i : getIf<block::BBasic>(b.block())->instructions) {
    line += " " + std::to_string(i.row) + " " + std::string(showName(i.opcode));
    line += " " + std::to_string(i.argument) + ",";
  }
  if (line.back() == ',') line.pop_back();
  return line;
}

inline void layoutCond(std::string& out, const Cond& c, int depth) {
  match(
      c, [&](const cond::CBlock& b) { out += pad(depth) + "CBlock " + basicLine(b.block) + "\n"; },
      [&](const cond::CTrue&) { out += pad(depth) + "CTrue\n"; },
      [&](const cond::CNot& n) {
        out += pad(depth) + "CNot\n";
        layoutCond(out, n.operand, depth + 1);
      },
      [&](const cond::CAnd& a) {
        out += pad(depth) + "CAnd\n";
        layoutCond(out, a.left, depth + 1);
        layoutCond(out, a.right, depth + 1);
      },
      [&](const cond::COr& o) {
        out += pad(depth) + "COr\n";
        layoutCond(out, o.left, depth + 1);
        layoutCond(out, o.right, depth + 1);
      },
      [&](const cond::CIf& i) {
        out += pad(depth) + "CIf\n";
        layoutCond(out, i.test, depth + 1);
        layoutCond(out, i.then, depth + 1);
        layoutCond(out, i.otherwise, depth + 1);
      },
      [&](const cond::CPrefixed& p) {
        out += pad(depth) + "CPrefixed\n";
        layoutBlocks(out, p.prefix, depth + 1);
        layoutCond(out, p.test, depth + 1);
      });
}

inline void layoutList(std::string& out, const char* label, const Blocks& blocks, int depth) {
  out += pad(depth) + label + (blocks.empty() ? " []\n" : "\n");
  layoutBlocks(out, blocks, depth + 1);
}

inline void layoutBlock(std::string& out, const BlockP& b, int depth) {
  const std::string head = "@" + std::to_string(b.row()) + " " + show(b.target());
  match(
      b.block(), [&](const block::BBasic&) { out += pad(depth) + basicLine(b) + "\n"; },
      [&](const block::BWith& w) {
        out += pad(depth) + "BWith" + head + "\n";
        layoutList(out, "body:", w.body, depth + 1);
      },
      [&](const block::BExcept& e) {
        std::string orElse;
        if (e.elseEnd) {
          orElse = *e.elseEnd == block::BExcept::kElseToEnd ? " else to the end" : " else to " + std::to_string(*e.elseEnd);
        }
        out += pad(depth) + "BExcept" + head + orElse + "\n";
        layoutList(out, "body:", e.body, depth + 1);
        layoutList(out, "handler:", e.handler, depth + 1);
      },
      [&](const block::BFinally& f) {
        out += pad(depth) + "BFinally" + head + "\n";
        layoutList(out, "body:", f.body, depth + 1);
        layoutList(out, "handler:", f.handler, depth + 1);
      },
      [&](const block::BIf& i) {
        out += pad(depth) + "BIf" + head + (i.valueFlag ? " value" : "") + "\n";
        out += pad(depth + 1) + "condition:\n";
        layoutCond(out, i.condition, depth + 2);
        layoutList(out, "true:", i.trueArm, depth + 1);
        layoutList(out, "false:", i.falseArm, depth + 1);
      },
      [&](const block::BWhile& w) {
        out += pad(depth) + "BWhile" + head + "\n";
        out += pad(depth + 1) + "condition:\n";
        layoutCond(out, w.condition, depth + 2);
        layoutList(out, "body:", w.body, depth + 1);
      },
      [&](const block::BFor& f) {
        out += pad(depth) + "BFor" + head + "\n";
        layoutList(out, "body:", f.body, depth + 1);
      });
}

inline void layoutBlocks(std::string& out, const Blocks& blocks, int depth) {
  for (const auto& b : blocks) layoutBlock(out, b, depth);
}

// The structured tree of every code object of a corpus module (a failure, if structuring
// fails, stands in place of the tree).
inline std::string layoutModule(const std::string& group, const std::string& name) {
  auto codes = allCodes(loadCorpus(group, name));
  auto names = disNames(group, name);
  std::string out;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    out += "== " + (k < names.size() && names.size() == codes.size() ? names[k] : "code " + std::to_string(k)) + "\n";
    try {
      layoutBlocks(out, structureCode(*codes[k]), 0);
    } catch (const Failure& f) {
      out += "failure: " + f.message() + "\n";
    }
  }
  return out;
}

}  // namespace quorvex::test
