#include "loading/call_python.h"

#include <string>
#include <variant>

#include "common/failure.h"
#include "loading/dump_lines.h"
#include "loading/dump_parser.h"
#include "loading/dump_script.h"
#include "platform/environment.h"
#include "platform/executable_search.h"
#include "platform/process.h"
#include "platform/system_error.h"

namespace quorvex {

void setPythonIOEncoding() { setEnvironmentVariable("PYTHONIOENCODING", "UTF-8"); }

std::string findPython() {
  std::optional<std::string> chosen;
  for (std::string_view candidate : kPythonCandidates) {
    auto found = findExecutable(candidate);
    if (found && !chosen) chosen = std::move(found);
  }
  if (!chosen) fail("findPython: Python was not found.", {"Language.Python.Decompile.CallPython", 26, 14});
  return *chosen;
}

Ref<Code> loadCodeObject(const std::optional<std::string>& interpreter, const std::string& pycPath) {
  setPythonIOEncoding();
  std::string python = interpreter ? *interpreter : findPython();
  ProcessOutcome outcome = readProcess(python, dumpScript(pycPath));
  std::string output = std::visit(
      Overloaded{
          [&](const ProcessStartFailure& start) -> std::string {
            failPlain(python + ": readCreateProcess: " + describeError(start.err));
          },
          [&](ProcessExit& exit) -> std::string {
            if (exit.status != 0)
              failPlain("readCreateProcess: " + python + " (exit " + std::to_string(exit.status) + "): failed");
            return std::move(exit.output);
          },
      },
      outcome);
  return parseCode(DumpLines::split(std::move(output))).value;
}

}  // namespace quorvex
