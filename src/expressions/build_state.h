#pragma once
// The builder state every expression and statement of one code object is rebuilt in: a
// simulated value stack of expressions (top first) and the code object being decompiled.
//
// An action is a pure function from a state to a new state (and, for actions with a
// result, the result beside it). States are immutable values: a push makes a new stack
// whose tail is the old one and a pop hands back the tail, both O(1), so any earlier state
// stays valid and an action may be re-run from it.
#include <cstddef>
#include <cstdint>
#include <new>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/failure.h"
#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// A persistent stack of expressions. Copies share their cells.
class Stack {
 public:
  Stack() = default;
  Stack(const Stack& other) noexcept : cells_(other.cells_) { retain(cells_); }
  Stack(Stack&& other) noexcept : cells_(std::exchange(other.cells_, nullptr)) {}
  Stack& operator=(const Stack& other) noexcept {
    Stack copy(other);
    std::swap(cells_, copy.cells_);
    return *this;
  }
  Stack& operator=(Stack&& other) noexcept {
    Stack taken(std::move(other));
    std::swap(cells_, taken.cells_);
    return *this;
  }
  ~Stack() { release(cells_); }
  // The stack holding the given list, whose first element is the top.
  static Stack fromList(const std::vector<Expr>& topFirst);
  bool empty() const { return cells_ == nullptr; }
  // The top expression; the stack must not be empty.
  const Expr& top() const { return cells_->head; }
  // The stack below the top; the stack must not be empty.
  Stack rest() const {
    retain(cells_->tail);
    return Stack(cells_->tail);
  }
  // A new stack with e on top of this one.
  Stack pushed(Expr e) const {
    retain(cells_);
    return Stack(new Cell{1, std::move(e), cells_});
  }
  // The whole stack as a list, top first.
  std::vector<Expr> toList() const;
  // Number of values (walks the stack).
  std::size_t size() const;
  // Whether both are the very same cells (so the same values, not merely equal ones): a
  // branch arm that pushed one value onto a stack leaves that stack below its top.
  bool sameAs(const Stack& other) const { return cells_ == other.cells_; }

 private:
  // A cell owns one count of its tail. The count is not atomic: a run's states live on the
  // one thread that runs it.
  struct Cell {
    std::size_t count;
    Expr head;
    Cell* tail;
  };
  // Takes over one count of CELLS.
  explicit Stack(Cell* cells) : cells_(cells) {}
  static void retain(Cell* c) {
    if (c != nullptr) ++c->count;
  }
  // Releases one count; a long chain is freed cell by cell rather than through nested calls.
  static void release(Cell* c) {
    if (c != nullptr && --c->count == 0) freeChain(c);
  }
  // Frees a cell whose last count went, and the tail cells whose last count that was.
  static void freeChain(Cell* c);
  Cell* cells_ = nullptr;
};

// The builder state: the value stack and the code object whose tables the look-ups read.
struct Build {
  Stack stack;
  Ref<Code> code;
};

// The marker a pop of an empty stack yields.
const Expr& emptyStackExpr();

// What the statement lists built on a working state keep of the Pass statements that the
// expression opcodes stand as (statements/statement_builder.h): all of them, as the builders
// give them one by one, or none, where nothing reads them before pass 1 drops them anyway.
enum class Fillers : bool { Keep, Drop };

// The working state of a run of instructions (the basic blocks of a list and the bodies of its
// compound statements, in order): the same stack, mutated in place. The values pushed during the run lie in a vector above the persistent stack the run
// began on, so a step allocates no stack cell of its own; the cells are made when the run hands
// its state back, and they are the very cells the step-by-step pushes and pops would have left
// (the cells below the deepest pop are the old ones, each value still pushed has a new cell).
// A copy is an independent state: a step may be tried from one and the original kept.
class Builder {
 public:
  explicit Builder(const Build& state, Fillers fillers = Fillers::Keep)
      : base_(state.stack), code_(state.code), fillers_(fillers) {
    above_.reserve(kAboveReserve);
  }
  const Code& code() const { return *code_; }
  const Ref<Code>& codeObject() const { return code_; }
  // What the statement lists built on this state keep of their filler Pass statements.
  Fillers fillers() const { return fillers_; }
  void setFillers(Fillers fillers) { fillers_ = fillers; }
  void push(Expr e) { above_.push_back(std::move(e)); }
  // The top expression, removed; TEmptyStack on an empty stack (which stays empty).
  Expr pop() {
    if (!above_.empty()) [[likely]] {
      Expr e = std::move(above_.back());
      above_.pop_back();
      return e;
    }
    return popBase();
  }
  // n pops, the old top first; a count of 0 or less pops nothing (as popN).
  std::vector<Expr> popN(std::int64_t n);
  // n pops as plain items in push order (the deepest first).
  std::vector<Item> popItems(std::int64_t n);
  // The state as a persistent value; finish hands it over without copying the pushed values.
  Build state() const;
  Build finish() &&;
  // The state as a persistent value, the pushed values given their cells now; the builder goes
  // on from it (a run of blocks hands its state to a compound statement between two of them).
  Build settle();
  // The builder goes on from another state of the same code object.
  void restart(Stack stack) {
    above_.clear();
    base_ = std::move(stack);
  }

 private:
  // Room for the values of a usual statement, so the vector is allocated once per run of blocks.
  static constexpr std::size_t kAboveReserve = 8;
  // pop below the values pushed in the run: from the persistent stack.
  Expr popBase();
  Stack base_;
  std::vector<Expr> above_;  // bottom first
  Ref<Code> code_;
  Fillers fillers_;
};

// What an action with a result returns: the result and the state after it.
template <class T>
struct Built {
  T value;
  Build state;
};

// The state an action starts from for a code object: an empty stack.
Build startBuild(Ref<Code> code);

// e on top of the stack.
Build push(const Build& state, Expr e);

// The top expression and the state without it; on an empty stack TEmptyStack and the
// state unchanged (an empty stack stays empty).
Built<Expr> pop(const Build& state);

// The whole stack, top first; the state is unchanged.
std::vector<Expr> getStack(const Build& state);

// The state with the given list (top first) as its stack; the old stack is dropped.
Build putStack(const Build& state, const std::vector<Expr>& topFirst);

// Runs the action n times, each on the state the previous run left, and returns the
// results first run first. A count of 0 or less runs nothing and leaves the state as it
// is. With `pop` the old top comes first.
template <class Action>
auto popN(const Build& state, std::int64_t n, Action&& action)
    -> Built<std::vector<std::remove_cvref_t<decltype(action(state).value)>>> {
  using T = std::remove_cvref_t<decltype(action(state).value)>;
  Built<std::vector<T>> out{{}, state};
  if (n <= 0) return out;
  // A count past 2^28 items (only a damaged dump has one: no stack holds a tenth of it) would
  // use up memory item by item; it is out of memory at once, without asking an allocator for
  // exabytes.
  if (n > (std::int64_t{1} << 28)) throw std::bad_alloc();
  out.value.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    auto step = action(out.state);
    out.value.push_back(std::move(step.value));
    out.state = std::move(step.state);
  }
  return out;
}

// Runs the action on an empty stack with the given code object and returns its result;
// the stack it leaves is dropped.
template <class Action>
auto runBuild(Ref<Code> code, Action&& action) {
  return std::forward<Action>(action)(startBuild(std::move(code))).value;
}

// The look-ups into the code object's tables. Only the upper bound is checked: an index at
// or past the end raises the look-up's own failure below; a negative index fails with the
// list indexing's "Prelude.!!: negative index". The stack is not touched.
std::string getName(const Build& state, std::int64_t index);   // names
std::string getVar(const Build& state, std::int64_t index);    // vars
std::string getDeref(const Build& state, std::int64_t index);  // cell, then free
Value getConst(const Build& state, std::int64_t index);        // consts

// The same look-ups, the entry read in place.
const std::string& nameAt(const Code& code, std::int64_t index);
const std::string& varAt(const Code& code, std::int64_t index);
const std::string& derefAt(const Code& code, std::int64_t index);
const Value& constAt(const Code& code, std::int64_t index);

// The same look-ups on a bare code object, for callers that hold no state.
std::string getName(const Code& code, std::int64_t index);
std::string getVar(const Code& code, std::int64_t index);
std::string getDeref(const Code& code, std::int64_t index);
Value getConst(const Code& code, std::int64_t index);

// The four look-up failures. Whoever tests an index raises these very failures, so the
// message and its location are the same wherever the index is met.
[[noreturn]] void getNameError();    // "getName: Invalid name index."
[[noreturn]] void getVarError();     // "getVar: Invalid variable name index."
[[noreturn]] void getDerefError();   // "getDeref: Invalid cell or free variable index."
[[noreturn]] void getConstError();   // "getConst: Invalid constant index."

// Where the look-up checks sit in the failure report.
inline constexpr std::string_view kBuildMonadModule = "Language.Python.Decompile.Build.Monad";
inline constexpr CheckSite kGetNameSite{kBuildMonadModule, 48, 32};
inline constexpr CheckSite kGetVarSite{kBuildMonadModule, 54, 31};
inline constexpr CheckSite kGetDerefSite{kBuildMonadModule, 60, 33};
inline constexpr CheckSite kGetConstSite{kBuildMonadModule, 66, 33};

}  // namespace quorvex
