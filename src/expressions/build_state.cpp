/*
 * A reference-counted persistent stack backs both the functional Build actions and the in-place
 * Builder. The Build actions (push, pop, putStack) return new states that share cells with the old
 * one. Builder keeps the values pushed during a run in a vector over a persistent base, and it
 * makes cells for them only in state, settle or finish. The table look-ups test the upper bound
 * first and raise the table's own failure, and only then reject negative indices.
 */
#include "expressions/build_state.h"

#include <algorithm>

namespace quorvex {

// Frees c, then drops one count of each tail in turn and stops at the first tail that is still
// held elsewhere. With A -> B -> C and B held twice, A is freed and B is left with a count of 1.
void Stack::freeChain(Cell* c) {
  do {
    Cell* tail = c->tail;
    delete c;
    c = tail;
  } while (c != nullptr && --c->count == 0);
}

Stack Stack::fromList(const std::vector<Expr>& topFirst) {
  Stack s;
  // Walks the list from its end, so the first element is pushed last and ends on top: [a, b]
  // pushes b and then a.
  for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it) s = s.pushed(*it);
  return s;
}

std::vector<Expr> Stack::toList() const {
  std::vector<Expr> out;
  for (const Cell* c = cells_; c != nullptr; c = c->tail) out.push_back(c->head);
  return out;
}

std::size_t Stack::size() const {
  std::size_t n = 0;
  for (const Cell* c = cells_; c != nullptr; c = c->tail) ++n;
  return n;
}

Build startBuild(Ref<Code> code) { return Build{Stack{}, std::move(code)}; }

const Expr& emptyStackExpr() {
  static const Expr marker = expr::TEmptyStack{};
  return marker;
}

Build push(const Build& state, Expr e) { return Build{state.stack.pushed(std::move(e)), state.code}; }

Built<Expr> pop(const Build& state) {
  // An empty stack hands back the same state, so repeated pops keep yielding the one shared
  // marker.
  if (state.stack.empty()) return {emptyStackExpr(), state};
  return {state.stack.top(), Build{state.stack.rest(), state.code}};
}

std::vector<Expr> getStack(const Build& state) { return state.stack.toList(); }

Build putStack(const Build& state, const std::vector<Expr>& topFirst) {
  return Build{Stack::fromList(topFirst), state.code};
}

Expr Builder::popBase() {
  if (base_.empty()) return emptyStackExpr();
  Expr e = base_.top();
  base_ = base_.rest();
  return e;
}

std::vector<Expr> Builder::popN(std::int64_t n) {
  std::vector<Expr> out;
  if (n <= 0) return out;
  // A count past 2^28 fails as out of memory before anything is reserved, the same way the popN
  // template does.
  if (n > (std::int64_t{1} << 28)) throw std::bad_alloc();
  out.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) out.push_back(pop());
  return out;
}

std::vector<Item> Builder::popItems(std::int64_t n) {
  std::vector<Item> out;
  if (n <= 0) return out;
  if (n > (std::int64_t{1} << 28)) throw std::bad_alloc();
  out.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) out.push_back(item::Item{pop()});
  // The pops come top first, and reversing them gives push order. After pushes of a, b and c, n =
  // 3 pops c, b, a and returns a, b, c.
  std::reverse(out.begin(), out.end());
  return out;
}

Build Builder::state() const {
  Stack s = base_;
  // above_ is bottom first, so pushing its values in order puts the newest on top, and the builder
  // itself is left unchanged.
  for (const auto& e : above_) s = s.pushed(e);
  return Build{std::move(s), code_};
}

Build Builder::settle() {
  // Once the values are moved into base_, later pops read base_, and the returned state shares its
  // cells.
  for (auto& e : above_) base_ = base_.pushed(std::move(e));
  above_.clear();
  return Build{base_, code_};
}

Build Builder::finish() && {
  Stack s = std::move(base_);
  for (auto& e : above_) s = s.pushed(std::move(e));
  return Build{std::move(s), std::move(code_)};
}

void getNameError() { fail("getName: Invalid name index.", kGetNameSite); }
void getVarError() { fail("getVar: Invalid variable name index.", kGetVarSite); }
void getDerefError() { fail("getDeref: Invalid cell or free variable index.", kGetDerefSite); }
void getConstError() { fail("getConst: Invalid constant index.", kGetConstSite); }

namespace {

// List indexing with only the upper bound tested by the caller's failure.
template <class T>
const T& entryAt(const std::vector<T>& list, std::int64_t index, void (*tooLarge)()) {
  // The upper bound is tested first, so an index past the end raises the table's failure; a
  // negative index is rejected only after that.
  if (index >= static_cast<std::int64_t>(list.size())) tooLarge();
  if (index < 0) failPlain("Prelude.!!: negative index");
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

const std::string& nameAt(const Code& code, std::int64_t index) { return entryAt(code.names, index, getNameError); }
const std::string& varAt(const Code& code, std::int64_t index) { return entryAt(code.vars, index, getVarError); }
const Value& constAt(const Code& code, std::int64_t index) { return entryAt(code.consts, index, getConstError); }

const std::string& derefAt(const Code& code, std::int64_t index) {
  const auto cells = static_cast<std::int64_t>(code.cell.size());
  // Cells come first, then free variables. With 2 cells and 3 free variables, index 3 reads
  // free[1] and index 5 fails.
  if (index >= cells + static_cast<std::int64_t>(code.free.size())) getDerefError();
  if (index < 0) failPlain("Prelude.!!: negative index");
  return index < cells ? code.cell[static_cast<std::size_t>(index)]
                       : code.free[static_cast<std::size_t>(index - cells)];
}

std::string getName(const Code& code, std::int64_t index) { return nameAt(code, index); }
std::string getVar(const Code& code, std::int64_t index) { return varAt(code, index); }
std::string getDeref(const Code& code, std::int64_t index) { return derefAt(code, index); }
Value getConst(const Code& code, std::int64_t index) { return constAt(code, index); }

std::string getName(const Build& state, std::int64_t index) { return getName(*state.code, index); }
std::string getVar(const Build& state, std::int64_t index) { return getVar(*state.code, index); }
std::string getDeref(const Build& state, std::int64_t index) { return getDeref(*state.code, index); }
Value getConst(const Build& state, std::int64_t index) { return getConst(*state.code, index); }

}  // namespace quorvex
