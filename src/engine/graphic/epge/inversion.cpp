// Inversion: every pixel to its inverse within its ramp, or, with glitches, to the complement of
// its index.
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/transform-pixels.hpp"

namespace epge {

class Epge_inversion : public Base {
public:
  Str name() const override { return "inversion"; }
  utf32 localized_name() const override { return effect_text("inversion", "name"); }
  utf32 localized_desc() const override { return effect_text("inversion", "desc"); }

  void apply(Image& frame) override {
    if (with_glitchez)
      transform_pixels(frame, [](Pal8 p) { return Pal8(Pal8::white - p); });
    else
      apply_invert(frame);
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_bool>("with_glitchez", U"with glitchez", U"less accurate",
                                         &with_glitchez)};
  }

private:
  bool with_glitchez = false;
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Epge_inversion>(), true);

} // namespace

} // namespace epge
