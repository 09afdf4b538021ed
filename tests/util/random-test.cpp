/*
 * Pins the random generators to exact sequences, because the same seed must give the same draws.
 * set_rnd_seed() restarts them all, after which each keeps its own position, so a test seeds first
 * and then draws in a fixed order. The later tests cover the fast path: take_fast_draws() copies
 * the shared state, draws are made from the copy, and put_fast_draws() stores it back. Real_run
 * lists successive states of the fast real generator for that copy.
 */
#include "util/math/random.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "support/checks.hpp"

namespace {

using U = std::vector<std::uint32_t>;

// generate() calls draw once per element from front to back, so the vector holds the draws in
// order. T is named by the caller and may differ from the type draw returns.
template <class T>
std::vector<T> draws(int count, auto draw) {
  std::vector<T> values(count);
  std::ranges::generate(values, draw);
  return values;
}

// The first draws after seeding, worked out by hand from the MINSTD recurrence, the rejection
// rules and the ten warm-up rounds. Seed 0 stands for 97997.
struct Expected {
  std::uint32_t seed;
  U raw;                               // rndu_raw, rndu_fast and rndu_fast_b alike
  U percent;                           // rndu(0, 99)
  U full;                              // rndu over the whole unsigned range
  std::vector<int> thousand;           // rndi(-1000, 1000)
  std::vector<real> from_minus_1_to_3; // rndr(-1, 3)
  std::vector<real> up_to_10;          // rndr_max(10)
  std::vector<real> fast;              // rndr_fast
};

// Other tests refer to these by index: 0 is the default seed and 1 is seed 1.
const Expected sequences[]{
    {0,
     {886448462, 1142042727, 1639256527},
     {37, 18, 4},
     {3842439166, 300447980, 3574800490},
     {-254, -630, -907},
     {0.664139986038208f, 1.143970012664795f, 2.07739520072937f},
     {2.043668746948242f, 9.322014808654785f, 7.571787357330322f},
     {0.11505477875471115f, 0.11404766887426376f, 0.6943265795707703f}},
    {1,
     {192302371, 1203428207, 1250328747},
     {39, 78, 68},
     {3419668672, 1308858261, 3435005992},
     {-209, 580, 378},
     {-0.638988733291626f, 1.2592096328735352f, 1.3472566604614258f},
     {0.00022649765014648438f, 0.8570194244384766f, 6.060876369476318f},
     {0.317575603723526f, 0.1510360985994339f, 0.20020142197608948f}},
};

// One seeding serves all the lines, so their order matters where a generator is shared: rndu(0,
// ~0u) goes on from where the three rndu(0, 99) draws stopped. The three raw generators each start
// afresh, which shows that they do not share a state.
void expect_sequences(cr<Expected> expected) {
  EXPECT_EQ(draws<std::uint32_t>(3, rndu_raw), expected.raw);
  EXPECT_EQ(draws<std::uint32_t>(3, rndu_fast), expected.raw);
  EXPECT_EQ(draws<std::uint32_t>(3, rndu_fast_b), expected.raw);
  EXPECT_EQ(draws<std::uint32_t>(3, [] { return rndu(0, 99); }), expected.percent);
  EXPECT_EQ(draws<std::uint32_t>(3, [] { return rndu(0, ~0u); }), expected.full);
  EXPECT_EQ(draws<int>(3, [] { return rndi(-1000, 1000); }), expected.thousand);
  EXPECT_EQ(draws<real>(3, [] { return rndr(-1, 3); }), expected.from_minus_1_to_3);
  EXPECT_EQ(draws<real>(3, [] { return rndr_max(10); }), expected.up_to_10);
  EXPECT_EQ(draws<real>(3, rndr_fast), expected.fast);
}

TEST(Random, seeds_give_their_exact_sequences) {
  for (cr<Expected> expected : sequences) {
    SCOPED_TRACE(expected.seed);
    set_rnd_seed(expected.seed);
    expect_sequences(expected);
  }
  // The default seed given explicitly must match the sequences of seed 0, and get_rnd_seed()
  // reports 97997 for both.
  set_rnd_seed(97997);
  expect_sequences(sequences[0]);
  EXPECT_EQ(get_rnd_seed(), 97997u);
  set_rnd_seed(0);
  EXPECT_EQ(get_rnd_seed(), 97997u);
}

TEST(Random, the_enemies_generator_is_minstd_from_the_seed) {
  set_rnd_seed(5);
  rndu_raw(); // the other generators leave it alone
  // There is no warm-up here: the first value is already one step from the seed, 5 × 48271 =
  // 241,355.
  EXPECT_EQ(enemy_random_state(), 5u * 48'271);
  // The product 11,650,447,205 exceeds 32 bits, so it is formed in 64 before the remainder,
  // 913,028,970, is taken.
  EXPECT_EQ(enemy_random_state(), std::uint64_t{5u * 48'271} * 48'271 % 2'147'483'647);
  set_rnd_seed(5);
  EXPECT_EQ(enemy_random_state(), 5u * 48'271);
}

TEST(Random, seeds_that_are_multiples_of_the_modulus_do_not_stick) {
  // These are 1 and 2 times 2^31 - 1. Their remainder is 0, and 0 times the multiplier stays 0 for
  // ever, so the generators must start as if seeded with 1. The seed reported is still the one
  // given.
  for (const std::uint32_t seed : {2147483647u, 4294967294u}) {
    set_rnd_seed(seed);
    EXPECT_EQ(get_rnd_seed(), seed);
    EXPECT_EQ(draws<std::uint32_t>(3, rndu_raw), sequences[1].raw) << seed;
    EXPECT_EQ(draws<std::uint32_t>(3, rndu_fast), sequences[1].raw) << seed;
    EXPECT_EQ(draws<std::uint32_t>(3, rndu_fast_b), sequences[1].raw) << seed;
    EXPECT_EQ(draws<std::uint32_t>(3, [] { return rndu(0, 99); }), sequences[1].percent) << seed;
  }
}

TEST(Random, byte_table_is_read_from_the_low_byte_of_the_seed_on_after_the_warm_up) {
  set_rnd_seed(1);
  EXPECT_EQ(draws<int>(2, rndb_fast), (std::vector<int>{242, 7}));
  // Only the low byte counts: 270 gives position 14, and the ten warm-up steps bring it to 24.
  set_rnd_seed(256 + 14);
  EXPECT_EQ(draws<int>(3, rndb_fast), (std::vector<int>{62, 35, 2}));
  set_rnd_seed(246); // the position wraps to the start
  EXPECT_EQ(draws<int>(3, rndb_fast), (std::vector<int>{216, 149, 96}));
  // With the three draws above this makes 256, one full round of the table, so the next byte is
  // the first again.
  draws<int>(253, rndb_fast);
  EXPECT_EQ(rndb_fast(), 216);
}

TEST(Random, draws_that_need_none_consume_nothing) {
  set_rnd_seed(1);
  // NaN fails every ordered comparison, so a check written as max <= 0 would let it through. All
  // three limits must give 0 without moving the generator, as the next draw is still the first of
  // the sequence.
  for (const real max : {0.f, -5.f, std::numeric_limits<real>::quiet_NaN()})
    EXPECT_EQ(rndr_max(max), 0);
  EXPECT_EQ(rndr_max(10), sequences[1].up_to_10[0]);

  EXPECT_EQ(rndu(5, 5), 5u); // a draw all the same
  // The second value is expected because the one-number range above used up the first.
  EXPECT_EQ(rndu(0, 99), sequences[1].percent[1]);
}

TEST(Random, locked_generators_give_the_same_values_inside_parallel_loops) {
  constexpr int count = 20'000;
  struct Values {
    U raw, unsigned_;
    std::vector<int> signed_;
    std::vector<real> reals;

    // Which iteration gets which draw depends on the threads, so the order is removed before
    // comparing.
    void sort() {
      std::ranges::sort(raw);
      std::ranges::sort(unsigned_);
      std::ranges::sort(signed_);
      std::ranges::sort(reals);
    }
    bool operator==(const Values&) const = default;
  };
  const auto draw_all = [count](bool parallel) {
    Values values{U(count), U(count), std::vector<int>(count), std::vector<real>(count)};
    // Seeding inside the lambda gives the serial and the parallel run the same start.
    set_rnd_seed(97997);
#pragma omp parallel for num_threads(8) if (parallel)
    for (int i = 0; i < count; ++i) {
      values.raw[i] = rndu_raw();
      values.unsigned_[i] = rndu(10, 1'000'000);
      values.signed_[i] = rndi(-50, 50);
      values.reals[i] = rndr(0, 1);
    }
    values.sort();
    return values;
  };
  // Equal sorted values mean that no draw was lost or handed out twice, as would happen if two
  // threads read the same state.
  EXPECT_TRUE(draw_all(false) == draw_all(true));
}

TEST(Random, fast_reals_stay_below_one_in_steps_of_a_32767th) {
  set_rnd_seed(1);
  const real step = 1.f / 32767;
  for (int i = 0; i < 100'000; ++i) {
    const real r = rndr_fast();
    ASSERT_LT(r, 1);
    ASSERT_GE(r, 0);
    // Rounding to the nearest step and back must return the very same float, so no value lies
    // between steps.
    ASSERT_EQ(std::round(r / step) * step, r);
  }
  EXPECT_LT(32766 * step, 1);

  set_rnd_seed(1);
  const real first = sequences[1].fast[0], second = sequences[1].fast[1];
  // Each helper takes one draw, so the second one sees the second value: 2 + 0.3175756 × 4 is
  // about 3.27.
  EXPECT_EQ(rndr_fast_range(2, 6), 2 + first * 4);
  EXPECT_EQ(rndr_fast_max(10), second * 10);
}

// F = (F × 8253729 + 2396403) mod 2^32 mod 32767 from the seed itself, after ten warm-up draws.
TEST(Random, fast_reals_follow_their_recurrence_from_any_seed) {
  for (const std::uint32_t seed : {1u, 32'767u, 65'534u, 2'147'483'647u, 4'294'967'295u}) {
    set_rnd_seed(seed);
    std::uint32_t state = seed;
    for (int i = 0; i < 100'000; ++i) {
      // Unsigned arithmetic supplies the mod 2^32 before the remainder is taken. The added
      // constant keeps the sequence from sticking at 0, which goes on to 2,396,403 mod 32,767 =
      // 4412.
      state = (state * 8'253'729u + 2'396'403u) % 32'767u;
      // Steps 0 to 9 are the warm-up that set_rnd_seed() has already done.
      if (i >= 10) {
        ASSERT_EQ(rndr_fast(), static_cast<real>(state) * (1.f / 32'767)) << seed << ' ' << i;
      }
    }
  }
}

TEST(Random, the_minstd_step_is_the_remainder_of_the_product) {
  // Picked around the limits: 44,488 is the largest state whose product, 2,147,480,248, stays
  // below the modulus; the modulus itself gives 0, and the last lies far above it.
  std::vector<std::uint32_t> states{
      1, 2, 44'488, 48'271, 2'147'483'645, 2'147'483'646, 2'147'483'647, 4'294'967'295u};
  std::uint32_t x = 12'345;
  // Wraps at 32 bits on purpose, to spread the states over the whole range rather than just below
  // the modulus.
  for (int i = 0; i < 100'000; ++i)
    states.push_back(x = x * 1'664'525u + 1'013'904'223u);
  for (const std::uint32_t state : states)
    ASSERT_EQ(Fast_draws::minstd_step(state), std::uint64_t{state} * 48'271 % 2'147'483'647)
        << state;
}

TEST(Random, a_fast_real_passes_a_chance_exactly_up_to_its_last_state) {
  for (const real p : {0.f, 0.02f, 0.05f, 0.2f, 0.5f, 1.f / 32'767, 0.99999f, 1.f}) {
    // The limit lets a chance be tested on the integer state. For 0.3, 9830 / 32767 is just below
    // and 9831 / 32767 just above, so the last passing state is 9830.
    const std::uint32_t last = Fast_draws::last_state_at_most(p);
    for (std::uint32_t state = 0; state < 32'767; ++state)
      ASSERT_EQ(Fast_draws::real_of(state) <= p, state <= last) << p << ' ' << state;
  }
  set_rnd_seed(8);
  std::vector<bool> passed;
  for (int i = 0; i < 1000; ++i)
    passed.push_back(rndr_fast() <= 0.3f);
  // The same seed again, so the integer test must decide each draw just as the comparison of
  // floats did.
  set_rnd_seed(8);
  const Real_run reals;
  Fast_draws draws = take_fast_draws(reals);
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(draws.rndr_at_most(Fast_draws::last_state_at_most(0.3f)), passed[i]) << i;
}

// Draws from a taken copy are the shared ones, in any order, and the shared generators go on from
// where the copy was put back; until then they stay where they were.
TEST(Random, taken_fast_draws_continue_the_shared_sequences) {
  // Skips u_b on every third round and r on every fourth, so the streams advance by different
  // amounts and a mix-up between them shows. A double holds both the 32-bit integers and the
  // floats exactly.
  const auto mixed_draws = [](auto u, auto u_b, auto r) {
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(u());
      if (i % 3 != 0)
        values.push_back(u_b());
      if (i % 4 != 1)
        values.push_back(r());
    }
    return values;
  };
  for (const std::uint32_t seed : {0u, 1u, 2'147'483'647u, 4'294'967'295u}) {
    set_rnd_seed(seed);
    const std::vector<double> expected = mixed_draws(rndu_fast, rndu_fast_b, rndr_fast);
    // The values that follow the mixed draws, kept to check that the shared generators resume
    // there after the copy is put back.
    const std::uint32_t next_u = rndu_fast(), next_u_b = rndu_fast_b();
    const real next_r = rndr_fast();
    set_rnd_seed(seed);
    const Real_run reals;
    Fast_draws copy = take_fast_draws(reals);
    EXPECT_EQ(mixed_draws([&] { return copy.rndu(); }, [&] { return copy.rndu_b(); },
                          [&] { return copy.rndr(); }),
              expected)
        << seed;
    const Real_run reals_meanwhile;
    // Has to be taken before put_fast_draws(): it shows that drawing from the first copy left the
    // shared state alone, and is compared below with a freshly seeded one.
    const Fast_draws untouched = take_fast_draws(reals_meanwhile);
    put_fast_draws(copy);
    EXPECT_EQ(rndu_fast(), next_u) << seed;
    EXPECT_EQ(rndu_fast_b(), next_u_b) << seed;
    EXPECT_EQ(rndr_fast(), next_r) << seed;
    set_rnd_seed(seed);
    const Real_run reals_again;
    const Fast_draws seeded = take_fast_draws(reals_again);
    EXPECT_EQ(untouched.u, seeded.u) << seed;
    EXPECT_EQ(untouched.real_state(), seeded.real_state()) << seed;
  }
}

// From every state the list goes on as the step does, past its end as often as a long scan would.
TEST(Random, a_real_run_follows_the_step_from_every_state) {
  std::vector<std::uint32_t> firsts(32'767);
  std::iota(firsts.begin(), firsts.end(), 0u);
  // Seeds may exceed the 32,767 states that a step can produce, so a run must also start from such
  // values.
  firsts.insert(firsts.end(), {97'997u, 2'147'483'647u, 4'294'967'295u});
  for (const std::uint32_t first : firsts) {
    const Real_run run(first);
    std::uint32_t state = first;
    std::size_t at = 0;
    // Three times the length forces the position past the end of the list. after() chooses where
    // to go on, which need not be the next index.
    for (int i = 0; i < 3 * static_cast<int>(Real_run::size); ++i) {
      ASSERT_EQ(run[at], state) << first << ' ' << i;
      at = run.after(at);
      state = fast_real_step(state);
    }
  }
}

TEST(Random, unit_vectors_point_where_the_fast_draw_says) {
  set_rnd_seed(1);
  const Vec v = rand_unit_vec();
  EXPECT_NEAR(length(v), 1, 1e-6);
  // The draw 0.3175756 is a fraction of a turn, about 114.3 degrees. atan2 gives -180 to 180, so
  // the comparison works because this draw is below one half.
  EXPECT_NEAR(std::atan2(v.y, v.x) * 180 / std::numbers::pi, sequences[1].fast[0] * 360, 1e-3);
}

} // namespace
