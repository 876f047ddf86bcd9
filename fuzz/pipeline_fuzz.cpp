// Fuzzes the whole pipeline after loading (parse, decompile, clean, print) on dumps mutated
// from the corpus: every input must give a text or the one Failure, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/failure.h"
#include "fuzz_limits.h"
#include "fuzz_worker.h"
#include "loading/dump_lines.h"
#include "loading/dump_parser.h"
#include "program/render_module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  quorvex::fuzzing::FuzzWorker::run([&] {
    try {
      auto parsed = quorvex::parseCode(quorvex::DumpLines::split(std::move(text)));
      if (!quorvex::fuzzing::withinLimits(parsed.value)) return;
      (void)quorvex::renderModule(parsed.value);
    } catch (const quorvex::Failure&) {
    }
  });
  return 0;
}
