// Pixelate: every 2 × 2 cell of the frame merged into one colour.
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/util/threads.hpp"

namespace epge {

class Pixelate : public Base {
public:
  Str name() const override { return "pixelate"; }
  utf32 localized_name() const override { return effect_text("pixelate", "name"); }
  utf32 localized_desc() const override { return effect_text("pixelate", "desc"); }

  void apply(Image& frame) override {
    switch (mode) {
      case 1: return merge(frame, table_avr.data());
      case 2: return merge(frame, table_max.data());
      default: return merge(frame, nullptr);
    }
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_int>(
        "mode", U"mode",
        U"adjacent pixel blending mode:\n  0 - neighbor, 1 - average,\n  2 - maximum\n", &mode, 2,
        0, 1, 1)};
  }

private:
  int mode = 1;

  // T[T[a, b], T[c, d]] for a cell a b / c d, or a without a table. A cell cut by the right or
  // bottom edge merges the pixels it has: a lone pixel of a pair stands for the pair.
  static void merge(Image& frame, const std::uint8_t* table) {
    const int w = frame.w, h = frame.h, whole_cells = w / 2;
    const auto mix = [table](std::uint8_t a, std::uint8_t b) {
      return table ? table[a << 8 | b] : a;
    };
#pragma omp parallel for schedule(static) if (frame.size > graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
    for (int y = 0; y < h; y += 2) {
      auto* top = reinterpret_cast<std::uint8_t*>(frame.row(y));
      // The last row of an odd height pairs with itself.
      auto* bottom = y + 1 < h ? reinterpret_cast<std::uint8_t*>(frame.row(y + 1)) : top;
      for (int cx = 0; cx < whole_cells; ++cx) {
        const int x = 2 * cx;
        const std::uint8_t value = mix(mix(top[x], top[x + 1]), mix(bottom[x], bottom[x + 1]));
        top[x] = top[x + 1] = bottom[x] = bottom[x + 1] = value;
      }
      if (w % 2 == 1) { // the last column of an odd width pairs with itself
        const std::uint8_t value = mix(top[w - 1], bottom[w - 1]);
        top[w - 1] = bottom[w - 1] = value;
      }
    }
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Pixelate>(), true);

} // namespace

} // namespace epge
