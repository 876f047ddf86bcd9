#pragma once
// Annotations under `from __future__ import annotations`.
//
// With that future import Python 3.7 does not evaluate a function's annotations: it stores
// each as a string, the annotation's source text as the compiler writes it back. Printed as a
// string literal, the text compiled again under the same import would be that literal's text,
// quoted once more. So where the code object carries the future's flag, each annotation prints
// as the text itself, which the compiler turns back into the same string.
//
// The text is kept as a Name: the printer writes a name as it stands, without parentheses,
// which suits an annotation (a whole expression in its place).
#include <cstdint>

#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// The code flag of `from __future__ import annotations`.
inline constexpr std::int64_t kFutureAnnotationsFlag = 0x100000;

// The parameter data of a def of the code object, its annotations printed as their text
// under the future's flag; unchanged otherwise, and for an annotation whose text holds a
// line break or another control character (the compiler never writes one).
ParamData writtenAnnotations(const Code& code, const ParamData& parameters);

}  // namespace quorvex
