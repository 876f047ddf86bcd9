/*
 * Tags forms that are not Python and later strips the tags: a thread-local flag set by MarkerScope
 * decides whether markedForm and markForm put the sign in front of a form, and takeMarkers removes
 * every sign from the finished text in one pass.
 */
#include "printing/markers.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace quorvex {
namespace {

constexpr std::string_view kMarkerSign = "\xED\xA0\x80";  // U+D800

thread_local bool markersOpen = false;

}  // namespace

// Saving the flag's previous value lets scopes nest: closing an inner scope leaves an outer one
// still open.
MarkerScope::MarkerScope() : outer_(markersOpen) { markersOpen = true; }
MarkerScope::~MarkerScope() { markersOpen = outer_; }

std::string markedForm(std::string text) {
  if (!markersOpen) return text;
  std::string out(kMarkerSign);
  out += text;
  return out;
}

void markForm(TextBuffer& out) {
  if (markersOpen) out += kMarkerSign;
}

UnmarkedText takeMarkers(std::string printed) {
  UnmarkedText out;
  std::size_t at = printed.find(kMarkerSign);
  if (at == std::string::npos) {
    out.text = std::move(printed);
    return out;
  }
  out.firstLine = 1 + static_cast<std::int64_t>(std::count(printed.begin(), printed.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  // The text between the signs moves forward over them; `kept` is the end of what stays.
  std::size_t kept = at;
  while (at != std::string::npos) {
    ++out.markers;
    const std::size_t from = at + kMarkerSign.size();
    at = printed.find(kMarkerSign, from);
    const std::size_t end = at == std::string::npos ? printed.size() : at;
    std::copy(printed.begin() + static_cast<std::ptrdiff_t>(from), printed.begin() + static_cast<std::ptrdiff_t>(end),
              printed.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += end - from;
  }
  printed.resize(kept);
  out.text = std::move(printed);
  return out;
}

}  // namespace quorvex
