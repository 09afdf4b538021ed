// Every background pattern: the registry holds each name, and each one draws at any size.
#include <map>

#include "engine/graphic/font/font-list.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

const std::map<Str, Strs> names_by_topic{
    {"class patterns",
     {"Simple_color", "Empty", "Repeated_circles_0", "Repeated_circles_1", "Asci_worms",
      "Asci_worms_2", "Asci_worms_3"}},
    {"physics", {"bgp_physics_1", "bgp_physics_2"}},
    {"cellular",
     {"bgp_rand_cellular_simul", "bgp_rand_cellular_simul_x2", "bgp_rand_cellular_simul_x4"}},
};

// Without the names that the registry's own tests add.
Strs game_patterns() {
  Strs names;
  for (cr<Str> name : bgp::get_list())
    if (!name.starts_with("test_"))
      names.push_back(name);
  std::ranges::sort(names);
  return names;
}

TEST(Bgp_patterns, the_registry_holds_every_pattern) {
  Strs expected;
  for (const auto& [topic, names] : names_by_topic)
    expected.insert(expected.end(), names.begin(), names.end());
  std::ranges::sort(expected);
  EXPECT_EQ(game_patterns(), expected);
}

// Statics of a pattern take the size of its first image, so the sizes change under them.
void draw_every_pattern(std::initializer_list<Veci> sizes) {
  Game_dir dir;
  dir.open_built_assets();
  load_fonts();
  for (cr<Str> name : game_patterns()) {
    SCOPED_TRACE(name);
    const Shared<bgp::Bgp> pattern = bgp::make(name);
    Image frame;
    for (const Veci size : sizes) {
      if (size.x > 0 && size.y > 0)
        frame.init(size.x, size.y, Pal8(0));
      else
        frame = Image();
      for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(pattern->draw(frame));
        pattern->update(1.0 / 60);
      }
    }
  }
}

TEST(Bgp_patterns, draw_at_any_size) {
  draw_every_pattern({{512, 384}, {3, 3}, {28, 28}, {0, 0}, {1000, 600}, {512, 384}});
}

TEST(Bgp_patterns, draw_at_any_size_after_a_tiny_first_image) {
  draw_every_pattern({{3, 3}, {512, 384}, {1, 1}, {1000, 600}, {0, 0}, {512, 384}});
}

int calls = 0;
void count_calls(Image&, int) { ++calls; }

TEST(Bgp_wrapper, never_hands_an_empty_image_to_its_function) {
  bgp::Bgp_wrapper<count_calls> pattern;
  Image none;
  pattern.draw(none);
  EXPECT_EQ(calls, 0);
  Image one(1, 1);
  pattern.draw(one);
  EXPECT_EQ(calls, 1);
}

TEST(Pattern_kit, ramps_keep_the_patterns_rounding) {
  EXPECT_EQ(bgp::grey(0.5f), 111);
  EXPECT_EQ(bgp::grey(1), 255);
  EXPECT_EQ(bgp::grey(-0.1f), 0);
  EXPECT_EQ(bgp::grey(NAN), 0);
  EXPECT_EQ(bgp::red(0.05f), 235); // 223 + int(0.05 x 254): the red ramp saturates early
  EXPECT_EQ(bgp::red(0.5f), 254);
  EXPECT_EQ(bgp::red(0), 223);
  EXPECT_EQ(bgp::red(NAN), 223);
}

TEST(Pattern_kit, generators_restart_or_share_their_sequences) {
  bgp::Chain_lcg chain;
  EXPECT_EQ(chain.next(), 97'997u % 37'891u * 123'456'789u + 313'242u);
  const std::uint32_t second = chain.state % 37'891u * 123'456'789u + 313'242u;
  EXPECT_EQ(chain.next(), second);
  EXPECT_EQ(bgp::patterns_minstd(), 48'271u); // from state 1
  EXPECT_EQ(bgp::patterns_minstd(), 48'271u * 48'271u % 2'147'483'647u);
}

} // namespace
