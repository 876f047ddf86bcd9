/*
 * Tests the clean-up passes over statement lists: the full cleanAST, branch folding,
 * implicit-return removal, per-statement and definition clean-up, noise removal and filling of
 * empty bodies. A table maps operation names to functions of type Body to Body, and each worked
 * case names its operation, an input list and the expected list, compared by textual form. Further
 * tests check which expressions count as temporary and which statements keepStatement keeps.
 * Others run cleanAST over thousands of generated trees to check its output shape, and check that
 * an unchanged definition comes back as the same node and that the input is left as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/textual_form.h"
#include "tree/clean_ast.h"
#include "tree/clean_branches.h"
#include "tree/implicit_return.h"
#include "tree/noise.h"
#include "tree_builders.h"

namespace quorvex {
namespace {
using namespace test;

using Operation = std::function<Body(const Body&)>;

// Lifts a per-statement pass to a whole list by applying it to each top-level statement in order,
// so it fits the table's Body-to-Body signature.
Body eachStatement(const Body& body, Statement (*f)(const Statement&)) {
  Body out;
  for (const auto& s : body) out.push_back(f(s));
  return out;
}

// The map is built once on first use; lookups use at(), which throws std::out_of_range on a
// misspelt case name, so such a case fails the test instead of being skipped.
const std::map<std::string, Operation>& operations() {
  static const std::map<std::string, Operation> ops = {
      {"cleanAST", cleanAST},
      {"cleanBranches", cleanBranches},
      {"removeImplicitReturn clear", [](const Body& b) { return removeImplicitReturn(false, b); }},
      {"removeImplicitReturn set", [](const Body& b) { return removeImplicitReturn(true, b); }},
      {"cleanStatement", [](const Body& b) { return eachStatement(b, cleanStatement); }},
      {"cleanDefinition", [](const Body& b) { return eachStatement(b, cleanDefinition); }},
      {"removeNoise", removeNoise},
      {"fillEmptyBodies", [](const Body& b) { return eachStatement(b, fillEmptyBodies); }},
  };
  return ops;
}

struct Case {
  std::string op;
  Body input;
  Body expected;
};

// Short names for recurring nodes keep the case table readable; each case builds its bodies from
// these.
std::vector<Case> cases() {
  Expr c = nm("c"), d = nm("d"), v = nm("v");
  Statement s = ex(nm("s")), t = ex(nm("t")), u = ex(nm("u"));
  Statement retNone = ret(none()), retV = ret(v);
  Statement brk = stmt::Break{};
  // A handler with a type, a bound name and a non-empty body, so only the finally clause next to
  // it can be removed.
  Statement exceptE = Statement(stmt::Except{std::pair{nm("E"), std::optional<Expr>(nm("e"))}, {t}});
  // An attribute chain rooted in a module node; cleanAST drops it as a bare expression statement
  // but keeps it once it is called.
  Expr modulePath = attr(attr(Expr(expr::TModule{"os"}), "path"), "join");
  // Builds an Assign with its leading flag set; the rows using it expect such stores of names like
  // `__class__` and `__classcell__` to survive cleanAST.
  auto assignGlobal = [](std::string n) { return Statement(stmt::Assign{true, nm(std::move(n)), strV("'x'")}); };
  // Worked example of the first case: `if c:` with an empty body plus an empty `else:` becomes the
  // bare `if c:`, so the condition is still evaluated while the empty else goes. On the empty list
  // cleanAST yields a single pass, whereas cleanBranches and removeImplicitReturn yield an empty
  // list.
  return {
      // The branch rules, on one list.
      // An empty if/else pair keeps its condition, which may have effects.
      {"cleanBranches", {ifS(c, {}), elseS({})}, {ifS(c, {})}},
      {"cleanBranches", {ifS(c, {}), elseS({}), s}, {ifS(c, {}), s}},
      // An empty arm before a non-empty else stays: `if c: pass` + `else:` has a jump that
      // `if not c:` has not.
      {"cleanBranches", {ifS(c, {}), elseS({s})}, {ifS(c, {}), elseS({s})}},
      {"cleanBranches", {ifS(notE(c), {}), elseS({s})}, {ifS(notE(c), {}), elseS({s})}},
      {"cleanBranches", {ifS(c, {}), t}, {ifS(c, {}), t}},
      {"cleanBranches", {ifS(c, {})}, {ifS(c, {})}},
      // An else after an arm that returns stays: the tree has one only where the byte-code does.
      {"cleanBranches", {ifS(c, {s, retV}), elseS({t}), u}, {ifS(c, {s, retV}), elseS({t}), u}},
      {"cleanBranches", {ifS(c, {retV}), elseS({})}, {ifS(c, {retV})}},
      {"cleanBranches",
       {ifS(c, {retV}), elseS({ifS(d, {retV}), elseS({retNone})})},
       {ifS(c, {retV}), elifS(d, {retV}), elseS({retNone})}},
      {"cleanBranches", {elseS({ifS(c, {}), elseS({t})}), u}, {elifS(c, {}), elseS({t}), u}},
      {"cleanBranches", {ifS(c, {raise(v)}), elseS({t})}, {ifS(c, {raise(v)}), elseS({t})}},
      {"cleanBranches",
       {ifS(c, {Statement(stmt::RaiseFrom{v, d})}), elseS({t})},
       {ifS(c, {Statement(stmt::RaiseFrom{v, d})}), elseS({t})}},
      {"cleanBranches", {ifS(c, {s, brk}), elseS({t})}, {ifS(c, {s, brk}), elseS({t})}},
      {"cleanBranches",
       {elseS({ifS(c, {s}), elseS({ifS(d, {t}), elseS({u})})})},
       {elifS(c, {s}), elifS(d, {t}), elseS({u})}},
      {"cleanBranches", {elseS({ifS(c, {s}), elseS({})})}, {elifS(c, {s})}},
      {"cleanBranches", {elseS({ifS(c, {}), elseS({t})})}, {elifS(c, {}), elseS({t})}},
      {"cleanBranches", {elseS({ifS(c, {s})})}, {elseS({ifS(c, {s})})}},
      {"cleanBranches", {elseS({ifS(c, {s}), elseS({t}), u})}, {elseS({ifS(c, {s}), elseS({t}), u})}},
      {"cleanBranches", {s, elseS({ifS(c, {s}), elseS({t})})}, {s, elifS(c, {s}), elseS({t})}},
      {"cleanBranches", {exceptE, finallyS({})}, {exceptE}},
      {"cleanBranches", {tryS({s}), exceptE, finallyS({}), u}, {tryS({s}), exceptE, u}},
      {"cleanBranches", {exceptE, finallyS({t})}, {exceptE, finallyS({t})}},
      {"cleanBranches", {tryS({s}), finallyS({})}, {tryS({s}), finallyS({})}},
      {"cleanBranches", {whileS(c, {s}), elseS({})}, {whileS(c, {s})}},
      // The else clause of a loop or of a try statement holding an if/else stays an else.
      {"cleanBranches", {whileS(c, {brk}), elseS({ifS(d, {s}), elseS({t})})},
       {whileS(c, {brk}), elseS({ifS(d, {s}), elseS({t})})}},
      {"cleanBranches", {tryS({s}), exceptE, elseS({ifS(d, {s}), elseS({t})})},
       {tryS({s}), exceptE, elseS({ifS(d, {s}), elseS({t})})}},
      {"cleanBranches", {def("f", {ifS(c, {}), elseS({})})}, {def("f", {ifS(c, {}), elseS({})})}},
      {"cleanBranches", {}, {}},

      // Implicit returns.
      {"removeImplicitReturn clear", {s, retNone}, {s}},
      {"removeImplicitReturn clear", {s, retV}, {s, retV}},
      {"removeImplicitReturn set", {s, retV}, {s}},
      {"removeImplicitReturn clear", {s, ifS(c, {t, retNone})}, {s, ifS(c, {t})}},
      {"removeImplicitReturn set", {s, ifS(c, {t, retNone})}, {s, ifS(c, {t})}},
      {"removeImplicitReturn clear", {s, ifS(c, {t, retV})}, {s, ifS(c, {t, retV})}},
      {"removeImplicitReturn set", {ifS(c, {ifS(d, {retV})})}, {ifS(c, {ifS(d, {})})}},
      // A final if/else chain: the closing return copied into its arms goes from each.
      {"removeImplicitReturn clear", {ifS(c, {s}), elseS({retNone})}, {ifS(c, {s})}},
      {"removeImplicitReturn set", {ifS(c, {s}), elseS({retNone})}, {ifS(c, {s})}},
      {"removeImplicitReturn clear",
       {ifS(c, {s, retNone}), elifS(d, {retV}), elseS({t, ifS(d, {retNone}), elseS({u, retNone})})},
       {ifS(c, {s}), elifS(d, {retV}), elseS({t, ifS(d, {}), elseS({u})})}},
      {"removeImplicitReturn set", {ifS(c, {retV}), elseS({s, retV})}, {ifS(c, {}), elseS({s})}},
      // With a return after the chain, that return alone was the implicit one.
      {"removeImplicitReturn clear", {ifS(c, {retNone}), elseS({retNone}), retNone}, {ifS(c, {retNone}), elseS({retNone})}},
      // The else of a loop or a try is no arm of an if.
      {"removeImplicitReturn clear", {whileS(c, {s}), elseS({retNone})}, {whileS(c, {s}), elseS({retNone})}},
      {"removeImplicitReturn clear", {tryS({s}), exceptS({t}), elseS({retNone})}, {tryS({s}), exceptS({t}), elseS({retNone})}},
      {"removeImplicitReturn set", {whileS(c, {retNone})}, {whileS(c, {retNone})}},
      {"removeImplicitReturn clear", {}, {}},
      {"removeImplicitReturn set", {}, {}},
      {"removeImplicitReturn clear", {retNone}, {}},
      {"removeImplicitReturn set", {retNone}, {}},
      {"cleanDefinition", {def("f", {s, retNone}), cls("C", {s, retV}), ifS(c, {retNone})},
       {def("f", {s}), cls("C", {s}), ifS(c, {retNone})}},

      // The per-statement pass: branches at every depth first, then definitions.
      {"cleanStatement", {def("f", {ifS(c, {retV}), elseS({retNone})})}, {def("f", {ifS(c, {retV})})}},
      {"cleanStatement", {def("f", {ifS(c, {retV}), elseS({}), retNone})}, {def("f", {ifS(c, {retV})})}},
      {"cleanStatement", {cls("C", {s, retV})}, {cls("C", {s})}},
      {"cleanStatement", {cls("C", {def("g", {s, retV}), retV})}, {cls("C", {def("g", {s, retV})})}},
      {"cleanStatement", {cls("C", {def("g", {retNone}), retV})}, {cls("C", {def("g", {})})}},
      {"cleanStatement",
       {def("f", {whileS(c, {ifS(d, {}), elseS({}), t})})},
       {def("f", {whileS(c, {ifS(d, {}), t})})}},
      {"cleanStatement",
       {Statement(stmt::Decorator{nm("dec"), def("f", {s, retNone})})},
       {Statement(stmt::Decorator{nm("dec"), def("f", {s})})}},
      {"cleanStatement", {ifS(c, {s, retNone})}, {ifS(c, {s, retNone})}},
      // A definition whose branches change inside while its returned value stays, and one whose
      // final if ends in the implicit return.
      {"cleanStatement",
       {def("f", {whileS(c, {ifS(d, {s}), elseS({})}), retV})},
       {def("f", {whileS(c, {ifS(d, {s})}), retV})}},
      {"cleanStatement", {def("f", {ifS(c, {s, retNone})})}, {def("f", {ifS(c, {s})})}},
      {"cleanStatement", {cls("C", {ifS(c, {s}), elseS({t}), retV})}, {cls("C", {ifS(c, {s}), elseS({t})})}},

      // The whole clean-up.
      {"cleanAST", {}, {pass()}},
      {"cleanAST", {pass(), ex(expr::TDummy{})}, {pass()}},
      {"cleanAST", {retV}, {pass()}},
      {"cleanAST", {retNone}, {pass()}},
      {"cleanAST", {assign(nm("__qualname__"), strV("'C'"))}, {assign(nm("__qualname__"), strV("'C'"))}},
      {"cleanAST", {cls("C", {def("f", {assignGlobal("__class__"), s}), retV})},
       {cls("C", {def("f", {assignGlobal("__class__"), s})})}},
      {"cleanAST", {assign(attr(nm("self"), "__class__"), v)}, {assign(attr(nm("self"), "__class__"), v)}},
      {"cleanAST", {assign(nm("__Module__"), v)}, {assign(nm("__Module__"), v)}},
      {"cleanAST", {assign(Expr(expr::Index{nm("__class__"), v}), v)}, {assign(Expr(expr::Index{nm("__class__"), v}), v)}},
      {"cleanAST", {ex(modulePath), ex(expr::TModule{"sys"}), s}, {s}},
      {"cleanAST", {ex(call(modulePath, {}))}, {ex(call(modulePath, {}))}},
      {"cleanAST", {ex(Expr(expr::Index{Expr(expr::TDummy{}), v}))}, {ex(Expr(expr::Index{Expr(expr::TDummy{}), v}))}},
      {"cleanAST",
       {ex(expr::TEmptyStack{}), ex(expr::TStar{}), ex(expr::TTuple{2}), ex(expr::TBuildClass{})},
       {ex(expr::TEmptyStack{}), ex(expr::TStar{}), ex(expr::TTuple{2}), ex(expr::TBuildClass{})}},
      {"cleanAST", {ifS(c, {pass()}), s}, {ifS(c, {pass()}), s}},
      {"cleanAST", {ifS(c, {pass()})}, {ifS(c, {pass()})}},
      {"cleanAST", {ifS(c, {pass()}), elseS({pass()})}, {ifS(c, {pass()})}},
      {"cleanAST", {ifS(c, {pass()}), elseS({pass()}), s}, {ifS(c, {pass()}), s}},
      {"cleanAST", {def("f", {retNone})}, {def("f", {pass()})}},
      // A declaration is a statement of its own: it stays, and the body it heads is not empty.
      {"cleanAST", {def("f", {Statement(stmt::Nonlocal{{v}}), retNone})}, {def("f", {Statement(stmt::Nonlocal{{v}})})}},
      {"cleanAST",
       {cls("C", {Statement(stmt::Nonlocal{{v}}), assign(v, c), retV})},
       {cls("C", {Statement(stmt::Nonlocal{{v}}), assign(v, c)})}},
      {"cleanAST", {Statement(stmt::RaiseFrom{Expr(expr::TDummy{}), v})}, {Statement(stmt::RaiseFrom{Expr(expr::TDummy{}), v})}},
      {"cleanAST",
       {Statement(stmt::For{nm("x"), nm("xs"), {ex(expr::TDummy{}), pass()}}), tryS({pass()}), exceptE, finallyS({pass()})},
       {Statement(stmt::For{nm("x"), nm("xs"), {pass()}}), tryS({pass()}), exceptE}},
      {"cleanAST", {def("f", {ifS(c, {retV}), elseS({retNone})}), retV}, {def("f", {ifS(c, {retV})})}},
      // The dead return that the compiler put after a final if/else gives the else arm back.
      {"cleanAST", {def("f", {ifS(c, {retV}), elseS({}), ret(d), retNone})}, {def("f", {ifS(c, {retV}), elseS({ret(d)})})}},
      {"cleanAST",
       {def("f", {ifS(c, {retV}), elseS({}), ifS(d, {retV}), elseS({}), s, retNone, retNone})},
       {def("f", {ifS(c, {retV}), elifS(d, {retV}), elseS({s, retNone})})}},
      {"cleanAST", {def("f", {ifS(c, {retV}), elseS({}), ret(d)})}, {def("f", {ifS(c, {retV}), ret(d)})}},
      // A store to a name the compiler also uses in class bodies is the user's: the compiler's
      // own are dropped where the class body is built.
      {"cleanAST",
       {Statement(stmt::Decorator{nm("dec"), cls("C", {assign(nm("__qualname__"), v), retV})})},
       {Statement(stmt::Decorator{nm("dec"), cls("C", {assign(nm("__qualname__"), v)})})}},
      {"cleanAST", {assign(nm("__module__"), strV("'builtins'")), assignGlobal("__classcell__")},
       {assign(nm("__module__"), strV("'builtins'")), assignGlobal("__classcell__")}},

      // The parts on their own.
      {"removeNoise", {pass(), whileS(c, {pass(), ex(expr::TDummy{}), s})}, {whileS(c, {s})}},
      {"fillEmptyBodies", {ifS(c, {}), def("f", {whileS(c, {})})}, {ifS(c, {pass()}), def("f", {whileS(c, {pass()})})}},
  };
}

// Each case's result is compared to its expected list by textual form, and the message names the
// operation and its input.
TEST(CleanAST, WorkedListsGiveTheirExpectedResults) {
  for (const auto& k : cases()) {
    const auto& op = operations().at(k.op);
    EXPECT_EQ(show(op(k.input)), show(k.expected)) << k.op << " on " << show(k.input);
  }
}

TEST(CleanAST, TemporaryExpressionsAndNoise) {
  struct Row {
    Expr e;
    bool temporary;
  };
  // The dummy and the module are the two roots from which temporary expressions are built in the
  // rows below.
  Expr dummy = expr::TDummy{}, module = expr::TModule{"a.b"};
  // Attribute chains on a dummy or a module are temporary; calling or indexing them, an attribute
  // of a plain name, and the other T-nodes are not.
  std::vector<Row> rows = {
      {dummy, true},
      {module, true},
      {attr(attr(module, "x"), "y"),true},
      {attr(dummy, "x"), true},
      {attr(nm("a"), "x"), false},
      {call(attr(module, "x"), {}), false},
      {Expr(expr::Index{module, nm("i")}), false},
      {Expr(expr::TEmptyStack{}), false},
      {Expr(expr::TStar{}), false},
      {Expr(expr::TTuple{1}), false},
      {Expr(expr::TBuildClass{}), false},
      {Expr(expr::TFunction{code(0), ParamData{}}), false},
  };
  // For an expression statement, keepStatement must be the exact negation of isTemporaryExpr,
  // which ties the two checks together row by row.
  for (const auto& r : rows) {
    EXPECT_EQ(isTemporaryExpr(r.e), r.temporary) << show(r.e);
    EXPECT_EQ(keepStatement(ex(r.e)), !r.temporary) << show(r.e);
  }
  // A pass is never kept by itself, while stores to the names a compiler uses in class bodies, and
  // a `return None`, are kept at this level; those are removed, where at all, by other passes.
  EXPECT_FALSE(keepStatement(pass()));
  for (const char* n : {"__module__", "__qualname__", "__classcell__", "__class__"}) {
    EXPECT_TRUE(keepStatement(assign(nm(n), nm("v")))) << n;
  }
  EXPECT_TRUE(keepStatement(assign(nm("__name__"), nm("v"))));
  EXPECT_TRUE(keepStatement(ret(none())));
}

// True when some body at any depth inside the statement is empty.
bool hasEmptyBody(const Statement& s) {
  // Visits the statement's variant alternative; a Decorator holds its body inside the decorated
  // statement, so the check recurses into that rather than looking for a body of its own.
  return std::visit(
      [](const auto& alt) {
        using A = std::decay_t<decltype(alt)>;
        if constexpr (std::is_same_v<A, stmt::Decorator>) {
          return hasEmptyBody(alt.decorated);
        } else if constexpr (requires { alt.body; }) {
          if (alt.body.empty()) return true;
          for (const auto& inner : alt.body)
            if (hasEmptyBody(inner)) return true;
          return false;
        } else {
          return false;
        }
      },
      s->v);
}

// Deterministic pseudo-random statement lists, rich in the shapes the clean-up reshapes.
class TreeMaker {
 public:
  // Equal seeds give equal trees, so a failing seed reproduces from the printed input.
  explicit TreeMaker(std::uint64_t seed) : state_(seed) {}
  // Builds between 0 and 4 statements; an empty list is one of the outcomes, so empty bodies are
  // produced often.
  Body list(int depth) {
    Body out;
    int n = static_cast<int>(next(5));
    for (int i = 0; i < n; ++i) out.push_back(statement(depth));
    return out;
  }

 private:
  // One linear congruential step; the shift keeps the upper bits of the state, which are then
  // reduced into the range 0 to bound - 1.
  std::uint64_t next(std::uint64_t bound) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state_ >> 33) % bound;
  }
  Statement statement(int depth) {
    // At depth 0 only kinds 0 to 5 are drawn, all leaf statements, so recursion stops; above it
    // every kind from 6 on nests a list built one level lower.
    std::uint64_t kind = next(depth > 0 ? 16 : 6);
    switch (kind) {
      case 0: return pass();
      case 1: return ex(expr::TDummy{});
      case 2: return ret(none());
      case 3: return ret(nm("v"));
      case 4: return assign(nm("__qualname__"), nm("q"));
      case 5: return ex(nm("s"));
      case 6: return ifS(nm("c"), list(depth - 1));
      case 7: return elseS(list(depth - 1));
      // An else holding exactly an if/else, which is the shape cleanBranches turns into an elif
      // chain.
      case 8: return elseS({ifS(nm("d"), list(depth - 1)), elseS(list(depth - 1))});
      case 9: return def("f", list(depth - 1));
      case 10: return cls("C", list(depth - 1));
      case 11: return Statement(stmt::Decorator{nm("dec"), def("g", list(depth - 1))});
      case 12: return tryS(list(depth - 1));
      case 13: return exceptS(list(depth - 1));
      case 14: return finallyS(list(depth - 1));
      default: return whileS(nm("w"), list(depth - 1));
    }
  }
  std::uint64_t state_;
};

// Over 3000 generated trees, cleanAST must never return an empty list, must leave no empty body at
// any depth, and may return a pass only as the sole top-level statement.
TEST(CleanAST, ResultIsNeverEmptyAndHasNoEmptyBody) {
  int reshaped = 0;
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    Body input = TreeMaker(seed).list(4);
    Body out = cleanAST(input);
    ASSERT_FALSE(out.empty()) << show(input);
    for (const auto& s : out) {
      ASSERT_FALSE(hasEmptyBody(s)) << show(input) << "\n=> " << show(out);
      ASSERT_FALSE(is<stmt::Pass>(s) && out.size() > 1) << show(out);
    }
    // Counts outputs whose textual form differs from their input; requiring more than 1000 shows
    // that the generated trees actually exercise the reshaping rules rather than passing through
    // untouched.
    if (show(out) != show(input)) ++reshaped;
  }
  EXPECT_GT(reshaped, 1000);
}

// Each statement has nothing to clean, so cleanStatement must return the very same node, checked
// by identity and not merely by equal text.
TEST(CleanAST, ADefinitionThatNothingChangesIsGivenBackItself) {
  const Expr c = nm("c");
  for (const Statement& s : {def("f", {ifS(c, {ex(nm("a"))}), ret(nm("v"))}), cls("C", {ex(nm("a"))}),
                             def("f", {whileS(c, {ifS(c, {ex(nm("a"))})}), ret(nm("v"))})}) {
    // Identity comparison catches a pass that copies or rebuilds an unchanged definition even when
    // the text is identical.
    EXPECT_EQ(cleanStatement(s).identity(), s.identity()) << show(s);
  }
}

TEST(CleanAST, LeavesItsInputAlone) {
  // The if/else with a return and the def ending in `return None` both get reshaped, so the output
  // must differ from the input.
  Body input = {ifS(nm("c"), {pass()}), elseS({ret(none())}), def("f", {ret(none())})};
  // The textual form taken before the call is compared after it, to show cleanAST did not change
  // the input list in place.
  std::string before = show(input);
  Body out = cleanAST(input);
  EXPECT_EQ(show(input), before);
  // Without this check, a call that returned its input unchanged would also pass the test above.
  EXPECT_NE(show(out), before);
}

}  // namespace
}  // namespace quorvex
