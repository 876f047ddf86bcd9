#include "printing/markers.h"

#include <string_view>

namespace quorvex {
namespace {

constexpr std::string_view kMarkerSign = "\xED\xA0\x80";  // U+D800

thread_local bool markersOpen = false;

}  // namespace

MarkerScope::MarkerScope() : outer_(markersOpen) { markersOpen = true; }
MarkerScope::~MarkerScope() { markersOpen = outer_; }

std::string markedForm(std::string text) {
  if (!markersOpen) return text;
  std::string out;
  markForm(out);
  out += text;
  return out;
}

void markForm(std::string& out) {
  if (markersOpen) out += kMarkerSign;
}

UnmarkedText takeMarkers(std::string_view printed) {
  UnmarkedText out;
  out.text.reserve(printed.size());
  std::int64_t line = 1;
  std::size_t from = 0;
  for (std::size_t at = printed.find(kMarkerSign); at != std::string_view::npos;
       at = printed.find(kMarkerSign, from)) {
    std::string_view before = printed.substr(from, at - from);
    out.text += before;
    if (out.markers == 0) {
      for (char c : before) line += c == '\n' ? 1 : 0;
      out.firstLine = line;
    }
    ++out.markers;
    from = at + kMarkerSign.size();
  }
  out.text += printed.substr(from);
  return out;
}

}  // namespace quorvex
