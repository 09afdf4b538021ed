// 3D display: the frame floats over a slightly smaller, shaded copy of itself, like a picture
// above a screen.
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/epge/rescale.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "util/math/real-cast.hpp"

namespace epge {

class Display_3d : public Base {
public:
  Display_3d() : _impl(std::make_unique<Impl>()) {}

  Str name() const override { return "3D display"; }
  utf32 localized_name() const override { return effect_text("display_3d", "name"); }
  utf32 localized_desc() const override { return effect_text("display_3d", "desc"); }

  // A depth that gives no image size (only from the file) leaves out the shrunk copy; the other
  // steps run as usual.
  void apply(Image& frame) override {
    Impl& state = *_impl;
    if (frame.empty())
      return;
    const double w = frame.w, h = frame.h;
    const double shrunk_w = w * state.depth, shrunk_h = h * state.depth;
    const bool shrinks = is_image_size(shrunk_w, shrunk_h);
    if (shrinks)
      state.shrunk =
          rescaled(frame, static_cast<int>(shrunk_w), static_cast<int>(shrunk_h), state.mode == 1);
    state.frame_copy.init(frame.w, frame.h);
    copy_pixels(state.frame_copy, frame);
    frame.fill(Pal8::black);
    if (shrinks)
      insert_fast(frame, state.shrunk,
                  Vec(static_cast<real>(w * 0.5 - state.shrunk.w * 0.5),
                      static_cast<real>(h * 0.5 - state.shrunk.h * 0.5)));
    shade(frame, narrow_to_real(state.Bg_shading));
    insert(frame, state.frame_copy, {0, 0}, blend_of(state.blend_mode));
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_double>("depth", U"depth", U"distance of pixels from the screen",
                                           &_impl->depth, 0.999, 0.9, 0.001, 0.01),
            std::make_shared<Param_double>("Bg_shading", U"Bg shading", U"screen shading intensity",
                                           &_impl->Bg_shading, 0.999, 0.001, 0.001, 0.01),
            std::make_shared<Param_int>("mode", U"mode",
                                        U"resize algorithm:\n  0 - neighbor;\n  1 - bilinear.\n",
                                        &_impl->mode, 1, 0, 1, 1),
            std::make_shared<Param_int>("blend_mode", U"blend mode",
                                        U"pixel blending modes:\n  0 - xor, 1 - or, 2 - +,\n"
                                        U"  3 - max, 4 - average",
                                        &_impl->blend_mode, 4, 0, 1, 1)};
  }

private:
  struct Impl {
    int mode = 0;       // 1 bilinear, else nearest neighbour
    int blend_mode = 2; // how the frame is laid over the shrunk copy
    double depth = 0.988;
    double Bg_shading = 0.74;
    Image shrunk, frame_copy;
  };
  Unique<Impl> _impl;

  static blend_pf blend_of(int mode) {
    static constexpr blend_pf blends[]{blend_xor_safe, blend_or_safe, blend_add_safe, blend_max,
                                       blend_avr};
    return mode >= 0 && mode < std::ssize(blends) ? blends[mode] : blend_xor_safe;
  }

  // Darkens the whole frame, its black border too, by up to 255.
  static void shade(Image& frame, real s) {
    if (s >= 1)
      darken(frame, 255);
    else if (s > 0)
      if (const auto amount = static_cast<std::uint8_t>(static_cast<int>(s * 222)); amount != 0)
        darken(frame, amount);
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Display_3d>(), true);

} // namespace

} // namespace epge
