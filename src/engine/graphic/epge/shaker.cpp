// Shaker: a copy of the frame shifted by a random offset, blended over the frame.
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "util/math/random.hpp"
#include "util/math/real-cast.hpp"

namespace epge {

// Draws a new offset on each call and keeps no position between frames, so the picture jitters
// around its place instead of drifting.
class Shaker : public Base {
public:
  Str name() const override { return "shaker"; }
  utf32 localized_name() const override { return effect_text("shaker", "name"); }
  utf32 localized_desc() const override { return effect_text("shaker", "desc"); }

  void apply(Image& frame) override {
    // The negated test also catches NaN, which would pass a plain offset <= 0 check.
    if (!(offset > 0) || frame.empty())
      return;
    static constexpr blend_pf blends[]{blend_past, blend_avr, blend_avr_max, blend_min, blend_max,
                                       blend_diff, blend_and, blend_or,      blend_xor};
    // Settings can hold any int, so the index is checked first: 8 picks blend_xor, 9 or -1 falls
    // back to blend_past.
    const blend_pf blend =
        blend_mode >= 0 && blend_mode < std::ssize(blends) ? blends[blend_mode] : blend_past;
    // The source must be a separate image: reading from the frame while writing it would pick up
    // pixels already blended.
    frame_copy.init(frame.w, frame.h);
    copy_pixels(frame_copy, frame);
    const real o = narrow_to_real(offset);
    const real dy = rndr_fast_range(-o, o);
    const real dx = rndr_fast_range(-o, o);
    // The frame is not cleared first, so a strip the shifted copy leaves uncovered keeps the
    // unshifted picture.
    insert(frame, frame_copy, {dx, dy}, blend);
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_double>("offset", U"offset", U"how far should the frame move",
                                           &offset, 20.0, 0.1, 0.1, 0.5),
            std::make_shared<Param_int>("blend_mode", U"blend mode",
                                        U"pixel blending mode: 0-copy-paste; 1-avr; 2-avr-max, "
                                        U"3-min; 4-max; 5-difference; 6-and; 7-or; 8-xor",
                                        &blend_mode, 8, 0, 1, 1)};
  }

private:
  double offset = 2.0;
  int blend_mode = 0;
  Image frame_copy;
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Shaker>(), true);

} // namespace

} // namespace epge
