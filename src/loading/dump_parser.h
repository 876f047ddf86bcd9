#pragma once
// Reading the interpreter's dump back into code objects. Each parser takes the remaining
// lines and gives what it built together with the lines that follow it.
#include <cstdint>
#include <vector>

#include "loading/code.h"
#include "loading/dump_lines.h"

namespace quorvex {

template <class T>
struct Parsed {
  T value;
  DumpLines rest;
};

// One code object: nine header lines, the name lists, the constants and the code bytes.
Parsed<Ref<Code>> parseCode(const DumpLines& lines);

// COUNT constants in dump order; only a count of exactly 0 ends the run, so a negative
// count reads constants until the lines give out.
Parsed<std::vector<Value>> parseValues(std::int64_t count, const DumpLines& lines);

// One constant: a keyword line and what follows it.
Parsed<Value> parseValue(const DumpLines& lines);

// While one is open on the thread, every code object parsed as a constant is handed to
// WORK as soon as its last line is read, while the interpreter may still be writing the
// rest of the dump. WORK must not throw.
class NestedCodeWork {
 public:
  explicit NestedCodeWork(void (*work)(const Ref<Code>&));
  ~NestedCodeWork();
  NestedCodeWork(const NestedCodeWork&) = delete;
  NestedCodeWork& operator=(const NestedCodeWork&) = delete;

 private:
  void (*outer_)(const Ref<Code>&);
};

}  // namespace quorvex
