/*
 * Checks two helpers. safeIndex calls its first function on the element at a valid index, and
 * calls the fallback only for a negative or too-large index. invocationName keeps the text after
 * the last '/' or '\\', giving an empty name for a trailing separator or empty input.
 */
#include "program/safe_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/run.h"

namespace quorvex {
namespace {

TEST(SafeIndex, PicksOrFallsBack) {
  const std::vector<std::string> list = {"a", "b", "c"};
  auto pick = [&](std::int64_t index) {
    return safeIndex(index, list, [](const std::string& s) { return "got " + s; }, [] { return std::string("none"); });
  };
  EXPECT_EQ(pick(0), "got a");
  EXPECT_EQ(pick(2), "got c");
  EXPECT_EQ(pick(3), "none");
  EXPECT_EQ(pick(-1), "none");
  // An empty vector makes even index 0 out of range, so the fallback's 7 is returned.
  EXPECT_EQ(safeIndex(0, std::vector<int>{}, [](int x) { return x; }, [] { return 7; }), 7);
}

TEST(SafeIndex, FallbackRunsOnlyWhenNeeded) {
  int calls = 0;
  auto fallback = [&] {
    ++calls;
    return 0;
  };
  safeIndex(0, std::vector<int>{5}, [](int x) { return x; }, fallback);
  EXPECT_EQ(calls, 0);
  safeIndex(1, std::vector<int>{5}, [](int x) { return x; }, fallback);
  EXPECT_EQ(calls, 1);
}

TEST(InvocationName, StripsEverythingUpToTheLastSeparator) {
  EXPECT_EQ(invocationName("quorvex"), "quorvex");
  EXPECT_EQ(invocationName("D:\\bin\\quorvex.exe"), "quorvex.exe");
  EXPECT_EQ(invocationName("/usr/local/bin/quorvex"), "quorvex");
  EXPECT_EQ(invocationName("a/b\\c"), "c");
  EXPECT_EQ(invocationName("dir/"), "");
  EXPECT_EQ(invocationName(""), "");
}

}  // namespace
}  // namespace quorvex
