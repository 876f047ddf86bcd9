// The whole run after the interpreter: a recorded dump is parsed, decompiled, cleaned and
// printed, as the program does once the interpreter has written it. One benchmark per dump:
//   whole/<group>/<name>   the corpus dumps (tests/corpus/dump/{stress,src})
//   shape/seq_if/N         N sequential `if a == k: x = k` (bench/corpus)
//   shape/elif/N           one `if` with N - 1 `elif` branches (bench/corpus)
// Each reports the time per run and the dump bytes per second. The shapes run at sizes 250 and
// 500 unless QUORVEX_BENCH_LARGE=1 adds 1000 and 2000 (sequential ifs there take minutes and
// gigabytes today); the growth is fitted across the sizes (the `_BigO` rows).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/failure.h"
#include "loading/dump_lines.h"
#include "loading/dump_parser.h"
#include "program/render_module.h"

namespace quorvex {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One run of the pipeline on the dump text; the printed text's length keeps it from being
// optimised away. A failure of the module ends the benchmark with its message.
bool runOnce(benchmark::State& state, const std::string& dump) {
  try {
    std::string text = renderModule(parseCode(DumpLines::split(dump)).value).text;
    benchmark::DoNotOptimize(text.size());
    return true;
  } catch (const Failure& failure) {
    state.SkipWithError(failure.message().c_str());
    return false;
  }
}

void wholeRun(benchmark::State& state, const std::string& dump) {
  for (auto _ : state) {
    if (!runOnce(state, dump)) break;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dump.size()));
}

void shapeRun(benchmark::State& state, const std::string& shape) {
  const std::string dump = readFile(fs::path(QUORVEX_SOURCE_DIR) / "bench" / "corpus" /
                                    (shape + "_" + std::to_string(state.range(0)) + ".dump"));
  wholeRun(state, dump);
  state.SetComplexityN(state.range(0));
}

std::vector<fs::path> dumpsIn(const fs::path& folder) {
  std::vector<fs::path> found;
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".dump") found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Registers every benchmark before main runs.
const bool registered = [] {
  const fs::path corpus = fs::path(QUORVEX_SOURCE_DIR) / "tests" / "corpus" / "dump";
  for (const char* group : {"stress", "src"}) {
    for (const auto& path : dumpsIn(corpus / group)) {
      std::string name = std::string("whole/") + group + "/" + path.stem().string();
      benchmark::RegisterBenchmark(name.c_str(), wholeRun, readFile(path))->Unit(benchmark::kMicrosecond);
    }
  }
  const char* large = std::getenv("QUORVEX_BENCH_LARGE");
  const bool all = large != nullptr && std::string(large) == "1";
  for (const char* shape : {"seq_if", "elif"}) {
    auto* b = benchmark::RegisterBenchmark((std::string("shape/") + shape).c_str(), shapeRun, std::string(shape));
    b->Arg(250)->Arg(500);
    if (all) b->Arg(1000)->Arg(2000);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oAuto);
  }
  return true;
}();

}  // namespace
}  // namespace quorvex
