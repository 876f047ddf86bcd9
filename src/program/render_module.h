#pragma once
// The run's middle: a loaded module's code object in, its printed source out.
#include <string>

#include "loading/code.h"

namespace quorvex {

// Decompiles, cleans and prints the module at level 0. The text has no line break after its
// last line; every failure is thrown before anything is returned.
std::string renderModule(const Ref<Code>& module);

}  // namespace quorvex
