#include "platform/small_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace quorvex {
namespace {

bool aligned16(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

// Sizes on both sides of every class boundary that matters, and the largest small block.
TEST(SmallBlocks, BlocksOfEverySizeAreAlignedSeparateAndHoldTheirBytes) {
  const std::vector<std::size_t> sizes = {0, 1, 8, 15, 16, 17, 31, 32, 33, 48, 100, 255, kLargestSmallBlock};
  struct Held {
    unsigned char* p;
    std::size_t size;
    unsigned char fill;
  };
  std::vector<Held> held;
  for (int round = 0; round < 300; ++round) {
    for (std::size_t size : sizes) {
      auto* p = static_cast<unsigned char*>(allocateBlock(size));
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(aligned16(p)) << size;
      auto fill = static_cast<unsigned char>(held.size() * 7 + 1);
      std::memset(p, fill, size);
      held.push_back({p, size, fill});
    }
  }
  // No block overlaps another: each still holds what was written into it.
  for (const auto& h : held) {
    for (std::size_t i = 0; i < h.size; ++i) ASSERT_EQ(h.p[i], h.fill) << "size " << h.size << " byte " << i;
  }
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (i % 2 == 0) releaseBlock(held[i].p);
    else releaseBlock(held[i].p, held[i].size);
  }
}

TEST(SmallBlocks, LargerBlocksComeFromMalloc) {
  void* small = allocateBlock(kLargestSmallBlock);
  void* large = allocateBlock(kLargestSmallBlock + 1);
  void* huge = allocateBlock(std::size_t{1} << 20);
  EXPECT_TRUE(isSmallBlock(small));
  EXPECT_FALSE(isSmallBlock(large));
  EXPECT_FALSE(isSmallBlock(huge));
  EXPECT_TRUE(aligned16(large));
  std::memset(huge, 1, std::size_t{1} << 20);
  releaseBlock(small);
  releaseBlock(large);
  releaseBlock(huge, std::size_t{1} << 20);
}

// Memory stays bounded by the peak of live blocks: a block freed is handed out again.
TEST(SmallBlocks, FreedBlocksAreReused) {
  std::set<void*> first;
  std::vector<void*> blocks;
  for (int i = 0; i < 1000; ++i) blocks.push_back(allocateBlock(40));
  first.insert(blocks.begin(), blocks.end());
  for (void* b : blocks) releaseBlock(b, 40);
  std::size_t reused = 0;
  for (int i = 0; i < 1000; ++i) {
    void* b = allocateBlock(33);  // the same class as 40
    reused += first.count(b);
    blocks[static_cast<std::size_t>(i)] = b;
  }
  EXPECT_EQ(reused, 1000u);
  for (void* b : blocks) releaseBlock(b);
}

// The run's blocks are made on the large-stack thread and some are freed on the main thread.
TEST(SmallBlocks, BlocksCrossThreads) {
  std::vector<std::string*> made;
  std::thread worker([&] {
    for (int i = 0; i < 5000; ++i) made.push_back(new std::string(std::to_string(i) + " a string past the inline buffer"));
  });
  worker.join();
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(*made[static_cast<std::size_t>(i)], std::to_string(i) + " a string past the inline buffer");
  for (auto* s : made) delete s;
  std::thread again([] {
    std::vector<std::unique_ptr<int>> ints;
    for (int i = 0; i < 5000; ++i) ints.push_back(std::make_unique<int>(i));
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(*ints[static_cast<std::size_t>(i)], i);
  });
  again.join();
}

// Sanitizer builds keep their own allocator (QUORVEX_SANITIZER_ALLOCATOR).
#ifndef QUORVEX_SANITIZER_ALLOCATOR
TEST(SmallBlocks, ServesTheGlobalOperatorNew) {
  auto node = std::make_shared<std::pair<int, int>>(1, 2);
  auto* array = new char[300];
  EXPECT_TRUE(isSmallBlock(node.get()));
  EXPECT_FALSE(isSmallBlock(array));
  delete[] array;
}
#endif

}  // namespace
}  // namespace quorvex
