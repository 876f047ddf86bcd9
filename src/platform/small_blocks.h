#pragma once
// The program's allocator for small blocks.
//
// A run allocates and frees hundreds of thousands of small blocks (tree nodes, shared cells,
// short vectors, the targets of function objects); the general-purpose malloc spends more
// instructions on them than the decompiler spends on its own work. This allocator serves
// every block of up to kLargestSmallBlock bytes from free lists of one size class each, kept per
// thread, and carves them from pages of one reserved address range; larger blocks, and every
// block once the range is used up, come from malloc. Freed blocks go back to the free list of the
// thread that frees them; pages are never returned to the system, so the memory a run keeps is
// its peak of live blocks per size class.
//
// small_blocks.cpp replaces the global operator new and delete with these two functions in every
// program that links the platform library, except in sanitizer builds, whose own allocator finds
// memory faults.
#include <cstddef>

// Defined in sanitizer builds, which keep their own allocator (clang tells so by
// __has_feature, gcc by macros).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define QUORVEX_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUORVEX_SANITIZER_ALLOCATOR 1
#endif

namespace quorvex {

inline constexpr std::size_t kLargestSmallBlock = 256;

// SIZE bytes aligned to 16, or null when no memory is left.
void* allocateBlock(std::size_t size) noexcept;
// Frees a block from allocateBlock (null does nothing).
void releaseBlock(void* block) noexcept;
// The same, for a block of SIZE bytes as asked for.
void releaseBlock(void* block, std::size_t size) noexcept;

// Whether the block came from the reserved range rather than from malloc.
bool isSmallBlock(const void* block) noexcept;

}  // namespace quorvex
