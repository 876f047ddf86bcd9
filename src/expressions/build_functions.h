#pragma once
// Function objects: MAKE_FUNCTION replaces the ParamData of the function object below the
// qualified name with the defaults and annotations its flag bits announce.
#include <cstdint>

#include "expressions/build_state.h"

namespace quorvex {

// Pops, in this order: the qualified name (dropped), the code value (a TFunction, else
// "MAKE_FUNCTION: Found non-code " and its textual form), with bit 0x08 the closure
// (dropped), with 0x04 the annotations, with 0x02 the keyword-only defaults, with 0x01 the
// positional defaults (each a collection of any kind, else "MAKE_FUNCTION: expected
// collection for " and the field's name). Pushes TFunction code (ParamData ...).
void onMakeFunction(Builder& b, std::int64_t flags);
// LOAD_CONST of a code object, LOAD_CONST of its qualified name and the MAKE_FUNCTION right
// after them as one step, without making the two values the function takes in at once: the
// same stack and failures as the three instructions. False, with nothing done, where the first
// constant is no code object or the second no basic constant.
bool onLoadConstsMakeFunction(Builder& b, std::int64_t codeIndex, std::int64_t nameIndex, std::int64_t flags);

}  // namespace quorvex
