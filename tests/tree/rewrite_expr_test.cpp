/*
 * Checks rewriteExpr and its helpers for items, comprehension clauses and parameter data, each
 * driven by a caller-supplied ExprRule. The tests cover several behaviours: identity rules return
 * the very same shared nodes for every alternative; a rule is applied top-down, once per position
 * and never to its own result, but the children of its result are descended; fields are visited in
 * their declared order; unchanged subtrees stay shared with the input; and a reach predicate
 * passed as a third argument leaves whole subtrees unvisited. Results are compared through show()
 * text and through identity() for sharing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/textual_form.h"
#include "tree/rewrite.h"
#include "tree_builders.h"

namespace quorvex {
namespace {
using namespace test;

// Names give their own text, so a renamed name reads "b"; every other alternative gives its kName,
// such as "Binary" or "Value".
std::string label(const Expr& e) {
  if (const auto* n = getIf<expr::Name>(e)) return n->name;
  return std::visit([](const auto& alt) { return std::string(std::decay_t<decltype(alt)>::kName); }, e->v);
}

// The three optional lists match the printed fields defaultPos, defaultKW and annotations, in that
// order; nullopt prints as Nothing and an empty vector as Just [].
ParamData params(std::optional<std::vector<Item>> pos, std::optional<std::vector<Item>> kw,
                 std::optional<std::vector<Item>> ann) {
  return ParamData{std::move(pos), std::move(kw), std::move(ann)};
}

// One expression of every alternative, with children where the alternative has any.
std::vector<Expr> everyExpr() {
  // Fills all three ParamData fields, one of them empty, so the lambda and function-object entries
  // carry parameter data.
  ParamData p = params(std::vector<Item>{it(intV("1"))}, std::vector<Item>{},
                       std::vector<Item>{item::Mapping{strV("'return'"), nm("int")}});
  // The assertion in the identity test requires this list to hold one entry per ExprNode
  // alternative, so a new alternative must be added here too.
  return {
      nm("a"),
      none(),
      Expr(expr::Ellipsis{}),
      intV("1"),
      Expr(expr::Collection{Collection::Dict, {item::Mapping{nm("k"), nm("v")}, item::MappingUnpack{nm("m")}}}),
      Expr(expr::Slice{{none(), nm("b"), intV("2")}}),
      Expr(expr::Lambda{code(67), p, nm("x")}),
      Expr(expr::Comprehension{Collection::List, it(nm("x")), {comp::CPFor{nm("x"), nm("xs")}, comp::CPIf{nm("x")}}}),
      Expr(expr::Conditianal{nm("c"), nm("t"), nm("f")}),
      notE(nm("a")),
      Expr(expr::Binary{true, BinOp::Add, nm("a"), intV("1")}),
      Expr(expr::CompareChain{nm("a"), {{BinOp::Less, nm("b")}, {BinOp::In, nm("c")}}}),
      call(nm("f"), {it(nm("a")), item::ItemUnpack{nm("b")}, item::Mapping{strV("'k'"), nm("c")}}),
      attr(nm("o"), "x"),
      Expr(expr::Index{nm("o"), nm("i")}),
      Expr(expr::Yield{nm("a")}),
      Expr(expr::YieldFrom{nm("a")}),
      Expr(expr::Format{nm("a"), 2, Expr(expr::Format{nm("w"), 0, std::nullopt})}),
      Expr(expr::String{{strV("'x'"), Expr(expr::Format{nm("a"), 0, std::nullopt})}}),
      Expr(expr::TFunction{code(67), p}),
      Expr(expr::TBuildClass{}),
      Expr(expr::TDummy{}),
      Expr(expr::TStar{}),
      Expr(expr::TTuple{0}),
      Expr(expr::TModule{"os.path"}),
      Expr(expr::TEmptyStack{}),
  };
}

TEST(RewriteExpr, IdentityRuleGivesBackEveryAlternativeUnchangedAndShared) {
  auto exprs = everyExpr();
  std::set<std::size_t> kinds;
  // Collects distinct variant indices, so duplicate alternatives in the list count once.
  for (const auto& e : exprs) kinds.insert(e->v.index());
  // Fails unless everyExpr covers every alternative of ExprNode::v.
  ASSERT_EQ(kinds.size(), std::variant_size_v<decltype(ExprNode::v)>);

  int calls = 0;
  const ExprRule same = [&](const Expr& e) {
    ++calls;
    return e;
  };
  // Runs the same checks with a counting rule and with identityExprRule, so both the callable path
  // and the identity path must give back shared nodes.
  for (const ExprRule* rule : {&same, &identityExprRule}) {
    for (const auto& e : exprs) {
      Expr r = rewriteExpr(*rule, e);
      EXPECT_EQ(show(r), show(e));
      // Equal identity means the very same node comes back, not merely an equal copy.
      EXPECT_EQ(r.identity(), e.identity()) << show(e);
    }
  }
  // Strictly greater because the rule is also called on children, and several entries have
  // children.
  EXPECT_GT(calls, static_cast<int>(exprs.size()));

  std::vector<Item> items = {it(nm("a")), item::ItemUnpack{nm("b")}, item::Mapping{nm("k"), nm("v")},
                             item::MappingUnpack{nm("m")}};
  // Every item alternative is returned as the same shared object when the rule changes nothing.
  for (const auto& i : items) EXPECT_EQ(rewriteItem(same, i).identity(), i.identity());
  std::vector<CompPart> clauses = {comp::CPFor{nm("x"), nm("xs")}, comp::CPIf{nm("c")}};
  for (const auto& c : clauses) EXPECT_EQ(rewriteCompPart(same, c).identity(), c.identity());
  std::vector<ParamData> ps = {
      params(std::nullopt, std::nullopt, std::nullopt),
      params(std::vector<Item>{}, std::nullopt, std::vector<Item>{}),
      params(std::vector<Item>{it(nm("d"))}, std::vector<Item>{item::Mapping{strV("'k'"), nm("e")}}, std::nullopt),
  };
  // ParamData is compared only by its printed form here.
  for (const auto& p : ps) EXPECT_EQ(show(rewriteParamData(same, p)), show(p));
}

// Renames a into b and b into c.
Expr renameAB(const Expr& e) {
  // Mapping b to c exposes any second application: if the rule ran on its own result, a would end
  // as c rather than b.
  if (const auto* n = getIf<expr::Name>(e)) {
    if (n->name == "a") return nm("b");
    if (n->name == "b") return nm("c");
  }
  return e;
}

// Replaces a double negation by its inner operand.
Expr dropDoubleNot(const Expr& e) {
  // Only the outermost pair of Not is removed at one position; the result is not handed back to
  // the rule, though its children are.
  if (const auto* outer = getIf<expr::Unary>(e); outer && outer->op == UnOp::Not)
    if (const auto* inner = getIf<expr::Unary>(outer->operand); inner && inner->op == UnOp::Not) return inner->operand;
  return e;
}

TEST(RewriteExpr, RuleAppliesOncePerPositionAndNeverToItsOwnResult) {
  struct Case {
    ExprRule rule;
    Expr input;
    std::string expected;
  };
  Expr x = nm("x");
  // Trace for four negations: the top pair is removed, giving Not(Not x); the rule is not
  // reapplied to that result, but its child Not x holds no second Not, so the output keeps two.
  // Five negations give Not(Not(Not x)) first, then the child Not(Not x) becomes x, leaving one
  // Not.
  std::vector<Case> cases = {
      {renameAB, call(nm("a"), {it(nm("b"))}), R"(Call (Name "b") [Item (Name "c")])"},
      {renameAB, nm("a"), R"(Name "b")"},
      {renameAB, Expr(expr::Binary{false, BinOp::Add, nm("a"), nm("a")}), R"(Binary False Add (Name "b") (Name "b"))"},
      // Every operand of a chained comparison, the operators kept.
      {renameAB, Expr(expr::CompareChain{nm("a"), {{BinOp::Less, nm("x")}, {BinOp::IsNot, nm("b")}}}),
       R"(CompareChain (Name "b") [(Less,Name "x"),(IsNot,Name "c")])"},
      {dropDoubleNot, notE(x), R"(Unary Not (Name "x"))"},
      {dropDoubleNot, notE(notE(x)), R"(Name "x")"},
      {dropDoubleNot, notE(notE(notE(x))), R"(Unary Not (Name "x"))"},
      {dropDoubleNot, notE(notE(notE(notE(x)))), R"(Unary Not (Unary Not (Name "x")))"},
      {dropDoubleNot, notE(notE(notE(notE(notE(x))))), R"(Unary Not (Name "x"))"},
      {dropDoubleNot, Expr(expr::Slice{{notE(notE(notE(x))), notE(notE(x))}}), R"(Slice [Unary Not (Name "x"),Name "x"])"},
      // A replacement field keeps its conversion; its format spec is rewritten too.
      {renameAB, Expr(expr::Format{nm("a"), 3, nm("b")}), R"(Format (Name "b") 3 (Just (Name "c")))"},
      {renameAB, Expr(expr::Format{nm("x"), 2, nm("a")}), R"(Format (Name "x") 2 (Just (Name "b")))"},
      {renameAB, Expr(expr::Format{nm("a"), 1, std::nullopt}), R"(Format (Name "b") 1 Nothing)"},
  };
  // The input's printed form is attached to each failure message to tell the cases apart.
  for (const auto& c : cases) EXPECT_EQ(show(rewriteExpr(c.rule, c.input)), c.expected) << show(c.input);
}

TEST(RewriteExpr, VisitsTopDownInFieldOrderAndOnlyWhatTheRuleReturned) {
  struct Case {
    Expr input;
    std::vector<std::string> replaceByLeaf;  // labels the rule replaces by the name "z"
    std::vector<std::string> visits;
  };
  // A sum of a call and an index, which gives a visiting order across several levels.
  Expr tree = Expr(expr::Binary{
      false, BinOp::Add,
      call(nm("f"), {it(nm("a")), item::Mapping{strV("'k'"), nm("b")}}),
      Expr(expr::Index{nm("c"), Expr(expr::Slice{{none(), nm("d")}})}),
  });
  Expr compr = Expr(expr::Comprehension{Collection::Dict, item::Mapping{nm("k"), nm("v")},
                                        {comp::CPFor{nm("t"), nm("s")}, comp::CPIf{nm("c")}}});
  // Replacing "Call" by z drops its children from the visits and does not visit z itself;
  // replacing the root "Binary" leaves only that one visit. A mapping's key string shows as
  // "Value" before its value b, and an empty list, call or string visits only its parent.
  std::vector<Case> cases = {
      {tree, {}, {"Binary", "Call", "f", "a", "Value", "b", "Index", "c", "Slice", "None", "d"}},
      {tree, {"Call"}, {"Binary", "Call", "Index", "c", "Slice", "None", "d"}},
      {tree, {"Binary"}, {"Binary"}},
      {compr, {}, {"Comprehension", "k", "v", "t", "s", "c"}},
      {Expr(expr::Conditianal{nm("c"), nm("t"), nm("f")}), {}, {"Conditianal", "c", "t", "f"}},
      {Expr(expr::Collection{Collection::List, {}}), {}, {"Collection"}},
      {call(nm("f"), {}), {}, {"Call", "f"}},
      {Expr(expr::String{{}}), {}, {"String"}},
      // A replacement field's value, then its format spec.
      {Expr(expr::Format{nm("v"), 1, Expr(expr::String{{Expr(expr::Format{nm("w"), 0, std::nullopt}), strV("'>3'")}})}),
       {},
       {"Format", "v", "String", "Format", "w", "Value"}},
      {Expr(expr::Format{nm("v"), 0, std::nullopt}), {}, {"Format", "v"}},
      {Expr(expr::Comprehension{Collection::Set, it(nm("e")), {}}), {}, {"Comprehension", "e"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> seen;
    // Logs each visit, then swaps any expression whose label is listed for a fresh name; that name
    // is never logged, which proves results are not revisited.
    ExprRule rule = [&](const Expr& e) -> Expr {
      seen.push_back(label(e));
      for (const auto& l : c.replaceByLeaf)
        if (l == label(e)) return nm("z");
      return e;
    };
    // The result is discarded; only the visit order matters here.
    rewriteExpr(rule, c.input);
    EXPECT_EQ(seen, c.visits) << show(c.input);
  }
}

TEST(RewriteExpr, ChildrenARuleRewritesItselfAreRewrittenAgain) {
  // Appends "!" to every name and, on a negation, to the name under it too.
  ExprRule rule = [](const Expr& e) -> Expr {
    if (const auto* n = getIf<expr::Name>(e)) return nm(n->name + "!");
    if (const auto* u = getIf<expr::Unary>(e))
      if (const auto* n = getIf<expr::Name>(u->operand)) return notE(nm(n->name + "!"));
    return e;
  };
  // Trace: the rule turns Not a into Not a!, then descends that result and reaches the name a!,
  // which gives a!!.
  EXPECT_EQ(show(rewriteExpr(rule, notE(nm("a")))), R"(Unary Not (Name "a!!"))");
}

// A lambda's parameters and body are rewritten, while a TFunction with the same code and
// parameters is returned unchanged and shared.
TEST(RewriteExpr, LambdaParametersAreVisitedFunctionObjectParametersAreNot) {
  ParamData p = params(std::vector<Item>{it(nm("a"))}, std::nullopt, std::vector<Item>{});
  Ref<Code> c = code(67);
  Expr lambda = expr::Lambda{c, p, nm("a")};
  Expr function = expr::TFunction{c, p};
  EXPECT_EQ(show(rewriteExpr(renameAB, lambda)),
            show(Expr(expr::Lambda{c, params(std::vector<Item>{it(nm("b"))}, std::nullopt, std::vector<Item>{}),
                                   nm("b")})));
  Expr unchanged = rewriteExpr(renameAB, function);
  // The same node comes back, so renameAB reached nothing inside the function object.
  EXPECT_EQ(unchanged.identity(), function.identity());

  // A rule that turns the function object into a lambda has the lambda's children visited.
  ExprRule toLambda = [](const Expr& e) -> Expr {
    // Builds a lambda from the function's code and parameters; its children are then descended,
    // renaming a to b in both the defaults and the body.
    if (const auto* f = getIf<expr::TFunction>(e)) return expr::Lambda{f->code, f->parameters, nm("a")};
    return renameAB(e);
  };
  Expr made = rewriteExpr(toLambda, function);
  const auto* l = getIf<expr::Lambda>(made);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(show(*l->parameters.defaultPos), R"([Item (Name "b")])");
  EXPECT_EQ(show(l->body), R"(Name "b")");
  // The code object is shared into the new lambda, not copied or rewritten.
  EXPECT_EQ(l->code.identity(), c.identity());
}

TEST(RewriteExpr, ParameterDataKeepsAbsentAndEmptyFields) {
  struct Case {
    ParamData input;
    std::string expected;
  };
  std::vector<Case> cases = {
      {params(std::nullopt, std::nullopt, std::nullopt),
       "ParamData {defaultPos = Nothing, defaultKW = Nothing, annotations = Nothing}"},
      {params(std::vector<Item>{}, std::nullopt, std::vector<Item>{}),
       "ParamData {defaultPos = Just [], defaultKW = Nothing, annotations = Just []}"},
      {params(std::vector<Item>{it(nm("a")), it(nm("x"))}, std::vector<Item>{item::Mapping{strV("'k'"), nm("b")}},
              std::nullopt),
       R"(ParamData {defaultPos = Just [Item (Name "b"),Item (Name "x")], defaultKW = Just [Mapping (Value Str "'k'") (Name "c")], annotations = Nothing})"},
  };
  // Absent lists stay Nothing and empty lists stay Just []; only the expressions inside are
  // renamed, for example the mapping value b becoming c.
  for (const auto& c : cases) EXPECT_EQ(show(rewriteParamData(renameAB, c.input)), c.expected);
}

TEST(RewriteExpr, OperatorsFlagsAndNamesSurviveOperandRewrites) {
  Ref<Code> c = code(3);
  // Renames every name to q, so only operators, flags, attribute names and collection kinds
  // distinguish the inputs from the outputs.
  ExprRule everything = [](const Expr& e) -> Expr { return is<expr::Name>(e) ? nm("q") : e; };
  struct Case {
    Expr input;
    std::string expected;
  };
  std::vector<Case> cases = {
      {Expr(expr::Binary{true, BinOp::FloorDivide, nm("a"), nm("b")}), R"(Binary True FloorDivide (Name "q") (Name "q"))"},
      {Expr(expr::Unary{UnOp::Invert, nm("a")}), R"(Unary Invert (Name "q"))"},
      {attr(nm("a"), "b"), R"(Attr (Name "q") "b")"},
      {Expr(expr::Collection{Collection::Set, {it(nm("a"))}}), R"(Collection Set [Item (Name "q")])"},
      {Expr(expr::Comprehension{Collection::Tuple, it(nm("a")), {comp::CPFor{nm("a"), nm("b")}}}),
       R"(Comprehension Tuple (Item (Name "q")) [CPFor (Name "q") (Name "q")])"},
  };
  for (const auto& k : cases) EXPECT_EQ(show(rewriteExpr(everything, k.input)), k.expected);
  Expr lambda = rewriteExpr(everything, Expr(expr::Lambda{c, ParamData{}, nm("a")}));
  // The code reference in a rewritten lambda is the same object as the input's.
  EXPECT_EQ(getIf<expr::Lambda>(lambda)->code.identity(), c.identity());
}

TEST(RewriteExpr, UnchangedSiblingsAreSharedWithTheInput) {
  Expr left = call(nm("f"), {it(nm("x"))});
  Expr right = attr(nm("a"), "y");
  Expr tree = expr::Binary{false, BinOp::Add, left, right};
  Expr out = rewriteExpr(renameAB, tree);
  const auto* b = getIf<expr::Binary>(out);
  ASSERT_NE(b, nullptr);
  // A new parent is built because its right side changed.
  EXPECT_NE(out.identity(), tree.identity());
  // The left subtree holds no a or b, so it is the original node.
  EXPECT_EQ(b->left.identity(), left.identity());
  EXPECT_EQ(show(b->right), R"(Attr (Name "b") "y")");
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {
using namespace test;

TEST(RewriteExpr, ExpressionsOutOfReachArePassedByUnvisited) {
  // Only the way down to the double negation is visited; the rest comes back as it was.
  std::vector<std::string> seen;
  // Logs each visit and collapses a double negation to its inner operand.
  const ExprRule log = [&](const Expr& e) {
    seen.push_back(show(e));
    if (const auto* u = getIf<expr::Unary>(e); u != nullptr && is<expr::Unary>(u->operand)) return getIf<expr::Unary>(u->operand)->operand;
    return e;
  };
  const Expr plain = call(nm("g"), {it(nm("y"))});
  const Expr tree = expr::Binary{false, BinOp::Add, plain, call(nm("f"), {it(notE(notE(nm("x"))))})};
  // kHoldsDoubleNot restricts descent to subtrees containing a double negation, so the left call
  // is never handed to the rule.
  Expr out = rewriteExpr(log, tree, kHoldsDoubleNot);
  EXPECT_EQ(show(out), show(Expr(expr::Binary{false, BinOp::Add, plain, call(nm("f"), {it(nm("x"))})})));
  // The unvisited left operand is returned as the very same node.
  EXPECT_EQ(getIf<expr::Binary>(out)->left.identity(), plain.identity());
  EXPECT_EQ(seen.size(), 3u);  // the sum, the call, the double negation
  // A failed part is handed to the rule, which raises its failure when it reads it.
  const ExprRule reads = [](const Expr& e) {
    (void)e->v.index();
    return e;
  };
  const Expr broken = call(nm("f"), {it(nm("a"))});
  // The failed part is passed to the rule, and reading it inside the rule throws its Failure out
  // of rewriteExpr.
  EXPECT_THROW((void)rewriteExpr(reads, attr(Expr::failed(Failure("bad", std::nullopt)), "x"), kHoldsDoubleNot), Failure);
  // This call holds no double negation, so it is returned as the same node and the rule is never
  // reached.
  EXPECT_EQ(rewriteExpr(reads, broken, kHoldsDoubleNot).identity(), broken.identity());
}

}  // namespace
}  // namespace quorvex
