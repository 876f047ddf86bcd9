#include "platform/small_blocks.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace quorvex {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = kLargestSmallBlock / kGranule;  // class c holds blocks of c * 16 bytes
constexpr std::size_t kPageBytes = std::size_t{64} << 10;
constexpr std::size_t kPageShift = 16;
static_assert(kPageBytes == std::size_t{1} << kPageShift);
// Address space only: pages are committed as they are first touched.
constexpr std::size_t kRangeBytes = std::size_t{32} << 30;
constexpr std::size_t kPages = kRangeBytes / kPageBytes;

struct FreeBlock {
  FreeBlock* next;
};

// One thread's free lists and the unused rest of its current page of each class. Plain data,
// zero before the thread first allocates, so it needs no construction (operator new runs
// before any constructor) and no destruction (blocks left in it when the thread ends stay
// unused).
struct ThreadLists {
  FreeBlock* free[kClasses + 1];
  char* next[kClasses + 1];
  char* end[kClasses + 1];
};
thread_local ThreadLists lists;

// The start of the reserved range as a number, or, until the range exists, the start of the top
// kRangeBytes of the address space, where no block lies: one unsigned comparison then tells
// whether a block lies in the range (a block below the start wraps round to a large offset).
constexpr std::uintptr_t kNoRange = ~std::uintptr_t{0} - kRangeBytes + 1;
std::atomic<std::uintptr_t> rangeStart{kNoRange};
std::atomic<bool> rangeRefused{false};
std::atomic<std::size_t> pagesTaken{0};
// The size class of each page of the range.
std::uint8_t pageClass[kPages];

char* range() noexcept {
  std::uintptr_t start = rangeStart.load(std::memory_order_acquire);
  if (start != kNoRange) return reinterpret_cast<char*>(start);
  if (rangeRefused.load(std::memory_order_relaxed)) return nullptr;
  void* mapped = ::mmap(nullptr, kRangeBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapped == MAP_FAILED) {
    rangeRefused.store(true, std::memory_order_relaxed);
    return nullptr;
  }
  std::uintptr_t expected = kNoRange;
  if (!rangeStart.compare_exchange_strong(expected, reinterpret_cast<std::uintptr_t>(mapped), std::memory_order_acq_rel)) {
    ::munmap(mapped, kRangeBytes);  // another thread reserved it first
    return reinterpret_cast<char*>(expected);
  }
  return static_cast<char*>(mapped);
}

// A fresh page for class C; false when the range is used up or refused.
bool takePage(ThreadLists& t, std::size_t c) noexcept {
  char* base = range();
  if (base == nullptr) return false;
  std::size_t page = pagesTaken.fetch_add(1, std::memory_order_relaxed);
  if (page >= kPages) return false;
  pageClass[page] = static_cast<std::uint8_t>(c);
  char* start = base + page * kPageBytes;
  std::size_t bytes = c * kGranule;
  t.next[c] = start;
  t.end[c] = start + (kPageBytes / bytes) * bytes;
  return true;
}

// The block's offset in the range; kRangeBytes or more when it lies outside.
std::uintptr_t offsetInRange(const void* block) noexcept {
  return reinterpret_cast<std::uintptr_t>(block) - rangeStart.load(std::memory_order_relaxed);
}

void push(std::size_t c, void* block) noexcept {
  ThreadLists& t = lists;
  auto* b = static_cast<FreeBlock*>(block);
  b->next = t.free[c];
  t.free[c] = b;
}

// A block from the class's free list, else from the rest of its current page; null when
// neither has one, or for a size the classes do not serve (size 0 wraps round to those).
inline void* takeBlockQuickly(std::size_t size) noexcept {
  if (size - 1 < kLargestSmallBlock) {
    std::size_t c = (size + kGranule - 1) / kGranule;
    ThreadLists& t = lists;
    if (FreeBlock* b = t.free[c]) {
      t.free[c] = b->next;
      return b;
    }
    if (char* p = t.next[c]; p != t.end[c]) {
      t.next[c] = p + c * kGranule;
      return p;
    }
  }
  return nullptr;
}

// Out of line, so that the common case needs no stack frame: a new page, or malloc (size 0 is
// taken as 1).
[[gnu::noinline]] void* allocateSlowly(std::size_t size) noexcept {
  if (size == 0) size = 1;
  if (size <= kLargestSmallBlock) {
    std::size_t c = (size + kGranule - 1) / kGranule;
    ThreadLists& t = lists;
    if (t.free[c] != nullptr || t.next[c] != t.end[c] || takePage(t, c)) return allocateBlock(size);
  }
  return std::malloc(size);
}

}  // namespace

void* allocateBlock(std::size_t size) noexcept {
  if (void* p = takeBlockQuickly(size)) [[likely]]
    return p;
  return allocateSlowly(size);
}

void releaseBlock(void* block) noexcept {
  if (std::uintptr_t offset = offsetInRange(block); offset < kRangeBytes) {
    push(pageClass[offset >> kPageShift], block);
    return;
  }
  std::free(block);
}

void releaseBlock(void* block, std::size_t size) noexcept {
  if (offsetInRange(block) < kRangeBytes) {
    push((size == 0 ? 1 : size + kGranule - 1) / kGranule, block);
    return;
  }
  std::free(block);
}

bool isSmallBlock(const void* block) noexcept { return offsetInRange(block) < kRangeBytes; }

}  // namespace quorvex

// The replacement of the global allocation functions; sanitizer builds keep their own
// (QUORVEX_SANITIZER_ALLOCATOR).

#ifndef QUORVEX_SANITIZER_ALLOCATOR
namespace {

[[gnu::noinline]] void* allocateWithHandler(std::size_t size) {
  for (;;) {
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
    if (void* p = quorvex::allocateBlock(size)) return p;
  }
}

// Out of line and called last, so that the common case needs no stack frame.
[[gnu::noinline]] void* allocateSlowlyOrThrow(std::size_t size) {
  if (void* p = quorvex::allocateSlowly(size)) return p;
  return allocateWithHandler(size);
}

inline void* allocateOrThrow(std::size_t size) {
  if (void* p = quorvex::takeBlockQuickly(size)) [[likely]]
    return p;
  return allocateSlowlyOrThrow(size);
}

void* allocateOrNull(std::size_t size) noexcept {
  try {
    return allocateOrThrow(size);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void operator delete(void* block) noexcept { quorvex::releaseBlock(block); }
void operator delete[](void* block) noexcept { quorvex::releaseBlock(block); }
void operator delete(void* block, std::size_t size) noexcept { quorvex::releaseBlock(block, size); }
void operator delete[](void* block, std::size_t size) noexcept { quorvex::releaseBlock(block, size); }
void operator delete(void* block, const std::nothrow_t&) noexcept { quorvex::releaseBlock(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { quorvex::releaseBlock(block); }
#endif
