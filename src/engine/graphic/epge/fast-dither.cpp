// Fast dither: black and white dots by one-dimensional error diffusion along the pixel stream,
// row after row, the end of a row running into the start of the next.
#include <array>
#include <cstddef>

#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/image/color-table.hpp"

namespace epge {

class Epge_fast_dither : public Base {
public:
  Epge_fast_dither() {
    for (int i = 0; i < 256; ++i) {
      const real brightness = pal8_brightness[i];
      level[i] = brightness > 0.5f ? 255 : 0;
      bright[i] = static_cast<int>(static_cast<double>(brightness) * 255.0);
    }
    to_index[0] = 0;
    to_index[255] = Pal8::white;
    for (int v = 1; v < 255; ++v) {
      const auto x = static_cast<real>(v / 255.0);
      to_index[v] = static_cast<std::uint8_t>(static_cast<int>(x * 222));
    }
    for (int i = 0; i < 256; ++i)
      bright_step[i] = bright[i] * entry_size;
    for (int c = -carry_reach; c <= carry_reach; ++c) {
      const std::uint8_t q = index_of(c);
      const int b = bright[q], l = level[q];
      for (const int h : {-1, 1})
        after_carry[h > 0][c + carry_reach] = {.error_step = h * (b - h * l) * entry_size,
                                               .dot = to_index[l]};
    }
  }

  Str name() const override { return "fast_dither"; }
  utf32 localized_name() const override { return effect_text("fast_dither", "name"); }
  utf32 localized_desc() const override { return effect_text("fast_dither", "desc"); }

  void apply(Image& frame) override {
    std::uint8_t* px = reinterpret_cast<std::uint8_t*>(frame.data());
    const int n = frame.size;
    switch (mode) {
      case 0: return on_indices(px, n);
      case 2: return to_next(px, n, toggle_flip());
      case 3: return to_next_four(px, n, 1);
      case 4: return to_next_four(px, n, toggle_flip());
      default: return to_next(px, n, 1);
    }
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_int>("mode", param_text("fast_dither", "mode", "name"),
                                        param_text("fast_dither", "mode", "desc"), &mode, 4, 0, 1,
                                        1)};
  }

private:
  int mode = 1;
  std::array<int, 256> level{};             // the black or white a pixel is quantised to, 0 or 255
  std::array<int, 256> bright{};            // the pixel's brightness on 0 .. 255
  std::array<std::uint8_t, 256> to_index{}; // a level 0 .. 255 back to the grey ramp
  bool flip = false;

  // What a pixel set from a carried value c (its index is index_of(c)) passes on, for h = −1
  // and for h = +1: the error to the next pixel and the dot it becomes. Carried values lie
  // within ±carry_reach: an error of at most 510 either way plus a brightness of 0 .. 255.
  // The loop carries them as byte offsets into the table, so each step is one load and one add:
  // the error and the brightnesses are kept times the size of an entry.
  struct After_carry {
    std::int32_t error_step;
    std::uint8_t dot;
  };
  static constexpr int carry_reach = 510;
  static constexpr int entry_size = sizeof(After_carry);
  std::array<std::array<After_carry, 2 * carry_reach + 1>, 2> after_carry{};
  std::array<std::int32_t, 256> bright_step{}; // bright times entry_size

  // The sign of this frame's error in modes 2 and 4: −1 on the first call, then alternating.
  int toggle_flip() {
    const bool was = flip;
    flip = !flip;
    return was ? 1 : -1;
  }

  std::uint8_t index_of(int level_value) const { return to_index[std::clamp(level_value, 0, 255)]; }

  // The index numbers themselves, the error added through table_add_safe to the next pixel.
  static void on_indices(std::uint8_t* px, int n) {
    if (n < 2)
      return;
    const std::uint8_t* add = table_add_safe.data();
    int carried = px[0];
    for (int i = 0; i + 1 < n; ++i) {
      const bool white = carried >= 128;
      px[i] = white ? Pal8::white : Pal8::black;
      const int error = std::max(white ? carried - 255 : carried, 0);
      carried = add[error << 8 | px[i + 1]];
      px[i + 1] = static_cast<std::uint8_t>(carried);
    }
  }

  // The whole error, times `h`, to the next pixel: with h = +1 it is b − l, with −1 −(b + l).
  // Every pixel after the first is set from the value carried to it and read back at once, so
  // the carried value itself goes from pixel to pixel, through one table lookup.
  void to_next(std::uint8_t* px, int n, int h) const {
    if (n < 2)
      return;
    const int b = bright[px[0]], l = level[px[0]];
    px[0] = to_index[l];
    const auto* table = reinterpret_cast<const std::byte*>(&after_carry[h > 0][carry_reach]);
    std::ptrdiff_t carried_at = (h * (b - h * l) + bright[px[1]]) * entry_size;
    for (int i = 1; i + 1 < n; ++i) {
      const auto& next = *reinterpret_cast<const After_carry*>(table + carried_at);
      px[i] = next.dot;
      carried_at = std::ptrdiff_t{next.error_step} + bright_step[px[i + 1]];
    }
    px[n - 1] = index_of(static_cast<int>(carried_at / entry_size));
  }

  // The error split over the next four pixels: 1/2, 1/4, 1/8, 1/16, each truncated toward 0.
  void to_next_four(std::uint8_t* px, int n, int h) const {
    for (int i = 0; i + 4 < n; ++i) {
      const int b = bright[px[i]], l = level[px[i]];
      px[i] = to_index[l];
      const int d = b - h * l;
      for (int k = 1; k <= 4; ++k)
        px[i + k] = index_of(bright[px[i + k]] + h * (d / (1 << k)));
    }
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Epge_fast_dither>(), true);

} // namespace

} // namespace epge
