// Merging the pieces of unpacked call arguments.
#include "expressions/collection_merging.h"

#include <gtest/gtest.h>

#include "expression_test_support.h"

namespace quorvex::test {
namespace {

TEST(CollectionMerging, MergeCollectionsJoinsAndWraps) {
  const Expr e = nm("e"), y = nm("y");
  // An operand that is no collection becomes an unpack item of the other's kind (ItemUnpack, or
  // MappingUnpack for a Dict). Two collections of one kind join their items in order, and the
  // marker is wrapped like any expression.
  const std::vector<std::tuple<Expr, Expr, std::string>> rows = {
      {e, collection(Collection::List, {it(y)}), R"(Collection List [ItemUnpack (Name "e"),Item (Name "y")])"},
      {e, collection(Collection::Dict, {}), R"(Collection Dict [MappingUnpack (Name "e")])"},
      {collection(Collection::Set, {it(y)}), e, R"(Collection Set [Item (Name "y"),ItemUnpack (Name "e")])"},
      {collection(Collection::Tuple, {it(y), star(e)}), collection(Collection::Tuple, {it(y)}),
       R"(Collection Tuple [Item (Name "y"),ItemUnpack (Name "e"),Item (Name "y")])"},
      {collection(Collection::Dict, {kv(e, y)}), collection(Collection::Dict, {dstar(e)}),
       R"(Collection Dict [Mapping (Name "e") (Name "y"),MappingUnpack (Name "e")])"},
      {collection(Collection::Tuple, {}), empty(), "Collection Tuple [ItemUnpack TEmptyStack]"},
  };
  for (const auto& [a, b, expected] : rows) EXPECT_EQ(show(mergeCollections(a, b)), expected);
  // unpackInto wraps one expression as a collection of the given kind holding only its unpack
  // item.
  EXPECT_EQ(show(unpackInto(Collection::Dict, e)), R"(Collection Dict [MappingUnpack (Name "e")])");
  EXPECT_EQ(show(unpackInto(Collection::Set, e)), R"(Collection Set [ItemUnpack (Name "e")])");
}

TEST(CollectionMerging, MergeCollectionsFailures) {
  struct Row {
    Expr a;
    Expr b;
    std::string message;
    int line;
    int column;
  };
  // Collections of different kinds give one message and location; two operands that are both no
  // collection give another.
  const std::vector<Row> rows = {
      {collection(Collection::Tuple, {}), collection(Collection::List, {}),
       "mergeCollections: Trying to merge a Tuple and a List", 262, 9},
      {collection(Collection::Dict, {}), collection(Collection::Set, {it(nm("s"))}),
       "mergeCollections: Trying to merge a Dict and a Set", 262, 9},
      {nm("a"), expr::Call{nm("f"), {}}, R"(mergeCollections: Cannot merge Name "a" and Call (Name "f") [])", 266, 19},
      {empty(), empty(), "mergeCollections: Cannot merge TEmptyStack and TEmptyStack", 266, 19},
  };
  for (const auto& row : rows) {
    expectCheck(failureOf([&] { mergeCollections(row.a, row.b); }), row.message, kExpressionModule, row.line,
                row.column);
  }
}

TEST(StackSimulation, UnpackingForCallsMergesThePiecesInSourceOrder) {
  const Expr a = nm("a"), b = nm("b"), c = nm("c"), d = nm("d"), k = nm("k"), v = nm("v"), x = nm("x");
  struct Row {
    Op op;
    std::vector<Expr> before;
    std::vector<std::string> after;
  };
  // With count 0, an empty collection is pushed and x stays below it. Pieces are merged deepest
  // first, so {b, Tuple[a], x} gives Tuple[a, *b]. A tuple piece contributes its items as they
  // are, any other expression becomes ItemUnpack, and a missing piece is ItemUnpack TEmptyStack.
  const std::vector<Row> rows = {
      {{OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 0}, {x}, {"Collection Tuple []", R"(Name "x")"}},
      {{OpCode::BUILD_MAP_UNPACK_WITH_CALL, 0}, {x}, {"Collection Dict []", R"(Name "x")"}},
      {{OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {b, collection(Collection::Tuple, {it(a)}), x},
       {R"(Collection Tuple [Item (Name "a"),ItemUnpack (Name "b")])", R"(Name "x")"}},
      {{OpCode::BUILD_MAP_UNPACK_WITH_CALL, 2}, {d, collection(Collection::Dict, {kv(str("'k'"), v)}), x},
       {R"(Collection Dict [Mapping (Value Str "'k'") (Name "v"),MappingUnpack (Name "d")])", R"(Name "x")"}},
      {{OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {c, b, x},
       {R"(Collection Tuple [ItemUnpack (Name "b"),ItemUnpack (Name "c")])", R"(Name "x")"}},
      {{OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {b},
       {R"(Collection Tuple [ItemUnpack TEmptyStack,ItemUnpack (Name "b")])"}},
      {{OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {collection(Collection::Tuple, {it(a), it(b)})},
       {R"(Collection Tuple [ItemUnpack TEmptyStack,Item (Name "a"),Item (Name "b")])"}},
      {{OpCode::BUILD_MAP_UNPACK_WITH_CALL, 1}, {}, {"Collection Dict [MappingUnpack TEmptyStack]"}},
      // A tuple piece with starred items is spread item by item, unchanged.
      {{OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {collection(Collection::Tuple, {star(a), it(b)}), c},
       {R"(Collection Tuple [ItemUnpack (Name "c"),ItemUnpack (Name "a"),Item (Name "b")])"}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Each row runs on a fresh empty code object.
    EXPECT_EQ(shownStack(runOps(makeCode({}), {rows[i].op}, rows[i].before)), rows[i].after) << "row " << i;
  }
}

// A dictionary display among the keyword pieces gives its items only where each can be
// written as a keyword argument; any other display stays whole, so f(**{k: v}) keeps its key
// an expression instead of becoming the keyword k.
TEST(StackSimulation, UnpackingForCallsKeepsDisplaysWhoseKeysAreNoKeywords) {
  const Expr d = nm("d"), k = nm("k"), v = nm("v"), w = nm("w");
  const Expr a = str("'a'"), b = str("'b'");
  // Wraps items as a dictionary display.
  const auto dict = [](std::vector<Item> items) { return collection(Collection::Dict, std::move(items)); };
  struct Row {
    std::vector<Expr> before;  // the pieces, top first
    std::string after;
  };
  // Pieces merge deepest first. A display spreads only if every key is a string that forms an
  // identifier, is not a keyword, is ASCII, and is not repeated within the display or by an
  // earlier spread key. Otherwise it stays whole as MappingUnpack. An empty display adds nothing.
  const std::vector<Row> rows = {
      // f(**{k: v}, b=w)
      {{dict({kv(b, w)}), dict({kv(k, v)})},
       R"(Collection Dict [MappingUnpack (Collection Dict [Mapping (Name "k") (Name "v")]),Mapping (Value Str "'b'") (Name "w")])"},
      // f(**{'a-b': v, 'a': w}, **d): one key in the display is no identifier.
      {{d, dict({kv(str("'a-b'"), v), kv(a, w)})},
       R"(Collection Dict [MappingUnpack (Collection Dict [Mapping (Value Str "'a-b'") (Name "v"),Mapping (Value Str "'a'") (Name "w")]),MappingUnpack (Name "d")])"},
      // Keywords and names beyond ASCII stay keys of a display.
      {{dict({kv(str("'if'"), v)}), dict({kv(str("'async'"), w)})},
       R"(Collection Dict [MappingUnpack (Collection Dict [Mapping (Value Str "'async'") (Name "w")]),MappingUnpack (Collection Dict [Mapping (Value Str "'if'") (Name "v")])])"},
      {{dict({kv(str("'\u00e9'"), v)}), d},
       R"(Collection Dict [MappingUnpack (Name "d"),MappingUnpack (Collection Dict [Mapping (Value Str "'\233'") (Name "v")])])"},
      // f(a=v, **{'a': w}) fails at run time; f(a=v, a=w) would not compile.
      {{dict({kv(a, w)}), dict({kv(a, v)})},
       R"(Collection Dict [Mapping (Value Str "'a'") (Name "v"),MappingUnpack (Collection Dict [Mapping (Value Str "'a'") (Name "w")])])"},
      // A display that repeats a key within itself.
      {{dict({kv(a, v), kv(a, w)}), dict({kv(b, v)})},
       R"(Collection Dict [Mapping (Value Str "'b'") (Name "v"),MappingUnpack (Collection Dict [Mapping (Value Str "'a'") (Name "v"),Mapping (Value Str "'a'") (Name "w")])])"},
      // Identifiers spread: f(a=v, b=w, **d) and f(_a1=v).
      {{d, dict({kv(a, v), kv(b, w)})},
       R"(Collection Dict [Mapping (Value Str "'a'") (Name "v"),Mapping (Value Str "'b'") (Name "w"),MappingUnpack (Name "d")])"},
      {{dict({kv(str("'_a1'"), v)}), dict({})}, R"(Collection Dict [Mapping (Value Str "'_a1'") (Name "v")])"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The count equals the number of pieces, so all of before is consumed and the merged Dict is
    // left alone.
    Op op{OpCode::BUILD_MAP_UNPACK_WITH_CALL, static_cast<std::int64_t>(rows[i].before.size())};
    EXPECT_EQ(shownStack(runOps(makeCode({}), {op}, rows[i].before)), std::vector<std::string>{rows[i].after})
        << "row " << i;
  }
}

TEST(StackSimulation, UnpackingForCallsRejectsPiecesOfAnotherKind) {
  struct Row {
    Op op;
    std::vector<Expr> before;
    std::string message;
  };
  // A piece of another collection kind fails the merge. Plain names among the pieces merge as
  // unpacks.
  const std::vector<Row> rows = {
      {{OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {nm("b"), collection(Collection::List, {it(nm("a"))})},
       "mergeCollections: Trying to merge a Tuple and a List"},
      {{OpCode::BUILD_MAP_UNPACK_WITH_CALL, 2}, {collection(Collection::Set, {}), nm("d")},
       "mergeCollections: Trying to merge a Dict and a Set"},
      // Of several foreign pieces the deepest is reported.
      {{OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {collection(Collection::Set, {}), collection(Collection::Dict, {})},
       "mergeCollections: Trying to merge a Tuple and a Dict"},
  };
  for (const auto& row : rows) {
    // Every rejection reports the same location as a kind mismatch in mergeCollections.
    expectCheck(failureOf([&] { runOps(makeCode({}), {row.op}, row.before); }), row.message, kExpressionModule, 262,
                9);
  }
}

}  // namespace
}  // namespace quorvex::test
