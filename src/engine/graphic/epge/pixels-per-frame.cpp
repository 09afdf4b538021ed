// Pixels per frame: only a window of consecutive pixels of each frame is shown, on black, and the
// window moves on by its length every frame.
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"

namespace epge {

class Pixels_per_frame : public Base {
public:
  Str name() const override { return "pixels per frame"; }
  utf32 localized_name() const override { return effect_text("pixels_per_frame", "name"); }
  utf32 localized_desc() const override { return effect_text("pixels_per_frame", "desc"); }

  // The window keeps its pixels in place, so blackening the rest gives the picture of copying
  // the window onto a black frame. A count below 1 from the file acts as 1.
  void apply(Image& frame) override {
    const std::int64_t size = frame.size;
    if (size == 0)
      return;
    const std::int64_t count = std::max(pixels_per_frame, 1);
    const std::int64_t start = position % size; // the frame may have shrunk
    const std::int64_t shown = std::min(count, size);
    const std::int64_t end = start + shown; // past the window, up to 2 × size
    Pal8* pixels = frame.data();
    if (end <= size) {
      std::fill(pixels, pixels + start, Pal8::black);
      std::fill(pixels + end, pixels + size, Pal8::black);
    } else {
      std::fill(pixels + (end - size), pixels + start, Pal8::black);
    }
    position = static_cast<int>((count + start) % size);
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_int>("pixels_per_frame", U"pixels per frame",
                                        U"number of pixels per frame", &pixels_per_frame, 196607, 1,
                                        100, 1000)};
  }

private:
  int position = 0; // where the next window starts, in 0 .. size - 1
  int pixels_per_frame = 108032;
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Pixels_per_frame>(), true);

} // namespace

} // namespace epge
