// Video noise: a random share of the pixels gets a random brightness added, taken away, averaged
// in or mixed in bitwise.
#include <array>

#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/util/threads.hpp"
#include "util/math/random.hpp"
#include "util/math/real-cast.hpp"

namespace epge {

namespace {

// The draws of one pixel, all from one 32-bit hash of its column and its row's seed. The seeds
// come from the shared generator before the rows run in parallel, so the picture is the same on
// any number of threads and the rows share no state.
class Pixel_draws {
public:
  static constexpr int amount_steps = 1024;

  explicit Pixel_draws(std::uint32_t bits) : _bits(bits) {}

  static Pixel_draws of(std::uint32_t row_seed, int x) {
    std::uint32_t bits = row_seed + static_cast<std::uint32_t>(x);
    bits ^= bits >> 16;
    bits *= 0x7feb352du;
    bits ^= bits >> 15;
    bits *= 0x846ca68bu;
    return Pixel_draws(bits ^ (bits >> 16));
  }

  // The chance draw, uniform in [0, 1) in steps of 1/65536, times 65536.
  std::uint32_t chance() const { return _bits >> 16; }
  // The noise amount, uniform in [0, 1) in steps of 1/amount_steps, times amount_steps.
  std::uint32_t amount() const { return _bits % amount_steps; }
  // The byte that picks the subtraction when odd.
  bool odd() const { return (_bits >> 10) & 1; }

private:
  std::uint32_t _bits;
};

} // namespace

class Video_noise : public Base {
public:
  Str name() const override { return "noise"; }
  utf32 localized_name() const override { return effect_text("noise", "name"); }
  utf32 localized_desc() const override { return effect_text("noise", "desc"); }

  void apply(Image& frame) override {
    _row_seeds.resize(frame.h);
    for (std::uint32_t& seed : _row_seeds)
      seed = rndu_fast();
    const real most = narrow_to_real(power);
    for (int step = 0; step < Pixel_draws::amount_steps; ++step) {
      _amounts[step] = most > 0 ? static_cast<real>(step) / Pixel_draws::amount_steps * most : 0;
      _greys[step] = pal8_from_brightness(_amounts[step], Pal8::black);
    }

    const auto by = [this](cr<Color_table> table) {
      return [t = table.data(), greys = _greys.data()](Pal8 p, Pixel_draws draws) {
        return Pal8(t[greys[draws.amount()] << 8 | p]);
      };
    };
    switch (type) {
      case 1:
        return noise(frame, [add = table_add_safe.data(), sub = table_sub_safe.data(),
                             greys = _greys.data()](Pal8 p, Pixel_draws draws) {
          const std::uint8_t* table = draws.odd() ? sub : add;
          return Pal8(table[greys[draws.amount()] << 8 | p]);
        });
      case 2: return noise(frame, by(table_sub_safe));
      case 3:
        return noise(frame,
                     [t = table_avr.data(), amounts = _amounts.data()](Pal8 p, Pixel_draws draws) {
                       const real brightness = amounts[draws.amount()] + pal8_brightness[p];
                       return Pal8(t[pal8_from_brightness(brightness, Pal8::black) << 8 | p]);
                     });
      case 4: return noise(frame, by(table_or_safe));
      case 5: return noise(frame, by(table_xor_safe));
      default: return noise(frame, by(table_add_safe));
    }
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_int>(
                "type", U"type", U"type of noise: 0-add, 1-add/sub, 2-sub, 3-average, 4-or, 5-xor",
                &type, 5, 0, 1, 2),
            std::make_shared<Param_double>("power", U"power", U"power of noise", &power, 1.0, 0.01,
                                           0.01, 0.1),
            std::make_shared<Param_double>("chance", U"chance",
                                           U"chance for applying noise for one pixel", &chance, 1.0,
                                           0.01, 0.01, 0.1)};
  }

private:
  int type = 1;
  double power = 0.08;
  double chance = 0.7;
  std::vector<std::uint32_t> _row_seeds;
  std::array<real, Pixel_draws::amount_steps> _amounts{};       // rndr_max(power) of each step
  std::array<std::uint8_t, Pixel_draws::amount_steps> _greys{}; // the same as grey indices

  // The largest chance draw (times 65536) that noises a pixel: a draw above the chance leaves it.
  std::int64_t chance_limit() const {
    if (!(chance < 1)) // NaN too: no draw is above it
      return 65535;
    return static_cast<std::int64_t>(std::floor(std::max(chance, -1.0) * 65536));
  }

  // Every pixel whose chance draw is within the chance becomes mix(pixel, its draws).
  void noise(Image& frame, auto mix) {
    const int w = frame.w, h = frame.h;
    const std::int64_t limit = chance_limit();
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
    for (int y = 0; y < h; ++y) {
      const std::uint32_t seed = _row_seeds[y];
      Pal8* row = frame.row(y);
      for (int x = 0; x < w; ++x) {
        const Pixel_draws draws = Pixel_draws::of(seed, x);
        const Pal8 p = row[x];
        const Pal8 noised = mix(p, draws);
        row[x] = draws.chance() > limit ? p : noised; // no branch to mispredict
      }
    }
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Video_noise>(), true);

} // namespace

} // namespace epge
