#include "platform/large_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/failure.h"

namespace quorvex {
namespace {

// Recursion that cannot be turned into a loop, with about 256 bytes of frame a level.
std::uint64_t deep(std::uint64_t n) {
  volatile char frame[256];
  frame[0] = static_cast<char>(n);
  if (n == 0) return static_cast<unsigned char>(frame[0]);
  return deep(n - 1) + static_cast<unsigned char>(frame[0] & 1);
}

TEST(LargeStack, RecursionFarBeyondAnOrdinaryStack) {
  // Well over 100 MiB of stack: far beyond the usual 8 MiB.
  constexpr std::uint64_t kDepth = 500'000;
  std::uint64_t result = 0;
  runWithLargeStack([&] { result = deep(kDepth); });
  EXPECT_EQ(result, kDepth / 2);
}

TEST(LargeStack, ExceptionsReachTheCaller) {
  try {
    runWithLargeStack([] { failPlain("from the worker"); });
    ADD_FAILURE() << "no exception";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message(), "from the worker");
  }
}

TEST(LargeStackDeathTest, RunningOffTheStackEndsWithTheReportAndStatusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A small stack, so that the overflow comes quickly; the recursion would need 256 TiB.
  EXPECT_EXIT(
      {
        setStackOverflowReport("prog: stack overflow\n");
        runWithLargeStack([] { (void)deep(std::uint64_t{1} << 40); }, std::size_t{16} << 20);
      },
      ::testing::ExitedWithCode(1), "^prog: stack overflow\n$");
}

TEST(LargeStackDeathTest, OtherFaultsStillCrash) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(runWithLargeStack([] { *static_cast<volatile int*>(nullptr) = 1; }, std::size_t{16} << 20), "");
}

TEST(LargeStack, WorkRunsOnceAndToItsEnd) {
  int runs = 0;
  runWithLargeStack([&] { ++runs; });
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace quorvex
