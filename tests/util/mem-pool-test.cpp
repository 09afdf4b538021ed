/*
 * Checks when a pool destroys its objects, how it counts their bytes and what it logs at its end.
 * Noted objects record the order of destruction, and Wide objects make alignment and byte counts
 * visible. allocated() belongs to one pool, whereas used_bytes() and peak_bytes() are static and
 * sum over all pools and threads.
 */
#include "util/mem-pool.hpp"

#include <thread>

#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

// Writes its name into the list when destroyed.
struct Noted {
  // A reference, so the list has to outlive the pool; the tests declare it first for that reason.
  Strs& deaths;
  Str name;
  ~Noted() { deaths.push_back(name); }
};

// The alignment rounds the 100 bytes up to a sizeof of 128.
struct alignas(64) Wide {
  std::array<std::uint8_t, 100> bytes{};
};

TEST(Mem_pool, destroys_its_objects_oldest_first_on_release) {
  Strs deaths;
  Mem_pool pool;
  pool.new_object<Noted>(deaths, "A");
  pool.new_object<Noted>(deaths, "B");
  pool.new_object<Noted>(deaths, "C");
  EXPECT_THAT(deaths, IsEmpty());
  pool.release();
  EXPECT_THAT(deaths, ElementsAre("A", "B", "C"));

  // A released pool can be used again, and the second release must not destroy A, B and C once
  // more.
  pool.new_object<Noted>(deaths, "D");
  pool.release();
  EXPECT_THAT(deaths, ElementsAre("A", "B", "C", "D"));
}

TEST(Mem_pool, destroys_objects_that_a_destructor_makes_during_release) {
  struct Parent {
    Mem_pool& pool;
    Strs& deaths;
    // Adds to the pool while release() is walking its objects, so release() has to go on until
    // none are left, newcomers included.
    ~Parent() { pool.new_object<Noted>(deaths, "child"); }
  };
  Strs deaths;
  Mem_pool pool;
  pool.new_object<Parent>(pool, deaths);
  pool.release();
  EXPECT_THAT(deaths, ElementsAre("child"));
  EXPECT_EQ(pool.allocated(), 0);
  EXPECT_EQ(Mem_pool::used_bytes(), 0);
}

TEST(Mem_pool, counts_bytes_and_keeps_the_peak) {
  Mem_pool pool;
  constexpr int count = 2000; // well beyond the first buffer
  std::vector<Wide*> objects;
  for (int i = 0; i < count; ++i) {
    objects.push_back(pool.new_object<Wide>());
    objects.back()->bytes.fill(static_cast<std::uint8_t>(i));
  }
  // 2000 × 128 = 256,000: object sizes are counted, not the capacity of the buffers behind them.
  constexpr std::int64_t bytes = count * sizeof(Wide);
  EXPECT_EQ(pool.allocated(), bytes);
  EXPECT_EQ(Mem_pool::used_bytes(), bytes);
  EXPECT_EQ(Mem_pool::peak_bytes(), bytes);
  // Checked after all allocations, so an object overwritten by a later one or moved by growth
  // would show.
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(objects[i]) % alignof(Wide), 0u);
    EXPECT_EQ(objects[i]->bytes.back(), static_cast<std::uint8_t>(i));
  }

  pool.release();
  EXPECT_EQ(pool.allocated(), 0);
  EXPECT_EQ(Mem_pool::used_bytes(), 0);
  EXPECT_EQ(Mem_pool::peak_bytes(), bytes);
}

TEST(Mem_pool, counters_hold_sums_beyond_32_bits) {
  // Twice this is 6,000,000,000, above the 4,294,967,295 that 32 bits can hold.
  constexpr std::int64_t big = 3'000'000'000;
  Mem_pool::add_used_bytes(big);
  Mem_pool::add_used_bytes(big);
  EXPECT_EQ(Mem_pool::used_bytes(), 2 * big);
  Mem_pool::add_used_bytes(-2 * big);
  EXPECT_EQ(Mem_pool::used_bytes(), 0);
  EXPECT_EQ(Mem_pool::peak_bytes(), 2 * big);
}

TEST(Mem_pool, pools_on_many_threads_count_together) {
  constexpr int threads = 8, rounds = 50, objects = 100;
  std::vector<std::jthread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([] {
      Mem_pool pool;
      for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < objects; ++i)
          pool.new_object<Wide>();
        pool.release();
      }
    });
  // Destroying the jthreads joins them, so the counters are final when read.
  workers.clear();
  EXPECT_EQ(Mem_pool::used_bytes(), 0);
  // One pool holds 100 × 128 = 12,800 bytes before each release. The peak depends on how many of
  // the 8 threads overlap, so it lies between 12,800 and 102,400.
  EXPECT_GE(Mem_pool::peak_bytes(), objects * std::int64_t{sizeof(Wide)});
  EXPECT_LE(Mem_pool::peak_bytes(), threads * objects * std::int64_t{sizeof(Wide)});
}

TEST(Mem_pool, destruction_releases_and_logs_the_peak_of_all_pools) {
  Strs deaths;
  // Leaves room for exactly one Noted, which brings the total to 1,572,864 = 1.5 × 1024 × 1024.
  Mem_pool::add_used_bytes(1'572'864 - std::int64_t{sizeof(Noted)});
  Log_capture log;
  {
    Mem_pool pool;
    pool.new_object<Noted>(deaths, "A");
  }
  EXPECT_THAT(deaths, ElementsAre("A"));
  EXPECT_THAT(log.text(), HasSubstr("max mem usage in pool: 1572864 (1.500 mb)"));
}

} // namespace
