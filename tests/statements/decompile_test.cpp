// The decompile driver: the whole chain for one code object, nested code objects with
// stacks of their own, results shared per code object, failures passed on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/failure.h"
#include "common/textual_form.h"
#include "statements/decompile.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

Value none_() { return value::VNone{}; }
Value str(std::string s) { return value::VBasic{"str", std::move(s)}; }
Value codeValue(Ref<Code> c) { return value::VCode{std::move(c)}; }

TEST(Decompile, ValuesLeftOnTheStackVanish) {
  // x; (value never used) then return None: only the return remains, and it is not cleaned.
  Ref<Code> module = codeOf({{OpCode::LOAD_NAME, 0}, {OpCode::LOAD_NAME, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}},
                            {"x"}, {}, {none_()});
  EXPECT_EQ(shown(decompile(module)), std::vector<std::string>{"Return None"});
}

TEST(Decompile, ANestedCodeObjectStartsWithAnEmptyStack) {
  // def f(): <pop>; return None — defined while the module has x on its stack.
  Ref<Code> inner = codeOf({{OpCode::POP_TOP, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}}, {}, {}, {none_()});
  Ref<Code> module = codeOf({{OpCode::LOAD_NAME, 0},
                             {OpCode::LOAD_CONST, 0},
                             {OpCode::LOAD_CONST, 1},
                             {OpCode::MAKE_FUNCTION, 0},
                             {OpCode::STORE_NAME, 1},
                             {OpCode::LOAD_CONST, 2},
                             {OpCode::RETURN_VALUE, 0}},
                            {"x", "f"}, {}, {codeValue(inner), str("'f'"), none_()});
  Body body = decompile(module);
  ASSERT_EQ(body.size(), 2u);
  const auto* def = getIf<stmt::Def>(body[0]);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(shown(def->body), (std::vector<std::string>{"Expr TEmptyStack", "Return None"}));
  EXPECT_EQ(show(body[1]), "Return None");
}

TEST(Decompile, SameCodeObjectSameList) {
  Ref<Code> module = loadCorpusDump("src", "realistic");
  Body first = decompile(module);
  EXPECT_EQ(decompile(module), first);
  // An equal code object read again decompiles to an equal list of its own.
  EXPECT_EQ(decompile(loadCorpusDump("src", "realistic")), first);
}

// A chain of code objects, each calling a function object made from the next with one
// argument: every level asks for the next level's body twice (as a comprehension, then
// as a lambda), so without sharing one decompilation the work would double per level.
Ref<Code> callChain(int depth) {
  Ref<Code> code = codeOf({{OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}}, {}, {}, {none_()});
  for (int i = 0; i < depth; ++i) {
    code = codeOf({{OpCode::LOAD_CONST, 0},
                   {OpCode::LOAD_CONST, 1},
                   {OpCode::MAKE_FUNCTION, 0},
                   {OpCode::LOAD_NAME, 0},
                   {OpCode::CALL_FUNCTION, 1},
                   {OpCode::POP_TOP, 0},
                   {OpCode::LOAD_CONST, 2},
                   {OpCode::RETURN_VALUE, 0}},
                  {"x"}, {}, {codeValue(code), str("'g'"), none_()});
  }
  return code;
}

TEST(Decompile, DeepNestingStaysLinear) {
  Body body = decompile(callChain(80));
  ASSERT_EQ(body.size(), 2u);
  // Every level keeps its function object; only the innermost one, which returns None
  // alone, becomes a lambda.
  EXPECT_EQ(show(body[0]).rfind("Expr (Call (TFunction", 0), 0u);
  EXPECT_EQ(show(decompile(callChain(1))[0]).rfind("Expr (Call (Lambda", 0), 0u);
}

std::string failureOf(const Ref<Code>& code) {
  try {
    decompile(code);
  } catch (const Failure& failure) {
    return failure.message();
  }
  return "no failure";
}

TEST(Decompile, FailuresArePassedOnAndNotRemembered) {
  // A nested body whose import star finds no module fails when the definition is rebuilt.
  Ref<Code> inner = codeOf({{OpCode::LOAD_CONST, 0}, {OpCode::IMPORT_STAR, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}},
                           {}, {}, {none_()});
  Ref<Code> module = codeOf({{OpCode::LOAD_CONST, 0},
                             {OpCode::LOAD_CONST, 1},
                             {OpCode::MAKE_FUNCTION, 0},
                             {OpCode::STORE_NAME, 0},
                             {OpCode::LOAD_CONST, 2},
                             {OpCode::RETURN_VALUE, 0}},
                            {"f"}, {}, {codeValue(inner), str("'f'"), none_()});
  EXPECT_EQ(failureOf(module), "IMPORT_STAR: Expected a module.");
  EXPECT_EQ(failureOf(module), "IMPORT_STAR: Expected a module.");
  EXPECT_EQ(failureOf(inner), "IMPORT_STAR: Expected a module.");

  // An unpacking whose element is no store of its placeholder.
  Ref<Code> unpack = codeOf({{OpCode::LOAD_NAME, 0}, {OpCode::UNPACK_SEQUENCE, 2}, {OpCode::POP_TOP, 0},
                             {OpCode::STORE_NAME, 0}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}},
                            {"x"}, {}, {none_()});
  EXPECT_EQ(failureOf(unpack), "assignTuples: Expected dummy or star assignment.");
}

TEST(Decompile, StoresOfOneValueJoinWithNothingElseInTheList) {
  // a = b = x / return None: the list the passes see holds two stores of one value node and
  // nothing any other pass reaches, and the stores still join.
  Ref<Code> code = codeOf({{OpCode::LOAD_NAME, 0},
                           {OpCode::DUP_TOP, 0},
                           {OpCode::STORE_NAME, 1},
                           {OpCode::STORE_NAME, 2},
                           {OpCode::LOAD_CONST, 0},
                           {OpCode::RETURN_VALUE, 0}},
                          {"x", "a", "b"}, {}, {none_()});
  Body body = decompile(code);
  ASSERT_EQ(body.size(), 2u);
  const auto* joined = getIf<stmt::MultiAssign>(body[0]);
  ASSERT_NE(joined, nullptr) << show(body[0]);
  EXPECT_EQ(joined->targets.size(), 2u);
  // The same when the list is handed to the passes directly.
  const Expr v = name("v");
  Body stores = transformStatements({assign(attr(name("self"), "a"), v), assign(attr(name("self"), "b"), v)});
  ASSERT_EQ(stores.size(), 1u);
  EXPECT_TRUE(is<stmt::MultiAssign>(stores[0])) << show(stores[0]);
}

TEST(TransformStatements, PassesInOrder) {
  // An unpacking in a for body whose target moves into the header: the tuple is folded
  // (pass 5) before the target moves (pass 7), after the Pass fillers went (pass 1). The
  // stores of one value node join first (pass 0), so the unpacked target folds inside it.
  const Expr a = name("a"), b = name("b"), xs = name("xs"), v = expr::Call{name("f"), {}};
  Body input = {stmt::For{dummy(), xs, {pass(), assign(expr::TTuple{2}, dummy()), assign(a, dummy()), pass(), assign(b, dummy())}},
                assign(name("m"), attr(module("m"), "a")), assign(name("n"), attr(module("m"), "n")),
                ifStmt(notOf(notOf(a)), {exprStmt(notOf(notOf(a)))}),
                assign(a, v), pass(), assign(expr::TTuple{1}, v), assign(b, dummy())};
  Body expected = {stmt::For{tupleOf({itemOf(a), itemOf(b)}), xs, {}}, importOf("m", {{"a", "m"}, {"n", "n"}}),
                   ifStmt(a, {exprStmt(notOf(notOf(a)))}),
                   stmt::MultiAssign{{{false, a}, {false, tupleOf({itemOf(b)})}}, v}};
  EXPECT_EQ(transformStatements(input), expected);
}

TEST(TransformStatements, StatementsNoPassCanChangeAreKeptNodeForNode) {
  // Nothing here for any pass: no Pass filler, function object, except clause, tuple store,
  // target header, import or double negation. Every statement comes back as the very node.
  const Expr a = name("a");
  Body input = {ifStmt(a, {exprStmt(expr::Call{name("f"), {}})}), assign(name("b"), a),
                stmt::While{a, {stmt::Return{a}}}};
  Body out = transformStatements(input);
  ASSERT_EQ(out.size(), input.size());
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].identity(), input[i].identity()) << i;
  // A failed statement may hold anything: the passes read it, and its failure is raised.
  Body failed = {assign(name("b"), a), Statement::failed(Failure("unreadable", std::nullopt))};
  EXPECT_THROW((void)transformStatements(failed), Failure);
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

// G = 1 / return None, as a function body.
Ref<Code> storesGlobal() {
  return codeOf({{OpCode::LOAD_CONST, 0}, {OpCode::STORE_GLOBAL, 0}, {OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0}},
                {"G"}, {}, {value::VBasic{"int", "1"}, none_()});
}

// The instructions that make a function from constants k (code) and k + 1 (name) and store it.
std::vector<std::pair<OpCode, std::int64_t>> defineFunction(std::int64_t k, std::int64_t nameIndex) {
  return {{OpCode::LOAD_CONST, k}, {OpCode::LOAD_CONST, k + 1}, {OpCode::MAKE_FUNCTION, 0}, {OpCode::STORE_NAME, nameIndex}};
}

TEST(Decompile, EnclosingPassesVisitNestedBodiesAgain) {
  // class C: def m(self): global G; G = 1    and    def f(): global G; G = 1
  auto classOps = defineFunction(0, 0);
  classOps.insert(classOps.end(), {{OpCode::LOAD_CONST, 2}, {OpCode::RETURN_VALUE, 0}});
  Ref<Code> classBody = codeOf(classOps, {"m"}, {}, {codeValue(storesGlobal()), str("'C.m'"), none_()});
  std::vector<std::pair<OpCode, std::int64_t>> moduleOps = {{OpCode::LOAD_BUILD_CLASS, 0}, {OpCode::LOAD_CONST, 0},
                                                            {OpCode::LOAD_CONST, 1},      {OpCode::MAKE_FUNCTION, 0},
                                                            {OpCode::LOAD_CONST, 1},      {OpCode::CALL_FUNCTION, 2},
                                                            {OpCode::STORE_NAME, 0}};
  auto defineF = defineFunction(2, 1);
  moduleOps.insert(moduleOps.end(), defineF.begin(), defineF.end());
  moduleOps.insert(moduleOps.end(), {{OpCode::LOAD_CONST, 4}, {OpCode::RETURN_VALUE, 0}});
  Ref<Code> module = codeOf(moduleOps, {"C", "f"}, {},
                            {codeValue(classBody), str("'C'"), codeValue(storesGlobal()), str("'f'"), none_()});
  Body body = decompile(module);
  ASSERT_EQ(body.size(), 3u);
  const auto* klass = getIf<stmt::Class>(body[0]);
  ASSERT_NE(klass, nullptr);
  ASSERT_FALSE(klass->body.empty());
  const auto* method = getIf<stmt::Def>(klass->body[0]);
  ASSERT_NE(method, nullptr);
  // One declaration, from the method's own instructions, however many code objects enclose it.
  EXPECT_EQ(shown(method->body), (std::vector<std::string>{"Global [Name \"G\"]",
                                                           "Assign True (Name \"G\") (Value Int \"1\")", "Return None"}));
  const auto* function = getIf<stmt::Def>(body[1]);
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(shown(function->body),
            (std::vector<std::string>{"Global [Name \"G\"]", "Assign True (Name \"G\") (Value Int \"1\")", "Return None"}));
}

// A value keeps its negations however often the passes of enclosing code objects see it:
// `not not x` is a bool, x need not be.
TEST(Decompile, DoubleNegationsStayInValuesAtEveryDepth) {
  const std::vector<std::pair<OpCode, std::int64_t>> fourNots = {
      {OpCode::UNARY_NOT, 0}, {OpCode::UNARY_NOT, 0}, {OpCode::UNARY_NOT, 0}, {OpCode::UNARY_NOT, 0}};
  // def f(): return not not not not x
  auto fOps = std::vector<std::pair<OpCode, std::int64_t>>{{OpCode::LOAD_GLOBAL, 0}};
  fOps.insert(fOps.end(), fourNots.begin(), fourNots.end());
  fOps.push_back({OpCode::RETURN_VALUE, 0});
  Ref<Code> f = codeOf(fOps, {"x"});
  // not not not not x   (an expression statement), then def f
  auto moduleOps = std::vector<std::pair<OpCode, std::int64_t>>{{OpCode::LOAD_NAME, 0}};
  moduleOps.insert(moduleOps.end(), fourNots.begin(), fourNots.end());
  moduleOps.push_back({OpCode::POP_TOP, 0});
  auto defineF = defineFunction(0, 1);
  moduleOps.insert(moduleOps.end(), defineF.begin(), defineF.end());
  moduleOps.insert(moduleOps.end(), {{OpCode::LOAD_CONST, 2}, {OpCode::RETURN_VALUE, 0}});
  Ref<Code> module = codeOf(moduleOps, {"x", "f"}, {}, {codeValue(f), str("'f'"), none_()});

  const std::string four = "Unary Not (Unary Not (Unary Not (Unary Not (Name \"x\"))))";
  EXPECT_EQ(shown(decompile(f)), std::vector<std::string>{"Return (" + four + ")"});
  Body body = decompile(module);
  ASSERT_EQ(body.size(), 3u);
  EXPECT_EQ(show(body[0]), "Expr (" + four + ")");
  const auto* def = getIf<stmt::Def>(body[1]);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(shown(def->body), std::vector<std::string>{"Return (" + four + ")"});
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

TEST(CodeFacts, ReadFromTheInstructionsOnceWhileAScopeIsOpen) {
  // Stores and deletes of globals (each name once, in first-store order), a yield, and which
  // constants are loaded (the second constant is not).
  Ref<Code> code = codeOf({{OpCode::LOAD_CONST, 0},
                           {OpCode::STORE_GLOBAL, 1},
                           {OpCode::LOAD_CONST, 2},
                           {OpCode::YIELD_VALUE, 0},
                           {OpCode::STORE_GLOBAL, 0},
                           {OpCode::DELETE_GLOBAL, 1},
                           {OpCode::LOAD_CONST, 0},
                           {OpCode::RETURN_VALUE, 0}},
                          {"a", "b"}, {}, {none_(), str("'unused'"), str("'x'")});
  auto expectFacts = [](const CodeFacts& facts) {
    EXPECT_EQ(facts.globalTargets, (std::vector<Expr>{expr::Name{"b"}, expr::Name{"a"}}));
    EXPECT_TRUE(facts.yields);
    EXPECT_EQ(facts.loadedConstants, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(facts.loadsGlobal);
  };
  expectFacts(*codeFacts(code));
  DecompileScope scope;
  auto first = codeFacts(code);
  expectFacts(*first);
  EXPECT_EQ(codeFacts(code).get(), first.get());
  Ref<Code> none = codeOf({{OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}}, {}, {}, {none_()});
  (void)decompile(none);  // the driver keeps the facts of what it decompiles
  EXPECT_FALSE(codeFacts(none)->yields);
  EXPECT_TRUE(codeFacts(none)->globalTargets.empty());
  EXPECT_TRUE(codeFacts(codeOf({{OpCode::LOAD_GLOBAL, 0}, {OpCode::RETURN_VALUE, 0}}, {"a"}))->loadsGlobal);
}

}  // namespace
}  // namespace quorvex
