#pragma once
// The one way a run fails: every stage throws a Failure; only the program entry catches it,
// writes the report to standard error and chooses the exit status. Stages never print.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

// Where one of the program's own checks sits: the module (dotted name), line and column.
struct CheckSite {
  std::string_view module;
  int line;
  int column;
};

class Failure : public std::exception {
 public:
  Failure(std::string message, std::optional<CheckSite> site) : message_(std::move(message)), site_(site) {}
  const std::string& message() const { return message_; }
  const std::optional<CheckSite>& site() const { return site_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
  std::optional<CheckSite> site_;
};

// A failed check of the program's own: the report adds the two location lines.
[[noreturn]] void fail(std::string message, CheckSite site);

// A failure reported by its message alone: unreadable numbers, operating-system failures,
// and pattern failures whose message already starts with their location.
[[noreturn]] void failPlain(std::string message);

// The package identifier of the location lines for modules other than Main.
inline constexpr std::string_view kPackageId = "marlpit-0.0.0-Q7vR2kTxN9mLwB4cZp8HdE";

// The source path of a module as the location lines write it ("src\A\B" for "A.B").
std::string modulePath(std::string_view module);

// The whole report: invocation name, ": ", the message, and for a check the two location
// lines; every line ends in a line feed.
std::string failureReport(std::string_view invocationName, const Failure& failure);

}  // namespace quorvex
