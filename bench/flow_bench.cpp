// Structuring of the stress modules: every code object through the whole chain, every
// record of the result examined (so nothing on-demand is left unbuilt).
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "flow/flow.h"
#include "loading/dump_lines.h"
#include "loading/dump_parser.h"
#include "loading/instruction_normaliser.h"

namespace quorvex {
namespace {

// Reads one stress dump and returns the cleaned instructions of every code object in it: the
// module first, then the code objects among its constants, depth first and in constant order. This
// is the fixed input the timed loop reuses.
std::vector<std::vector<Instruction>> stressInstructions(const std::string& name) {
  std::ifstream in(std::string(QUORVEX_SOURCE_DIR) + "/tests/corpus/dump/stress/" + name + ".dump", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Only the parsed code object is kept; lines left over after it are ignored.
  Ref<Code> module = parseCode(DumpLines::split(text.str())).value;
  std::vector<std::vector<Instruction>> out;
  // A std::function rather than a plain lambda, so that the walk can call itself for code objects
  // nested in constants.
  std::function<void(const Ref<Code>&)> walk = [&](const Ref<Code>& c) {
    out.push_back(cleanInstructions(c->insts.get()));
    for (const auto& v : c->consts) {
      if (const auto* nested = getIf<value::VCode>(v)) walk(nested->code);
    }
  };
  walk(module);
  return out;
}

// Declared ahead because conditions hold blocks and blocks hold conditions, so the two overloads
// recurse into each other.
std::size_t examine(const Blocks& blocks);
// Every arm is read, so anything built on demand inside a condition gets built. A CTrue adds
// nothing, and a CBlock counts as a one-block list.
std::size_t examine(const Cond& c) {
  return match(
      c, [](const cond::CBlock& b) { return examine(Blocks{b.block}); }, [](const cond::CTrue&) { return std::size_t{0}; },
      [](const cond::CNot& n) { return examine(n.operand); },
      [](const cond::CAnd& a) { return examine(a.left) + examine(a.right); },
      [](const cond::COr& o) { return examine(o.left) + examine(o.right); },
      [](const cond::CIf& i) { return examine(i.test) + examine(i.then) + examine(i.otherwise); },
      [](const cond::CPrefixed& p) { return examine(p.prefix) + examine(p.test); });
}
// Each block counts one, plus its instruction count if basic, or the counts of its parts if
// compound. For example, two basic blocks of 3 and 4 instructions give 2 + 7 = 9.
std::size_t examine(const Blocks& blocks) {
  std::size_t n = 0;
  for (const auto& b : blocks) {
    n += 1 + match(
                 b.block(), [](const block::BBasic& basic) { return basic.instructions.size(); },
                 [](const block::BWith& w) { return examine(w.body); },
                 [](const block::BExcept& e) { return examine(e.body) + examine(e.handler); },
                 [](const block::BFinally& f) { return examine(f.body) + examine(f.handler); },
                 [](const block::BIf& i) { return examine(i.condition) + examine(i.trueArm) + examine(i.falseArm); },
                 [](const block::BWhile& w) { return examine(w.condition) + examine(w.body); },
                 [](const block::BFor& f) { return examine(f.body); });
  }
  return n;
}

// The dump is read and parsed once, outside the timed loop, so each iteration times only the three
// stages and the walk over every code object.
void structureStress(benchmark::State& state, const std::string& name) {
  const auto codes = stressInstructions(name);
  for (auto _ : state) {
    std::size_t n = 0;
    for (const auto& instructions : codes) {
      n += examine(structureBlocks(buildSetupBlocks(basicBlocks(instructions))));
    }
    // Summing the counts and handing the sum to DoNotOptimize keeps the work from being optimised
    // away.
    benchmark::DoNotOptimize(n);
  }
}

// N tests in a row as CPython 3.7 compiles them at module level (rows without prefixes):
// "if a == k: x = k" each (ELIF false), or one if/elif chain whose arms jump to its end.
std::vector<Instruction> ifChain(std::int64_t n, bool elif) {
  using O = OpCode;
  // Offsets are in bytes, two per instruction. A row is six instructions (12) or, with the closing
  // jump, seven (14). With n = 2 and elif, the rows start at 0 and 14 and end is 28.
  std::vector<Instruction> out;
  const std::int64_t width = elif ? 14 : 12;
  const std::int64_t end = n * width;
  for (std::int64_t k = 0; k < n; ++k) {
    const std::int64_t row = k * width;
    out.push_back({row, O::LOAD_NAME, 0});
    out.push_back({row + 2, O::LOAD_CONST, k});
    out.push_back({row + 4, O::COMPARE_OP, 2});
    // A failed test jumps to the next row; for the last row, row + width equals end.
    out.push_back({row + 6, O::POP_JUMP_IF_FALSE, row + width});
    out.push_back({row + 8, O::LOAD_CONST, k});
    out.push_back({row + 10, O::STORE_NAME, 1});
    // A taken arm skips every later test and goes straight to the shared end.
    if (elif) out.push_back({row + 12, O::JUMP_FORWARD, end});
  }
  // The closing return sits at end, the target of the last test and of every arm's jump.
  out.push_back({end, O::LOAD_CONST, 0});
  out.push_back({end + 2, O::RETURN_VALUE, 0});
  return out;
}

void structureIfChain(benchmark::State& state, bool elif) {
  // The instructions are built once per size; range(0) is the number of rows N.
  const auto instructions = ifChain(state.range(0), elif);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        examine(structureBlocks(buildSetupBlocks(basicBlocks(instructions)))));
  }
  // Reporting N lets the framework fit the growth across the sizes from 250 to 2000.
  state.SetComplexityN(state.range(0));
}

// The growth shows in the complexity line: it should stay linear.
BENCHMARK_CAPTURE(structureIfChain, ifs, false)->RangeMultiplier(2)->Range(250, 2000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(structureIfChain, elifs, true)->RangeMultiplier(2)->Range(250, 2000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(structureStress, seq_if, std::string("seq_if"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(structureStress, nested_if, std::string("nested_if"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(structureStress, long_function, std::string("long_function"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(structureStress, wide_module, std::string("wide_module"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvex
