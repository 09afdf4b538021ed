#include "game/bgp/curve-patterns.hpp"

#include <set>

#include "engine/graphic/font/font-list.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "util/unicode.hpp"

namespace {

// The first point takes 2403746029, 319884889, 2691522145 and 3323213512 of the chain: speeds
// 5 - 4 = 1 down and 1 - 4 = -3 across, from (3323213512 mod 512, 2691522145 mod 384).
TEST(Drifting_point, moves_from_its_own_values_reflects_at_0_and_wraps_at_the_far_edge) {
  const struct {
    int frame;
    Vec expected;
  } cases[]{
      {0, {200, 97}},
      {100, {188, 101}}, // 0.04 x 100 = 4 frames' worth: x 200 - 12, y 97 + 4
      {2000, {40, 177}}, // x |200 - 240|: reflected at 0
      {8000, {248, 33}}, // x |200 - 960| mod 512, y (97 + 320) mod 384
  };
  for (const auto& c : cases) {
    bgp::Chain_lcg chain;
    const Vec point = bgp::drifting_point(chain, {512, 384}, c.frame, 0.04f);
    EXPECT_NEAR(point.x, c.expected.x, 1e-3) << c.frame;
    EXPECT_NEAR(point.y, c.expected.y, 1e-3) << c.frame;
    EXPECT_EQ(chain.state, 3'323'213'512u); // four values taken
  }
}

TEST(Curve_patterns, draw_in_their_one_colour_on_black) {
  const struct {
    void (*pattern)(Image&, int);
    Pal8 colour;
  } cases[]{{bgp::bgp_spline, 255}, {bgp::bgp_spline_zoom, 254}, {bgp::bgp_bounding_lines, 255}};
  for (const auto& c : cases)
    for (const int frame : {0, 1000}) {
      Image image(512, 384, Pal8(90));
      c.pattern(image, frame);
      EXPECT_EQ((std::set<int>{image.begin(), image.end()}), (std::set<int>{0, c.colour}));
    }
}

class Trajectory : public testing::Test {
protected:
  Trajectory() {
    dir.open_built_assets();
    load_fonts();
  }

  Game_dir dir;
};

// Every point is at (0, 0): twenty labels "{0, 0}" over each other in the corner.
TEST_F(Trajectory, frame_0_labels_every_point_in_the_corner) {
  Image image(512, 384, Pal8(0));
  bgp::bgp_trajectory(image, 0);
  Image expected(512, 384, Pal8::red_end);
  graphic::font->draw(expected, {0, 0}, to_utf32("{0, 0}"), blend_past);
  expected(0, 0) = Pal8::white; // the curves, each a point
  EXPECT_EQ(image.pixels, expected.pixels);
}

// The points take only the bits of the frame number: below frame 64 they stay within 64 pixels.
TEST_F(Trajectory, points_follow_the_bits_of_the_frame_number) {
  for (const int frame : {1, 37, 63}) {
    Image image(512, 384, Pal8(0));
    bgp::bgp_trajectory(image, frame);
    const Veci text = graphic::font->text_size(to_utf32("{63, 63}"));
    for (int y = 0; y < image.h; ++y) {
      for (int x = 0; x < image.w; ++x) {
        if (x >= 64 + text.x || y >= 64 + text.y) {
          ASSERT_EQ(image(x, y), Pal8::red_end) << frame << ": " << x << ", " << y;
        }
      }
    }
  }
}

// Without fonts only the curves are drawn.
TEST(Trajectory_without_fonts, draws_the_curves) {
  ASSERT_FALSE(graphic::font);
  Image image(64, 48, Pal8(0));
  bgp::bgp_trajectory(image, 0);
  EXPECT_EQ(image(0, 0), Pal8::white);
  EXPECT_EQ((std::set<int>{image.begin() + 1, image.end()}), std::set<int>{Pal8::red_end});
}

} // namespace
