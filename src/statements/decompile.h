#pragma once
// The decompile driver: one code object in, the statement list of its body out.
#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// Runs the whole chain for one code object (instruction normalising, block structuring,
// statement building, the rewrite passes, the nonlocal declaration of the body), nested code
// objects recursively. The result is not cleaned: callers apply the tree clean-up. Results are
// kept per code object, so every caller that needs the body of one nested code object shares
// one decompilation.
Body decompile(const Ref<Code>& code);

// The nine rewrite passes, in their fixed order, on the statements built for one code object.
Body transformStatements(const Body& statements);

}  // namespace quorvex
