// The bodies of functions, classes and modules: docstrings, global declarations, the
// compiler's class-body bookkeeping, and generators whose yield the compiler removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/decompile.h"
#include "statements/definition_body.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;
using Ops = std::vector<std::pair<OpCode, std::int64_t>>;

// Short builders for constant-table entries. A string keeps its quotes, so strValue("'x'") shows
// up in the expected text as Value Str "'x'".
Value noneValue() { return value::VNone{}; }
Value strValue(std::string s) { return value::VBasic{"str", std::move(s)}; }
Value intConst(std::string s) { return value::VBasic{"int", std::move(s)}; }

// Builds a code object with the given flags, zero for both counts, and no local or cell names.
// names feeds the operands of LOAD_NAME, STORE_NAME, STORE_GLOBAL and LOAD_GLOBAL, free feeds
// STORE_DEREF, and consts feeds LOAD_CONST. Rows that need locals or cells build a Code directly
// instead.
Ref<Code> codeWith(std::int64_t flags, const Ops& ops, std::vector<std::string> names, std::vector<Value> consts,
                   std::vector<std::string> free = {}) {
  return Code{flags, 0, 0, std::move(names), {}, {}, std::move(free), std::move(consts),
              InstructionList::ready(instructionsOf(ops))};
}

// return (the first constant).
const Ops kReturnNone = {{OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}};

// Each function row ORs extra flag bits onto this value or masks bits out of it. The class and
// module rows use 0 instead.
constexpr std::int64_t kFunction = 0x43;  // optimized, new locals, no free variables

// One table case: a label that SCOPED_TRACE prints on failure, the code object, and the statements
// expected from it in shown text form, in order.
struct Row {
  std::string what;
  Ref<Code> code;
  std::vector<std::string> expected;
};

// Runs each row through the given builder (functionBody, classBody or moduleBody) and compares the
// shown statements. EXPECT_EQ does not stop the loop, so one failing row still lets every later
// row run and report.
void expectRows(const std::vector<Row>& rows, Body (*body)(const Ref<Code>&)) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(shown(body(row.code)), row.expected);
  }
}

TEST(FunctionBody, DocstringsGlobalsAndRemovedYields) {
  // A docstring comes back as an expression statement of the string constant at the head of the
  // body, quotes included.
  const std::string doc = R"(Expr (Value Str "'Area.'"))";
  const std::string retNone = "Return None";
  // g = 1 as a global store, then return None (the docstring first among the constants).
  const Ops storeGlobal = {{OpCode::LOAD_CONST, 1}, {OpCode::STORE_GLOBAL, 0}, {OpCode::LOAD_CONST, 2},
                           {OpCode::RETURN_VALUE, 0}};
  // yield 1 with its result popped, then return None through constant 0: a generator that keeps
  // its own yield.
  const Ops yieldOne = {{OpCode::LOAD_CONST, 1}, {OpCode::YIELD_VALUE, 0}, {OpCode::POP_TOP, 0},
                        {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}};
  // Only a string at constant index 0 counts as a docstring. None there, a number there, or an
  // empty table gives none. A string that an instruction loads and pops at the head shows as a
  // String expression, not a docstring. Global and Nonlocal declarations go right after the
  // docstring. A body flagged 0x20 or 0x200 with no YIELD_VALUE gets Expr (Yield None) after its
  // final return, while 0x80 gets nothing.
  const std::vector<Row> rows = {
      {"a string as the first constant is the docstring",
       codeWith(kFunction, {{OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0}}, {}, {strValue("'Area.'"), intConst("1")}),
       {doc, R"(Return (Value Int "1"))"}},
      {"None first: no docstring, though a string follows",
       codeWith(kFunction, {{OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0}}, {}, {noneValue(), strValue("'x'")}),
       {R"(Return (Value Str "'x'"))"}},
      {"a string dropped at the head is no docstring: an f-string",
       codeWith(kFunction, {{OpCode::LOAD_CONST, 1}, {OpCode::POP_TOP, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}},
                {}, {noneValue(), strValue("'x'")}),
       {R"(Expr (String [Value Str "'x'"]))", retNone}},
      {"a number first is no docstring", codeWith(kFunction, kReturnNone, {}, {intConst("1")}), {R"(Return (Value Int "1"))"}},
      {"no constants", codeWith(kFunction, {{OpCode::LOAD_GLOBAL, 0}, {OpCode::RETURN_VALUE, 0}}, {"x"}, {}),
       {R"(Return (Name "x"))"}},
      {"the global declaration follows the docstring",
       codeWith(kFunction, storeGlobal, {"g"}, {strValue("'Area.'"), intConst("1"), noneValue()}),
       {doc, R"(Global [Name "g"])", R"(Assign True (Name "g") (Value Int "1"))", "Return None"}},
      {"a nonlocal declaration stays after the docstring",
       codeWith(kFunction & ~0x40, {{OpCode::LOAD_CONST, 1}, {OpCode::STORE_DEREF, 0}, {OpCode::LOAD_CONST, 2},
                                    {OpCode::RETURN_VALUE, 0}},
                {}, {strValue("'Area.'"), intConst("1"), noneValue()}, {"v"}),
       {doc, R"(Nonlocal [Name "v"])", R"(Assign False (Name "v") (Value Int "1"))", retNone}},
      {"a generator without yield gets one after its end", codeWith(kFunction | 0x20, kReturnNone, {}, {noneValue()}),
       {retNone, "Expr (Yield None)"}},
      {"so does an asynchronous generator", codeWith(kFunction | 0x200, kReturnNone, {}, {noneValue()}),
       {retNone, "Expr (Yield None)"}},
      {"a generator with its yield is left alone", codeWith(kFunction | 0x20, yieldOne, {}, {noneValue(), intConst("1")}),
       {R"(Expr (Yield (Value Int "1")))", retNone}},
      {"a coroutine needs no yield", codeWith(kFunction | 0x80, kReturnNone, {}, {noneValue()}), {retNone}},
  };
  // The same table helper later runs classBody and moduleBody, so the three builders share one row
  // format.
  expectRows(rows, functionBody);
}

// Code after a return is compiled and then dropped, but the code objects it made stay among
// the constants: they come back as definitions after the final return, named by the
// qualified name a class body stores or that follows a function's code object.
TEST(FunctionBody, DefinitionsTheCompilerDroppedComeBackAfterTheReturn) {
  // A class body that stores __name__ into __module__ and constant 0 into __qualname__, then
  // returns None. That constant 0, 'f.<locals>.C', is where the dropped class gets its name.
  const Ops classOps = {{OpCode::LOAD_NAME, 0}, {OpCode::STORE_NAME, 1}, {OpCode::LOAD_CONST, 0},
                        {OpCode::STORE_NAME, 2}, {OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0}};
  Value klass = value::VCode{codeWith(0, classOps, {"__name__", "__module__", "__qualname__"},
                                      {strValue("'f.<locals>.C'"), noneValue()})};
  // No instruction of the outer function loads it, so it is dropped code. Its name comes from the
  // constant right after it, 'f.<locals>.g'.
  Value function = value::VCode{codeWith(kFunction, kReturnNone, {}, {noneValue()})};
  // Its body is a single return of 1, so it comes back as a lambda expression statement rather
  // than a def.
  Value lambda = value::VCode{codeWith(kFunction, {{OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0}}, {},
                                       {noneValue(), intConst("1")})};
  // Same instructions as function. Only the '<listcomp>' name after it differs, and that makes it
  // come back as nothing.
  Value comprehension = value::VCode{codeWith(kFunction, kReturnNone, {}, {noneValue()})};
  // Only constant 0 (None) is loaded by kReturnNone. Every code object in the table is therefore
  // unreached, and each one is followed by its qualified-name string.
  const std::vector<Value> consts = {noneValue(), klass, strValue("'f.<locals>.C'"), function,
                                     strValue("'f.<locals>.g'"), lambda, strValue("'f.<locals>.<lambda>'"),
                                     comprehension, strValue("'f.<locals>.<listcomp>'")};
  Body body = functionBody(codeWith(kFunction, kReturnNone, {}, consts));
  // Four statements: the return, class C, def g and the lambda. The comprehension adds none.
  ASSERT_EQ(body.size(), 4u) << show(body);
  EXPECT_EQ(show(body[0]), "Return None");
  const auto* c = getIf<stmt::Class>(body[1]);
  ASSERT_NE(c, nullptr);
  // The class name is the last dotted part of 'f.<locals>.C'.
  EXPECT_EQ(show(c->name), R"(Name "C")");
  // A dropped class has no build call left to read bases from, so its list of bases is empty.
  EXPECT_TRUE(c->bases.empty());
  const auto* g = getIf<stmt::Def>(body[2]);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(show(g->name), R"(Name "g")");
  EXPECT_EQ(shown(g->body), std::vector<std::string>{"Return None"});
  const auto* e = getIf<stmt::Expr>(body[3]);
  ASSERT_NE(e, nullptr);
  const auto* l = getIf<expr::Lambda>(e->value);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(show(l->body), R"(Value Int "1")");

  // The constant after a dropped code object is its qualified name only when the function did
  // not hold that name already; otherwise it is another constant, taken only where it reads as
  // the qualified name of a function inside this one with a name a def can have. A
  // comprehension (its parameter is `.0`) comes back as nothing, whatever follows it.
  Value generator = value::VCode{Code{kFunction | 0x20, 1, 0, {}, {".0", "j"}, {}, {}, {noneValue()},
                                      InstructionList::ready(instructionsOf(kReturnNone))}};
  // A dropped code object placed at constant 1 and the constant placed right after it at constant
  // 2.
  struct Dropped {
    std::string what;
    Value code;
    Value after;
  };
  // Each row leaves only the return. Either the constant after the code object is not a usable
  // qualified name (not a string, not dotted, a keyword, starts with a digit, or holds a space),
  // or the code object is a comprehension, whose first local is .0.
  const std::vector<Dropped> nothing = {
      {"a comprehension before a qualified name", generator, strValue("'f.<locals>.t25'")},
      {"a string that is no name", function, strValue("'f.<locals>.a b'")},
      {"a name that is not qualified", function, strValue("'t25'")},
      {"a keyword", function, strValue("'f.<locals>.if'")},
      {"a name starting with a digit", function, strValue("'f.<locals>.2g'")},
      {"a number", function, intConst("2")},
  };
  for (const auto& row : nothing) {
    SCOPED_TRACE(row.what);
    // Constant 0 is None, so neither string can be read as a docstring, and the return is the only
    // reached statement.
    Body alone = functionBody(codeWith(kFunction, kReturnNone, {}, {noneValue(), row.code, row.after}));
    EXPECT_EQ(shown(alone), std::vector<std::string>{"Return None"});
  }
  // Any qualified prefix is accepted. 'C.m.<locals>.g_2' gives the def name g_2, its last dotted
  // part.
  Body named = functionBody(codeWith(kFunction, kReturnNone, {}, {noneValue(), function, strValue("'C.m.<locals>.g_2'")}));
  ASSERT_EQ(named.size(), 2u) << show(named);
  EXPECT_EQ(show(getIf<stmt::Def>(named[1])->name), R"(Name "g_2")");

  // A code object that an instruction loads is no dropped definition.
  Body kept = functionBody(codeWith(kFunction, {{OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0}}, {},
                                    {noneValue(), function, strValue("'f.<locals>.g'")}));
  // The instruction loads constant 1, so that code object counts as used and nothing is appended
  // after the return.
  EXPECT_EQ(kept.size(), 1u) << show(kept);
}

TEST(FunctionBody, LocalsThatOnlyDroppedStatementsBoundStayLocal) {
  // A function of parameters p, *a, k=, **w with locals x, y, h and cells c, p: x is stored, the
  // others no instruction binds (their statements went after a return), h is bound again by
  // the dropped def of h, and the cell p is the parameter, filled without an instruction.
  Value function = value::VCode{codeWith(kFunction, kReturnNone, {}, {noneValue()})};
  // STORE_FAST 4 binds x. LOAD_FAST 5 (y) and LOAD_DEREF 0 (cell c) only read, so y and c are
  // bound by no instruction and get placeholder stores after the return.
  const Ops ops = {{OpCode::LOAD_CONST, 0}, {OpCode::STORE_FAST, 4}, {OpCode::LOAD_FAST, 5},
                   {OpCode::LOAD_DEREF, 0}, {OpCode::BUILD_TUPLE, 2}, {OpCode::RETURN_VALUE, 0}};
  // Locals are p, k, a, w, x, y, h and cells are c and p. The parameters p, k, a and w get no
  // store. The cell p shares the parameter's name, so it gets none either, while cell c does.
  Ref<Code> code = Code{kFunction | 0x04 | 0x08, 1, 1, {}, {"p", "k", "a", "w", "x", "y", "h"}, {"c", "p"}, {},
                        {noneValue(), function, strValue("'f.<locals>.h'")}, InstructionList::ready(instructionsOf(ops))};
  Body body = functionBody(code);
  ASSERT_EQ(body.size(), 5u) << show(body);
  // The only store an instruction makes, x = None, stays ahead of the return. Assign False marks
  // it as no global store.
  EXPECT_EQ(show(body[0]), R"(Assign False (Name "x") None)");
  EXPECT_TRUE(is<stmt::Return>(body[1]));
  // Dropped definitions come before the placeholder stores. The dropped def of h binds h, so h
  // gets no placeholder of its own.
  EXPECT_EQ(show(getIf<stmt::Def>(body[2])->name), R"(Name "h")");
  // Placeholder stores follow in order: locals first (y), then cells (c).
  EXPECT_EQ(show(body[3]), R"(Assign False (Name "y") None)");
  EXPECT_EQ(show(body[4]), R"(Assign False (Name "c") None)");

  // Without a final return there is no unreached place for them: nothing is added.
  const Ops loop = {{OpCode::SETUP_LOOP, 6}, {OpCode::JUMP_ABSOLUTE, 2}, {OpCode::POP_BLOCK, 0}};
  // The jump back to offset 2 never leaves the loop and there is no RETURN_VALUE. Local y, though
  // unbound, gets no placeholder store.
  Ref<Code> endless = Code{kFunction, 0, 0, {}, {"y"}, {}, {}, {noneValue()}, InstructionList::ready(instructionsOf(loop))};
  for (const Statement& s : functionBody(endless)) EXPECT_FALSE(is<stmt::Assign>(s)) << show(s);
}

// The class body opening: __module__ = __name__; __qualname__ = 'C'.
Ops classHead() {
  // Indexes point into kClassNames and kClassConsts: __name__ is loaded and stored into
  // __module__, then constant 'C' is stored into __qualname__.
  return {{OpCode::LOAD_NAME, 0}, {OpCode::STORE_NAME, 1}, {OpCode::LOAD_CONST, 0}, {OpCode::STORE_NAME, 2}};
}
// Joins instruction lists so a body can be assembled from the pieces below. a is taken by value
// and returned extended, leaving the right-hand side untouched.
Ops operator+(Ops a, const Ops& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Name table shared by the class rows. Index 3 is __doc__, 4 is x, 5 is g and 6 is __classcell__.
const std::vector<std::string> kClassNames = {"__name__", "__module__", "__qualname__", "__doc__", "x", "g",
                                              "__classcell__"};
// Constant 0 'C' is the qualified name, 1 'Doc.' is the value being stored, 2 is None for the
// return, and 3 is a string for a user's own __module__ store.
const std::vector<Value> kClassConsts = {strValue("'C'"), strValue("'Doc.'"), noneValue(), strValue("'builtins'")};
// x = 'Doc.' (or __doc__ / __module__ by index); return None.
Ops storeName(std::int64_t k, std::int64_t n) { return {{OpCode::LOAD_CONST, k}, {OpCode::STORE_NAME, n}}; }
// return None through constant 2.
const Ops kClassEnd = {{OpCode::LOAD_CONST, 2}, {OpCode::RETURN_VALUE, 0}};

TEST(ClassBody, TheCompilersBookkeepingGoesAndTheUsersStays) {
  const std::string doc = R"(Expr (Value Str "'Doc.'"))";
  const std::string retNone = "Return None";
  const std::string xDoc = R"(Assign False (Name "x") (Value Str "'Doc.'"))";
  // Class bodies here carry flags 0. Free names are passed only for the nonlocal row, whose
  // STORE_DEREF 0 needs one.
  auto klass = [&](const Ops& ops, std::vector<std::string> free = {}) {
    return codeWith(0, ops, kClassNames, kClassConsts, std::move(free));
  };
  // __classcell__ = __class__ (a cell of the class body) before the return.
  const Ops classCell = {{OpCode::LOAD_CLOSURE, 0}, {OpCode::DUP_TOP, 0}, {OpCode::STORE_NAME, 6},
                         {OpCode::RETURN_VALUE, 0}};
  // Built directly so the body has the cell name __class__. Its value is returned, which stays as
  // Return (Name "__class__"), while the __classcell__ store just before the return is removed.
  Ref<Code> withCell = Code{0, 0, 0, kClassNames, {}, {"__class__"}, {}, kClassConsts,
                            InstructionList::ready(instructionsOf(classHead() + storeName(1, 4) + classCell))};
  // The __module__ and __qualname__ stores go only as the two-store head, so a repeat of either,
  // or a body without the head, keeps them. A __doc__ store is the docstring only right after the
  // head. A Global declaration goes after the docstring. A Nonlocal is kept while the head still
  // goes.
  const std::vector<Row> rows = {
      {"the head goes", klass(classHead() + storeName(1, 4) + kClassEnd), {xDoc, retNone}},
      {"the __doc__ store after it is the docstring", klass(classHead() + storeName(1, 3) + storeName(1, 4) + kClassEnd),
       {doc, xDoc, retNone}},
      {"a __doc__ store later stays", klass(classHead() + storeName(1, 4) + storeName(1, 3) + kClassEnd),
       {xDoc, R"(Assign False (Name "__doc__") (Value Str "'Doc.'"))", retNone}},
      {"a user's __module__ stays", klass(classHead() + storeName(3, 1) + kClassEnd),
       {R"(Assign False (Name "__module__") (Value Str "'builtins'"))", retNone}},
      {"a user's second __qualname__ stays", klass(classHead() + storeName(0, 2) + kClassEnd),
       {R"(Assign False (Name "__qualname__") (Value Str "'C'"))", retNone}},
      {"without the head nothing goes", klass(storeName(0, 2) + kClassEnd),
       {R"(Assign False (Name "__qualname__") (Value Str "'C'"))", retNone}},
      {"the class cell store before the return goes", withCell, {xDoc, R"(Return (Name "__class__"))"}},
      {"a global store gets its declaration after the docstring",
       klass(classHead() + storeName(1, 3) + Ops{{OpCode::LOAD_CONST, 1}, {OpCode::STORE_GLOBAL, 5}} + kClassEnd),
       {doc, R"(Global [Name "g"])", R"(Assign True (Name "g") (Value Str "'Doc.'"))", retNone}},
      {"a nonlocal store keeps its declaration, the head still goes",
       klass(classHead() + storeName(1, 3) + Ops{{OpCode::LOAD_CONST, 1}, {OpCode::STORE_DEREF, 0}} + kClassEnd, {"v"}),
       {doc, R"(Nonlocal [Name "v"])", R"(Assign False (Name "v") (Value Str "'Doc.'"))", retNone}},
  };
  expectRows(rows, classBody);
}

TEST(ModuleBody, DocstringFirstThenFutureImportsThenGlobals) {
  // __doc__ is name 0, x is 1, __future__ is 2 and annotations is 3. The future import reads names
  // 2 and 3.
  const std::vector<std::string> names = {"__doc__", "x", "__future__", "annotations"};
  const std::vector<Value> consts = {strValue("'Doc.'"), noneValue(), intConst("0"),
                                     value::VTuple{{strValue("'annotations'")}}};
  // from __future__ import annotations: level 0 and the fromlist tuple loaded, the module
  // imported, its attribute stored into annotations, then the module popped.
  const Ops future = {{OpCode::LOAD_CONST, 2}, {OpCode::LOAD_CONST, 3}, {OpCode::IMPORT_NAME, 2},
                      {OpCode::IMPORT_FROM, 3}, {OpCode::STORE_NAME, 3}, {OpCode::POP_TOP, 0}};
  const Ops end = {{OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0}};
  const std::string doc = R"(Expr (Value Str "'Doc.'"))";
  const std::string futureImport = R"(Import "__future__" [("annotations","annotations")])";
  // The POP_TOP of the imported module stays as its own expression statement after the import.
  const std::string pop = R"(Expr (TModule "__future__" True))";
  // A __doc__ store counts as the docstring only as the first store. The Global declaration lands
  // after the future import and before the popped module, not after the docstring as in function
  // and class bodies.
  const std::vector<Row> rows = {
      {"a __doc__ store first is the docstring", codeWith(0, storeName(0, 0) + future + end, names, consts),
       {doc, futureImport, pop, "Return None"}},
      {"a __doc__ store later stays", codeWith(0, storeName(0, 1) + storeName(0, 0) + end, names, consts),
       {R"(Assign False (Name "x") (Value Str "'Doc.'"))", R"(Assign False (Name "__doc__") (Value Str "'Doc.'"))",
        "Return None"}},
      {"a global store at module level is declared after the future imports",
       codeWith(0, storeName(0, 0) + future + Ops{{OpCode::LOAD_CONST, 0}, {OpCode::STORE_GLOBAL, 1}} + end, names, consts),
       {doc, futureImport, R"(Global [Name "x"])", pop, R"(Assign True (Name "x") (Value Str "'Doc.'"))", "Return None"}},
  };
  expectRows(rows, moduleBody);
}

// isAsyncFunction reads the flags alone. 0x80 and 0x200 (the coroutine and asynchronous generator
// flags of the rows above) count, while 0x20 and 0x100 do not.
TEST(DefinitionBody, AsyncFunctionsByTheirFlags) {
  EXPECT_TRUE(isAsyncFunction(*codeWith(kFunction | 0x80, kReturnNone, {}, {noneValue()})));
  EXPECT_TRUE(isAsyncFunction(*codeWith(kFunction | 0x200, kReturnNone, {}, {noneValue()})));
  EXPECT_FALSE(isAsyncFunction(*codeWith(kFunction | 0x20, kReturnNone, {}, {noneValue()})));
  EXPECT_FALSE(isAsyncFunction(*codeWith(kFunction | 0x100, kReturnNone, {}, {noneValue()})));
}

}  // namespace
}  // namespace quorvex
