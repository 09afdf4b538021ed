#include <numbers>

#include "engine/graphic/util/draw.hpp"
#include "game/bgp-support.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

TEST(Moire, lines_need_six_rows) {
  const Image frame = frame_of("bgp_moire_lines", 100, Image(40, 5, Pal8(3)));
  EXPECT_EQ(std::ranges::count(frame, Pal8(Pal8::white)), 40 * 5);
  const Image taller = frame_of("bgp_moire_lines", 100, Image(40, 6, Pal8(3)));
  EXPECT_GT(std::ranges::count(taller, Pal8(0)), 0);
}

// At frame 0 the second star has the first one's orientation, 4 and 9 pixels away.
TEST(Moire, the_rotating_stars_start_alike) {
  Image expected(512, 384, Pal8(Pal8::white));
  const Vec m(256, 192);
  for (int k = 0; k < 90; ++k) {
    const auto angle = static_cast<real>(k * 4 * std::numbers::pi / 180);
    const Vec ray = Vec(std::cos(angle), std::sin(angle)) * 182;
    draw_line(expected, m, m + ray, 0);
    draw_line(expected, m + Vec(4, 9), m + Vec(4, 9) + ray, 0);
  }
  EXPECT_EQ(frame_of("bgp_rotating_moire", 0).pixels, expected.pixels);
  EXPECT_NE(frame_of("bgp_rotating_moire", 600).pixels, expected.pixels);
}

TEST(Moire, red_discs_have_radius_167_on_the_canvas) {
  for (const auto& [name, background] :
       {std::pair{"bgp_red_circle_black", 0}, {"bgp_red_circle_white", 255}}) {
    const Image frame = frame_of(name, 0);
    EXPECT_EQ(frame(256 - 167, 192), Pal8::red_end);
    EXPECT_EQ(frame(256 + 167, 192), Pal8::red_end);
    EXPECT_EQ(frame(256, 192 - 168), background);
    EXPECT_EQ(frame(256 + 168, 192), background);
  }
}

// The stripes move a pixel every two frame numbers and repeat every 160 pixels (above the middle
// they mirror at column (f + 600) / 2, so past frame 424 they only move).
TEST(Moire, only_the_stripes_of_the_spheres_move) {
  Game_dir dir;
  dir.open_built_assets();
  const Image first = frame_of("bgp_striped_spheres", 1000);
  EXPECT_EQ(frame_of("bgp_striped_spheres", 1000 + 320).pixels, first.pixels);
  EXPECT_NE(frame_of("bgp_striped_spheres", 1002).pixels, first.pixels);
  EXPECT_GT(std::ranges::count(first, Pal8(Pal8::red_end)), 1000);
}

// Four chain values a point: y speed, x speed, y and x; at frame 0 the points sit at y and x.
TEST(Moire, bounding_circles_start_at_the_first_values_of_the_chain) {
  bgp::Chain_lcg chain;
  std::vector<Vec> points;
  for (int i = 0; i < 9; ++i) {
    chain.next();
    chain.next();
    const double y = std::fmod(chain.next(), 384.0), x = std::fmod(chain.next(), 512.0);
    points.emplace_back(static_cast<real>(x), static_cast<real>(y));
  }
  Image expected(512, 384, Pal8(0));
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    draw_circle(expected, points[i + 1], static_cast<int>(length(points[i + 1] - points[i])),
                Pal8::white);
  EXPECT_EQ(frame_of("bgp_bounding_circles", 0).pixels, expected.pixels);
}

TEST(Moire, repeated_circles_brighten_toward_their_centres) {
  Game_dir dir;
  dir.open_built_assets();
  const Image frame = frame_of("bgp_bounding_repeated_circles", 0);
  EXPECT_EQ(std::ranges::count_if(frame, [](Pal8 p) { return p != 0 && !p.is_red(); }), 0);
  EXPECT_GT(std::ranges::count(frame, Pal8(Pal8::red_start)), 0);
}

// Left and top edges of every outline 5 pixels thick, right and bottom ones 1.
TEST(Moire, nested_rectangles_have_thick_left_edges) {
  const Image frame = frame_of("bgp_repeated_rectangles", 0, Image(200, 200));
  int thick = 0, thin = 0;
  for (int x = 1; x + 1 < 100; ++x) {
    if (frame(x, 100) == Pal8::white && frame(x - 1, 100) != Pal8::white) {
      int run = 0;
      while (frame(x + run, 100) == Pal8::white)
        ++run;
      (run == 5 ? thick : thin) += 1;
    }
  }
  EXPECT_GT(thick, 2);
  EXPECT_EQ(thin, 0);
}

} // namespace
