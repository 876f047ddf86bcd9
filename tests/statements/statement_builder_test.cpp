// The opcode statement builder: one statement per instruction, the stack effect of each
// statement opcode, the fall-through to the expression builder, and the builder's failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/failure.h"
#include "common/textual_form.h"
#include "statements/assign_tuples.h"
#include "statements/statement_builder.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

// One instruction of a test block: its opcode and its argument, which stays zero when a row writes
// only the opcode, as in {OpCode::POP_TOP}.
struct Op {
  OpCode opcode;
  std::int64_t argument = 0;
};

// Turns the ops into Instructions in list order, giving each one the running value of row as its
// first field.
std::vector<Instruction> instructionsOf(const std::vector<Op>& ops) {
  std::vector<Instruction> out;
  std::int64_t row = 0;
  for (const auto& op : ops) {
    out.push_back(Instruction{row, op.opcode, op.argument});
    // Row steps by two, so the first, second and third ops get 0, 2 and 4.
    row += 2;
  }
  return out;
}

// The code object the rows below look names up in.
Ref<Code> tables() {
  // Names n0 and n1, variable v0, cell c0, free variable f0 and the single constant int 7. The
  // rows below rely on these counts: STORE_DEREF 0 is c0 and 1 is f0, and name index 2 is the
  // first one out of range.
  return Code{0,
              0,
              0,
              {"n0", "n1"},
              {"v0"},
              {"c0"},
              {"f0"},
              {value::VBasic{"int", "7"}},
              InstructionList::ready({})};
}

// One case of the statement test: the ops run on a given starting stack, with one expected
// statement per op, each in its shown form.
struct Row {
  std::string what;
  std::vector<Op> ops;
  // {x, r} means x on top of r, so the first entry is what the first pop takes.
  std::vector<Expr> stack;  // top first
  std::vector<std::string> statements;
  // The stack left after the last op, also top first, in shown form.
  std::vector<std::string> after;  // top first
};

TEST(StatementBuilder, StatementOpcodesAndTheirStackEffects) {
  const Expr x = name("x"), y = name("y"), z = name("z"), r = name("r");
  // An operand that is missing shows as TEmptyStack rather than causing a failure. STORE_SUBSCR on
  // {x, y, z, r} takes x as the index, y as the container and z as the value, and leaves r. For
  // UNPACK_EX the low byte counts the targets before the star and the high byte those after it:
  // 513 = 2·256 + 1 gives one before and two after, so TTuple 4 with TStar second.
  const std::vector<Row> rows = {
      {"empty list", {}, {x}, {}, {"Name \"x\""}},
      {"POP_TOP", {{OpCode::POP_TOP}}, {x, r}, {"Expr (Name \"x\")"}, {"Name \"r\""}},
      {"POP_TOP on empty", {{OpCode::POP_TOP}}, {}, {"Expr TEmptyStack"}, {}},
      {"STORE_SUBSCR", {{OpCode::STORE_SUBSCR}}, {x, y, z, r},
       {"Assign False (Index (Name \"y\") (Name \"x\")) (Name \"z\")"}, {"Name \"r\""}},
      {"STORE_SUBSCR short of z", {{OpCode::STORE_SUBSCR}}, {x, y},
       {"Assign False (Index (Name \"y\") (Name \"x\")) TEmptyStack"}, {}},
      {"STORE_SUBSCR with x only", {{OpCode::STORE_SUBSCR}}, {x},
       {"Assign False (Index TEmptyStack (Name \"x\")) TEmptyStack"}, {}},
      {"DELETE_SUBSCR", {{OpCode::DELETE_SUBSCR}}, {x, y, r}, {"Del (Index (Name \"y\") (Name \"x\"))"}, {"Name \"r\""}},
      {"BREAK_LOOP", {{OpCode::BREAK_LOOP}}, {x}, {"Break"}, {"Name \"x\""}},
      {"CONTINUE_LOOP ignores its argument", {{OpCode::CONTINUE_LOOP, 40}}, {x}, {"Continue"}, {"Name \"x\""}},
      {"RETURN_VALUE", {{OpCode::RETURN_VALUE}}, {x, r}, {"Return (Name \"x\")"}, {"Name \"r\""}},
      {"STORE_NAME", {{OpCode::STORE_NAME, 1}}, {x, r}, {"Assign False (Name \"n1\") (Name \"x\")"}, {"Name \"r\""}},
      {"DELETE_NAME", {{OpCode::DELETE_NAME, 0}}, {x}, {"Del (Name \"n0\")"}, {"Name \"x\""}},
      {"DELETE_GLOBAL", {{OpCode::DELETE_GLOBAL, 1}}, {x}, {"Del (Name \"n1\")"}, {"Name \"x\""}},
      {"STORE_ATTR", {{OpCode::STORE_ATTR, 0}}, {x, y, r},
       {"Assign False (Attr (Name \"x\") \"n0\") (Name \"y\")"}, {"Name \"r\""}},
      {"DELETE_ATTR", {{OpCode::DELETE_ATTR, 1}}, {x, r}, {"Del (Attr (Name \"x\") \"n1\")"}, {"Name \"r\""}},
      {"STORE_GLOBAL sets the flag", {{OpCode::STORE_GLOBAL, 0}}, {x}, {"Assign True (Name \"n0\") (Name \"x\")"}, {}},
      {"STORE_FAST", {{OpCode::STORE_FAST, 0}}, {x}, {"Assign False (Name \"v0\") (Name \"x\")"}, {}},
      {"DELETE_FAST", {{OpCode::DELETE_FAST, 0}}, {x}, {"Del (Name \"v0\")"}, {"Name \"x\""}},
      {"STORE_DEREF in cell", {{OpCode::STORE_DEREF, 0}}, {x}, {"Assign False (Name \"c0\") (Name \"x\")"}, {}},
      {"STORE_DEREF past the cells names a free variable", {{OpCode::STORE_DEREF, 1}}, {x},
       {"Assign False (Name \"f0\") (Name \"x\")"}, {}},
      {"DELETE_DEREF", {{OpCode::DELETE_DEREF, 1}}, {x}, {"Del (Name \"f0\")"}, {"Name \"x\""}},
      {"RAISE_VARARGS 0", {{OpCode::RAISE_VARARGS, 0}}, {x}, {"Raise Nothing"}, {"Name \"x\""}},
      {"RAISE_VARARGS 1", {{OpCode::RAISE_VARARGS, 1}}, {x, r}, {"Raise (Just (Name \"x\"))"}, {"Name \"r\""}},
      {"RAISE_VARARGS 2 raises the exception below from the cause on top", {{OpCode::RAISE_VARARGS, 2}}, {x, y, r},
       {"RaiseFrom (Name \"y\") (Name \"x\")"}, {"Name \"r\""}},
      {"RAISE_VARARGS 2 on one value", {{OpCode::RAISE_VARARGS, 2}}, {x}, {"RaiseFrom TEmptyStack (Name \"x\")"}, {}},
      {"RAISE_VARARGS 2 on an empty stack", {{OpCode::RAISE_VARARGS, 2}}, {}, {"RaiseFrom TEmptyStack TEmptyStack"}, {}},
      {"LIST_APPEND keeps the collection", {{OpCode::LIST_APPEND, 2}}, {x, r}, {"TAppend List (Item (Name \"x\"))"},
       {"Name \"r\""}},
      {"SET_ADD", {{OpCode::SET_ADD, 2}}, {x, r}, {"TAppend Set (Item (Name \"x\"))"}, {"Name \"r\""}},
      {"MAP_ADD: x is the key, y the value", {{OpCode::MAP_ADD, 2}}, {x, y, r},
       {"TAppend Dict (Mapping (Name \"x\") (Name \"y\"))"}, {"Name \"r\""}},
      {"MAP_ADD with x only", {{OpCode::MAP_ADD, 2}}, {x}, {"TAppend Dict (Mapping (Name \"x\") TEmptyStack)"}, {}},
      {"IMPORT_STAR", {{OpCode::IMPORT_STAR}}, {module("m.n"), r}, {"Import \"m.n\" [(\"*\",\"*\")]"}, {"Name \"r\""}},
      {"UNPACK_SEQUENCE 3", {{OpCode::UNPACK_SEQUENCE, 3}}, {x, r}, {"Assign False (TTuple 3) (Name \"x\")"},
       {"TDummy", "TDummy", "TDummy", "Name \"r\""}},
      {"UNPACK_SEQUENCE on empty", {{OpCode::UNPACK_SEQUENCE, 3}}, {}, {"Assign False (TTuple 3) TEmptyStack"},
       {"TDummy", "TDummy", "TDummy"}},
      {"UNPACK_SEQUENCE 0", {{OpCode::UNPACK_SEQUENCE, 0}}, {x, r}, {"Assign False (TTuple 0) (Name \"x\")"},
       {"Name \"r\""}},
      {"UNPACK_EX 1: a, *b", {{OpCode::UNPACK_EX, 1}}, {x}, {"Assign False (TTuple 2) (Name \"x\")"},
       {"TDummy", "TStar"}},
      {"UNPACK_EX 256: *a, b", {{OpCode::UNPACK_EX, 256}}, {x}, {"Assign False (TTuple 2) (Name \"x\")"},
       {"TStar", "TDummy"}},
      {"UNPACK_EX 0: *a", {{OpCode::UNPACK_EX, 0}}, {x, r}, {"Assign False (TTuple 1) (Name \"x\")"},
       {"TStar", "Name \"r\""}},
      {"UNPACK_EX 513: a, *b, c, d", {{OpCode::UNPACK_EX, 513}}, {x}, {"Assign False (TTuple 4) (Name \"x\")"},
       {"TDummy", "TStar", "TDummy", "TDummy"}},
      {"other opcodes go to the expression builder and stand as Pass",
       {{OpCode::LOAD_NAME, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::BINARY_ADD}, {OpCode::STORE_NAME, 1}},
       {},
       {"Pass", "Pass", "Pass", "Assign False (Name \"n1\") (Binary False Add (Name \"n0\") (Value Int \"7\"))"},
       {}},
      {"a store sees what the steps before it left",
       {{OpCode::UNPACK_SEQUENCE, 2}, {OpCode::STORE_NAME, 0}, {OpCode::STORE_NAME, 1}},
       {x},
       {"Assign False (TTuple 2) (Name \"x\")", "Assign False (Name \"n0\") TDummy", "Assign False (Name \"n1\") TDummy"},
       {}},
  };
  // Start is const and built once from tables(), so every row begins from the same state. Only its
  // stack differs, set by putStack.
  const Build start = startBuild(tables());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Runs the whole list as one block. Value holds the statements and state the build state after
    // the last op.
    auto built = buildBasicBlock(putStack(start, row.stack), instructionsOf(row.ops));
    EXPECT_EQ(shown(built.value), row.statements);
    // The stack that is left is read from the final state, so a row checks both what it emitted
    // and what it kept.
    EXPECT_EQ(shown(getStack(built.state)), row.after);
  }
}

// Runs ops on tables() from the given stack and returns the message of the Failure it throws. It
// returns "no failure" when nothing throws, so a row that wrongly succeeds shows up as a readable
// mismatch.
std::string failureOf(const std::vector<Op>& ops, const std::vector<Expr>& stack = {}) {
  try {
    buildBasicBlock(putStack(startBuild(tables()), stack), instructionsOf(ops));
  } catch (const Failure& failure) {
    return failure.message();
  }
  return "no failure";
}

TEST(StatementBuilder, Failures) {
  struct FailureRow {
    std::string what;
    std::vector<Op> ops;
    std::vector<Expr> stack;
    std::string message;
  };
  // STORE_NAME 2 uses an index equal to the count of names, the first one past the end.
  // DELETE_DEREF 2 lies past the one cell and the one free variable, whose indices are 0 and 1. In
  // the last row, POP_TOP on an empty stack succeeds, and RAISE_VARARGS 5 then fails first. So the
  // STORE_NAME 9 after it, which would also fail, is never reached.
  const std::vector<FailureRow> rows = {
      {"IMPORT_STAR on a name", {{OpCode::IMPORT_STAR}}, {name("m")}, "IMPORT_STAR: Expected a module."},
      {"IMPORT_STAR on an empty stack", {{OpCode::IMPORT_STAR}}, {}, "IMPORT_STAR: Expected a module."},
      {"RAISE_VARARGS 3 whatever the stack", {{OpCode::RAISE_VARARGS, 3}}, {name("a"), name("b"), name("c")},
       "RAISE_VARARGS: Unsupported argument 3"},
      {"RAISE_VARARGS past a byte", {{OpCode::RAISE_VARARGS, 300}}, {}, "RAISE_VARARGS: Unsupported argument 300"},
      {"STORE_NAME at the length of names", {{OpCode::STORE_NAME, 2}}, {name("x")}, "getName: Invalid name index."},
      {"STORE_ATTR past names", {{OpCode::STORE_ATTR, 5}}, {}, "getName: Invalid name index."},
      {"STORE_FAST past vars", {{OpCode::STORE_FAST, 1}}, {}, "getVar: Invalid variable name index."},
      {"DELETE_DEREF past cell and free", {{OpCode::DELETE_DEREF, 2}}, {},
       "getDeref: Invalid cell or free variable index."},
      {"DELETE_GLOBAL past names", {{OpCode::DELETE_GLOBAL, 99}}, {}, "getName: Invalid name index."},
      {"a rotation before a failing store fails at the store",
       {{OpCode::LOAD_NAME, 0}, {OpCode::LOAD_NAME, 1}, {OpCode::ROT_TWO}, {OpCode::STORE_NAME, 0}, {OpCode::STORE_NAME, 9}},
       {}, "getName: Invalid name index."},
      {"a failure ends the block at its instruction", {{OpCode::POP_TOP}, {OpCode::RAISE_VARARGS, 5}, {OpCode::STORE_NAME, 9}},
       {}, "RAISE_VARARGS: Unsupported argument 5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Each message is compared exactly, including its prefix naming the lookup or opcode that
    // failed.
    EXPECT_EQ(failureOf(row.ops, row.stack), row.message);
  }
}

// What a block of OPS leaves on CODE, started from STACK (top first): its statements, then
// the stack (a function object with its qualified name), or the failure it raises. Built as
// one block, and one instruction at a time.
std::vector<std::string> withStack(const Build& state, std::vector<std::string> out) {
  // Appends the entries of the final stack, top first, after the statements. A function object
  // also gets its qualified name, so rows compare that name as well.
  for (const auto& e : getStack(state)) {
    const auto* function = getIf<expr::TFunction>(e);
    out.push_back("stack " + show(e) + (function != nullptr ? " named " + function->qualifiedName : ""));
  }
  return out;
}

// Builds the ops as a single block and returns the statements followed by the stack. A Failure
// becomes the one entry "failure <message>".
std::vector<std::string> builtTogether(const Ref<Code>& code, const std::vector<Op>& ops, const std::vector<Expr>& stack) {
  try {
    auto built = buildBasicBlock(putStack(startBuild(code), stack), instructionsOf(ops));
    return withStack(built.state, shown(built.value));
  } catch (const Failure& failure) {
    return {"failure " + failure.message()};
  }
}

// Feeds each op straight to statementForOpCode with no block around it, so no instruction can be
// read together with the next. This gives the reference the whole-block build must match.
std::vector<std::string> builtOneByOne(const Ref<Code>& code, const std::vector<Op>& ops, const std::vector<Expr>& stack) {
  try {
    Build state = putStack(startBuild(code), stack);
    std::vector<std::string> out;
    for (const auto& op : ops) {
      auto step = statementForOpCode(state, op.opcode, op.argument);
      out.push_back(show(step.value));
      // Each step must see the stack the step before it left, so the state is passed on after
      // every op.
      state = std::move(step.state);
    }
    return withStack(state, std::move(out));
  } catch (const Failure& failure) {
    return {"failure " + failure.message()};
  }
}

// The constant of a keyword call's names is read together with the CALL_FUNCTION_KW after it;
// the statements, the stack and the failures are those of the two instructions one by one.
TEST(StatementBuilder, KeywordCallNamesReadWithTheCallAsOneByOne) {
  // Constant 0 is the keyword-name tuple ('k', 'j'); constant 1 is a string, not a tuple; constant
  // 2 holds a "bogus" constant for the failing-name row; constant 3 is a tuple holding an empty
  // tuple. Name 0 is "f", for the store row.
  const Ref<Code> code = Code{0,
                              0,
                              0,
                              {"f"},
                              {},
                              {},
                              {},
                              {value::VTuple{{value::VBasic{"str", "'k'"}, value::VBasic{"str", "'j'"}}},
                               value::VBasic{"str", "'k'"},
                               value::VTuple{{value::VBasic{"str", "'k'"}, value::VBasic{"bogus", "1"}}},
                               value::VTuple{{value::VTuple{}}}},
                              InstructionList::ready({})};
  const Expr x = name("x"), y = name("y"), z = name("z"), r = name("r");
  struct CallRow {
    std::string what;
    std::vector<Op> ops;
    std::vector<Expr> stack;  // top first
  };
  // Index 9 lies past the four constants. "A short stack" asks CALL_FUNCTION_KW for four values
  // with only x present.
  const std::vector<CallRow> rows = {
      {"two keywords, one positional", {{OpCode::LOAD_CONST, 0}, {OpCode::CALL_FUNCTION_KW, 3}}, {x, y, z, r}},
      {"more names than values", {{OpCode::LOAD_CONST, 0}, {OpCode::CALL_FUNCTION_KW, 1}}, {x, y}},
      {"a short stack", {{OpCode::LOAD_CONST, 0}, {OpCode::CALL_FUNCTION_KW, 4}}, {x}},
      {"a count of 0", {{OpCode::LOAD_CONST, 0}, {OpCode::CALL_FUNCTION_KW, 0}}, {x, r}},
      {"names that are no tuple", {{OpCode::LOAD_CONST, 1}, {OpCode::CALL_FUNCTION_KW, 1}}, {x, y}},
      {"a name whose constant fails", {{OpCode::LOAD_CONST, 2}, {OpCode::CALL_FUNCTION_KW, 2}}, {x, y, r}},
      {"a name that is a tuple", {{OpCode::LOAD_CONST, 3}, {OpCode::CALL_FUNCTION_KW, 1}}, {x, y}},
      {"a constant index past the table", {{OpCode::LOAD_CONST, 9}, {OpCode::CALL_FUNCTION_KW, 1}}, {x, y}},
      {"the call's result stored", {{OpCode::LOAD_CONST, 0}, {OpCode::CALL_FUNCTION_KW, 2}, {OpCode::STORE_NAME, 0}},
       {x, y, r}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // For each row, the whole-block build and the one-by-one build must agree on statements, stack
    // and failure alike.
    EXPECT_EQ(builtTogether(code, row.ops, row.stack), builtOneByOne(code, row.ops, row.stack));
  }
  // Row 0 is also pinned to a fixed result, so the agreement above cannot be two matching wrong
  // answers. Both instructions stand as Pass, and the call is left on the stack. Its callee is r,
  // z is positional, the last name 'j' takes the top value x, and 'k' takes y.
  EXPECT_EQ(builtTogether(code, rows[0].ops, rows[0].stack),
            (std::vector<std::string>{"Pass", "Pass",
                                      "stack Call (Name \"r\") [Item (Name \"z\"),Mapping (Value Str \"'k'\") (Name \"y\"),"
                                      "Mapping (Value Str \"'j'\") (Name \"x\")]"}));
}

// The constants of a dictionary's keys and of a function's code object and qualified name are
// read together with the BUILD_CONST_KEY_MAP or MAKE_FUNCTION after them; the statements, the
// stack (a function's qualified name included) and the failures are those of the instructions
// one by one.
TEST(StatementBuilder, MapKeysAndFunctionConstantsReadWithTheirMakerAsOneByOne) {
  // An empty code object that stands in as constant 0 for the function rows.
  const Ref<Code> inner = Code{0, 0, 0, {}, {}, {}, {}, {}, InstructionList::ready({})};
  // The trailing comments give each constant's index, which the rows below use.
  const Ref<Code> code = Code{0,
                              0,
                              0,
                              {"f"},
                              {},
                              {},
                              {},
                              {value::VCode{inner},                                                         // 0
                               value::VBasic{"str", "'f.<locals>.g'"},                                      // 1
                               value::VTuple{{value::VBasic{"str", "'k'"}, value::VBasic{"str", "'j'"}}},  // 2
                               value::VBasic{"bogus", "'g'"},                                               // 3
                               value::VTuple{{value::VBasic{"str", "'k'"}, value::VBasic{"bogus", "1"}}},  // 4
                               value::VBasic{"str", "'a\\nb'"},                                            // 5
                               value::VBasic{"int", "7"},                                                   // 6
                               value::VNone{}},                                                             // 7
                              InstructionList::ready({})};
  const Expr x = name("x"), y = name("y"), r = name("r");
  // Defaults are a tuple of one name, and keyword defaults a dict of one mapping, the forms
  // MAKE_FUNCTION pops for flags 1 and 2.
  const Expr defaults = expr::Collection{Collection::Tuple, {item::Item{name("d")}}};
  const Expr keywordDefaults = expr::Collection{Collection::Dict, {item::Mapping{name("k"), name("e")}}};
  struct MakerRow {
    std::string what;
    std::vector<Op> ops;
    std::vector<Expr> stack;  // top first
  };
  // Loads the code constant, then the name constant, then MAKE_FUNCTION with the flags. By the
  // usual flag bits, 3 takes keyword defaults (on top) and defaults beneath them, and 8 takes a
  // closure, x in its row.
  auto make = [](std::int64_t codeIndex, std::int64_t nameIndex, std::int64_t flags) {
    return std::vector<Op>{{OpCode::LOAD_CONST, codeIndex}, {OpCode::LOAD_CONST, nameIndex}, {OpCode::MAKE_FUNCTION, flags}};
  };
  // The failing rows vary one constant at a time. Index 6 is an int, not a tuple or string. Index
  // 7 is None. Index 3 is the bogus name. Index 1 is given as the code constant although it is a
  // string. Index 9 is past the eight constants.
  const std::vector<MakerRow> rows = {
      {"two keys", {{OpCode::LOAD_CONST, 2}, {OpCode::BUILD_CONST_KEY_MAP, 2}}, {x, y, r}},
      {"a short stack", {{OpCode::LOAD_CONST, 2}, {OpCode::BUILD_CONST_KEY_MAP, 2}}, {x}},
      {"keys that are no tuple", {{OpCode::LOAD_CONST, 6}, {OpCode::BUILD_CONST_KEY_MAP, 1}}, {x}},
      {"a key whose constant fails", {{OpCode::LOAD_CONST, 4}, {OpCode::BUILD_CONST_KEY_MAP, 2}}, {x, y}},
      {"keys past the table", {{OpCode::LOAD_CONST, 9}, {OpCode::BUILD_CONST_KEY_MAP, 1}}, {x}},
      {"a plain function", make(0, 1, 0), {r}},
      {"defaults and keyword defaults", make(0, 1, 3), {keywordDefaults, defaults, r}},
      {"a closure", make(0, 1, 8), {x, r}},
      {"defaults that are no collection", make(0, 1, 1), {x}},
      {"a name that needs an escape", make(0, 5, 0), {}},
      {"a name that is no string", make(0, 6, 0), {}},
      {"a name that is None", make(0, 7, 0), {}},
      {"a name whose constant fails", make(0, 3, 0), {}},
      {"a code constant that is no code", make(1, 1, 0), {}},
      {"a name past the table", make(0, 9, 0), {}},
      {"a code constant past the table", make(9, 1, 0), {}},
      {"the function stored", {{OpCode::LOAD_CONST, 0}, {OpCode::LOAD_CONST, 1}, {OpCode::MAKE_FUNCTION, 0}, {OpCode::STORE_NAME, 0}},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Same check as in the keyword-call test: the whole-block result must equal the one-by-one
    // result.
    EXPECT_EQ(builtTogether(code, row.ops, row.stack), builtOneByOne(code, row.ops, row.stack));
  }
  // BUILD_CONST_KEY_MAP 2 with keys ('k', 'j') on {x, y, r} pairs 'k' with y and 'j' with x. It
  // leaves the dict above r.
  EXPECT_EQ(builtTogether(code, rows[0].ops, rows[0].stack),
            (std::vector<std::string>{"Pass", "Pass",
                                      "stack Collection Dict [Mapping (Value Str \"'k'\") (Name \"y\"),"
                                      "Mapping (Value Str \"'j'\") (Name \"x\")]",
                                      "stack Name \"r\""}));
  // Rows[5] is the plain function on {r}: three Pass entries plus two stack lines, the function
  // over r. That makes five entries, and entry 3 is the function.
  const auto named = builtTogether(code, rows[5].ops, rows[5].stack);
  // ASSERT rather than EXPECT, so named[3] is only read when it exists.
  ASSERT_EQ(named.size(), 5u);
  // The qualified name comes from constant 1, the string 'f.<locals>.g'.
  EXPECT_TRUE(named[3].ends_with(" named f.<locals>.g")) << named[3];
}

// IMPORT_STAR on an empty stack fails, as in the Failures rows. This checks the module recorded as
// the failure's site.
TEST(StatementBuilder, OwnChecksNameTheStatementBuilderModule) {
  try {
    buildBasicBlock(startBuild(tables()), instructionsOf({{OpCode::IMPORT_STAR}}));
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    // The site is optional; asserting it first keeps the dereference on the next line from running
    // on an empty one.
    ASSERT_TRUE(failure.site().has_value());
    EXPECT_EQ(failure.site()->module, "Language.Python.Decompile.Build.Statement");
  }
}

// Swaps: CPython 3.7 compiles `a, b = b, a` as the values, ROT_TWO (ROT_THREE, ROT_TWO for
// three) and the stores; the rotation must become an unpacking of the tuple of the values, so
// that the stores fold into one tuple assignment. The compiler's other rotations (augmented
// assignment to an attribute or subscript, the end of a chained comparison, `import a.b as c`)
// stay shuffles.
TEST(StatementBuilder, SwapRotationsBecomeTupleUnpackings) {
  // names: 0 a, 1 b, 2 c, 3 o, 4 x, 5 y, 6 d, 7 i, 8 j, 9 p, 10 q, 11 m.n, 12 n
  const Ref<Code> code = Code{0,
                              0,
                              0,
                              {"a", "b", "c", "o", "x", "y", "d", "i", "j", "p", "q", "m.n", "n"},
                              {"v"},
                              {},
                              {},
                              {value::VBasic{"int", "1"}, value::VBasic{"int", "0"}},
                              InstructionList::ready({})};
  // Named ops whose indices follow the names table in the comment above; one loads constant 0, the
  // int 1.
  const Op loadA{OpCode::LOAD_NAME, 0}, loadB{OpCode::LOAD_NAME, 1}, loadC{OpCode::LOAD_NAME, 2};
  const Op loadO{OpCode::LOAD_NAME, 3}, loadD{OpCode::LOAD_NAME, 6}, loadI{OpCode::LOAD_NAME, 7};
  const Op loadJ{OpCode::LOAD_NAME, 8}, one{OpCode::LOAD_CONST, 0};
  const Op storeA{OpCode::STORE_NAME, 0}, storeB{OpCode::STORE_NAME, 1}, storeC{OpCode::STORE_NAME, 2};
  const Op rot2{OpCode::ROT_TWO}, rot3{OpCode::ROT_THREE};
  struct SwapRow {
    std::string what;
    std::vector<Op> ops;
    // Pass entries are removed before assignTuples, so the fold sees only the real statements.
    std::vector<std::string> folded;  // the statements without Pass, after assignTuples
    std::vector<std::string> after;   // the stack left, top first
  };
  const std::string a = "Name \"a\"", b = "Name \"b\"", c = "Name \"c\"";
  // In "a, b = b, a", b and a are loaded, ROT_TWO swaps them, then a and b are stored, and the
  // fold yields one tuple assignment. In "the values stay below", the a loaded first is not part
  // of the swap and remains on the stack. The last group shows a rotation staying a shuffle
  // whenever its stores are incomplete or take other values.
  const std::vector<SwapRow> rows = {
      {"a, b = b, a", {loadB, loadA, rot2, storeA, storeB},
       {"Assign False (Collection Tuple [Item (" + a + "),Item (" + b + ")]) (Collection Tuple [Item (" + b +
        "),Item (" + a + ")])"},
       {}},
      {"a, b, c = c, b, a", {loadC, loadB, loadA, rot3, rot2, storeA, storeB, storeC},
       {"Assign False (Collection Tuple [Item (" + a + "),Item (" + b + "),Item (" + c +
        ")]) (Collection Tuple [Item (" + c + "),Item (" + b + "),Item (" + a + ")])"},
       {}},
      {"local names: v, a = a, v",
       {loadA, {OpCode::LOAD_FAST, 0}, rot2, {OpCode::STORE_FAST, 0}, storeA},
       {"Assign False (Collection Tuple [Item (Name \"v\"),Item (" + a + ")]) (Collection Tuple [Item (" + a +
        "),Item (Name \"v\")])"},
       {}},
      {"attribute targets: o.x, o.y = o.y, o.x",
       {loadO, {OpCode::LOAD_ATTR, 5}, loadO, {OpCode::LOAD_ATTR, 4}, rot2, loadO, {OpCode::STORE_ATTR, 4}, loadO,
        {OpCode::STORE_ATTR, 5}},
       {"Assign False (Collection Tuple [Item (Attr (Name \"o\") \"x\"),Item (Attr (Name \"o\") \"y\")]) "
        "(Collection Tuple [Item (Attr (Name \"o\") \"y\"),Item (Attr (Name \"o\") \"x\")])"},
       {}},
      {"subscript targets: d[i], d[j] = d[j], d[i]",
       {loadD, loadJ, {OpCode::BINARY_SUBSCR}, loadD, loadI, {OpCode::BINARY_SUBSCR}, rot2, loadD, loadI,
        {OpCode::STORE_SUBSCR}, loadD, loadJ, {OpCode::STORE_SUBSCR}},
       {"Assign False (Collection Tuple [Item (Index (Name \"d\") (Name \"i\")),Item (Index (Name \"d\") "
        "(Name \"j\"))]) (Collection Tuple [Item (Index (Name \"d\") (Name \"j\")),Item (Index (Name \"d\") "
        "(Name \"i\"))])"},
       {}},
      {"a nested first target: (p, q), a = b, 1",
       {loadB, one, rot2, {OpCode::UNPACK_SEQUENCE, 2}, {OpCode::STORE_NAME, 9}, {OpCode::STORE_NAME, 10}, storeA},
       {"Assign False (Collection Tuple [Item (Collection Tuple [Item (Name \"p\"),Item (Name \"q\")]),Item (" + a +
        ")]) (Collection Tuple [Item (" + b + "),Item (Value Int \"1\")])"},
       {}},
      {"a nested middle target of three: a, (p, *q), c = c, b, a",
       {loadC, loadB, loadA, rot3, rot2, storeA, {OpCode::UNPACK_EX, 1}, {OpCode::STORE_NAME, 9},
        {OpCode::STORE_NAME, 10}, storeC},
       {"Assign False (Collection Tuple [Item (" + a +
        "),Item (Collection Tuple [Item (Name \"p\"),ItemUnpack (Name \"q\")]),Item (" + c +
        ")]) (Collection Tuple [Item (" + c + "),Item (" + b + "),Item (" + a + ")])"},
       {}},
      {"the values stay below what was on the stack before", {loadA, loadB, loadC, rot2, storeB, storeC},
       {"Assign False (Collection Tuple [Item (" + b + "),Item (" + c + ")]) (Collection Tuple [Item (" + b +
        "),Item (" + c + ")])"},
       {a}},
      // The compiler's other rotations.
      {"o.x += 1 (DUP_TOP, ROT_TWO, STORE_ATTR)",
       {loadO, {OpCode::DUP_TOP}, {OpCode::LOAD_ATTR, 4}, one, {OpCode::INPLACE_ADD}, rot2, {OpCode::STORE_ATTR, 4}},
       {"Assign False (Attr (Name \"o\") \"x\") (Binary True Add (Attr (Name \"o\") \"x\") (Value Int \"1\"))"},
       {}},
      {"d[i] += 1 (DUP_TOP_TWO, ROT_THREE, STORE_SUBSCR)",
       {loadD, loadI, {OpCode::DUP_TOP_TWO}, {OpCode::BINARY_SUBSCR}, one, {OpCode::INPLACE_ADD}, rot3,
        {OpCode::STORE_SUBSCR}},
       {"Assign False (Index (Name \"d\") (Name \"i\")) (Binary True Add (Index (Name \"d\") (Name \"i\")) "
        "(Value Int \"1\"))"},
       {}},
      {"the end of a chained comparison (ROT_TWO, POP_TOP)", {loadA, loadB, rot2, {OpCode::POP_TOP}, storeC},
       {"Expr (" + a + ")", "Assign False (" + c + ") (" + b + ")"},
       {}},
      {"the start of a chained comparison (DUP_TOP, ROT_THREE)",
       {loadA, loadB, {OpCode::DUP_TOP}, rot3, {OpCode::COMPARE_OP, 0}},
       {},
       {"Binary False Less (" + a + ") (" + b + ")", b}},
      {"import m.n as n (IMPORT_FROM, ROT_TWO, POP_TOP)",
       {{OpCode::LOAD_CONST, 1}, {OpCode::LOAD_CONST, 1}, {OpCode::IMPORT_NAME, 11}, {OpCode::IMPORT_FROM, 12}, rot2,
        {OpCode::POP_TOP},
        {OpCode::IMPORT_FROM, 12}, {OpCode::STORE_NAME, 12}, {OpCode::POP_TOP}},
       {"Expr (TModule \"m.n\" True)", "Assign False (Name \"n\") (Attr (Attr (TModule \"m.n\" True) \"n\") \"n\")",
        "Expr (Attr (TModule \"m.n\" True) \"n\")"},
       {}},
      // Where the stores do not take the values in source order, the rotation stays a shuffle.
      {"the second store takes another value", {loadB, loadA, rot2, storeA, one, storeB},
       {"Assign False (" + a + ") (" + b + ")", "Assign False (" + b + ") (Value Int \"1\")"},
       {a}},
      {"the block ends before the second store", {loadB, loadA, rot2, storeA}, {"Assign False (" + a + ") (" + b + ")"},
       {a}},
      {"the block ends at the rotation", {loadB, loadA, rot2}, {}, {b, a}},
      {"a short stack", {loadA, rot2, storeA, storeB},
       {"Assign False (" + a + ") TEmptyStack", "Assign False (" + b + ") (" + a + ")"},
       {}},
      {"ROT_THREE, ROT_TWO whose third store lies beyond the block: no part of it is a swap",
       {loadC, loadB, loadA, rot3, rot2, storeA, storeB},
       {"Assign False (" + a + ") (" + c + ")", "Assign False (" + b + ") (" + b + ")"},
       {a}},
      {"ROT_THREE without ROT_TWO", {loadC, loadB, loadA, rot3, storeA, storeB, storeC},
       {"Assign False (" + a + ") (" + b + ")", "Assign False (" + b + ") (" + c + ")",
        "Assign False (" + c + ") (" + a + ")"},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Every row starts from an empty stack, so a load missing from the ops shows as TEmptyStack,
    // as in "a short stack".
    auto built = buildBasicBlock(startBuild(code), instructionsOf(row.ops));
    // Pass fillers count, so the block still yields exactly one statement per op even where a
    // rotation is rewritten.
    EXPECT_EQ(built.value.size(), row.ops.size());  // one statement per instruction
    Body statements;
    for (const auto& s : built.value)
      if (!is<stmt::Pass>(s)) statements.push_back(s);
    // AssignTuples joins the stores after a rotation into the single tuple assignments listed in
    // folded.
    EXPECT_EQ(shown(assignTuples(statements)), row.folded);
    EXPECT_EQ(shown(getStack(built.state)), row.after);
    // On a working state that drops the fillers: the same statements, none of them Pass.
    Builder run(startBuild(code), Fillers::Drop);
    Body dropped;
    appendBasicBlock(run, instructionsOf(row.ops), dropped);
    // Compared before folding, so the dropped run must match the filtered statements in their
    // order, not the folded result.
    EXPECT_EQ(dropped, statements);
    // Finish takes the builder as an rvalue, so this is the last use of run in the row.
    EXPECT_EQ(shown(getStack(std::move(run).finish())), row.after);
  }
}

TEST(StatementBuilder, ConcatStatementsJoinsInOrder) {
  const Statement a = exprStmt(name("a")), b = exprStmt(name("b")), c = exprStmt(name("c"));
  // No lists give an empty body, and an empty inner list adds nothing while the others keep their
  // order.
  EXPECT_EQ(concatStatements({}), Body{});
  EXPECT_EQ(concatStatements({{a}, {}, {b, c}}), (Body{a, b, c}));
}

}  // namespace
}  // namespace quorvex
