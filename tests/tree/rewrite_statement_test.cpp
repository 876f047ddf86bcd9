/*
 * Checks rewriteStatement and rewriteStatements, each driven by three caller rules: one for
 * expressions, one for single statements and one for statement lists (bodies). For each statement,
 * the statement rule runs first, then its result is descended according to its own alternative.
 * Each body goes through the body rule before its statements are rewritten one by one, so a
 * reshaped list is rewritten in its new form. The tests also cover sharing of unchanged nodes, the
 * DefinitionBodies choice of keeping or entering def and class bodies, and a Reach value that
 * restricts which statements are visited at all. A body rule may also return nullopt to keep a
 * list unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/textual_form.h"
#include "tree/rewrite.h"
#include "tree_builders.h"

namespace quorvex {
namespace {
using namespace test;

// Gives the alternative's kName, such as "Assign" or "Def", for logs.
std::string kindOf(const Statement& s) {
  return std::visit([](const auto& alt) { return std::string(std::decay_t<decltype(alt)>::kName); }, s->v);
}

// The b-to-c step exposes any second application of the rule to its own output.
Expr renameAB(const Expr& e) {
  if (const auto* n = getIf<expr::Name>(e)) {
    if (n->name == "a") return nm("b");
    if (n->name == "b") return nm("c");
  }
  return e;
}

// Names a in both a positional default and an annotation value, so renameAB changes both.
ParamData someParams() {
  return ParamData{std::vector<Item>{it(nm("a"))}, std::nullopt,
                   std::vector<Item>{item::Mapping{strV("'x'"), nm("a")}}};
}

// Statements of every alternative, plus the shapes with absent optional parts.
std::vector<Statement> everyStatement() {
  // Includes the empty and absent-part shapes, so Raise, Assert, With, Except, Global and Nonlocal
  // are each checked with and without their optional or list contents.
  return {
      pass(),
      ex(nm("a")),
      ret(nm("a")),
      raise(nm("a")),
      Statement(stmt::Raise{std::nullopt}),
      Statement(stmt::Break{}),
      Statement(stmt::Continue{}),
      Statement(stmt::Del{attr(nm("a"), "x")}),
      Statement(stmt::Assign{true, nm("a"), nm("b")}),
      Statement(stmt::MultiAssign{{{true, nm("a")}, {false, attr(nm("b"), "x")}}, nm("c")}),
      Statement(stmt::Global{{nm("a"), nm("b")}}),
      Statement(stmt::Global{{}}),
      Statement(stmt::Import{"os", {{"path", "p"}}}),
      Statement(stmt::Import{"a", {}}),
      Statement(stmt::Def{nm("a"), code(67), someParams(), {ret(nm("a"))}}),
      Statement(stmt::Def{nm("f"), code(67), ParamData{}, {}}),
      Statement(stmt::Decorator{nm("a"), def("f", {pass()})}),
      Statement(stmt::Class{nm("C"), code(64), {it(nm("a")), item::Mapping{strV("'metaclass'"), nm("b")}}, {pass()}}),
      ifS(nm("a"), {ex(nm("b"))}),
      elseS({ex(nm("a"))}),
      elifS(nm("a"), {}),
      whileS(nm("a"), {Statement(stmt::Break{})}),
      Statement(stmt::For{nm("a"), nm("b"), {ex(nm("a"))}}),
      tryS({ex(nm("a"))}),
      exceptS({}),
      Statement(stmt::Except{std::pair{nm("a"), std::optional<Expr>()}, {pass()}}),
      Statement(stmt::Except{std::pair{nm("a"), std::optional<Expr>(nm("b"))}, {pass()}}),
      finallyS({pass()}),
      Statement(stmt::With{nm("a"), std::nullopt, {pass()}}),
      Statement(stmt::With{nm("a"), nm("b"), {pass()}}),
      Statement(stmt::TAppend{Collection::Dict, item::Mapping{nm("a"), nm("b")}}),
      Statement(stmt::Nonlocal{{nm("a"), nm("b")}}),
      Statement(stmt::Nonlocal{{}}),
      Statement(stmt::RaiseFrom{nm("a"), nm("b")}),
      Statement(stmt::ImportAs{"a.b", "n"}),
      Statement(stmt::Assert{nm("a"), std::nullopt}),
      Statement(stmt::Assert{nm("a"), nm("b")}),
  };
}

TEST(RewriteStatement, IdentityRulesGiveBackEveryAlternativeUnchangedAndShared) {
  auto statements = everyStatement();
  std::set<std::size_t> kinds;
  for (const auto& s : statements) kinds.insert(s->v.index());
  // Fails unless everyStatement covers every alternative of StatementNode::v.
  ASSERT_EQ(kinds.size(), std::variant_size_v<decltype(StatementNode::v)>);

  int calls = 0;
  const ExprRule sameExpr = [&](const Expr& e) {
    ++calls;
    return e;
  };
  const StatementRule sameStatement = [&](const Statement& s) {
    ++calls;
    return s;
  };
  const BodyRule sameBody = [&](const Body& b) {
    ++calls;
    return b;
  };
  for (const auto& s : statements) {
    // The built-in identity rules must return the same node.
    Statement viaEmpty = rewriteStatement(identityExprRule, identityStatementRule, identityBodyRule, s);
    Statement viaCalls = rewriteStatement(sameExpr, sameStatement, sameBody, s);
    EXPECT_EQ(viaEmpty.identity(), s.identity()) << show(s);
    EXPECT_EQ(show(viaCalls), show(s));
    // Identity must also hold when the three rules are real callables that return their input.
    EXPECT_EQ(viaCalls.identity(), s.identity()) << show(s);
  }
  // More calls than statements, because bodies and expressions are also handed to the rules.
  EXPECT_GT(calls, static_cast<int>(statements.size()));
}

TEST(RewriteStatement, ExpressionRuleReachesEveryExpressionFieldButNotImportsOrCode) {
  struct Case {
    Statement input;
    std::string expected;
  };
  std::vector<Case> cases = {
      {raise(nm("a")), R"(Raise (Just (Name "b")))"},
      {Statement(stmt::Assign{true, nm("a"), nm("b")}), R"(Assign True (Name "b") (Name "c"))"},
      {Statement(stmt::MultiAssign{{{true, nm("a")}, {false, nm("x")}}, nm("b")}),
       R"(MultiAssign [(True,Name "b"),(False,Name "x")] (Name "c"))"},
      {Statement(stmt::Global{{nm("a"), nm("x")}}), R"(Global [Name "b",Name "x"])"},
      {Statement(stmt::Import{"a", {{"a", "b"}}}), R"(Import "a" [("a","b")])"},
      {Statement(stmt::Def{nm("a"), code(0), someParams(), {ret(nm("a"))}}),
       R"(Def (Name "b") (Code {flags = 0, argCount = 0, kwCount = 0, names = [], vars = [], cell = [], free = [], consts = [], insts = []}) (ParamData {defaultPos = Just [Item (Name "b")], defaultKW = Nothing, annotations = Just [Mapping (Value Str "'x'") (Name "b")]}) [Return (Name "b")])"},
      {Statement(stmt::Decorator{nm("a"), Statement(stmt::Decorator{nm("b"), ex(nm("a"))})}),
       R"(Decorator (Name "b") (Decorator (Name "c") (Expr (Name "b"))))"},
      {Statement(stmt::Class{nm("C"), code(0), {it(nm("a"))}, {}}),
       R"(Class (Name "C") (Code {flags = 0, argCount = 0, kwCount = 0, names = [], vars = [], cell = [], free = [], consts = [], insts = []}) [Item (Name "b")] [])"},
      {Statement(stmt::For{nm("a"), nm("b"), {elifS(nm("a"), {})}}), R"(For (Name "b") (Name "c") [Elif (Name "b") []])"},
      {Statement(stmt::Except{std::pair{nm("a"), std::optional<Expr>(nm("b"))}, {}}),
       R"(Except (Just (Name "b",Just (Name "c"))) [])"},
      {Statement(stmt::Except{std::pair{nm("a"), std::optional<Expr>()}, {}}), R"(Except (Just (Name "b",Nothing)) [])"},
      {Statement(stmt::With{nm("a"), nm("b"), {}}), R"(With (Name "b") (Just (Name "c")) [])"},
      {Statement(stmt::With{nm("a"), std::nullopt, {}}), R"(With (Name "b") Nothing [])"},
      {Statement(stmt::TAppend{Collection::List, it(nm("a"))}), R"(TAppend List (Item (Name "b")))"},
      {Statement(stmt::Del{nm("a")}), R"(Del (Name "b"))"},
      {Statement(stmt::Nonlocal{{nm("x"), nm("a")}}), R"(Nonlocal [Name "x",Name "b"])"},
      // Both the exception and the cause are rewritten, each once.
      {Statement(stmt::RaiseFrom{nm("a"), nm("b")}), R"(RaiseFrom (Name "b") (Name "c"))"},
      {Statement(stmt::RaiseFrom{nm("x"), call(nm("a"), {})}), R"(RaiseFrom (Name "x") (Call (Name "b") []))"},
      // The test and the message of an assert are rewritten; an absent message stays absent.
      {Statement(stmt::Assert{nm("a"), nm("a")}), R"(Assert (Name "b") (Just (Name "b")))"},
      {Statement(stmt::Assert{nm("a"), std::nullopt}), R"(Assert (Name "b") Nothing)"},
  };
  // Only the expression rule acts; import module and alias strings and Code objects are printed
  // unchanged.
  for (const auto& c : cases)
    EXPECT_EQ(show(rewriteStatement(renameAB, identityStatementRule, identityBodyRule, c.input)), c.expected);
}

TEST(RewriteStatement, BodyRuleFillsEmptyBodiesAtEveryDepth) {
  Statement tree = def("f", {
                                ifS(nm("c"), {}),
                                elseS({whileS(nm("d"), {Statement(stmt::For{nm("t"), nm("i"), {}})})}),
                                Statement(stmt::Decorator{nm("dec"), cls("C", {})}),
                                tryS({}),
                                exceptS({}),
                                finallyS({}),
                                Statement(stmt::With{nm("w"), std::nullopt, {}}),
                                elifS(nm("e"), {}),
                            });
  // Counts Pass statements reaching the statement rule, including those the body rule inserts.
  int passesSeen = 0;
  const StatementRule countPass = [&](const Statement& s) {
    if (is<stmt::Pass>(s)) ++passesSeen;
    return s;
  };
  // Gives an empty body one Pass and leaves other bodies unchanged.
  const BodyRule fill = [](const Body& b) { return b.empty() ? Body{pass()} : b; };
  Statement out = rewriteStatement(identityExprRule, countPass, fill, tree);
  EXPECT_EQ(show(out),
            show(def("f", {
                              ifS(nm("c"), {pass()}),
                              elseS({whileS(nm("d"), {Statement(stmt::For{nm("t"), nm("i"), {pass()}})})}),
                              Statement(stmt::Decorator{nm("dec"), cls("C", {pass()})}),
                              tryS({pass()}),
                              exceptS({pass()}),
                              finallyS({pass()}),
                              Statement(stmt::With{nm("w"), std::nullopt, {pass()}}),
                              elifS(nm("e"), {pass()}),
                          })));
  // Eight empty bodies were filled: if, for, class, try, except, finally, with and elif. Each
  // inserted Pass was then handed to the statement rule.
  EXPECT_EQ(passesSeen, 8);
  // The given statement's own empty body is filled too; a statement without a body is left alone.
  EXPECT_EQ(show(rewriteStatement(identityExprRule, identityStatementRule, fill, def("g", {}))),
            show(def("g", {pass()})));
  Statement brk = stmt::Break{};
  // Break has no body, so it comes back as the same node.
  EXPECT_EQ(rewriteStatement(identityExprRule, identityStatementRule, fill, brk).identity(), brk.identity());
}

TEST(RewriteStatement, ResultOfTheStatementRuleIsDescendedByItsOwnAlternative) {
  std::vector<std::string> log;
  Ref<Code> fcode = code(67);
  // Turns an assignment of a function object into a definition whose body assigns a to a.
  const StatementRule toDef = [&](const Statement& s) -> Statement {
    log.push_back("stmt " + kindOf(s));
    if (const auto* a = getIf<stmt::Assign>(s))
      if (const auto* f = getIf<expr::TFunction>(a->value))
        return stmt::Def{a->target, f->code, f->parameters, {assign(nm("a"), nm("a"))}};
    return s;
  };
  const BodyRule logBody = [&](const Body& b) {
    log.push_back("body " + std::to_string(b.size()));
    return b;
  };
  const ExprRule rename = [&](const Expr& e) {
    log.push_back("expr " + show(e));
    return renameAB(e);
  };
  // The parameter data is wrapped in a TFunction, which the expression rule never enters.
  Statement in = assign(nm("a"), expr::TFunction{fcode, ParamData{std::vector<Item>{it(nm("a"))}, {}, {}}});
  Statement out = rewriteStatement(rename, toDef, logBody, in);
  EXPECT_EQ(show(out), show(Statement(stmt::Def{nm("b"), fcode, ParamData{std::vector<Item>{it(nm("b"))}, {}, {}},
                                                 {assign(nm("b"), nm("b"))}})));
  // The new Def is not handed to the statement rule; its name, its defaults, its body (through
  // the body rule) and the statements in it are.
  std::vector<std::string> expected = {"stmt Assign", R"(expr Name "a")", R"(expr Name "a")", "body 1", "stmt Assign", R"(expr Name "a")",
              R"(expr Name "a")"};
  // The outer Assign's own expressions are never visited because it was replaced. The two
  // expression visits after it are the Def's name and its default, then the body rule sees one
  // statement, and the inner Assign reaches the statement rule with its target and value.
  EXPECT_EQ(log, expected);
}

TEST(RewriteStatement, DecoratorIsSeenBeforeItsDefinitionAndHoldsNoList) {
  std::vector<std::string> log;
  const StatementRule logStatement = [&](const Statement& s) {
    log.push_back(kindOf(s));
    return s;
  };
  const BodyRule logBody = [&](const Body& b) {
    std::string line = "[";
    for (const auto& s : b) line += kindOf(s) + ";";
    log.push_back(line + "]");
    return b;
  };
  Statement in = stmt::Decorator{nm("d"), Statement(stmt::Decorator{nm("e"), def("f", {ex(nm("x")), pass()})})};
  rewriteStatement(identityExprRule, logStatement, logBody, in);
  // Order: the outer decorator, the inner decorator, the def, the def's body list, then each
  // statement of that list.
  EXPECT_EQ(log, (std::vector<std::string>{"Decorator", "Decorator", "Def", "[Expr;Pass;]", "Expr", "Pass"}));

  log.clear();
  Body list = {ifS(nm("c"), {ex(nm("x"))}), elseS({})};
  rewriteStatements(identityExprRule, logStatement, logBody, list);
  // rewriteStatements first hands the whole list to the body rule, then descends each statement
  // and its own body.
  EXPECT_EQ(log, (std::vector<std::string>{"[If;Else;]", "If", "[Expr;]", "Expr", "Else", "[]"}));
}

TEST(RewriteStatement, ListsTheBodyRuleReshapesAreRewrittenInTheirNewForm) {
  // Drops Pass, reverses the rest and puts a Break in front.
  const BodyRule reshape = [](const Body& b) {
    // Trace for the while body [Expr a, Pass, Expr b, If]: drop Pass, reverse to [If, Expr b, Expr
    // a], put Break in front. The If body [Pass] becomes [Break].
    Body out{Statement(stmt::Break{})};
    for (auto i = b.rbegin(); i != b.rend(); ++i)
      if (!is<stmt::Pass>(*i)) out.push_back(*i);
    return out;
  };
  Statement in = whileS(nm("a"), {ex(nm("a")), pass(), ex(nm("b")), ifS(nm("x"), {pass()})});
  // The expression rule runs on the reshaped list, so Expr a becomes b and Expr b becomes c.
  Statement out = rewriteStatement(renameAB, identityStatementRule, reshape, in);
  EXPECT_EQ(show(out), show(whileS(nm("b"), {Statement(stmt::Break{}), ifS(nm("x"), {Statement(stmt::Break{})}),
                                            ex(nm("c")), ex(nm("b"))})));
  // The top-level list is also reshaped; the body rule is not reapplied to its own output, so the
  // output keeps only one Break.
  Body top = rewriteStatements(identityExprRule, identityStatementRule, reshape, {pass(), ex(nm("a"))});
  EXPECT_EQ(show(top), show(Body{Statement(stmt::Break{}), ex(nm("a"))}));
}

TEST(RewriteStatement, UnchangedStatementsAreSharedWithTheInput) {
  Statement untouched = ifS(nm("x"), {ex(nm("y")), whileS(nm("z"), {pass()})});
  Statement changed = ex(nm("a"));
  Statement in = def("f", {untouched, changed});
  Statement out = rewriteStatement(renameAB, identityStatementRule, identityBodyRule, in);
  const auto* d = getIf<stmt::Def>(out);
  ASSERT_NE(d, nullptr);
  // The If holds no a or b, so it is the original node.
  EXPECT_EQ(d->body[0].identity(), untouched.identity());
  EXPECT_EQ(show(d->body[1]), R"(Expr (Name "b"))");
  // The Def's code object is carried over unchanged.
  EXPECT_EQ(d->code.identity(), getIf<stmt::Def>(in)->code.identity());
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {
using namespace test;

TEST(RewriteStatement, KeptDefinitionBodiesAreNotEnteredButTheHeadersAre) {
  // Bodies of a def, a class and a decorated def hold a, which the rules would change; their
  // names, defaults, bases and decorators are rewritten, the bodies stay the very same lists.
  const Body inside = {ex(nm("a")), ifS(nm("a"), {pass()})};
  // Prepends a Pass, so every list the body rule sees grows by one.
  const BodyRule fill = [](const Body& b) {
    Body out{pass()};
    out.insert(out.end(), b.begin(), b.end());
    return out;
  };
  int statementsSeen = 0;
  const StatementRule count = [&](const Statement& s) {
    ++statementsSeen;
    return s;
  };
  Statement function = stmt::Def{nm("a"), code(67), someParams(), inside};
  Statement klass = stmt::Class{nm("a"), code(64), {it(nm("a"))}, inside};
  Statement decorated = stmt::Decorator{nm("a"), function};
  Body in = {ifS(nm("a"), {function}), klass, decorated};
  // DefinitionBodies::Keep leaves def and class bodies untouched while their headers are still
  // rewritten.
  Body out = rewriteStatements(renameAB, count, fill, in, DefinitionBodies::Keep);
  // Three statements plus the Pass that fill put in front.
  ASSERT_EQ(out.size(), 4u);  // the top-level list went through the body rule
  const auto* branch = getIf<stmt::If>(out[1]);
  ASSERT_NE(branch, nullptr);
  EXPECT_EQ(show(branch->condition), R"(Name "b")");
  // Index 1 because fill put a Pass at index 0 of the if body.
  const auto* def = getIf<stmt::Def>(branch->body[1]);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(show(def->name), R"(Name "b")");
  // Compares the rewritten parameters with rewriteParamData applied on its own, through the
  // printed form of a Def.
  EXPECT_EQ(show(Statement(stmt::Def{nm("x"), code(67), def->parameters, {}})),
            show(Statement(stmt::Def{nm("x"), code(67), rewriteParamData(renameAB, someParams()), {}})));
  const auto* cls = getIf<stmt::Class>(out[2]);
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(show(cls->name), R"(Name "b")");
  EXPECT_EQ(show(getIf<item::Item>(cls->bases[0])->value), R"(Name "b")");
  const auto* deco = getIf<stmt::Decorator>(out[3]);
  ASSERT_NE(deco, nullptr);
  EXPECT_EQ(show(deco->decorator), R"(Name "b")");
  for (const auto* body : {&def->body, &cls->body, &getIf<stmt::Def>(deco->decorated)->body}) {
    ASSERT_EQ(body->size(), inside.size());
    // Each kept body holds the very statements of inside, so no Pass was prepended and nothing was
    // renamed.
    for (std::size_t i = 0; i < inside.size(); ++i) EXPECT_EQ((*body)[i].identity(), inside[i].identity());
  }
  // The rule saw the statements outside the bodies: Pass, If, Pass, Def, Class, Decorator, Def.
  EXPECT_EQ(statementsSeen, 7);
  // Entered, the same bodies change.
  Body entered = rewriteStatements(renameAB, count, fill, in, DefinitionBodies::Enter);
  EXPECT_EQ(show(getIf<stmt::Class>(entered[2])->body[1]), R"(Expr (Name "b"))");
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {
using namespace test;

TEST(RewriteStatement, StatementsOutOfReachArePassedByUnvisited) {
  // Reach: statements holding a filler. The rules see only the way down to it.
  std::vector<std::string> seen;
  // Logs the kind of each statement handed to the statement rule.
  const StatementRule log = [&](const Statement& s) {
    seen.push_back(kindOf(s));
    return s;
  };
  // Removes every Pass from a list.
  const BodyRule drop = [](const Body& b) {
    Body out;
    for (const auto& s : b)
      if (!is<stmt::Pass>(s)) out.push_back(s);
    return out;
  };
  const Statement plain = whileS(nm("a"), {ex(nm("x")), ifS(nm("b"), {ret(nm("y"))})});
  const Statement in = ifS(nm("c"), {plain, whileS(nm("d"), {pass(), ex(nm("z"))})});
  // Reach takes the definition-body choice and two predicates; here kHoldsPass limits statement
  // visits to those holding a Pass.
  Statement out = rewriteStatement(identityExprRule, log, drop, in, Reach(DefinitionBodies::Enter, kHoldsEverything, kHoldsPass));
  EXPECT_EQ(show(out), show(ifS(nm("c"), {plain, whileS(nm("d"), {ex(nm("z"))})})));
  // The while without a Pass comes back as the same node.
  EXPECT_EQ(getIf<stmt::If>(out)->body[0].identity(), plain.identity());
  // The if and the while holding the filler; not the plain while, nor what is left of the body.
  EXPECT_EQ(seen, (std::vector<std::string>{"If", "While"}));
  // A statement that holds nothing in reach comes back as it is, the rules never called.
  seen.clear();
  // The plain while holds no Pass, so the rules are never called and the same node is returned.
  EXPECT_EQ(rewriteStatement(identityExprRule, log, drop, plain, Reach(DefinitionBodies::Enter, kHoldsEverything, kHoldsPass))
                .identity(),
            plain.identity());
  EXPECT_TRUE(seen.empty());
}

TEST(RewriteStatement, ABodyRuleThatGivesNothingLeavesTheListAndItsStatementsAreStillRewritten) {
  // The rule gives nothing for every list without a filler: those lists are kept, the
  // expression rule still reaches into their statements, and the one list it reshapes is
  // rewritten in its new form.
  std::vector<std::size_t> lengths;
  // Returns nullopt for a list without a Pass, which keeps that list. Any other list comes back
  // with its Pass statements dropped.
  const BodyRule dropFillers = [&](const Body& b) -> std::optional<Body> {
    lengths.push_back(b.size());
    if (std::none_of(b.begin(), b.end(), [](const Statement& s) { return is<stmt::Pass>(s); })) return std::nullopt;
    Body out;
    for (const auto& s : b)
      if (!is<stmt::Pass>(s)) out.push_back(s);
    return out;
  };
  const Statement kept = ret(nm("x"));
  const Statement in = whileS(nm("c"), {kept, ifS(nm("d"), {pass(), ex(nm("a"))}), ex(nm("b"))});
  Statement out = rewriteStatement(renameAB, identityStatementRule, dropFillers, in);
  // The if body loses its Pass; both lists still reach the expression rule, so Expr a becomes b
  // and Expr b becomes c.
  EXPECT_EQ(show(out), show(whileS(nm("c"), {kept, ifS(nm("d"), {ex(nm("b"))}), ex(nm("c"))})));
  // The Return holds only x, so it stays the same node.
  EXPECT_EQ(getIf<stmt::While>(out)->body[0].identity(), kept.identity());
  // Only the while body of three statements and the if body of two reach the body rule.
  EXPECT_EQ(lengths, (std::vector<std::size_t>{3, 2}));
  // Nothing to change anywhere: the very statement comes back.
  const Statement plain = whileS(nm("c"), {kept, ifS(nm("d"), {ex(nm("x"))})});
  // Both lists give nullopt, and renameAB changes none of c, d or x, so the input statement itself
  // comes back.
  EXPECT_EQ(rewriteStatement(renameAB, identityStatementRule, dropFillers, plain).identity(), plain.identity());
}

}  // namespace
}  // namespace quorvex
