// Stretch: every odd row (or column) shifted along its length, optionally by a random amount
// every frame.
#include <cstring>

#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/util/threads.hpp"
#include "util/math/random.hpp"

namespace epge {

// Pixels are moved, not wrapped around: the part of an odd line that receives nothing keeps its
// old pixels. Rows can be moved in place, while columns need a copy of the frame.
class Epge_stretch : public Base {
public:
  Str name() const override { return "stretch"; }
  utf32 localized_name() const override { return effect_text("stretch", "name"); }
  utf32 localized_desc() const override { return effect_text("stretch", "desc"); }

  void apply(Image& frame) override {
    // Tested before the random draw, so a zero shift uses up no random numbers.
    if (shift == 0)
      return;
    const std::int64_t s = random ? random_shift() : shift;
    // Any mode other than 1 shifts rows.
    if (mode == 1)
      shift_odd_columns(frame, s);
    else
      shift_odd_rows(frame, s);
  }

  std::vector<Shared<Param>> params() override {
    const auto name_of = [](std::string_view id) { return param_text("stretch", id, "name"); };
    const auto desc_of = [](std::string_view id) { return param_text("stretch", id, "desc"); };
    return {
        std::make_shared<Param_int>("shift", name_of("shift"), desc_of("shift"), &shift, 32, -32, 1,
                                    2),
        std::make_shared<Param_int>("mode", name_of("mode"), desc_of("mode"), &mode, 1, 0, 1, 1),
        std::make_shared<Param_bool>("random", name_of("random"), desc_of("random"), &random)};
  }

private:
  int shift = 2;
  int mode = 0;
  bool random = false;
  Image frame_copy;

  // In -|shift| .. |shift|; 64-bit, since |shift| may be 2^31 from the file.
  std::int64_t random_shift() const {
    // Widened before abs, because the absolute value of -2^31 does not fit in a 32-bit int.
    const std::uint64_t most = static_cast<std::uint64_t>(std::abs(std::int64_t{shift}));
    // The + 1 makes the full shift reachable: for shift = -2 the remainder by 3 is 0, 1 or 2, and
    // the sign drawn next gives -2 .. 2.
    const auto b = static_cast<std::int64_t>(rndu_fast() % (most + 1));
    return rndb_fast() % 2 == 1 ? -b : b;
  }

  // Moves in place; a shift of a whole row or more moves nothing.
  static void shift_odd_rows(Image& frame, std::int64_t s) {
    const int w = frame.w, h = frame.h;
    if (s == 0 || std::abs(s) >= w)
      return;
    // One of the two is zero. With w = 10, s = 3 moves 7 pixels from x = 0 to x = 3, and s = -3
    // moves 7 from x = 3 to x = 0.
    const auto to = static_cast<int>(std::max<std::int64_t>(s, 0));
    const auto from = static_cast<int>(std::max<std::int64_t>(-s, 0));
    const auto count = static_cast<std::size_t>(w - std::abs(s));
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
    // Source and target overlap within the row, which memmove allows and memcpy does not.
    for (int y = 1; y < h; y += 2)
      std::memmove(frame.row(y) + to, frame.row(y) + from, count);
  }

  // Row by row from the copy, so the reads run along memory.
  void shift_odd_columns(Image& frame, std::int64_t s) {
    const int w = frame.w, h = frame.h;
    if (s == 0 || std::abs(s) >= h)
      return;
    // A row written here may be the source of another row, perhaps on another thread, so reads go
    // to the copy.
    frame_copy.init(w, h);
    copy_pixels(frame_copy, frame);
    // Limits y to rows whose source y - s is inside the image: with h = 10, s = 3 writes 3 .. 9
    // from 0 .. 6, and s = -3 writes 0 .. 6 from 3 .. 9.
    const auto first = static_cast<int>(std::max<std::int64_t>(s, 0));
    const auto end = static_cast<int>(std::min<std::int64_t>(h, h + s));
    const auto by = static_cast<int>(s);
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
    for (int y = first; y < end; ++y) {
      Pal8* out = frame.row(y);
      const Pal8* in = frame_copy.row(y - by);
      for (int x = 1; x < w; x += 2)
        out[x] = in[x];
    }
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Epge_stretch>(), true);

} // namespace

} // namespace epge
