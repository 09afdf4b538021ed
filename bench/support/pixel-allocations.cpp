/*
 * Replaces the program's aligned operator new and its matching deletes, so that each aligned
 * request raises one atomic counter, even a request that then fails.
 */
#include "pixel-allocations.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations = 0;

} // namespace

void* operator new(std::size_t size, std::align_val_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // For example, 100 bytes at alignment 64 become 163 / 64 * 64 = 128, and 0 bytes become 64.
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a non-zero multiple of the alignment
  const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
  if (void* block = std::aligned_alloc(align, rounded))
    return block;
  throw std::bad_alloc();
}

void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }

void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

namespace bench {

std::uint64_t aligned_allocations() { return allocations.load(std::memory_order_relaxed); }

} // namespace bench
