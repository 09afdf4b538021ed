/*
 * Holds the program's random state: eight Minstd engines, a short linear generator and a position
 * in a byte table. Seeding gives all of them the same seed, then warms some up. The locked
 * functions each guard their own engine with a named critical section, so they don't wait for one
 * another. A serial loop can copy the unlocked states out, draw from the copy and put it back.
 */
#include "util/math/random.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "util/math/angle.hpp"
#include "util/math/xorshift.hpp"

namespace {

// MINSTD with its own distributions: those of the standard library differ between versions.
class Minstd {
public:
  // Reducing changes no output, except that multiples of the modulus, which would stick at 0, start
  // from 1.
  void seed(std::uint32_t seed) { _state = std::max(seed % modulus, 1u); }

  std::uint32_t next() { return _state = Fast_draws::minstd_step(_state); }
  std::uint32_t state() const { return _state; }
  void set_state(std::uint32_t state) { _state = state; }

  // Uniform in [0, 1).
  real next_real() {
    // Quotients run from 0 to 16909320; those from 2^24 = 16777216 on would give 1 or more and are
    // drawn again, which keeps the result below 1.
    for (;;)
      if (const real r = static_cast<real>((next() - 1) / 127) * 0x1p-24f; r < 1)
        return r;
  }

  // Uniform in [0, max].
  std::uint32_t next_up_to(std::uint32_t max) {
    // Here next() - 1 already covers the range exactly.
    if (max == span)
      return next() - 1;
    return max < span ? scaled_down(max) : from_two_draws(max);
  }

private:
  static constexpr std::uint32_t modulus = minstd_modulus;
  static constexpr std::uint32_t span = modulus - 2; // the largest next() - 1

  std::uint32_t _state = 1;

  // Cuts the draws into max + 1 equal blocks and redraws the rest, so no result is favoured. For
  // max = 5 the scale is 357913940, and draws from 2147483640 up are rejected.
  std::uint32_t scaled_down(std::uint32_t max) {
    const std::uint32_t scale = span / (max + 1);
    for (;;)
      if (const std::uint32_t draw = next() - 1; draw < (max + 1) * scale)
        return draw / scale;
  }

  // Builds a two-digit number in base span + 1. The high digit is at most 2, so the recursion goes
  // one level deep. Values above max, or wrapped past 2^32 and thus below high, are drawn again.
  std::uint32_t from_two_draws(std::uint32_t max) {
    for (;;) {
      const std::uint32_t high = (span + 1) * next_up_to(max / (span + 1));
      const std::uint32_t value = high + (next() - 1);
      if (value <= max && value >= high)
        return value;
    }
  }
};

// (F * 8253729 + 2396403) mod 2^32 mod 32767, scaled into [0, 1).
struct Fast_random {
  std::uint32_t state = 1;

  real next() { return Fast_draws::real_of(state = fast_real_step(state)); }
};

constexpr std::array<std::uint8_t, 256> byte_table = [] {
  std::array<std::uint8_t, 256> table{216, 149, 96,  237, 96,  133, 171, 64,  234, 132, 148,
                                      242, 7,   190, 201, 149, 128, 189, 255, 137, 129, 97,
                                      254, 107, 62,  35,  2,   254, 58,  108, 225, 64};
  Xorshift128 filler{88'675'123, 521'288'629, 362'436'069, 123'456'789};
  // The first 32 bytes are given; the rest take the top byte of each xorshift draw, at compile
  // time.
  for (std::size_t i = 32; i < table.size(); ++i)
    table[i] = filler.next() >> 24;
  return table;
}();

constinit std::uint32_t rnd_seed = 1;
constinit Minstd raw_engine, unsigned_engine, int_engine, real_engine;
constinit Minstd fast_engine, fast_engine_b, max_engine, enemy_engine;
constinit Fast_random fast_real;
// Wraps from 255 to 0 by itself, matching the 256 entries of the table.
constinit std::uint8_t byte_pos = 0;
constexpr std::array minstd_engines{&raw_engine,  &unsigned_engine, &int_engine, &real_engine,
                                    &fast_engine, &fast_engine_b,   &max_engine, &enemy_engine};

// The number and kind of these draws are part of each seeded sequence, so changing them changes
// the results for a given seed. max_engine and enemy_engine are not advanced.
void warm_up() {
  for (int round = 0; round < 10; ++round) {
    rndu_raw();
    rndi(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    rndu(0, std::numeric_limits<std::uint32_t>::max());
    rndr(0, 1);
    rndb_fast();
    rndu_fast_b();
    rndu_fast();
    rndr_fast();
  }
}

} // namespace

void set_rnd_seed(std::uint32_t seed) {
#pragma omp critical(rnd_seeding)
  {
    rnd_seed = seed == 0 ? 97'997 : seed;
    for (Minstd* engine : minstd_engines)
      engine->seed(rnd_seed);
    // May lie above 32766; the first step folds it into range.
    fast_real.state = rnd_seed;
    byte_pos = static_cast<std::uint8_t>(rnd_seed);
  }
  warm_up();
}

// Unlike set_rnd_seed(1), this does no warm-up, so the sequences differ.
void reset_rnd_generators() {
#pragma omp critical(rnd_seeding)
  {
    rnd_seed = 1;
    for (Minstd* engine : minstd_engines)
      *engine = {};
    fast_real = {};
    byte_pos = 0;
  }
}

std::uint32_t get_rnd_seed() {
  std::uint32_t seed;
#pragma omp critical(rnd_seeding)
  seed = rnd_seed;
  return seed;
}

std::uint32_t rndu_raw() {
  std::uint32_t value;
#pragma omp critical(rnd_raw)
  value = raw_engine.next();
  return value;
}

// Needs min <= max. The width is unsigned, so even the full 32-bit range fits.
std::uint32_t rndu(std::uint32_t min, std::uint32_t max) {
  std::uint32_t offset;
#pragma omp critical(rnd_unsigned)
  offset = unsigned_engine.next_up_to(max - min);
  return min + offset;
}

// Works modulo 2^32 to avoid signed overflow: for -5..5 the width is 10, and an offset of 7 wraps
// round to 2.
int rndi(int min, int max) {
  const auto base = static_cast<std::uint32_t>(min);
  std::uint32_t offset;
#pragma omp critical(rnd_int)
  offset = int_engine.next_up_to(static_cast<std::uint32_t>(max) - base);
  return static_cast<int>(base + offset);
}

real rndr(real min, real max) {
  real r;
#pragma omp critical(rnd_real)
  r = real_engine.next_real();
  return min + r * (max - min);
}

std::uint32_t enemy_random_state() {
  std::uint32_t state;
#pragma omp critical(rnd_enemy)
  state = enemy_engine.next();
  return state;
}

std::uint32_t rndu_fast() { return fast_engine.next(); }

std::uint32_t rndu_fast_b() { return fast_engine_b.next(); }

std::uint8_t rndb_fast() { return byte_table[byte_pos++]; }

// A max that isn't positive draws nothing and leaves the engine where it was.
real rndr_max(real max) { return max > 0 ? max_engine.next_real() * max : 0; }

real rndr_fast() { return fast_real.next(); }

real rndr_fast_range(real min, real max) { return min + rndr_fast() * (max - min); }

real rndr_fast_max(real max) { return rndr_fast() * max; }

Real_run::Real_run() : Real_run(fast_real.state) {}

Real_run::Real_run(std::uint32_t first) {
  _states[0] = first;
  for (std::size_t i = 1; i < size; ++i)
    _states[i] = fast_real_step(_states[i - 1]);
  // The last state is in the loop, a loop's length after its visit before.
  std::size_t loop = 1;
  // Walks back from the end to the nearest equal state. If that is entry 923, the loop is 100 long
  // and _wrap is 924, the entry that follows 923 and so also follows 1023.
  while (loop < size - 1 && _states[size - 1 - loop] != _states[size - 1])
    ++loop;
  _wrap = size - loop;
}

// Position 0 stands for the current state, so `reals` must have been listed since rndr_fast last
// moved.
Fast_draws take_fast_draws(const Real_run& reals) {
  return {.u = fast_engine.state(), .u_b = fast_engine_b.state(), .reals = &reals, .at = 0};
}

// Overwrites all three states: anything drawn from these generators since the take would be
// repeated.
void put_fast_draws(Fast_draws draws) {
  fast_engine.set_state(draws.u);
  fast_engine_b.set_state(draws.u_b);
  fast_real.state = draws.real_state();
}

Vec rand_unit_vec() {
  const auto angle = static_cast<real>(deg_to_rad(rndr_fast_max(360)));
  return {std::cos(angle), std::sin(angle)};
}
