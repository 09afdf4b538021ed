// The choice of the menu background over patterns registered by the test.
#include "game/bgp/bgp-registry.hpp"
#include "game/scene/scene-bgp-select.hpp"
#include "game/util/game-settings.hpp"
#include "scene-fixture.hpp"
#include "support/log-capture.hpp"
#include "util/unicode.hpp"

namespace {

using ryx::keycode;

// Fills the frame with its own colour.
template <int colour>
struct Fill : bgp::Bgp {
  // The colour tells the patterns apart in the tests: 1 for plain, 2 for Zebra and 3 for bars.
  void draw(Image& dst) override { dst.fill(Pal8(colour)); }
};

struct Bgp_select_test : Scene_test {
  Bgp_select_test() {
    // The registry is cleared first so that the menu lists just the three names below, whatever
    // was registered at startup.
    bgp::get_registry().clear();
    bgp::registrate("plain", [] { return std::make_shared<Fill<1>>(); });
    bgp::registrate("Zebra", [] { return std::make_shared<Fill<2>>(); });
    bgp::registrate("bars", [] { return std::make_shared<Fill<3>>(); });
  }

  static Pal8 preview_of(Scene_bgp_select& scene) {
    // Seven seconds are past the six-second idle limit, so the pixel read next belongs to the
    // pattern and not to the menu.
    tick_with({}, 7); // hides the menu
    return frame_of(scene)(256, 200);
  }
};

TEST_F(Bgp_select_test, lists_random_the_sorted_names_and_back_with_the_cursor_on_the_choice) {
  // The name has to be set before the scene opens, because the cursor is placed on entry.
  ryx::menu_bgp = "bars";
  const auto scene = std::make_shared<Scene_bgp_select>();
  open(scene);
  // The names are sorted by character code, which puts the capital Z before the small b. Random
  // and Back stay at the ends and take no part in the sorting.
  EXPECT_THAT(texts_of(scene->menu()),
              ElementsAre(U"Random", U"Zebra", U"bars", U"plain", U"Back"));
  EXPECT_EQ(scene->menu().items()[0]->get_description(),
            U"A random pattern that changes by itself now and then");
  EXPECT_EQ(current_text(scene->menu()), U"bars");
  EXPECT_EQ(preview_of(*scene), Pal8(3));
}

TEST_F(Bgp_select_test, an_empty_or_unknown_name_on_entry) {
  const auto scene = std::make_shared<Scene_bgp_select>();
  open(scene);
  // A name picked on entry is written back to the setting, and the cursor goes to it. An unknown
  // name is treated differently below: the setting keeps it, the cursor goes to Random, and some
  // registered pattern is still shown.
  EXPECT_THAT((Strs{"plain", "Zebra", "bars"}), Contains(ryx::menu_bgp));
  EXPECT_EQ(current_text(scene->menu()), utf8_to_32(ryx::menu_bgp));
  // The first scene has to leave the stack before a second one is opened with another setting.
  ryx::scene_mgr.clear();

  ryx::menu_bgp = "gone";
  const Log_capture log;
  const auto unknown = std::make_shared<Scene_bgp_select>();
  open(unknown);
  EXPECT_EQ(current_text(unknown->menu()), U"Random");
  EXPECT_EQ(ryx::menu_bgp, "gone");
  EXPECT_THAT((std::vector<Pal8>{Pal8(1), Pal8(2), Pal8(3)}), Contains(preview_of(*unknown)));
}

TEST_F(Bgp_select_test, moving_onto_an_item_chooses_it_but_back) {
  ryx::menu_bgp = "plain";
  const auto scene = std::make_shared<Scene_bgp_select>();
  open(scene);
  // The order is Random, Zebra, bars, plain, Back, so one press up from plain lands on bars and
  // two more reach Random.
  press(keycode::up);
  EXPECT_EQ(ryx::menu_bgp, "bars");
  EXPECT_FALSE(ryx::autoswith_bgp);
  EXPECT_EQ(preview_of(*scene), Pal8(3));

  press(keycode::up);
  press(keycode::up);
  EXPECT_EQ(current_text(scene->menu()), U"Random");
  EXPECT_TRUE(ryx::autoswith_bgp);
  EXPECT_THAT((Strs{"plain", "Zebra", "bars"}), Contains(ryx::menu_bgp));

  // Random has just switched automatic changes on and picked a name. Both settings are given known
  // other values here so that any change made by Back would show; the next press wraps from the
  // first item to the last.
  ryx::autoswith_bgp = false;
  ryx::menu_bgp = "Zebra";
  press(keycode::up);
  EXPECT_EQ(current_text(scene->menu()), U"Back");
  EXPECT_EQ(ryx::menu_bgp, "Zebra");
  EXPECT_FALSE(ryx::autoswith_bgp);
  EXPECT_THAT(stack(), ElementsAre("below", "BGP select"));
}

TEST_F(Bgp_select_test, six_idle_seconds_hide_the_menu_and_a_held_key_shows_it) {
  const auto scene = std::make_shared<Scene_bgp_select>();
  open(scene);
  tick_with({}, 5.9);
  EXPECT_FALSE(scene->menu_hidden());
  // 5.9 + 0.2 = 6.1 seconds crosses the limit. After the key below, another 5.9 seconds stay under
  // it, though the total since opening is about 12.
  tick_with({}, 0.2);
  EXPECT_TRUE(scene->menu_hidden());
  const Image hidden = frame_of(*scene);
  // The patterns here fill the frame with one colour, so any pixel that differs from the first
  // would be a remnant of the menu.
  EXPECT_TRUE(std::ranges::all_of(hidden, [&hidden](Pal8 pixel) { return pixel == hidden[0]; }));
  tick_with({keycode::focus});
  EXPECT_FALSE(scene->menu_hidden());
  tick_with({}, 5.9);
  EXPECT_FALSE(scene->menu_hidden()) << "the key restarted the six seconds";
  EXPECT_NE(frame_of(*scene)(15, 10), hidden[0]);
}

TEST_F(Bgp_select_test, enter_chooses_and_closes_only_this_scene) {
  for (const utf32 item : {U"Zebra", U"Back"}) {
    ryx::menu_bgp = "plain";
    const auto scene = std::make_shared<Scene_bgp_select>();
    open(scene);
    go_to(scene->menu(), item);
    // Moving the cursor to Zebra has already chosen it. The setting is put back so that the
    // expected Zebra can only come from the enter key.
    ryx::menu_bgp = "plain";
    for (const bool with_escape : {false, true}) {
      if (with_escape)
        tick_with({keycode::escape, keycode::enable});
      else
        press(keycode::enable);
      idle(1);
      EXPECT_THAT(stack(), ElementsAre("below")) << utf32_to_8(item);
      EXPECT_EQ(ryx::menu_bgp, item == U"Back" ? "plain" : "Zebra");
      ryx::scene_mgr.clear();
      // The same scene object is opened again, so the second round, with escape, also starts from
      // an open menu. The last reopening is removed by the clear after the loop.
      open(scene);
    }
    ryx::scene_mgr.clear();
  }
}

TEST_F(Bgp_select_test, every_text_is_in_both_translations) {
  expect_every_text_found([] {
    // The scene is built inside the function handed over, so creating, opening and drawing it all
    // belong to the checked run.
    const auto scene = std::make_shared<Scene_bgp_select>();
    open(scene);
    frame_of(*scene);
  });
}

} // namespace
