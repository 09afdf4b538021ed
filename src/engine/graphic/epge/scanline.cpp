// Scanline: darkens or lightens the odd rows, the odd columns or both.
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/util/table-run.hpp"
#include "engine/graphic/util/threads.hpp"
#include "util/math/real-cast.hpp"

namespace epge {

// Maps the chosen pixels in place through one row of a colour table. A new pixel depends only on
// its old value, so the rows can be worked on by several threads in any order.
class Scanline : public Base {
public:
  Str name() const override { return "scanline"; }
  utf32 localized_name() const override { return effect_text("scanline", "name"); }
  utf32 localized_desc() const override { return effect_text("scanline", "desc"); }

  void apply(Image& frame) override {
    // One brightness serves the whole frame, so a single table row is enough for all pixels.
    const Pal8 c = pal8_from_brightness(narrow_to_real(intense), Pal8::black);
    // The table's row of c maps every pixel p to table[c × 256 + p].
    const std::uint8_t* table = (shading ? table_sub_safe : table_add_safe).data() + (c << 8);
    // 0 gives rows only, 1 columns only, 2 both; any other value from the file acts as 0.
    const bool columns = line_type == 1 || line_type == 2;
    const bool rows = line_type != 1;
    const int w = frame.w, h = frame.h;
#pragma omp parallel for schedule(static) if (frame.size > graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
    for (int y = 0; y < h; ++y) {
      Pal8* row = frame.row(y);
      // An odd row is mapped whole and skips the column branch, so in a grid the crossings are
      // changed once, not twice. In an even row with w = 5 the column branch changes x = 1 and x =
      // 3.
      if (rows && y % 2 == 1)
        map_run(table, row, row, w);
      else if (columns)
        for (int x = 1; x < w; x += 2)
          row[x] = table[row[x]];
    }
  }

  std::vector<Shared<Param>> params() override {
    return {
        std::make_shared<Param_double>("intense", U"intense",
                                       U"degree of shading/lighting by lines", &intense, 1.0, 0.005,
                                       0.005, 0.01),
        std::make_shared<Param_bool>("shading", U"shading", U"reduce brightness in lines",
                                     &shading),
        std::make_shared<Param_int>("line_type", U"line type",
                                    U"type of scanlines:\n0 - horizontal, 1 - vertical, 2 - grid",
                                    &line_type, 2, 0, 1, 1)};
  }

private:
  double intense = 0.25;
  int line_type = 0;
  bool shading = true;
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Scanline>(), true);

} // namespace

} // namespace epge
