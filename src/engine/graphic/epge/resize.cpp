// Resize: the frame scaled to a chosen size, centred or in the top-left corner, on black or white.
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/epge/rescale.hpp"
#include "engine/graphic/util/insert.hpp"

namespace epge {

class Resize : public Base {
public:
  Resize() : _impl(std::make_unique<Impl>()) {}

  Str name() const override { return "resize"; }
  utf32 localized_name() const override { return effect_text("resize", "name"); }
  utf32 localized_desc() const override { return effect_text("resize", "desc"); }

  // A size of no image (only from the file) leaves out the scaled copy: the frame is filled.
  void apply(Image& frame) override {
    Impl& state = *_impl;
    if (state.width == frame.w && state.height == frame.h)
      return; // the copy would cover the frame exactly
    const bool scales = is_image_size(state.width, state.height);
    if (scales)
      state.scaled = rescaled(frame, state.width, state.height, state.mode == 1);
    frame.fill(state.black_bg ? Pal8::black : Pal8::white);
    if (!scales)
      return;
    const Vec at = state.center ? Vec(static_cast<real>(frame.w * 0.5 - state.scaled.w * 0.5),
                                      static_cast<real>(frame.h * 0.5 - state.scaled.h * 0.5))
                                : Vec();
    insert_fast(frame, state.scaled, at);
  }

  std::vector<Shared<Param>> params() override {
    return {
        std::make_shared<Param_int>("mode", U"mode",
                                    U"resize algorithm:\n  0 - neighbor;\n  1 - bilinear.\n",
                                    &_impl->mode, 1, 0, 1, 1),
        std::make_shared<Param_int>("width", U"width", U"screen width (pixels)", &_impl->width,
                                    2 * graphic::width, 1, 1, 4),
        std::make_shared<Param_int>("height", U"height", U"screen height (pixels)", &_impl->height,
                                    2 * graphic::height, 1, 1, 4),
        std::make_shared<Param_bool>("center", U"center", U"center the game frame", &_impl->center),
        std::make_shared<Param_bool>("black_bg", U"black bg", U"use black background color",
                                     &_impl->black_bg)};
  }

private:
  struct Impl {
    Image scaled;
    int mode = 1; // 1 bilinear, else nearest neighbour
    int width = graphic::width;
    int height = graphic::height;
    bool center = true;
    bool black_bg = true; // else white
  };
  Unique<Impl> _impl;
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Resize>(), true);

} // namespace

} // namespace epge
