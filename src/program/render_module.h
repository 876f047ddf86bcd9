#pragma once
// The run's middle: a loaded module's code object in, its printed source out.
#include "loading/code.h"
#include "printing/markers.h"

namespace quorvex {

// Decompiles, cleans and prints the module at level 0. The text has no line break after its
// last line; `markers` counts the forms in it that are not Python (builder markers, unnamed
// code objects, statements in constructor syntax) and `firstLine` gives the line of the first.
// Every failure is thrown before anything is returned.
UnmarkedText renderModule(const Ref<Code>& module);

}  // namespace quorvex
