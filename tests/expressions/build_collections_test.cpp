// Displays, dictionaries with constant keys, slices and formatted strings.
#include <gtest/gtest.h>

#include "expression_test_support.h"

namespace quorvex::test {
namespace {

// Builders pop as many operands as their count asks from a stack given top first, and the last one
// popped becomes the first element. Slots beyond the stack's depth come out as TEmptyStack at the
// front, so BUILD_TUPLE 3 over a gives two empty items and then a.
TEST(StackSimulation, DisplaysAndSlicesOnHandMadeStacks) {
  const Expr a = nm("a"), b = nm("b"), c = nm("c"), x = nm("x"), k1 = nm("k1"), k2 = nm("k2"), v1 = nm("v1"),
             v2 = nm("v2");
  // BUILD_LIST with a negative count pops nothing. BUILD_MAP n takes n pairs, each key below its
  // value. BUILD_CONST_KEY_MAP ignores its argument and takes one value per key in the tuple on
  // top. Keys beyond the stack's depth pair with TEmptyStack, from the first key on. BUILD_SLICE
  // keeps its parts in order. For FORMAT_VALUE 10, 10 & 3 is 2 and bit 0x04 is clear, so no spec
  // is popped.
  expectStackRows(makeCode({}), {
      {{{OpCode::BUILD_TUPLE, 3}}, {c, b, a, x},
       {R"(Collection Tuple [Item (Name "a"),Item (Name "b"),Item (Name "c")])", R"(Name "x")"}},
      {{{OpCode::BUILD_TUPLE, 3}}, {a}, {R"(Collection Tuple [Item TEmptyStack,Item TEmptyStack,Item (Name "a")])"}},
      {{{OpCode::BUILD_SET, 2}}, {a}, {R"(Collection Set [Item TEmptyStack,Item (Name "a")])"}},
      {{{OpCode::BUILD_LIST, 0}}, {x}, {"Collection List []", R"(Name "x")"}},
      {{{OpCode::BUILD_LIST, -2}}, {x}, {"Collection List []", R"(Name "x")"}},
      {{{OpCode::BUILD_MAP, 2}}, {v2, k2, v1, k1, x},
       {R"(Collection Dict [Mapping (Name "k1") (Name "v1"),Mapping (Name "k2") (Name "v2")])", R"(Name "x")"}},
      {{{OpCode::BUILD_MAP, 1}}, {v1}, {R"(Collection Dict [Mapping TEmptyStack (Name "v1")])"}},
      {{{OpCode::BUILD_MAP, 2}}, {},
       {"Collection Dict [Mapping TEmptyStack TEmptyStack,Mapping TEmptyStack TEmptyStack]"}},
      {{{OpCode::BUILD_CONST_KEY_MAP, 7}}, {nameTuple({"a", "b"}), v2, v1, x},
       {R"(Collection Dict [Mapping (Name "a") (Name "v1"),Mapping (Name "b") (Name "v2")])", R"(Name "x")"}},
      {{{OpCode::BUILD_CONST_KEY_MAP}}, {nameTuple({}), x}, {"Collection Dict []", R"(Name "x")"}},
      {{{OpCode::BUILD_CONST_KEY_MAP, 3}}, {nameTuple({"a", "b", "c"}), v1},
       {R"(Collection Dict [Mapping (Name "a") TEmptyStack,Mapping (Name "b") TEmptyStack,Mapping (Name "c") (Name "v1")])"}},
      {{{OpCode::BUILD_SLICE, 3}}, {c, b, a}, {R"(Slice [Name "a",Name "b",Name "c"])"}},
      {{{OpCode::BUILD_SLICE, 2}}, {b, a, x}, {R"(Slice [Name "a",Name "b"])", R"(Name "x")"}},
      {{{OpCode::BUILD_SLICE, 2}}, {b}, {R"(Slice [TEmptyStack,Name "b"])"}},
      // Conversion flags & 3; with bit 0x04 the top is the format spec and the value lies below.
      {{{OpCode::FORMAT_VALUE, 0}}, {v1, x}, {R"(Format (Name "v1") 0 Nothing)", R"(Name "x")"}},
      {{{OpCode::FORMAT_VALUE, 1}}, {v1, x}, {R"(Format (Name "v1") 1 Nothing)", R"(Name "x")"}},
      {{{OpCode::FORMAT_VALUE, 2}}, {v1, x}, {R"(Format (Name "v1") 2 Nothing)", R"(Name "x")"}},
      {{{OpCode::FORMAT_VALUE, 3}}, {v1, x}, {R"(Format (Name "v1") 3 Nothing)", R"(Name "x")"}},
      {{{OpCode::FORMAT_VALUE, 4}}, {nm("spec"), v1, x}, {R"(Format (Name "v1") 0 (Just (Name "spec")))", R"(Name "x")"}},
      {{{OpCode::FORMAT_VALUE, 5}}, {nm("spec"), v1, x}, {R"(Format (Name "v1") 1 (Just (Name "spec")))", R"(Name "x")"}},
      {{{OpCode::FORMAT_VALUE, 6}}, {nm("spec"), v1, x}, {R"(Format (Name "v1") 2 (Just (Name "spec")))", R"(Name "x")"}},
      {{{OpCode::FORMAT_VALUE, 7}}, {nm("spec"), v1, x}, {R"(Format (Name "v1") 3 (Just (Name "spec")))", R"(Name "x")"}},
      // Bits above the three named ones are not looked at.
      {{{OpCode::FORMAT_VALUE, 10}}, {v1, x}, {R"(Format (Name "v1") 2 Nothing)", R"(Name "x")"}},
      {{{OpCode::FORMAT_VALUE, 4}}, {nm("spec")}, {R"(Format TEmptyStack 0 (Just (Name "spec")))"}},
      {{{OpCode::FORMAT_VALUE, 4}}, {}, {"Format TEmptyStack 0 (Just TEmptyStack)"}},
      {{{OpCode::FORMAT_VALUE, 0}}, {}, {"Format TEmptyStack 0 Nothing"}},
      {{{OpCode::BUILD_STRING, 3}}, {c, b, a, x}, {R"(String [Name "a",Name "b",Name "c"])", R"(Name "x")"}},
      {{{OpCode::BUILD_STRING, 2}}, {}, {"String [TEmptyStack,TEmptyStack]"}},
  });
}

// Sequences the compiler made for collections_.py, expressions.py and fstrings.py.
TEST(StackSimulation, CompilerOutputForDisplaysSlicesAndFormattedStrings) {
  // The LOAD_NAME and LOAD_CONST operands index these lists from zero. keysAB is the tuple 'a',
  // 'b' that BUILD_CONST_KEY_MAP reads as its keys, and none is the None that fills an omitted
  // slice bound.
  auto code = makeCode({.names = {"a", "b", "c", "d", "i", "j", "name", "x", "width", "y"},
                        .consts = {vInt("1"), vInt("2"), vInt("3"), vTuple({vStr("'a'"), vStr("'b'")}), vStr("'b'"),
                                   vNone(), vInt("-1"), vStr("'hello '"), vStr("'>10'"), vStr("' and '"),
                                   vInt("4")}});
  // One named load per entry, so each row reads like the expression in its comment.
  const Op a{OpCode::LOAD_NAME, 0}, b{OpCode::LOAD_NAME, 1}, c{OpCode::LOAD_NAME, 2}, d{OpCode::LOAD_NAME, 3},
      i{OpCode::LOAD_NAME, 4}, j{OpCode::LOAD_NAME, 5}, name{OpCode::LOAD_NAME, 6}, x{OpCode::LOAD_NAME, 7},
      width{OpCode::LOAD_NAME, 8}, y{OpCode::LOAD_NAME, 9}, one{OpCode::LOAD_CONST, 0}, two{OpCode::LOAD_CONST, 1},
      three{OpCode::LOAD_CONST, 2}, keysAB{OpCode::LOAD_CONST, 3}, strB{OpCode::LOAD_CONST, 4},
      none{OpCode::LOAD_CONST, 5}, minusOne{OpCode::LOAD_CONST, 6}, hello{OpCode::LOAD_CONST, 7},
      spec{OpCode::LOAD_CONST, 8}, andStr{OpCode::LOAD_CONST, 9}, four{OpCode::LOAD_CONST, 10};
  // Each sequence starts on an empty stack and must leave exactly the one shown expression. Nested
  // displays are built from the inside out, and a slice inside a subscript becomes a Slice under
  // Index. A field nested in a format spec is itself a Format, or a String that joins it to
  // literal text. It reaches FORMAT_VALUE as the spec operand when flag 0x04 is set.
  expectStackRows(code, {
      // [1, 2, 3]
      {{one, two, three, {OpCode::BUILD_LIST, 3}}, {},
       {R"(Collection List [Item (Value Int "1"),Item (Value Int "2"),Item (Value Int "3")])"}},
      // (a,)
      {{a, {OpCode::BUILD_TUPLE, 1}}, {}, {R"(Collection Tuple [Item (Name "a")])"}},
      // {}
      {{{OpCode::BUILD_MAP, 0}}, {}, {"Collection Dict []"}},
      // {'a': 1, 'b': 2}
      {{one, two, keysAB, {OpCode::BUILD_CONST_KEY_MAP, 2}}, {},
       {R"(Collection Dict [Mapping (Value Str "'a'") (Value Int "1"),Mapping (Value Str "'b'") (Value Int "2")])"}},
      // {a: b, c: d}
      {{a, b, c, d, {OpCode::BUILD_MAP, 2}}, {},
       {R"(Collection Dict [Mapping (Name "a") (Name "b"),Mapping (Name "c") (Name "d")])"}},
      // {a: 1, 'b': c}
      {{a, one, strB, c, {OpCode::BUILD_MAP, 2}}, {},
       {R"(Collection Dict [Mapping (Name "a") (Value Int "1"),Mapping (Value Str "'b'") (Name "c")])"}},
      // [[1, 2], {3: [4]}, (5, [6])] with 5 and 6 replaced by a and b
      {{one, two, {OpCode::BUILD_LIST, 2}, three, four, {OpCode::BUILD_LIST, 1}, {OpCode::BUILD_MAP, 1}, a, b,
        {OpCode::BUILD_LIST, 1}, {OpCode::BUILD_TUPLE, 2}, {OpCode::BUILD_LIST, 3}},
       {},
       {R"(Collection List [Item (Collection List [Item (Value Int "1"),Item (Value Int "2")]),Item (Collection Dict [Mapping (Value Int "3") (Collection List [Item (Value Int "4")])]),Item (Collection Tuple [Item (Name "a"),Item (Collection List [Item (Name "b")])])])"}},
      // a[:-1]
      {{a, none, minusOne, {OpCode::BUILD_SLICE, 2}, {OpCode::BINARY_SUBSCR}}, {},
       {R"(Index (Name "a") (Slice [None,Value Int "-1"]))"}},
      // a[1:2:3]
      {{a, one, two, three, {OpCode::BUILD_SLICE, 3}, {OpCode::BINARY_SUBSCR}}, {},
       {R"(Index (Name "a") (Slice [Value Int "1",Value Int "2",Value Int "3"]))"}},
      // a[i, j]
      {{a, i, j, {OpCode::BUILD_TUPLE, 2}, {OpCode::BINARY_SUBSCR}}, {},
       {R"(Index (Name "a") (Collection Tuple [Item (Name "i"),Item (Name "j")]))"}},
      // a[1:2, 3]
      {{a, one, two, {OpCode::BUILD_SLICE, 2}, three, {OpCode::BUILD_TUPLE, 2}, {OpCode::BINARY_SUBSCR}}, {},
       {R"(Index (Name "a") (Collection Tuple [Item (Slice [Value Int "1",Value Int "2"]),Item (Value Int "3")]))"}},
      // f'hello {name}'
      {{hello, name, {OpCode::FORMAT_VALUE, 0}, {OpCode::BUILD_STRING, 2}}, {},
       {R"(String [Value Str "'hello '",Format (Name "name") 0 Nothing])"}},
      // f'{x!r}'
      {{x, {OpCode::FORMAT_VALUE, 2}}, {}, {R"(Format (Name "x") 2 Nothing)"}},
      // f'{x:>10}'
      {{x, spec, {OpCode::FORMAT_VALUE, 4}}, {}, {R"(Format (Name "x") 0 (Just (Value Str "'>10'")))"}},
      // f'{x!s:{width}}'
      {{x, width, {OpCode::FORMAT_VALUE, 0}, {OpCode::FORMAT_VALUE, 5}}, {},
       {R"(Format (Name "x") 1 (Just (Format (Name "width") 0 Nothing)))"}},
      // f'{x:{width!r}>10}' (a format spec joined from a field and a literal)
      {{x, width, {OpCode::FORMAT_VALUE, 2}, spec, {OpCode::BUILD_STRING, 2}, {OpCode::FORMAT_VALUE, 4}}, {},
       {R"(Format (Name "x") 0 (Just (String [Format (Name "width") 2 Nothing,Value Str "'>10'"])))"}},
      // f'{x + 1} and {y}'
      {{x, one, {OpCode::BINARY_ADD}, {OpCode::FORMAT_VALUE, 0}, andStr, y, {OpCode::FORMAT_VALUE, 0},
        {OpCode::BUILD_STRING, 3}},
       {},
       {R"(String [Format (Binary False Add (Name "x") (Value Int "1")) 0 Nothing,Value Str "' and '",Format (Name "y") 0 Nothing])"}},
  });
}

// BUILD_CONST_KEY_MAP must find a tuple display on top, and any other top fails at a located
// check. A tuple holding an item that is not plain fails with the unlocated message in site.
TEST(StackSimulation, ConstKeyMapFailures) {
  auto code = makeCode({});
  // Whole text of the unlocated failure, which expectPlain compares exactly.
  const std::string site = "src\\Language\\Python\\Decompile\\Build\\Expression:152:34-62: Non-exhaustive patterns in lambda";
  struct Row {
    std::vector<Expr> before;
    std::string message;
    // Tells whether the failure carries a place from a check.
    bool located;
  };
  // Unlike keyword names for CALL_FUNCTION_KW, every key is examined, even one with no value to
  // pair with. A star item, a Mapping and a double-star item each fail.
  const std::vector<Row> rows = {
      {{}, "BUILD_CONST_KEY_MAP: Found non-tuple TEmptyStack", true},
      {{collection(Collection::List, {it(nm("a"))}), nm("v")},
       R"(BUILD_CONST_KEY_MAP: Found non-tuple Collection List [Item (Name "a")])", true},
      {{nm("keys"), nm("v")}, R"(BUILD_CONST_KEY_MAP: Found non-tuple Name "keys")", true},
      // The bad key would pair with a missing value, and still fails.
      {{collection(Collection::Tuple, {star(nm("a")), it(nm("b"))}), nm("v")}, site, false},
      {{collection(Collection::Tuple, {it(nm("a")), kv(nm("k"), nm("v"))}), nm("v2"), nm("v1")}, site, false},
      {{collection(Collection::Tuple, {dstar(nm("a"))}), nm("v")}, site, false},
  };
  for (const auto& row : rows) {
    // The instruction runs without an explicit argument, which BUILD_CONST_KEY_MAP does not read
    // anyway, on a fresh code object with the row's stack.
    const Failure f = failureOf([&] { runOps(code, {{OpCode::BUILD_CONST_KEY_MAP}}, row.before); });
    if (row.located) {
      expectCheck(f, row.message, kExpressionModule, 143, 12);
    } else {
      expectPlain(f, row.message);
    }
  }
}

}  // namespace
}  // namespace quorvex::test
