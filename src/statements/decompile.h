#pragma once
// The decompile driver: one code object in, the statement list of its body out.
#include <unordered_map>
#include <utility>

#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// Runs the whole chain for one code object (instruction normalising, block structuring,
// statement building, the rewrite passes, the nonlocal declaration of the body), nested code
// objects recursively. The result is not cleaned: callers apply the tree clean-up. Results are
// kept per code object while a DecompileScope is open, so every caller that needs the body of
// one nested code object shares one decompilation.
Body decompile(const Ref<Code>& code);

// Keeps decompilations for as long as it lives (one run): the outermost scope on a thread
// holds the results, inner ones share it. Nothing outlives the run, so a long-lived process
// does not grow, and the trees are freed where the run's deep stack is.
class DecompileScope {
 public:
  using Memo = std::unordered_map<const void*, std::pair<Ref<Code>, Body>>;
  DecompileScope();
  ~DecompileScope();
  DecompileScope(const DecompileScope&) = delete;
  DecompileScope& operator=(const DecompileScope&) = delete;

 private:
  Memo* outer_;
  Memo memo_;
};

// The rewrite passes, in their fixed order, on the statements built for one code object.
Body transformStatements(const Body& statements);

}  // namespace quorvex
