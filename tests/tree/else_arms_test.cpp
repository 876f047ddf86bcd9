/*
 * Tests placeElseArms, which moves the statements after an if with an empty else into that else
 * when the if's arm ends by returning, closes an open try whose handlers all leave with an else
 * clause, and lifts code copied into the end of both arms out after the if. One table gives the
 * cases with their input and expected lists, compared by textual form. A second test checks that
 * statements which gain no arm come back as the very same nodes while a changed one is remade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textual_form.h"
#include "tree/else_arms.h"
#include "tree_builders.h"

namespace quorvex {
namespace {
using namespace test;

struct Case {
  std::string what;
  Body input;
  Body expected;
};

TEST(ElseArms, PlacedWhereTheByteCodeShowsThem) {
  Expr a = nm("a"), b = nm("b"), c = nm("c");
  Statement s = ex(nm("s")), t = ex(nm("t")), u = ex(nm("u"));
  // Returns of distinct numbers, so the text shows which return moved into which arm.
  Statement r1 = ret(intV("1")), r2 = ret(intV("2")), r3 = ret(intV("3")), r4 = ret(intV("4"));
  Statement retNone = ret(none());
  // A yield of `None` standing for the one a compiler adds to a generator; cases expect it to stay
  // after the closing return rather than counting as dead code.
  Statement addedYield = ex(expr::Yield{none()});
  // Worked example of the first case: `if c: return 1`, an empty else, then `return 2` and `return
  // None`; `return 2` moves into the else and the closing `return None` stays after it, giving `if
  // c: return 1 else: return 2` followed by the dead return.
  const std::vector<Case> cases = {
      {"a final if/else: the function's dead return follows the else arm",
       {ifS(c, {r1}), elseS({}), r2, retNone},
       {ifS(c, {r1}), elseS({r2}), retNone}},
      {"an elif chain",
       {ifS(a, {r1}), elseS({}), ifS(b, {r2}), elseS({}), r3, retNone},
       {ifS(a, {r1}), elseS({ifS(b, {r2}), elseS({r3})}), retNone}},
      {"the last open if takes the else arm; one before it that is not adjacent stays",
       {ifS(a, {r1}), elseS({}), s, ifS(b, {r2}), elseS({}), t, r3, retNone},
       {ifS(a, {r1}), elseS({}), s, ifS(b, {r2}), elseS({t, r3}), retNone}},
      {"a return that ends its list, nothing dead after it: either form, the flat one stays",
       {ifS(c, {r1}), elseS({}), r2},
       {ifS(c, {r1}), elseS({}), r2}},
      {"an arm that does not return would keep its jump: no else",
       {ifS(c, {s}), elseS({}), r2, retNone},
       {ifS(c, {s}), elseS({}), r2, retNone}},
      {"an arm that raises keeps its jump: the tree would hold the else",
       {ifS(c, {raise(a)}), elseS({}), r2, retNone},
       {ifS(c, {raise(a)}), elseS({}), r2, retNone}},
      {"dead code after the else arm",
       {ifS(c, {r1}), elseS({}), r2, s},
       {ifS(c, {r1}), elseS({r2}), s}},
      {"two dead places, each with its own if",
       {ifS(a, {r1}), elseS({}), r2, s, ifS(b, {r3}), elseS({}), r4, t},
       {ifS(a, {r1}), elseS({r2}), s, ifS(b, {r3}), elseS({r4}), t}},
      {"a second dead place does not reach back over the first",
       {ifS(a, {r1}), elseS({}), r2, s, r3, t},
       {ifS(a, {r1}), elseS({r2}), s, r3, t}},
      {"an arm with a surviving jump past its else ends in a compound statement",
       {ifS(a, {ifS(b, {r1}), elseS({}), r2}), elseS({r3}), retNone},
       {ifS(a, {ifS(b, {r1}), elseS({r2})}), elseS({r3}), retNone}},
      {"the same, three deep",
       {ifS(a, {ifS(b, {ifS(c, {r1}), elseS({}), r2}), elseS({r3})}), elseS({r4}), retNone},
       {ifS(a, {ifS(b, {ifS(c, {r1}), elseS({r2})}), elseS({r3})}), elseS({r4}), retNone}},
      {"the yield added to a generator whose yields the compiler dropped is no dead code",
       {ifS(c, {r1}), elseS({}), retNone, addedYield},
       {ifS(c, {r1}), elseS({}), retNone, addedYield}},
      {"nor are the definitions it puts there for code objects the compiler dropped",
       {ifS(c, {r1}), elseS({}), retNone, def("g", {retNone}), cls("K", {}), ex(expr::Lambda{code(0), ParamData{}, a}), addedYield},
       {ifS(c, {r1}), elseS({}), retNone, def("g", {retNone}), cls("K", {}), ex(expr::Lambda{code(0), ParamData{}, a}), addedYield}},
      {"a definition in dead code that the compiler kept is followed by its dead return",
       {ifS(c, {r1}), elseS({}), r2, def("g", {retNone}), retNone},
       {ifS(c, {r1}), elseS({r2}), def("g", {retNone}), retNone}},
      {"a dead copy of the else arm inside an arm that returned: the else arm follows the if",
       {ifS(c, {s, r1, t, retNone}), elseS({t, retNone})},
       {ifS(c, {s, r1}), elseS({}), t, retNone}},
      {"bodies at any depth",
       {cls("C", {def("f", {whileS(a, {ifS(c, {r1}), elseS({}), r2, s})}), retNone})},
       {cls("C", {def("f", {whileS(a, {ifS(c, {r1}), elseS({r2}), s})}), retNone})}},
      {"a try whose handlers all leave: the statements after it were its else clause",
       {tryS({s}), exceptS({r1}), exceptS({raise(a)}), r2, retNone},
       {tryS({s}), exceptS({r1}), exceptS({raise(a)}), elseS({r2}), retNone}},
      {"a try with a handler that goes on: no else clause",
       {tryS({s}), exceptS({r1}), exceptS({t}), r2, retNone},
       {tryS({s}), exceptS({r1}), exceptS({t}), r2, retNone}},
      {"a try that has its else or finally already",
       {tryS({s}), exceptS({r1}), finallyS({t}), r2, retNone},
       {tryS({s}), exceptS({r1}), finallyS({t}), r2, retNone}},
      {"the later of an open try and an open if closes",
       {tryS({s}), exceptS({r1}), ifS(c, {r2}), elseS({}), r3, retNone},
       {tryS({s}), exceptS({r1}), ifS(c, {r2}), elseS({r3}), retNone}},
      {"code that ends the function, copied into both arms by the structuring, follows the if",
       {ifS(c, {s, whileS(a, {t}), r1}), elseS({r1})},
       {ifS(c, {s, whileS(a, {t})}), elseS({}), r1}},
      {"through a chain, innermost first",
       {ifS(a, {s, t, r1}), elseS({ifS(b, {u, t, r1}), elseS({raise(c), t, r1})})},
       {ifS(a, {s}), elseS({ifS(b, {u}), elseS({raise(c)})}), t, r1}},
      {"not where something follows the if",
       {ifS(c, {s, r1}), elseS({t, r1}), u},
       {ifS(c, {s, r1}), elseS({t, r1}), u}},
      {"not a bare return alone: it may be the arm's own early return",
       {ifS(c, {s, retNone}), elseS({t, retNone})},
       {ifS(c, {s, retNone}), elseS({t, retNone})}},
      {"an else clause stays with its if",
       {ifS(c, {ifS(a, {r1}), elseS({}), r2, retNone}), elseS({s, ifS(b, {r1}), elseS({}), r2, retNone})},
       {ifS(c, {ifS(a, {r1}), elseS({r2}), retNone}), elseS({s, ifS(b, {r1}), elseS({r2}), retNone})}},
      {"an arm whose surviving jump shows keeps its end",
       {ifS(a, {ifS(b, {r1}), elseS({}), r2}), elseS({r2})},
       {ifS(a, {ifS(b, {r1}), elseS({r2})}), elseS({r2})}},
      {"an empty list", {}, {}},
  };
  // Each case is checked by comparing the textual forms of the result and the expected list, and a
  // failure prints its description.
  for (const auto& k : cases) EXPECT_EQ(show(placeElseArms(k.input)), show(k.expected)) << k.what;
}

// Statements whose nested lists have no else arm to place come back as the very same nodes
// (nothing copied or remade); one whose nested list gains an arm is remade, its neighbours kept.
TEST(ElseArms, UnchangedStatementsAreShared) {
  Expr a = nm("a"), c = nm("c");
  Statement s = ex(nm("s"));
  Statement r1 = ret(intV("1")), r2 = ret(intV("2")), retNone = ret(none());
  // A definition whose open ifs and trys the test expects to gain no arm, so it must come back as
  // the same node.
  Statement quiet = def("f", {ifS(c, {r1}), elseS({}), tryS({s}), exceptS({r2}), whileS(a, {tryS({r1}), finallyS({s})}),
                              retNone});
  // A definition whose if gains `return 2` as its else arm, so it must be remade.
  Statement open = def("g", {ifS(c, {r1}), elseS({}), r2, retNone});
  Body out = placeElseArms({quiet, open, s});
  ASSERT_EQ(out.size(), 3u);
  // The unchanged first and third statements are shared by identity, while the remade second one
  // differs in identity and has the expected text.
  EXPECT_EQ(out[0].identity(), quiet.identity());
  EXPECT_EQ(out[2].identity(), s.identity());
  EXPECT_NE(out[1].identity(), open.identity());
  EXPECT_EQ(show(out[1]), show(def("g", {ifS(c, {r1}), elseS({r2}), retNone})));
}

}  // namespace
}  // namespace quorvex
