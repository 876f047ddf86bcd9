/*
 * Runs a Python interpreter on the dump script and parses what it prints into the module's Code.
 * readDump sets the output encoding, picks the interpreter, starts it and hands its output to the
 * caller as it arrives. Only after the caller's use ends does it wait for the process. A nonzero
 * exit status then wins over any failure the caller raised. loadCodeObject is readDump with
 * parseCode as the use.
 */
#include "loading/call_python.h"

#include <exception>
#include <functional>
#include <memory>
#include <span>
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
    // Every candidate is looked up even after a match; only the first one found is kept.
    if (found && !chosen) chosen = std::move(found);
  }
  if (!chosen) fail("findPython: Python was not found.", {"Language.Python.Decompile.CallPython", 26, 14});
  return *chosen;
}

void readDump(const std::optional<std::string>& interpreter, const std::string& pycPath,
              const std::function<void(const DumpLines&)>& use) {
  setPythonIOEncoding();
  std::string python = interpreter ? *interpreter : findPython();
  ProcessStart started = RunningProcess::start(python, dumpScript(pycPath));
  if (const auto* start = std::get_if<ProcessStartFailure>(&started)) {
    failPlain(python + ": readCreateProcess: " + describeError(start->err));
  }
  // The lines keep the process for as long as they may ask it for more.
  auto process = std::make_shared<RunningProcess>(std::move(std::get<RunningProcess>(started)));
  // A failure of USE is held rather than let through, so the process is always finished and its
  // exit status checked before anything is rethrown.
  std::exception_ptr failure;
  try {
    use(DumpLines::stream([process](std::span<char> room) { return process->readSome(room); }));
  } catch (...) {
    failure = std::current_exception();
  }
  std::string rest;
  int status = process->finish(rest);
  // An interpreter that failed is reported as such, whatever the output it left made of.
  if (status != 0) failPlain("readCreateProcess: " + python + " (exit " + std::to_string(status) + "): failed");
  if (failure) std::rethrow_exception(failure);
}

Ref<Code> loadCodeObject(const std::optional<std::string>& interpreter, const std::string& pycPath) {
  std::optional<Ref<Code>> code;
  readDump(interpreter, pycPath, [&](const DumpLines& lines) { code = parseCode(lines).value; });
  // Reached only when USE returned normally, so code has been set by then.
  return *code;
}

}  // namespace quorvex
