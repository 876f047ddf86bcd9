#pragma once
// The textual form of statement lists laid out for reading: every statement list (the
// module's and every body inside it) has one statement per line, indented by its depth, and
// code objects are abbreviated to "Code {..}" (they are the input, not the result).
#include <string>
#include <string_view>
#include <vector>

#include "common/textual_form.h"
#include "tree/ast.h"

namespace quorvex::testing {

inline bool startsStatement(std::string_view rest) {
  static constexpr std::string_view kNames[] = {"Pass",      "Expr",   "Return", "Raise", "Break", "Continue",
                                                "Del",       "Assign", "Global", "Import", "Def",  "Decorator",
                                                "Class",     "If",     "Else",   "Elif",  "While", "For",
                                                "Try",       "Except", "Finally", "With", "TAppend",
                                                "Nonlocal",  "RaiseFrom"};
  for (auto name : kNames) {
    if (rest.substr(0, name.size()) == name &&
        (rest.size() == name.size() || rest[name.size()] == ' ' || rest[name.size()] == ',' || rest[name.size()] == ']')) {
      return true;
    }
  }
  return false;
}

// The index just past the string literal that starts at i.
inline std::size_t skipString(std::string_view s, std::size_t i) {
  for (++i; i < s.size() && s[i] != '"'; ++i) {
    if (s[i] == '\\') ++i;
  }
  return i + 1;
}

// The index just past the brace group that starts at i.
inline std::size_t skipBraces(std::string_view s, std::size_t i) {
  int depth = 0;
  while (i < s.size()) {
    if (s[i] == '"') {
      i = skipString(s, i);
      continue;
    }
    if (s[i] == '{') ++depth;
    if (s[i] == '}' && --depth == 0) return i + 1;
    ++i;
  }
  return i;
}

inline std::string layOut(std::string_view s) {
  std::string out;
  std::vector<bool> bodies;  // for each open bracket: is it a statement list?
  int depth = 0;
  const auto newline = [&] { out += '\n' + std::string(static_cast<std::size_t>(2 * depth), ' '); };
  for (std::size_t i = 0; i < s.size();) {
    char c = s[i];
    if (c == '"') {
      std::size_t end = skipString(s, i);
      out.append(s.substr(i, end - i));
      i = end;
    } else if (s.substr(i, 6) == "Code {") {
      out += "Code {..}";
      i = skipBraces(s, i);
    } else if (c == '[') {
      bool body = startsStatement(s.substr(i + 1));
      bodies.push_back(body);
      out += '[';
      if (body) {
        ++depth;
        newline();
      }
      ++i;
    } else if (c == '(') {
      bodies.push_back(false);
      out += c;
      ++i;
    } else if (c == ']' || c == ')') {
      if (!bodies.empty() && bodies.back()) {
        --depth;
        newline();
      }
      if (!bodies.empty()) bodies.pop_back();
      out += c;
      ++i;
    } else if (c == ',' && !bodies.empty() && bodies.back()) {
      out += ',';
      newline();
      ++i;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

// The module's statement list laid out, ending in a line feed.
inline std::string layOutBody(const Body& body) { return layOut(show(body)) + '\n'; }

}  // namespace quorvex::testing
