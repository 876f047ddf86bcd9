// Calls of every kind and function objects.
#include "expressions/build_calls.h"

#include <gtest/gtest.h>

#include "expression_test_support.h"

namespace quorvex::test {
namespace {

// Expected text of a failure raised with no location when a keyword name that gets paired with a
// value is not a plain Item. expectPlain compares the whole text, so changing the wording breaks
// every row that uses it.
const std::string kPairing =
    "src\\Language\\Python\\Decompile\\Build\\Expression:191:29-60: Non-exhaustive patterns in lambda";

// Each row gives the instructions, the stack before with its top first, and the shown stack after,
// also top first. Slots popped from an empty stack show as TEmptyStack. The function sits below
// its arguments, so CALL_FUNCTION 3 over v3, v2, v1, f gives the arguments in the order v1, v2,
// v3.
TEST(StackSimulation, CallsOnHandMadeStacks) {
  // Plain names keep the expected texts short. d and e are the mapping and the positional sequence
  // handed to CALL_FUNCTION_EX.
  const Expr f = nm("f"), x = nm("x"), v1 = nm("v1"), v2 = nm("v2"), v3 = nm("v3"), d = nm("d"), e = nm("e");
  // For CALL_FUNCTION_KW the names tuple lies on top of the values. CALL_FUNCTION_EX reads only
  // bit 0 of its argument, so 2 acts like 0 and 3 like 1. A collection display on either side has
  // its items spliced into the call instead of being wrapped in an unpack.
  expectStackRows(makeCode({}), {
      {{{OpCode::CALL_FUNCTION, 0}}, {f, x}, {R"(Call (Name "f") [])", R"(Name "x")"}},
      {{{OpCode::CALL_FUNCTION, 2}}, {x}, {R"(Call TEmptyStack [Item TEmptyStack,Item (Name "x")])"}},
      {{{OpCode::CALL_FUNCTION, 0}}, {}, {"Call TEmptyStack []"}},
      {{{OpCode::CALL_FUNCTION, 3}}, {v3, v2, v1, f},
       {R"(Call (Name "f") [Item (Name "v1"),Item (Name "v2"),Item (Name "v3")])"}},
      {{{OpCode::CALL_FUNCTION_KW, 3}}, {nameTuple({"a", "b"}), v3, v2, v1, f, x},
       {R"(Call (Name "f") [Item (Name "v1"),Mapping (Name "a") (Name "v2"),Mapping (Name "b") (Name "v3")])",
        R"(Name "x")"}},
      {{{OpCode::CALL_FUNCTION_KW, 1}}, {nameTuple({"a"}), v1, f}, {R"(Call (Name "f") [Mapping (Name "a") (Name "v1")])"}},
      // More names than values: the earliest names are dropped.
      {{{OpCode::CALL_FUNCTION_KW, 1}}, {nameTuple({"a", "b"}), v1, f},
       {R"(Call (Name "f") [Mapping (Name "b") (Name "v1")])"}},
      {{{OpCode::CALL_FUNCTION_KW, 2}}, {nameTuple({}), v2, v1, f},
       {R"(Call (Name "f") [Item (Name "v1"),Item (Name "v2")])"}},
      {{{OpCode::CALL_FUNCTION_KW, 2}}, {nameTuple({"a"})},
       {R"(Call TEmptyStack [Item TEmptyStack,Mapping (Name "a") TEmptyStack])"}},
      {{{OpCode::CALL_FUNCTION_EX, 0}}, {e, f}, {R"(Call (Name "f") [ItemUnpack (Name "e")])"}},
      {{{OpCode::CALL_FUNCTION_EX, 1}}, {d, collection(Collection::Tuple, {it(x)}), f},
       {R"(Call (Name "f") [Item (Name "x"),MappingUnpack (Name "d")])"}},
      {{{OpCode::CALL_FUNCTION_EX, 2}}, {e, f, x}, {R"(Call (Name "f") [ItemUnpack (Name "e")])", R"(Name "x")"}},
      {{{OpCode::CALL_FUNCTION_EX, 3}}, {d, e, f},
       {R"(Call (Name "f") [ItemUnpack (Name "e"),MappingUnpack (Name "d")])"}},
      {{{OpCode::CALL_FUNCTION_EX, 1}}, {},
       {"Call TEmptyStack [ItemUnpack TEmptyStack,MappingUnpack TEmptyStack]"}},
      {{{OpCode::CALL_FUNCTION_EX, 0}}, {collection(Collection::List, {it(x), star(e)})},
       {R"(Call TEmptyStack [Item (Name "x"),ItemUnpack (Name "e")])"}},
      // Kinds are not tested: a dictionary on the positional side, a tuple on the keyword side.
      {{{OpCode::CALL_FUNCTION_EX, 1}},
       {collection(Collection::Tuple, {it(x)}), collection(Collection::Dict, {kv(nm("k"), v1)}), f},
       {R"(Call (Name "f") [Mapping (Name "k") (Name "v1"),Item (Name "x")])"}},
  });
}

// CALL_FUNCTION_EX spreads a dictionary display into keyword arguments only where every key
// can be written as one: f(**{k: v}) keeps its display.
TEST(StackSimulation, CallFunctionExSpreadsOnlyKeywordDisplays) {
  // none is the empty positional tuple that CALL_FUNCTION_EX 1 expects under the mapping, so only
  // the dictionary side changes from row to row.
  const Expr f = nm("f"), k = nm("k"), v = nm("v"), w = nm("w"), none = collection(Collection::Tuple, {});
  const auto dict = [](std::vector<Item> items) { return collection(Collection::Dict, std::move(items)); };
  // A name key, a repeated key or a key that names a reserved word such as None keeps the whole
  // display under MappingUnpack. Two distinct identifier strings become two keyword Mappings.
  expectStackRows(makeCode({}), {
      {{{OpCode::CALL_FUNCTION_EX, 1}}, {dict({kv(k, v)}), none, f},
       {R"(Call (Name "f") [MappingUnpack (Collection Dict [Mapping (Name "k") (Name "v")])])"}},
      {{{OpCode::CALL_FUNCTION_EX, 1}}, {dict({kv(str("'a'"), v), kv(str("'b'"), w)}), none, f},
       {R"(Call (Name "f") [Mapping (Value Str "'a'") (Name "v"),Mapping (Value Str "'b'") (Name "w")])"}},
      {{{OpCode::CALL_FUNCTION_EX, 1}}, {dict({kv(str("'a'"), v), kv(str("'a'"), w)}), none, f},
       {R"(Call (Name "f") [MappingUnpack (Collection Dict [Mapping (Value Str "'a'") (Name "v"),Mapping (Value Str "'a'") (Name "w")])])"}},
      {{{OpCode::CALL_FUNCTION_EX, 1}}, {dict({kv(str("'None'"), v)}), none, f},
       {R"(Call (Name "f") [MappingUnpack (Collection Dict [Mapping (Value Str "'None'") (Name "v")])])"}},
  });
}

// A key yields a name only if it is a string constant whose text between the quotes is a nonempty
// identifier and not a reserved word. print passes because it is a builtin, not a keyword, while
// lambda, await and True fail. So do a text holding a quote, a leading digit, a space, accented
// letters in either encoding, bytes, integers and a plain name.
TEST(KeywordArguments, OnlyStringConstantsNamingIdentifiersAreKeywords) {
  // Each row pairs a key with the name it should yield, or with nullopt where the key cannot be
  // written as a keyword.
  const std::vector<std::pair<Expr, std::optional<std::string>>> rows = {
      {str("'a'"), "a"},
      {str("'_x9'"), "_x9"},
      {str("'print'"), "print"},
      {nm("a"), std::nullopt},
      {str("\"a'b\""), std::nullopt},
      {str("''"), std::nullopt},
      {str("'9a'"), std::nullopt},
      {str("'a b'"), std::nullopt},
      {str("'lambda'"), std::nullopt},
      {str("'await'"), std::nullopt},
      {str("'True'"), std::nullopt},
      {str("'\u00e9t\u00e9'"), std::nullopt},
      {str("'\xe9t\xe9'"), std::nullopt},
      {expr::Value{BasicType::Bytes, "b'a'"}, std::nullopt},
      {expr::Value{BasicType::Int, "1"}, std::nullopt},
  };
  // Both functions are checked on every key, so the owning form and the view form must agree.
  for (const auto& [key, name] : rows) {
    // show(key) labels a failing row with the key as shown.
    EXPECT_EQ(keywordArgumentName(key), name) << show(key);
    // The view names the same text, inside the key's constant.
    auto view = keywordArgumentView(key);
    // The view must exist exactly when the owned name does.
    EXPECT_EQ(view.has_value(), name.has_value()) << show(key);
    if (view && name) {
      EXPECT_EQ(std::string(*view), *name);
    }
  }
}

// Sequences the compiler made for calls.py (after LOAD_METHOD and CALL_METHOD are renamed).
TEST(StackSimulation, CompilerOutputForCalls) {
  // Code object of the lambda in the last row. Its constants are None and 0, and it is shown in
  // full inside the expected TFunction text.
  auto lambda = makeCode({.consts = {vNone(), vInt("0")}});
  // The operands of LOAD_NAME and LOAD_CONST index these lists from zero. LOAD_CONST 1 is the
  // one-name tuple 'key' that CALL_FUNCTION_KW 2 reads as its names, LOAD_CONST 8 is the lambda's
  // code and 9 is its qualified name.
  auto code = makeCode({.names = {"f", "a", "b", "c", "args", "kw", "obj", "method", "attr", "print", "g", "max",
                                  "len", "r"},
                        .consts = {vInt("1"), vTuple({vStr("'key'")}), vTuple({vStr("'k1'"), vStr("'k2'")}),
                                   vStr("'k'"), vStr("'x'"), vStr("'hello'"), vStr("''"), vTuple({vStr("'end'")}),
                                   vCode(lambda), vStr("'<lambda>'"), vNone()}});
  // Loads for the first seven names; later names appear as raw operands in the rows.
  const Op f{OpCode::LOAD_NAME, 0}, a{OpCode::LOAD_NAME, 1}, b{OpCode::LOAD_NAME, 2}, c{OpCode::LOAD_NAME, 3},
      args{OpCode::LOAD_NAME, 4}, kw{OpCode::LOAD_NAME, 5}, obj{OpCode::LOAD_NAME, 6};
  // Expected text of the function that the MAKE_FUNCTION 0 row makes. It holds the lambda's code
  // shown at precedence 11, then parameters with every field Nothing, because flag 0 takes no
  // defaults or annotations.
  std::string lambdaFunction = "TFunction ";
  showsPrec(lambdaFunction, 11, lambda);
  lambdaFunction += " (ParamData {defaultPos = Nothing, defaultKW = Nothing, annotations = Nothing})";
  // Every sequence starts on an empty stack and leaves only the call. BUILD_TUPLE_UNPACK_WITH_CALL
  // and BUILD_MAP_UNPACK_WITH_CALL merge their pieces, in order, into one argument list. Method
  // calls arrive as LOAD_ATTR and CALL_FUNCTION, which gives an Attr callee.
  expectStackRows(code, {
      // f(a, b)
      {{f, a, b, {OpCode::CALL_FUNCTION, 2}}, {}, {R"(Call (Name "f") [Item (Name "a"),Item (Name "b")])"}},
      // f(a, key=1)
      {{f, a, {OpCode::LOAD_CONST, 0}, {OpCode::LOAD_CONST, 1}, {OpCode::CALL_FUNCTION_KW, 2}}, {},
       {R"(Call (Name "f") [Item (Name "a"),Mapping (Value Str "'key'") (Value Int "1")])"}},
      // f(a, k1=b, k2=c)
      {{f, a, b, c, {OpCode::LOAD_CONST, 2}, {OpCode::CALL_FUNCTION_KW, 3}}, {},
       {R"(Call (Name "f") [Item (Name "a"),Mapping (Value Str "'k1'") (Name "b"),Mapping (Value Str "'k2'") (Name "c")])"}},
      // f(*args)
      {{f, args, {OpCode::CALL_FUNCTION_EX, 0}}, {}, {R"(Call (Name "f") [ItemUnpack (Name "args")])"}},
      // f(a, *args)
      {{f, a, {OpCode::BUILD_TUPLE, 1}, args, {OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {OpCode::CALL_FUNCTION_EX, 0}},
       {},
       {R"(Call (Name "f") [Item (Name "a"),ItemUnpack (Name "args")])"}},
      // f(**kw)
      {{f, {OpCode::BUILD_TUPLE, 0}, kw, {OpCode::CALL_FUNCTION_EX, 1}}, {},
       {R"(Call (Name "f") [MappingUnpack (Name "kw")])"}},
      // f(a, *args, k=1, **kw)
      {{f, a, {OpCode::BUILD_TUPLE, 1}, args, {OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {OpCode::LOAD_CONST, 3},
        {OpCode::LOAD_CONST, 0}, {OpCode::BUILD_MAP, 1}, kw, {OpCode::BUILD_MAP_UNPACK_WITH_CALL, 2},
        {OpCode::CALL_FUNCTION_EX, 1}},
       {},
       {R"(Call (Name "f") [Item (Name "a"),ItemUnpack (Name "args"),Mapping (Value Str "'k'") (Value Int "1"),MappingUnpack (Name "kw")])"}},
      // f(*a, *b)
      {{f, a, b, {OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {OpCode::CALL_FUNCTION_EX, 0}}, {},
       {R"(Call (Name "f") [ItemUnpack (Name "a"),ItemUnpack (Name "b")])"}},
      // f(**a, **b)
      {{f, {OpCode::BUILD_TUPLE, 0}, a, b, {OpCode::BUILD_MAP_UNPACK_WITH_CALL, 2}, {OpCode::CALL_FUNCTION_EX, 1}}, {},
       {R"(Call (Name "f") [MappingUnpack (Name "a"),MappingUnpack (Name "b")])"}},
      // obj.method(a, b)
      {{obj, {OpCode::LOAD_ATTR, 7}, a, b, {OpCode::CALL_FUNCTION, 2}}, {},
       {R"(Call (Attr (Name "obj") "method") [Item (Name "a"),Item (Name "b")])"}},
      // obj.attr.method()
      {{obj, {OpCode::LOAD_ATTR, 8}, {OpCode::LOAD_ATTR, 7}, {OpCode::CALL_FUNCTION, 0}}, {},
       {R"(Call (Attr (Attr (Name "obj") "attr") "method") [])"}},
      // f(a)(b)(c)
      {{f, a, {OpCode::CALL_FUNCTION, 1}, b, {OpCode::CALL_FUNCTION, 1}, c, {OpCode::CALL_FUNCTION, 1}}, {},
       {R"(Call (Call (Call (Name "f") [Item (Name "a")]) [Item (Name "b")]) [Item (Name "c")])"}},
      // print('hello', end='')
      {{{OpCode::LOAD_NAME, 9}, {OpCode::LOAD_CONST, 5}, {OpCode::LOAD_CONST, 6}, {OpCode::LOAD_CONST, 7},
        {OpCode::CALL_FUNCTION_KW, 2}},
       {},
       {R"(Call (Name "print") [Item (Value Str "'hello'"),Mapping (Value Str "'end'") (Value Str "''")])"}},
      // f(lambda : 0)
      {{f, {OpCode::LOAD_CONST, 8}, {OpCode::LOAD_CONST, 9}, {OpCode::MAKE_FUNCTION, 0}, {OpCode::CALL_FUNCTION, 1}},
       {},
       {R"(Call (Name "f") [Item ()" + lambdaFunction + ")]"}},
  });
}

// Flags 0x01, 0x02, 0x04 and 0x08 each pull one more operand from below the qualified name and the
// code. Positional defaults lie deepest, then keyword defaults, then annotations, with closure
// cells just below the code. The closure is dropped from the result.
TEST(StackSimulation, MakeFunctionTakesTheOperandsItsFlagsAnnounce) {
  // Body code whose shown form is spliced into every expected text.
  auto body = makeCode({.consts = {vNone()}});
  std::string shownBody;
  showsPrec(shownBody, 11, body);
  // A function value placed in the code slot. Its own default (old) never appears in the results,
  // so MAKE_FUNCTION keeps only its code and builds fresh parameters.
  const Expr function = expr::TFunction{body, ParamData{std::vector<Item>{it(nm("old"))}, std::nullopt, std::nullopt}};
  const Expr q = nm("q"), x = nm("x"), cells = nm("cells");
  // Builds the expected shown function from the three parameter fields, each Nothing or Just a
  // list.
  auto made = [&](const std::string& pos, const std::string& kw, const std::string& ann) {
    return "TFunction " + shownBody + " (ParamData {defaultPos = " + pos + ", defaultKW = " + kw +
           ", annotations = " + ann + "})";
  };
  const std::string none = "Nothing";
  // Flag 9 takes the cells and a defaults tuple and leaves x. Flag 1 accepts a dictionary display
  // as defaults because the kind is not checked. An empty tuple gives Just [] rather than Nothing.
  expectStackRows(makeCode({}), {
      {{{OpCode::MAKE_FUNCTION, 0}}, {q, function, x}, {made(none, none, none), R"(Name "x")"}},
      {{{OpCode::MAKE_FUNCTION, 9}}, {q, function, cells, collection(Collection::Tuple, {it(nm("d"))}), x},
       {made(R"(Just [Item (Name "d")])", none, none), R"(Name "x")"}},
      {{{OpCode::MAKE_FUNCTION, 1}}, {q, function, collection(Collection::Dict, {kv(nm("k"), nm("v"))})},
       {made(R"(Just [Mapping (Name "k") (Name "v")])", none, none)}},
      {{{OpCode::MAKE_FUNCTION, 1}}, {q, function, collection(Collection::Tuple, {})}, {made("Just []", none, none)}},
      {{{OpCode::MAKE_FUNCTION, 15}},
       {q, function, cells, collection(Collection::Tuple, {it(nm("ann"))}),
        collection(Collection::Dict, {kv(nm("k"), nm("kd"))}), collection(Collection::Tuple, {it(nm("pd"))}), x},
       {made(R"(Just [Item (Name "pd")])", R"(Just [Mapping (Name "k") (Name "kd")])", R"(Just [Item (Name "ann")])"),
        R"(Name "x")"}},
      // Bits above 0x08 are not looked at.
      {{{OpCode::MAKE_FUNCTION, 0x10}}, {q, function, x}, {made(none, none, none), R"(Name "x")"}},
      // Closure bit with nothing below: the empty stack stays empty.
      {{{OpCode::MAKE_FUNCTION, 8}}, {q, function}, {made(none, none, none)}},
  });
}

// The compiler's `lambda x, y=2: x * y`: defaults, code, qualified name, MAKE_FUNCTION 1.
TEST(StackSimulation, MakeFunctionFromTheCompilersConstants) {
  // Body of lambda x, y=2, holding its two variables.
  auto body = makeCode({.vars = {"x", "y"}});
  // Constants in load order: the defaults tuple (2,), the body's code, then the qualified name.
  auto code = makeCode({.consts = {vTuple({vInt("2")}), vCode(body), vStr("'<lambda>'")}});
  // The three loads leave the name on top, so MAKE_FUNCTION 1 finds name, code and defaults in the
  // order it pops them.
  Build s = runOps(code, {{OpCode::LOAD_CONST, 0}, {OpCode::LOAD_CONST, 1}, {OpCode::LOAD_CONST, 2},
                          {OpCode::MAKE_FUNCTION, 1}});
  auto stack = getStack(s);
  // The defaults, the code and the name are all consumed into one function.
  ASSERT_EQ(stack.size(), 1u);
  const auto* f = getIf<expr::TFunction>(stack[0]);
  ASSERT_NE(f, nullptr);
  // The function must hold the same code node as the constant, so identity is compared rather than
  // structural equality.
  EXPECT_EQ(f->code.identity(), body.identity());
  // The items of the defaults tuple become defaultPos.
  EXPECT_EQ(show(f->parameters), R"(ParamData {defaultPos = Just [Item (Value Int "2")], defaultKW = Nothing, annotations = Nothing})");
}

// Each row runs one instruction on a prepared stack, and that instruction must fail. Located
// failures come from checks that carry a message and a place; the rest are pattern failures
// matched on their message alone.
TEST(StackSimulation, CallAndFunctionFailures) {
  const Expr function = expr::TFunction{makeCode({}), ParamData{}};
  const Expr q = nm("q");
  struct Row {
    Op op;
    std::vector<Expr> before;
    std::string message;
    int line;  // 0: a pattern failure without location lines
    int column;
  };
  // Keyword names must be a tuple, so an empty slot or a list fails at the check. A paired name
  // that is a star item or a Mapping fails with no location. MAKE_FUNCTION checks the code slot
  // first: with only q, or nothing, that slot is empty. After that, each flagged operand must be a
  // collection display.
  const std::vector<Row> rows = {
      {{OpCode::CALL_FUNCTION_KW, 1}, {}, "CALL_FUNCTION_KW: Found non-tuple TEmptyStack", 178, 12},
      {{OpCode::CALL_FUNCTION_KW, 1}, {collection(Collection::List, {it(nm("a"))}), nm("v"), nm("f")},
       R"(CALL_FUNCTION_KW: Found non-tuple Collection List [Item (Name "a")])", 178, 12},
      {{OpCode::CALL_FUNCTION_KW, 1}, {collection(Collection::Tuple, {star(nm("a"))}), nm("v"), nm("f")}, kPairing, 0,
       0},
      {{OpCode::CALL_FUNCTION_KW, 2}, {collection(Collection::Tuple, {kv(nm("a"), nm("b")), it(nm("c"))}), nm("v2"),
                                       nm("v1"), nm("f")},
       kPairing, 0, 0},
      {{OpCode::MAKE_FUNCTION, 0}, {}, "MAKE_FUNCTION: Found non-code TEmptyStack", 215, 12},
      {{OpCode::MAKE_FUNCTION, 0}, {q}, "MAKE_FUNCTION: Found non-code TEmptyStack", 215, 12},
      {{OpCode::MAKE_FUNCTION, 4}, {q, nm("g"), collection(Collection::Tuple, {})},
       R"(MAKE_FUNCTION: Found non-code Name "g")", 215, 12},
      {{OpCode::MAKE_FUNCTION, 1}, {q, function}, "MAKE_FUNCTION: expected collection for defaultPos", 233, 19},
      {{OpCode::MAKE_FUNCTION, 2}, {q, function, nm("kwdefaults")}, "MAKE_FUNCTION: expected collection for defaultKW",
       233, 19},
      {{OpCode::MAKE_FUNCTION, 4}, {q, function, empty()}, "MAKE_FUNCTION: expected collection for annotations", 233,
       19},
      // The annotations are taken first, so their failure is the one reported.
      {{OpCode::MAKE_FUNCTION, 7}, {q, function, nm("a"), nm("k"), nm("p")},
       "MAKE_FUNCTION: expected collection for annotations", 233, 19},
  };
  for (const auto& row : rows) {
    // failureOf runs the instruction on a fresh, empty code object with row.before as the stack,
    // and returns the Failure that it raises.
    const Failure f = failureOf([&] { runOps(makeCode({}), {row.op}, row.before); });
    // A line of 0 marks the rows that are checked by message alone.
    if (row.line == 0) {
      expectPlain(f, row.message);
    } else {
      // Located failures must also carry the module and the line and column of their check.
      expectCheck(f, row.message, kExpressionModule, row.line, row.column);
    }
  }
}

// Names are paired from the last one backwards, one for each value. With one value, *a is never
// reached and raises nothing, unlike the paired star item in CallAndFunctionFailures.
TEST(StackSimulation, KeywordNamesThatArePairedWithNoValueAreNotExamined) {
  // Two names, one value: only the last name is paired, so the unpacked first one is harmless.
  Build s = runOps(makeCode({}), {{OpCode::CALL_FUNCTION_KW, 1}},
                   {collection(Collection::Tuple, {star(nm("a")), it(nm("b"))}), nm("v"), nm("f")});
  // Only the last name and its value reach the call; the names tuple and f are both consumed.
  EXPECT_EQ(shownStack(s), std::vector<std::string>{R"(Call (Name "f") [Mapping (Name "b") (Name "v")])"});
}

// onLoadNamesCallKw does a LOAD_CONST of a names tuple and the CALL_FUNCTION_KW after it in one
// step. It takes the constant's index and the call count, and returns whether it applied.
TEST(StackSimulation, ConstantKeywordNamesAreConvertedInOrderAndPaired) {
  // Constant 0 holds three names, 1 pairs an unknown kind with 'k', 2 is an integer and 3 is a
  // one-name tuple.
  const auto code = makeCode({.consts = {vTuple({vStr("'k1'"), vStr("'k2'"), vStr("'k3'")}),
                                         vTuple({value::VBasic{"weird", "'x'"}, vStr("'k'")}), vInt("1"),
                                         vTuple({vStr("'k'")})}});
  // Starts a builder whose stack is the given entries, top first. No names tuple is pushed,
  // because the helper reads it from the constants.
  const auto fresh = [&](const std::vector<Expr>& topFirst) { return Builder(putStack(startBuild(code), topFirst)); };
  struct Row {
    std::int64_t names;
    std::int64_t count;
    std::vector<Expr> before;
    std::vector<std::string> after;
  };
  const std::vector<Row> rows = {
      // Three names, two values: the last two names take them, the last name the topmost.
      {0, 2, {nm("v2"), nm("v1"), nm("f")},
       {R"(Call (Name "f") [Mapping (Value Str "'k2'") (Name "v1"),Mapping (Value Str "'k3'") (Name "v2")])"}},
      // One name below positional values, which keep their order.
      {3, 3, {nm("v3"), nm("v2"), nm("v1"), nm("f"), nm("x")},
       {R"(Call (Name "f") [Item (Name "v1"),Item (Name "v2"),Mapping (Value Str "'k'") (Name "v3")])", R"(Name "x")"}},
      // No values: the names pair with nothing and the function comes off the stack.
      {3, 0, {nm("f")}, {R"(Call (Name "f") [])"}},
  };
  for (const auto& row : rows) {
    Builder b = fresh(row.before);
    // Every row's constant is a tuple, so the helper must apply; ASSERT stops the test if it does
    // not.
    ASSERT_TRUE(onLoadNamesCallKw(b, row.names, row.count));
    // finish consumes the builder and gives the Build whose stack is shown.
    EXPECT_EQ(shownStack(std::move(b).finish()), row.after) << row.names << " " << row.count;
  }
  // A constant that is no tuple is left to the two instructions, the stack untouched.
  Builder untouched = fresh({nm("v"), nm("f")});
  // Constant 2 is an integer, so the helper declines and leaves v and f in place.
  EXPECT_FALSE(onLoadNamesCallKw(untouched, 2, 1));
  EXPECT_EQ(shownStack(std::move(untouched).finish()), (std::vector<std::string>{R"(Name "v")", R"(Name "f")"}));
  // Every name is converted as LOAD_CONST would, an unpaired one too: one of an unknown kind fails.
  Builder bad = fresh({nm("v"), nm("f")});
  // With one value only 'k' is paired, yet converting the unpaired constant of unknown kind still
  // fails.
  const Failure f = failureOf([&] { onLoadNamesCallKw(bad, 1, 1); });
  EXPECT_EQ(f.message(), "parseValue: weird not implemented.");
}

}  // namespace
}  // namespace quorvex::test
