// The program-wide random generators. One seed gives the same sequences on every machine.
#pragma once

#include <array>

#include "util/math/vec.hpp"

// Seeds every generator; 0 stands for 97997. Not while a parallel loop runs.
void set_rnd_seed(std::uint32_t seed);
std::uint32_t get_rnd_seed();
// Puts every generator back as the program starts, unseeded; for tests that share a process.
void reset_rnd_generators();

// Locked generators: safe inside parallel loops.
std::uint32_t rndu_raw();                                 // 1..2147483646
std::uint32_t rndu(std::uint32_t min, std::uint32_t max); // [min, max]
int rndi(int min, int max);                               // [min, max]
real rndr(real min, real max);                            // [min, max)
// Steps the enemies' own minstd generator and gives its new state; they take the lowest bit.
std::uint32_t enemy_random_state();

// Unlocked generators: one thread at a time.
std::uint32_t rndu_fast();                // 1..2147483646
std::uint32_t rndu_fast_b();              // the same from a second engine
std::uint8_t rndb_fast();                 // cycles through 256 fixed bytes
real rndr_max(real max);                  // [0, max); 0 unless max is positive
real rndr_fast();                         // [0, 1) in steps of 1/32767
real rndr_fast_range(real min, real max); // [min, max)
real rndr_fast_max(real max);             // [0, max)
Vec rand_unit_vec();

inline constexpr std::uint32_t minstd_modulus = 2'147'483'647; // 2^31 − 1

// state × multiplier mod (2^31 − 1) for both below the modulus, reduced without a division:
// 2^31 ≡ 1, and the folded sum stays below twice the modulus.
constexpr std::uint32_t minstd_times(std::uint32_t state, std::uint32_t multiplier) {
  const std::uint64_t product = std::uint64_t{state} * multiplier;
  const std::uint64_t folded = (product & minstd_modulus) + (product >> 31);
  return static_cast<std::uint32_t>(folded >= minstd_modulus ? folded - minstd_modulus : folded);
}

// (x · 8253729 + 2396403) mod 2^32 mod (2^15 − 1), folding as 2^15 ≡ 1: rndr_fast's step.
constexpr std::uint32_t fast_real_step(std::uint32_t x) {
  x = x * 8'253'729u + 2'396'403u;
  x = (x & 0x7FFF) + (x >> 15);
  x = (x & 0x7FFF) + (x >> 15);
  return x >= 32'767 ? x - 32'767 : x;
}

// rndr_fast's states from one on, listed once, so that a serial loop reads its draws instead of
// waiting for each step. The step maps the 32767 states below 2^15 − 1 onto themselves, so from
// any start it runs into a loop within fewer than 800 steps: the list repeats the loop up to its
// end and goes on from one loop's length before it.
class Real_run {
public:
  static constexpr std::size_t size = 1024;

  Real_run(); // from rndr_fast's state now
  explicit Real_run(std::uint32_t first);

  std::uint32_t operator[](std::size_t at) const { return _states[at]; }
  std::size_t after(std::size_t at) const { return at + 1 == size ? _wrap : at + 1; }

private:
  std::array<std::uint32_t, size> _states;
  std::size_t _wrap;
};

// The states of rndu_fast, rndu_fast_b and rndr_fast, for a serial loop that draws them inline:
// take them, draw only from the copy, and put it back before anything else draws.
struct Fast_draws {
  static constexpr std::uint32_t minstd_step(std::uint32_t x) { return minstd_times(x, 48'271); }
  static constexpr real real_of(std::uint32_t r) { return static_cast<real>(r) * (1.f / 32'767); }
  // The largest state whose value is at most p, for p from 0 on: values grow with their states.
  static constexpr std::uint32_t last_state_at_most(real p) {
    std::uint32_t last = 0;
    while (last + 1 < 32'767 && real_of(last + 1) <= p)
      ++last;
    return last;
  }

  std::uint32_t u, u_b;
  const Real_run* reals; // rndr_fast's state is (*reals)[at]
  std::size_t at;

  std::uint32_t rndu() { return u = minstd_step(u); }
  std::uint32_t rndu_b() { return u_b = minstd_step(u_b); }
  std::uint32_t real_state() const { return (*reals)[at]; }
  real rndr() { return real_of(next_real_state()); }
  // rndr() <= p, given last_state_at_most(p).
  bool rndr_at_most(std::uint32_t last_state) { return next_real_state() <= last_state; }
  real rndr_range(real min, real max) { return min + rndr() * (max - min); }

private:
  std::uint32_t next_real_state() { return (*reals)[at = reals->after(at)]; }
};
// `reals` lists rndr_fast's states from where it stands now and outlives the draws.
Fast_draws take_fast_draws(const Real_run& reals);
void put_fast_draws(Fast_draws draws);
