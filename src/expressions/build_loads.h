#pragma once
// Loads: constants, names, fast locals, cell and free variables, attributes and the
// class-building function. The looked-up entry is a field of the pushed expression, so a
// bad index fails at the instruction, before anything is pushed.
#include <cstdint>

#include "expressions/build_state.h"

namespace quorvex {

void onLoadConst(Builder& b, std::int64_t index);  // push valueToExpr (getConst i)
void onLoadName(Builder& b, std::int64_t index);   // push Name (getName i)
void onLoadFast(Builder& b, std::int64_t index);   // push Name (getVar i)
void onLoadDeref(Builder& b, std::int64_t index);  // push Name (getDeref i)
void onLoadAttr(Builder& b, std::int64_t index);   // pop x; push Attr x (getName i)
void onLoadBuildClass(Builder& b);                 // push TBuildClass

}  // namespace quorvex
