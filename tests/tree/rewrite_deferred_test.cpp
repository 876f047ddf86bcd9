// A rule's failure inside an element of a list field or the content of a present optional field
// shows only when that element is read; in a single field it shows at once.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/failure.h"
#include "common/textual_form.h"
#include "tree/rewrite.h"
#include "tree_builders.h"

namespace quorvex {
namespace {
using namespace test;

// Fails on the names "bad" and "worse", renames a to b, leaves everything else.
Expr failing(const Expr& e) {
  if (const auto* n = getIf<expr::Name>(e)) {
    // fail raises a Failure whose message, such as "rule: bad", is the text the tests compare;
    // "worse" gives a second distinct message for the ordering test.
    if (n->name == "bad" || n->name == "worse") fail("rule: " + n->name, {"Test", 1, 1});
    // Renaming a to b lets a sibling read confirm that the rule ran on that sibling, because its
    // label becomes "b".
    if (n->name == "a") return nm("b");
  }
  return e;
}
// Kept as an ExprRule object, so the same rule is passed to both rewriteExpr and rewriteStatement.
const ExprRule failingRule = failing;

// What reading a part raises: "ok" when it raises nothing.
std::string reading(const std::function<void()>& read) {
  // A Failure thrown by read becomes its message, so one comparison checks both "nothing raised"
  // and which failure was raised; exceptions of other types are not caught.
  try {
    read();
    return "ok";
  } catch (const Failure& f) {
    return f.message();
  }
}

// Names give their text; any other node gives its alternative's kName. Both paths read the node,
// so calling label on a node holding a failure raises that failure.
std::string label(const Expr& e) {
  if (const auto* n = getIf<expr::Name>(e)) return n->name;
  return std::visit([](const auto& alt) { return std::string(std::decay_t<decltype(alt)>::kName); }, e->v);
}

// std::get throws std::bad_variant_access on a different alternative, and reading does not catch
// that type.
template <class A>
const A& as(const Expr& e) {
  return std::get<A>(e->v);
}
template <class A>
const A& as(const Statement& s) {
  return std::get<A>(s->v);
}
// Only valid on an item::Item element, such as those built by it().
const Expr& itemValue(const Item& i) { return std::get<item::Item>(i->v).value; }

// In each row the rewrite succeeds, a sibling reads cleanly and only the failing element raises
// when it is dereferenced.
TEST(RewriteDeferred, AFailureInAnExpressionListElementShowsOnlyWhenThatElementIsRead) {
  // Positional defaults for the lambda row: the first renames to b, the second fails.
  ParamData p{std::vector<Item>{it(nm("a")), it(nm("bad"))}, std::nullopt, std::nullopt};
  struct Row {
    std::string what;
    Expr input;
    std::function<void(const Expr&)> readSibling;  // a part beside the failing element
    std::function<void(const Expr&)> readFailing;  // the failing element
  };
  const std::vector<Row> rows = {
      {"collection item", Expr(expr::Collection{Collection::List, {it(nm("a")), it(nm("bad"))}}),
       [](const Expr& e) { EXPECT_EQ(label(itemValue(as<expr::Collection>(e).elements[0])), "b"); },
       [](const Expr& e) { (void)*as<expr::Collection>(e).elements[1]; }},
      {"call argument", call(nm("a"), {it(nm("a")), item::Mapping{strV("'k'"), nm("bad")}}),
       [](const Expr& e) { EXPECT_EQ(label(as<expr::Call>(e).function), "b"); },
       [](const Expr& e) { (void)*as<expr::Call>(e).arguments[1]; }},
      {"slice part", Expr(expr::Slice{{nm("a"), nm("bad")}}),
       [](const Expr& e) { EXPECT_EQ(label(as<expr::Slice>(e).parts[0]), "b"); },
       [](const Expr& e) { (void)*as<expr::Slice>(e).parts[1]; }},
      {"string part", Expr(expr::String{{strV("'x'"), Expr(expr::Format{nm("bad"), 0, std::nullopt})}}),
       [](const Expr& e) { (void)*as<expr::String>(e).parts[0]; },
       [](const Expr& e) { (void)*as<expr::String>(e).parts[1]; }},
      {"comprehension clause",
       Expr(expr::Comprehension{Collection::List, it(nm("a")), {comp::CPFor{nm("x"), nm("bad")}, comp::CPIf{nm("x")}}}),
       [](const Expr& e) { EXPECT_EQ(label(itemValue(as<expr::Comprehension>(e).element)), "b"); },
       [](const Expr& e) { (void)*as<expr::Comprehension>(e).clauses[0]; }},
      {"lambda default", Expr(expr::Lambda{code(67), p, nm("a")}),
       [](const Expr& e) { EXPECT_EQ(label(itemValue((*as<expr::Lambda>(e).parameters.defaultPos)[0])), "b"); },
       [](const Expr& e) { (void)*(*as<expr::Lambda>(e).parameters.defaultPos)[1]; }},
      {"format spec", Expr(expr::Format{nm("a"), 0, nm("bad")}),
       [](const Expr& e) { EXPECT_EQ(label(as<expr::Format>(e).value), "b"); },
       [](const Expr& e) { (void)**as<expr::Format>(e).spec; }},
  };
  // Each row names a field kind that holds a list element or an optional content in expressions.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // out starts as the input so it is defined before the rewrite assigns it.
    Expr out = row.input;
    // ASSERT ends the whole test if the rewrite itself raises, since the reads after it would be
    // meaningless.
    ASSERT_EQ(reading([&] { out = rewriteExpr(failingRule, row.input); }), "ok");
    EXPECT_EQ(reading([&] { row.readSibling(out); }), "ok");
    // The held failure carries the rule's original message.
    EXPECT_EQ(reading([&] { row.readFailing(out); }), "rule: bad");
    // The printer reads every part: the failure shows.
    EXPECT_EQ(reading([&] { (void)showsPrecExpr(0, out); }), "rule: bad");
  }
}

// Each input puts "bad" in a field that is neither a list element nor optional content, so
// rewriteExpr raises right away.
TEST(RewriteDeferred, AFailureInASingleFieldShowsAtOnce) {
  const std::vector<Expr> inputs = {
      Expr(expr::Binary{false, BinOp::Add, nm("a"), nm("bad")}),
      call(nm("bad"), {it(nm("a"))}),
      attr(nm("bad"), "x"),
      notE(nm("bad")),
      Expr(expr::Conditianal{nm("a"), nm("bad"), nm("a")}),
      Expr(expr::Index{nm("a"), nm("bad")}),
      Expr(expr::Lambda{code(67), ParamData{}, nm("bad")}),
      // A comprehension's element is one item, not a list.
      Expr(expr::Comprehension{Collection::List, it(nm("bad")), {comp::CPFor{nm("x"), nm("xs")}}}),
  };
  for (const auto& e : inputs) {
    // The input holds no failure yet, so printing it for the trace is possible.
    SCOPED_TRACE(showsPrecExpr(0, e));
    EXPECT_EQ(reading([&] { (void)rewriteExpr(failingRule, e); }), "rule: bad");
  }
}

TEST(RewriteDeferred, AFailureInAStatementListElementOrOptionalContentShowsOnlyWhenRead) {
  // A single failing positional default for the def row.
  ParamData defaults{std::vector<Item>{it(nm("bad"))}, std::nullopt, std::nullopt};
  struct Row {
    std::string what;
    Statement input;
    std::function<void(const Statement&)> readSibling;
    std::function<void(const Statement&)> readFailing;
  };
  // For the raise, with target and except rows, the failure sits in present optional content and
  // shows only on the double dereference. The except clause is one pair, so reading its target
  // also raises the failure of its type.
  const std::vector<Row> rows = {
      {"body statement", ifS(nm("a"), {ex(nm("a")), ex(nm("bad"))}),
       [](const Statement& s) {
         // The If row's sibling reads both the renamed condition and the first body statement.
         EXPECT_EQ(label(as<stmt::If>(s).condition), "b");
         (void)*as<stmt::If>(s).body[0];
       },
       [](const Statement& s) { (void)*as<stmt::If>(s).body[1]; }},
      {"global name", Statement(stmt::Global{{nm("a"), nm("bad")}}),
       [](const Statement& s) { EXPECT_EQ(label(as<stmt::Global>(s).names[0]), "b"); },
       [](const Statement& s) { (void)*as<stmt::Global>(s).names[1]; }},
      {"class base", Statement(stmt::Class{nm("a"), code(64), {it(nm("bad"))}, {}}),
       [](const Statement& s) { EXPECT_EQ(label(as<stmt::Class>(s).name), "b"); },
       [](const Statement& s) { (void)*as<stmt::Class>(s).bases[0]; }},
      {"def default", Statement(stmt::Def{nm("a"), code(67), defaults, {ret(nm("a"))}}),
       [](const Statement& s) { EXPECT_EQ(label(as<stmt::Def>(s).name), "b"); },
       [](const Statement& s) { (void)*(*as<stmt::Def>(s).parameters.defaultPos)[0]; }},
      {"raise exception", raise(nm("bad")), [](const Statement&) {},
       [](const Statement& s) { (void)**as<stmt::Raise>(s).exception; }},
      {"except type", Statement(stmt::Except{std::make_pair(nm("bad"), std::optional<Expr>(nm("e"))), {ex(nm("a"))}}),
       [](const Statement& s) { (void)*as<stmt::Except>(s).body[0]; },
       [](const Statement& s) { (void)*as<stmt::Except>(s).clause->first; }},
      // The clause is one content: its as-target raises the failure of its type too.
      {"except target", Statement(stmt::Except{std::make_pair(nm("bad"), std::optional<Expr>(nm("e"))), {}}),
       [](const Statement& s) { EXPECT_TRUE(as<stmt::Except>(s).clause->second.has_value()); },
       [](const Statement& s) { (void)**as<stmt::Except>(s).clause->second; }},
      {"with target", Statement(stmt::With{nm("a"), nm("bad"), {}}),
       [](const Statement& s) { EXPECT_EQ(label(as<stmt::With>(s).context), "b"); },
       [](const Statement& s) { (void)**as<stmt::With>(s).target; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Statement out = row.input;
    // The statement and body rules are identities, so only failingRule can raise.
    ASSERT_EQ(reading([&] { out = rewriteStatement(failingRule, identityStatementRule, identityBodyRule, row.input); }),
              "ok");
    EXPECT_EQ(reading([&] { row.readSibling(out); }), "ok");
    EXPECT_EQ(reading([&] { row.readFailing(out); }), "rule: bad");
  }
  // Single fields of statements fail at once.
  for (const Statement& s : {assign(nm("x"), nm("bad")), ret(nm("bad")), ifS(nm("bad"), {}),
                             Statement(stmt::With{nm("bad"), std::nullopt, {}})}) {
    // Assignment value, return value, if condition and with context are single fields, so these
    // rewrites raise at once.
    EXPECT_EQ(reading([&] { (void)rewriteStatement(failingRule, identityStatementRule, identityBodyRule, s); }),
              "rule: bad");
  }
}

TEST(RewriteDeferred, AStatementRuleFailureInABodyStaysInThatStatement) {
  // Raises on any Return and passes every other statement through.
  const StatementRule refuseReturns = [](const Statement& s) -> Statement {
    if (is<stmt::Return>(s)) fail("rule: return", {"Test", 2, 2});
    return s;
  };
  // The failure of the Return inside the def body is held in that body element, so the rewrite
  // returns normally.
  Statement out = rewriteStatement(identityExprRule, refuseReturns, identityBodyRule,
                                   def("f", {ex(nm("a")), ret(nm("a"))}));
  EXPECT_EQ(reading([&] { (void)*as<stmt::Def>(out).body[0]; }), "ok");
  EXPECT_EQ(reading([&] { (void)*as<stmt::Def>(out).body[1]; }), "rule: return");
  // The given statement itself is no list element: its failure shows at once.
  EXPECT_EQ(reading([&] { (void)rewriteStatement(identityExprRule, refuseReturns, identityBodyRule, ret(nm("a"))); }),
            "rule: return");
}

TEST(RewriteDeferred, OfSeveralFailingElementsTheFirstReadShows) {
  // Each element holds its own failure.
  Expr out = rewriteExpr(failingRule, Expr(expr::Collection{Collection::List, {it(nm("bad")), it(nm("worse"))}}));
  const auto& elements = as<expr::Collection>(out).elements;
  // Reading the second element first shows "rule: worse", not the failure of the element before
  // it.
  EXPECT_EQ(reading([&] { (void)*elements[1]; }), "rule: worse");
  EXPECT_EQ(reading([&] { (void)*elements[0]; }), "rule: bad");
}

// A later rewrite does not read a failed element (its rule never sees it) and keeps the
// failure; a later step that drops the element never shows it.
TEST(RewriteDeferred, LaterStepsKeepOrDropAFailedElementWithoutReadingIt) {
  // The rewrite fails element 0 and renames element 1 to b; the failure stays inside the
  // assignment's value list.
  Statement first = rewriteStatement(failingRule, identityStatementRule, identityBodyRule,
                                     assign(nm("x"), Expr(expr::Collection{Collection::List, {it(nm("bad")), it(nm("a"))}})));
  std::vector<std::string> seen;
  // label would raise on a failed node, so a missing label in seen shows that the rule never
  // received that element.
  const ExprRule watch = [&](const Expr& e) {
    seen.push_back(label(e));
    return e;
  };
  Statement second = rewriteStatement(watch, identityStatementRule, identityBodyRule, first);
  // Target first, then the value, then only the surviving element b; element 0 is skipped.
  EXPECT_EQ(seen, (std::vector<std::string>{"x", "Collection", "b"}));
  // The second rewrite keeps the first rewrite's failure unchanged in element 0.
  EXPECT_EQ(reading([&] { (void)*as<expr::Collection>(as<stmt::Assign>(second).value).elements[0]; }), "rule: bad");
  // A step that replaces the whole collection drops the failed element unread.
  const ExprRule dropLists = [](const Expr& e) { return is<expr::Collection>(e) ? none() : e; };
  // dropLists replaces the collection with none(), so the failed element is never read.
  Statement third = rewriteStatement(dropLists, identityStatementRule, identityBodyRule, second);
  EXPECT_EQ(reading([&] { (void)showsPrecStatement(0, third); }), "ok");
  // The printed None is the replacement for the whole collection.
  EXPECT_EQ(showsPrecStatement(0, third), "Assign False (Name \"x\") None");
  // So does a list step that keeps statements by position.
  const BodyRule keepFirst = [](const Body& b) { return b.empty() ? b : Body{b.front()}; };
  // The try body holds Expr b and a statement whose expression failed.
  Statement block = rewriteStatement(failingRule, identityStatementRule, identityBodyRule, tryS({ex(nm("a")), ex(nm("bad"))}));
  Statement kept = rewriteStatement(identityExprRule, identityStatementRule, keepFirst, block);
  // Only the first statement survives, so printing never reaches the failed one.
  EXPECT_EQ(showsPrecStatement(0, kept), "Try [Expr (Name \"b\")]");
}

}  // namespace
}  // namespace quorvex
