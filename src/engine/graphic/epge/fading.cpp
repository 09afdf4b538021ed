// Fading: mixes the previous result into every new frame by brightness, which leaves bright
// trails, dark trails or a plain blend behind moving things.
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/util/threads.hpp"
#include "util/math/real-cast.hpp"

namespace epge {

class Fading : public Base {
public:
  Fading() : _impl(std::make_unique<Impl>()) {}

  Str name() const override { return "fading"; }
  utf32 localized_name() const override { return effect_text("fading", "name"); }
  utf32 localized_desc() const override { return effect_text("fading", "desc"); }

  void apply(Image& frame) override {
    Image& prev = _impl->prev;
    if (frame.empty())
      return;
    if (prev.size != frame.size) {
      prev.init(frame.w, frame.h);
      copy_pixels(prev, frame);
    }
    const std::uint16_t* mixes = mixes_for(_impl->mode, _impl->power).data();
    const int size = frame.size;
    Pal8* pixels = frame.data();
    Pal8* prevs = prev.data();
#pragma omp parallel for schedule(static) if (size > graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
    for (int i = 0; i < size; ++i) {
      const std::uint16_t mixed = mixes[pixels[i] << 8 | prevs[i]];
      pixels[i] = static_cast<std::uint8_t>(mixed);
      prevs[i] = static_cast<std::uint8_t>(mixed >> 8);
    }
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_double>("power", U"power", U"0.99 - slow fading, 0.01 - fast",
                                           &_impl->power, 0.99, 0.01, 0.01, 0.03),
            std::make_shared<Param_int>("mode", U"mode",
                                        U"pixel blending modes:\n  0 - average, 1 - max, 2 - min",
                                        &_impl->mode, 2, 0, 1, 1)};
  }

private:
  struct Impl {
    double power = 0.8; // the weight of the previous result
    int mode = 1;
    Image prev;
  };
  Unique<Impl> _impl;

  // Every pixel and previous pixel (pixel × 256 + previous) mixed: the new pixel in the low
  // byte, the new previous pixel in the high one. Rebuilt when the settings change.
  using Color_pairs = std::vector<std::uint16_t>;
  Color_pairs _mixes;
  int _mixes_mode = -1;
  double _mixes_power = 0;

  cr<Color_pairs> mixes_for(int mode, double power) {
    mode = mode == 1 || mode == 2 ? mode : 0;
    if (mode != _mixes_mode || !(power == _mixes_power)) {
      _mixes.resize(256 * 256);
      for (int p = 0; p < 256; ++p)
        for (int o = 0; o < 256; ++o) {
          const auto [pixel, prev] = mixed(mode, power, p, o);
          _mixes[p << 8 | o] = static_cast<std::uint16_t>(pixel | prev << 8);
        }
      _mixes_mode = mode;
      _mixes_power = power;
    }
    return _mixes;
  }

  // The new pixel and previous pixel, both in the ramp of the frame's pixel p; o is the previous.
  static std::pair<Pal8, Pal8> mixed(int mode, double power, Pal8 p, Pal8 o) {
    const real bp = pal8_brightness[p], bo = pal8_brightness[o];
    switch (mode) {
      case 1: { // max: a bright pixel leaves a trail that loses 1 − power a frame
        const real m = std::max(bp, bo);
        return {pal8_from_brightness(m, p),
                pal8_from_brightness(narrow_to_real(m - (1 - power)), p)};
      }
      case 2: { // min: a dark pixel leaves a trail that gains 1 − power a frame
        const real m = std::min(bp, bo);
        return {pal8_from_brightness(m, p),
                pal8_from_brightness(narrow_to_real((1 - power) + m), p)};
      }
      default: { // the average, weighted by power
        const Pal8 e = pal8_from_brightness(narrow_to_real(bo * power + bp * (1 - power)), p);
        return {e, e};
      }
    }
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Fading>(), true);

} // namespace

} // namespace epge
