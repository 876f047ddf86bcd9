#pragma once
// The run's middle: a loaded module's code object in, its printed source out.
#include "loading/code.h"
#include "loading/dump_lines.h"
#include "printing/markers.h"

namespace quorvex {

// Decompiles, cleans and prints the module at level 0. The text has no line break after its
// last line; `markers` counts the forms in it that are not Python (builder markers, unnamed
// code objects, statements in constructor syntax) and `firstLine` gives the line of the first.
// Every failure is thrown before anything is returned.
UnmarkedText renderModule(const Ref<Code>& module);

// The module whose dump LINES gives, rendered as renderModule renders it. Each nested code
// object is decompiled as soon as its lines are in, while the interpreter may still be
// writing the rest, and the module's decompilation finds it done. Failures are those of
// parsing the whole dump and then rendering the module. With KeepUntilExit the run's
// decompilations are not freed when the text is made but left to the process's exit (the
// program's single run, whose last act is to print the text).
enum class AfterRender { Free, KeepUntilExit };
UnmarkedText renderDump(const DumpLines& lines, AfterRender after = AfterRender::Free);

}  // namespace quorvex
