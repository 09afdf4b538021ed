// Flashes: bright parts of the frame sparkle; a bright enough pixel may, by chance, emit a star
// of light, larger on brighter pixels.
#include <cmath>

#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/util/light.hpp"
#include "port/os/calendar.hpp"

namespace epge {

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

  // One scan in place, row by row: lights drawn for earlier pixels count for the later ones.
  void apply(Image& frame) override {
    const double threshold = threadid;
    const auto size = static_cast<real>(std::max(radius, 0)); // below 0 from the file: none
    std::uint8_t flags =
        Light::infinite | Light::shrink | Light::random_radius | Light::diagonal_rays;
    if (type != 1)
      flags |= Light::cross_rays;
    if (!halo)
      flags |= Light::no_sphere;
    for (int y = 0; y < frame.h; ++y)
      for (int x = 0; x < frame.w; ++x) {
        const real b = pal8_brightness[frame(x, y)];
        if (threshold > b || next_unit() > chance)
          continue;
        const Light light{.time = 0,
                          .duration = 0,
                          .blend = blend_max,
                          .ray_blend = blend_max,
                          .radius = static_cast<std::uint64_t>(size * b),
                          .flags = flags};
        light.draw(frame, Vec(static_cast<real>(x), static_cast<real>(y)));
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
  static constexpr std::uint32_t modulus = 2'147'483'647; // 2^31 − 1

  int type = 0; // 1 diagonal stars, else full stars
  int radius = 16;
  double chance = 0.1;
  double threadid = 0.75; // the brightness a pixel needs
  bool halo = false;
  std::uint32_t _state; // of the minimal standard generator, multiplier 16807

  // state × 16807 mod (2^31 − 1), reduced without a division: 2^31 ≡ 1.
  std::uint32_t next_raw() {
    const std::uint64_t product = std::uint64_t{_state} * 16'807;
    std::uint64_t reduced = (product & modulus) + (product >> 31);
    if (reduced >= modulus)
      reduced -= modulus;
    _state = static_cast<std::uint32_t>(reduced);
    return _state;
  }

  // Uniform in [0, 1) from two steps, as the standard canonical generation of a double does.
  double next_unit() {
    constexpr double range = modulus - 1; // the generator gives 1 .. 2^31 − 2
    const double low = next_raw() - 1.0, high = next_raw() - 1.0;
    const double unit = (low + high * range) / (range * range);
    return unit < 1 ? unit : std::nextafter(1.0, 0.0);
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Flashes>(), true);

} // namespace

} // namespace epge
