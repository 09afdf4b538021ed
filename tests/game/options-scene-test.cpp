// The options scene and the menus it reads from JSON.
#include <nlohmann/json.hpp>

#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "game/menu/item/menu-item.hpp"
#include "game/scene/menu-from-json.hpp"
#include "game/scene/scene-options.hpp"
#include "scene-fixture.hpp"
#include "support/log-capture.hpp"

namespace {

using ryx::keycode;

// Builds menus straight from JSON text, bound to the action table that options_actions() returns,
// so most cases need no menu file on disk.
struct Options_test : Scene_test {
  static Json_menu menu_of(cr<Str> text) {
    return menu_from_json(json::parse(text), options_actions());
  }
  // A wrong count is reported without ending the test, and at(0) then throws on an empty list
  // instead of reading past it. The reference is good only while the menu passed in is alive.
  static cr<Menu_item> only_item(cr<Json_menu> menu) {
    EXPECT_EQ(menu.items.size(), 1u);
    return *menu.items.at(0);
  }
};

// Enable, minus and plus must all run the action bound to the item, so the same item is driven
// three times through pointers to its methods.
TEST_F(Options_test, a_prefix_gives_title_and_description_and_each_key_runs_the_action) {
  const Json_menu menu = menu_of(
      R"({"items": [{"locale_prefix": "options_menu.graphic", "action": "graphic_opts"}]})");
  Menu_item& item = *menu.items.at(0);
  EXPECT_EQ(item.to_text(), U"Graphics");
  EXPECT_EQ(item.get_description(), get_locale_str("options_menu.graphic.desc"));
  // This scene stays at the bottom, shown as "below", so the opened scene has something to lie on
  // and to return to.
  ryx::scene_mgr.add(std::make_shared<Still_scene>());
  for (const auto key : {&Menu_item::enable, &Menu_item::minus, &Menu_item::plus}) {
    (item.*key)();
    // The stack is read one tick after the key and the loop ends with leave() and another tick, so
    // each round starts from "below" alone.
    idle(1);
    EXPECT_THAT(stack(), ElementsAre("below", "graphic"));
    ryx::scene_mgr.leave();
    idle(1);
  }
}

// An explicit title or desc wins over the one made from locale_prefix, as the second case shows. A
// title key that is not found becomes _ERR_(key), while a description that is not found stays
// empty. The back, exit and language items keep their fixed texts whatever title or prefix the
// entry has.
TEST_F(Options_test, titles_descriptions_and_fixed_items) {
  struct Case {
    Str entry;
    utf32 text;
    utf32 desc;
  };
  const Case cases[]{
      {R"({"title": "options_menu.hud.title", "desc": "options_menu.hud.desc",
           "action": "version_info"})",
       U"HUD", U""},
      {R"({"locale_prefix": "options_menu.hud", "title": "options_menu.bgp.title",
           "desc": "options_menu.bgp.desc", "action": "version_info"})",
       U"Menu background", get_locale_str("options_menu.bgp.desc")},
      {R"({"locale_prefix": "options_menu.none", "action": "version_info"})",
       U"_ERR_(options_menu.none.title)", U""},
      {R"({"type": "back_item", "title": "options_menu.hud.title"})", U"Back", U""},
      {R"({"type": "exit_item", "locale_prefix": "options_menu.hud"})", U"Exit", U""},
      {R"({"type": "locale_select", "title": "options_menu.hud.title"})",
       U"Язык • Language • 言語 • 언어", U""},
  };
  // The capture spans all the cases, so the count of 1 below means that building the item and
  // reading it log the absent description once in total.
  const Log_capture log;
  for (const Case& c : cases) {
    const Json_menu menu = menu_of(R"({"items": [)" + c.entry + "]}");
    EXPECT_EQ(only_item(menu).to_text(), c.text) << c.entry;
    EXPECT_EQ(only_item(menu).get_description(), c.desc) << c.entry;
  }
  EXPECT_EQ(log.count("not found string: \"options_menu.none.desc\""), 1);
}

// Each of the two entries is built twice, and the expected count of 2 for each message shows that
// a repeated failure is logged again. An entry with no action at all is reported with an empty
// action name.
TEST_F(Options_test, an_unknown_action_is_logged_on_every_build_and_does_nothing) {
  ryx::scene_mgr.add(std::make_shared<Still_scene>());
  idle(1);
  const Log_capture log;
  for (const Str entry : {R"({"title": "options_menu.hud.title", "action": "nope"})",
                          R"({"title": "options_menu.hud.title"})"}) {
    for (int build = 0; build < 2; ++build) {
      const Json_menu menu = menu_of(R"({"items": [)" + entry + "]}");
      // An item whose action could not be bound must still accept the key, and the stack must not
      // change.
      menu.items.at(0)->enable();
      idle(1);
      EXPECT_THAT(stack(), ElementsAre("below"));
    }
  }
  EXPECT_EQ(log.count("не удалось привязать действие \"nope\" для кнопки \"HUD\""), 2);
  EXPECT_EQ(log.count("не удалось привязать действие \"\" для кнопки \"HUD\""), 2);
}

TEST_F(Options_test, documents_the_menu_cannot_use) {
  EXPECT_EQ(error_of([] { menu_of(R"({"items": [{"type": "slider"}]})"); }),
            "неизвестный тип элемента меню: \"slider\"");
  // Title and items are both optional: leaving one out gives an empty value, not an error.
  const Json_menu empty = menu_of(R"({"title": "options.title"})");
  EXPECT_EQ(empty.title, U"Options");
  EXPECT_TRUE(empty.items.empty());
  EXPECT_TRUE(menu_of("{}").title.empty());

  // One wrong shape each: an item that is no object, items as an object, a numeric title, an array
  // as the root, and a numeric type. The error must begin with the path of the menu file.
  for (const Str text : {R"({"items": [1]})", R"({"items": {"a": {}}})", R"({"title": 5})", R"([])",
                         R"({"items": [{"type": 7}]})"}) {
    dir.write("resources/scripts/ui/menu/broken.json", text);
    EXPECT_THAT(error_of([] { load_json_menu("scripts/ui/menu/broken.json", {}); }),
                StartsWith("\"scripts/ui/menu/broken.json\": "))
        << text;
  }
}

TEST_F(Options_test, the_scene_lists_the_file_and_every_entry_opens_its_scene) {
  const auto scene = std::make_shared<Scene_options>();
  open(scene);
  EXPECT_THAT(texts_of(scene->menu()),
              ElementsAre(U"Graphics", U"Game", U"Controls", U"HUD", U"Menu background", U"About",
                          U"Язык • Language • 言語 • 언어", U"Back"));
  // Paired by index with the menu texts above. Back, the eighth item, has no partner here because
  // it opens nothing, so it is tried after the loop.
  const Str opened[]{"graphic",    "game options",       "input",        "HUD select",
                     "BGP select", "Scene_version_info", "locale select"};
  for (std::size_t i = 0; i < std::size(opened); ++i) {
    // The texts are read again in every round, because returning to the scene rebuilds the menu
    // and puts the cursor back on item 0.
    go_to(scene->menu(), texts_of(scene->menu())[i]);
    press(keycode::enable);
    EXPECT_THAT(stack(), ElementsAre("below", "options", opened[i]));
    ryx::scene_mgr.leave();
    idle(1);
    EXPECT_EQ(scene->menu().cur_item_id(), 0u) << "the menu is built anew";
  }
  go_to(scene->menu(), U"Back");
  press(keycode::enable);
  EXPECT_THAT(stack(), ElementsAre("below"));
}

// With Escape and Enter in one tick the options scene is left and the chosen item still runs, so
// the new scene lies directly on "below". Back asks to leave as well, yet only one scene may go: a
// second pop would take "below" too.
TEST_F(Options_test, escape_leaves_once_and_the_menu_still_runs_that_tick) {
  {
    const auto scene = std::make_shared<Scene_options>();
    open(scene);
    tick_with({keycode::escape, keycode::enable});
    idle(1);
    EXPECT_THAT(stack(), ElementsAre("below", "graphic"));
  }
  // Empties the stack so that the next open() starts from a single "below" again.
  ryx::scene_mgr.clear();
  for (const utf32 item : {U"Back", U"Язык"}) {
    const auto scene = std::make_shared<Scene_options>();
    open(scene);
    go_to(scene->menu(), item);
    tick_with({keycode::escape, keycode::enable});
    idle(1);
    if (item == U"Back")
      EXPECT_THAT(stack(), ElementsAre("below"));
    else
      EXPECT_THAT(stack(), ElementsAre("below", "locale select"));
    ryx::scene_mgr.clear();
  }
}

// White at two opposite corners of the 512 x 384 canvas shows that the window border reaches its
// edges, and a point just inside the left edge must be black.
TEST_F(Options_test, the_frame_is_black_behind_a_whole_canvas_window) {
  const auto scene = std::make_shared<Scene_options>();
  open(scene);
  const Image frame = frame_of(*scene);
  EXPECT_EQ(frame(0, 0), Pal8::white);
  EXPECT_EQ(frame(511, 383), Pal8::white);
  EXPECT_EQ(frame(3, 300), Pal8::black);
}

TEST_F(Options_test, every_key_of_the_menu_file_is_in_both_translations) {
  const json root = load_json_from_res(options_menu_file);
  // The back item carries no prefix in the file, so its key is added by hand.
  Strs keys{root.at("title").get<Str>(), "common.back"};
  for (cr<json> entry : root.at("items")) {
    if (entry.contains("locale_prefix")) {
      keys.push_back(entry.at("locale_prefix").get<Str>() + ".title");
      keys.push_back(entry.at("locale_prefix").get<Str>() + ".desc");
    }
  }
  // Two fixed keys and two for each of six prefixed entries make 14. The count keeps the test from
  // passing on a list that was left almost empty, and must change when the file gains or loses a
  // prefixed entry.
  EXPECT_EQ(keys.size(), 14u);
  for (const Str locale : {"locales/RU (Tolvik).json", "locales/EN (R.Y.X team).json"}) {
    load_locale(locale);
    for (cr<Str> key : keys)
      EXPECT_TRUE(get_locale_str_with_check(key)) << locale << ": " << key;
  }
}

} // namespace
