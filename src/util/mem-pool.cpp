/*
 * Ends the life of pooled objects and keeps the byte counters of all pools. Releasing runs the
 * destructors while the arena still holds the memory, then takes the pool's bytes off the shared
 * total; the peak stays.
 */
#include "util/mem-pool.hpp"

#include <atomic>
#include <utility>

#include "util/log.hpp"
#include "util/number-text.hpp"

namespace {

constinit std::atomic<std::int64_t> used{0};
constinit std::atomic<std::int64_t> peak{0};

} // namespace

Mem_pool::~Mem_pool() {
  release();
  print_used_bytes();
}

void Mem_pool::release() {
  // By index: a destructor may add objects to the pool.
  for (std::size_t i = 0; i < _objects.size(); ++i)
    _objects[i].destroy(_objects[i].address);
  _objects.clear();
  _arena.release();
  // Zeroes the pool's own count too, so a second release subtracts nothing.
  add_used_bytes(-std::exchange(_allocated, 0));
}

std::int64_t Mem_pool::used_bytes() { return used; }

std::int64_t Mem_pool::peak_bytes() { return peak; }

void Mem_pool::reset_byte_counts() {
  used = 0;
  peak = 0;
}

void Mem_pool::print_used_bytes() {
  const std::int64_t bytes = peak;
  ryx::log_debug() << "max mem usage in pool: " << bytes << " ("
                   << to_str_fixed(static_cast<float>(bytes) / 1'048'576.0f, 3) << " mb)";
}

void Mem_pool::add_used_bytes(std::int64_t count) {
  const std::int64_t now = used += count;
  std::int64_t seen = peak;
  // A failed exchange reloads `seen`, so the loop ends once the peak is at least `now`, whichever
  // thread stored it.
  while (seen < now && !peak.compare_exchange_weak(seen, now)) {
  }
}
