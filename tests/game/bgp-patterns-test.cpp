// Every background pattern: the registry holds each name, and each one draws at any size.
#include <cstring>
#include <map>

#include "engine/graphic/font/font-list.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

// The expected content of the registry. The topics only group the names for the reader, since the
// test joins all the lists and sorts them. Each topic must be unique, because a std::map keeps
// just one entry per key and would drop the other list. A new pattern needs its name here and a
// higher count in the test below.
const std::map<Str, Strs> names_by_topic{
    {"class patterns",
     {"Simple_color", "Empty", "Repeated_circles_0", "Repeated_circles_1", "Asci_worms",
      "Asci_worms_2", "Asci_worms_3"}},
    {"physics", {"bgp_physics_1", "bgp_physics_2"}},
    {"deep lines and circles",
     {"bgp_deep_lines", "bgp_deep_lines_2", "bgp_deep_lines_3", "bgp_deep_lines_red",
      "bgp_deep_lines_red_2", "bgp_deep_lines_red_3", "bgp_deep_circles", "bgp_deep_circles_red"}},
    {"lines and curves",
     {"bgp_random_lines_1", "bgp_random_lines_2", "bgp_rotated_lines", "bgp_spline",
      "bgp_spline_zoom", "bgp_bounding_lines", "bgp_trajectory"}},
    {"labyrinths", {"bgp_labyrinth_1", "bgp_labyrinth_2"}},
    {"cellular",
     {"bgp_rand_cellular_simul", "bgp_rand_cellular_simul_x2", "bgp_rand_cellular_simul_x4"}},
    {"moiré, circles and rectangles",
     {"bgp_rotating_moire", "bgp_rotating_moire_more_lines", "bgp_rotating_moire_rotated",
      "bgp_rotating_moire_triple", "bgp_moire_lines", "bgp_red_circle_white",
      "bgp_red_circle_black", "bgp_striped_spheres", "bgp_bounding_circles",
      "bgp_bounding_repeated_circles", "bgp_repeated_rectangles"}},
    {"per-pixel formulas",
     {"bgp_bit_1", "bgp_bit_2", "bgp_epilepsy", "bgp_red_gradient", "bgp_red_gradient_2",
      "bgp_dither_wave", "bgp_dither_wave_2", "bgp_fast_lines", "bgp_fast_lines_red", "bgp_liquid",
      "bgp_liquid_gray", "bgp_perlin_noise"}},
    {"grids, glyphs and columns",
     {"bgp_fading_grid", "bgp_fading_grid_dithered", "bgp_fading_grid_red",
      "bgp_fading_grid_red_small", "bgp_pixel_font", "bgp_nano_columns"}},
    {"3D scenes",
     {"bgp_3d_atomar_cube", "bgp_3d_flat_stars", "bgp_3d_terrain", "bgp_3d_terrain_ps1",
      "bgp_3d_waves", "bgp_3d_rain_waves", "bgp_3d_sky", "bgp_zoom_dst"}},
    {"tiles, copies and noise",
     {"bgp_tiles_1", "bgp_tiles_2", "bgp_tiles_3", "bgp_tiles_4", "bgp_tile_corruption",
      "bgp_copy_1", "bgp_copy_2", "bgp_copy_3", "bgp_copy_4", "bgp_pinterest_1", "bgp_noise"}},
    {"circles and waves",
     {"bgp_circles", "bgp_circles_2", "bgp_circles_moire", "bgp_circles_moire_2",
      "bgp_red_circles_1", "bgp_red_circles_2", "bgp_glsl_spheres", "bgp_rain_waves",
      "bgp_line_waves"}},
    {"text and numbers",
     {"bgp_ryx_text_lines", "bgp_numbers", "bgp_numbers_alpha", "bgp_ipv4", "bgp_ipv4_2",
      "bgp_unicode", "bgp_unicode_red", "bgp_circle_with_text"}},
    {"clocks, graph and pictures",
     {"bgp_clock", "bgp_clock_24", "bgp_graph", "bgp_warabimochi", "bgp_self_code",
      "bgp_self_code_2", "bgp_skyline"}},
};

// Without the names that the registry's own tests add.
Strs game_patterns() {
  Strs names;
  for (cr<Str> name : bgp::get_list())
    if (!name.starts_with("test_"))
      names.push_back(name);
  // Sorting makes both the comparison and the order of drawing independent of the order in which
  // the registry lists its names.
  std::ranges::sort(names);
  return names;
}

TEST(Bgp_patterns, the_registry_holds_every_pattern) {
  Strs expected;
  for (const auto& [topic, names] : names_by_topic)
    expected.insert(expected.end(), names.begin(), names.end());
  std::ranges::sort(expected);
  // The total is checked on the table itself, before the registry is compared, so a name lost from
  // the table is noticed even if the registry lost it too.
  EXPECT_EQ(expected.size(), 101u); // 7 classes and 94 functions
  EXPECT_EQ(game_patterns(), expected);
}

// Statics of a pattern take the size of its first image, so the sizes change under them.
void draw_every_pattern(std::initializer_list<Veci> sizes) {
  // Assets and fonts are loaded before the first pattern is made, and dir stays alive until all of
  // them have been drawn.
  Game_dir dir;
  dir.open_built_assets();
  load_fonts();
  for (cr<Str> name : game_patterns()) {
    SCOPED_TRACE(name);
    // One object goes through all the sizes, so whatever it keeps from one size meets the next.
    const Shared<bgp::Bgp> pattern = bgp::make(name);
    Image frame;
    for (const Veci size : sizes) {
      // A size of zero is given as a default-constructed image instead of through init.
      if (size.x > 0 && size.y > 0)
        frame.init(size.x, size.y, Pal8(0));
      else
        frame = Image();
      // Each draw comes before its update, so a pattern is first drawn in its initial state. Time
      // then runs on across the sizes without a restart, giving 18 draws for a list of six.
      for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(pattern->draw(frame));
        pattern->update(1.0 / 60);
      }
    }
  }
}

TEST(Bgp_patterns, draw_at_any_size) {
  // The sizes shrink, vanish, grow past the first one and return to it, so kept buffers are met by
  // both smaller and larger images.
  draw_every_pattern({{512, 384}, {3, 3}, {28, 28}, {0, 0}, {1000, 600}, {512, 384}});
}

TEST(Bgp_patterns, draw_at_any_size_after_a_tiny_first_image) {
  // A buffer sized from a 3 x 3 image holds 9 pixels, while the next draw covers 196,608, so a
  // pattern must resize or limit what it touches.
  draw_every_pattern({{3, 3}, {512, 384}, {1, 1}, {1000, 600}, {0, 0}, {512, 384}});
}

// The wrapper takes its function as a template argument, which cannot carry captured state, so the
// count lives in a namespace variable.
int calls = 0;
void count_calls(Image&, int) { ++calls; }

TEST(Bgp_wrapper, never_hands_an_empty_image_to_its_function) {
  // The counter outlives the test, so it is reset in case the test runs more than once in a
  // process.
  calls = 0;
  bgp::Bgp_wrapper<count_calls> pattern;
  Image none;
  pattern.draw(none);
  EXPECT_EQ(calls, 0);
  // A single pixel is the smallest image that is not empty, and it must still reach the function.
  Image one(1, 1);
  pattern.draw(one);
  EXPECT_EQ(calls, 1);
}

TEST(Pattern_kit, ramps_keep_the_patterns_rounding) {
  // The value 111 is int(0.5 x 222), yet full brightness gives 255 and not 222, so white is a case
  // of its own. Negative and NaN input both end at black.
  EXPECT_EQ(bgp::grey(0.5f), 111);
  EXPECT_EQ(bgp::grey(1), 255);
  EXPECT_EQ(bgp::grey(-0.1f), 0);
  EXPECT_EQ(bgp::grey(NAN), 0);
  EXPECT_EQ(bgp::red(0.05f), 235); // 223 + int(0.05 x 254): the red ramp saturates early
  // Here 223 + 127 would be 350, so the ramp is capped at 254. The cap is reached from a level of
  // about 0.122, where 254 times the level passes 31.
  EXPECT_EQ(bgp::red(0.5f), 254);
  EXPECT_EQ(bgp::red(0), 223);
  EXPECT_EQ(bgp::red(NAN), 223);
}

TEST(Pattern_kit, fmod_exact_is_the_remainder) {
  Xorshift128 bits = Xorshift128::from_xyzw(1, 2, 3, 4);
  for (int i = 0; i < 200'000; ++i) {
    const std::uint32_t word = bits.next();
    real a;
    // Copying raw bits into a real reaches values of every magnitude and both signs, as well as
    // infinities and NaN, which a uniform range of numbers would hardly touch.
    std::memcpy(&a, &word, sizeof a);
    for (const real m : {40.f, 255.f, 1.f, 1000.f}) {
      const real expected = std::fmod(a, m), got = bgp::fmod_exact(a, m);
      // NaN compares unequal to itself, so this case needs its own check. It arises when a is
      // infinite or NaN.
      if (std::isnan(expected))
        ASSERT_TRUE(std::isnan(got)) << a;
      else
        ASSERT_EQ(got, expected) << a << " mod " << m;
    }
  }
  // The remainder takes the sign of the dividend: the quotient is cut to -1, which leaves -41.5 +
  // 40 = -1.5.
  EXPECT_EQ(bgp::fmod_exact(-41.5f, 40), -1.5f);
  // The quotient is about 2.5e18, far beyond a 32-bit integer, so a shortcut through int would
  // fail here.
  EXPECT_EQ(bgp::fmod_exact(1e20f, 40), std::fmod(1e20f, 40.f));
}

TEST(Pattern_kit, generators_restart_or_share_their_sequences) {
  bgp::Chain_lcg chain;
  // A new Chain_lcg begins at 97,997, whose remainder by 37,891 is 22,215. The product then wraps
  // modulo 2^32, as unsigned arithmetic does.
  EXPECT_EQ(chain.next(), 97'997u % 37'891u * 123'456'789u + 313'242u);
  // The expected value has to be computed before the next call, because that call advances
  // chain.state.
  const std::uint32_t second = chain.state % 37'891u * 123'456'789u + 313'242u;
  EXPECT_EQ(chain.next(), second);
  // Unlike the chain, this sequence belongs to no object and is shared by its callers. The two
  // values hold only if nothing in the process has drawn from it earlier.
  EXPECT_EQ(bgp::patterns_minstd(), 48'271u); // from state 1
  // The square, 2,330,089,441, still fits in 32 unsigned bits, so the remainder is exact:
  // 182,605,794.
  EXPECT_EQ(bgp::patterns_minstd(), 48'271u * 48'271u % 2'147'483'647u);
}

} // namespace
