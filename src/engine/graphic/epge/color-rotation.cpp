// Colour rotation: every pixel's index combined with a byte that runs round with time.
#include <cmath>

#include "engine/graphic/epge/byte-op.hpp"
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"

namespace epge {

// update advances the phase with time and apply only reads it, so applying twice without an update
// uses the same byte.
class Epge_color_rotation : public Base {
public:
  Str name() const override { return "color_rotation"; }
  utf32 localized_name() const override { return effect_text("color_rotation", "name"); }
  utf32 localized_desc() const override { return effect_text("color_rotation", "desc"); }

  // A speed from the file can make the phase infinite or NaN: it starts again from 0.
  void update(Delta_time dt) override {
    // From phase 0 with speed 23, a dt of 0.001 adds 351.9, and fmod leaves 96.9.
    phase = std::fmod(phase + dt * speed * 255 * 60, 255);
    if (!std::isfinite(phase))
      phase = 0;
  }

  void apply(Image& frame) override {
    static constexpr Byte_op ops[]{Byte_op::bit_xor,  Byte_op::bit_and, Byte_op::bit_or,
                                   Byte_op::multiply, Byte_op::max,     Byte_op::min,
                                   Byte_op::average};
    // A mode outside 0 to 6 acts as XOR. The order of ops has to match the numbers in the text of
    // params, and the 6 given there is its last index; add has no number.
    const Byte_op op = mode >= 0 && mode < std::ssize(ops) ? ops[mode] : Byte_op::bit_xor;
    // The phase is below 255, so rounding gives at most 255, which fits the byte.
    combine_pixels(frame, op, static_cast<std::uint8_t>(std::lround(phase)));
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_int>("mode", U"mode",
                                        U"pixel blending modes:\n  0 - XOR, 1 - &, 2 - |, 3 - *,\n"
                                        U"  4 - >,   5 - <, 6 - average",
                                        &mode, 6, 0, 1, 1),
            std::make_shared<Param_double>("speed", U"speed", U"color flicker speed", &speed, 255,
                                           0.1, 0.1, 1)};
  }

private:
  int mode = 0;
  double speed = 23.0;
  double phase = 0; // in [0, 255)
};

namespace {

// The comma expression runs add_epge while the constant is initialised and then yields true.
[[maybe_unused]] const bool registered = (add_epge<Epge_color_rotation>(), true);

} // namespace

} // namespace epge
