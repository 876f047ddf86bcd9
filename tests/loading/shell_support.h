#pragma once
// Test helpers for tests that run scripts through the shell: lines of a text and quoting.
#include <string>
#include <vector>

namespace quorvex::testing {

// The lines of a text, without their line breaks; a last line without one counts too.
inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The text as one single-quoted shell word.
inline std::string shellQuote(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace quorvex::testing
