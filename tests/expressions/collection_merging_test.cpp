// Merging the pieces of unpacked call arguments.
#include "expressions/collection_merging.h"

#include <gtest/gtest.h>

#include "expression_test_support.h"

namespace quorvex::test {
namespace {

TEST(CollectionMerging, MergeCollectionsJoinsAndWraps) {
  const Expr e = nm("e"), y = nm("y");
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
  const std::vector<Row> rows = {
      {{OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 0}, {x}, {"Collection Tuple []", R"(Name "x")"}},
      {{OpCode::BUILD_MAP_UNPACK_WITH_CALL, 0}, {x}, {"Collection Dict []", R"(Name "x")"}},
      {{OpCode::BUILD_TUPLE_UNPACK_WITH_CALL, 2}, {b, collection(Collection::Tuple, {it(a)}), x},
       {R"(Collection Tuple [Item (Name "a"),ItemUnpack (Name "b")])", R"(Name "x")"}},
      {{OpCode::BUILD_MAP_UNPACK_WITH_CALL, 2}, {d, collection(Collection::Dict, {kv(k, v)}), x},
       {R"(Collection Dict [Mapping (Name "k") (Name "v"),MappingUnpack (Name "d")])", R"(Name "x")"}},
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
    EXPECT_EQ(shownStack(runOps(makeCode({}), {rows[i].op}, rows[i].before)), rows[i].after) << "row " << i;
  }
}

TEST(StackSimulation, UnpackingForCallsRejectsPiecesOfAnotherKind) {
  struct Row {
    Op op;
    std::vector<Expr> before;
    std::string message;
  };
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
    expectCheck(failureOf([&] { runOps(makeCode({}), {row.op}, row.before); }), row.message, kExpressionModule, 262,
                9);
  }
}

}  // namespace
}  // namespace quorvex::test
