#include "program/run.h"

#include <unistd.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/failure.h"
#include "loading/call_python.h"
#include "platform/write_all.h"
#include "program/render_module.h"
#include "program/safe_index.h"

namespace quorvex {
namespace {

void report(std::string_view name, const Failure& failure) {
  try {
    writeAll(STDERR_FILENO, failureReport(name, failure), "<stderr>: hPutStr");
  } catch (const Failure&) {
    // Standard error itself is unusable: the exit status is all that is left to tell.
  }
}

}  // namespace

std::string invocationName(std::string_view commandWord) {
  std::size_t separator = commandWord.find_last_of("/\\");
  return std::string(separator == std::string_view::npos ? commandWord : commandWord.substr(separator + 1));
}

int run(int argc, char** argv) {
  const std::string name = invocationName(argc > 0 && argv[0] ? argv[0] : "");
  const std::vector<std::string> arguments(argc > 1 ? argv + 1 : argv, argc > 1 ? argv + argc : argv);
  try {
    std::string pycPath = safeIndex(
        0, arguments, [](const std::string& argument) { return argument; },
        []() -> std::string { fail("quorvex: No pyc file specified.", {"Main", 14, 36}); });
    std::optional<std::string> interpreter = safeIndex(
        1, arguments, [](const std::string& argument) { return std::optional<std::string>(argument); },
        [] { return std::optional<std::string>(); });
    UnmarkedText rendered;
    readDump(interpreter, pycPath, [&](const DumpLines& lines) { rendered = renderDump(lines, AfterRender::KeepUntilExit); });
    rendered.text += '\n';
    writeAll(STDOUT_FILENO, rendered.text, "<stdout>: commitBuffer");  // a reader that has gone is no failure
    if (rendered.markers == 0) return 0;
    // The text is written for a reader to use, but it is no program: the run has failed.
    report(name, Failure("the output holds " + std::to_string(rendered.markers) +
                             " forms that are not Python, the first at line " + std::to_string(rendered.firstLine),
                         std::nullopt));
    return 1;
  } catch (const Failure& failure) {
    report(name, failure);
  } catch (const std::bad_alloc&) {
    report(name, Failure("out of memory", std::nullopt));
  } catch (const std::length_error&) {  // a size no container can have (an item count in the billions)
    report(name, Failure("out of memory", std::nullopt));
  } catch (const std::exception& error) {
    report(name, Failure(error.what(), std::nullopt));
  }
  return 1;
}

}  // namespace quorvex
