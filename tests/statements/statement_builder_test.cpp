// The opcode statement builder: one statement per instruction, the stack effect of each
// statement opcode, the fall-through to the expression builder, and the builder's failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/failure.h"
#include "common/textual_form.h"
#include "statements/statement_builder.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

struct Op {
  OpCode opcode;
  std::int64_t argument = 0;
};

std::vector<Instruction> instructionsOf(const std::vector<Op>& ops) {
  std::vector<Instruction> out;
  std::int64_t row = 0;
  for (const auto& op : ops) {
    out.push_back(Instruction{row, op.opcode, op.argument});
    row += 2;
  }
  return out;
}

// The code object the rows below look names up in.
Ref<Code> tables() {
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

std::vector<std::string> shown(const std::vector<Expr>& es) {
  std::vector<std::string> out;
  for (const auto& e : es) out.push_back(show(e));
  return out;
}
std::vector<std::string> shown(const Body& body) {
  std::vector<std::string> out;
  for (const auto& s : body) out.push_back(show(s));
  return out;
}

struct Row {
  std::string what;
  std::vector<Op> ops;
  std::vector<Expr> stack;  // top first
  std::vector<std::string> statements;
  std::vector<std::string> after;  // top first
};

TEST(StatementBuilder, StatementOpcodesAndTheirStackEffects) {
  const Expr x = name("x"), y = name("y"), z = name("z"), r = name("r");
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
      {"RAISE_VARARGS 2 raises the exception below the cause", {{OpCode::RAISE_VARARGS, 2}}, {x, y, r},
       {"Raise (Just (Name \"y\"))"}, {"Name \"r\""}},
      {"RAISE_VARARGS 2 on one value", {{OpCode::RAISE_VARARGS, 2}}, {x}, {"Raise (Just TEmptyStack)"}, {}},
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
  const Build start = startBuild(tables());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto built = buildBasicBlock(putStack(start, row.stack), instructionsOf(row.ops));
    EXPECT_EQ(shown(built.value), row.statements);
    EXPECT_EQ(shown(getStack(built.state)), row.after);
  }
}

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
      {"DELETE_GLOBAL is no statement opcode", {{OpCode::DELETE_GLOBAL, 0}}, {},
       "buildInStack: Unsupported opcode DELETE_GLOBAL"},
      {"DELETE_GLOBAL never looks its name up", {{OpCode::DELETE_GLOBAL, 99}}, {},
       "buildInStack: Unsupported opcode DELETE_GLOBAL"},
      {"a failure ends the block at its instruction", {{OpCode::POP_TOP}, {OpCode::RAISE_VARARGS, 5}, {OpCode::STORE_NAME, 9}},
       {}, "RAISE_VARARGS: Unsupported argument 5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(failureOf(row.ops, row.stack), row.message);
  }
}

TEST(StatementBuilder, OwnChecksNameTheStatementBuilderModule) {
  try {
    buildBasicBlock(startBuild(tables()), instructionsOf({{OpCode::IMPORT_STAR}}));
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    ASSERT_TRUE(failure.site().has_value());
    EXPECT_EQ(failure.site()->module, "Language.Python.Decompile.Build.Statement");
  }
}

TEST(StatementBuilder, ConcatStatementsJoinsInOrder) {
  const Statement a = exprStmt(name("a")), b = exprStmt(name("b")), c = exprStmt(name("c"));
  EXPECT_EQ(concatStatements({}), Body{});
  EXPECT_EQ(concatStatements({{a}, {}, {b, c}}), (Body{a, b, c}));
}

}  // namespace
}  // namespace quorvex
