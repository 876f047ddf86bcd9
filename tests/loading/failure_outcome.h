#pragma once
// Test helper: what a computation gives, or how it fails, as one comparable string.
#include <string>

#include "common/failure.h"

namespace quorvex::testing {

// "fail: MESSAGE" for a plain failure, "fail: MESSAGE @ Module:line:column" for a check.
inline std::string describeFailure(const Failure& failure) {
  std::string text = "fail: " + failure.message();
  if (const auto& site = failure.site())
    text += " @ " + std::string(site->module) + ":" + std::to_string(site->line) + ":" + std::to_string(site->column);
  return text;
}

// The string F gives, or the description of the Failure it throws.
template <class F>
std::string outcome(F&& f) {
  try {
    return f();
  } catch (const Failure& failure) {
    return describeFailure(failure);
  }
}

}  // namespace quorvex::testing
