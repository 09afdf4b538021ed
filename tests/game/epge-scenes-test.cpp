/*
 * Drives the menus that edit the effect chain with simulated key presses, then checks menu texts,
 * the scene stack and the chain itself. Scenes and tests meet in the global epge_list, so the
 * fixture's constructor puts that list and some global graphic settings into a known state before
 * each scene test. A scene is opened on the stack and walked with go_to, which looks items up by
 * their text; a few tests call items directly, without the stack. Closing a scene or passing a
 * separator takes a further tick, so the number of ticks matters.
 */
#include <filesystem>

#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/paths.hpp"
#include "engine/window/hooks.hpp"
#include "fixture-effect.hpp"
#include "game/menu/item/epge-item.hpp"
#include "game/scene/scene-epge-config.hpp"
#include "game/scene/scene-epge-list.hpp"
#include "game/scene/scene-epge.hpp"
#include "game/util/config.hpp"
#include "game/util/game-settings.hpp"
#include "scene-fixture.hpp"
#include "support/recording-sound-mgr.hpp"
#include "util/unicode.hpp"

namespace {

using ryx::keycode;

Fixture_effect& fixture_at(std::size_t index) {
  return dynamic_cast<Fixture_effect&>(*epge_list.at(index));
}

const utf32 separator = U"- - - - - - - - - - - - - - - - - -";

// The scenes open straight onto the empty stack.
struct Epge_scenes_test : Scene_test {
  Recorded_sound recorded;

  Epge_scenes_test() {
    // A maker that gives a null effect. The list scene has to leave it out, which the size check
    // in the choosing test counts on; assigning by key keeps it one entry however often the
    // fixture is built.
    get_epge_registry()["broken fixture"] = [] { return Unique<epge::Base>(); };
    ryx::init_palette_from_archive = [](cr<Str>) {};
    load_config();
    // The saved configuration holds the chain as well, so the list is emptied after loading; the
    // other way round, loaded effects could stay in it.
    epge_list.clear();
    graphic::test_image_path = graphic::default_test_image_path;
    graphic::palette_file = graphic::default_palette_file;
  }

  static Scene& top() { return *ryx::scene_mgr.scenes().back(); }
  static cr<Menu> top_menu() {
    if (const auto* list = dynamic_cast<const Scene_epge_list*>(&top()))
      return list->menu();
    if (const auto* config = dynamic_cast<const Scene_epge_config*>(&top()))
      return config->menu();
    return dynamic_cast<const Scene_epge&>(top()).menu();
  }
  static void open(cr<Shared<Scene>> scene) {
    ryx::scene_mgr.add(scene);
    idle(1);
  }
  // Moves the cursor of the top menu down onto the item with this text.
  static void go_to(cr<utf32> text) {
    // Tries at most as many steps as there are items, so a missing text ends in a failure and not
    // in an endless walk. FAIL leaves only this helper; the calling test goes on after it.
    for (std::size_t i = 0; i < top_menu().items().size(); ++i) {
      if (top_menu().items()[top_menu().cur_item_id()]->to_text() == text)
        return;
      press(keycode::down);
    }
    FAIL() << "no item " << utf32_to_8(text);
  }

  Str config_file() const { return dir.path("build/configs/config.json"); }
};

TEST_F(Epge_scenes_test, an_empty_chain_shows_add_one_separator_and_the_fixed_items) {
  open(std::make_shared<Scene_epge>());
  EXPECT_THAT(texts_of(top_menu()), ElementsAre(U"Add an effect", separator, U"Test image : cube",
                                                U"Palette : default", U"Reset", U"Exit"));
}

TEST_F(Epge_scenes_test, active_effects_stand_between_two_separators_in_running_order) {
  epge_list.push_back(make_epge("test fixture"));
  epge_list.push_back(make_epge("test fixture"));
  open(std::make_shared<Scene_epge>());
  // Each effect adds a line, and the first one also a second separator: 6 lines for an empty
  // chain, 6 + 2 + 1 = 9 here.
  EXPECT_THAT(texts_of(top_menu()),
              ElementsAre(U"Add an effect", separator, U"Fixture", U"Fixture", separator,
                          U"Test image : cube", U"Palette : default", U"Reset", U"Exit"));
  EXPECT_EQ(top_menu().items()[2]->get_description(), U"Adds its level");
}

TEST_F(Epge_scenes_test, a_separator_passes_the_cursor_on_in_the_next_update) {
  open(std::make_shared<Scene_epge>());
  press(keycode::down);
  EXPECT_EQ(top_menu().cur_item_id(), 1u);
  // Enable on the separator, index 1, does nothing, and the cursor is still there after this tick.
  // The empty tick after it is the one that shows it on index 2, the test image line.
  tick_with({keycode::enable});
  EXPECT_EQ(top_menu().cur_item_id(), 1u);
  tick_with({});
  EXPECT_EQ(top_menu().cur_item_id(), 2u);
}

TEST_F(Epge_scenes_test,
       choosing_an_effect_appends_it_and_opens_its_settings_in_place_of_the_list) {
  open(std::make_shared<Scene_epge>());
  press(keycode::enable);
  EXPECT_THAT(stack(), ElementsAre("EPGE", "EPGE list"));
  const auto list_texts = texts_of(top_menu());
  EXPECT_THAT(list_texts, testing::Contains(U"Fixture"));
  EXPECT_THAT(list_texts,
              testing::IsSupersetOf(std::vector<utf32>{separator, U"Test image : cube", U"Exit"}));
  EXPECT_EQ(list_texts.size(), get_epge_registry().size() - 1 + 4); // the broken one left out

  for (int chosen = 1; chosen <= 2; ++chosen) {
    go_to(U"Fixture");
    press(keycode::enable);
    EXPECT_THAT(stack(), ElementsAre("EPGE", "EPGE config"));
    ASSERT_EQ(epge_list.size(), static_cast<std::size_t>(chosen));
    EXPECT_EQ(epge_list.back()->name(), "test fixture");
    // The settings are built before the effect joins the chain: the first one has no moves.
    std::vector<utf32> expected{U"Level : 3",         U"On : disabled",     separator, U"Remove",
                                U"Test image : cube", U"Palette : default", U"Exit"};
    // Index 4 is just after Remove. The second effect has a neighbour to change places with, so
    // its settings offer both moves.
    if (chosen == 2)
      expected.insert(expected.begin() + 4, {U"Move up", U"Move down"});
    EXPECT_EQ(texts_of(top_menu()), expected);
    press(keycode::right); // changes only the new instance
    press(keycode::escape);
    EXPECT_THAT(stack(), ElementsAre("EPGE"));
    if (chosen == 1)
      press(keycode::enable); // the rebuilt menu starts on "add" again
  }
  // Both started at 3 and got one step to the right. A shared instance would have taken both steps
  // and stand at 5.
  EXPECT_EQ(fixture_at(0).level, 4);
  EXPECT_EQ(fixture_at(1).level, 4);
  EXPECT_NE(&fixture_at(0), &fixture_at(1));
  EXPECT_THAT(texts_of(top_menu()), testing::Contains(U"Fixture"));
  EXPECT_EQ(top_menu().items().size(), 9u);
}

TEST_F(Epge_scenes_test, a_full_chain_takes_no_more_effects) {
  while (epge_list.size() < max_epge_count)
    epge_list.push_back(make_epge("test fixture"));
  open(std::make_shared<Scene_epge_list>());
  go_to(U"Fixture");
  press(keycode::enable);
  EXPECT_THAT(stack(), IsEmpty());
  EXPECT_EQ(epge_list.size(), max_epge_count);
}

TEST_F(Epge_scenes_test, escape_saves_in_the_chain_scene_only) {
  // With the file gone, its existence later on proves that a save has happened.
  std::filesystem::remove(config_file());
  open(std::make_shared<Scene_epge>());
  press(keycode::enable);
  go_to(U"Fixture");
  press(keycode::enable);
  press(keycode::escape); // the settings
  EXPECT_FALSE(std::filesystem::exists(config_file()));
  press(keycode::enable);
  press(keycode::escape); // the list
  EXPECT_THAT(stack(), ElementsAre("EPGE"));
  EXPECT_FALSE(std::filesystem::exists(config_file()));
  press(keycode::escape);
  EXPECT_THAT(stack(), IsEmpty());
  EXPECT_THAT(dir.read("build/configs/config.json"), HasSubstr("test fixture"));
}

TEST_F(Epge_scenes_test, escape_and_exit_in_one_tick_close_only_the_scene_itself) {
  // The list lies underneath so that a second close would show: if escape and the Exit item each
  // took a scene off, the stack would end up empty.
  open(std::make_shared<Scene_epge_list>());
  open(std::make_shared<Scene_epge>());
  go_to(U"Exit");
  tick_with({keycode::escape, keycode::enable});
  tick_with({});
  EXPECT_THAT(stack(), ElementsAre("EPGE list"));
}

TEST_F(Epge_scenes_test, reset_empties_the_chain_and_restores_the_test_image) {
  epge_list.push_back(make_epge("test fixture"));
  graphic::test_image_path = "graphic/images/misc/test images/ramps.png";
  open(std::make_shared<Scene_epge>());
  go_to(U"Reset");
  press(keycode::enable);
  EXPECT_THAT(epge_list, IsEmpty());
  EXPECT_EQ(graphic::test_image_path, graphic::default_test_image_path);
  EXPECT_EQ(top_menu().items().size(), 6u);
  EXPECT_EQ(top_menu().cur_item_id(), 0u);
}

TEST_F(Epge_scenes_test, moving_an_effect_stops_at_both_ends) {
  for (int level : {1, 2}) {
    epge_list.push_back(make_epge("test fixture"));
    fixture_at(epge_list.size() - 1).level = level;
  }
  epge::Base* first = epge_list[0].get();
  Scene_epge_config scene(first);
  const auto item = [&](cr<utf32> text) {
    for (cr<Shared<Menu_item>> entry : scene.menu().items())
      if (entry->to_text() == text)
        return entry;
    throw ryx::Error("no such item");
  };
  const auto levels = [] { return std::vector{fixture_at(0).level, fixture_at(1).level}; };
  item(U"Move up")->enable();
  EXPECT_EQ(levels(), (std::vector{1, 2}));
  // The scene follows its effect by pointer, not by place, so after this move a further Move down
  // finds it last and changes nothing, and Move up brings it back to the front.
  item(U"Move down")->enable();
  EXPECT_EQ(levels(), (std::vector{2, 1}));
  item(U"Move down")->enable();
  EXPECT_EQ(levels(), (std::vector{2, 1}));
  item(U"Move up")->enable();
  EXPECT_EQ(levels(), (std::vector{1, 2}));
}

TEST_F(Epge_scenes_test, a_removed_effect_lives_until_its_settings_scene_has_closed) {
  epge_list.push_back(make_epge("test fixture"));
  epge_list.push_back(make_epge("test fixture"));
  epge::Base* removed = epge_list[0].get();
  open(std::make_shared<Scene_epge>());
  open(std::make_shared<Scene_epge_config>(removed));
  go_to(U"Remove");
  // One tick only: the effect leaves the chain in it while the scene stays up until the next tick,
  // which is the gap the test looks at.
  tick_with({keycode::enable});
  ASSERT_EQ(epge_list.size(), 1u);
  EXPECT_NE(epge_list[0].get(), removed);
  Image frame(512, 384);
  top().draw(frame); // the parameter lines still read the removed effect
  EXPECT_THAT(texts_of(top_menu()), testing::Contains(U"Level : 3"));
  tick_with({});
  EXPECT_THAT(stack(), ElementsAre("EPGE"));
  EXPECT_THAT(texts_of(top_menu()), testing::Contains(U"Fixture"));
}

TEST_F(Epge_scenes_test, settings_without_an_effect_have_no_parameter_lines) {
  Scene_epge_config scene(nullptr);
  scene.update(tick_dt); // the lists take their entries
  EXPECT_THAT(texts_of(scene.menu()), ElementsAre(separator, U"Remove", U"Test image : cube",
                                                  U"Palette : default", U"Exit"));
  // Without parameter lines Remove is at index 1, after the separator. Neither enabling it nor
  // drawing may use the null effect; there is no value to check, the calls just have to return.
  scene.menu().items()[1]->enable();
  Image frame(512, 384);
  scene.draw(frame);
}

TEST(Epge_menu_item, steps_its_parameter_within_the_limits_and_shows_it) {
  int level = 9;
  bool enabled = false;
  Epge_menu_item item(
      std::make_shared<epge::Param_int>("level", U"Level", U"how much", &level, 10, 0, 1, 3));
  EXPECT_EQ(item.to_text(), U"Level : 9");
  EXPECT_EQ(item.get_description(), U"how much");
  // 9 goes to 10 and the second plus is held there by the limit; the fast step of 3 then gives 7.
  item.plus();
  item.plus();
  EXPECT_EQ(level, 10);
  item.minus_fast();
  EXPECT_EQ(level, 7);
  // Enable steps upwards too: 7 rises, and minus and the fast plus then end at 10. Had it done
  // nothing, the run 7, 6, 9 would end at 9.
  item.enable();
  item.minus();
  item.plus_fast();
  EXPECT_EQ(level, 10);

  Epge_menu_item toggle(std::make_shared<epge::Param_bool>("on", U"On", U"", &enabled));
  toggle.enable();
  EXPECT_EQ(toggle.to_text(), U"On : enabled");
  toggle.enable();
  EXPECT_EQ(toggle.to_text(), U"On : disabled");
}

} // namespace
