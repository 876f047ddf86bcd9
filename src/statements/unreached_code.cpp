#include "statements/unreached_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "loading/opcode_groups.h"
#include "statements/definition_body.h"
#include "tree/rewrite.h"

namespace quorvex {

namespace {


// The row an instruction names as a jump target, if it names one. The clean-up made the
// relative jumps it knows absolute; SETUP_ASYNC_WITH it leaves relative to the next row.
constexpr std::optional<std::int64_t> jumpTarget(const Instruction& i) {
  switch (i.opcode) {
    case OpCode::JUMP_IF_FALSE_OR_POP:
    case OpCode::JUMP_IF_TRUE_OR_POP:
    case OpCode::POP_JUMP_IF_FALSE:
    case OpCode::POP_JUMP_IF_TRUE:
    case OpCode::JUMP_ABSOLUTE:
    case OpCode::CONTINUE_LOOP:
    case OpCode::FOR_ITER:
    case OpCode::JUMP_FORWARD:
    case OpCode::SETUP_LOOP:
    case OpCode::SETUP_EXCEPT:
    case OpCode::SETUP_FINALLY:
    case OpCode::SETUP_WITH:
      return i.argument;
    case OpCode::SETUP_ASYNC_WITH:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(i.row) + 2 + static_cast<std::uint64_t>(i.argument));
    default:
      return std::nullopt;
  }
}

}  // namespace

// What an opcode does to the way control goes, one bit each, for the walk below.
constexpr std::uint8_t kNamesTarget = 1;  // names a jump target (jumpTarget)
constexpr std::uint8_t kLeaves = 2;       // never goes on to the next instruction (noFallThroughOps)
constexpr auto kControl = [] {
  std::array<std::uint8_t, kOpCodeCount> t{};
  for (int k = 0; k < kOpCodeCount; ++k) {
    const auto op = static_cast<OpCode>(k);
    const Instruction probe{0, op, 0};
    t[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((jumpTarget(probe) ? kNamesTarget : 0) |
                                                               (inGroup(op, noFallThroughOps) ? kLeaves : 0));
  }
  return t;
}();

ReachedRows::ReachedRows(const std::vector<Instruction>& instructions) {
  const std::size_t n = instructions.size();
  rows_.reserve(n);
  bool sorted = true;
  for (const Instruction& i : instructions) {
    if (!rows_.empty() && i.row < rows_.back()) sorted = false;
    rows_.push_back(i.row);
  }
  // A damaged dump may hold rows out of order; then nothing is taken as unreached.
  if (!sorted) {
    reached_.assign(n, 1);
    return;
  }
  reached_.assign(n, 0);
  // The position of the first instruction at or after a row: a jump to a row where no
  // instruction starts (a prefix folded into the next one) goes on at the next instruction.
  // Rows are even and rise two by two but where the clean-up folded EXTENDED_ARG into the
  // instruction after it, so a table by half-row answers at once (a search past its end, for an
  // odd row, or where rows lie too far apart for a table).
  std::vector<std::uint32_t> byHalfRow;
  if (n > 0 && rows_.front() >= 0 && rows_.back() / 2 < static_cast<std::int64_t>(4 * n + 64)) {
    byHalfRow.resize(static_cast<std::size_t>(rows_.back() / 2) + 1);
    std::size_t j = 0;
    for (std::size_t half = 0; half < byHalfRow.size(); ++half) {
      while (rows_[j] < static_cast<std::int64_t>(2 * half)) ++j;  // rows_.back() >= 2 * half
      byHalfRow[half] = static_cast<std::uint32_t>(j);
    }
  }
  auto positionOf = [&](std::int64_t row) {
    if (row >= 0 && row % 2 == 0 && static_cast<std::uint64_t>(row / 2) < byHalfRow.size()) {
      return static_cast<std::size_t>(byHalfRow[static_cast<std::size_t>(row / 2)]);
    }
    return static_cast<std::size_t>(std::lower_bound(rows_.begin(), rows_.end(), row) - rows_.begin());
  };
  // One walk in row order marks what the instructions before reach; a jump back to an
  // instruction the walk has passed unmarked leaves it to a work list, which marks what it
  // reaches in turn.
  std::vector<std::size_t> work;
  std::size_t marked = 0;
  if (n > 0) {
    reached_[0] = 1;
    marked = 1;
  }
  auto follow = [&](std::size_t k, std::size_t pushFrom) __attribute__((always_inline)) {
    const Instruction& i = instructions[k];
    const std::uint8_t control = kControl[static_cast<std::size_t>(i.opcode)];
    if ((control & kNamesTarget) != 0) {
      const std::size_t j = positionOf(*jumpTarget(i));
      if (j < n && reached_[j] == 0) {
        reached_[j] = 1;
        ++marked;
        if (j < pushFrom) work.push_back(j);
      }
    }
    if ((control & kLeaves) == 0 && k + 1 < n && reached_[k + 1] == 0) {
      reached_[k + 1] = 1;
      ++marked;
      if (k + 1 < pushFrom) work.push_back(k + 1);
    }
  };
  for (std::size_t k = 0; k < n; ++k)
    if (reached_[k] != 0) follow(k, k + 1);
  while (!work.empty()) {
    const std::size_t k = work.back();
    work.pop_back();
    follow(k, n);
  }
  anyUnreached_ = marked < n;
  if (!anyUnreached_) return;
  // After an unreached return, only a row that no instruction left names as a jump target: the
  // jump into the statement went with its head. A row that one names is entered with what that
  // jump leaves on the stack (a handler that an unreached SETUP_EXCEPT names is entered with
  // the exception's values), which a build from an empty stack would take for a remnant's.
  std::vector<bool> named(n, false);
  for (const Instruction& i : instructions) {
    if (auto target = jumpTarget(i)) {
      const std::size_t k = positionOf(*target);
      if (k < n) named[k] = true;
    }
  }
  starts_.assign(n, 0);
  for (std::size_t k = 0; k < n; ++k) {
    const bool afterCutReturn = k > 0 && instructions[k - 1].opcode == OpCode::RETURN_VALUE && !named[k];
    starts_[k] = !reached_[k] && (k == 0 || reached_[k - 1] || afterCutReturn) ? 1 : 0;
  }
}

std::optional<std::size_t> ReachedRows::unreachedAt(std::int64_t row) const {
  if (!anyUnreached_) return std::nullopt;
  auto at = std::lower_bound(rows_.begin(), rows_.end(), row);
  if (at == rows_.end() || *at != row) return std::nullopt;
  const auto k = static_cast<std::size_t>(at - rows_.begin());
  if (reached_[k]) return std::nullopt;
  return k;
}

bool ReachedRows::unreached(std::int64_t row) const { return unreachedAt(row).has_value(); }

bool ReachedRows::startsUnreached(std::int64_t row) const {
  const auto k = unreachedAt(row);
  return k && starts_[*k];
}

// ---- What a remnant leaves.

bool takesFromBelow(const Statement& s) { return s.isFailed() || (s->holds & kHoldsEmptyStackValue) != 0; }

namespace {

// A clause of the compound statement before it in its list.
bool isClause(const Statement& s) {
  return !s.isFailed() && (is<stmt::Elif>(s) || is<stmt::Else>(s) || is<stmt::Except>(s) || is<stmt::Finally>(s));
}

bool isPlaceholder(const Expr& e) { return !e.isFailed() && (is<expr::TDummy>(e) || is<expr::TStar>(e)); }

// The number of element stores that follow an unpacking store (0 for any other statement).
std::int64_t elementStores(const Statement& s) {
  const auto* store = s.isFailed() ? nullptr : getIf<stmt::Assign>(s);
  if (store == nullptr || store->target.isFailed()) return 0;
  const auto* tuple = getIf<expr::TTuple>(store->target);
  return tuple != nullptr ? std::max<std::int64_t>(tuple->count, 0) : 0;
}

// The position after the element stores of an unpacking whose statement ends before FROM and
// that takes PENDING of them (each takes one placeholder and may unpack it again).
std::size_t afterElementStores(const Body& list, std::size_t from, std::int64_t pending) {
  std::size_t k = from;
  while (pending > 0 && k < list.size() && !list[k].isFailed()) {
    const Statement& s = list[k];
    if (!is<stmt::Pass>(s)) {
      const auto* store = getIf<stmt::Assign>(s);
      if (store == nullptr || !isPlaceholder(store->value)) break;
      pending += elementStores(s) - 1;
    }
    ++k;
  }
  return k;
}

// The names a code object's reached instructions bind or delete, and its parameters: where the
// text keeps them local without the dropped statements.
std::vector<std::string> boundWhereReached(const Code& code, const ReachedRows& reached) {
  std::vector<std::string> names;
  std::int64_t parameters = code.argCount + code.kwCount + ((code.flags & 0x04) != 0) + ((code.flags & 0x08) != 0);
  for (std::int64_t k = 0; k < parameters && k < static_cast<std::int64_t>(code.vars.size()); ++k) {
    names.push_back(code.vars[static_cast<std::size_t>(k)]);
  }
  for (const Instruction& i : code.insts.cleaned()) {
    const bool fast = i.opcode == OpCode::STORE_FAST || i.opcode == OpCode::DELETE_FAST;
    const bool deref = i.opcode == OpCode::STORE_DEREF || i.opcode == OpCode::DELETE_DEREF;
    if ((!fast && !deref) || reached.unreached(i.row) || i.argument < 0) continue;
    const auto at = static_cast<std::size_t>(i.argument);
    if (fast && at < code.vars.size()) names.push_back(code.vars[at]);
    if (deref && at < code.cell.size()) names.push_back(code.cell[at]);
  }
  return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Stores of None into the NAMES that are local variables or cells of the code object and that
// nothing reached binds, each once.
void storesOfNone(const std::vector<std::string>& names, const Code& code, const ReachedRows& reached,
                  const std::vector<std::string>& defined, Body& out) {
  if (names.empty()) return;
  const std::vector<std::string> alreadyBound = boundWhereReached(code, reached);
  std::vector<std::string> done;
  for (const std::string& name : names) {
    if (contains(done, name) || contains(defined, name) || contains(alreadyBound, name)) continue;
    if (!contains(code.vars, name) && !contains(code.cell, name)) continue;
    out.push_back(stmt::Assign{false, expr::Name{name}, expr::None{}});
    done.push_back(name);
  }
}

// What the dropped statements [FIRST, LAST) leave in their place, added to OUT: the function
// objects they make, as the definitions that the compiler's dropped statements leave (see
// definition_body.h): a lambda as its expression, a function stored into a plain name as that
// store (a def), a comprehension nothing; their parameter data only where it takes nothing
// from below. Then a store of None into each local variable of the code object that they bind
// and that nothing reached binds: the compiler made the name local for them, and the text
// keeps it so (a read of it elsewhere reads no global), never running the store.
void leftovers(Body::const_iterator first, Body::const_iterator last, const Code& code, const ReachedRows& reached,
               Body& out) {
  std::vector<Expr> functions;
  std::vector<std::pair<std::string, Expr>> defs;  // names stored a def-named function object
  std::vector<std::string> bound;
  auto onExpr = [&](const Expr& e) {
    if (!e.isFailed() && is<expr::TFunction>(e)) functions.push_back(e);
    return e;
  };
  auto onStatement = [&](const Statement& s) {
    if (s.isFailed()) return s;
    const Expr* target = nullptr;
    if (const auto* store = getIf<stmt::Assign>(s); store != nullptr && !store->globalStore) target = &store->target;
    if (const auto* del = getIf<stmt::Del>(s)) target = &del->target;
    const auto* name = target != nullptr && !target->isFailed() ? getIf<expr::Name>(*target) : nullptr;
    if (name == nullptr) return s;
    if (!contains(bound, name->name)) bound.push_back(name->name);
    if (const auto* store = getIf<stmt::Assign>(s); store != nullptr && !store->value.isFailed() && is<expr::TFunction>(store->value)) {
      defs.emplace_back(name->name, store->value);
    }
    return s;
  };
  for (auto s = first; s != last; ++s) {
    if (!s->isFailed()) rewriteStatement(onExpr, onStatement, unchanged, *s);
  }
  std::vector<std::string> defined;
  for (const Expr& e : functions) {
    const auto& function = *getIf<expr::TFunction>(e);
    if (isComprehension(*function.code)) continue;
    Expr kept = (e->holds & kHoldsEmptyStack) == 0 ? e : Expr(expr::TFunction{function.code, ParamData{}, function.qualifiedName});
    const std::string_view qualifiedName = function.qualifiedName;
    if (qualifiedName == "<lambda>" || qualifiedName.ends_with(".<lambda>")) {
      out.push_back(stmt::Expr{std::move(kept)});
      continue;
    }
    auto def = std::find_if(defs.begin(), defs.end(), [&](const auto& d) { return d.second.identity() == e.identity(); });
    if (def == defs.end()) continue;
    out.push_back(stmt::Assign{false, expr::Name{def->first}, std::move(kept)});
    defined.push_back(def->first);
  }
  storesOfNone(bound, code, reached, defined, out);
}

}  // namespace

Body bindingsLeftBy(const std::vector<Instruction>& instructions, const Code& code, const ReachedRows& reached) {
  std::vector<std::string> names;
  for (const Instruction& i : instructions) {
    const bool fast = i.opcode == OpCode::STORE_FAST || i.opcode == OpCode::DELETE_FAST;
    const bool deref = i.opcode == OpCode::STORE_DEREF || i.opcode == OpCode::DELETE_DEREF;
    if ((!fast && !deref) || i.argument < 0) continue;
    const auto at = static_cast<std::size_t>(i.argument);
    if (fast && at < code.vars.size()) names.push_back(code.vars[at]);
    if (deref && at < code.cell.size()) names.push_back(code.cell[at]);
  }
  Body out;
  storesOfNone(names, code, reached, {}, out);
  return out;
}

std::optional<Body> withoutRemnants(const Body& list, const Code& code, const ReachedRows& reached) {
  if (std::none_of(list.begin(), list.end(), takesFromBelow)) return std::nullopt;
  Body kept;
  for (std::size_t i = 0; i < list.size();) {
    std::size_t next = i + 1;
    while (next < list.size() && isClause(list[next])) ++next;
    const auto first = list.begin() + static_cast<std::ptrdiff_t>(i);
    if (!std::any_of(first, list.begin() + static_cast<std::ptrdiff_t>(next), takesFromBelow)) {
      kept.insert(kept.end(), first, list.begin() + static_cast<std::ptrdiff_t>(next));
      i = next;
      continue;
    }
    if (isClause(list[i])) return std::nullopt;
    // The filler Pass statements just before a statement stand for the expression steps of its
    // values.
    while (!kept.empty() && !kept.back().isFailed() && is<stmt::Pass>(kept.back())) kept.pop_back();
    next = afterElementStores(list, next, elementStores(list[i]));
    leftovers(first, list.begin() + static_cast<std::ptrdiff_t>(next), code, reached, kept);
    i = next;
  }
  return kept;
}

}  // namespace quorvex
