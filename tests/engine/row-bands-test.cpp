// Drawing band by band of rows: insert_rows (of sprites and of images) and dither_x4_rows against
// the whole-picture insert and dither, over random pictures, blends and positions (clipped at every
// edge), with bands of odd heights and bands reaching past the picture, with and without AVX2, on
// 1 and 8 threads.
#include "engine/graphic/util/row-bands.hpp"

#include <atomic>

#include "engine/drawing-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/random-drawing.hpp"
#include "engine/timing.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"

namespace {

// Bands of 0 to 7 rows from above the picture to below it, covering every row once.
std::vector<std::pair<int, int>> random_bands(Random_drawing& random, int h) {
  std::vector<std::pair<int, int>> bands;
  // Each band begins where the one before it ended, so there is neither a gap nor an overlap. This
  // matters because a row blended twice differs from one blended once. A height of 0 to 7 also
  // gives empty bands.
  int first = -random.between(0, 3);
  while (first < h + 3) {
    const int end = first + random.between(0, 7);
    bands.emplace_back(first, end);
    first = end;
  }
  return bands;
}

// The weights 3 and 5 differ, so swapped arguments change the result, and optional shows whether
// the extra value is passed on.
Pal8 mix_blend(Pal8 in, Pal8 bg, int optional) { return in * 3 + bg * 5 + optional; }

// Fills the blend tables with scattered values instead of real colours, so a wrong index is likely
// to show as a wrong pixel. The generator has a fixed seed, and its initializer runs before the
// constructor body, which already draws numbers from it.
class Row_bands : public testing::Test {
protected:
  Row_bands() {
    for (Color_table* table : {&table_max, &table_add})
      fill_pair_table(*table, [this](int, int) { return random.between(0, 255); });
    table_blend_alpha.resize(level_table_size);
    // Takes eight bits out of the middle of a product. Entry 0 is 0, entry 1 is 187, and
    // neighbours differ by 187 or 188 modulo 256, so being off by one level cannot go unnoticed.
    for (std::size_t i = 0; i < table_blend_alpha.size(); ++i)
      table_blend_alpha[i] = static_cast<std::uint8_t>((i * 2'654'435'761u) >> 13);
  }
  Random_drawing random{20'260'101};
};

struct Named_blend {
  Cstr name;
  blend_pf blend;
  int optional;
};

// A pair table, a level of the alpha table, the plain paste and a blend without a table.
constexpr Named_blend blends[]{
    {"max", blend_max, 0},
    {"alpha", blend_alpha, 77},
    {"past", blend_past, 0},
    {"mix", mix_blend, 9},
};

TEST_F(Row_bands, insert_rows_band_by_band_draws_what_insert_draws) {
  const Veci sizes[]{{37, 23}, {64, 65}, {1, 1}, {129, 3}};
  for (const bool avx2 : avx2_settings()) {
    // A global switch, set before both ways of drawing, so the whole and the banded picture are
    // compared under the same setting.
    graphic::avx2_loops = avx2;
    for (const Named_blend& blend : blends)
      for (const Veci size : sizes)
        for (int trial = 0; trial < 30; ++trial) {
          const Image ground = random.picture(random.between(1, 90), random.between(1, 70));
          const Sprite src = random.sprite(size.x, size.y);
          // Starts the run of edge positions again for each blend and size. Of the 30 trials, 21
          // remain for other positions.
          if (trial == 0)
            random.new_run(); // the first nine straddle each edge and corner
          const Vec pos = random.position(size.x, size.y, ground.w, ground.h);
          Image whole = ground;
          insert(whole, src, pos, blend.blend, blend.optional);
          // Both ways start from the same ground. The blends that read the background would show a
          // row drawn twice, and a row left out would keep the ground.
          Image banded = ground;
          for (const auto& [first, end] : random_bands(random, ground.h))
            insert_rows(banded, src, pos, blend.blend, blend.optional, first, end);
          ASSERT_EQ(rows_of(banded), rows_of(whole))
              << blend.name << ", avx2 " << avx2 << ", " << size.x << "x" << size.y << " on "
              << ground.w << "x" << ground.h << " at " << pos.x << ", " << pos.y;

          whole = ground;
          // Pictures without a mask go through a separate overload. No extra value is passed here,
          // so whole and banded drawing both use its default.
          insert(whole, src.image, pos, blend.blend);
          banded = ground;
          for (const auto& [first, end] : random_bands(random, ground.h))
            insert_rows(banded, src.image, pos, blend.blend, first, end);
          ASSERT_EQ(rows_of(banded), rows_of(whole))
              << "image, " << blend.name << ", avx2 " << avx2 << ", " << size.x << "x" << size.y
              << " on " << ground.w << "x" << ground.h << " at " << pos.x << ", " << pos.y;
        }
  }
}

TEST_F(Row_bands, insert_rows_leaves_the_rows_outside_its_band) {
  const Image ground = random.picture(20, 12);
  const Sprite src(random.picture(30, 30), Image(30, 30, Sprite::opaque));
  Image whole = ground;
  // The 30 by 30 sprite at (-5, -5) reaches to 24 both ways and covers the whole 20 by 12 ground.
  // Each row is therefore expected either as drawn or as ground.
  insert(whole, src, {-5, -5}, blend_max, 0);
  // A band inside, one reaching above with only row 0 in the picture, one reaching below with only
  // row 11, an empty one, one that ends before it begins, and one wholly above.
  for (const auto& [first, end] : {std::pair(3, 8), std::pair(-4, 1), std::pair(11, 40),
                                   std::pair(6, 6), std::pair(9, 2), std::pair(-9, -2)}) {
    Image banded = ground, banded_image = ground;
    insert_rows(banded, src, {-5, -5}, blend_max, 0, first, end);
    insert_rows(banded_image, src.image, {-5, -5}, blend_max, first, end);
    for (int y = 0; y < ground.h; ++y) {
      // The end row does not belong to the band. For 6..6 and 9..2 this is never true, so such
      // bands must draw nothing.
      const bool inside = y >= first && y < end;
      EXPECT_EQ(rows_of(banded)[y], rows_of(inside ? whole : ground)[y])
          << "row " << y << " of " << first << ".." << end;
      EXPECT_EQ(rows_of(banded_image)[y], rows_of(inside ? whole : ground)[y])
          << "image, row " << y << " of " << first << ".." << end;
    }
  }
}

TEST_F(Row_bands, insert_rows_is_silent_on_empty_pictures_and_refuses_a_mask_of_another_size) {
  Image dst(4, 4, 9), none;
  const Sprite empty, sprite(2, 2), odd(Image(2, 2), Image(3, 2));
  const Log_capture log;
  insert_rows(dst, empty, {}, blend_past, 0, 0, 4);
  insert_rows(none, sprite, {}, blend_past, 0, 0, 4);
  // Counted before the mask error is provoked, so it covers just the empty sprite and the empty
  // target.
  EXPECT_EQ(log.count("WARNING"), 0);
  // Both functions must refuse with the same text, and the last check shows that the refusal comes
  // before any pixel is written.
  EXPECT_EQ(error_of([&] { insert(dst, odd, {}, blend_past); }),
            error_of([&] { insert_rows(dst, odd, {}, blend_past, 0, 0, 4); }));
  EXPECT_EQ(rows_of(dst), rows_of(Image(4, 4, 9)));
}

TEST_F(Row_bands, dither_x4_rows_band_by_band_dithers_as_dither_x4) {
  // The last frame number makes row plus frame pass the 32-bit limit. The pattern repeats every 16
  // and 16 divides 2^32, so it runs on unbroken: row 11 gives 0, which is the phase after 15.
  for (const std::uint32_t frame : {0u, 7u, 13u, 0xFFFF'FFF5u})
    for (const bool animate : {false, true})
      for (const Veci size : {Veci(37, 23), Veci(16, 16), Veci(1, 40), Veci(300, 5)}) {
        graphic::frame_count = frame;
        const Image src = random.picture(size.x, size.y);
        Image whole = src;
        dither_x4(whole, animate);
        Image banded = src;
        for (const auto& [first, end] : random_bands(random, src.h))
          dither_x4_rows(banded, animate, first, end);
        ASSERT_EQ(rows_of(banded), rows_of(whole))
            << "frame " << frame << ", animate " << animate << ", " << size.x << "x" << size.y;

        Image one_band = src;
        // Rows 2 to 4 must look as they do in the whole picture, so the phase of the pattern
        // counts from the top of the picture and not from the top of the band.
        dither_x4_rows(one_band, animate, 2, 5);
        for (int y = 0; y < src.h; ++y)
          EXPECT_EQ(rows_of(one_band)[y], rows_of(y >= 2 && y < 5 ? whole : src)[y]) << y;
      }
  Image nothing;
  // The band names ten rows of a picture that has none. The call has to return without touching a
  // pixel.
  dither_x4_rows(nothing, true, 0, 10);
}

TEST_F(Row_bands, dither_x4_gives_its_rule_for_every_index_in_every_phase) {
  // Every index over 16 columns in a row, every row phase, and a few columns more.
  Image src(256 * 16 + 13, 16);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x)
      src(x, y) = x / 16 + y;
  for (const bool avx2 : avx2_settings())
    for (const std::uint32_t frame : {0u, 5u, 16u, 0xFFFF'FFFFu}) {
      graphic::avx2_loops = avx2;
      graphic::frame_count = frame;
      Image expected = src;
      for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
          const Pal8 p = src(x, y);
          const double m = dither_matrix[(y + frame) & 15][(x + frame) & 15];
          // Adds up to a quarter step block of noise and cuts down to quarters. A brightness of
          // 0.3 with m = 0.5 gives 0.425 * 4 = 1.7, so 1 and then 0.25; with m = 0.9 it gives 2.1,
          // so 2 and then 0.5.
          const double b = static_cast<int>((m * 0.25 + p.to_real()) * 4) * 0.25;
          expected(x, y) = Pal8::from_real(static_cast<real>(b), p.is_red());
        }
      for (const int threads : {1, 8}) {
        Image whole = src;
        // The comma expression gives the lambda a value to hand back through on_threads; the
        // result itself is in whole.
        on_threads(threads, [&] { return (dither_x4(whole, true), 0); });
        ASSERT_EQ(rows_of(whole), rows_of(expected))
            << "avx2 " << avx2 << ", frame " << frame << ", " << threads << " threads";
      }
      Image banded = src;
      for (const auto& [first, end] : random_bands(random, src.h))
        dither_x4_rows(banded, true, first, end);
      ASSERT_EQ(rows_of(banded), rows_of(expected)) << "avx2 " << avx2 << ", frame " << frame;
    }
}

TEST_F(Row_bands, for_row_bands_covers_every_row_once_on_any_thread_count) {
  for (const int threads : {1, 8})
    for (const int h : {0, 1, 15, 16, 17, 100, 384}) {
      const std::vector<int> covered = on_threads(threads, [&] {
        // Bands may run at the same time, so the counters are atomic, and at() throws if a band
        // reaches past the picture.
        std::vector<std::atomic<int>> counts(static_cast<std::size_t>(h));
        graphic::for_row_bands(h, true, [&](int first, int end) {
          EXPECT_LT(first, end);
          EXPECT_LE(end - first, graphic::band_rows);
          for (int y = first; y < end; ++y)
            ++counts.at(static_cast<std::size_t>(y));
        });
        return std::vector<int>(counts.begin(), counts.end());
      });
      EXPECT_EQ(covered, std::vector<int>(static_cast<std::size_t>(h), 1)) << h << ", " << threads;
    }
  std::vector<int> order;
  // Without threads the bands run one after the other from the top, so the callback may append to
  // a plain vector. The last band is cut to 8 rows.
  graphic::for_row_bands(40, false, [&](int first, int end) {
    order.push_back(first);
    order.push_back(end);
  });
  EXPECT_EQ(order, (std::vector{0, 16, 16, 32, 32, 40}));
}

TEST_F(Row_bands, a_band_that_throws_fails_the_call_once_every_band_has_run) {
  for (const int threads : {1, 8}) {
    // 100 rows make six bands of 16 and one of 4, so 7 in all. The count goes up before the throw,
    // so the two failing bands are included, and 7 means that none was skipped after a failure. Of
    // the two exceptions one reaches the caller.
    const int ran = on_threads(threads, [] {
      std::atomic<int> bands = 0;
      EXPECT_THROW(graphic::for_row_bands(100, true,
                                          [&](int first, int) {
                                            ++bands;
                                            if (first == 16 || first == 48)
                                              throw std::runtime_error("band");
                                          }),
                   std::runtime_error);
      return bands.load();
    });
    EXPECT_EQ(ran, 7) << threads;
  }
}

} // namespace
