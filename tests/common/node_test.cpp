#include "common/node.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "common/failure.h"

namespace quorvex {
namespace {

// A small sum type whose nodes count their own destructions.
int destroyed = 0;
struct Leaf {
  static constexpr std::string_view kName = "Leaf";
  int value;
  auto fields() const { return std::tie(value); }
  bool operator==(const Leaf&) const = default;
};
struct Counted {
  std::variant<Leaf> v;
  Counted(Leaf leaf) : v(leaf) {}  // NOLINT: implicit, as an aggregate would be
  Counted(const Counted&) = default;
  Counted(Counted&&) = default;
  ~Counted() { ++destroyed; }
  bool operator==(const Counted&) const = default;
};
using Node = Ref<Counted>;

TEST(Ref, CopiesShareOneNodeThatLivesAsLongAsAnyOfThem) {
  destroyed = 0;
  {
    Node a = Leaf{1};
    int afterBuild = destroyed;  // building may destroy a temporary, never the node
    std::vector<Node> copies(5, a);
    Node moved = std::move(copies[0]);
    copies.clear();
    EXPECT_EQ(destroyed, afterBuild);
    EXPECT_EQ(moved.identity(), a.identity());
    EXPECT_EQ(getIf<Leaf>(moved)->value, 1);
    Node b = Leaf{1};
    b = a;  // the node b held goes at once
    EXPECT_EQ(destroyed, afterBuild + 1);
    EXPECT_EQ(b.identity(), a.identity());
    destroyed = 0;
  }
  EXPECT_EQ(destroyed, 1);  // a, b and moved held one node
}

TEST(Ref, EqualityIsIdentityOrStructure) {
  Node a = Leaf{1};
  Node same = a;
  Node equal = Leaf{1};
  Node other = Leaf{2};
  EXPECT_TRUE(a == same);
  EXPECT_TRUE(a == equal);
  EXPECT_NE(a.identity(), equal.identity());
  EXPECT_FALSE(a == other);
}

TEST(Ref, AFailedNodeRaisesItsFailureOnlyWhenRead) {
  Node failed = Node::failed(Failure("rule: no good", CheckSite{"M", 3, 4}));
  // Holding, copying, moving and asking for identity read nothing.
  std::vector<Node> held(3, failed);
  Node moved = std::move(held[1]);
  EXPECT_TRUE(moved.isFailed());
  EXPECT_EQ(moved.identity(), failed.identity());
  EXPECT_FALSE(Node(Leaf{1}).isFailed());
  // Every way of reading raises the failure with its message and place.
  auto raises = [&](auto read) {
    try {
      read();
      return std::string("no failure");
    } catch (const Failure& f) {
      return f.message() + " @" + std::to_string(f.site()->line);
    }
  };
  EXPECT_EQ(raises([&] { (void)*failed; }), "rule: no good @3");
  EXPECT_EQ(raises([&] { (void)failed->v; }), "rule: no good @3");
  EXPECT_EQ(raises([&] { (void)getIf<Leaf>(moved); }), "rule: no good @3");
  EXPECT_EQ(raises([&] { return match(failed, [](const Leaf& l) { return l.value; }); }), "rule: no good @3");
  EXPECT_EQ(raises([&] { return failed == Node(Leaf{1}); }), "rule: no good @3");
  // The same failed node compares equal to itself without being read.
  EXPECT_TRUE(failed == moved);
}

}  // namespace
}  // namespace quorvex
