#pragma once
// The control-flow graph of one segment and the queries the rewriting steps share.
//
// The graph is a tree: every path from the segment's first block is followed on its own, so
// code reached by two paths is copied into both. No part of it is built before a later step
// reads it: every Graph is a handle on a node worked out on first read (and kept), and the
// flag and condition of branches and loops are on-demand values as well. A part that no step
// reads is never built, and never raises the failures of the blocks it would examine.
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

#include "common/node.h"
#include "common/on_demand.h"
#include "common/textual_form.h"
#include "flow/block.h"
#include "flow/graph_budget.h"
#include "flow/loop_exits.h"

namespace quorvex {

struct GraphNode;
class Graph;

// What the computation of a deferred graph gives: a graph made before, or a node made now,
// which then gets no handle of its own (the deferred graph's cell holds it).
class GraphMade {
 public:
  GraphMade(const Graph& g);  // NOLINT: implicit, a graph is made
  GraphMade(GraphNode node);  // NOLINT: implicit, counts the node like Graph
  template <class A>
    requires AlternativeOf<std::remove_cvref_t<A>, GraphNode>
  GraphMade(A&& alternative);  // NOLINT: implicit, like Graph
  explicit GraphMade(std::shared_ptr<const GraphNode> node) : node_(std::move(node)) {}

  const std::shared_ptr<const GraphNode>& node() const { return node_; }
  std::shared_ptr<const GraphNode> take() && { return std::move(node_); }

 private:
  std::shared_ptr<const GraphNode> node_;
};

// A graph, or a part of one: its node is worked out when first read.
class Graph {
 public:
  Graph(GraphNode node);  // NOLINT: implicit, a node is a graph
  template <class A>
    requires AlternativeOf<std::remove_cvref_t<A>, GraphNode>
  Graph(A&& alternative);  // NOLINT: implicit, like Ref
  // The graph that MAKE (a callable giving a Graph or a GraphMade) gives, made when first read.
  template <class F>
    requires std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, GraphMade>
  static Graph later(F&& make) {
    return Graph(Cell([make = std::forward<F>(make)]() mutable { return GraphMade(make()).take(); }));
  }
  // The graph whose node is NODE, already made.
  static Graph of(std::shared_ptr<const GraphNode> node) { return Graph(Cell::ready(std::move(node))); }

  const GraphNode& node() const { return *cell_.get(); }
  const std::shared_ptr<const GraphNode>& sharedNode() const { return cell_.get(); }
  bool built() const { return cell_.computed(); }

 private:
  // One pointer: graphs are held in the frames of the steps' recursions, one per element of
  // a long sequence.
  using Cell = OnDemand<std::shared_ptr<const GraphNode>>;
  explicit Graph(Cell cell) : cell_(std::move(cell)) {}
  Cell cell_;
};

using LazyCond = OnDemand<Cond>;
using LazyFlag = OnDemand<bool>;

namespace graph {
// The end of a path.
struct GNone {
  static constexpr std::string_view kName = "GNone";
  auto fields() const { return std::tie(); }
};
// A back edge to the block at this row, which is already on the path.
struct GRevisit {
  static constexpr std::string_view kName = "GRevisit";
  std::int64_t row;
  auto fields() const { return std::tie(row); }
};
// What a block ending in SETUP_LOOP says of the loop after it: the graph from the loop's exit
// row on, along its path (a loop without an exit test is left only by break, which jumps
// there, and the graph reaches that row by no other edge), whether it is a for loop (a
// FOR_ITER block comes before any other SETUP_LOOP block), whose region the for record holds,
// and where a while loop ends (see loop_exits.h).
struct LoopSetup {
  // (GNone where the arms of a branch around the loop meet at the exit row, see branch
  // joining: that branch's continuation holds the code from there on.)
  Graph exit;
  LazyFlag forLoop;
  OnDemand<std::optional<LoopEnd>> end = OnDemand<std::optional<LoopEnd>>::ready(std::nullopt);
  // Whether a while loop has no exit test (see loopWithoutTest).
  LazyFlag withoutTest = LazyFlag::ready(false);
  // Whether the code at the exit row is the loop's own continuation (see exitOwnedByLoop).
  LazyFlag exitOwned = LazyFlag::ready(true);
  // Whether a break of the loop's own leaves it for the exit row (see loopBreaks).
  LazyFlag breaks = LazyFlag::ready(false);
};

// One block. A block ending in SETUP_LOOP also carries its LoopSetup, which loop forming reads;
// it is no field of the node.
struct GBlock {
  static constexpr std::string_view kName = "GBlock";
  BlockP block;
  std::optional<LoopSetup> loop = std::nullopt;
  auto fields() const { return std::tie(block); }
};
// The first part, then the rest.
struct GCons {
  static constexpr std::string_view kName = "GCons";
  Graph first;
  Graph rest;
  auto fields() const { return std::tie(first, rest); }
};
// What is known of a branch before its condition and arms are worked out. Every fold of
// condition merging keeps the outer test leftmost and absorbs only a test without statements,
// so the row and the statement flag of a merged condition are those of its first test; and in
// a segment whose jumps back all meet back edges (SegmentShape), the arms of a branch never
// start at a row at or before its test.
struct BranchFacts {
  std::optional<std::int64_t> conditionRow = std::nullopt;    // condFirstRow of the condition
  std::optional<bool> conditionHasStmt = std::nullopt;        // condHasStmt of the condition
  bool laterArms = false;  // no arm, merged or not, starts at a row at or before conditionRow
};

// A two-way branch: the fall-through arm runs when the condition holds, the jump arm
// otherwise. The flag marks a branch made from a jump that keeps the tested value.
struct GBranch {
  static constexpr std::string_view kName = "GBranch";
  LazyFlag flag;
  LazyCond condition;
  Graph fall;
  Graph jump;
  // What is known of the branch without working its condition and arms out (no field of the
  // node): condition merging keeps it, so asking about a merged branch does not merge the
  // branches below it.
  BranchFacts facts = {};
  auto fields() const { return std::tuple<bool, const Cond&, const Graph&, const Graph&>(flag.get(), condition.get(), fall, jump); }
};
// A loop whose body runs while the condition holds.
struct GLoop {
  static constexpr std::string_view kName = "GLoop";
  LazyCond condition;
  Graph body;
  auto fields() const { return std::tuple<const Cond&, const Graph&>(condition.get(), body); }
};
}  // namespace graph

struct GraphNode {
  std::variant<graph::GNone, graph::GRevisit, graph::GBlock, graph::GCons, graph::GBranch, graph::GLoop> v;
};

inline Graph::Graph(GraphNode node) : cell_(Cell::ready(std::make_shared<const GraphNode>(std::move(node)))) {
  countGraphNode();
}
template <class A>
  requires AlternativeOf<std::remove_cvref_t<A>, GraphNode>
Graph::Graph(A&& alternative) : Graph(GraphNode{std::forward<A>(alternative)}) {}

inline GraphMade::GraphMade(const Graph& g) : node_(g.sharedNode()) {}
inline GraphMade::GraphMade(GraphNode node) : node_(std::make_shared<const GraphNode>(std::move(node))) {
  countGraphNode();
}
template <class A>
  requires AlternativeOf<std::remove_cvref_t<A>, GraphNode>
GraphMade::GraphMade(A&& alternative) : GraphMade(GraphNode{std::forward<A>(alternative)}) {}

template <class... Fs>
decltype(auto) match(const Graph& g, Fs&&... fs) {
  return std::visit(Overloaded{std::forward<Fs>(fs)...}, g.node().v);
}
template <class A>
const A* getIf(const Graph& g) {
  return std::get_if<A>(&g.node().v);
}

// Whether the graph is already made and is an end, a back edge or one block: the steps on
// graphs give such a part back as it is, so they need not defer it.
inline bool madeLeaf(const Graph& g) {
  if (!g.built()) return false;
  const auto& v = g.node().v;
  return std::holds_alternative<graph::GNone>(v) || std::holds_alternative<graph::GRevisit>(v) ||
         std::holds_alternative<graph::GBlock>(v);
}

// The constructor notation of a graph (for tests and diagnostics; reading it builds it all).
void showsPrec(std::string& out, int d, const Graph& g);

// How a graph starts when it does not start at a row.
namespace special {
struct SRNone {
  static constexpr std::string_view kName = "SRNone";
  auto fields() const { return std::tie(); }
  bool operator==(const SRNone&) const = default;
};
struct SRRevisit {
  static constexpr std::string_view kName = "SRRevisit";
  std::int64_t row;
  auto fields() const { return std::tie(row); }
  bool operator==(const SRRevisit&) const = default;
};
}  // namespace special

struct SpecialRow {
  std::variant<special::SRNone, special::SRRevisit> v;
  bool operator==(const SpecialRow&) const = default;
};

// Where a graph starts: a special row (Left) or the row of its first block or condition
// (Right). Two starts are the same exactly when they compare equal.
using GraphStart = std::variant<SpecialRow, std::int64_t>;

GraphStart graphFirstRow(const Graph& g);
// The row of the condition's leftmost block; none when that leftmost part is CTrue.
std::optional<std::int64_t> condFirstRow(const Cond& c);
// The row of the condition's last block (its tests come in row order); none for CTrue.
std::optional<std::int64_t> condLastRow(const Cond& c);
// Whether a block of the condition (left part first) holds a statement.
bool condHasStmt(const Cond& c);
// Whether the condition holds whatever its tests give (CTrue, or a conditional expression
// whose arms both always hold): a loop with it is left only by break.
bool condAlwaysHolds(const Cond& c);
// The block a condition tests first (its leftmost block), if any.
const BlockP* condFirstBlock(const Cond& c);

// The results of a pure step on graphs, kept per input node while input and result live, so
// that a part of a graph that several paths share is stepped once and its result is shared
// too. Only weak references are kept: the memo owns no node.
class NodeMemo {
 public:
  std::optional<Graph> find(const Graph& input) const;
  // The node that find's graph would hold, or null.
  std::shared_ptr<const GraphNode> findNode(const Graph& input) const;
  void keep(const Graph& input, const Graph& output);
  void keep(const Graph& input, const std::shared_ptr<const GraphNode>& output);
  // A second table of the same step for results of another kind (condition merging keeps
  // there what it makes of a part that starts at a statement's level), made when first asked.
  NodeMemo& companion();

 private:
  std::shared_ptr<NodeMemo> companion_;
  // An open-addressed table keyed by the input node's address (null: a free slot), at most
  // half full: a memo is made per step and segment, most hold a handful of entries.
  struct Entry {
    const GraphNode* key = nullptr;
    std::weak_ptr<const GraphNode> input;
    std::weak_ptr<const GraphNode> output;
  };
  std::size_t slotOf(const GraphNode* key) const;
  std::vector<Entry> entries_;
  std::size_t used_ = 0;
};

// Whether the graph starts with a block whose first instruction is POP_BLOCK (as a block, or as
// the first block a branch tests): the end of a while loop's body, where its test jumps when it
// fails (no other conditional jump goes there).
bool startsAtPopBlock(const Graph& g);
// Whether the block's first instruction is POP_BLOCK.
bool startsWithPopBlock(const BlockP& b);
// Whether the block ends with an except clause's exception test (`exception match`, then
// POP_JUMP_IF_FALSE to the next clause).
bool isExceptionMatchTest(const BlockP& b);

// The graph up to the first element at row END or later, on every path.
Graph graphBefore(const Graph& g, std::int64_t end);

// The rows on the current path, newest first, shared between paths.
class RowPath {
 public:
  RowPath() = default;
  RowPath with(std::int64_t row) const { return RowPath(std::make_shared<const Cell>(Cell{row, head_})); }
  bool contains(std::int64_t row) const;
  // The row added last, if any.
  std::optional<std::int64_t> newest() const { return head_ ? std::optional<std::int64_t>(head_->row) : std::nullopt; }

 private:
  struct Cell {
    std::int64_t row;
    std::shared_ptr<const Cell> next;
  };
  explicit RowPath(std::shared_ptr<const Cell> head) : head_(std::move(head)) {}
  std::shared_ptr<const Cell> head_;
};

// The graph of the blocks from position FROM of SEGMENT on, along the current PATH; START is
// the segment's first row. Nothing is examined until the result is read.
Graph buildGraph(std::int64_t start, const RowPath& path, std::shared_ptr<const Blocks> segment, std::size_t from);
// The graph of a whole non-empty segment (start row its first block's row, empty path).
Graph buildGraph(const Blocks& segment);
// What the walk over a segment may rely on, found from all its blocks at once (cutting the
// segments examined them all already). Without a jump back no path ever comes back to a
// block, and the path is not kept. When every jump back goes to a block that every walk to
// the jump passes first (true of the structured code a compiler makes), a path that jumps
// back always meets a back edge: every branch's arms, merged or not, only hold rows past its
// test or start at a back edge (BranchFacts::laterArms). The default assumes neither.
struct SegmentShape {
  bool jumpsBack = true;
  bool laterArms = false;
  // With laterArms, a path can only come back to a block that a jump back goes to: the
  // rows of those blocks, ascending, are all the path needs to hold.
  std::vector<std::int64_t> backTargets = {};
};
SegmentShape segmentShape(std::span<const BlockP> segment);
// The graph of a segment whose shape is known. Without a jump back, or where every jump back
// meets a back edge (laterArms), the graph from a block does not depend on the path that
// reached it: every path then shares one graph from each
// block, and the tree is one only in what it says, not in what it holds. (Code that two paths
// reach is otherwise held once per path: the tests of `(a and b) or (c and d) or …` lie on a
// number of paths exponential in their number.)
Graph buildGraph(const Blocks& segment, SegmentShape shape);

}  // namespace quorvex
