// Unreached code: which instructions control reaches, what the remnant rule drops from a list
// built apart and what it leaves, and the block builders dropping a remnant without touching
// the stack of the list around it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "statements/block_builder.h"
#include "statements/decompile.h"
#include "statements/unreached_code.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;
using Ops = std::vector<std::pair<OpCode, std::int64_t>>;

// The rows of a list that are unreached, and those that start a run of unreached ones.
std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> unreachedRows(const std::vector<Instruction>& list) {
  // Both queries are asked of every instruction's row in list order, so each returned vector keeps
  // the list's row order and a row can show up in both.
  const ReachedRows reached(list);
  std::vector<std::int64_t> unreached;
  std::vector<std::int64_t> starts;
  for (const Instruction& i : list) {
    if (reached.unreached(i.row)) unreached.push_back(i.row);
    if (reached.startsUnreached(i.row)) starts.push_back(i.row);
  }
  // any() must agree with whether at least one row came out unreached. Checking it here covers
  // every table row below, including the empty list, where both sides are false.
  EXPECT_EQ(reached.any(), !unreached.empty());
  return {unreached, starts};
}

// Each row gives a cleaned instruction list, the rows expected to be unreached, and the rows
// expected to open a run of unreached instructions. A jump target, a handler or exit named by a
// SETUP, or a FOR_ITER exit counts as a way in.
TEST(ReachedRows, EveryWayControlGoesCountsAsReached) {
  struct Row {
    std::string what;
    std::vector<Instruction> list;  // jumps as cleanInstructions gives them: absolute rows
    // Expected unreached rows, in the list's order.
    std::vector<std::int64_t> unreached;
    // Expected rows that open a run. In the loop row, a run entered only from its own end still
    // has exactly one start.
    std::vector<std::int64_t> starts;
  };
  // Worked case, second row: rows go 0, 2, 4, and so on. POP_JUMP_IF_FALSE 14 lands on row 14, so
  // rows 8, 10 and 12, after the return at row 6, are unreached, and only row 8 opens the run.
  const std::vector<Row> rows = {
      {"the lone return a remnant leaves",
       instructionsOf({{OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0}, {OpCode::RETURN_VALUE, 0}}),
       {4},
       {4}},
      {"a tuple's tail after a return, up to the jump target past it",
       instructionsOf({{OpCode::LOAD_FAST, 0}, {OpCode::POP_JUMP_IF_FALSE, 14}, {OpCode::LOAD_CONST, 1},
                       {OpCode::RETURN_VALUE, 0}, {OpCode::LOAD_FAST, 1}, {OpCode::BUILD_TUPLE, 2},
                       {OpCode::RETURN_VALUE, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}}),
       {8, 10, 12},
       {8}},
      {"an arm that a test jumps to",
       instructionsOf({{OpCode::LOAD_FAST, 0}, {OpCode::POP_JUMP_IF_FALSE, 8}, {OpCode::LOAD_CONST, 1},
                       {OpCode::RETURN_VALUE, 0}, {OpCode::LOAD_CONST, 2}, {OpCode::RETURN_VALUE, 0}}),
       {},
       {}},
      {"a handler that SETUP_EXCEPT names, after a try body that returns",
       instructionsOf({{OpCode::SETUP_EXCEPT, 6}, {OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0},
                       {OpCode::POP_TOP, 0}, {OpCode::POP_EXCEPT, 0}, {OpCode::LOAD_CONST, 0},
                       {OpCode::RETURN_VALUE, 0}}),
       {},
       {}},
      {"a finally clause and a with statement's exit",
       instructionsOf({{OpCode::SETUP_FINALLY, 8}, {OpCode::SETUP_WITH, 8}, {OpCode::LOAD_CONST, 1},
                       {OpCode::RETURN_VALUE, 0}, {OpCode::END_FINALLY, 0}, {OpCode::LOAD_CONST, 0},
                       {OpCode::RETURN_VALUE, 0}}),
       {},
       {}},
      {"an async with statement's exit, named relative to the next row",
       instructionsOf({{OpCode::SETUP_ASYNC_WITH, 4}, {OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0},
                       {OpCode::END_FINALLY, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}}),
       {},
       {}},
      {"a loop's exit, where break goes, and the exit of FOR_ITER",
       instructionsOf({{OpCode::SETUP_LOOP, 14}, {OpCode::LOAD_FAST, 0}, {OpCode::GET_ITER, 0},
                       {OpCode::FOR_ITER, 12}, {OpCode::POP_TOP, 0}, {OpCode::BREAK_LOOP, 0},
                       {OpCode::POP_BLOCK, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}}),
       {},
       {}},
      {"a loop after a return, its head jumped to from its own end: one run, one start",
       instructionsOf({{OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0}, {OpCode::LOAD_FAST, 0},
                       {OpCode::POP_JUMP_IF_FALSE, 10}, {OpCode::JUMP_ABSOLUTE, 4}, {OpCode::LOAD_CONST, 0},
                       {OpCode::RETURN_VALUE, 0}}),
       {4, 6, 8, 10, 12},
       {4}},
      {"a remnant after a return that follows whole statements after a raise",
       instructionsOf({{OpCode::LOAD_GLOBAL, 0}, {OpCode::RAISE_VARARGS, 1}, {OpCode::LOAD_FAST, 0},
                       {OpCode::RETURN_VALUE, 0}, {OpCode::BUILD_TUPLE, 2}, {OpCode::RETURN_VALUE, 0}}),
       {4, 6, 8, 10},
       {4, 8}},
      {"a handler after an unreached return, entered from its own SETUP_EXCEPT, starts no run",
       instructionsOf({{OpCode::RAISE_VARARGS, 0}, {OpCode::SETUP_EXCEPT, 8}, {OpCode::LOAD_CONST, 1},
                       {OpCode::RETURN_VALUE, 0}, {OpCode::POP_TOP, 0}, {OpCode::POP_EXCEPT, 0}}),
       {2, 4, 6, 8, 10},
       {2}},
      {"whole statements after a raise",
       instructionsOf({{OpCode::LOAD_GLOBAL, 0}, {OpCode::RAISE_VARARGS, 1}, {OpCode::LOAD_FAST, 0},
                       {OpCode::POP_TOP, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}}),
       {4, 6, 8, 10},
       {4}},
      {"code after a continue, up to the loop's exit",
       instructionsOf({{OpCode::SETUP_LOOP, 12}, {OpCode::CONTINUE_LOOP, 2}, {OpCode::POP_TOP, 0},
                       {OpCode::JUMP_ABSOLUTE, 2}, {OpCode::POP_TOP, 0}, {OpCode::POP_BLOCK, 0},
                       {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}}),
       {4, 6, 8, 10},
       {4}},
      {"two runs, each after a jump away",
       instructionsOf({{OpCode::LOAD_FAST, 0}, {OpCode::POP_JUMP_IF_FALSE, 8}, {OpCode::JUMP_FORWARD, 10},
                       {OpCode::POP_TOP, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0},
                       {OpCode::POP_TOP, 0}}),
       {6, 12},
       {6, 12}},
      {"a jump to a prefix's row goes on at the instruction it was folded into",
       {{0, OpCode::JUMP_FORWARD, 4}, {2, OpCode::LOAD_CONST, 1}, {6, OpCode::LOAD_CONST, 0},
        {8, OpCode::RETURN_VALUE, 0}},
       {2},
       {2}},
      {"code that only a later jump back reaches, and what follows it up to its return",
       instructionsOf({{OpCode::JUMP_FORWARD, 8}, {OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0},
                       {OpCode::POP_TOP, 0}, {OpCode::LOAD_FAST, 0}, {OpCode::JUMP_ABSOLUTE, 2}}),
       {6},
       {6}},
      {"rows that do not go two by two: each jump lands on the instruction at its row",
       {{0, OpCode::JUMP_FORWARD, 10}, {2, OpCode::LOAD_CONST, 1}, {8, OpCode::RETURN_VALUE, 0},
        {10, OpCode::JUMP_ABSOLUTE, 8}, {12, OpCode::POP_TOP, 0}},
       {2, 12},
       {2, 12}},
      {"rows out of order (a damaged list): nothing is taken as unreached",
       {{4, OpCode::LOAD_CONST, 0}, {0, OpCode::RETURN_VALUE, 0}, {2, OpCode::RETURN_VALUE, 0}},
       {},
       {}},
      {"no instructions", {}, {}, {}},
  };
  // SCOPED_TRACE tags any failure with the row's description, so one failing row does not hide
  // which case it was.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const auto [unreached, starts] = unreachedRows(row.list);
    EXPECT_EQ(unreached, row.unreached);
    EXPECT_EQ(starts, row.starts);
  }
  // A row where no instruction lies (a record the structuring made) is never unreached.
  const ReachedRows reached(rows[0].list);
  // Row 3 falls between rows 2 and 4 of the first list, whose row 4 is unreached. Both queries
  // still answer false for it.
  EXPECT_FALSE(reached.unreached(3));
  EXPECT_FALSE(reached.startsUnreached(5));
}

// A function code object: parameters first among its variables.
Ref<Code> functionWith(std::int64_t parameters, std::vector<std::string> vars, const Ops& ops,
                       std::vector<std::string> cell = {}) {
  // The only name is G and the only constant is None, so LOAD_CONST 0 in the op lists below loads
  // None, and G is the global used by the store tests.
  return Code{0x3, parameters, 0, {"G"}, std::move(vars), std::move(cell), {}, {value::VNone{}},
              InstructionList::ready(instructionsOf(ops))};
}

Expr function(const std::string& qualifiedName, ParamData parameters = {}) {
  // A qualified name ending in comp> gets the single variable .0, and any other name gets q.
  const std::vector<std::string> vars = qualifiedName.ends_with("comp>") ? std::vector<std::string>{".0"}
                                                                          : std::vector<std::string>{"q"};
  // The code has one parameter and no instructions, so only the qualified name and the parameter
  // data tell these function objects apart in the tests.
  Ref<Code> code = Code{0x3, 1, 0, {}, vars, {}, {}, {value::VNone{}}, InstructionList::ready({})};
  return expr::TFunction{code, std::move(parameters), qualifiedName};
}

// Parameter data with one positional default.
ParamData defaults(Expr value) { return ParamData{std::vector<Item>{itemOf(std::move(value))}, std::nullopt, std::nullopt}; }

// An absent result is shown as the single string nothing. The tables use it for lists that
// withoutRemnants leaves alone.
std::vector<std::string> shownOrNothing(const std::optional<Body>& body) {
  return body ? shown(*body) : std::vector<std::string>{"nothing"};
}

TEST(UnreachedRemnants, StatementsTakingFromBelowGoWithTheirClauses) {
  // f(p) with locals x, y: the reached code stores y; rows 0..2 reached.
  const Ref<Code> code = functionWith(1, {"p", "x", "y"},
                                      {{OpCode::LOAD_CONST, 0}, {OpCode::STORE_FAST, 2}, {OpCode::LOAD_CONST, 0},
                                       {OpCode::RETURN_VALUE, 0}, {OpCode::STORE_FAST, 1}});
  // Only x is stored after the return. That makes y bound by reached code, while x is a local that
  // nothing reached binds. p is the one parameter.
  const ReachedRows reached(code->insts.cleaned());
  // e takes its value from the stack below the list; a takes nothing from there.
  const Expr e = emptyStack(), a = name("a");
  struct Row {
    std::string what;
    Body list;
    // The statements withoutRemnants keeps, in textual form, or nothing when it returns no list.
    std::vector<std::string> expected;
  };
  // In the unpacking row, the three-element unpack of e takes x, the nested pair (p, z) and y.
  // Only x is left, as a store of None. The store of x that follows the unpack's element stores is
  // not part of it and stays as written.
  const std::vector<Row> rows = {
      {"nothing takes from below: nothing to do", {ret(a), exprStmt(a)}, {"nothing"}},
      {"a return of a tuple's tail goes, what follows stays",
       {ret(tupleOf({itemOf(e), itemOf(a)})), exprStmt(a)},
       {"Expr (Name \"a\")"}},
      {"an if whose test takes goes with its else", {ifStmt(e, {ret(a)}), elseStmt({ret(a)}), ret(a)},
       {"Return (Name \"a\")"}},
      {"a try whose handler takes goes with its body",
       {tryStmt({assign(name("x"), a)}), typedExcept(a, {exprStmt(e)}), finallyStmt({pass()})},
       {"Assign False (Name \"x\") None"}},
      {"a clause that takes, at the head of the list, belongs to another list",
       {elseStmt({exprStmt(e)}), ret(a)},
       {"nothing"}},
      {"an unpacking goes with its element stores, nested ones too, and its locals stay bound",
       {assign(expr::TTuple{3}, e), pass(), assign(name("x"), dummy()), assign(expr::TTuple{2}, dummy()),
        assign(name("p"), dummy()), assign(name("z"), star()), assign(name("y"), dummy()), assign(name("x"), dummy())},
       {"Assign False (Name \"x\") None", "Assign False (Name \"x\") TDummy"}},
      {"the filler Pass statements of a dropped statement's values go with it",
       {pass(), ret(a), pass(), pass(), ret(e), pass()},
       {"Pass", "Return (Name \"a\")", "Pass"}},
      {"only locals that nothing reached binds keep a store: not a parameter, not y, not a global",
       {assign(name("p"), e), assign(name("y"), e), assignGlobal(name("G"), e), assign(name("x"), e),
        assign(attr(name("x"), "v"), e)},
       {"Assign False (Name \"x\") None"}},
      {"a delete binds too", {stmt::Del{name("x")}, exprStmt(e)}, {"Del (Name \"x\")"}},
      {"a for statement whose iterable takes leaves its target bound",
       {stmt::For{dummy(), e, {assign(name("x"), dummy()), exprStmt(a)}}},
       {"Assign False (Name \"x\") None"}},
  };
  // Every row runs against the same code object and reachability. Only the list differs.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(shownOrNothing(withoutRemnants(row.list, *code, reached)), row.expected);
  }
}

TEST(UnreachedRemnants, FunctionObjectsStayAsTheDroppedDefinitionsLeaveThem) {
  // Two locals and no parameters, and every instruction is reached, so h and k both count as
  // locals that nothing reached binds.
  const Ref<Code> code = functionWith(0, {"h", "k"}, {{OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}});
  const ReachedRows reached(code->insts.cleaned());
  const Expr e = emptyStack();
  const Expr lambda = function("f.<locals>.<lambda>");
  const Expr lambdaWithDefault = function("f.<locals>.<lambda>", defaults(name("G")));
  const Expr lambdaTakingDefault = function("f.<locals>.<lambda>", defaults(e));
  const Expr comprehension = function("f.<locals>.<listcomp>");
  const Expr def = function("f.<locals>.h", defaults(e));
  const Expr unstored = function("f.<locals>.g");
  const Body list = {
      ret(tupleOf({itemOf(e), itemOf(lambda), itemOf(lambdaWithDefault), itemOf(comprehension)})),
      exprStmt(expr::Call{lambdaTakingDefault, {itemOf(unstored)}}),
      assign(name("h"), def),
      assign(name("k"), tupleOf({itemOf(e), itemOf(function("f.<locals>.k"))})),
  };
  // Four statements go in. The tuple return alone leaves three lambda statements, which is why
  // five come out.
  auto kept = withoutRemnants(list, *code, reached);
  ASSERT_TRUE(kept);
  // The comprehension inside the tuple and the function g passed as an argument leave no statement
  // of their own.
  ASSERT_EQ(kept->size(), 5u);
  // The lambdas in order, each as it was where its parameter data takes nothing from below.
  EXPECT_EQ((*kept)[0], exprStmt(lambda));
  EXPECT_EQ((*kept)[1], exprStmt(lambdaWithDefault));
  // This third statement comes from the lambda called in the expression statement. Its default
  // took from below, so it is kept with empty parameter data.
  EXPECT_EQ((*kept)[2], exprStmt(function("f.<locals>.<lambda>")));
  // A function stored into a name stays that store (a def), without the parameter data that
  // takes; one stored nowhere, or into something else, leaves only the binding.
  EXPECT_EQ((*kept)[3], assign(name("h"), function("f.<locals>.h")));
  // k was stored a tuple holding a taking value, so only the binding of k to None is left.
  EXPECT_EQ((*kept)[4], assign(name("k"), none()));
}

// Blocks at the rows of a code object's instructions.
BlockP basicAt(const std::vector<Instruction>& all, std::size_t from, std::size_t to) {
  // Copies the instructions from index from up to, but not including, index to into one basic
  // block. The block's row is the first copied row, and its closing opcode is that of all[to - 1].
  // from must be below to, since part.front() needs at least one instruction.
  std::vector<Instruction> part(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to));
  const std::int64_t row = part.front().row;
  return BlockRecord{row, block::BBasic{std::move(part)}, all[to - 1].opcode, Target{target::TNone{}}, true};
}

TEST(UnreachedRemnants, TheBlockBuildersDropARemnantAndKeepTheStackAroundIt) {
  // return a; then the remnant of `return (x, y or z, b)`: load b, build, return.
  const Ops ops = {{OpCode::LOAD_NAME, 0}, {OpCode::RETURN_VALUE, 0}, {OpCode::LOAD_NAME, 1},
                   {OpCode::BUILD_TUPLE, 3}, {OpCode::RETURN_VALUE, 0}, {OpCode::LOAD_NAME, 2},
                   {OpCode::STORE_NAME, 2}};
  // Rows 0 and 2 hold return a. Rows 4 to 8 load b, build a three-element tuple and return it.
  // Only these two runs become blocks; the load and store of c are left out of both.
  const Ref<Code> code = Code{0, 0, 0, {"a", "b", "c"}, {}, {}, {}, {value::VNone{}}, InstructionList::ready(instructionsOf(ops))};
  const std::vector<Instruction>& all = code->insts.cleaned();
  DecompileScope scope;
  // The scope object lives for the whole test, around every build below.
  const Blocks blocks = {basicAt(all, 0, 2), basicAt(all, 2, 5)};
  // A loop's iterator below: the remnant takes none of it.
  auto built = buildBody(putStack(startBuild(code), {dummy()}), blocks);
  // The remnant run leaves no statement of its own in the result, only the Pass and the return of
  // a.
  EXPECT_EQ(shown(built.value), (std::vector<std::string>{"Pass", "Return (Name \"a\")"}));
  EXPECT_EQ(shown(getStack(built.state)), (std::vector<std::string>{"TDummy"}));

  // An unreached value that takes nothing from below (the arm of a test whose outcome is
  // fixed) is built as any other: its value goes on to the code after it.
  const Ops arm = {{OpCode::LOAD_NAME, 0}, {OpCode::RETURN_VALUE, 0}, {OpCode::LOAD_NAME, 1}};
  // Here row 4 loads b after the return at row 2, and nothing in the run takes from the stack
  // below it.
  const Ref<Code> armCode = Code{0, 0, 0, {"a", "b"}, {}, {}, {}, {value::VNone{}}, InstructionList::ready(instructionsOf(arm))};
  const std::vector<Instruction>& armAll = armCode->insts.cleaned();
  auto value = buildBody(startBuild(armCode), {basicAt(armAll, 0, 2), basicAt(armAll, 2, 3)});
  // Besides Pass and the return of a, a second Pass appears, and the loaded b stays on the stack
  // as the value that code after the run would receive.
  EXPECT_EQ(shown(value.value), (std::vector<std::string>{"Pass", "Return (Name \"a\")", "Pass"}));
  EXPECT_EQ(shown(getStack(value.state)), (std::vector<std::string>{"Name \"b\""}));

  // A run that cannot be built at all (the exit of a with statement whose entry went) goes
  // whole, and the local it stores stays bound.
  const Ops exit = {{OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}, {OpCode::STORE_FAST, 0},
                    {OpCode::WITH_CLEANUP_START, 0}, {OpCode::WITH_CLEANUP_FINISH, 0}, {OpCode::END_FINALLY, 0}};
  // STORE_FAST 0 stores into x, the code's only variable, right after the return. The with cleanup
  // opcodes that follow have no matching SETUP_WITH in this list.
  const Ref<Code> exitCode = functionWith(0, {"x"}, exit);
  const std::vector<Instruction>& exitAll = exitCode->insts.cleaned();
  auto gone = buildBody(startBuild(exitCode), {basicAt(exitAll, 0, 2), basicAt(exitAll, 2, 6)});
  // The whole run is dropped, but because x is a local nothing reached binds, a store of None into
  // x is kept for it.
  EXPECT_EQ(shown(gone.value), (std::vector<std::string>{"Pass", "Return None", "Assign False (Name \"x\") None"}));
  // Nothing from the dropped run is left behind on the stack.
  EXPECT_TRUE(getStack(gone.state).empty());
}

}  // namespace
}  // namespace quorvex
