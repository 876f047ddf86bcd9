#pragma once
// Loads: constants, names, fast locals, cell and free variables, attributes and the
// class-building function. The looked-up entry is a field of the pushed expression, so a
// bad index fails at the instruction, before anything is pushed.
#include <cstdint>

#include "expressions/build_state.h"

namespace quorvex {

Build onLoadConst(const Build& state, std::int64_t index);  // push valueToExpr (getConst i)
Build onLoadName(const Build& state, std::int64_t index);   // push Name (getName i)
Build onLoadFast(const Build& state, std::int64_t index);   // push Name (getVar i)
Build onLoadDeref(const Build& state, std::int64_t index);  // push Name (getDeref i)
Build onLoadAttr(const Build& state, std::int64_t index);   // pop x; push Attr x (getName i)
Build onLoadBuildClass(const Build& state);                 // push TBuildClass

}  // namespace quorvex
