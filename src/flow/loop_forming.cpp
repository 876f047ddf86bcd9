#include "flow/loop_forming.h"

#include <algorithm>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "common/failure.h"
#include "flow/branch_joining.h"
#include "flow/condition_merging.h"
#include "flow/fixed_tests.h"
#include "loading/opcode_groups.h"

namespace quorvex {
namespace {

const LazyCond kTrue = LazyCond::ready(cond::CTrue{});

[[noreturn]] void conflictingLoops() {
  fail("mergeLoops': Conflicting loops.", CheckSite{"Language.Python.Decompile.Build.Graph", 158, 25});
}

bool mayComplete(const Graph& g);

// The sequence G up to its first block that returns or raises: the graph goes on past such a
// block with the code after it, which no path reaches there.
Graph upToReturn(const Graph& g) {
  const auto* c = getIf<graph::GCons>(g);
  if (c == nullptr) return g;
  if (const auto* b = getIf<graph::GBlock>(c->first)) {
    const OpCode op = b->block.opcode();
    if (op == OpCode::RETURN_VALUE || op == OpCode::RAISE_VARARGS) {
      return is<graph::GNone>(c->rest.node()) ? g : Graph(graph::GCons{c->first, graph::GNone{}});
    }
  }
  const Graph rest = upToReturn(c->rest);
  return rest.sharedNode() == c->rest.sharedNode() ? g : Graph(graph::GCons{c->first, rest});
}

LoopsFormed branchLoops(const graph::GBranch& b) {
  LoopsFormed t = mergeLoopsP(b.fall);
  LoopsFormed e = mergeLoopsP(b.jump);
  // Where the arms go back to two rows, a back edge that one keeps in code after its return
  // (the graph goes on past a return) is reached by no path: it forms no loop.
  if (t.pending && e.pending && *t.pending != *e.pending) {
    if (!mayComplete(e.graph)) {
      e.pending.reset();
    } else if (!mayComplete(t.graph)) {
      t.pending.reset();
    }
  }
  auto rc = [&] { return condFirstRow(b.condition.get()); };
  auto stays = [&] { return Graph(graph::GBranch{b.flag, b.condition, t.graph, e.graph, b.facts}); };
  if (t.pending && e.pending && *t.pending == *e.pending) {
    if (rc() == t.pending) return {std::nullopt, graph::GLoop{kTrue, stays()}};
    return {t.pending, stays()};
  }
  // A test after statements is no while loop's test: the statements run on every round. Such
  // a head is an endless loop's first statements and an if statement whose other arm leaves
  // (a back edge that arm keeps lies in code after its return, reached by no path).
  if (t.pending && rc() == t.pending && (!e.pending || !mayComplete(e.graph)) && condHasStmt(b.condition.get())) {
    return {std::nullopt,
            graph::GLoop{kTrue, graph::GBranch{b.flag, b.condition, t.graph, upToReturn(e.graph), b.facts}}};
  }
  if (e.pending && rc() == e.pending && (!t.pending || !mayComplete(t.graph)) && condHasStmt(b.condition.get())) {
    return {std::nullopt,
            graph::GLoop{kTrue, graph::GBranch{b.flag, b.condition, upToReturn(t.graph), e.graph, b.facts}}};
  }
  if (t.pending && rc() == t.pending) {
    return {e.pending, graph::GCons{graph::GLoop{b.condition, t.graph}, e.graph}};
  }
  if (!e.pending) return {t.pending, stays()};
  if (rc() == e.pending) {
    LazyCond negated([c = b.condition] { return Cond(cond::CNot{c.get()}); });
    return {t.pending, graph::GCons{graph::GLoop{negated, e.graph}, t.graph}};
  }
  if (!t.pending) return {e.pending, stays()};
  conflictingLoops();
}

// Whether the graph's first element is a loop (sequences nest in their first parts where a
// branch became a loop followed by its exit arm).
bool startsWithLoop(const Graph& g) {
  const Graph* x = &g;
  while (const auto* c = getIf<graph::GCons>(*x)) x = &c->first;
  return is<graph::GLoop>(x->node());
}

// Whether the graph is a loop without an exit test (or with one that always holds), alone:
// sequences around it (a branch whose arms both went back to its test became the loop,
// followed by the arms' empty continuation) hold nothing else.
bool isTrueLoopAlone(const Graph& g) {
  const Graph* x = &g;
  while (const auto* c = getIf<graph::GCons>(*x)) {
    if (!is<graph::GNone>(c->rest.node())) return false;
    x = &c->first;
  }
  const auto* loop = getIf<graph::GLoop>(*x);
  return loop != nullptr && condAlwaysHolds(loop->condition.get());
}

LoopsFormed exitGraph(const graph::LoopSetup& loop);

// Whether a part of G breaks out of the loop G is the body of (not out of a nested loop).
bool breaksIn(const Graph& g, std::unordered_set<const GraphNode*>& seen) {
  if (!seen.insert(g.sharedNode().get()).second) return false;
  return match(
      g, [](const graph::GNone&) { return false; }, [](const graph::GRevisit&) { return false; },
      [](const graph::GBlock& b) { return recordBreaks(b.block); }, [](const graph::GLoop&) { return false; },
      [&](const graph::GCons& c) { return breaksIn(c.first, seen) || breaksIn(c.rest, seen); },
      [&](const graph::GBranch& b) { return breaksIn(b.fall, seen) || breaksIn(b.jump, seen); });
}

// What follows a loop without an exit test that LOOP set up, whose body is BODY: the code from
// its exit row on, where a break of the body goes, or, where none does, the code after the loop
// in the source, which no path reaches. Nothing where no break leaves the loop and that row is
// an enclosing statement's (a copy of its code after the loop would never run).
LoopsFormed loopExitGraph(const graph::LoopSetup& loop, const Graph& body) {
  std::unordered_set<const GraphNode*> seen;
  if (!loop.exitOwned.get() && !breaksIn(body, seen)) return {std::nullopt, graph::GNone{}};
  return exitGraph(loop);
}

// The body of the loop that starts G (the first part of its sequences).
const Graph& loopBody(const Graph& g) {
  const Graph* x = &g;
  while (const auto* c = getIf<graph::GCons>(*x)) x = &c->first;
  return std::get<graph::GLoop>(x->node().v).body;
}

// ---- A loop's normal exits inside its body (see loop_exits.h).

// Whether the graph starts at row ROW or later.
bool startsFrom(const Graph& g, std::int64_t row) {
  const GraphStart start = graphFirstRow(g);
  const auto* at = std::get_if<std::int64_t>(&start);
  return at != nullptr && *at >= row;
}

// Whether a path of G reaches row POP or later; each part that paths share is read once.
bool reachesEnd(const Graph& g, std::int64_t pop, std::unordered_set<const GraphNode*>& seen) {
  if (startsFrom(g, pop)) return true;
  if (!seen.insert(g.sharedNode().get()).second) return false;
  return match(
      g, [](const graph::GNone&) { return false; }, [](const graph::GRevisit&) { return false; },
      [](const graph::GBlock&) { return false; },
      // A nested loop's own exits are its own: they end before its exit row, inside the body.
      [](const graph::GLoop&) { return false; },
      [&](const graph::GCons& c) { return reachesEnd(c.first, pop, seen) || reachesEnd(c.rest, pop, seen); },
      [&](const graph::GBranch& b) { return reachesEnd(b.fall, pop, seen) || reachesEnd(b.jump, pop, seen); });
}

// Whether the part reaches what follows it in the graph by falling through (not by a jump
// or a branch's arm): a loop's test jumps to its end, the body's last statement falls through
// to it only where it never completes.
bool fallsThroughToEnd(const Graph& first) {
  if (is<graph::GBranch>(first.node())) return false;
  const auto* b = getIf<graph::GBlock>(first);
  return b == nullptr || !is<target::TJump>(b->block.target());
}

// The parts of the cut below: the loop's end, what leaves the loop there, each part cut once,
// and whether a path of the loop's own (not only the code after the body's last statement)
// leaves by the break.
struct ExitCut {
  const LoopEnd& end;
  Graph leave;
  std::unordered_map<const GraphNode*, Graph> done = {};
  bool leaves = false;
};

// G with every path that reaches row END.pop or later going on with the code before the exit
// row (the POP_BLOCK and the else clause), then the break.
Graph exitsAsBreaks(const Graph& g, ExitCut& cut) {
  if (startsFrom(g, cut.end.pop)) {
    cut.leaves = true;
    return graph::GCons{graphBefore(g, cut.end.exit), cut.leave};
  }
  if (auto found = cut.done.find(g.sharedNode().get()); found != cut.done.end()) return found->second;
  Graph out = match(
      g, [&](const graph::GNone&) { return g; }, [&](const graph::GRevisit&) { return g; },
      [&](const graph::GBlock&) { return g; }, [&](const graph::GLoop&) { return g; },
      [&](const graph::GCons& c) -> Graph {
        // The loop's end after a block that falls through to it (the body's last, which returns,
        // raises or never completes, the compiler having dropped the jump back after it) is no
        // path's: it is dropped there.
        if (startsFrom(c.rest, cut.end.pop) && fallsThroughToEnd(c.first)) return graph::GCons{c.first, graph::GNone{}};
        return graph::GCons{exitsAsBreaks(c.first, cut), exitsAsBreaks(c.rest, cut)};
      },
      [&](const graph::GBranch& b) -> Graph {
        return graph::GBranch{b.flag, b.condition, exitsAsBreaks(b.fall, cut), exitsAsBreaks(b.jump, cut), b.facts};
      });
  cut.done.emplace(g.sharedNode().get(), out);
  return out;
}

// The body of a loop set up by LOOP, its normal exits made breaks where it has any.
Graph bodyLeaving(const Graph& body, const graph::LoopSetup& loop) {
  return Graph::later([body, end = loop.end]() -> GraphMade {
    if (!end.get()) return body;
    std::unordered_set<const GraphNode*> seen;
    if (!reachesEnd(body, end.get()->pop, seen)) return body;
    ExitCut cut{*end.get(), graph::GBlock{breakBlock(*end.get())}};
    Graph out = exitsAsBreaks(body, cut);
    if (cut.leaves && !end.get()->plainElse) elseClauseNotCopied();
    return out;
  });
}

// Whether a path of G may end by going on after it (conservatively true where unsure: what
// is then added after G is never reached). A block that returns, raises, breaks or continues
// ends its path, whatever the graph puts after it.
bool mayComplete(const Graph& g) {
  return match(
      g, [](const graph::GNone&) { return true; }, [](const graph::GRevisit&) { return false; },
      [](const graph::GBlock& b) { return !inGroup(b.block.opcode(), pathEndOps); },
      [](const graph::GLoop&) { return true; },
      [](const graph::GCons& c) { return mayComplete(c.first) && mayComplete(c.rest); },
      [](const graph::GBranch& b) { return mayComplete(b.fall) || mayComplete(b.jump); });
}

// G going on with AFTER where its paths end (on the last part of its sequences).
Graph followedBy(const Graph& g, const Graph& after) {
  if (is<graph::GNone>(g.node())) return after;
  if (const auto* c = getIf<graph::GCons>(g)) {
    if (is<graph::GNone>(c->rest.node())) return graph::GCons{c->first, after};
    return graph::GCons{c->first, followedBy(c->rest, after)};
  }
  return graph::GCons{g, after};
}

// The body of a while loop whose test is the branch TEST, the code AFTER the branch starting
// at the loop's POP_BLOCK. Where the branch's exit arm is empty, the arms were joined there
// (the body's last statement never completes, see loop_exits.h): a path of the body that goes
// on after it is a part of the loop's test that failed, and reaches the POP_BLOCK, so it leaves
// the loop, not goes back to the test.
Graph whileBody(const graph::GBranch& test, const Graph& after) {
  if (!is<graph::GNone>(test.jump.node()) || !mayComplete(test.fall)) return test.fall;
  return followedBy(test.fall, after);
}

// The loop that starts G (the first part of its sequences), its body leaving as bodyLeaving
// makes it.
Graph withLoopLeaving(const Graph& g, const graph::LoopSetup& loop) {
  if (const auto* c = getIf<graph::GCons>(g)) return graph::GCons{withLoopLeaving(c->first, loop), c->rest};
  const auto* l = getIf<graph::GLoop>(g);
  if (l == nullptr) return g;
  return graph::GLoop{l->condition, bodyLeaving(l->body, loop)};
}

// The rest after a SETUP_LOOP block, once its loops are formed. A SETUP_LOOP says a loop starts
// right after it, whatever its back edges:
// - a loop without an exit test (CTrue) is followed by nothing in the graph, since only break
//   (BREAK_LOOP) leaves it and break jumps to the exit row by no edge of the graph; the code
//   from that row on then follows the loop;
// - a while loop whose body never goes back to its head (every path returns, raises or
//   breaks) has no back edge, and no loop formed: its head is the loop's test when the test's
//   failing side starts at the POP_BLOCK that ends the loop, and the loop is that test over the
//   branch's own true part, followed by the rest; otherwise it is a loop without an exit test
//   over the whole rest, followed by the code at the exit row.
// A for loop is its own record (its region), and its SETUP_LOOP is left as it is.
LoopsFormed afterLoopSetup(const Graph& setup, LoopsFormed rest, const Graph& unformed) {
  const auto* s = getIf<graph::GBlock>(setup);
  if (s == nullptr || !s->loop) return rest;
  const graph::LoopSetup& loop = *s->loop;
  // A loop without an exit test lies before its exit row, where only a break goes: a back edge
  // pending from the code there (reached by falling on past a return of the body) is no path
  // of the loop's, which is formed without that code (its exit follows it as below). One still
  // pending before the exit row goes to an enclosing loop's head, where no path of the body
  // goes (its continues go to its own head): it lies in code after a return that the compiler
  // kept, and forms no loop.
  if (rest.pending && !loop.forLoop.get() && loop.withoutTest.get()) {
    if (const std::optional<std::int64_t> exitRow = blockJumpRow(s->block)) {
      LoopsFormed inside = mergeLoopsP(graphBefore(unformed, *exitRow));
      inside.pending.reset();
      rest = std::move(inside);
    }
  }
  const Graph& g = rest.graph;
  if (!rest.pending && isTrueLoopAlone(g)) {
    const Graph leaving = withLoopLeaving(g, loop);
    LoopsFormed exit = loopExitGraph(loop, loopBody(leaving));
    return {exit.pending, graph::GCons{leaving, exit.graph}};
  }
  if (is<graph::GNone>(g.node())) return rest;
  if (startsWithLoop(g)) return loop.forLoop.get() ? rest : LoopsFormed{rest.pending, withLoopLeaving(g, loop)};
  if (loop.forLoop.get()) return rest;
  const auto* seq = getIf<graph::GCons>(g);
  const Graph& head = seq != nullptr ? seq->first : g;
  if (const auto* test = getIf<graph::GBranch>(head)) {
    const Graph after = seq != nullptr ? seq->rest : Graph(graph::GNone{});
    const Graph exitSide = is<graph::GNone>(test->jump.node()) ? after : test->jump;
    // A back edge still pending lies past the loop's end (an enclosing loop's head reached
    // after this loop is left): no path of the body goes back to an enclosing loop's head.
    if (startsAtPopBlock(exitSide)) {
      return {rest.pending, graph::GCons{graph::GLoop{test->condition, bodyLeaving(whileBody(*test, after), loop)},
                                         graph::GCons{test->jump, after}}};
    }
  }
  if (rest.pending) return rest;
  // The body's paths end in return or raise, after which the graph falls through to the code
  // at the exit row: that code follows the loop once, not inside it.
  const std::optional<std::int64_t> exitRow = blockJumpRow(s->block);
  const Graph body = bodyLeaving(exitRow ? graphBefore(g, *exitRow) : g, loop);
  LoopsFormed exit = loopExitGraph(loop, body);
  return {exit.pending, graph::GCons{graph::GLoop{kTrue, body}, exit.graph}};
}

}  // namespace

namespace {

// The test of a loop whose head is a test whose outcome is fixed (`while x or True:`): a
// branch whose arms, joined, hold nothing (both go on with the body at once), of a test that
// evaluates its value alone. None for any other head.
std::optional<LazyCond> fixedHead(const Graph& head) {
  const auto* b = getIf<graph::GBranch>(head);
  if (b == nullptr || !is<graph::GNone>(b->fall.node()) || !is<graph::GNone>(b->jump.node()) || b->flag.get()) {
    return std::nullopt;
  }
  const Cond& c = b->condition.get();
  if (condHasStmt(c) || !pureTest(c)) return std::nullopt;
  return LazyCond::ready(fixedOutcome(c));
}

// The loops already formed in this run, per node of the graph read: a part that several paths
// share (see buildGraph) is formed once. The run holds its nodes, so no address is reused
// while the table lives.
struct FormedPart {
  std::shared_ptr<const GraphNode> input;
  LoopsFormed formed;
};
using FormedParts = std::unordered_map<const GraphNode*, FormedPart>;
// One run: the parts formed, and the tables of the steps that the loops' exit graphs go
// through, shared by all of them, so that code after several loops (the exit of one loop
// holding the next) is merged, joined and formed once, not once per loop before it.
struct FormRun {
  FormedParts parts;
  std::shared_ptr<NodeMemo> merged = std::make_shared<NodeMemo>();
  std::shared_ptr<NodeMemo> joined = std::make_shared<NodeMemo>();
  LoopEnds ends;
};
thread_local FormRun* openRun = nullptr;

LoopsFormed formLoops(const Graph& g) {
  return match(
      g, [&](const graph::GNone&) { return LoopsFormed{std::nullopt, g}; },
      [&](const graph::GBlock&) { return LoopsFormed{std::nullopt, g}; },
      [&](const graph::GLoop&) { return LoopsFormed{std::nullopt, g}; },
      [](const graph::GRevisit& r) { return LoopsFormed{r.row, graph::GNone{}}; },
      [](const graph::GCons& c) {
        LoopsFormed a = mergeLoopsP(c.first);
        if (a.pending) return a;  // the rest is GNone here: a branch keeping a back edge ends its arm
        LoopsFormed b = afterLoopSetup(c.first, mergeLoopsP(c.rest), c.rest);
        Graph seq = graph::GCons{a.graph, b.graph};
        if (!b.pending) return LoopsFormed{std::nullopt, seq};
        if (graphFirstRow(c.first) == GraphStart{*b.pending}) {
          if (auto test = fixedHead(c.first)) return LoopsFormed{std::nullopt, graph::GLoop{*test, b.graph}};
          return LoopsFormed{std::nullopt, graph::GLoop{kTrue, seq}};
        }
        return LoopsFormed{b.pending, seq};
      },
      [](const graph::GBranch& b) { return branchLoops(b); });
}

}  // namespace

namespace {

// A part formed once per run: the table of the run gives what was formed already.
LoopsFormed formedOnce(const Graph& g) {
  const std::shared_ptr<const GraphNode>& node = g.sharedNode();
  FormedParts& parts = openRun->parts;
  if (auto found = parts.find(node.get()); found != parts.end()) return found->second.formed;
  LoopsFormed formed = formLoops(g);
  parts.insert_or_assign(node.get(), FormedPart{node, formed});
  return formed;
}

// The outermost call, which holds the run's table; out of line, so that the frames of the
// recursive calls (one per element of a long sequence) hold no table.
[[gnu::noinline]] LoopsFormed formRun(const Graph& g, LoopEnds ends) {
  FormRun own;
  own.ends = std::move(ends);
  openRun = &own;
  struct Close {
    ~Close() { openRun = nullptr; }
  } close;
  return formedOnce(g);
}

// The code from the loop's exit row on, put through the same steps as the segment (loop
// forming asks for it within a run).
LoopsFormed exitGraph(const graph::LoopSetup& loop) {
  return formedOnce(joinBranches(mergeConditions(loop.exit, openRun->merged), openRun->joined, openRun->ends));
}

}  // namespace

LoopsFormed mergeLoopsP(const Graph& g, LoopEnds ends) {
  return openRun == nullptr ? formRun(g, std::move(ends)) : formedOnce(g);
}

}  // namespace quorvex
