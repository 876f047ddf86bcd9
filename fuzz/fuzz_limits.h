#pragma once
// What the whole-pipeline fuzz targets leave out. An argument needs two or more EXTENDED_ARG
// prefixes only past 65,535; as an item count (BUILD_TUPLE, UNPACK_SEQUENCE, ...) on a short
// stack it asks for millions of items, which the program builds in time and memory linear in
// the count (or reports "out of memory"). Under the sanitizers that only shows up as a
// time-out or the fuzzer's own memory limit, so such inputs are skipped here; a Python 3.7
// module needs more than 65,535 names, constants or code bytes to hold them at all. A code line
// past 255 (the pipeline target mutates the dump's text) asks for such counts directly.
#include "common/failure.h"
#include "loading/code.h"
#include "loading/opcode.h"

namespace quorvex::fuzzing {

inline bool withinLimits(const Ref<Code>& code);

inline bool valueWithinLimits(const Value& value) {
  return match(
      value, [](const value::VCode& c) { return withinLimits(c.code); }, [](const value::VNone&) { return true; },
      [](const value::VEllipsis&) { return true; }, [](const value::VBasic&) { return true; },
      [](const value::VTuple& t) {
        for (const auto& e : t.elements)
          if (!valueWithinLimits(e)) return false;
        return true;
      },
      [](const value::VFrozenSet& t) {
        for (const auto& e : t.elements)
          if (!valueWithinLimits(e)) return false;
        return true;
      });
}

inline bool withinLimits(const Ref<Code>& code) {
  try {
    const auto& insts = code->insts.get();
    for (std::size_t i = 0; i < insts.size(); ++i) {
      // A dump's code lines are bytes; a larger number is an argument no prefix chain makes.
      if (insts[i].argument < 0 || insts[i].argument > 255) return false;
      if (i > 0 && insts[i - 1].opcode == OpCode::EXTENDED_ARG && insts[i].opcode == OpCode::EXTENDED_ARG) return false;
    }
  } catch (const Failure&) {
    // Instructions that do not decode fail in the pipeline as they should.
  }
  for (const auto& v : code->consts)
    if (!valueWithinLimits(v)) return false;
  return true;
}

}  // namespace quorvex::fuzzing
