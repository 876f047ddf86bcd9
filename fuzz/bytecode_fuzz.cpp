// Fuzzes the decompiler on arbitrary byte-code (framed as in bytecode_frame.h), so every
// mutation reaches block cutting, structuring, the stack simulation and the printer instead of
// dying in the dump parser. Every input must give a text or the one Failure.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bytecode_frame.h"
#include "common/failure.h"
#include "fuzz_limits.h"
#include "fuzz_worker.h"
#include "loading/dump_lines.h"
#include "loading/dump_parser.h"
#include "program/render_module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string dump = quorvex::fuzzing::moduleDump(std::string_view(reinterpret_cast<const char*>(data), size));
  quorvex::fuzzing::FuzzWorker::run([&] {
    try {
      auto parsed = quorvex::parseCode(quorvex::DumpLines::split(std::move(dump)));
      if (!quorvex::fuzzing::withinLimits(parsed.value)) return;
      (void)quorvex::renderModule(parsed.value);
    } catch (const quorvex::Failure&) {
    }
  });
  return 0;
}
