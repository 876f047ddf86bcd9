#include "flow/setup_regions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <exception>

#include "common/failure.h"
#include "flow/basic_blocks.h"
#include "flow/graph.h"
#include "loading/opcode_groups.h"
#include "loading/operation.h"
#include "flow/segments.h"

namespace quorvex {
namespace {

constexpr std::string_view kModule = "Language.Python.Decompile.Build.Block";

// A local definition whose pattern did not match, reported with its source location.
[[noreturn]] void patternFailed(std::string_view location, std::string_view pattern) {
  std::string message = "src\\Language\\Python\\Decompile\\Build\\Block:";
  message += location;
  message += ": Irrefutable pattern failed for pattern ";
  message += pattern;
  failPlain(std::move(message));
}

std::int64_t jumpRowOr(const BlockP& s, std::string_view location) {
  if (auto m = blockJumpRow(s)) return *m;
  patternFailed(location, "Just m");
}

std::int64_t nextRowOr(const BlockP& s, std::string_view location, std::string_view pattern) {
  if (auto n = blockNextRow(s)) return *n;
  patternFailed(location, pattern);
}

using BlockSpan = std::span<const BlockP>;

// The blocks after the setup block: those below row M (the body), and the position of the
// first block at M or later, where the rest starts.
std::pair<Blocks, std::size_t> splitAtJumpRow(BlockSpan blocks, std::int64_t m) {
  std::size_t k = 1;
  while (k < blocks.size() && blocks[k].row() < m) ++k;
  return {Blocks(blocks.begin() + 1, blocks.begin() + static_cast<std::ptrdiff_t>(k)), k};
}

BlockRecord madeRecord(std::int64_t row, Block contents, Target target) {
  return BlockRecord{row, std::move(contents), OpCode::NOP, std::move(target), true};
}

// A region's list for its nested structuring: handed over where the record is made once and
// for all, copied where it may be made again (a record worked out on demand whose making
// failed is made again when read again).
Blocks regionList(Blocks& blocks, bool once) { return once ? std::move(blocks) : blocks; }

// Makes the synthesised records of one list, in order. Each is complete at once, its regions
// structured, until the making of one fails: that record raises the failure when first
// examined, and the records after it are worked out when first examined, so that a reader who
// meets the records in order (as the segments do) sees the failure where it did when every
// record was made on demand, and nothing after it is worked out first. MAKE(once) gives the
// record; ONCE tells it that it runs only this once.
class RecordMaker {
 public:
  template <class F>
  BlockP operator()(F&& make) {
    if (!failed_) {
      try {
        return BlockP(make(true));
      } catch (...) {
        failed_ = true;
        return BlockP::onDemand([failure = std::current_exception()]() -> BlockRecord { std::rethrow_exception(failure); });
      }
    }
    return BlockP::onDemand([make = std::forward<F>(make)]() mutable { return make(false); });
  }

 private:
  bool failed_ = false;
};

// A region's synthesised block and the position of the first block after the region.
struct RegionCut {
  BlockP made;
  std::size_t next;
  std::optional<std::int64_t> elseEnd = std::nullopt;  // a try statement's else clause ends there
  bool bodyReturns = false;  // the try body ends in a return: no exit jump shows where an else starts
  bool elseEndsAtArm = false;  // the else clause ends where an enclosing if's else arm starts
};

RegionCut cutFor(BlockSpan blocks, RecordMaker& maker) {
  if (blocks.empty()) fail("buildFor: empty list", CheckSite{kModule, 61, 15});
  const BlockP& s = blocks.front();
  std::int64_t m = jumpRowOr(s, "59:7-26");
  auto [body, next] = splitAtJumpRow(blocks, m);
  std::int64_t n = nextRowOr(s, "58:7-26", "Just n");
  BlockP made = maker([n, m, body = std::move(body)](bool once) mutable {
    return madeRecord(n, block::BFor{buildNested(regionList(body, once))}, Target{target::TNext{m}});
  });
  return {std::move(made), next};
}

bool isLoneJump(const BlockP& b);

// Where a try statement's else clause ends (BExcept::elseEnd), read from its basic blocks.
// HANDLEREND is the row right after the handler (after its closing END_FINALLY, or the row
// where the try body's exit jump goes when the optimiser dropped that END_FINALLY). The try
// body leaves by a jump there, or never goes on past its end (it returns); with an else clause
// there, the handlers leave by jumps past it (to the end of the statement), or by jumps back to
// a loop head when that end was itself a jump there. A handler that jumps to the row right
// after it, or handlers that never jump out (return, raise), mean no else clause. BODYROW is
// the row where the try body starts; AT_END the block at HANDLEREND, if any. An else clause
// that starts with a jump back to a loop head (`else: continue`) has the optimiser send the
// try body's exit jump straight there: a body that jumps back to where a lone jump at
// HANDLEREND goes leaves by that clause all the same.
std::optional<std::int64_t> tryElseEnd(std::int64_t bodyRow, std::optional<std::int64_t> handlerEnd,
                                       const Blocks& body, const Blocks& handler, const BlockP* atEnd) {
  if (body.empty() || handler.empty() || !handlerEnd) return std::nullopt;
  const std::int64_t after = *handlerEnd;
  const auto* bodyExit = std::get_if<target::TJump>(&body.back().target().v);
  const bool bodyReturns = body.back().opcode() == OpCode::RETURN_VALUE;
  const bool threaded = bodyExit != nullptr && bodyExit->row < bodyRow && atEnd != nullptr && isLoneJump(*atEnd) &&
                        atEnd->opcode() == OpCode::JUMP_ABSOLUTE && blockJumpRow(*atEnd) == bodyExit->row;
  if (!(bodyExit != nullptr && bodyExit->row == after) && !bodyReturns && !threaded) return std::nullopt;
  std::optional<std::int64_t> forward;
  bool backward = false;
  for (const auto& h : handler) {
    const std::optional<std::int64_t> j = blockJumpRow(h);
    if (!j) continue;
    if (*j == after) return std::nullopt;
    if (*j > after) forward = forward ? std::min(*forward, *j) : *j;
    if (*j < bodyRow) backward = true;
  }
  if (forward) return forward;
  if (backward) return block::BExcept::kElseToEnd;
  return std::nullopt;
}

// The row a try body's exit jump leads to, when it lies past the handler row M.
std::optional<std::int64_t> forwardExit(const Blocks& body, std::int64_t m) {
  if (body.empty()) return std::nullopt;
  const auto* exit = std::get_if<target::TJump>(&body.back().target().v);
  if (exit == nullptr || exit->row <= m) return std::nullopt;
  return exit->row;
}

// Whether control goes on past the block's last instruction: not after a return, a raise, a
// break, a continue or an unconditional jump.
bool fallsThrough(OpCode op) { return !inGroup(op, noFallThroughOps); }

// Whether the block jumps (or branches) back to a row at or before its own.
bool jumpsBack(const BlockP& b) {
  const Target& t = b.target();
  if (const auto* j = std::get_if<target::TJump>(&t.v)) return j->row <= b.row();
  if (const auto* j = std::get_if<target::TBranch>(&t.v)) return j->jump <= b.row();
  return false;
}

// The position of the block at ROW among the blocks of OUT from position FROM on (the list's
// size where no block starts there).
std::size_t positionOfRow(const Blocks& out, std::size_t from, std::int64_t row) {
  const auto at = std::lower_bound(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), row,
                                   [](const BlockP& x, std::int64_t r) { return x.row() < r; });
  return at != out.end() && at->row() == row ? static_cast<std::size_t>(at - out.begin()) : out.size();
}

// Whether the block's instructions start with OP.
bool startsWith(const BlockP& b, OpCode op) {
  const auto* basic = getIf<block::BBasic>(b.block());
  return basic != nullptr && !basic->instructions.empty() && basic->instructions.front().opcode == op;
}

// Whether the block ends a clause: its last instruction is a jump right after POP_EXCEPT, which
// goes to the code after the statement, never into the handler.
bool endsClause(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  if (basic == nullptr || basic->instructions.size() < 2) return false;
  const auto& is = basic->instructions;
  return jumpMask.contains(is.back().opcode) && is[is.size() - 2].opcode == OpCode::POP_EXCEPT;
}

// Which blocks of the list its first block reaches, by falling through and by jumps (a setup
// instruction's jump included); a jump into the list from outside it lands only where the
// structure nests, never on code after a loop's last jump back.
std::vector<char> reachedFromStart(const Blocks& blocks) {
  const std::size_t n = blocks.size();
  std::vector<char> reached(n, 0);
  if (n == 0) return reached;
  reached[0] = 1;
  // One sweep in order marks what each reached block reaches; a jump back to a block not yet
  // marked sweeps again from there.
  for (std::size_t k = 0; k < n; ++k) {
    if (reached[k] == 0) continue;
    const BlockRecord& r = blocks[k].record();
    if (fallsThrough(r.opcode) && k + 1 < n) reached[k + 1] = 1;
    const std::optional<std::int64_t> row = targetJumpRow(r.target);
    if (!row) continue;
    const auto at = std::lower_bound(blocks.begin(), blocks.end(), *row,
                                     [](const BlockP& b, std::int64_t x) { return b.row() < x; });
    if (at == blocks.end() || at->row() != *row) continue;
    const auto p = static_cast<std::size_t>(at - blocks.begin());
    if (reached[p] != 0) continue;
    reached[p] = 1;
    if (p < k) k = p - 1;  // p > 0 here: block 0 is marked from the start
  }
  return reached;
}

// The jumps of a block list, ascending by the row jumped to, then by the jumping block's row.
struct JumpToRow {
  std::int64_t target;
  std::int64_t source;
  bool clauseTest;  // the exception test of an except clause, jumping to the next clause
  auto operator<=>(const JumpToRow&) const = default;
};
using JumpsByTarget = std::vector<JumpToRow>;

JumpsByTarget jumpsByTarget(const Blocks& blocks) {
  JumpsByTarget jumps;
  for (const BlockP& b : blocks) {
    if (const auto j = blockJumpRow(b)) jumps.push_back({*j, b.row(), isExceptionMatchTest(b)});
  }
  std::sort(jumps.begin(), jumps.end());
  return jumps;
}

// The longest list whose jumps a try statement's cut reads by walking the list.
constexpr std::size_t kScannedList = 64;

// What a try statement's cut reads of the whole list it lies in: which blocks nothing reaches
// from the list's first block, and its jumps by target. Each is worked out when first read,
// from the list as it stands then; settle() works out both before the list changes.
class ListFacts {
 public:
  explicit ListFacts(const Blocks& blocks) : blocks_(blocks) {}
  // The reachedFromStart flags of the list, already known.
  void giveReached(std::vector<char> reached) { unreached_ = negated(std::move(reached)); }
  // Per block, whether nothing reaches it.
  const std::vector<char>& unreached() {
    if (!unreached_) unreached_ = negated(reachedFromStart(blocks_));
    return *unreached_;
  }
  const JumpsByTarget& jumps() {
    if (!jumps_) jumps_ = jumpsByTarget(blocks_);
    return *jumps_;
  }
  std::size_t size() const { return blocks_.size(); }
  const Blocks& list() const { return blocks_; }
  // Whether the jumps have been worked out (the list may have changed since).
  bool settled() const { return jumps_.has_value(); }
  void settle() {
    (void)unreached();
    (void)jumps();
  }

 private:
  static std::vector<char> negated(std::vector<char> flags) {
    for (char& flag : flags) flag = flag == 0 ? 1 : 0;
    return flags;
  }
  const Blocks& blocks_;
  std::optional<std::vector<char>> unreached_;
  std::optional<JumpsByTarget> jumps_;
};

// A run of a list's unreached flags, or none (size 0); a flag is worked out when read.
class FlagsView {
 public:
  FlagsView() = default;
  FlagsView(ListFacts* facts, std::size_t offset, std::size_t count) : facts_(facts), offset_(offset), count_(count) {}
  std::size_t size() const { return count_; }
  char operator[](std::size_t k) const { return facts_->unreached()[offset_ + k]; }
  FlagsView subspan(std::size_t offset, std::size_t count) const { return {facts_, offset_ + offset, count}; }
  FlagsView subspan(std::size_t offset) const { return {facts_, offset_ + offset, count_ - offset}; }

 private:
  ListFacts* facts_ = nullptr;
  std::size_t offset_ = 0;
  std::size_t count_ = 0;
};

struct HandlerSpan {
  std::size_t count;  // blocks of the handler, from the first given on
  bool closed;        // the last of them is the END_FINALLY that closes it
};

// The extent of the handler that starts at the first block: up to its closing END_FINALLY, or,
// where 3.7's optimiser dropped that END_FINALLY (after a clause or finally code that returns),
// up to the first block its own code does not reach and that no jump of it passes. A block is
// reached by falling through from the one before or by a jump from an earlier block of the
// handler; a clause's exit jump reaches nothing of it. The rest of a clause after its last statement (POP_EXCEPT and its exit
// jump, then END_FINALLY) stays in the handler when nothing reaches it; an END_FINALLY that
// follows code that returns is no part of it (it would have been dropped), it closes an
// enclosing region. A nested region's handler is measured the same way and skipped whole.
// Where the blocks end at the row the try body's exit jump goes to (toExit), dead code that
// ends with a clause's POP_EXCEPT and exit jump is the rest of a clause whose last statement
// returned or raised (code the optimiser kept after it): it stays in the handler; so does
// dead code up to that row that nothing in the whole list reaches (`unreached`, one flag per
// block, when known).
HandlerSpan handlerSpan(BlockSpan blocks, bool toExit = false, FlagsView unreached = {});

// Whether the flags say that no block from k on is reached.
bool noneReachedFrom(FlagsView unreached, std::size_t k, std::size_t count) {
  if (unreached.size() < count || k >= count) return false;
  for (std::size_t j = k; j < count; ++j) {
    if (unreached[j] == 0) return false;
  }
  return true;
}

// Whether the unreached blocks from k on reach the end of a clause of this handler before
// its END_FINALLY, with no nested region in between.
bool deadClauseTail(BlockSpan blocks, std::size_t k) {
  for (std::size_t j = k; j < blocks.size(); ++j) {
    const BlockP& b = blocks[j];
    if (inGroup(b.opcode(), regionSetupOps) || b.opcode() == OpCode::END_FINALLY) return false;
    if (endsClause(b)) return true;
  }
  return false;
}

// Whether the blocks from k on, none of them reached from anywhere (by the flags), reach the
// end of a clause of this handler before its END_FINALLY, with no nested region in between:
// the rest of a clause whose last statement returned, wherever the try body's exit goes. The
// clause is this handler's when the handler's END_FINALLY follows it, one that only this
// handler's own jumps (OWN, one flag per block) reach; otherwise it may end a clause of an enclosing handler.
bool unreachedClauseTail(BlockSpan blocks, std::size_t k, FlagsView unreached,
                         std::span<const char> own) {
  for (std::size_t j = k; j < blocks.size() && j < unreached.size() && unreached[j] != 0; ++j) {
    const BlockP& b = blocks[j];
    if (inGroup(b.opcode(), regionSetupOps) || b.opcode() == OpCode::END_FINALLY) return false;
    if (endsClause(b)) {
      const std::size_t close = j + 1;
      return close < blocks.size() && close < unreached.size() && blocks[close].opcode() == OpCode::END_FINALLY &&
             (unreached[close] != 0 || own[close] != 0);
    }
  }
  return false;
}

// Whether the block starts as an except handler does: three POP_TOPs (a bare clause), or a
// copy of the exception tested for a match.
bool startsHandler(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  if (basic == nullptr || basic->instructions.size() < 3) return false;
  const auto& is = basic->instructions;
  if (is[0].opcode == OpCode::POP_TOP) return is[1].opcode == OpCode::POP_TOP && is[2].opcode == OpCode::POP_TOP;
  return is[0].opcode == OpCode::DUP_TOP && isExceptionMatchTest(b);
}

HandlerSpan handlerSpan(BlockSpan blocks, bool toExit, FlagsView unreached) {
  // Per block, whether a jump out of the blocks taken so far reaches its row (on the stack for
  // a handler of a few blocks, as most are).
  std::array<char, 32> few{};
  std::vector<char> many;
  if (blocks.size() > few.size()) many.assign(blocks.size(), 0);
  const std::span<char> targeted = blocks.size() > few.size() ? std::span<char>(many) : std::span<char>(few.data(), blocks.size());
  std::int64_t farthest = INT64_MIN;  // the farthest row those jumps reach
  // A clause's exit jump leaves this handler; those of a nested statement's clauses go to the
  // code after that statement, which is this handler's.
  // Inlined: it runs once a block.
  auto take = [&targeted, &farthest, blocks](const BlockP& b, bool nested = false) __attribute__((always_inline)) {
    const auto j = blockJumpRow(b);
    if (!j || (!nested && endsClause(b))) return;
    auto at = std::lower_bound(blocks.begin(), blocks.end(), *j,
                               [](const BlockP& x, std::int64_t r) { return x.row() < r; });
    for (; at != blocks.end() && at->row() == *j; ++at) targeted[static_cast<std::size_t>(at - blocks.begin())] = 1;
    farthest = std::max(farthest, *j);
  };
  // Only an except handler has clauses of its own (it starts by testing or dropping the
  // exception); the clause ends that follow a finally handler are an enclosing handler's.
  const bool exceptHandler =
      !blocks.empty() && (startsWith(blocks.front(), OpCode::DUP_TOP) || startsWith(blocks.front(), OpCode::POP_TOP));
  std::size_t k = 0;
  bool deadHandler = false;  // within the remnant of a try statement's handler in dead code
  while (k < blocks.size()) {
    const BlockP& b = blocks[k];
    const bool entered = k == 0 || fallsThrough(blocks[k - 1].opcode()) || targeted[k] != 0;
    const bool remainder = !entered && (startsWith(b, OpCode::POP_EXCEPT) ||
                                        (b.opcode() == OpCode::END_FINALLY && blocks[k - 1].opcode() != OpCode::RETURN_VALUE));
    // Dead code that a later block of the handler follows (a loop's closing jump after a
    // return, statements after a raise) stays in it, its nested regions skipped whole like
    // any others; where nothing of the handler lies further on, the handler ends here.
    // Nothing reaches the rest, up to the try body's exit row: it is dead code of the handler,
    // remnants of dropped statements (a lone END_FINALLY of a finally clause) included.
    if (toExit && k > 0 && noneReachedFrom(unreached, k, blocks.size())) {
      return {blocks.size(), blocks.back().opcode() == OpCode::END_FINALLY};
    }
    if (!entered && !remainder && farthest <= b.row() && !(toExit && deadClauseTail(blocks, k)) &&
        !(exceptHandler && unreachedClauseTail(blocks, k, unreached, targeted)))
      return {k, false};
    // Code that nothing reaches and that starts as a handler does is what the optimiser left of
    // a try statement in dead code (after finally code that returns): its clauses' exit jumps
    // are those of a nested statement, and its END_FINALLY does not close this handler.
    if (k > 0 && !entered && k < unreached.size() && unreached[k] != 0 && startsHandler(b)) deadHandler = true;
    take(b, deadHandler);
    if (b.opcode() == OpCode::END_FINALLY) deadHandler = false;
    // An END_FINALLY that nothing reaches, short of a row that a jump of the handler goes
    // past, is the remnant of a dropped finally clause in dead code, not the handler's close
    // (dead code falling into it counts as nothing, where the flags tell).
    if (b.opcode() == OpCode::END_FINALLY) {
      // (The flags are read only where a jump passes the block: working them out walks the list.)
      const bool deadRemnant = farthest > b.row() && (k < unreached.size() ? unreached[k] != 0 : !entered);
      if (!deadRemnant) return {k + 1, true};
    }
    const std::optional<std::int64_t> nested = blockJumpRow(b);
    if (!inGroup(b.opcode(), regionSetupOps) || !nested) {
      ++k;
      continue;
    }
    // The nested body is walked block by block; its handler is measured on its own, as the
    // nested statement's own cut measures it: up to the row its body's exit jump goes to,
    // where that jump goes forward past the handler.
    const bool except = b.opcode() == OpCode::SETUP_EXCEPT;
    std::size_t h = k + 1;
    while (h < blocks.size() && blocks[h].row() < *nested) ++h;
    for (++k; k < h; ++k) take(blocks[k]);
    if (h == blocks.size()) break;
    std::size_t end = blocks.size();
    const auto* exit = except ? std::get_if<target::TJump>(&blocks[h - 1].target().v) : nullptr;
    const bool bounded = exit != nullptr && exit->row > *nested;
    if (bounded) {
      end = h;
      while (end < blocks.size() && blocks[end].row() < exit->row) ++end;
    }
    const HandlerSpan inner = handlerSpan(blocks.subspan(h, end - h), bounded,
                                          unreached.size() >= end ? unreached.subspan(h, end - h) : FlagsView{});
    for (std::size_t i = h; i < h + inner.count; ++i) take(blocks[i], true);
    k = h + inner.count;
    if (inner.count == 0) break;
  }
  return {k, false};
}

// The lowest row in (AFTER, LIMIT) that a block before row BEFORE jumps to: no clause of a
// statement starting at BEFORE starts there (an if's else arm around the statement does, or,
// unless IFARMS, the next clause of an enclosing handler).
std::optional<std::int64_t> earlierJumpTarget(ListFacts* facts, std::int64_t before, std::int64_t after,
                                              std::int64_t limit, bool ifArms = false) {
  if (facts == nullptr || after == INT64_MAX) return std::nullopt;
  // A short list, as yet unchanged, is read as it stands (its rows ascend); a long one through
  // its jumps sorted once.
  if (!facts->settled() && facts->size() <= kScannedList) {
    std::optional<std::int64_t> lowest;
    for (const BlockP& b : facts->list()) {
      if (b.row() >= before) break;
      const std::optional<std::int64_t> j = blockJumpRow(b);
      if (!j || *j <= after || *j >= limit || (lowest && *j >= *lowest)) continue;
      if (!(ifArms && isExceptionMatchTest(b))) lowest = j;
    }
    return lowest;
  }
  const JumpsByTarget* jumps = &facts->jumps();
  auto it = std::lower_bound(jumps->begin(), jumps->end(), JumpToRow{after + 1, INT64_MIN, false});
  for (; it != jumps->end() && it->target < limit; ++it) {
    if (it->source < before && !(ifArms && it->clauseTest)) return it->target;
  }
  return std::nullopt;
}

RegionCut cutTry(TryKind kind, BlockSpan blocks, RecordMaker& maker, FlagsView unreached = {},
                 ListFacts* jumps = nullptr) {
  if (blocks.empty()) fail("buildTry: empty list", CheckSite{kModule, 81, 17});
  const BlockP& s = blocks.front();
  std::int64_t m = jumpRowOr(s, "74:7-26");
  auto [body, restAt] = splitAtJumpRow(blocks, m);
  // The handler ends at its closing END_FINALLY, or where its own code stops reaching when the
  // optimiser dropped that (see handlerSpan), and never reaches the row where the try body's
  // exit jump goes: code from there on follows the statement.
  // Where that jump was threaded through the end of an enclosing if's arm, it goes past the if's
  // else arms too: the handler never reaches a row that a jump from before the statement goes
  // to (the start of such an arm).
  std::size_t regionEnd = blocks.size();
  std::optional<std::int64_t> exit = kind == TryKind::Except ? forwardExit(body, m) : std::nullopt;
  bool toArm = false;
  if (exit) {
    if (const auto arm = earlierJumpTarget(jumps, s.row(), m, *exit)) {
      exit = arm;
      toArm = true;
    }
  }
  const std::size_t handlerAt = restAt;
  auto spanUpTo = [&] {
    if (exit) {
      regionEnd = handlerAt;
      while (regionEnd < blocks.size() && blocks[regionEnd].row() < *exit) ++regionEnd;
    }
    const BlockSpan within = blocks.subspan(handlerAt, regionEnd - handlerAt);
    return std::pair{within, handlerSpan(within, exit.has_value() && !toArm,
                                         unreached.size() >= regionEnd ? unreached.subspan(handlerAt, regionEnd - handlerAt)
                                                                       : FlagsView{})};
  };
  auto [candidates, span] = spanUpTo();
  // A try body that never leaves (it returns, or its finally code does) has no exit jump to
  // bound the handler; where the handler so measured takes in the start of an enclosing if's
  // else arm, that start still bounds it.
  if (!exit && span.count > 0) {
    const std::int64_t reach = span.count < candidates.size() ? candidates[span.count].row() : INT64_MAX;
    if (const auto arm = earlierJumpTarget(jumps, s.row(), m, reach, true)) {
      exit = arm;
      toArm = true;
      std::tie(candidates, span) = spanUpTo();
    }
  }
  // Up to an enclosing if's else arm, a last lone jump is that if's arm jumping past its else
  // arm, not the handler's: it follows the statement.
  std::size_t count = span.count;
  if (toArm && count > 1 && count == candidates.size() && isLoneJump(candidates[count - 1])) --count;
  const HandlerSpan kept{count, count == span.count && span.closed};
  Blocks handler(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept.count));
  const std::optional<std::int64_t> handlerEnd = kept.closed ? blockNextRow(handler.back())
                                                 : kept.count < candidates.size() ? candidates[kept.count].row()
                                                                                  : exit;
  const std::size_t afterAt = restAt + kept.count;
  Target target{target::TNone{}};
  if (!handler.empty()) {
    target = match(
        handler.back().target(), [](const target::TBranch& t) -> Target { return {target::TNext{t.fall}}; },
        [](const target::TNext& t) -> Target { return {t}; },
        [](const target::TJump&) -> Target { return {target::TNone{}}; },
        [](const target::TNone&) -> Target { return {target::TNone{}}; });
  }
  std::int64_t n = nextRowOr(s, "73:7-26", "Just n");
  const BlockP* atEnd = afterAt < blocks.size() && handlerEnd && blocks[afterAt].row() == *handlerEnd ? &blocks[afterAt] : nullptr;
  std::optional<std::int64_t> elseEnd =
      kind == TryKind::Except ? tryElseEnd(n, handlerEnd, body, handler, atEnd) : std::nullopt;
  // A handler's exit jump threaded through the end of an enclosing if's arm goes past that if's
  // else arm: the else clause still ends where that arm starts.
  bool elseEndsAtArm = false;
  if (elseEnd && *elseEnd != block::BExcept::kElseToEnd && handlerEnd) {
    if (const auto arm = earlierJumpTarget(jumps, s.row(), *handlerEnd, *elseEnd)) {
      elseEnd = arm;
      elseEndsAtArm = true;
    }
  }
  const bool bodyReturns = !body.empty() && body.back().opcode() == OpCode::RETURN_VALUE;
  BlockP made = maker([kind, n, elseEnd, target, body = std::move(body), handler = std::move(handler)](bool once) mutable {
    Blocks nestedBody = buildNested(regionList(body, once));  // the body before the handler
    Blocks nestedHandler = buildNested(regionList(handler, once));
    Block contents = kind == TryKind::Except
                         ? Block(block::BExcept{std::move(nestedBody), std::move(nestedHandler), elseEnd})
                         : Block(block::BFinally{std::move(nestedBody), std::move(nestedHandler)});
    return madeRecord(n, std::move(contents), target);
  });
  return {std::move(made), afterAt, elseEnd, bodyReturns, elseEndsAtArm};
}

RegionCut cutWith(BlockSpan blocks, RecordMaker& maker) {
  if (blocks.empty()) fail("buildWith: empty list", CheckSite{kModule, 46, 16});
  const BlockP& s = blocks.front();
  std::int64_t m = jumpRowOr(s, "42:7-32");
  auto [body, e] = splitAtJumpRow(blocks, m);
  // The clean-up code runs up to the first END_FINALLY block at or after M; it is dropped.
  while (e < blocks.size() && notEndFinally(blocks[e])) ++e;
  if (e == blocks.size()) patternFailed("44:7-62", "(_, b' : bs1)");
  std::int64_t closing = nextRowOr(blocks[e], "45:7-33", "Just n'");
  std::int64_t n = nextRowOr(s, "41:7-32", "Just n");
  BlockP made = maker([n, closing, body = std::move(body)](bool once) mutable {
    return madeRecord(n, block::BWith{buildNested(regionList(body, once))}, Target{target::TNext{closing}});
  });
  return {std::move(made), e + 1};
}

// The block at position K made an explicit continue that falls through to the next row, when
// it stands in (or ends) the else clause of the statement that starts at row STATEMENT and
// leaves it by a jump back to the head of an enclosing loop. The code after the statement is then reached by
// no path through the else clause (only by break, or by the handlers' exits), and without this
// the graph would never reach it; after a continue it is never run on that path either.
// Whether the block was changed.
bool continueAtElseEnd(Blocks& blocks, std::size_t k, std::int64_t statement) {
  const BlockP& b = blocks[k];
  const auto* jump = std::get_if<target::TJump>(&b.target().v);
  if (jump == nullptr || jump->row >= statement || k + 1 >= blocks.size()) return false;
  const auto* basic = getIf<block::BBasic>(b.block());
  if (basic == nullptr || basic->instructions.empty() || basic->instructions.back().opcode != OpCode::JUMP_ABSOLUTE) {
    return false;
  }
  std::vector<Instruction> instructions(basic->instructions.begin(), basic->instructions.end());
  instructions.back().opcode = OpCode::CONTINUE_LOOP;
  blocks[k] = BlockRecord{b.row(), block::BBasic{std::move(instructions)}, OpCode::CONTINUE_LOOP,
                          Target{target::TNext{blocks[k + 1].row()}}, true};
  return true;
}

// The position of the block that ends right before row END, when a block starts at END.
std::optional<std::size_t> blockBefore(const Blocks& blocks, std::size_t from, std::int64_t end) {
  auto at = std::lower_bound(blocks.begin() + static_cast<std::ptrdiff_t>(from), blocks.end(), end,
                             [](const BlockP& b, std::int64_t row) { return b.row() < row; });
  if (at == blocks.end() || at->row() != end || at == blocks.begin() + static_cast<std::ptrdiff_t>(from)) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(at - blocks.begin()) - 1;
}

// The row of a basic block's last instruction (the setup instruction of a setup block, which
// may follow other code in its block: a loop head, say); the block's row for any other record.
std::int64_t lastInstructionRow(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  return basic != nullptr && !basic->instructions.empty() ? basic->instructions.back().row : b.row();
}

// The position of the block that ends a loop's else clause whose last block is at BEFORE:
// BEFORE itself, or, where the compiler kept code that nothing reaches after the clause's
// last jump (statements after a continue), that jump (the last one that something reaches, or
// where none does, the last one: a test before it may jump straight to the loop's head).
std::size_t elseClauseEnd(const Blocks& blocks, const std::vector<char>& reached, std::size_t from,
                          std::size_t before) {
  // (Where the last code that something reaches is a jump back, the jumps after it are dead
  // statements after that continue.)
  std::size_t live = before;
  while (live > from && !reached[live]) --live;
  if (reached[live] && blocks[live].opcode() == OpCode::JUMP_ABSOLUTE) return live;
  std::size_t j = before;
  while (j > from && !reached[j] && blocks[j].opcode() != OpCode::JUMP_ABSOLUTE) --j;
  return j;
}

// The position of the first explicit continue before position END to the loop head that the
// test at position K jumps back to (before row STATEMENT); none past a nested loop or region of
// the clause, where the test's jump never landed. ARM_ENDS: the block at K may also end in an
// unconditional jump back (an arm's jump past the arms after it, which the optimiser sent on
// past the continue that the statement's end reached), and the search passes over nested
// loops and regions.
std::optional<std::size_t> laterContinue(const Blocks& blocks, std::size_t k, std::size_t end,
                                         std::int64_t statement, bool armEnds = false) {
  const BlockP& b = blocks[k];
  const std::optional<std::int64_t> to = blockJumpRow(b);
  const auto* basic = getIf<block::BBasic>(b.block());
  const bool test = b.opcode() == OpCode::POP_JUMP_IF_FALSE || b.opcode() == OpCode::POP_JUMP_IF_TRUE;
  const bool armEnd = armEnds && b.opcode() == OpCode::JUMP_ABSOLUTE;
  if (!to || *to >= statement || basic == nullptr || basic->instructions.empty() || (!test && !armEnd)) {
    return std::nullopt;
  }
  // (An arm's end, or a test inside an enclosing arm, passes over the loops and regions nested
  // in the arm: a nested loop's continues go to its own head, a region's are its own.)
  std::size_t depth = 0;
  for (std::size_t j = k + 1; j < end; ++j) {
    const OpCode op = blocks[j].opcode();
    if (op == OpCode::SETUP_LOOP || inGroup(op, regionSetupOps)) {
      if (!armEnds) return std::nullopt;
      if (op != OpCode::SETUP_LOOP) ++depth;
      continue;
    }
    if (op == OpCode::END_FINALLY && depth > 0) {
      --depth;
      continue;
    }
    const auto* next = getIf<block::BBasic>(blocks[j].block());
    if (depth == 0 && next != nullptr && op == OpCode::CONTINUE_LOOP && next->instructions.back().argument == *to) {
      return j;
    }
  }
  return std::nullopt;
}

// The test at position K, where it jumps back to an enclosing loop's head (before row
// STATEMENT), made to jump to the first explicit continue to that head after it, before
// position END, in place; that continue, where it ends a block of other code, is cut off as a
// block of its own. The optimiser sends a test's jump that lands on a continue straight to the
// loop's head; sent to a continue again, the test's arms meet there as they did in the source
// (`if c: pass` or `if c: f()` before a continue), instead of one arm leaving the clause by no
// edge while the other runs on into the code after the loop. ARM_ENDS: as for laterContinue.
// Whether a block was added.
bool testToLaterContinue(Blocks& blocks, std::size_t k, std::size_t end, std::int64_t statement,
                         bool armEnds = false) {
  std::optional<std::size_t> found = laterContinue(blocks, k, end, statement, armEnds);
  if (!found) return false;
  std::size_t j = *found;
  const BlockP b = blocks[k];
  const auto* branch = std::get_if<target::TBranch>(&b.target().v);
  const auto* basic = getIf<block::BBasic>(b.block());
  const auto* next = getIf<block::BBasic>(blocks[j].block());
  bool added = false;
  if (next->instructions.size() > 1) {
    const Instruction alone = next->instructions.back();
    std::optional<BlockP> before =
        makeBasicBlock(std::vector<Instruction>(next->instructions.begin(), next->instructions.end() - 1), alone.row);
    if (!before) return false;
    const BlockP rest = blocks[j];
    blocks[j] = BlockRecord{alone.row, block::BBasic{std::vector<Instruction>{alone}}, OpCode::CONTINUE_LOOP,
                            rest.target(), true};
    blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(j), std::move(*before));
    added = true;
    ++j;
  }
  std::vector<Instruction> instructions(basic->instructions.begin(), basic->instructions.end());
  instructions.back().argument = blocks[j].row();
  const Target target = branch != nullptr ? Target{target::TBranch{branch->fall, blocks[j].row()}}
                                          : Target{target::TJump{blocks[j].row()}};
  blocks[k] = BlockRecord{b.row(), block::BBasic{std::move(instructions)}, b.opcode(), target, b.hasStmt()};
  return added;
}

// Whether the block is one instruction alone.
bool aloneInBlock(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  return basic != nullptr && basic->instructions.size() == 1;
}

// Every jump back to an enclosing loop's head inside the else clause of the for loop set up at
// position K (from the row its FOR_ITER leaves to, up to EXIT, or to the clause's first loop or
// statement with a region of its own) made an explicit continue: the
// arm that holds it then meets the others at the clause's end, and the code after the loop
// (where break goes too) follows the whole statement instead of being taken into the other
// arms; a test that jumps back there is sent to the continue after it. In place.
bool forElseContinues(Blocks& out, std::size_t k, std::int64_t exit) {
  // (A jump to the SETUP_LOOP itself goes to an enclosing loop's head, where the loop is the
  // first statement of that loop's body.)
  const std::int64_t setup = lastInstructionRow(out[k]) + 1;
  std::size_t at = k + 1;
  while (at < out.size() && out[at].row() < exit && out[at].opcode() != OpCode::FOR_ITER) {
    if (out[at].opcode() == OpCode::SETUP_LOOP || inGroup(out[at].opcode(), condJumpOps)) return false;
    ++at;
  }
  if (at == out.size() || out[at].row() >= exit) return false;
  const std::optional<std::int64_t> loopEnd = blockJumpRow(out[at]);
  if (!loopEnd) return false;
  // A statement with a region of its own in the clause reads its continues itself (a try
  // statement's else clause, say): the clause is taken only up to the first such statement.
  std::size_t first = at + 1;
  while (first < out.size() && out[first].row() <= *loopEnd) ++first;
  // The block that ends the loop with its POP_BLOCK may hold the clause's first statement: its
  // test, or the set-up of its first region.
  // A loop nested in the clause is passed over whole (its own else clause is read as its own).
  const std::size_t clause = first > at + 1 && out[first - 1].row() == *loopEnd ? first - 1 : first;
  std::vector<char> nested;  // per block from CLAUSE on, whether it lies in a nested loop
  std::size_t end = clause;
  std::int64_t nestedExit = -1;  // the exit row of the nested loop passed over, if any
  for (; end < out.size() && out[end].row() < exit; ++end) {
    const OpCode op = out[end].opcode();
    if (out[end].row() >= nestedExit) nestedExit = -1;
    nested.push_back(nestedExit >= 0 ? 1 : 0);
    if (nestedExit >= 0) continue;
    if (op == OpCode::SETUP_LOOP) {
      const std::optional<std::int64_t> row = blockJumpRow(out[end]);
      if (!row) break;
      nestedExit = *row;
    } else if (inGroup(op, regionSetupOps)) {
      break;
    }
  }
  for (std::size_t i = first; i < end; ++i) {
    if (nested[i - clause] == 0) continueAtElseEnd(out, i, setup);
  }
  bool added = false;
  for (std::size_t i = clause; i < end; ++i) {
    if (nested[i - clause] != 0) continue;
    if (testToLaterContinue(out, i, end, setup)) {
      ++end;
      nested.insert(nested.begin() + static_cast<std::ptrdiff_t>(i - clause) + 1, 0);
      added = true;
    }
  }
  return added;
}

// Every test of a loop's else clause before the continue at position LAST that ends it, which
// jumps back to the head that continue goes to (before row STATEMENT), made to jump to that
// continue (see testToLaterContinue): the blocks from the one that ends the loop (its
// POP_BLOCK) on, short of a nested region or loop. In place; whether a block was added.
bool testsToFinalContinue(Blocks& out, std::size_t from, std::size_t last, std::int64_t statement) {
  bool added = false;
  for (std::size_t i = last; i-- > from;) {
    const OpCode op = out[i].opcode();
    if (op == OpCode::SETUP_LOOP || op == OpCode::END_FINALLY || inGroup(op, regionSetupOps)) break;
    if (testToLaterContinue(out, i, last + 1, statement)) {
      ++last;
      added = true;
    }
    if (startsWith(out[i], OpCode::POP_BLOCK)) break;
  }
  return added;
}

// Every loop's else clause (the code between the loop's end and the exit row of its
// SETUP_LOOP) that ends in a continue of an enclosing loop, made an explicit continue, and the
// clause's tests that jump back to that loop's head sent to a continue, in place; REACHED are
// the list's reachedFromStart flags. Whether a block was changed.
bool loopElseContinues(Blocks& out, const std::vector<char>& reached) {
  bool changed = false;
  std::optional<std::vector<char>> fresh;  // the flags again, once a block was cut in two
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (out[k].opcode() != OpCode::SETUP_LOOP) continue;
    const std::optional<std::int64_t> exit = blockJumpRow(out[k]);
    if (!exit) continue;
    // (Rows before the row after the SETUP_LOOP: a jump to the SETUP_LOOP itself goes to an
    // enclosing loop's head, where the loop is the first statement of that loop's body.)
    const std::int64_t statement = lastInstructionRow(out[k]) + 1;
    std::optional<std::int64_t> finalContinue;  // the row of the continue that ends the clause
    if (const auto before = blockBefore(out, k + 1, *exit)) {
      const std::size_t last = elseClauseEnd(out, fresh ? *fresh : reached, k + 1, *before);
      if (continueAtElseEnd(out, last, statement)) {
        changed = true;
        finalContinue = lastInstructionRow(out[last]);
      }
    }
    // The tests of a for loop's clause go to the continue right after them first.
    bool added = forElseContinues(out, k, *exit);
    if (finalContinue) {
      std::size_t last = k + 1;
      while (last + 1 < out.size() && out[last + 1].row() <= *finalContinue) ++last;
      added |= testsToFinalContinue(out, k + 1, last, statement);
    }
    if (added) {
      changed = true;
      fresh = reachedFromStart(out);
    }
  }
  return changed;
}

// Whether the block ends in an unconditional jump.
bool endsInJump(const BlockP& b) { return b.opcode() == OpCode::JUMP_ABSOLUTE || b.opcode() == OpCode::JUMP_FORWARD; }

// Whether the block holds one unconditional jump and nothing else.
bool isLoneJump(const BlockP& b) {
  if (!endsInJump(b)) return false;
  const auto* basic = getIf<block::BBasic>(b.block());
  return basic != nullptr && basic->instructions.size() == 1;
}

// Every jump back to a loop's head that a lone jump follows, which nothing reaches, before a
// block that a jump reaches (the start of an else arm), made an explicit continue; and every
// lone jump back that is the whole arm of a test whose other side starts right after it, or
// after code that nothing reaches. The compiler ends an if's arm with a jump past its else arm;
// after an arm that ends in `continue` that jump is dead but stays (only code after a return
// is dropped), and it shows the else arm the source wrote. As a continue falling through to
// it, the arm ends where the else arm does, and the if keeps that else. An arm that only jumps
// back is `if c: continue` (followed in the arm by any statements after the continue), then
// the code the test jumps to (the same code as an empty arm with the rest in an else arm, read
// the way the source most often has it). In place. Whether a block was changed. MAYHOLD:
// whether the list may hold a lone jump at all (false when a walk over it already found none).
bool continuesBeforeDeadJumps(Blocks& out, bool mayHold) {
  // Both kinds of change need a lone jump, which few lists hold.
  if (!mayHold || std::none_of(out.begin(), out.end(), isLoneJump)) return false;
  std::vector<std::int64_t> targets;
  targets.reserve(out.size());
  for (const auto& b : out) {
    if (const auto j = blockJumpRow(b)) targets.push_back(*j);
  }
  std::sort(targets.begin(), targets.end());
  bool changed = false;
  for (std::size_t k = 0; k + 1 < out.size(); ++k) {
    // An arm that is nothing but the jump back, before the code its test jumps to (not the
    // POP_BLOCK that ends a while loop: that jump back closes the loop's empty body).
    const auto reached = [&targets](const BlockP& b) { return std::binary_search(targets.begin(), targets.end(), b.row()); };
    // (Code that nothing reaches may stand between the two: the statements after the continue.
    // No jump lands on it, and the jump back does not fall through into it.)
    if (k > 0 && isLoneJump(out[k]) && condJumpMask.contains(out[k - 1].opcode())) {
      const std::optional<std::int64_t> to = blockJumpRow(out[k - 1]);
      std::size_t m = k + 1;
      while (m < out.size() && to && out[m].row() < *to && !reached(out[m])) ++m;
      if (m < out.size() && out[m].row() == to && !startsWith(out[m], OpCode::POP_BLOCK)) {
        changed |= continueAtElseEnd(out, k, out[k].row());
      }
    }
    const BlockP& dead = out[k + 1];
    // The else arm starts right after the dead jump, where the if's test jumps.
    if (!isLoneJump(dead) || reached(dead) || k + 2 == out.size() || !reached(out[k + 2])) continue;
    changed |= continueAtElseEnd(out, k, out[k].row());
  }
  return changed;
}

// Whether the block drops a value and jumps: the clean-up of a chained comparison whose link
// failed, a part of its test, not a statement nor an arm's end.
bool dropsValue(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  if (basic == nullptr) return false;
  const auto& is = basic->instructions;
  return (is.size() == 2 && is[0].opcode == OpCode::POP_TOP) ||
         (is.size() == 3 && is[0].opcode == OpCode::ROT_TWO && is[1].opcode == OpCode::POP_TOP);
}

// Whether the block at position K is the lone END_FINALLY after a try statement's handlers (not
// the one that ends a with statement's clean-up).
bool endsHandlers(const Blocks& out, std::size_t k) {
  return out[k].opcode() == OpCode::END_FINALLY && aloneInBlock(out[k]) &&
         (k == 0 || out[k - 1].opcode() != OpCode::WITH_CLEANUP_FINISH);
}

// The handlers of the try statement set up at position S of a list: the position of their
// first block and of the END_FINALLY that ends them (past the regions nested in them).
std::optional<std::pair<std::size_t, std::size_t>> handlerRange(const Blocks& out, std::size_t s) {
  const std::optional<std::int64_t> handlerRow = blockJumpRow(out[s]);
  if (!handlerRow) return std::nullopt;
  const std::size_t h = positionOfRow(out, 0, *handlerRow);
  if (h == out.size() || h == 0) return std::nullopt;
  std::size_t depth = 0;
  for (std::size_t end = h; end < out.size(); ++end) {
    const OpCode op = out[end].opcode();
    if (op == OpCode::END_FINALLY) {
      if (depth == 0) return std::pair{h, end};
      --depth;
    } else if (inGroup(op, regionSetupOps)) {
      ++depth;
    }
  }
  return std::nullopt;
}

// Whether a handler clause's exit jump (after its POP_EXCEPT) of the try statement whose
// handlers end right before position K goes past the block there.
bool handlerJumpsPast(const Blocks& out, std::size_t k) {
  for (std::size_t s = k; s-- > 0;) {
    if (out[s].opcode() != OpCode::SETUP_EXCEPT) continue;
    const auto range = handlerRange(out, s);
    if (!range || range->second != k - 1) continue;
    for (std::size_t i = range->first; i < range->second; ++i) {
      const std::optional<std::int64_t> to = blockJumpRow(out[i]);
      if (to && *to > out[k].row() && endsClause(out[i])) return true;
    }
    return false;
  }
  return false;
}

// Whether the loop whose head is the row HEAD of the list stays a loop when the jump back of
// the block at position K becomes a continue: its SETUP_LOOP (or, for a for loop, its FOR_ITER)
// marks the head, or the row lies before the list (the head of the loop whose body it is), or
// another jump goes back there. A loop that the compiler left without its SETUP_LOOP (in code
// after a return) is a loop only by its jumps back.
bool keepsLoopHead(const Blocks& out, std::int64_t head, std::size_t k) {
  if (out.empty() || head < out.front().row()) return true;
  const std::size_t at = positionOfRow(out, 0, head);
  if (at == out.size()) return false;
  if (out[at].opcode() == OpCode::FOR_ITER || (at > 0 && out[at - 1].opcode() == OpCode::SETUP_LOOP)) return true;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i != k && blockJumpRow(out[i]) == head && out[i].row() >= head) return true;
  }
  return false;
}

// Whether the block's jump follows a POP_BLOCK: the end of a try statement's body.
bool endsTryBody(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  return basic != nullptr && basic->instructions.size() >= 2 &&
         basic->instructions[basic->instructions.size() - 2].opcode == OpCode::POP_BLOCK;
}

// Whether the block's jump follows a POP_BLOCK or POP_EXCEPT: the end of a try statement's
// body or of one of its handler clauses, not of an if statement's arm.
bool leavesBlockStack(const BlockP& b) {
  const auto* basic = getIf<block::BBasic>(b.block());
  if (basic == nullptr || basic->instructions.size() < 2) return false;
  const OpCode before = basic->instructions[basic->instructions.size() - 2].opcode;
  return before == OpCode::POP_BLOCK || before == OpCode::POP_EXCEPT;
}

// The forward jumps of a list's statement tests (POP_JUMP_IF_FALSE, POP_JUMP_IF_TRUE): the row
// each jumps to and the test's row, ascending.
std::vector<std::pair<std::int64_t, std::int64_t>> testTargets(const Blocks& blocks) {
  std::vector<std::pair<std::int64_t, std::int64_t>> targets;
  for (const BlockP& b : blocks) {
    if (b.opcode() != OpCode::POP_JUMP_IF_FALSE && b.opcode() != OpCode::POP_JUMP_IF_TRUE) continue;
    if (const auto j = blockJumpRow(b); j && *j > b.row()) targets.emplace_back(*j, b.row());
  }
  std::sort(targets.begin(), targets.end());
  return targets;
}

// How many statements' tests before row BEFORE jump forward to the block B of the list OUT: the
// tests that jump there, counted once per run of them with no statement between (the parts of
// one and/or condition, or ifs nested with nothing else, which are the same byte-code).
std::size_t statementsTestingBefore(const Blocks& out, const std::vector<std::pair<std::int64_t, std::int64_t>>& targets,
                                    const BlockP& b, std::int64_t before) {
  auto positionOf = [&](std::int64_t row) {
    return static_cast<std::size_t>(
        std::lower_bound(out.begin(), out.end(), row, [](const BlockP& x, std::int64_t r) { return x.row() < r; }) -
        out.begin());
  };
  std::size_t count = 0;
  std::optional<std::size_t> last;  // the position of the test before
  for (auto at = std::lower_bound(targets.begin(), targets.end(), std::pair{b.row(), INT64_MIN});
       at != targets.end() && at->first == b.row() && at->second < before; ++at) {
    const std::size_t here = positionOf(at->second);
    bool apart = !last;
    // (The statements before a test share its block.)
    for (std::size_t i = last ? *last + 1 : here; i <= here && !apart; ++i) apart = out[i].hasStmt();
    if (apart) ++count;
    last = here;
  }
  return count;
}

// The code after the block at position K that ends a path, past the code that nothing reaches:
// no jump goes there (JUMPED_TO_ROW tells) and the block before does not fall through, or,
// where the list's start reaches the block at K (REACHED: reachedFromStart of the list), what
// that start does not reach (a nested statement's own jumps in code that nothing reaches).
// Up to the POP_BLOCK that ends the loop. Its position (the list's size for none), and where
// the jump forward that ends that dead code goes (the compiler's jump past an else arm), if one
// does.
struct PastDeadCode {
  std::size_t at;
  std::optional<std::int64_t> deadJump;  // the row that jump goes to
};
template <class F>
PastDeadCode pastDeadCode(const Blocks& out, std::size_t k, const F& jumpedToRow, const std::vector<char>& reached) {
  std::size_t m = k + 1;
  std::optional<std::int64_t> deadJump;
  // (Where a test or an arm's jump goes, a statement ends, even where only dead code jumps.)
  auto armTarget = [&](std::int64_t row) {
    return std::any_of(out.begin(), out.end(), [row](const BlockP& b) {
      const OpCode op = b.opcode();
      return (op == OpCode::JUMP_FORWARD || op == OpCode::JUMP_ABSOLUTE || op == OpCode::POP_JUMP_IF_FALSE ||
              op == OpCode::POP_JUMP_IF_TRUE) &&
             blockJumpRow(b) == row;
    });
  };
  auto dead = [&](std::size_t i) {
    if (!jumpedToRow(out[i].row()) && !fallsThrough(out[i - 1].opcode())) return true;
    return reached[k] != 0 && reached[i] == 0 && !armTarget(out[i].row());
  };
  // (A POP_BLOCK ends the loop the jump goes back to, unless it closes a loop or region that
  // the dead code sets up, or follows a jump back to another head: it closes a loop in the
  // dead code whose SETUP_LOOP the compiler dropped.)
  const std::optional<std::int64_t> head = blockJumpRow(out[k]);
  std::size_t opened = 0;
  auto endsLoop = [&](std::size_t i) {
    if (!startsWith(out[i], OpCode::POP_BLOCK)) return false;
    if (opened > 0) {
      --opened;
      return false;
    }
    const std::optional<std::int64_t> before = blockJumpRow(out[i - 1]);
    return !(dead(i) && before && *before <= out[i - 1].row() && before != head);
  };
  while (m < out.size() && dead(m) && !endsLoop(m)) {
    if (out[m].opcode() == OpCode::SETUP_LOOP || inGroup(out[m].opcode(), regionSetupOps)) ++opened;
    const std::optional<std::int64_t> to = blockJumpRow(out[m]);
    deadJump = endsInJump(out[m]) && to && *to > out[m].row() ? to : std::nullopt;
    ++m;
  }
  return {m, deadJump};
}

// The head that the block goes back to, where it is an explicit continue (CONTINUE_LOOP).
std::optional<std::int64_t> explicitContinueTo(const BlockP& b) {
  const auto* basic = b.opcode() == OpCode::CONTINUE_LOOP ? getIf<block::BBasic>(b.block()) : nullptr;
  if (basic == nullptr || basic->instructions.empty()) return std::nullopt;
  return basic->instructions.back().argument;
}

// Whether one of the forward jumps JUMPS ((row jumped to, jump's row), ascending) goes to ROW
// from a row that KEEP accepts.
template <class F>
bool jumpedToFrom(const std::vector<std::pair<std::int64_t, std::int64_t>>& jumps, std::int64_t row, const F& keep) {
  for (auto at = std::lower_bound(jumps.begin(), jumps.end(), std::pair{row, INT64_MIN}); at != jumps.end() && at->first == row;
       ++at) {
    if (keep(at->second)) return true;
  }
  return false;
}

// Whether code where paths meet may be where an arm goes on: not a loop's end (its POP_BLOCK,
// or a lone jump on to its head, where the arms of an if statement at the end of the body meet)
// nor a handler's END_FINALLY.
bool armMayGoOnAt(const BlockP& b) {
  return !startsWith(b, OpCode::POP_BLOCK) && !startsWith(b, OpCode::END_FINALLY) && !isLoneJump(b);
}

// For a jump back and the code after it at position M of OUT: whether that code goes on,
// falling through or by a jump forward, to code where other paths meet it by a jump forward
// from elsewhere (an earlier or a later arm, or an enclosing statement's test): the jump back
// passes over that code, where an arm that ends its statement would go on too. PASSES and
// TESTS: the list's forward jumps and tests, (row jumped to, jump's row), ascending.
bool runsIntoMeeting(const Blocks& out, std::size_t m, const std::vector<std::pair<std::int64_t, std::int64_t>>& passes,
                     const std::vector<std::pair<std::int64_t, std::int64_t>>& tests) {
  const BlockP& after = out[m];
  // (Not a chained comparison's clean-up, a part of a test.)
  if (dropsValue(after)) return false;
  std::size_t n = m + 1;
  if (const auto* j = std::get_if<target::TJump>(&after.target().v); j != nullptr && j->row > after.row()) {
    n = positionOfRow(out, m + 1, j->row);
  } else if (!std::holds_alternative<target::TNext>(after.target().v)) {
    return false;
  }
  if (n >= out.size() || !armMayGoOnAt(out[n])) return false;
  auto elsewhere = [&](std::int64_t from) { return from != after.row(); };
  return jumpedToFrom(passes, out[n].row(), elsewhere) || jumpedToFrom(tests, out[n].row(), elsewhere);
}

// For the jump back at position K of OUT and the code after it at position M: whether that code,
// followed along its paths forward, meets code that a jump from before the jump back goes to
// (an earlier arm, or an enclosing statement's, goes on there, and so would the arm that the
// jump back ends). Not where the jump back ends a conditional expression's true arm in a test
// and the code after is its false arm, a test whose arm goes back to the head too (by a jump or
// a continue made of one). PASSES and TESTS as for runsIntoMeeting.
bool meetsEarlierArms(const Blocks& out, std::size_t k, std::size_t m,
                      const std::vector<std::pair<std::int64_t, std::int64_t>>& passes,
                      const std::vector<std::pair<std::int64_t, std::int64_t>>& tests) {
  const BlockP& b = out[k];
  const BlockP& after = out[m];
  if (dropsValue(after)) return false;
  const std::optional<std::int64_t> head = blockJumpRow(b);
  if (const auto* t = std::get_if<target::TBranch>(&after.target().v)) {
    for (const std::int64_t row : {t->fall, t->jump}) {
      const std::size_t at = positionOfRow(out, m, row);
      if (at < out.size() &&
          ((isLoneJump(out[at]) && blockJumpRow(out[at]) == head) || explicitContinueTo(out[at]) == head)) {
        return false;
      }
    }
  }
  auto before = [&](std::int64_t from) { return from < b.row(); };
  std::vector<char> onPath(out.size() - m, 0);
  onPath[0] = 1;
  for (std::size_t p = m; p < out.size(); ++p) {
    if (onPath[p - m] == 0) continue;
    const BlockP& x = out[p];
    if (p > m && (jumpedToFrom(passes, x.row(), before) || jumpedToFrom(tests, x.row(), before))) return armMayGoOnAt(x);
    auto mark = [&](std::int64_t row) {
      if (row <= x.row()) return;
      const std::size_t q = positionOfRow(out, m, row);
      if (q < out.size()) onPath[q - m] = 1;
    };
    match(
        x.target(), [](const target::TNone&) {},
        [&](const target::TNext&) {
          if (fallsThrough(x.opcode()) && p + 1 < out.size()) onPath[p + 1 - m] = 1;
        },
        [&](const target::TJump& j) { mark(j.row); },
        [&](const target::TBranch& t) {
          mark(t.fall);
          mark(t.jump);
        });
  }
  return false;
}

// Every jump back to a loop's head that is a continue statement ending an if statement's arm,
// made an explicit continue that falls through to the code after it, so that the arm meets the
// statement's other arms after the statement and the code there follows it once. A jump back
// is such a continue where code that nothing reaches follows it (the statements the source
// wrote after the continue, or the compiler's jump past an else arm: after the jump that ends
// an arm at the end of a loop's body, where the optimiser sent the arm's jump past its else
// arms, comes that else arm), where an earlier arm of the statement jumps past it to the code
// right after it (`if a: f()` `else: g(); continue`, then that code), or where the statement's
// test and an enclosing statement's test both jump to the code after it (`if a:` `if b: f();
// continue`, then the code after both). Where the statement ends the loop's body, the last two
// are the same byte-code as an else arm of an arm that jumps back; read so, the code would be
// copied into the enclosing statement's other arm, or into the arms before. So too where the
// code after the jump back goes on, directly or along its paths, to code where other arms meet
// it (runsIntoMeeting, meetsEarlierArms): an arm that did not continue would go on there. Not
// before a POP_BLOCK (the jump back closes a while loop's body, whose test jumps to its end) nor
// an END_FINALLY (a handler's exception test jumps there). In place. Whether a block was
// changed.
bool continuesEndingArms(Blocks& out) {
  std::optional<std::vector<std::pair<std::int64_t, std::int64_t>>> targets;  // made when first needed
  std::vector<std::pair<std::int64_t, std::int64_t>> passes;  // forward jumps: (row jumped to, jump's row)
  std::vector<std::int64_t> jumpedTo;  // every row a jump goes to, ascending
  auto jumpedToRow = [&](std::int64_t row) { return std::binary_search(jumpedTo.begin(), jumpedTo.end(), row); };
  std::vector<char> reached;  // reachedFromStart, made when first needed (a continue made reaches nothing new)
  bool changed = false;
  for (std::size_t k = 0; k + 1 < out.size(); ++k) {
    const BlockP& b = out[k];
    // (Not the exit of a try statement's body or handler clause.)
    if (b.opcode() != OpCode::JUMP_ABSOLUTE || !jumpsBack(b) || dropsValue(b) || leavesBlockStack(b)) continue;
    // (Most jumps back close a loop's body, right before its POP_BLOCK, or right before where
    // the FOR_ITER at the head goes when the iterator is done, in a comprehension.)
    if (startsWith(out[k + 1], OpCode::POP_BLOCK) || startsWith(out[k + 1], OpCode::END_FINALLY)) continue;
    const std::size_t headAt = positionOfRow(out, 0, *blockJumpRow(b));
    if (headAt < out.size() && out[headAt].opcode() == OpCode::FOR_ITER &&
        blockJumpRow(out[headAt]) == out[k + 1].row()) {
      continue;
    }
    if (!targets) {
      targets = testTargets(out);
      for (const BlockP& x : out) {
        if (const auto row = blockJumpRow(x)) jumpedTo.push_back(*row);
      }
      std::sort(jumpedTo.begin(), jumpedTo.end());
      // (Not the jump that ends a try statement's body, which goes to its else clause, nor those
      // of a chained comparison's clean-up; a handler clause's exit goes past the else clause,
      // as an earlier arm past a later one.)
      for (const BlockP& x : out) {
        const auto* jump = std::get_if<target::TJump>(&x.target().v);
        if (jump != nullptr && jump->row > x.row() && !endsTryBody(x) && !dropsValue(x)) {
          passes.emplace_back(jump->row, x.row());
        }
      }
      std::sort(passes.begin(), passes.end());
    }
    if (reached.empty()) reached = reachedFromStart(out);
    const std::size_t m = pastDeadCode(out, k, jumpedToRow, reached).at;
    if (m == out.size()) continue;
    const BlockP& after = out[m];
    if (startsWith(after, OpCode::POP_BLOCK) || startsWith(after, OpCode::END_FINALLY)) continue;
    // (Nor a block that starts a try statement's else clause, right after its handlers, where
    // a jump reaches it or a handler's exit jumps past it, nor the dead code after such a
    // block: the statement's own reading makes the clause's continues.)
    std::size_t start = k;
    while (start > 0 && !jumpedToRow(out[start].row()) && !fallsThrough(out[start - 1].opcode()) &&
           !endsHandlers(out, start - 1)) {
      --start;
    }
    if (start > 0 && endsHandlers(out, start - 1) && (jumpedToRow(out[start].row()) || handlerJumpsPast(out, start))) {
      continue;
    }
    const auto pass = std::lower_bound(passes.begin(), passes.end(), std::pair{after.row(), INT64_MIN});
    const bool passedOver = pass != passes.end() && pass->first == after.row() && pass->second < b.row();
    const bool armEnds = m > k + 1 || passedOver || statementsTestingBefore(out, *targets, after, b.row()) >= 2 ||
                         runsIntoMeeting(out, m, passes, *targets) || meetsEarlierArms(out, k, m, passes, *targets);
    if (armEnds && keepsLoopHead(out, *blockJumpRow(b), k)) changed |= continueAtElseEnd(out, k, b.row());
  }
  return changed;
}

// Every test (or arm's jump past the arms after it) that the optimiser sent straight to a loop's
// head past an explicit continue that ends an arm of its own statement or of an enclosing one
// (`if c: f()`, then `continue` as the enclosing arm's last statement; `if c: pass` `else:
// continue`), sent to that continue again (see testToLaterContinue): the test's arms meet at the
// continue or after it, instead of one of them running on into the code after the statement,
// which then has no place of its own. Only where the continue (with the code that nothing
// reaches after it) comes right before code that a jump before the test goes to, or the test's
// true arm jumps to past the continue (the statement ends there: an earlier arm of it or of an
// enclosing statement goes on there, or the continue is the test's else arm), and the
// code between the test and the continue goes nowhere past that code (or the dead jump after
// the continue). In place. Whether a block was changed.
bool testsToArmEndingContinues(Blocks& out) {
  // The explicit continues: (head, row), ascending; a test looks for one only where its head
  // has one after it (a list's tests jump back far more often than it holds continues).
  std::vector<std::pair<std::int64_t, std::int64_t>> continues;
  for (const BlockP& b : out) {
    if (const auto head = explicitContinueTo(b)) continues.emplace_back(*head, b.row());
  }
  if (continues.empty()) return false;
  std::sort(continues.begin(), continues.end());
  auto continueAfter = [&](std::int64_t head, std::int64_t row) {
    const auto at = std::upper_bound(continues.begin(), continues.end(), std::pair{head, row});
    return at != continues.end() && at->first == head;
  };
  std::vector<std::pair<std::int64_t, std::int64_t>> jumps;  // (row jumped to, jump's row), ascending; made when first needed
  std::vector<char> reached;  // reachedFromStart, made when first needed and again after a block is cut in two
  bool changed = false;
  for (std::size_t t = 0; t < out.size(); ++t) {
    const BlockP& test = out[t];
    const OpCode op = test.opcode();
    if ((op != OpCode::POP_JUMP_IF_FALSE && op != OpCode::POP_JUMP_IF_TRUE && op != OpCode::JUMP_ABSOLUTE) ||
        !jumpsBack(test)) {
      continue;
    }
    const bool armEnd = op == OpCode::JUMP_ABSOLUTE;
    if (armEnd && (leavesBlockStack(test) || dropsValue(test))) continue;
    if (!continueAfter(*blockJumpRow(test), test.row())) continue;
    const std::optional<std::size_t> found = laterContinue(out, t, out.size(), test.row(), true);
    if (!found) continue;
    const std::size_t j = *found;
    if (jumps.empty()) {
      for (const BlockP& b : out) {
        if (const auto row = blockJumpRow(b)) jumps.emplace_back(*row, b.row());
      }
      std::sort(jumps.begin(), jumps.end());
    }
    auto firstJumpTo = [&](std::int64_t row) {
      const auto at = std::lower_bound(jumps.begin(), jumps.end(), std::pair{row, INT64_MIN});
      return at != jumps.end() && at->first == row ? std::optional<std::int64_t>(at->second) : std::nullopt;
    };
    if (reached.empty()) reached = reachedFromStart(out);
    const auto [m, deadJump] =
        pastDeadCode(out, j, [&](std::int64_t row) { return firstJumpTo(row).has_value(); }, reached);
    if (m >= out.size() || startsWith(out[m], OpCode::POP_BLOCK)) continue;
    const std::optional<std::int64_t> from = firstJumpTo(out[m].row());
    // (A jump before the test; or, for a test, its true arm's jump past the continue, which is
    // then its else arm: a true arm that goes back nowhere and whose tests go elsewhere, so that
    // no test inside it owns the continue.)
    bool elseArm = !armEnd && j > t + 1 && endsInJump(out[j - 1]) && blockJumpRow(out[j - 1]) == out[m].row();
    for (std::size_t i = t + 1; i < j && elseArm; ++i) {
      const std::optional<std::int64_t> row = blockJumpRow(out[i]);
      elseArm = !row || (*row > test.row() && *row != out[j].row());
    }
    if (!elseArm && (!from || *from >= test.row())) continue;
    bool staysBefore = true;
    for (std::size_t i = t + 1; i < j && staysBefore; ++i) {
      const std::optional<std::int64_t> row = blockJumpRow(out[i]);
      staysBefore = !row || *row <= out[m].row() || row == deadJump;
    }
    if (!staysBefore) continue;
    if (testToLaterContinue(out, t, out.size(), test.row(), true)) {
      ++t;
      reached.clear();
    }
    changed = true;
  }
  return changed;
}

// The continue that a try statement's handlers would reach after the statement: where the
// handler clauses of the try statement set up at position S all leave by a jump back to one
// loop head (the optimiser sent their exit jumps there past a continue after the statement),
// the try body's exit goes to the else clause right after the handlers, and a continue to that
// head (explicit, or a jump back) follows the else clause (no nested loop or region, and no
// jump past it, in between): the position of that continue, and the positions of the clauses'
// exits.
struct HandlersContinue {
  std::size_t at;
  std::vector<std::size_t> exits;
};
std::optional<HandlersContinue> handlersContinue(const Blocks& out, std::size_t s) {
  const auto range = handlerRange(out, s);
  if (!range) return std::nullopt;
  const auto [h, end] = *range;
  // The clauses' exits are theirs, not those of a region nested in them.
  std::optional<std::int64_t> head;
  std::vector<std::size_t> exits;
  std::size_t depth = 0;
  for (std::size_t i = h; i < end; ++i) {
    const BlockP& b = out[i];
    if (b.opcode() == OpCode::END_FINALLY) {
      --depth;
      continue;
    }
    if (inGroup(b.opcode(), regionSetupOps)) ++depth;
    if (depth != 0 || !endsClause(b)) continue;
    const std::optional<std::int64_t> to = blockJumpRow(b);
    if (!to || *to >= out[s].row() || (head && *head != *to)) return std::nullopt;
    head = to;
    exits.push_back(i);
  }
  if (!head || end + 1 >= out.size()) return std::nullopt;
  // The try body's exit goes to the else clause right after the handlers.
  const std::optional<std::int64_t> bodyExit = blockJumpRow(out[h - 1]);
  if (!bodyExit || *bodyExit != out[end + 1].row()) return std::nullopt;
  for (std::size_t j = end + 1; j < out.size(); ++j) {
    const BlockP& b = out[j];
    if (b.opcode() == OpCode::SETUP_LOOP || inGroup(b.opcode(), regionSetupOps)) return std::nullopt;
    const auto* basic = getIf<block::BBasic>(b.block());
    // (A jump back that closes the loop's body, before its POP_BLOCK or at the end of a for
    // loop's body, is no continue.)
    const bool jumpBack = b.opcode() == OpCode::JUMP_ABSOLUTE && blockJumpRow(b) == head && !leavesBlockStack(b) &&
                          j + 1 < out.size() && !startsWith(out[j + 1], OpCode::POP_BLOCK) &&
                          keepsLoopHead(out, *head, j);
    if ((b.opcode() == OpCode::CONTINUE_LOOP || jumpBack) && basic != nullptr &&
        basic->instructions.back().argument == *head) {
      return HandlersContinue{j, std::move(exits)};
    }
    if (const auto to = blockJumpRow(b); to && *to > b.row()) return std::nullopt;
  }
  return std::nullopt;
}

// Every try statement whose handler clauses leave by a jump back to a loop's head that the
// optimiser sent there past the continue after the statement (see handlersContinue), its
// clauses sent to that continue again, which is cut off as a block of its own where it ends a
// block of other code (the else clause's last statement): the clauses then go on past the else
// clause, where the statement ends, as in any try statement with an else clause, and the
// continue follows the statement. Read as clauses that go round the loop, the statement's else
// clause would run on into the code after an enclosing statement that the handlers never reach.
// In place. Whether a block was changed.
bool handlersToLaterContinues(Blocks& out) {
  bool changed = false;
  for (std::size_t s = 0; s < out.size(); ++s) {
    if (out[s].opcode() != OpCode::SETUP_EXCEPT) continue;
    std::optional<HandlersContinue> found = handlersContinue(out, s);
    if (!found) continue;
    std::size_t j = found->at;
    const auto* basic = getIf<block::BBasic>(out[j].block());
    if (basic->instructions.size() > 1) {
      const Instruction alone = basic->instructions.back();
      std::optional<BlockP> before =
          makeBasicBlock(std::vector<Instruction>(basic->instructions.begin(), basic->instructions.end() - 1), alone.row);
      if (!before) continue;
      const BlockP rest = out[j];
      out[j] = BlockRecord{alone.row, block::BBasic{std::vector<Instruction>{alone}}, rest.opcode(), rest.target(), true};
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(j), std::move(*before));
      ++j;
    }
    // (A jump back that the optimiser sent the clauses past is the continue after the statement.)
    if (out[j].opcode() == OpCode::JUMP_ABSOLUTE) continueAtElseEnd(out, j, out[j].row());
    if (out[j].opcode() != OpCode::CONTINUE_LOOP) continue;
    const std::int64_t to = out[j].row();
    for (std::size_t e : found->exits) {
      const BlockP b = out[e];
      const auto* exit = getIf<block::BBasic>(b.block());
      std::vector<Instruction> instructions(exit->instructions.begin(), exit->instructions.end());
      instructions.back().argument = to;
      out[e] = BlockRecord{b.row(), block::BBasic{std::move(instructions)}, b.opcode(), Target{target::TJump{to}}, b.hasStmt()};
    }
    changed = true;
  }
  return changed;
}

// The setup block, its synthesised block, then the regions of what follows.
Blocks withRegion(const Blocks& blocks, const RegionCut& cut) {
  Blocks rest = buildSetupBlocks(Blocks(blocks.begin() + static_cast<std::ptrdiff_t>(cut.next), blocks.end()));
  Blocks out;
  out.reserve(rest.size() + 2);
  out.push_back(blocks.front());
  out.push_back(cut.made);
  out.insert(out.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
  return out;
}

}  // namespace

bool notEndFinally(const BlockP& b) { return b.opcode() != OpCode::END_FINALLY; }

std::pair<Blocks, Blocks> findRegionEnd(std::int64_t depth, const Blocks& blocks) {
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    const BlockP& b = blocks[k];
    if (b.opcode() == OpCode::END_FINALLY) {
      if (depth == 0) return {Blocks(blocks.begin(), blocks.begin() + k + 1), Blocks(blocks.begin() + k + 1, blocks.end())};
      --depth;
    } else if (inGroup(b.opcode(), regionSetupOps)) {
      ++depth;
    }
  }
  return {blocks, {}};
}

Blocks buildNested(Blocks blocks) { return structureBlocks(buildSetupBlocks(std::move(blocks))); }

Blocks buildFor(const Blocks& blocks) {
  RecordMaker maker;
  return withRegion(blocks, cutFor(blocks, maker));
}

Blocks buildTry(TryKind kind, const Blocks& blocks) {
  RecordMaker maker;
  return withRegion(blocks, cutTry(kind, blocks, maker));
}

Blocks buildWith(const Blocks& blocks) {
  RecordMaker maker;
  return withRegion(blocks, cutWith(blocks, maker));
}

Blocks buildSetupBlocks(Blocks blocks) {
  bool setsUpLoop = false;
  bool setsUpTry = false;
  std::size_t regions = 0;  // blocks that may open a region
  bool loneJump = false;     // a block is one unconditional jump alone
  bool jumpBack = false;     // a block jumps back (to a loop's head)
  for (const BlockP& b : blocks) {
    switch (b.opcode()) {
      case OpCode::JUMP_ABSOLUTE:
      case OpCode::JUMP_FORWARD:
      case OpCode::POP_JUMP_IF_FALSE:
      case OpCode::POP_JUMP_IF_TRUE:
        loneJump |= isLoneJump(b);
        jumpBack |= jumpsBack(b);
        break;
      case OpCode::SETUP_LOOP:
        setsUpLoop = true;
        break;
      case OpCode::SETUP_EXCEPT:
      case OpCode::SETUP_FINALLY:
        setsUpTry = true;
        ++regions;
        break;
      case OpCode::FOR_ITER:
      case OpCode::SETUP_WITH:
        ++regions;
        break;
      default:
        break;
    }
  }
  // What reaches what, worked out again only where a change made it stale.
  std::vector<char> reached;
  bool stale = true;
  if (setsUpLoop) {
    reached = reachedFromStart(blocks);
    stale = loopElseContinues(blocks, reached);
  }
  // Making continues only turns jumps into continues: a list without a lone jump still has none.
  stale |= continuesBeforeDeadJumps(blocks, loneJump);
  // The continues that end arms are all jumps back.
  if (jumpBack) {
    stale |= continuesEndingArms(blocks);
    stale |= testsToArmEndingContinues(blocks);
    stale |= handlersToLaterContinues(blocks);
  }
  if (regions == 0) return blocks;
  // What reaches what is read only where a try statement is cut, and only in some cases.
  ListFacts facts(blocks);
  if (!stale) facts.giveReached(std::move(reached));
  const FlagsView unreached = setsUpTry ? FlagsView(&facts, 0, blocks.size()) : FlagsView{};
  RecordMaker maker;
  Blocks out;
  out.reserve(blocks.size() + regions);
  std::size_t k = 0;
  std::size_t kept = 0;  // the blocks before this one outside the regions cut are in OUT
  while (k < blocks.size()) {
    const BlockP& s = blocks[k];
    const OpCode op = s.opcode();
    const BlockSpan from = BlockSpan(blocks).subspan(k);
    std::optional<RegionCut> cut;
    if (op == OpCode::FOR_ITER) {
      cut = cutFor(from, maker);
    } else if (op == OpCode::SETUP_EXCEPT) {
      cut = cutTry(TryKind::Except, from, maker, unreached.subspan(k), &facts);
    } else if (op == OpCode::SETUP_FINALLY) {
      cut = cutTry(TryKind::Finally, from, maker, unreached.subspan(k), &facts);
    } else if (op == OpCode::SETUP_WITH) {
      cut = cutWith(from, maker);
    }
    if (!cut) {
      ++k;
      continue;
    }
    // The blocks up to the setup block go in as they stand, before the ones after the region
    // change.
    out.insert(out.end(), blocks.begin() + static_cast<std::ptrdiff_t>(kept),
               blocks.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    out.push_back(std::move(cut->made));
    k += cut->next;
    kept = k;
    // Every jump back to an enclosing loop's head inside a try statement's else clause is a
    // continue: its arm then meets the rest of the clause where they join, and the clause
    // ends at its own end, where the handlers' exits join it, not at the loop's end. A jump
    // back that starts the range is not taken for one, unless it also ends it, when the try
    // body returns: the range may then be no else clause but the jump that ends an enclosing
    // if's arm, followed by that if's else arm (the handlers jump past both to a continue).
    if (cut->elseEnd && *cut->elseEnd != block::BExcept::kElseToEnd) {
      facts.settle();  // the facts are those of the list before it changes
      const std::int64_t statement = lastInstructionRow(s);
      // Where the clause ends at an enclosing if's else arm, its last jump back ends that if's
      // arm (the optimiser sent the arm's jump past the else arm straight to the loop head): it
      // stays a jump, so the arm does not run on into the else arm.
      const std::optional<std::size_t> last = blockBefore(blocks, k, *cut->elseEnd);
      // A jump back that starts the range and is followed only by code nothing reaches (the
      // statements after a continue) starts no if's else arm: that arm's start is reached.
      auto onlyDeadAfter = [&](std::size_t i) {
        std::size_t j = i + 1;
        for (; j < blocks.size() && blocks[j].row() < *cut->elseEnd; ++j) {
          if (j >= unreached.size() || unreached[j] == 0) return false;
        }
        return j > i + 1;
      };
      std::size_t end = k;
      for (; end < blocks.size() && blocks[end].row() < *cut->elseEnd; ++end) {
        const bool taken = last && end == *last ? !cut->elseEndsAtArm
                                                : !(cut->bodyReturns && end == k) || onlyDeadAfter(end);
        if (taken) continueAtElseEnd(blocks, end, statement);
      }
      // A test of the clause that the optimiser sent straight to the loop's head, past an
      // explicit continue after it (`if c: f()` `else: continue`), goes to that continue again:
      // the test's arms then meet at the clause's end, where the handlers' exits join them.
      // (Only a continue alone in its block, so that no block is cut in two and the facts above
      // stay those of the list.)
      for (std::size_t i = k; i < end; ++i) {
        if (const auto j = laterContinue(blocks, i, end, statement); j && aloneInBlock(blocks[*j])) {
          testToLaterContinue(blocks, i, end, statement);
        }
      }
    }
  }
  out.insert(out.end(), blocks.begin() + static_cast<std::ptrdiff_t>(kept), blocks.end());
  return out;
}

}  // namespace quorvex
