// Flashes: bright parts of the frame sparkle; a bright enough pixel may, by chance, emit a star
// of light, larger on brighter pixels.
#include <immintrin.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/util/light.hpp"
#include "port/os/calendar.hpp"
#include "util/math/random.hpp"

namespace epge {
namespace {

// multiplier^k mod (2^31 − 1) for k = 1 .. n.
template <int n>
constexpr std::array<std::uint32_t, n> minstd_powers(std::uint32_t multiplier) {
  std::array<std::uint32_t, n> powers{};
  std::uint32_t power = 1;
  for (std::uint32_t& entry : powers)
    entry = power = minstd_times(power, multiplier);
  return powers;
}

} // namespace

class Flashes : public Base {
public:
  // Seeded from the calendar time, so two effects made in the same second decide alike.
  Flashes() {
    const auto now = static_cast<std::uint32_t>(os::calendar_time());
    _state = now % modulus == 0 ? 1 : now % modulus;
  }

  Str name() const override { return "flashes"; }
  utf32 localized_name() const override { return effect_text("flashes", "name"); }
  utf32 localized_desc() const override { return effect_text("flashes", "desc"); }

  // One scan in place, row by row: lights drawn for earlier pixels count for the later ones, so
  // after every flash the rest of the row's block of candidates is read again.
  void apply(Image& frame) override {
    const Candidates candidates(threadid);
    const double passing_below = first_numerator_above(chance);
    const auto size = static_cast<real>(std::max(radius, 0)); // below 0 from the file: none
    std::uint8_t flags =
        Light::infinite | Light::shrink | Light::random_radius | Light::diagonal_rays;
    if (type != 1)
      flags |= Light::cross_rays;
    if (!halo)
      flags |= Light::no_sphere;
    for (int y = 0; y < frame.h; ++y) {
      const Pal8* row = frame.row(y);
      for (int block = 0; block < frame.w; block += Candidates::block) {
        for (unsigned left = candidates.in_block(row, block, frame.w); left != 0;) {
          const int x = block + std::countr_zero(left);
          left &= left - 1;
          if (!(next_numerator() < passing_below))
            continue;
          const Light light{.time = 0,
                            .duration = 0,
                            .blend = blend_max,
                            .ray_blend = blend_max,
                            .radius = static_cast<std::uint64_t>(size * pal8_brightness[row[x]]),
                            .flags = flags};
          light.draw(frame, Vec(static_cast<real>(x), static_cast<real>(y)));
          left = candidates.in_block(row, block, frame.w) & ~((2u << (x - block)) - 1);
        }
      }
    }
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_int>("type", U"type",
                                        U"type of flashes:\n  0 - full star, 1 - diagonal star",
                                        &type, 1, 0, 1, 1),
            std::make_shared<Param_int>("radius", U"radius", U"flash size", &radius, 100, 1, 1, 2),
            std::make_shared<Param_double>("chance", U"chance", U"chance of a pixel flash", &chance,
                                           1.0, 0.01, 0.01, 0.05),
            std::make_shared<Param_double>("threadid", U"threadid",
                                           U"brightness threshold for flash to occur", &threadid,
                                           1.0, 0.0, 0.05, 0.1),
            std::make_shared<Param_bool>("halo", U"halo", U"display flash halo", &halo)};
  }

private:
  static constexpr std::uint32_t modulus = minstd_modulus;

  int type = 0; // 1 diagonal stars, else full stars
  int radius = 16;
  double chance = 0.1;
  double threadid = 0.75; // the brightness a pixel needs
  bool halo = false;
  std::uint32_t _state; // of the minimal standard generator, multiplier 16807

  // The pixels bright enough to flash, as index ranges: within each ramp brightness rises
  // with the index, so they are the top of the grey ramp, the top of the red ramp and white.
  class Candidates {
  public:
    explicit Candidates(double threshold) {
      const auto can_flash = [threshold](int i) { return !(threshold > pal8_brightness[i]); };
      grey_from = Pal8::grey_end + 1;
      while (grey_from > 0 && can_flash(grey_from - 1))
        --grey_from;
      red_from = Pal8::red_end + 1;
      while (red_from > Pal8::red_start && can_flash(red_from - 1))
        --red_from;
      white = can_flash(Pal8::white);
    }

    static constexpr int block = 16;

    // One bit for each pixel of row[from .. from + block) that is a candidate, none past w.
    unsigned in_block(const Pal8* row, int from, int w) const {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(row) + from;
      if (from + block <= w) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        return static_cast<unsigned>(_mm_movemask_epi8(in_ranges(v)));
      }
      unsigned bits = 0;
      for (int i = 0; i < w - from; ++i)
        bits |= unsigned{is(bytes[i])} << i;
      return bits;
    }

  private:
    // The first index of each ramp that can flash, one past its end if none.
    int grey_from, red_from;
    bool white;

    bool is(int p) const {
      return (p >= grey_from && p <= Pal8::grey_end) || (p >= red_from && p <= Pal8::red_end) ||
             (p == Pal8::white && white);
    }

    // 0xFF in the lanes of v that hold candidates.
    __m128i in_ranges(__m128i v) const {
      const auto between = [v](int low, int high) {
        if (low > high)
          return _mm_setzero_si128();
        const __m128i past_low = _mm_sub_epi8(v, _mm_set1_epi8(static_cast<char>(low)));
        const __m128i beyond =
            _mm_subs_epu8(past_low, _mm_set1_epi8(static_cast<char>(high - low)));
        return _mm_cmpeq_epi8(beyond, _mm_setzero_si128());
      };
      const __m128i lit = white ? _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(Pal8::white)))
                                : _mm_setzero_si128();
      return _mm_or_si128(
          _mm_or_si128(between(grey_from, Pal8::grey_end), between(red_from, Pal8::red_end)), lit);
    }
  };

  // The batches of the generator: 16807^k mod (2^31 − 1) for k = 1 .. 2 × ahead are the states
  // a batch reaches from its start.
  static constexpr int ahead = 8;
  static constexpr std::array<std::uint32_t, 2 * ahead> powers = minstd_powers<2 * ahead>(16'807);

  // The next `ahead` draws and the states after each, drawn from the state at once: every
  // state of the batch comes from the first by its own multiplier, so none waits for another.
  // A draw is kept as the numerator of its unit, which passes the chance when the numerator lies
  // below first_numerator_above(chance): no division is left in the scan.
  std::array<double, ahead> numerators{};
  std::array<std::uint32_t, ahead> states_after{};
  int used = ahead;

  static constexpr double range = modulus - 1; // the generator gives 1 .. 2^31 − 2

  // Uniform in [0, 1) from two steps, as the standard canonical generation of a double does:
  // numerator_of(...) / range², kept below 1.
  static double numerator_of(std::uint32_t low_state, std::uint32_t high_state) {
    const double low = low_state - 1.0, high = high_state - 1.0;
    return low + high * range;
  }
  static double unit_of(double numerator) {
    const double unit = numerator / (range * range);
    return unit < 1 ? unit : std::nextafter(1.0, 0.0);
  }

  // The least numerator whose unit lies above `chance`; infinity when none does. Units grow with
  // their numerators, so the least one is found by halving the range of non-negative doubles,
  // whose bit patterns are in the same order as their values.
  static double first_numerator_above(double chance) {
    if (!(std::nextafter(1.0, 0.0) > chance))
      return std::numeric_limits<double>::infinity();
    std::int64_t low = 0, high = std::bit_cast<std::int64_t>(2 * range * range);
    while (low < high) {
      const std::int64_t middle = low + (high - low) / 2;
      if (unit_of(std::bit_cast<double>(middle)) > chance)
        high = middle;
      else
        low = middle + 1;
    }
    return std::bit_cast<double>(low);
  }

  double next_numerator() {
    if (used == ahead) {
      for (int i = 0; i < ahead; ++i) {
        states_after[i] = minstd_times(_state, powers[2 * i + 1]);
        numerators[i] = numerator_of(minstd_times(_state, powers[2 * i]), states_after[i]);
      }
      used = 0;
    }
    _state = states_after[used];
    return numerators[used++];
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Flashes>(), true);

} // namespace

} // namespace epge
