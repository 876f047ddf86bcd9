#include "loading/dump_script.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorvex {
namespace {

// Lines 1 to 62 of the script: the two printing functions.
constexpr std::array<std::string_view, 62> kHead = {
    "import dis",
    "import marshal",
    "def showValue(v):",
    "  if hasattr(v, 'co_code'):",
    "    print('code')",
    "    showCode(v)",
    "  elif v == None:",
    "    print('none')",
    "  elif v == Ellipsis:",
    "    print('ellipsis')",
    "  elif isinstance(v, bool):",
    "    print('bool')",
    "    print(v)",
    "  elif isinstance(v, int):",
    "    print('int')",
    "    print(v)",
    "  elif isinstance(v, float):",
    "    print('float')",
    "    print(v)",
    "  elif isinstance(v, complex):",
    "    print('complex')",
    "    print(v)",
    "  elif isinstance(v, str):",
    "    print('str')",
    "    print(repr(v))",
    "  elif isinstance(v, bytes):",
    "    print('bytes')",
    "    print(repr(v))",
    "  elif isinstance(v, tuple):",
    "    print('tuple')",
    "    print(len(v))",
    "    for x in v:",
    "      showValue(x)",
    "  elif isinstance(v, frozenset):",
    "    print('frozenset')",
    "    print(len(v))",
    "    for x in v:",
    "      showValue(x)",
    "  else:",
    "    raise Exception('Unhandled type: ' + str(type(v)))",
    "def showCode(c):",
    "  print(c.co_flags)",
    "  print(c.co_argcount)",
    "  print(c.co_kwonlyargcount)",
    "  print(len(c.co_names))",
    "  print(len(c.co_varnames))",
    "  print(len(c.co_cellvars))",
    "  print(len(c.co_freevars))",
    "  print(len(c.co_consts))",
    "  print(len(c.co_code))",
    "  for n in c.co_names:",
    "    print(n)",
    "  for n in c.co_varnames:",
    "    print(n)",
    "  for n in c.co_cellvars:",
    "    print(n)",
    "  for n in c.co_freevars:",
    "    print(n)",
    "  for v in c.co_consts:",
    "    showValue(v)",
    "  for b in c.co_code:",
    "    print(b)",
};

// Lines 64 to 66: read the file, skip its 16-byte header, load and print the code object.
constexpr std::array<std::string_view, 3> kTail = {
    "  b = f.read()",
    "  c = marshal.loads(b[16:])",
    "  showCode(c)",
};

// The length of the well-formed UTF-8 sequence that starts text[i], or 0 if none starts there
// (stray continuation bytes, overlong forms, encoded surrogates, code points past U+10FFFF).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

void appendHex(std::string& out, std::string_view prefix, std::uint32_t value, int digits) {
  static constexpr std::string_view kHexDigits = "0123456789abcdef";
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 0xF];
}

// A single-quoted Python string literal whose value is exactly path. Backslash and quote are
// escaped and control characters written as \x escapes; well-formed UTF-8 stays as it is. A
// byte that is not part of well-formed UTF-8 becomes \udcNN, the character Python's file
// functions turn back into that byte, so such a path too opens the file it names.
std::string pythonPathLiteral(std::string_view path) {
  std::string out = "'";
  for (std::size_t i = 0; i < path.size();) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    if (c == '\\' || c == '\'') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x20 || c == 0x7F) {
      appendHex(out, "\\x", c, 2);
      ++i;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else if (const std::size_t length = utf8SequenceLength(path, i); length > 0) {
      out += path.substr(i, length);
      i += length;
    } else {
      appendHex(out, "\\u", 0xDC00U + c, 4);
      ++i;
    }
  }
  out += '\'';
  return out;
}

}  // namespace

std::string dumpScript(std::string_view pycPath) {
  std::string script;
  for (const std::string_view line : kHead) {
    script += line;
    script += '\n';
  }
  script += "with open(";
  script += pythonPathLiteral(pycPath);
  script += ",'rb') as f:\n";
  for (const std::string_view line : kTail) {
    script += line;
    script += '\n';
  }
  return script;
}

}  // namespace quorvex
