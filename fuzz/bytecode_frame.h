#pragma once
// The dump that the byte-code fuzz target makes of its input: the input is the code string of
// a module (and, after the first 0xFF 0xFF, of a function nested in it), framed by fixed name
// tables and constants. Shared with the tests that hold the inputs the target found.
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvex::fuzzing {

inline void appendLine(std::string& out, std::string_view line) {
  out += line;
  out += '\n';
}

inline void appendCodeBytes(std::string& out, std::string_view code) {
  for (unsigned char byte : code) appendLine(out, std::to_string(byte));
}

// The nested code object: a function of two arguments with locals, a cell and a free
// variable; the first byte of its segment picks its flags (plain, generator, coroutine, ...).
inline void appendFunction(std::string& out, std::string_view segment) {
  static constexpr std::uint32_t kFlags[] = {67, 99, 3, 35, 195, 579, 71, 75};
  std::uint32_t flags = segment.empty() ? 67 : kFlags[static_cast<unsigned char>(segment[0]) % 8];
  std::string_view code = segment.empty() ? segment : segment.substr(1);
  appendLine(out, "code");
  for (auto item : {std::to_string(flags), std::string("2"), std::string("1"), std::string("3"), std::string("4"),
                    std::string("1"), std::string("1"), std::string("4"), std::to_string(code.size())}) {
    appendLine(out, item);
  }
  for (auto line : {"g", "attr", "h", "a", "b", "k", "t", "c", "free"}) appendLine(out, line);
  for (auto line : {"none", "int", "7", "str", "'s'", "tuple", "1", "str", "'k'"}) appendLine(out, line);
  appendCodeBytes(out, code);
}

// The module's dump for one fuzz input.
inline std::string moduleDump(std::string_view input) {
  std::size_t split = input.find("\xFF\xFF");
  std::string_view module = input.substr(0, split);
  std::string_view function = split == std::string_view::npos ? std::string_view() : input.substr(split + 2);
  std::string out;
  // flags, argument counts, the six lengths; then names, locals, the constants, the code.
  for (auto item : {std::string("64"), std::string("0"), std::string("0"), std::string("6"), std::string("2"),
                    std::string("0"), std::string("0"), std::string("18"), std::to_string(module.size())}) {
    appendLine(out, item);
  }
  for (auto line : {"x", "y", "os", "path", "print", "__name__", "v", "w"}) appendLine(out, line);
  appendLine(out, "none");
  for (auto line : {"int", "1", "int", "-2", "float", "2.5", "complex", "1j", "str", "'a'", "bytes", "b'x'", "bool",
                    "True", "ellipsis", "tuple", "2", "int", "1", "str", "'b'", "frozenset", "1", "int", "3"}) {
    appendLine(out, line);
  }
  appendFunction(out, function);
  for (auto line : {"str", "'f'", "str", "'<lambda>'", "str", "'<listcomp>'", "str", "'<genexpr>'", "str", "'C'",
                    "tuple", "2", "str", "'v'", "str", "'w'"}) {
    appendLine(out, line);
  }
  appendCodeBytes(out, module);
  return out;
}

}  // namespace quorvex::fuzzing
