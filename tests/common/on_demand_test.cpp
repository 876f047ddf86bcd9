#include "common/on_demand.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace quorvex {
namespace {

TEST(OnDemand, WorkedOutOnceOnFirstReadAndSharedByCopies) {
  int runs = 0;
  OnDemand<std::string> value([&] {
    ++runs;
    return std::string("made");
  });
  OnDemand<std::string> copy = value;
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(copy.computed());
  EXPECT_EQ(copy.get(), "made");
  EXPECT_EQ(value.get(), "made");
  EXPECT_TRUE(value.computed());
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(OnDemand<int>::ready(3).computed());
  EXPECT_EQ(OnDemand<int>::ready(3).get(), 3);
}

TEST(OnDemand, AFailingComputationFailsAgainOnTheNextRead) {
  int runs = 0;
  OnDemand<int> value([&]() -> int {
    ++runs;
    throw std::runtime_error("no");
  });
  EXPECT_THROW(value.get(), std::runtime_error);
  EXPECT_FALSE(value.computed());
  EXPECT_THROW(value.get(), std::runtime_error);
  EXPECT_EQ(runs, 2);
}

// What the computation captured is freed once the value is there, while the value lives on.
TEST(OnDemand, TheComputationIsDroppedOnceDone) {
  auto captured = std::make_shared<int>(7);
  std::weak_ptr<int> watch = captured;
  OnDemand<int> value([c = std::move(captured)] { return *c + 1; });
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(value.get(), 8);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(value.get(), 8);
}

// A computation may drop the last other holder of the value it is making.
TEST(OnDemand, TheCellOutlivesAHolderDroppedWhileComputing) {
  std::optional<OnDemand<int>> holder;
  holder.emplace([&] {
    OnDemand<int> keep = *holder;  // the value as the caller saw it
    holder.reset();
    return 5;
  });
  const OnDemand<int> reader = *holder;
  EXPECT_EQ(reader.get(), 5);
  EXPECT_FALSE(holder.has_value());
}

TEST(OnDemand, TakesAnyCallableIncludingAFunctionObject) {
  std::function<int()> made = [] { return 4; };
  OnDemand<long> widened(made);
  OnDemand<long> fromPointer(+[] { return 9; });
  EXPECT_EQ(widened.get(), 4);
  EXPECT_EQ(fromPointer.get(), 9);
  EXPECT_TRUE(widened == OnDemand<long>::ready(4));
}

}  // namespace
}  // namespace quorvex
