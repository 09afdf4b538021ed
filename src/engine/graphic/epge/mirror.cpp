// Mirror: flips the frame about its vertical or horizontal axis, or turns it by a half turn.
#include <algorithm>
#include <cstring>

#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"

namespace epge {

class Mirror : public Base {
public:
  Str name() const override { return "mirror"; }
  utf32 localized_name() const override { return effect_text("mirror", "name"); }
  utf32 localized_desc() const override { return effect_text("mirror", "desc"); }

  // The three passes in one: two flips about one axis cancel out, and the half turn is both
  // flips.
  void apply(Image& frame) override {
    const bool flip_x = vertical != rotate, flip_y = horizontal != rotate;
    const int w = frame.w;
    _row.resize(w);
    for (int top = 0, bottom = frame.h - 1; top <= bottom; ++top, --bottom) {
      Pal8* upper = frame.row(top);
      Pal8* lower = frame.row(bottom);
      if (flip_y)
        std::swap_ranges(upper, upper + w, lower);
      if (flip_x) {
        reverse_row(upper, w);
        if (lower != upper)
          reverse_row(lower, w);
      }
    }
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_bool>("vertical", U"vertical",
                                         U"mirrors the game frame vertically", &vertical),
            std::make_shared<Param_bool>("horizontal", U"horizontal",
                                         U"mirrors the game frame horizontally", &horizontal),
            std::make_shared<Param_bool>("rotate", U"rotate",
                                         U"rotate the game frame by 180 degrees", &rotate)};
  }

private:
  bool vertical = true;
  bool horizontal = false;
  bool rotate = false;
  Bytes _row;

  // Eight pixels at a time: the bytes of a word in reverse order are eight reversed pixels.
  void reverse_row(Pal8* row, int w) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(row);
    std::uint8_t* reversed = _row.data();
    int x = 0;
    for (; x + 8 <= w; x += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + w - 8 - x, 8);
      word = __builtin_bswap64(word);
      std::memcpy(reversed + x, &word, 8);
    }
    for (; x < w; ++x)
      reversed[x] = bytes[w - 1 - x];
    std::copy_n(reversed, w, bytes);
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Mirror>(), true);

} // namespace

} // namespace epge
