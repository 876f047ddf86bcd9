// The block statement builders (with, for, try/except, try/finally, while) and the branch
// builder with its conditions, run on blocks made by hand; statements and stacks are
// compared in textual form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textual_form.h"
#include "statements/block_builder.h"
#include "statements/if_statement.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

// The names the instructions below refer to, by index.
enum N : std::int64_t { A, B, C, F, G, R, T, V };

// The name list is in the same order as enum N, so an argument of N::V refers to "v". The
// one-element list holding None is what LOAD_CONST 0 loads in the try/finally row below.
Ref<Code> tables() {
  return Code{0, 0, 0, {"a", "b", "c", "f", "g", "r", "t", "v"}, {}, {}, {}, {value::VNone{}}, InstructionList::ready({})};
}

// Wraps a block as a record at row 0 with a NOP opcode and no target, for rows where positions and
// jumps play no part. at() below builds the same record at a chosen row.
BlockP record(Block b) { return BlockRecord{0, std::move(b), OpCode::NOP, Target{target::TNone{}}, true}; }

// Turns (opcode, argument) pairs into a basic block at row 0. An empty list gives a block with no
// instructions, which the rows use for conditions that leave nothing.
BlockP basic(std::vector<std::pair<OpCode, std::int64_t>> ops) { return record(block::BBasic{instructionsOf(ops)}); }

// Common blocks: push a name, pop into an expression statement, store, return.
BlockP load(N n) { return basic({{OpCode::LOAD_NAME, n}}); }
// Pops the top of the stack into an expression statement. On an empty stack the expected output
// shows Expr TEmptyStack.
BlockP popTop() { return basic({{OpCode::POP_TOP, 0}}); }
// Stores the top into name n. With nothing pushed it assigns TEmptyStack; under a loop's
// placeholder it assigns TDummy.
BlockP store(N n) { return basic({{OpCode::STORE_NAME, n}}); }
// Load and return share one block, so the return's value comes from that block's own load.
BlockP returnOf(N n) { return basic({{OpCode::LOAD_NAME, n}, {OpCode::RETURN_VALUE, 0}}); }

// A condition whose test value is name n, as load(n) leaves it.
Cond cblock(N n) { return cond::CBlock{load(n)}; }
// A condition block built from any instructions, so stores before its final load show up as
// statements ahead of the test.
Cond basicCond(std::vector<std::pair<OpCode, std::int64_t>> ops) { return cond::CBlock{basic(std::move(ops))}; }
// A fixed true condition: it pushes Value Bool "True" and emits no statement.
Cond ctrue() { return cond::CTrue{}; }
// Negates another condition, which shows as Unary Not over that condition's value.
Cond cnot(Cond c) { return cond::CNot{std::move(c)}; }

// Renders the stack in the order getStack gives it. The expected lists read this as top first, so
// the result compares directly with Row::after.
std::vector<std::string> shownStack(const Build& state) {
  std::vector<std::string> out;
  for (const auto& e : getStack(state)) out.push_back(show(e));
  return out;
}

// One runRows case: the starting stack, the blocks to build, and the statements and stack expected
// afterwards, both in textual form.
struct Row {
  std::string what;
  std::vector<Expr> stack;  // top first
  Blocks blocks;
  std::vector<std::string> statements;
  std::vector<std::string> after;
};

// Every row starts from the same start state plus its own stack, so no row sees what an earlier
// one left. SCOPED_TRACE labels any failure with the row's description.
void runRows(const std::vector<Row>& rows) {
  const Build start = startBuild(tables());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // buildBody returns both the statements and the state after them; the two are checked
    // separately below.
    auto built = buildBody(putStack(start, row.stack), row.blocks);
    EXPECT_EQ(shown(built.value), row.statements);
    EXPECT_EQ(shownStack(built.state), row.after);
  }
}

// In the expected lists, a block that only pushes shows as a filler Pass. TDummy marks a value the
// builder pushes for a body to take, such as the with target or the for loop's item.
TEST(BlockBuilder, CompoundStatementsAndTheStackThroughThem) {
  const Expr x = name("x"), r = name("r");
  // Worked example, the first with row: x sits above r. x is popped into the With header and
  // TDummy is pushed; popTop turns TDummy into Expr TDummy, and r is left. In the try/except rows,
  // three TDummy sit above what the try body left, and a handler of four popTops takes them and
  // then r.
  runRows({
      {"no blocks", {x}, {}, {}, {"Name \"x\""}},
      {"basic blocks thread the stack", {}, {load(A), store(B)},
       {"Pass", "Assign False (Name \"b\") (Name \"a\")"}, {}},
      {"with: context popped, TDummy pushed for the body", {x, r}, {record(block::BWith{{popTop()}})},
       {"With (Name \"x\") Nothing [Expr TDummy]"}, {"Name \"r\""}},
      {"with on an empty stack", {}, {record(block::BWith{{store(V)}})},
       {"With TEmptyStack Nothing [Assign False (Name \"v\") TDummy]"}, {}},
      {"with with an empty body leaves TDummy for the next block", {x}, {record(block::BWith{{}}), store(V)},
       {"With (Name \"x\") Nothing []", "Assign False (Name \"v\") TDummy"}, {}},
      {"for: iterable popped, TDummy pushed for the body", {x, r}, {record(block::BFor{{store(V)}})},
       {"For TDummy (Name \"x\") [Assign False (Name \"v\") TDummy]"}, {"Name \"r\""}},
      {"for on an empty stack", {}, {record(block::BFor{{}})}, {"For TDummy TEmptyStack []"}, {"TDummy"}},
      {"loop body leaving a value hands it to the next block", {x}, {record(block::BFor{{popTop(), load(A)}}), store(V)},
       {"For TDummy (Name \"x\") [Expr TDummy,Pass]", "Assign False (Name \"v\") (Name \"a\")"}, {}},
      {"try/except: three TDummy above what the try body left", {}, {record(block::BExcept{{load(A)}, {}})},
       {"Try [Pass]", "Except Nothing []"}, {"TDummy", "TDummy", "TDummy", "Name \"a\""}},
      {"handler pops the placeholders", {r}, {record(block::BExcept{{}, {popTop(), popTop(), popTop(), popTop()}})},
       {"Try []", "Except Nothing [Expr TDummy,Expr TDummy,Expr TDummy,Expr (Name \"r\")]"}, {}},
      {"try/finally: the finally body starts with what the try body left", {}, {record(block::BFinally{{load(A)}, {popTop()}})},
       {"Try [Pass]", "Finally [Expr (Name \"a\")]"}, {}},
      {"while True", {x}, {record(block::BWhile{ctrue(), {popTop()}})},
       {"While (Value Bool \"True\") [Expr (Name \"x\")]"}, {}},
      {"while condition's statements stand once, before the loop", {},
       {record(block::BWhile{cond::CBlock{basic({{OpCode::LOAD_NAME, A}, {OpCode::STORE_NAME, V}, {OpCode::LOAD_NAME, V}})},
                             {store(T)}})},
       {"Pass", "Assign False (Name \"v\") (Name \"a\")", "Pass", "While (Name \"v\") [Assign False (Name \"t\") TEmptyStack]"},
       {}},
      {"while whose condition leaves nothing", {}, {record(block::BWhile{cond::CBlock{basic({})}, {popTop()}})},
       {"While TEmptyStack [Expr TEmptyStack]"}, {}},
  });
}

// A record at ROW (the else clauses below are found by rows).
BlockP at(std::int64_t row, Block b, OpCode op = OpCode::NOP, Target t = Target{target::TNone{}}) {
  // Same shape as record(), but at a given row, opcode and target. The else-clause rows rely on
  // these rows to find where an else clause ends.
  return BlockRecord{row, std::move(b), op, std::move(t), true};
}
BlockP basicAt(std::int64_t row, std::vector<std::pair<OpCode, std::int64_t>> ops) {
  // The row is also passed to instructionsOf, so the instructions carry the same row as their
  // record.
  return at(row, block::BBasic{instructionsOf(ops, row)});
}
// The cleaned SETUP_LOOP block of a loop whose exit row is EXIT.
BlockP setupLoop(std::int64_t row, std::int64_t exit) {
  // The target's first row is row + 2, where the loop record sits in the rows below; its second
  // row is the exit. With setupLoop(0, 30), records after the loop and before row 30 become its
  // else clause, and a record at row 30 follows the loop.
  return at(row, block::BBasic{{}}, OpCode::SETUP_LOOP, Target{target::TBranch{row + 2, exit}});
}
// A block holding only BREAK_LOOP, which shows as Break.
BlockP breakAt(std::int64_t row) { return basicAt(row, {{OpCode::BREAK_LOOP, 0}}); }
// A load then a pop, which shows as a Pass followed by Expr of the name.
BlockP exprAt(std::int64_t row, N n) { return basicAt(row, {{OpCode::LOAD_NAME, n}, {OpCode::POP_TOP, 0}}); }
// Pops the three placeholders a try/except pushes, so a handler made of this block hands on the
// stack the try body left.
BlockP handlerOfThree() { return basic({{OpCode::POP_TOP, 0}, {OpCode::POP_TOP, 0}, {OpCode::POP_TOP, 0}}); }

// The else clause runs from the record after the statement up to, but not including, the record at
// its end row. Example: BExcept with end row 20 takes exprAt(10, G) into Else and leaves
// exprAt(20, T) after it. kElseToEnd takes every later record instead.
TEST(BlockBuilder, ElseClausesOfTryStatementsAndOfLoops) {
  const Expr x = name("x");
  // What handlerOfThree yields: one Expr TDummy per placeholder popped.
  const std::string handled = "Except Nothing [Expr TDummy,Expr TDummy,Expr TDummy]";
  // The statement exprAt yields for G and for T; in the expected lists each comes after its load's
  // Pass.
  const std::string g = "Expr (Name \"g\")", t = "Expr (Name \"t\")";
  const std::string whileBreaks = "While (Name \"a\") [Break]";
  // The for/else row has no record at exit row 30, so exprAt(12, G) ends inside the Else, and b
  // from row 2 becomes the For's iterable. The return rows show a RETURN_VALUE record followed by
  // a JUMP_FORWARD or LOAD_CONST record at row 8 being placed as the If's Else. Without that
  // record, the return stays flat after an empty Else. An else of only a load (last row) adds no
  // Else, and Name g stays on the stack.
  runRows({
      {"try/except/else: the records up to the else's end row", {},
       {at(2, block::BExcept{{}, {handlerOfThree()}, 20}), exprAt(10, G), exprAt(20, T)},
       {"Try []", handled, "Else [Pass," + g + "]", "Pass", t}, {}},
      {"try/except/else whose handlers jump back to a loop head: all records after it", {},
       {at(2, block::BExcept{{}, {handlerOfThree()}, block::BExcept::kElseToEnd}), exprAt(10, G), exprAt(20, T)},
       {"Try []", handled, "Else [Pass," + g + ",Pass," + t + "]"}, {}},
      {"try/except without else: what follows is unconditional", {},
       {at(2, block::BExcept{{}, {handlerOfThree()}}), exprAt(10, G)}, {"Try []", handled, "Pass", g}, {}},
      {"while/else whose body breaks out", {},
       {setupLoop(0, 30), at(2, block::BWhile{cblock(A), {breakAt(6)}}), exprAt(10, G), exprAt(30, T)},
       {"Pass", whileBreaks, "Else [Pass," + g + "]", "Pass", t}, {}},
      {"for/else whose body breaks out; the iterable and FOR_ITER records come between", {},
       {setupLoop(0, 30), basicAt(2, {{OpCode::LOAD_NAME, B}}), at(4, block::BBasic{{}}, OpCode::FOR_ITER),
        at(6, block::BFor{{basicAt(6, {{OpCode::STORE_NAME, V}, {OpCode::BREAK_LOOP, 0}})}}), exprAt(12, G)},
       {"Pass", "For TDummy (Name \"b\") [Assign False (Name \"v\") TDummy,Break]", "Else [Pass," + g + "]"}, {}},
      {"a loop that never breaks out: the else code the byte-code has stays an else clause (it always runs, as "
       "the clause does without a break)",
       {x},
       {setupLoop(0, 30), at(2, block::BWhile{cblock(A), {exprAt(6, C)}}), exprAt(10, G)},
       {"Pass", "While (Name \"a\") [Pass,Expr (Name \"c\")]", "Else [Pass," + g + "]"}, {"Name \"x\""}},
      {"a break inside a nested loop leaves that loop only; the else clause is the outer loop's", {},
       {setupLoop(0, 30), at(2, block::BWhile{cblock(A), {at(6, block::BFor{{breakAt(6)}})}}), exprAt(10, G)},
       {"Pass", "While (Name \"a\") [For TDummy TEmptyStack [Break]]", "Else [Pass," + g + "]"}, {"TDummy"}},
      {"try body ending in a return whose POP_BLOCK survived (a block the clean-up emptied): the if before it "
       "keeps its else arm",
       {},
       {record(block::BExcept{{record(block::BIf{false, cblock(A), {returnOf(B)}, {}}),
                               at(4, block::BBasic{instructionsOf({{OpCode::LOAD_NAME, C}, {OpCode::RETURN_VALUE, 0}}, 4)},
                                  OpCode::RETURN_VALUE),
                               at(8, block::BBasic{{}}, OpCode::JUMP_FORWARD)},
                              {}})},
       {"Try [Pass,If (Name \"a\") [Pass,Return (Name \"b\")],Else [Pass,Return (Name \"c\")]]", "Except Nothing []"},
       {"TDummy", "TDummy", "TDummy"}},
      {"an if arm (a handler's clause) ending the same way, before its POP_EXCEPT and exit jump", {},
       {record(block::BIf{false, cblock(A),
                          {record(block::BIf{false, cblock(B), {returnOf(C)}, {}}),
                           at(4, block::BBasic{instructionsOf({{OpCode::LOAD_NAME, G}, {OpCode::RETURN_VALUE, 0}}, 4)},
                              OpCode::RETURN_VALUE),
                           at(8, block::BBasic{{}}, OpCode::JUMP_FORWARD)},
                          {}})},
       {"Pass", "If (Name \"a\") [Pass,If (Name \"b\") [Pass,Return (Name \"c\")],Else [Pass,Return (Name \"g\")]]",
        "Else []"},
       {}},
      {"try/finally body: its POP_BLOCK block keeps the LOAD_CONST of the None the finally code starts with", {},
       {record(block::BFinally{{record(block::BIf{false, cblock(A), {returnOf(B)}, {}}),
                                at(4, block::BBasic{instructionsOf({{OpCode::LOAD_NAME, C}, {OpCode::RETURN_VALUE, 0}}, 4)},
                                   OpCode::RETURN_VALUE),
                                at(8, block::BBasic{instructionsOf({{OpCode::LOAD_CONST, 0}}, 8)}, OpCode::LOAD_CONST)},
                               {}})},
       {"Try [Pass,If (Name \"a\") [Pass,Return (Name \"b\")],Else [Pass,Return (Name \"c\")],Pass]", "Finally []"},
       {"None"}},
      {"try body ending in a return with nothing after it: the code after the if stays flat", {},
       {record(block::BExcept{{record(block::BIf{false, cblock(A), {returnOf(B)}, {}}),
                               at(4, block::BBasic{instructionsOf({{OpCode::LOAD_NAME, C}, {OpCode::RETURN_VALUE, 0}}, 4)},
                                  OpCode::RETURN_VALUE)},
                              {}})},
       {"Try [Pass,If (Name \"a\") [Pass,Return (Name \"b\")],Else [],Pass,Return (Name \"c\")]", "Except Nothing []"},
       {"TDummy", "TDummy", "TDummy"}},
      {"no SETUP_LOOP block before the loop: no else", {},
       {at(2, block::BWhile{cblock(A), {breakAt(6)}}), exprAt(10, G)}, {"Pass", whileBreaks, "Pass", g}, {}},
      {"an else clause of nothing but Pass adds no Else", {},
       {setupLoop(0, 30), at(2, block::BWhile{cblock(A), {breakAt(6)}}), basicAt(10, {{OpCode::LOAD_NAME, G}}),
        exprAt(30, T)},
       {"Pass", whileBreaks, "Pass", "Pass", t}, {"Name \"g\""}},
  });
}

// The code object's list for the passes goes without the filler Pass statements, at any depth,
// except in a list whose else arms are placed as it is built (the placing reads them there).
TEST(BlockBuilder, CodeBodyGoesWithoutFillers) {
  // The same helpers as the previous test. Here results go through buildCodeBody, which yields
  // statements only.
  const Expr x = name("x");
  const std::string handled = "Except Nothing [Expr TDummy,Expr TDummy,Expr TDummy]";
  const std::string g = "Expr (Name \"g\")", t = "Expr (Name \"t\")";
  const std::string whileBreaks = "While (Name \"a\") [Break]";
  // Like Row but without the stack after, since buildCodeBody returns the body alone.
  struct CodeRow {
    std::string what;
    std::vector<Expr> stack;  // top first
    Blocks blocks;
    std::vector<std::string> statements;
  };
  // These are the earlier rows with fillers dropped; load(A), load(B) yields no statement at all.
  // In the conditional row, R stays below the branch and the store takes the Conditional. In the
  // last row the Try keeps its Pass fillers while load(G)'s filler goes, and the four popTops take
  // three placeholders and then g.
  const std::vector<CodeRow> rows = {
      {"basic blocks", {}, {load(A), store(B)}, {"Assign False (Name \"b\") (Name \"a\")"}},
      {"only expression steps", {}, {load(A), load(B)}, {}},
      {"a loop body leaving a value for the next block", {x}, {record(block::BFor{{popTop(), load(A)}}), store(V)},
       {"For TDummy (Name \"x\") [Expr TDummy]", "Assign False (Name \"v\") (Name \"a\")"}},
      {"the statements of a while condition", {},
       {record(block::BWhile{cond::CBlock{basic({{OpCode::LOAD_NAME, A}, {OpCode::STORE_NAME, V}, {OpCode::LOAD_NAME, V}})},
                             {store(T)}})},
       {"Assign False (Name \"v\") (Name \"a\")", "While (Name \"v\") [Assign False (Name \"t\") TEmptyStack]"}},
      {"a compound while condition", {},
       {record(block::BWhile{cond::CAnd{cblock(A), basicCond({{OpCode::LOAD_NAME, B}, {OpCode::STORE_NAME, V}, {OpCode::LOAD_NAME, V}})},
                             {store(T)}})},
       {"Assign False (Name \"v\") (Name \"b\")",
        "While (Binary False BoolAnd (Name \"a\") (Name \"v\")) [Assign False (Name \"t\") TEmptyStack]"}},
      {"try/except/else", {}, {at(2, block::BExcept{{}, {handlerOfThree()}, 20}), exprAt(10, G), exprAt(20, T)},
       {"Try []", handled, "Else [" + g + "]", t}},
      {"an else clause of nothing but expression steps adds nothing", {},
       {setupLoop(0, 30), at(2, block::BWhile{cblock(A), {breakAt(6)}}), basicAt(10, {{OpCode::LOAD_NAME, G}}),
        exprAt(30, T)},
       {whileBreaks, t}},
      {"a conditional expression", {},
       {load(R), record(block::BIf{false, cblock(A), {load(B)}, {load(C)}}), store(V)},
       {"Assign False (Name \"v\") (Conditianal (Name \"a\") (Name \"b\") (Name \"c\"))"}},
      {"an if statement; an arm of expression steps only is empty", {},
       {record(block::BIf{false, cblock(A), {basic({{OpCode::LOAD_NAME, F}, {OpCode::POP_TOP, 0}})}, {load(C)}})},
       {"If (Name \"a\") [Expr (Name \"f\")]", "Else []"}},
      {"a keeping branch", {}, {record(block::BIf{true, cblock(A), {returnOf(R)}, {store(V), popTop()}})},
       {"Return (Binary False BoolAnd (Name \"a\") (Name \"r\"))"}},
      {"a try body whose else arms are placed keeps its fillers, the list around it does not", {},
       {load(G),
        record(block::BExcept{{record(block::BIf{false, cblock(A), {returnOf(B)}, {}}),
                               at(4, block::BBasic{instructionsOf({{OpCode::LOAD_NAME, C}, {OpCode::RETURN_VALUE, 0}}, 4)},
                                  OpCode::RETURN_VALUE),
                               at(8, block::BBasic{{}}, OpCode::JUMP_FORWARD)},
                              {}}),
        popTop(), popTop(), popTop(), popTop()},
       {"Try [Pass,If (Name \"a\") [Pass,Return (Name \"b\")],Else [Pass,Return (Name \"c\")]]", "Except Nothing []",
        "Expr TDummy", "Expr TDummy", "Expr TDummy", "Expr (Name \"g\")"}},
  };
  // Each row is built from a fresh startBuild with its own stack.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(shown(buildCodeBody(putStack(startBuild(tables()), row.stack), row.blocks)), row.statements);
  }
}

// No stack is given, so the first pop finds nothing and shows TEmptyStack. An empty block list
// yields an empty Body.
TEST(BlockBuilder, BuildStatementsStartsFromAnEmptyStack) {
  EXPECT_EQ(buildStatements(tables(), {}), Body{});
  EXPECT_EQ(shown(buildStatements(tables(), {popTop()})), std::vector<std::string>{"Expr TEmptyStack"});
}

// buildCondition returns the statements a condition emits, and leaves its test value on top of
// whatever the stack held.
TEST(Conditions, ValueLeftOnTheStack) {
  // One case: the condition, the stack before, and the statements and stack expected after, top
  // first.
  struct CondRow {
    std::string what;
    Cond condition;
    std::vector<Expr> stack;
    std::vector<std::string> statements;
    std::vector<std::string> after;
  };
  const Expr r = name("r");
  // In the CAnd row the right side runs without the left value on the stack, so its POP_TOP takes
  // r, seen as Expr (Name "r"); the result combines a and b, and r is gone. With statements on
  // both sides, the left side's come first.
  const std::vector<CondRow> rows = {
      {"CTrue", ctrue(), {r}, {}, {"Value Bool \"True\"", "Name \"r\""}},
      {"CNot over nothing", cnot(cond::CBlock{basic({})}), {}, {}, {"Unary Not TEmptyStack"}},
      {"CNot", cnot(cblock(A)), {r}, {"Pass"}, {"Unary Not (Name \"a\")", "Name \"r\""}},
      {"CAnd: left first, right on the stack without the left value",
       cond::CAnd{cblock(A), basicCond({{OpCode::POP_TOP, 0}, {OpCode::LOAD_NAME, B}})}, {r}, {"Pass", "Expr (Name \"r\")", "Pass"},
       {"Binary False BoolAnd (Name \"a\") (Name \"b\")"}},
      {"COr of a negation", cond::COr{cnot(cblock(A)), cblock(B)}, {r}, {"Pass", "Pass"},
       {"Binary False BoolOr (Unary Not (Name \"a\")) (Name \"b\")", "Name \"r\""}},
      {"CAnd whose right side leaves nothing", cond::CAnd{cblock(A), cond::CBlock{basic({})}}, {}, {"Pass"},
       {"Binary False BoolAnd (Name \"a\") TEmptyStack"}},
      {"statements of both sides, left first", cond::CAnd{cond::CBlock{basic({{OpCode::LOAD_NAME, A}, {OpCode::STORE_NAME, V}, {OpCode::LOAD_NAME, V}})},
                                                             cond::CBlock{basic({{OpCode::LOAD_NAME, B}, {OpCode::STORE_NAME, T}, {OpCode::LOAD_NAME, T}})}},
       {r}, {"Pass", "Assign False (Name \"v\") (Name \"a\")", "Pass", "Pass", "Assign False (Name \"t\") (Name \"b\")", "Pass"},
       {"Binary False BoolAnd (Name \"v\") (Name \"t\")", "Name \"r\""}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Each condition is built from a fresh state holding only that row's stack.
    auto built = buildCondition(putStack(startBuild(tables()), row.stack), row.condition);
    EXPECT_EQ(shown(built.value), row.statements);
    EXPECT_EQ(shownStack(built.state), row.after);
  }
}

// ifStatement takes the keep flag, the condition, the fall-through arm and the jump arm. In these
// rows, keep true yields an and/or value or a Return of one. Keep false yields a conditional
// expression, a Return of one, or an If with an Else.
TEST(IfStatement, RulesForBothKindsOfBranch) {
  // One branch case: keep flag, condition, the two arms, the stack before, and the expected
  // statements and stack after.
  struct IfRow {
    std::string what;
    bool keep;
    Cond condition;
    Blocks fall;
    Blocks jump;
    std::vector<Expr> stack;
    std::vector<std::string> statements;
    std::vector<std::string> after;
  };
  const Expr r = name("r");
  // Example "a and b": condition a and a fall arm pushing b give BoolAnd(a, b) above r, with only
  // the condition's Pass emitted. A negated test comes back as BoolOr over a. A conditional
  // expression needs each arm to leave exactly one value; otherwise the result is an If, and the
  // stack below is kept.
  const std::vector<IfRow> rows = {
      {"K2: a and b", true, cblock(A), {load(B)}, {}, {r}, {"Pass"},
       {"Binary False BoolAnd (Name \"a\") (Name \"b\")", "Name \"r\""}},
      {"K2: a or b arrives as not a", true, cnot(cblock(A)), {load(B)}, {}, {r}, {"Pass"},
       {"Binary False BoolOr (Name \"a\") (Name \"b\")", "Name \"r\""}},
      {"K2: another unary stays the left operand of and", true,
       cond::CBlock{basic({{OpCode::LOAD_NAME, A}, {OpCode::UNARY_NEGATIVE, 0}})}, {load(B)}, {}, {},
       {"Pass", "Pass"}, {"Binary False BoolAnd (Unary Negative (Name \"a\")) (Name \"b\")"}},
      {"K2: the jump arm starts with the value back on the stack but is discarded", true, cblock(A), {load(B)},
       {store(V)}, {r}, {"Pass"}, {"Binary False BoolAnd (Name \"a\") (Name \"b\")", "Name \"r\""}},
      {"K1: return of a and r; the jump arm leaves no statement", true, cblock(A), {returnOf(R)}, {store(V), popTop()}, {},
       {"Pass", "Return (Binary False BoolAnd (Name \"a\") (Name \"r\"))"}, {}},
      {"F2: b if a else c", false, cblock(A), {load(B)}, {load(C)}, {r}, {"Pass"},
       {"Conditianal (Name \"a\") (Name \"b\") (Name \"c\")", "Name \"r\""}},
      // A conditional expression's arms leave a value each; arms that leave none are an if
      // statement with empty bodies (which keeps the test), not a value made of the stack below.
      {"arms without blocks are an if statement", false, cblock(A), {}, {}, {}, {"Pass", "If (Name \"a\") []", "Else []"},
       {}},
      {"... also over a loop's placeholder", false, cblock(A), {}, {}, {expr::TDummy{}},
       {"Pass", "If (Name \"a\") []", "Else []"}, {"TDummy"}},
      {"... and over the list a comprehension's body adds to", false, cblock(A), {}, {},
       {expr::Collection{Collection::List, {}}}, {"Pass", "If (Name \"a\") []", "Else []"}, {"Collection List []"}},
      {"... and over the None a try body hands its finally clause", false, cblock(A), {}, {}, {expr::None{}},
       {"Pass", "If (Name \"a\") []", "Else []"}, {"None"}},
      {"one arm that pushes beside an arm without blocks is no value: an if statement", false, cblock(A), {}, {load(C)},
       {r}, {"Pass", "If (Name \"a\") []", "Else [Pass]"}, {"Name \"r\""}},
      {"F1: return of a conditional expression", false, cblock(A), {returnOf(B)}, {returnOf(C)}, {r},
       {"Pass", "Return (Conditianal (Name \"a\") (Name \"b\") (Name \"c\"))"}, {"Name \"r\""}},
      {"F3: return in one arm, nothing in the other", false, cblock(A), {returnOf(B)}, {}, {},
       {"Pass", "If (Name \"a\") [Pass,Return (Name \"b\")]", "Else []"}, {}},
      {"F3: a statement before the jump arm's return", false, cblock(A), {returnOf(B)},
       {basic({{OpCode::LOAD_NAME, G}, {OpCode::POP_TOP, 0}}), returnOf(C)}, {},
       {"Pass", "If (Name \"a\") [Pass,Return (Name \"b\")]", "Else [Pass,Expr (Name \"g\"),Pass,Return (Name \"c\")]"}, {}},
      {"F3: Pass statements stay in the arms", false, cblock(A), {basic({{OpCode::LOAD_NAME, F}, {OpCode::POP_TOP, 0}})},
       {load(C)}, {}, {"Pass", "If (Name \"a\") [Pass,Expr (Name \"f\")]", "Else [Pass]"}, {}},
      {"F3: a condition that leaves nothing", false, cond::CBlock{basic({})}, {store(V)}, {}, {},
       {"If TEmptyStack [Assign False (Name \"v\") TEmptyStack]", "Else []"}, {}},
      {"a store in the condition block comes before the If", false,
       cond::CBlock{basic({{OpCode::LOAD_NAME, A}, {OpCode::STORE_NAME, V}, {OpCode::LOAD_NAME, V}})}, {store(T)}, {}, {r},
       {"Pass", "Assign False (Name \"v\") (Name \"a\")", "Pass", "If (Name \"v\") [Assign False (Name \"t\") (Name \"r\")]",
        "Else []"},
       {"Name \"r\""}},
      {"an arm that leaves two values is no arm of an expression; they do not reach the next block", false, cblock(A),
       {basic({{OpCode::LOAD_NAME, B}, {OpCode::LOAD_NAME, C}})}, {basic({{OpCode::LOAD_NAME, F}})}, {r},
       {"Pass", "If (Name \"a\") [Pass,Pass]", "Else [Pass]"}, {"Name \"r\""}},
      {"F3 keeps R whatever the arms left", false, cblock(A), {basic({{OpCode::LOAD_NAME, B}, {OpCode::STORE_NAME, V}, {OpCode::LOAD_NAME, C}})},
       {}, {r}, {"Pass", "If (Name \"a\") [Pass,Assign False (Name \"v\") (Name \"b\"),Pass]", "Else []"}, {"Name \"r\""}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Each branch is built from a fresh state holding that row's stack.
    auto built = ifStatement(putStack(startBuild(tables()), row.stack), row.keep, row.condition, row.fall, row.jump);
    EXPECT_EQ(shown(built.value), row.statements);
    EXPECT_EQ(shownStack(built.state), row.after);
  }
}

// An and/or operand is an expression: statements in its arm (besides its final return) would be
// lost from the output, so such an arm is refused instead.
TEST(IfStatement, AndOrOperandThatMakesStatementsIsRefused) {
  // Only the fall arm varies; each row is built with keep true over r and is expected to throw.
  struct FailRow {
    std::string what;
    Blocks fall;
  };
  const std::vector<FailRow> rows = {
      {"a statement before the return", {basic({{OpCode::LOAD_NAME, F}, {OpCode::POP_TOP, 0}}), returnOf(R)}},
      {"a statement before the value", {store(V), load(B)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Starting as "no failure" means a build that does not throw fails the comparison instead of
    // passing.
    std::string message = "no failure";
    try {
      // The fall arm's store or expression statement makes the and/or operand emit statements,
      // which ifStatement refuses.
      ifStatement(putStack(startBuild(tables()), {name("r")}), true, cblock(A), row.fall, {});
    } catch (const Failure& failure) {
      message = failure.message();
    }
    EXPECT_EQ(message, "keepBranch: An and/or operand makes statements.");
  }
}

// Arms that meet at once (a test whose outcome is fixed, `x or True`) while a value is being
// built: as a statement before the value, the test would come before what the value computed
// first, so the branch is refused.
TEST(IfStatement, TestWithAFixedOutcomeInsideAValueIsRefused) {
  // Only the stack below the branch varies; both arms are empty and keep is false.
  struct FailRow {
    std::string what;
    std::vector<Expr> stack;
  };
  // An empty list, TDummy or None alone below the same branch succeed in the IfStatement rows. A
  // list with an element, or two values, below it make the branch fail.
  const std::vector<FailRow> rows = {
      {"a value below", {name("r")}},
      {"a list with an element below", {expr::Collection{Collection::List, {item::Item{name("r")}}}}},
      {"two values below, the lower one a comprehension's list", {name("r"), expr::Collection{Collection::List, {}}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::string message = "no failure";
    try {
      // Both arms empty with keep false is the shape of a test whose arms meet at once.
      ifStatement(putStack(startBuild(tables()), row.stack), false, cblock(A), {}, {});
    } catch (const Failure& failure) {
      message = failure.message();
    }
    EXPECT_EQ(message, "popBranch: A test with a fixed outcome inside a value could not be rebuilt.");
  }
}

// buildBlocks returns one body per block, so three blocks give three entries. The store in the
// third takes the conditional, and r, pushed by the first, stays on the stack.
TEST(IfStatement, ReachedThroughBuildBlock) {
  auto built = buildBlocks(startBuild(tables()),
                           {load(R), record(block::BIf{false, cblock(A), {load(B)}, {load(C)}}), store(V)});
  // The ASSERT stops the test before value[2] is read if fewer bodies came back.
  ASSERT_EQ(built.value.size(), 3u);
  EXPECT_EQ(shown(built.value[2]),
            std::vector<std::string>{"Assign False (Name \"v\") (Conditianal (Name \"a\") (Name \"b\") (Name \"c\"))"});
  EXPECT_EQ(shownStack(built.state), std::vector<std::string>{"Name \"r\""});
}

}  // namespace
}  // namespace quorvex
