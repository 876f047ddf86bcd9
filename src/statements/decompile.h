#pragma once
// The decompile driver: one code object in, the statement list of its body out.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "loading/code.h"
#include "statements/unreached_code.h"
#include "tree/ast.h"

namespace quorvex {

// Runs the whole chain for one code object (instruction normalising, block structuring,
// statement building, the rewrite passes, the nonlocal declaration of the body), nested code
// objects recursively. The result is not cleaned: callers apply the tree clean-up. Results are
// kept per code object while a DecompileScope is open, so every caller that needs the body of
// one nested code object shares one decompilation.
Body decompile(const Ref<Code>& code);

// What the instructions of one code object say beyond its statements.
struct CodeFacts {
  std::vector<Expr> globalTargets;    // globalTargets(code)
  bool yields = false;                // a YIELD_VALUE or YIELD_FROM is among them
  std::vector<bool> loadedConstants;  // for each constant, whether a LOAD_CONST loads it
  bool loadsGlobal = false;           // a LOAD_GLOBAL is among them
  ReachedRows reached;                // which instructions control reaches
  // The variables past the parameters, then the cells that are no parameter, that no
  // instruction binds or deletes: only statements the compiler dropped whole bound them.
  std::vector<std::string> unboundLocals;
};

// Keeps decompilations for as long as it lives (one run): the outermost scope on a thread
// holds the results, inner ones share it. Nothing outlives the run, so a long-lived process
// does not grow, and the trees are freed where the run's deep stack is.
class DecompileScope {
 public:
  using Memo = std::unordered_map<const void*, std::pair<Ref<Code>, Body>>;
  using FactMemo = std::unordered_map<const void*, std::pair<Ref<Code>, std::shared_ptr<const CodeFacts>>>;
  DecompileScope();
  ~DecompileScope();
  DecompileScope(const DecompileScope&) = delete;
  DecompileScope& operator=(const DecompileScope&) = delete;

  // Hands what an outermost scope holds to the process, which releases it all at once when it
  // exits, instead of tree by tree when the scope closes: for a program whose run ends there.
  // The results stay reachable, so a leak checker sees no leak.
  void keepUntilExit();

 private:
  friend std::shared_ptr<const CodeFacts> codeFacts(const Ref<Code>& code);
  Memo* outer_;
  Memo memo_;
  FactMemo facts_;
};

// What the body of a definition reads from its code object's instructions (as cleanInstructions
// gives them) besides the decompilation: worked out once per code object while a
// DecompileScope is open, so the instructions are not normalised again for each.
std::shared_ptr<const CodeFacts> codeFacts(const Ref<Code>& code);

// The rewrite passes, in their fixed order, on the statements built for one code object.
Body transformStatements(Body statements);

}  // namespace quorvex
