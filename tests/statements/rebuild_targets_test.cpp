// As-targets and loop targets moved from the head of a with, for or typed except body into
// the statement's header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/rebuild_statement.h"
#include "statements/rebuild_targets.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

// A nullopt target means the with has no as-target yet; the rows fill it from a store of dummy()
// at the head of the body.
Statement with(Expr context, std::optional<Expr> target, Body body) {
  return stmt::With{std::move(context), std::move(target), std::move(body)};
}
// The rows pass dummy() as the target to mark a loop whose real target is still the first
// statement of its body.
Statement loop(Expr target, Expr iterable, Body body) {
  return stmt::For{std::move(target), std::move(iterable), std::move(body)};
}

TEST(RebuildTargets, TargetsMoveIntoHeaders) {
  const Expr x = name("x"), t = name("t"), e = name("E");
  const Statement work = exprStmt(expr::Call{name("work"), {}});
  // A tuple target, already folded from its unpacking, moves into the header whole.
  const Expr pair = tupleOf({itemOf(name("a")), itemOf(name("b"))});
  // A with or for takes the target of a first statement that stores dummy(), with or without the
  // global flag, and a for only does so while its own target is still dummy(). A typed except
  // takes it from its second statement, after one pop; that pop and the store go, and the pop
  // after the store stays. A bare except, a target already present, or a store of anything else
  // leaves the statement unchanged. Only the statements of the given list are visited, so a with
  // inside a body is left for when that body is processed as a list.
  const std::vector<ListPassRow> rows = {
      {"with x as t", {with(x, std::nullopt, {assign(t, dummy()), work})}, {with(x, t, {work})}},
      {"the store may carry the global flag", {with(x, std::nullopt, {assignGlobal(t, dummy())})}, {with(x, t, {})}},
      {"with x: the pop stays", {with(x, std::nullopt, {exprStmt(dummy()), work})},
       {with(x, std::nullopt, {exprStmt(dummy()), work})}},
      {"a with that has a target already", {with(x, t, {assign(name("u"), dummy())})},
       {with(x, t, {assign(name("u"), dummy())})}},
      {"for t in x", {loop(dummy(), x, {assign(t, dummy()), work})}, {loop(t, x, {work})}},
      {"for a, b in x (folded before)", {loop(dummy(), x, {assign(pair, dummy()), work})}, {loop(pair, x, {work})}},
      {"for with an attribute target", {loop(dummy(), x, {assign(attr(name("o"), "a"), dummy())})},
       {loop(attr(name("o"), "a"), x, {})}},
      {"a for with an empty body keeps TDummy", {loop(dummy(), x, {})}, {loop(dummy(), x, {})}},
      {"a for whose first statement stores something else", {loop(dummy(), x, {assign(t, name("y"))})},
       {loop(dummy(), x, {assign(t, name("y"))})}},
      {"a for whose target is no placeholder", {loop(t, x, {assign(name("u"), dummy())})},
       {loop(t, x, {assign(name("u"), dummy())})}},
      {"except E as t", {typedExcept(e, {exprStmt(dummy()), assign(t, dummy()), exprStmt(dummy()), work})},
       {namedExcept(e, t, {exprStmt(dummy()), work})}},
      {"except E: the pops stay", {typedExcept(e, {exprStmt(dummy()), exprStmt(dummy()), exprStmt(dummy()), work})},
       {typedExcept(e, {exprStmt(dummy()), exprStmt(dummy()), exprStmt(dummy()), work})}},
      {"a bare except is left alone", {bareExcept({exprStmt(dummy()), assign(t, dummy())})},
       {bareExcept({exprStmt(dummy()), assign(t, dummy())})}},
      {"an except with one statement", {typedExcept(e, {exprStmt(dummy())})}, {typedExcept(e, {exprStmt(dummy())})}},
      {"each statement of the list, in order", {loop(dummy(), x, {assign(t, dummy())}), work, with(x, std::nullopt, {assign(t, dummy())})},
       {loop(t, x, {}), work, with(x, t, {})}},
      {"no descent into bodies", {ifStmt(x, {with(x, std::nullopt, {assign(t, dummy())})})},
       {ifStmt(x, {with(x, std::nullopt, {assign(t, dummy())})})}},
      {"a with inside a for body waits for its own list", {loop(dummy(), x, {assign(t, dummy()), with(x, std::nullopt, {assign(t, dummy())})})},
       {loop(t, x, {with(x, std::nullopt, {assign(t, dummy())})})}},
  };
  expectListPass(rows, rebuildTargets);
}

// Passes 6 and 7 at once on a top-level list give what rebuildTargets on the list, then
// rebuildStatement on each statement it reaches, gives; a list they leave alone comes back as
// nothing, and a failure is the one the two passes in turn raise.
TEST(RebuildTargets, TogetherWithPassSevenAsTheTwoPassesInTurn) {
  const Expr x = name("x"), t = name("t"), e = name("E");
  const Statement work = exprStmt(expr::Call{name("work"), {}});
  // The finally that rebinds t to None and then deletes it, as an except-as clause ends.
  const Statement cleanup = finallyStmt({assign(t, none()), Statement(stmt::Del{t})});
  // Builds a typed except whose body is the pop, the store of t, a second pop, a try around
  // tryBody, and then the given finally.
  auto asClause = [&](Body tryBody, Statement finally) {
    return typedExcept(e, {exprStmt(dummy()), assign(t, dummy()), exprStmt(dummy()), tryStmt(std::move(tryBody)),
                           std::move(finally)});
  };
  // The reference: rebuildTargets runs only if some statement holds a kind it reaches, and
  // rebuildStatement runs, keeping definition bodies, only on failed statements or those whose
  // holds flags meet kRebuildStatementReach.
  auto inTurn = [](const Body& list) {
    Body out = holdsAny(list, kRebuildTargetsReach) ? rebuildTargets(list) : list;
    for (Statement& s : out) {
      if (s.isFailed() || (s->holds & kRebuildStatementReach) != 0) s = rebuildStatement(s, DefinitionBodies::Keep);
    }
    return out;
  };
  const Statement nestedWith = with(x, std::nullopt, {assign(t, dummy()), work});
  const std::vector<std::pair<std::string, Body>> cases = {
      {"except E as t with its clean-up", {work, tryStmt({work}), asClause({work}, cleanup), work}},
      {"the clean-up whose finally stores something else stays", {asClause({work}, finallyStmt({assign(t, x)}))}},
      {"a try body holding a with: its target moves too", {asClause({work, nestedWith}, cleanup)}},
      {"a with and a for", {with(x, std::nullopt, {assign(t, dummy())}), loop(dummy(), x, {assign(t, dummy()), nestedWith})}},
      {"a def's body is kept", {stmt::Def{name("f"), codeOf({}), ParamData{}, {nestedWith}}}},
  };
  for (const auto& [what, list] : cases) {
    // A result of nullopt means the list was left alone, so value_or puts the input back before
    // comparing it with the two passes in turn.
    EXPECT_EQ(rebuildTargetsAndStatements(list).value_or(list), inTurn(list)) << what;
  }
  // Neither a plain statement nor an if around one is reached by either pass, so nothing comes
  // back.
  EXPECT_FALSE(rebuildTargetsAndStatements({work, ifStmt(x, {work})}).has_value());
  // The failure of the later statement's clause is raised by pass 6, before pass 7 reads the
  // earlier statement's body.
  const Failure late("late", std::nullopt);
  // The with's failure sits after its head, while the except's failure is its second statement,
  // exactly where pass 6 looks for the store.
  const Body failing = {with(x, std::nullopt, {work, Statement::failed(Failure("early", std::nullopt))}),
                        typedExcept(e, {exprStmt(dummy()), Statement::failed(late)})};
  std::string raised, expected;
  try {
    inTurn(failing);
  } catch (const Failure& f) {
    expected = f.what();
  }
  try {
    rebuildTargetsAndStatements(failing);
  } catch (const Failure& f) {
    raised = f.what();
  }
  // A non-empty message shows the reference itself threw, so the comparison below is not between
  // two empty strings.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(raised, expected);
}

}  // namespace
}  // namespace quorvex
