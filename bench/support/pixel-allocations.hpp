// Counting the allocations of pixel storage: images keep their pixels in cache-line aligned
// blocks, and this binary counts every aligned allocation it makes.
#pragma once

#include <cstdint>

namespace bench {

// Aligned blocks allocated since the program started.
std::uint64_t aligned_allocations();

} // namespace bench
