// Pass 1: Pass statements dropped, function objects, class builds and decorator calls made
// into definitions, function objects used as lambdas and comprehensions rebuilt, each from
// the decompiled nested code object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/decompile.h"
#include "statements/rebuild_definitions.h"
#include "statements/rebuild_nested_expr.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

using namespace quorvex::testing;

// return None
Ref<Code> returnsNone() {
  // Function-local static, so every call returns the same Ref, built once. A row's input and its
  // expected value then hold the same code object.
  static const Ref<Code> code = codeOf({{OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0}}, {}, {}, {value::VNone{}});
  return code;
}
// return x, x the parameter (a local that nothing binds would get a store after the return)
Ref<Code> returnsX() {
  // codeOf sets no argument count. A copy is taken, argCount is set to 1 so x is the parameter,
  // and the copy is wrapped in a new Ref. Otherwise x would be a local that nothing binds.
  static const Ref<Code> code = [] {
    Code c = *codeOf({{OpCode::LOAD_FAST, 0}, {OpCode::RETURN_VALUE, 0}}, {}, {"x"});
    c.argCount = 1;
    return Ref<Code>(std::move(c));
  }();
  return code;
}
// if x: return 1 / return 2
Ref<Code> conditionalReturn() {
  // Offsets step by two per instruction. POP_JUMP_IF_FALSE 8 lands on the second LOAD_CONST at
  // offset 8, so x false gives 2. This is what rebuilds as the conditional 1 if x else 2.
  static const Ref<Code> code =
      codeOf({{OpCode::LOAD_FAST, 0}, {OpCode::POP_JUMP_IF_FALSE, 8}, {OpCode::LOAD_CONST, 0}, {OpCode::RETURN_VALUE, 0},
              {OpCode::LOAD_CONST, 1}, {OpCode::RETURN_VALUE, 0}},
             {}, {"x"}, {value::VBasic{"int", "1"}, value::VBasic{"int", "2"}});
  return code;
}
// f(); return None
Ref<Code> twoStatements() {
  // Two statements, the call and the return, so this body never becomes a lambda.
  static const Ref<Code> code =
      codeOf({{OpCode::LOAD_GLOBAL, 0}, {OpCode::CALL_FUNCTION, 0}, {OpCode::POP_TOP, 0}, {OpCode::LOAD_CONST, 0},
              {OpCode::RETURN_VALUE, 0}},
             {"f"}, {}, {value::VNone{}});
  return code;
}
// The body of [x for x in .0]: rows 0 BUILD_LIST, 2 LOAD_FAST .0, 4 FOR_ITER (to 14),
// 6 STORE_FAST x, 8 LOAD_FAST x, 10 LIST_APPEND, 12 JUMP_ABSOLUTE 4, 14 RETURN_VALUE.
Ref<Code> listComprehension() {
  // FOR_ITER 8 counts from the next instruction: 6 + 8 = 14, the RETURN_VALUE. JUMP_ABSOLUTE 4 is
  // an offset, not an instruction index. Local 0 is .0 and local 1 is x.
  static const Ref<Code> code =
      codeOf({{OpCode::BUILD_LIST, 0}, {OpCode::LOAD_FAST, 0}, {OpCode::FOR_ITER, 8}, {OpCode::STORE_FAST, 1},
              {OpCode::LOAD_FAST, 1}, {OpCode::LIST_APPEND, 2}, {OpCode::JUMP_ABSOLUTE, 4}, {OpCode::RETURN_VALUE, 0}},
             {}, {".0", "x"});
  return code;
}

// A function object with no qualified name. Stored into a plain name it becomes a def. Stored into
// an attribute, it becomes a lambda if its body allows one.
Expr function(const Ref<Code>& code, ParamData p = {}) { return expr::TFunction{code, std::move(p)}; }
Expr call(Expr f, std::vector<Item> items) { return expr::Call{std::move(f), std::move(items)}; }
Statement def(const std::string& n, const Ref<Code>& code, ParamData p = {}) {
  return stmt::Def{name(n), code, std::move(p), decompile(code)};
}
// Items in the order a class build receives them: the body's function object, the class name
// string, then whatever bases and keywords rest holds.
Expr buildClass(const Ref<Code>& body, std::vector<Item> rest) {
  std::vector<Item> items = {itemOf(function(body)), itemOf(expr::Value{BasicType::Str, "'C'"})};
  items.insert(items.end(), rest.begin(), rest.end());
  return call(expr::TBuildClass{}, std::move(items));
}
Statement classOf(Expr target, const Ref<Code>& body, std::vector<Item> bases) {
  return stmt::Class{std::move(target), body, std::move(bases), decompile(body)};
}
// A lambda with empty ParamData. Callers pass the returned expression as its body, for example
// name("x") for returnsX.
Expr lambdaOf(const Ref<Code>& code, Expr body) { return expr::Lambda{code, ParamData{}, std::move(body)}; }

TEST(RebuildDefinitions, DefinitionsFromStores) {
  const Expr f = name("f"), o = name("o"), deco = name("deco");
  // One default item, the value 1; the two other fields are empty.
  const ParamData withDefault{std::vector<Item>{itemOf(intValue("1"))}, std::nullopt, std::nullopt};
  // Only a store into a name makes a def, and its global flag is not kept. An attribute target
  // keeps the store and turns a one-return body into a lambda. A subscript target whose body has
  // two statements stays as it is. A decorator is a call with exactly one positional argument that
  // is a function object or class build, and nested calls wrap outermost first. Pass goes from the
  // list and from every nested body, except that bodies already inside a Def are kept.
  const std::vector<ListPassRow> rows = {
      {"a function object stored into a name", {assign(f, function(returnsX(), withDefault))},
       {def("f", returnsX(), withDefault)}},
      {"the global flag is lost", {assignGlobal(f, function(returnsNone()))}, {def("f", returnsNone())}},
      {"stored into an attribute it stays, as a lambda", {assign(attr(o, "f"), function(returnsX()))},
       {assign(attr(o, "f"), lambdaOf(returnsX(), name("x")))}},
      {"stored into a subscript it stays", {assign(expr::Index{o, f}, function(twoStatements()))},
       {assign(expr::Index{o, f}, function(twoStatements()))}},
      {"one decorator", {assign(f, call(deco, {itemOf(function(returnsNone()))}))},
       {stmt::Decorator{deco, def("f", returnsNone())}}},
      {"two decorators, the outermost call first",
       {assign(f, call(name("d1"), {itemOf(call(name("d2"), {itemOf(function(returnsNone()))}))}))},
       {stmt::Decorator{name("d1"), stmt::Decorator{name("d2"), def("f", returnsNone())}}}},
      {"a decorated function stored into an attribute stays", {assign(attr(o, "f"), call(deco, {itemOf(function(returnsX()))}))},
       {assign(attr(o, "f"), call(deco, {itemOf(lambdaOf(returnsX(), name("x")))}))}},
      {"a one-argument call of a name stays", {assign(f, call(deco, {itemOf(name("y"))}))},
       {assign(f, call(deco, {itemOf(name("y"))}))}},
      {"a keyword argument is no decorator call", {assign(f, call(deco, {item::Mapping{name("k"), function(twoStatements())}}))},
       {assign(f, call(deco, {item::Mapping{name("k"), function(twoStatements())}}))}},
      {"a class build", {assign(name("C"), buildClass(returnsNone(), {itemOf(name("Base")), item::Mapping{name("metaclass"), name("M")}}))},
       {classOf(name("C"), returnsNone(), {itemOf(name("Base")), item::Mapping{name("metaclass"), name("M")}})}},
      {"a class build into an attribute keeps its target", {assign(attr(o, "C"), buildClass(returnsNone(), {}))},
       {classOf(attr(o, "C"), returnsNone(), {})}},
      {"a decorated class", {assign(name("C"), call(deco, {itemOf(buildClass(returnsNone(), {}))}))},
       {stmt::Decorator{deco, classOf(name("C"), returnsNone(), {})}}},
      {"a class build whose first item is no function object",
       {assign(name("C"), call(expr::TBuildClass{}, {itemOf(name("x")), itemOf(name("y"))}))},
       {assign(name("C"), call(expr::TBuildClass{}, {itemOf(name("x")), itemOf(name("y"))}))}},
      {"a class build with a single plain item", {assign(name("C"), call(expr::TBuildClass{}, {itemOf(name("x"))}))},
       {assign(name("C"), call(expr::TBuildClass{}, {itemOf(name("x"))}))}},
      {"Pass goes from the list and every nested body",
       {pass(), ifStmt(name("c"), {pass(), stmt::While{name("d"), {pass()}}}), pass(), elseStmt({pass()})},
       {ifStmt(name("c"), {stmt::While{name("d"), {}}}), elseStmt({})}},
      {"definitions in nested bodies", {ifStmt(name("c"), {assign(f, function(returnsNone()))})},
       {ifStmt(name("c"), {def("f", returnsNone())})}},
      {"Pass goes from a body deep inside one without Pass of its own",
       {ifStmt(name("c"), {exprStmt(o), stmt::While{name("d"), {pass(), exprStmt(o), pass()}}})},
       {ifStmt(name("c"), {exprStmt(o), stmt::While{name("d"), {exprStmt(o)}}})}},
      {"Pass and a definition side by side, and Pass beside them in a statement without functions",
       {ifStmt(name("c"), {pass(), assign(f, function(returnsNone())), stmt::While{name("d"), {pass()}}}),
        stmt::While{name("d"), {pass(), stmt::Try{{pass(), exprStmt(o)}}}}},
       {ifStmt(name("c"), {def("f", returnsNone()), stmt::While{name("d"), {}}}),
        stmt::While{name("d"), {stmt::Try{{exprStmt(o)}}}}}},
      {"the bodies of definitions are kept, also under a decorator",
       {ifStmt(name("c"), {pass(), stmt::Def{f, returnsNone(), ParamData{}, {pass()}},
                           stmt::Decorator{deco, stmt::Def{f, returnsNone(), ParamData{}, {pass()}}}})},
       {ifStmt(name("c"), {stmt::Def{f, returnsNone(), ParamData{}, {pass()}},
                           stmt::Decorator{deco, stmt::Def{f, returnsNone(), ParamData{}, {pass()}}}})}},
  };
  // expectListPass runs rebuildDefinitions over each row's input list and compares the result with
  // the expected list.
  expectListPass(rows, rebuildDefinitions);
}

// A function object with the qualified name MAKE_FUNCTION gave it.
Expr named(const Ref<Code>& code, std::string qualifiedName) {
  // Third field of TFunction: the qualified name, read by the naming rules of the next test.
  return expr::TFunction{code, ParamData{}, std::move(qualifiedName)};
}

TEST(RebuildDefinitions, NamesAsTheSourceWroteThem) {
  const Expr deco = name("deco");
  auto defNamed = [](const std::string& n, const Ref<Code>& code) {
    return Statement(stmt::Def{name(n), code, ParamData{}, decompile(code)});
  };
  auto classBuild = [](const Ref<Code>& body, const std::string& n) {
    return call(expr::TBuildClass{}, {itemOf(named(body, n)), itemOf(expr::Value{BasicType::Str, "'" + n + "'"})});
  };
  auto klass = [](const std::string& n, const Ref<Code>& body) {
    return Statement(stmt::Class{name(n), body, {}, decompile(body)});
  };
  // A last part of '<lambda>' keeps a lambda, but only when the body is a single return. Otherwise
  // the name decides. A target is read back as the defined name when it is that name mangled: an
  // underscore, a class name without leading underscores, then the name. For example, _C__m gives
  // __m. __C__Inner is no such form for __Inner, since its class part would keep an underscore. A
  // name ending in two underscores is never unmangled, and a target that fits no rule keeps its
  // own name.
  const std::vector<ListPassRow> rows = {
      {"a lambda stored into a name stays a lambda", {assign(name("f"), named(returnsX(), "<lambda>"))},
       {assign(name("f"), lambdaOf(returnsX(), name("x")))}},
      {"a nested lambda too", {assign(name("f"), named(returnsX(), "g.<locals>.<lambda>"))},
       {assign(name("f"), lambdaOf(returnsX(), name("x")))}},
      {"a lambda passed to a one-argument call is no decorated def",
       {assign(name("f"), call(deco, {itemOf(named(returnsX(), "<lambda>"))}))},
       {assign(name("f"), call(deco, {itemOf(lambdaOf(returnsX(), name("x")))}))}},
      {"a lambda body that no lambda writes stays a def", {assign(name("f"), named(twoStatements(), "<lambda>"))},
       {defNamed("f", twoStatements())}},
      {"a def of another name is a def", {assign(name("f"), named(returnsX(), "f"))}, {defNamed("f", returnsX())}},
      {"a private method's mangled name", {assign(name("_C__m"), named(returnsX(), "C.__m"))},
       {defNamed("__m", returnsX())}},
      {"leading underscores of the class are dropped", {assign(name("_C__m"), named(returnsX(), "__C.__m"))},
       {defNamed("__m", returnsX())}},
      {"inside a method the class still mangles", {assign(name("_C__h"), named(returnsX(), "C.m.<locals>.__h"))},
       {defNamed("__h", returnsX())}},
      {"inside a function nothing is mangled", {assign(name("__h"), named(returnsX(), "f.<locals>.__h"))},
       {defNamed("__h", returnsX())}},
      {"a class of underscores mangles nothing", {assign(name("__m"), named(returnsX(), "_.__m"))},
       {defNamed("__m", returnsX())}},
      {"a name not explained by mangling is kept", {assign(name("other"), named(returnsX(), "C.__m"))},
       {defNamed("other", returnsX())}},
      {"a dunder name is never mangled", {assign(name("_C__m__"), named(returnsX(), "C.__m__"))},
       {defNamed("_C__m__", returnsX())}},
      {"a private class's mangled name", {assign(name("_C__Inner"), classBuild(returnsNone(), "__Inner"))},
       {klass("__Inner", returnsNone())}},
      {"a class name not explained by mangling is kept", {assign(name("_C__Inner"), classBuild(returnsNone(), "Inner"))},
       {klass("_C__Inner", returnsNone())}},
      {"nor by a mangled form of another class", {assign(name("__C__Inner"), classBuild(returnsNone(), "__Inner"))},
       {klass("__C__Inner", returnsNone())}},
  };
  expectListPass(rows, rebuildDefinitions);
}

// MAKE_FUNCTION keeps the qualified name of its string constant for the rules above.
TEST(RebuildDefinitions, TheQualifiedNameComesFromMakeFunction) {
  // MAKE_FUNCTION takes constant 1, '<lambda>', as the qualified name. The stored function
  // therefore stays an assignment of a lambda instead of becoming def f.
  Ref<Code> module = codeOf({{OpCode::LOAD_CONST, 0},
                             {OpCode::LOAD_CONST, 1},
                             {OpCode::MAKE_FUNCTION, 0},
                             {OpCode::STORE_NAME, 0},
                             {OpCode::LOAD_CONST, 2},
                             {OpCode::RETURN_VALUE, 0}},
                            {"f"}, {}, {value::VCode{returnsX()}, value::VBasic{"str", "'<lambda>'"}, value::VNone{}});
  EXPECT_EQ(decompile(module), (Body{assign(name("f"), lambdaOf(returnsX(), name("x"))), ret(none())}));
}

TEST(RebuildNestedExpr, LambdasAndComprehensions) {
  const Expr xs = name("xs");
  struct Row {
    std::string what;
    Expr input;
    Expr expected;
  };
  // One return of a value makes a lambda: None, a plain value, or the if/return pair folded into a
  // conditional. A call that passes exactly one positional argument to a comprehension body
  // becomes a comprehension whose for clause iterates that argument. A keyword argument, a second
  // argument or another body keeps the call.
  const std::vector<Row> rows = {
      {"a single return is a lambda", function(returnsX()), lambdaOf(returnsX(), name("x"))},
      {"an explicit return of None", function(returnsNone()), lambdaOf(returnsNone(), none())},
      {"a conditional return", function(conditionalReturn()),
       lambdaOf(conditionalReturn(), expr::Conditianal{name("x"), intValue("1"), intValue("2")})},
      {"two statements stay a function object", function(twoStatements()), function(twoStatements())},
      {"a comprehension call", call(function(listComprehension()), {itemOf(xs)}),
       expr::Comprehension{Collection::List, itemOf(name("x")), {comp::CPFor{name("x"), xs}}}},
      {"a call with a keyword argument is no comprehension", call(function(listComprehension()), {item::Mapping{name("k"), xs}}),
       call(function(listComprehension()), {item::Mapping{name("k"), xs}})},
      {"a call with two arguments is no comprehension", call(function(listComprehension()), {itemOf(xs), itemOf(xs)}),
       call(function(listComprehension()), {itemOf(xs), itemOf(xs)})},
      {"a call of another body is no comprehension", call(function(twoStatements()), {itemOf(xs)}),
       call(function(twoStatements()), {itemOf(xs)})},
      {"other expressions", name("x"), name("x")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(rebuildNestedExpr(row.input), row.expected);
  }
  // The callee of a call that is no comprehension is reached by the traversal: in a list
  // the function object becomes a lambda there.
  Body rebuilt = rebuildDefinitions({exprStmt(call(function(returnsX()), {itemOf(xs)}))});
  EXPECT_EQ(rebuilt, Body{exprStmt(call(lambdaOf(returnsX(), name("x")), {itemOf(xs)}))});
}

TEST(ComprehensionParts, BodyShapes) {
  const Expr x = name("x"), y = name("y"), c = name("c");
  // Appends to a set, so every row that matches reports the kind Set. A yielded value reports
  // Tuple.
  const Statement append = stmt::TAppend{Collection::Set, itemOf(x)};
  struct Row {
    std::string what;
    Body body;
    std::optional<std::string> kind;  // showName of the kind, or nothing
    std::size_t clauses;
  };
  // Clauses count each enclosing for, and each if that is followed by its Else. An if without the
  // Else, a second statement beside the append, or an empty body gives no parts at all.
  const std::vector<Row> rows = {
      {"an append", {append}, "Set", 0},
      {"a yielded value", {exprStmt(expr::Yield{x})}, "Tuple", 0},
      {"an expression that is no yield", {exprStmt(x)}, std::nullopt, 0},
      {"a loop around an append", {stmt::For{y, x, {append}}}, "Set", 1},
      {"a condition and its Else", {ifStmt(c, {append}), elseStmt({})}, "Set", 1},
      {"a condition without its Else", {ifStmt(c, {append})}, std::nullopt, 0},
      {"more than the append", {append, append}, std::nullopt, 0},
      {"empty", {}, std::nullopt, 0},
      {"nested loops and conditions", {stmt::For{y, x, {ifStmt(c, {stmt::For{x, y, {append}}}), elseStmt({})}}}, "Set", 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto parts = comprehensionParts(row.body);
    ASSERT_EQ(parts.has_value(), row.kind.has_value());
    if (!parts) continue;
    EXPECT_EQ(showName(parts->kind), *row.kind);
    EXPECT_EQ(parts->clauses.size(), row.clauses);
  }
  // Clauses come outermost first: the for of y over x, then the if on c.
  auto nested = comprehensionParts({stmt::For{y, x, {ifStmt(c, {append}), elseStmt({})}}});
  ASSERT_TRUE(nested.has_value());
  EXPECT_EQ(nested->clauses, (std::vector<CompPart>{comp::CPFor{y, x}, comp::CPIf{c}}));
}

}  // namespace
}  // namespace quorvex
