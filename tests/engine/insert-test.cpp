/*
 * Checks how images and sprites are drawn onto a destination image: clipping, flooring of
 * positions, masks, the fixed blend variants and motion blur. Most tests draw onto a small image
 * and compare its rows with numbers worked out by hand or by a plain pixel loop. The table-driven
 * blends need their tables filled first, so those tests start by filling them. The motion blur
 * tests share a fixture that resets the global graphic settings and counts draws on a canvas.
 */
#include "engine/graphic/util/insert.hpp"

#include <functional>
#include <numeric>

#include "engine/drawing-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/motion-blur.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/timing.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"

namespace {

// Counts how often something was drawn on each pixel.
Pal8 count_up(Pal8, Pal8 bg, int) { return bg + 1; }

Sprite sprite_of(cr<Rows> image, cr<Rows> mask) { return {image_of(image), image_of(mask)}; }

TEST(Insert, bound_clips_to_the_destination) {
  // The result is the visible part in source coordinates, as x, y, width and height. At x = -3 a
  // source 4 wide starts at its column 3 with width 1. When nothing shows, one of the two sizes is
  // 0.
  const std::tuple<Vec, Rect> cases[]{
      {{-3, 1}, {3, 0, 1, 4}}, // only the last column shows
      {{2, -1}, {0, 1, 4, 3}}, // the top row is cut off
      {{8, 8}, {0, 0, 2, 2}},  // the bottom-right corner
      {{10, 0}, {0, 0, 0, 4}}, // right of the destination
      {{-4, 0}, {4, 0, 0, 4}}, // left of it
      {{0, -9}, {0, 4, 4, 0}}, // above it
  };
  for (const auto& [pos, visible] : cases)
    EXPECT_EQ(insert_bound(10, 10, pos, 4, 4), visible) << pos.x << ", " << pos.y;
}

TEST(Insert, floors_the_position_and_skips_masked_pixels) {
  Image dst(3, 3, 9);
  const Sprite src = sprite_of({{1, 2, 3, 4}, {5, 6, 7, 8}}, {{0, 0, 0, 0}, {0, 0, 2, 1}});
  // The position floors to (-2, 1), not towards zero, so source column 2 lands on column 0. There
  // 3 * 10 + 9 + 100 = 139. Mask values 0 and 2 let a pixel through, while 1 keeps the 8 out.
  insert(
      dst, src, {-1.5f, 1.2f},
      [](Pal8 in, Pal8 bg, int optional) { return Pal8(in * 10 + bg + optional); }, 100);
  EXPECT_EQ(rows_of(dst), (Rows{{9, 9, 9}, {139, 149, 9}, {179, 9, 9}}));
}

TEST(Insert, empty_pictures_warn_only_in_the_main_sprite_insert) {
  Image dst(4, 4), none;
  const Sprite empty, sprite(2, 2);
  const Log_capture log;
  insert(dst, empty, {}, blend_past);
  insert(none, sprite, {}, blend_past);
  EXPECT_EQ(log.count("WARNING: src or dst is empty"), 2);
  insert(dst, none, {}, blend_past);
  insert_fast(dst, none);
  insert_fast(dst, empty);
  insert_transparent(none, dst);
  insert_max(dst, none);
  insert_min(dst, none);
  insert_diff(dst, empty);
  // The total is still 2, so none of the calls after the first two may log a warning of their own.
  EXPECT_EQ(log.count("WARNING"), 2);
}

TEST(Insert, a_mask_of_another_size_is_refused_before_any_pixel_changes) {
  Image dst(6, 6, 9);
  // Image and mask both hold 8 pixels, so only a comparison of the sides can tell them apart.
  const Sprite wide_mask(Image(2, 4, 1), Image(4, 2, Sprite::opaque));
  const std::pair<Cstr, std::function<void()>> inserts[]{
      {"insert", [&] { insert(dst, wide_mask, {}, blend_past); }},
      {"insert_fast", [&] { insert_fast(dst, wide_mask); }},
      {"insert_diff", [&] { insert_diff(dst, wide_mask); }},
      {"insert_motion_blur",
       [&] {
         insert_motion_blur(dst, wide_mask, {}, {1, 1}, blend_past);
       }},
  };
  for (const auto& [name, insert_one] : inserts)
    EXPECT_THAT(error_of(insert_one), HasSubstr("is 4x2, but its image is 2x4")) << name;
  // Checked after all four calls: each must throw before it writes its first pixel.
  EXPECT_THAT(dst.pixels, testing::Each(9));
}

TEST(Insert, fixed_variants_blend_as_their_names_say) {
  fill_pair_table(table_max, [](int in, int bg) { return std::max(in, bg); });
  fill_pair_table(table_min, [](int in, int bg) { return std::min(in, bg); });
  fill_pair_table(table_diff, [](int in, int bg) { return std::abs(in - bg); });
  const Image src = image_of({{0, 223, 50, 250}});
  const Image bg = image_of({{100, 100, 100, 100}});
  // Each variant gets a fresh copy of the background, so no result depends on an earlier one.
  const auto after = [&](auto insert_one) {
    Image dst = bg;
    insert_one(dst);
    return rows_of(dst);
  };
  EXPECT_EQ(after([&](Image& d) { insert_fast(d, src); }), (Rows{{0, 223, 50, 250}}));
  // Both 0 and 223, the dark ends of the two ramps, count as transparent here; insert_fast above
  // copies them as they are.
  EXPECT_EQ(after([&](Image& d) { insert_transparent(d, src); }), (Rows{{100, 100, 50, 250}}));
  EXPECT_EQ(after([&](Image& d) { insert_max(d, src); }), (Rows{{100, 223, 100, 250}}));
  EXPECT_EQ(after([&](Image& d) { insert_min(d, src); }), (Rows{{0, 100, 50, 100}}));
  const Sprite masked(src, image_of({{0, 255, 0, 1}}));
  EXPECT_EQ(after([&](Image& d) { insert_fast(d, masked); }), (Rows{{0, 100, 50, 100}}));
  // Where the mask lets pixels through the result is the distance: |0 - 100| = 100 and |50 - 100|
  // = 50. The other two keep the background.
  EXPECT_EQ(after([&](Image& d) { insert_diff(d, masked); }), (Rows{{100, 100, 50, 100}}));
}

TEST(Insert, the_alpha_blend_of_a_sprite_follows_its_level_clamped) {
  fill_numeric_alpha_table();
  const Image ground = test_picture(5, 4);
  const Sprite src(test_picture(4, 3), image_of({{0, 1, 0, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}}));
  // The levels include both ends of 0 to 255 and values beyond them, which the sprite insert must
  // treat just as blend_alpha does.
  for (const int level : {-7, 0, 1, 128, 254, 255, 300}) {
    Image dst = ground;
    insert(dst, src, {1.5f, 0.9f}, blend_alpha, level);
    Image expected = ground;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x)
        if (Sprite::is_opaque(src.mask(x, y)) && expected.contains(x + 1, y))
          expected(x + 1, y) = blend_alpha(src.image(x, y), ground(x + 1, y), level);
    EXPECT_EQ(rows_of(dst), rows_of(expected)) << level;
  }
}

TEST(Insert, center_point_is_half_the_size) {
  // The halves are kept, not rounded, so an odd size gives a centre between pixels.
  EXPECT_EQ(center_point(Sprite(5, 3)), Vec(2.5f, 1.5f));
  const Log_capture log;
  EXPECT_EQ(center_point(Sprite()), Vec());
  EXPECT_EQ(log.count("WARNING: center_point src is empty"), 1);
}

TEST(Insert, blend_table_body_blends_equal_images_on_any_thread_count) {
  fill_pair_table(table_max, [](int in, int bg) { return std::max(in, bg); });
  // The two pictures differ in shape but both have 9000 pixels, so the background can be copied in
  // storage order.
  const Image src = test_picture(100, 90), bg = test_picture(90, 100);
  Image expected(100, 90);
  for (int i = 0; i < expected.size; ++i)
    expected[i] = std::max(src[i], bg[i]);
  for (const int threads : {1, 8}) {
    Image dst(100, 90);
    std::copy_n(bg.data(), dst.size, dst.data());
    // The comma expression gives the lambda a value to return. The result must be the same on one
    // thread and on eight.
    on_threads(threads, [&] { return (blend_table_body(dst, src), 0); });
    EXPECT_EQ(rows_of(dst), rows_of(expected)) << threads;
  }
  Image smaller(10, 9);
  EXPECT_THAT(error_of([&] { blend_table_body(smaller, src); }), HasSubstr("10x9 and 100x90"));
}

// Draws a one-pixel sprite with count_up, so each canvas pixel holds the number of times it was
// hit and the sum of the canvas is the number of draws. Draws add up over several blur calls
// within a test.
class Motion_blur : public testing::Test {
protected:
  // These settings are global and the tests change them; the fixture is built anew for each test,
  // so every test starts from the same values. The frame count is not reset, so a test that
  // depends on it must set it.
  Motion_blur() {
    graphic::motion_blur_mode = Effect_mode::automatic;
    graphic::motion_blur_quality_mul = 1;
    graphic::max_motion_blur_quality_reduct = 16;
    graphic::render_lag = false;
  }

  Image canvas{200, 10};
  const Sprite dot{Image(1, 1), Image(1, 1, Sprite::opaque)};

  // How many times the dot was drawn, and where.
  int copies() const { return std::accumulate(canvas.begin(), canvas.end(), 0); }
  // The blend ignores optional, but while rendering lags its parity together with the frame count
  // decides whether the object gets its trail.
  void blur(Vec from, Vec to, std::uint16_t optional = 0) {
    insert_motion_blur(canvas, dot, from, to, count_up, optional);
  }
};

TEST_F(Motion_blur, draws_copies_along_long_paths) {
  blur({10, 5}, {45, 5});
  EXPECT_EQ(copies(), 37); // 35 along the way, the end of the way, the current position
  EXPECT_EQ(canvas(10, 5), 1);
  EXPECT_EQ(canvas(44, 5), 1);
  EXPECT_EQ(canvas(45, 5), 2);
}

TEST_F(Motion_blur, short_paths_and_mode_off_draw_once) {
  // 10.9 and 20.5 floor to 10 and 20; a path this short gets no trail.
  blur({10.9f, 5}, {20.5f, 5}); // 10 pixels after flooring
  EXPECT_EQ(copies(), 1);
  EXPECT_EQ(canvas(20, 5), 1);
  graphic::motion_blur_mode = Effect_mode::off;
  blur({10, 5}, {100, 5});
  EXPECT_EQ(copies(), 2);
  EXPECT_EQ(canvas(100, 5), 1);
}

TEST_F(Motion_blur, lagging_frames_draw_half_the_objects_coarsely) {
  graphic::render_lag = true;
  graphic::frame_count = 6;
  blur({10, 5}, {45, 5}, 1); // odd: once
  EXPECT_EQ(copies(), 1);
  // The copies fall on 10, 26 and 42, and the fourth is the current position 45.
  blur({10, 5}, {45, 5}, 2); // even: every 16 pixels
  EXPECT_EQ(copies(), 1 + 4);
  EXPECT_EQ(canvas(26, 5), 1);
  EXPECT_EQ(canvas(42, 5), 1);
  // Mode on ignores the lag: even the object that was drawn once before gets its full 37 copies.
  graphic::motion_blur_mode = Effect_mode::on;
  blur({10, 5}, {45, 5}, 1);
  EXPECT_EQ(copies(), 5 + 37);
}

TEST_F(Motion_blur, jumps_from_far_away_or_from_no_number_draw_only_the_end) {
  // Without a limit on the distance, a start this far away would mean an enormous number of steps.
  // Such a start, or one that is NAN, still leaves the object itself drawn.
  blur({-1e20f, 5}, {45, 5});
  blur({NAN, 5}, {45, 5});
  EXPECT_EQ(copies(), 2);
  EXPECT_EQ(canvas(45, 5), 2);
  // If the end itself is not finite there is nowhere to draw, so the count stays at 2.
  blur({10, 5}, {INFINITY, 5});
  blur({10, 5}, {5, NAN});
  EXPECT_EQ(copies(), 2);
}

TEST_F(Motion_blur, a_step_of_zero_draws_both_ends) {
  // This makes the step 0, with which a plain loop along the path would never advance.
  graphic::motion_blur_quality_mul = 0;
  blur({10, 5}, {45, 5});
  EXPECT_EQ(copies(), 2);
  EXPECT_EQ(canvas(10, 5), 1);
}

} // namespace
