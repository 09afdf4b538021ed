// Inserts by bands of rows give, band after band, what the whole inserts give.
#include "engine/graphic/util/band-insert.hpp"

#include <fmt/core.h>

#include <random>

#include "engine/drawing-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "support/checks.hpp"

namespace {

class Band_insert : public testing::Test {
protected:
  // The tables hold made-up values, so both insert paths must really read them. The second is not
  // symmetric: in 1 over 2 gives 13, in 2 over 1 gives 11, which exposes swapped arguments.
  Band_insert() {
    fill_pair_table(table_min, [](int in, int bg) { return std::min(in, bg) ^ 1; });
    fill_pair_table(table_diff, [](int in, int bg) { return (in * 3 + bg * 5) % 256; });
  }

  // Both ends are included, and every call advances the shared engine, so changing the order of
  // calls changes all later pictures.
  int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine); }

  Image picture(int w, int h) {
    Image image(w, h);
    for (Pal8& p : image)
      p = between(0, 255);
    return image;
  }

  // Bands of 0 to 7 rows from above the picture to below it.
  std::vector<Row_band> bands(int h) {
    std::vector<Row_band> split;
    // The bands touch without overlapping, since blending a row twice would alter it again. An
    // empty band leaves first where it is, and the loop simply draws another count.
    for (int first = -between(0, 3); first < h + 3;) {
      const int count = between(0, 7);
      split.push_back({first, count});
      first += count;
    }
    return split;
  }

  // A fixed seed repeats the same trials in every run, so a failure can be reproduced.
  std::mt19937 engine{20'261'229};
};

TEST_F(Band_insert, bands_of_rows_add_up_to_the_whole_insert) {
  for (int trial = 0; trial < 60; ++trial) {
    const int w = between(1, 40), h = between(1, 30);
    const Sprite src{picture(w, h), picture(w, h)};
    const Image bg = picture(between(1, 50), between(1, 40));
    // Positions reach two pixels past a full miss on every side and use quarter-pixel fractions,
    // to cover clipping and rounding.
    const Vec pos(static_cast<real>(between(-w - 2, bg.w + 2)) + between(0, 3) * 0.25f,
                  static_cast<real>(between(-h - 2, bg.h + 2)) + between(0, 3) * 0.25f);
    const auto where = fmt::format("{}x{} at ({}, {}) on {}x{}", w, h, pos.x, pos.y, bg.w, bg.h);

    Image whole = bg, banded = bg;
    insert_min(whole, src.image, pos);
    for (const Row_band band : bands(bg.h))
      insert_band(banded, src.image, pos, table_min, band);
    EXPECT_EQ(banded.pixels, whole.pixels) << "image, " << where;

    whole = bg, banded = bg;
    insert(whole, src, pos, blend_diff);
    for (const Row_band band : bands(bg.h))
      insert_band(banded, src, pos, table_diff, band);
    EXPECT_EQ(banded.pixels, whole.pixels) << "sprite, " << where;
  }
}

TEST_F(Band_insert, a_band_changes_only_its_own_rows) {
  const Image bg(6, 6, 200), src(6, 6, 10);
  // Bands inside, over the top, past the bottom and empty: rows -4 to 0 touch only row 0, and rows
  // 5 to 13 only row 5.
  for (const Row_band band : {Row_band{2, 3}, Row_band{-4, 5}, Row_band{5, 9}, Row_band{3, 0}}) {
    Image dst = bg;
    insert_band(dst, src, {}, table_min, band);
    for (int y = 0; y < dst.h; ++y) {
      const bool inside = y >= band.first && y < band.first + band.count;
      // The source is the high byte of the index, so a changed pixel is min(10, 200) ^ 1 = 11.
      EXPECT_EQ(dst(0, y), inside ? table_min[10 << 8 | 200] : 200) << band.first << " row " << y;
    }
  }
}

} // namespace
