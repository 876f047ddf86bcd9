/*
 * Throws Failures and builds the text that is written for one. A failure with a site gets two
 * location lines after its message; one without a site is reported by its message alone.
 */
#include "common/failure.h"

namespace quorvex {

void fail(std::string message, CheckSite site) { throw Failure(std::move(message), site); }

void failPlain(std::string message) { throw Failure(std::move(message), std::nullopt); }

// Main alone sits under quorvex instead of src. Every dot becomes a backslash and no file
// extension is added.
std::string modulePath(std::string_view module) {
  if (module == "Main") return "quorvex\\Main";
  std::string path = "src\\";
  for (char c : module) path += c == '.' ? '\\' : c;
  return path;
}

std::string failureReport(std::string_view invocationName, const Failure& failure) {
  std::string report;
  report += invocationName;
  report += ": ";
  report += failure.message();
  report += '\n';
  // Only fail sets a site; failPlain leaves it empty, so such a report is the single message line.
  if (const auto& site = failure.site()) {
    report += "CallStack (from HasCallStack):\n  error, called at ";
    report += modulePath(site->module);
    report += ':' + std::to_string(site->line) + ':' + std::to_string(site->column) + " in ";
    report += site->module == "Main" ? std::string("main") : std::string(kPackageId);
    report += ':';
    report += site->module;
    report += '\n';
  }
  return report;
}

}  // namespace quorvex
