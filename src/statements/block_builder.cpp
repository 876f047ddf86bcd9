#include "statements/block_builder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "statements/decompile.h"
#include "statements/if_statement.h"
#include "statements/statement_builder.h"
#include "statements/unreached_code.h"
#include "tree/else_arms.h"

namespace quorvex {

namespace {

bool onlyPass(const Body& body) {
  return std::all_of(body.begin(), body.end(), [](const Statement& s) { return is<stmt::Pass>(s); });
}

// The body of the loop statement that a while or for record built (its last statement).
const Body* loopBodyOf(std::span<const Statement> statements) {
  if (statements.empty()) return nullptr;
  if (const auto* w = getIf<stmt::While>(statements.back())) return &w->body;
  if (const auto* f = getIf<stmt::For>(statements.back())) return &f->body;
  return nullptr;
}

// The row where the else clause of the statement built from record B ends, when it has one
// that must stay an else clause. A try record knows it. A loop's else code lies between the
// loop's end and the exit row of its SETUP_LOOP block (LOOPEXIT), where break jumps; it stays a
// clause whether the body breaks out or not (without a break it always runs, as the code
// after the loop would, and compiles back to the same code only as a clause).
std::optional<std::int64_t> elseEnd(const Block& b, std::span<const Statement> built,
                                    std::optional<std::int64_t> loopExit) {
  if (const auto* t = getIf<block::BExcept>(b)) return t->elseEnd;
  if (!loopExit || loopBodyOf(built) == nullptr) return std::nullopt;
  return loopExit;
}

// Whether the list ends in a return followed by a block that the clean-up left without
// instructions (a try body's POP_BLOCK, a clause's POP_EXCEPT and exit jump) or with only the
// None a finally clause is entered with: code after a return survives only where a jump
// landed, so the return closed a compound statement there (an if whose else arm the source
// wrote).
bool endsAtSurvivingBlock(const Blocks& body) {
  if (body.size() < 2 || body[body.size() - 2].opcode() != OpCode::RETURN_VALUE) return false;
  const auto* basic = getIf<block::BBasic>(body.back().block());
  // A try/finally body's POP_BLOCK comes with the LOAD_CONST of the None that enters the
  // finally code.
  if (basic == nullptr) return false;
  const std::span<const Instruction> instructions = basic->instructions.cleanedView();
  return instructions.empty() || (instructions.size() == 1 && instructions[0].opcode == OpCode::LOAD_CONST);
}

}  // namespace

namespace {

// The builders below step one working state through a block list and through the bodies of its
// compound statements, in order; its pushed values get their stack cells only where a branch
// takes the state (settle), so the cells below a branch's arms, which an arm's value is
// recognised by, are made as they are made block by block: the cells below the deepest pop are
// the old ones, each value still pushed has a new cell.

void blockOn(Builder& run, const Block& block, Body& out);

// Builds a list whose else arms are placed as it is made (endsAtSurvivingBlock): the placing
// reads the list with its filler Pass statements, so that list, and every body in it, keeps
// them whatever the state's setting, which holds again after (a failure thrown included).
template <class F>
void keepingFillers(Builder& run, F&& build) {
  struct Restore {
    Builder& run;
    Fillers setting;
    ~Restore() { run.setFillers(setting); }
  } restore{run, run.fillers()};
  run.setFillers(Fillers::Keep);
  build();
}

// The statements a built list adds.
void append(Body& out, Body statements) {
  if (out.empty()) {
    out = std::move(statements);
  } else {
    out.insert(out.end(), std::make_move_iterator(statements.begin()), std::make_move_iterator(statements.end()));
  }
}

// Each block's list of its own.
struct ListPerBlock {
  std::vector<Body>& lists;
  Body& open() { return lists.emplace_back(); }
  void close(std::size_t emptyAfter) {
    if (emptyAfter != 0) lists.resize(lists.size() + emptyAfter);
  }
};

// One list for all the blocks.
struct OneList {
  Body& body;
  Body& open() { return body; }
  void close(std::size_t) {}
};

// ---- Remnants of unreached code.
//
// What the optimiser left of a statement after a return starts at a jump target inside it, so
// it may take values from the stack that instructions now gone computed. Built on the stack the
// list has there, it would take the list's own values (a loop's iterator, a handler's exception
// values) or the empty stack's markers. So a run of records that nothing reaches, from one that
// starts a run of unreached instructions (ReachedRows::startsUnreached), is built apart, from
// an empty stack: where its statements take nothing from below, the run is built as any other
// (the arm of a test with a fixed outcome is unreached code too, and its value goes on to the
// code after it); where some take what is not there, those statements, which never run, are
// dropped (withoutRemnants), and the list goes on from the stack it had before the run.

// Whether every instruction of the record, in its basic blocks and conditions, satisfies F (a
// walk in row order that stops at the first that does not).
template <class F>
bool everyInstruction(const BlockP& b, F&& f);

template <class F>
bool everyInstruction(const Blocks& blocks, F&& f) {
  return std::all_of(blocks.begin(), blocks.end(), [&](const BlockP& b) { return everyInstruction(b, f); });
}

template <class F>
bool everyInstruction(const Cond& c, F&& f) {
  return match(
      c, [&](const cond::CBlock& x) { return everyInstruction(x.block, f); }, [](const cond::CTrue&) { return true; },
      [&](const cond::CNot& x) { return everyInstruction(x.operand, f); },
      [&](const cond::CAnd& x) { return everyInstruction(x.left, f) && everyInstruction(x.right, f); },
      [&](const cond::COr& x) { return everyInstruction(x.left, f) && everyInstruction(x.right, f); },
      [&](const cond::CIf& x) {
        return everyInstruction(x.test, f) && everyInstruction(x.then, f) && everyInstruction(x.otherwise, f);
      },
      [&](const cond::CPrefixed& x) { return everyInstruction(x.prefix, f) && everyInstruction(x.test, f); });
}

template <class F>
bool everyInstruction(const BlockP& b, F&& f) {
  return match(
      b.block(),
      [&](const block::BBasic& x) { return std::all_of(x.instructions.begin(), x.instructions.end(), f); },
      [&](const block::BWith& x) { return everyInstruction(x.body, f); },
      [&](const block::BExcept& x) { return everyInstruction(x.body, f) && everyInstruction(x.handler, f); },
      [&](const block::BFinally& x) { return everyInstruction(x.body, f) && everyInstruction(x.handler, f); },
      [&](const block::BIf& x) {
        return everyInstruction(x.condition, f) && everyInstruction(x.trueArm, f) && everyInstruction(x.falseArm, f);
      },
      [&](const block::BWhile& x) { return everyInstruction(x.condition, f) && everyInstruction(x.body, f); },
      [&](const block::BFor& x) { return everyInstruction(x.body, f); });
}

// Whether nothing reaches the record. A record the structuring made lies at no instruction's
// row: it counts as reached.
bool unreachedRecord(const ReachedRows& reached, const BlockP& b) {
  return reached.unreached(b.row()) && everyInstruction(b, [&](const Instruction& i) { return reached.unreached(i.row); });
}

template <class Sink>
void blocksOn(Builder& run, const Blocks& blocks, Sink&& sink);

// Set while a run of unreached records is built: the lists inside it are not looked at again
// (the run as a whole was), so no list is built more than twice.
thread_local bool insideUnreached = false;

// Keeps the setting a list is built in, and puts it back when the list is done.
class InsideUnreached {
 public:
  InsideUnreached() : outer_(insideUnreached) {}
  ~InsideUnreached() { insideUnreached = outer_; }
  InsideUnreached(const InsideUnreached&) = delete;
  InsideUnreached& operator=(const InsideUnreached&) = delete;
  bool outer() const { return outer_; }
  void set(bool inside) { insideUnreached = outer_ || inside; }

 private:
  bool outer_;
};

// The end of the run of records from position K on that nothing reaches (K itself when the
// record at K is reached).
std::size_t unreachedRunEnd(const ReachedRows& reached, const Blocks& blocks, std::size_t k) {
  std::size_t end = k;
  while (end < blocks.size() && unreachedRecord(reached, blocks[end])) ++end;
  return end;
}

// The statements of the unreached records [K, END), one list per record, with those that take
// values from below the run dropped; nothing where none takes any (or where its statements
// cannot be dropped as a whole): it is then built as any other. A run that cannot be built at
// all from an empty stack (a with statement's exit whose entry went) goes whole, leaving only
// the stores of None that keep the locals it binds local.
std::optional<std::vector<Body>> remnantWithoutUnbuilt(const Builder& run, const ReachedRows& reached, const Blocks& blocks,
                                                       std::size_t k, std::size_t end) {
  const Blocks records(blocks.begin() + static_cast<std::ptrdiff_t>(k), blocks.begin() + static_cast<std::ptrdiff_t>(end));
  std::vector<Body> lists;
  InsideUnreached inside;
  inside.set(true);
  try {
    // Each part from a record that starts a run of unreached instructions anew (after a return
    // that nothing reaches, so no value comes to it) is built from an empty stack of its own,
    // not on what the part before it left (a finally clause's values); a record inside the
    // else clause of a loop or try statement before it stays with that statement.
    std::size_t from = 0;
    std::int64_t clauseEnd = INT64_MIN;  // the end row of the else clauses of the part so far
    for (std::size_t i = 0; i < records.size(); ++i) {
      const BlockP& b = records[i];
      const bool last = i + 1 == records.size();
      if (const auto* t = getIf<block::BExcept>(b.block()); t != nullptr && t->elseEnd) {
        clauseEnd = std::max(clauseEnd, *t->elseEnd);
      } else if (b.opcode() == OpCode::SETUP_LOOP) {
        clauseEnd = std::max(clauseEnd, blockJumpRow(b).value_or(INT64_MAX));
      }
      if (!last && (records[i + 1].row() < clauseEnd || !reached.startsUnreached(records[i + 1].row()))) continue;
      Builder apart(Build{Stack{}, run.codeObject()}, run.fillers());
      blocksOn(apart,
               Blocks(records.begin() + static_cast<std::ptrdiff_t>(from), records.begin() + static_cast<std::ptrdiff_t>(i) + 1),
               ListPerBlock{lists});
      from = i + 1;
    }
  } catch (const Failure&) {
    std::vector<Instruction> instructions;
    everyInstruction(records, [&](const Instruction& i) {
      instructions.push_back(i);
      return true;
    });
    std::vector<Body> gone(records.size());
    gone.front() = bindingsLeftBy(instructions, run.code(), reached);
    return gone;
  }
  bool dropped = false;
  for (Body& l : lists) {
    auto kept = withoutRemnants(l, run.code(), reached);
    // A list that takes from below but cannot lose those statements leaves the run as it is.
    if (!kept && std::any_of(l.begin(), l.end(), takesFromBelow)) return std::nullopt;
    if (kept) {
      l = std::move(*kept);
      dropped = true;
    }
  }
  if (!dropped) return std::nullopt;
  return lists;
}

// The statements of a list's block go to the end of the list given: a sink hands out the list
// for the next block (open) and learns how many records after it were built into it (close).
template <class Sink>
void blocksOn(Builder& run, const Blocks& blocks, Sink&& sink) {
  std::optional<std::int64_t> loopExit;  // of the last SETUP_LOOP block, until its loop is built
  // The instructions that nothing reaches, read where the code object has some.
  const ReachedRows* reached = nullptr;
  std::shared_ptr<const CodeFacts> facts;
  std::size_t unreachedEnd = 0;  // the end of the run of unreached records being built
  InsideUnreached inside;
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    const BlockP& b = blocks[k];
    if (k == 0 && !inside.outer()) {
      facts = codeFacts(run.codeObject());
      if (facts->reached.any()) reached = &facts->reached;
    }
    inside.set(k < unreachedEnd);
    if (reached != nullptr && k >= unreachedEnd && reached->startsUnreached(b.row())) {
      const std::size_t end = unreachedRunEnd(*reached, blocks, k);
      if (end > k) {
        if (auto lists = remnantWithoutUnbuilt(run, *reached, blocks, k, end)) {
          for (Body& l : *lists) {
            append(sink.open(), std::move(l));
            sink.close(0);
          }
          k = end - 1;
          continue;
        }
        // Built as any other, the lists inside it unchecked.
        unreachedEnd = end;
        inside.set(true);
      }
    }
    const BlockRecord& record = b.record();
    Body& statements = sink.open();
    if (const auto* basic = getIf<block::BBasic>(record.block)) {
      // No else clause, no loop: the instructions' statements only.
      appendBasicBlock(run, basic->instructions.cleanedView(), statements);
      if (record.opcode == OpCode::SETUP_LOOP) loopExit = blockJumpRow(b);
      sink.close(0);
      continue;
    }
    const std::size_t from = statements.size();
    blockOn(run, record.block, statements);
    const bool loop = is<block::BWhile>(record.block) || is<block::BFor>(record.block);
    std::optional<std::int64_t> end;
    if (loop || is<block::BExcept>(record.block)) {
      end = elseEnd(record.block, std::span<const Statement>(statements).subspan(from), loop ? loopExit : std::nullopt);
    }
    if (loop) loopExit.reset();
    if (record.opcode == OpCode::SETUP_LOOP) loopExit = blockJumpRow(b);
    // The records of the else clause follow, up to the first at its end row or later; they
    // are built on the stack the statement left, as they would be after it.
    std::size_t last = k;
    while (end && last + 1 < blocks.size() && blocks[last + 1].row() < *end) ++last;
    if (last > k) {
      // The same as buildBodyOn of the clause's records.
      const Blocks records(blocks.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                           blocks.begin() + static_cast<std::ptrdiff_t>(last) + 1);
      Body clause = buildBodyOn(run, records);
      if (onlyPass(clause)) {
        statements.insert(statements.end(), clause.begin(), clause.end());
      } else {
        statements.push_back(stmt::Else{std::move(clause)});
      }
    }
    sink.close(last - k);
    k = last;  // the clause's records, built above
  }
}

// The compound statements on the working state (see the public builders of the same names).
void withOn(Builder& run, const Blocks& body, Body& out) {
  Expr context = run.pop();
  run.push(expr::TDummy{});
  Body inner = buildBodyOn(run, body);
  out.push_back(stmt::With{std::move(context), std::nullopt, std::move(inner)});
}

void forOn(Builder& run, const Blocks& body, Body& out) {
  Expr iterable = run.pop();
  run.push(expr::TDummy{});
  Body inner = buildBodyOn(run, body);
  out.push_back(stmt::For{expr::TDummy{}, std::move(iterable), std::move(inner)});
}

void exceptOn(Builder& run, const Blocks& body, const Blocks& handler, Body& out) {
  Body tried = buildBodyOn(run, body);
  // On entry to a handler the interpreter holds the traceback, the value and the type.
  for (int i = 0; i < 3; ++i) run.push(expr::TDummy{});
  Body handled = buildBodyOn(run, handler);
  out.push_back(stmt::Try{std::move(tried)});
  out.push_back(stmt::Except{std::nullopt, std::move(handled)});
}

void finallyOn(Builder& run, const Blocks& body, const Blocks& handler, Body& out) {
  Body tried = buildBodyOn(run, body);
  Body final = buildBodyOn(run, handler);
  out.push_back(stmt::Try{std::move(tried)});
  out.push_back(stmt::Finally{std::move(final)});
}

// Whether a condition's test has a prefix (a value computed with branches of its own).
bool hasPrefix(const Cond& c) {
  return match(
      c, [](const cond::CBlock&) { return false; }, [](const cond::CTrue&) { return false; },
      [](const cond::CNot& n) { return hasPrefix(n.operand); },
      [](const cond::CAnd& a) { return hasPrefix(a.left) || hasPrefix(a.right); },
      [](const cond::COr& o) { return hasPrefix(o.left) || hasPrefix(o.right); },
      [](const cond::CIf& i) { return hasPrefix(i.test) || hasPrefix(i.then) || hasPrefix(i.otherwise); },
      [](const cond::CPrefixed&) { return true; });
}

void whileOn(Builder& run, const Cond& condition, const Blocks& body, Body& out) {
  auto test = buildCondition(run.settle(), condition, run.fillers());
  // A statement that a test's prefix makes would run once, before the loop, instead of at
  // every test: a branch of the tested value that did not come back as a value.
  if (hasPrefix(condition) &&
      !std::all_of(test.value.begin(), test.value.end(), [](const Statement& s) { return is<stmt::Pass>(s); })) {
    failPlain("whileOn: A loop's tested value makes statements.");
  }
  run.restart(std::move(test.state.stack));
  Expr value = run.pop();
  Body loop = buildBodyOn(run, body);
  append(out, std::move(test.value));
  out.push_back(stmt::While{std::move(value), std::move(loop)});
}

// A branch takes the state as a persistent value: its arms start from the same cells.
void ifOn(Builder& run, const block::BIf& b, Body& out) {
  append(out, ifStatement(run, b.valueFlag, b.condition, b.trueArm, b.falseArm));
}

void blockOn(Builder& run, const Block& block, Body& out) {
  match(
      block, [&](const block::BBasic& b) { appendBasicBlock(run, b.instructions.cleanedView(), out); },
      [&](const block::BWith& b) { withOn(run, b.body, out); },
      [&](const block::BExcept& b) { exceptOn(run, b.body, b.handler, out); },
      [&](const block::BFinally& b) { finallyOn(run, b.body, b.handler, out); },
      [&](const block::BIf& b) { ifOn(run, b, out); }, [&](const block::BWhile& b) { whileOn(run, b.condition, b.body, out); },
      [&](const block::BFor& b) { forOn(run, b.body, out); });
}

// Runs `build` on a working state started from `state`: the statements it adds and the state
// after.
template <class Build_>
Built<Body> onState(const Build& state, Build_&& build, Fillers fillers = Fillers::Keep) {
  Builder run(state, fillers);
  Body out;
  build(run, out);
  return {std::move(out), std::move(run).finish()};
}

}  // namespace

Built<std::vector<Body>> buildBlocks(const Build& state, const Blocks& blocks) {
  std::vector<Body> lists;
  lists.reserve(blocks.size());
  Builder run(state);
  blocksOn(run, blocks, ListPerBlock{lists});
  return {std::move(lists), std::move(run).finish()};
}

Body buildBodyOn(Builder& run, const Blocks& blocks) {
  // The lists joined as they are made (concatStatements of buildBlocks).
  Body body;
  if (!endsAtSurvivingBlock(blocks)) {
    blocksOn(run, blocks, OneList{body});
    return body;
  }
  keepingFillers(run, [&] { blocksOn(run, blocks, OneList{body}); });
  return placeElseArmsEndingAtTarget(body);
}

Body buildCodeBody(const Build& state, const Blocks& blocks) {
  Builder run(state, Fillers::Drop);
  Body body;
  blocksOn(run, blocks, OneList{body});
  return body;
}

Built<Body> buildBody(const Build& state, const Blocks& blocks) {
  Builder run(state);
  Body body = buildBodyOn(run, blocks);
  return {std::move(body), std::move(run).finish()};
}

Built<Body> buildBlockP(const Build& state, const BlockP& block, Fillers fillers) {
  return buildBlock(state, block.block(), fillers);
}

Built<Body> buildBlock(const Build& state, const Block& block, Fillers fillers) {
  return onState(state, [&](Builder& run, Body& out) { blockOn(run, block, out); }, fillers);
}

Body buildStatements(const Ref<Code>& code, const Blocks& blocks) {
  return buildBody(startBuild(code), blocks).value;
}

Built<Body> withStatement(const Build& state, const Blocks& body) {
  return onState(state, [&](Builder& run, Body& out) { withOn(run, body, out); });
}

Built<Body> forStatement(const Build& state, const Blocks& body) {
  return onState(state, [&](Builder& run, Body& out) { forOn(run, body, out); });
}

Built<Body> exceptStatement(const Build& state, const Blocks& body, const Blocks& handler) {
  return onState(state, [&](Builder& run, Body& out) { exceptOn(run, body, handler, out); });
}

Built<Body> finallyStatement(const Build& state, const Blocks& body, const Blocks& handler) {
  return onState(state, [&](Builder& run, Body& out) { finallyOn(run, body, handler, out); });
}

Built<Body> whileStatement(const Build& state, const Cond& condition, const Blocks& body) {
  return onState(state, [&](Builder& run, Body& out) { whileOn(run, condition, body, out); });
}

}  // namespace quorvex
