#include "game/bgp/line-patterns.hpp"

#include <climits>
#include <set>

#include "game/bgp-support.hpp"
#include "game/bgp/curve-patterns.hpp"
#include "game/bgp/deep-lines.hpp"
#include "game/bgp/labyrinth.hpp"
#include "support/checks.hpp"
#include "support/threads.hpp"

namespace {

using Pattern = bgp::Pattern_function;

TEST(Random_lines, frame_0_starts_on_the_left_and_the_top_edge) {
  const Image image = frame_of(bgp::bgp_random_lines_2, 0);
  for (int y = 0; y < image.h; ++y)
    ASSERT_EQ(image(0, y), 255) << y;
  for (int x = 0; x < image.w; ++x)
    ASSERT_EQ(image(x, 0), 255) << x;
  EXPECT_EQ(image(1, 1), 254);
  EXPECT_EQ((std::set<int>{image.begin(), image.end()}), (std::set<int>{254, 255}));
}

// Both ends of the first line of bgp_random_lines_1 walk one pixel a frame.
TEST(Random_lines, line_ends_walk_with_the_frame_number) {
  for (const int frame : {1, 300}) {
    const Image image = frame_of(bgp::bgp_random_lines_1, frame);
    for (int y = 0; y < image.h; ++y)
      ASSERT_EQ(image(frame, y), 255) << y;
  }
}

// Sums past 2^31 wrap, and a negative remainder puts a line end left of the frame.
TEST(Line_patterns, the_latest_frames_wrap_around) {
  for (const Pattern pattern :
       {bgp::bgp_random_lines_1, bgp::bgp_random_lines_2, bgp::bgp_rotated_lines,
        bgp::bgp_trajectory, bgp::bgp_labyrinth_1, bgp::bgp_deep_lines_red_3}) {
    const Image image = frame_of(pattern, INT_MAX);
    EXPECT_EQ(image.size, 512 * 384);
  }
}

TEST(Rotated_lines, every_opaque_pixel_casts_7_pixels_of_shadow_to_its_right) {
  Image mask(24, 2, Sprite::transparent);
  mask(2, 0) = mask(5, 0) = mask(20, 0) = Sprite::opaque;
  mask(23, 1) = Sprite::opaque;
  bgp::cast_shadows(mask);
  Str rows;
  for (int y = 0; y < mask.h; ++y) {
    for (int x = 0; x < mask.w; ++x)
      rows += mask(x, y) == Sprite::opaque ? '#' : '.';
    rows += '\n';
  }
  EXPECT_EQ(rows,
            "..###########.......####\n"
            ".......................#\n");
}

// Light grey lines with black shadows on red that saturates the ramp.
TEST(Rotated_lines, grey_bundles_with_black_shadows_on_red) {
  const Image image = frame_of(bgp::bgp_rotated_lines, 0);
  std::set<int> colours(image.begin(), image.end());
  EXPECT_TRUE(colours.contains(0));
  EXPECT_TRUE(colours.contains(254));
  colours.erase(0);
  colours.erase(254);
  // grey(fmod(1.65 k, 0.5) + 0.5) for the bundles k = 0..4, all seen at frame 0
  EXPECT_EQ(colours, (std::set<int>{111, 133, 144, 177, 210}));
}

// Each thread draws rows of its own, so the picture does not depend on the team.
TEST(Line_patterns, one_thread_and_eight_draw_the_same_picture) {
  for (const Pattern pattern : {bgp::bgp_rotated_lines, bgp::bgp_labyrinth_1})
    for (const int frame : {0, 333, 6001}) {
      const auto draw = [&] { return frame_of(pattern, frame); };
      EXPECT_EQ(on_threads(8, draw).pixels, on_threads(1, draw).pixels) << frame;
    }
}

} // namespace
