// The option scenes: key binding, game options, nickname, language choice and version info.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "devkit/zip-writer.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/font/text-wrap.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/input/text-input.hpp"
#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "engine/timing.hpp"
#include "game/menu/item/table-row.hpp"
#include "game/menu/table-menu.hpp"
#include "game/scene/scene-game-options.hpp"
#include "game/scene/scene-input.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/scene/scene-nickname.hpp"
#include "game/scene/scene-version-info.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/nickname.hpp"
#include "scene-fixture.hpp"
#include "support/log-capture.hpp"
#include "util/priority.hpp"
#include "util/unicode.hpp"

namespace {

using ryx::keycode;

// The nice values that set_priority asked for, one per level set.
std::vector<int> process_nices;

struct Option_scenes_test : Scene_test {
  Option_scenes_test() {
    process_nices.clear();
    priority_calls = {[](int nice) {
                        process_nices.push_back(nice);
                        return true;
                      },
                      [](int) { return true; }};
  }
  Str config_file() const { return dir.path("build/configs/config.json"); }
};

// Key binding

TEST_F(Option_scenes_test, key_items_show_the_bound_keys_in_the_order_of_the_table) {
  const auto scene = std::make_shared<Scene_input>();
  open(scene);
  EXPECT_THAT(
      texts_of(scene->menu()),
      ElementsAre(U"Up -- ↑", U"Down -- ↓", U"Left -- ←", U"Right -- →", U"Shoot -- S",
                  U"Bomb -- X", U"Select -- Enter", U"Back -- ESC", U"Fullscreen -- F11",
                  U"Screenshot -- F2", U"Focus -- Alt", U"Mode -- A", U"Reset", U"Save and exit"));
}

TEST_F(Option_scenes_test, a_key_without_an_entry_has_no_item_and_one_lost_later_reads_error) {
  // The entry is gone before the scene is built, so the menu has 14 - 1 = 13 items and Bomb moves
  // up to index 4.
  std::erase_if(ryx::keys_info, [](cr<Key_info> info) { return info.key == keycode::shoot; });
  const auto scene = std::make_shared<Scene_input>();
  open(scene);
  EXPECT_EQ(scene->menu().items().size(), 13u);
  EXPECT_EQ(texts_of(scene->menu())[4], U"Bomb -- X");

  // The menu already exists here. The item stays, but its text looks the key up again at each
  // reading, so it shows the error.
  std::erase_if(ryx::keys_info, [](cr<Key_info> info) { return info.key == keycode::up; });
  EXPECT_EQ(texts_of(scene->menu())[0], U"Up -- error");
}

TEST_F(Option_scenes_test, enabling_a_key_item_waits_for_the_next_press_of_that_key) {
  const auto scene = std::make_shared<Scene_input>();
  open(scene);
  go_to(scene->menu(), U"Bomb");
  // Right works on a key item as a request to rebind it. The request is left in the two globals
  // checked below, with the action in rebind_keycode.
  press(keycode::right);
  EXPECT_TRUE(ryx::rebind_pending);
  EXPECT_EQ(ryx::rebind_keycode, keycode::bomb);
}

TEST_F(Option_scenes_test, escape_saves_nothing_and_the_two_save_items_write_the_bindings) {
  const json defaults = {{"up", 328},     {"down", 336},      {"left", 331},  {"right", 333},
                         {"shoot", 31},   {"bomb", 45},       {"enable", 28}, {"escape", 1},
                         {"fulscrn", 87}, {"screenshot", 60}, {"focus", 56},  {"mode", 30}};
  for (const Str item : {"", "Reset", "Save and exit"}) {
    ryx::scene_mgr.clear();
    std::filesystem::remove(config_file());
    // Bomb gets the code that mode has by default, and both are expected in the saved file, so two
    // actions may share one key. Binding again in each pass keeps a pass from depending on what
    // the one before saved or reset.
    mapper.bind(keycode::bomb, 30);
    // The scene reads ryx::keys_info and not the mapper, so the list has to be copied over before
    // the scene is built.
    ryx::keys_info = mapper.list();
    const auto scene = std::make_shared<Scene_input>();
    open(scene);
    if (item.empty()) {
      press(keycode::escape);
    } else {
      go_to(scene->menu(), utf8_to_32(item));
      press(keycode::enable);
    }
    EXPECT_THAT(stack(), ElementsAre("below")) << item;
    if (item.empty()) {
      EXPECT_FALSE(std::filesystem::exists(config_file()));
      continue;
    }
    // Reset writes the defaults to the file and leaves at once, so the changed bomb key is
    // expected back at 45. Save and exit keeps the 30.
    json expected = defaults;
    if (item != "Reset")
      expected["bomb"] = 30;
    EXPECT_EQ(json::parse(dir.read("build/configs/config.json")).at("input"), expected) << item;
  }
}

// Game options

TEST_F(Option_scenes_test, game_options_list_their_settings_and_switch_them) {
  const auto scene = std::make_shared<Scene_game_options>();
  open(scene);
  EXPECT_THAT(texts_of(scene->menu()), ElementsAre(U"Nickname", U"Random palette after death : off",
                                                   U"Choose the collider automatically : on",
                                                   U"Process priority : normal", U"Exit"));
  go_to(scene->menu(), U"Random palette");
  press(keycode::enable);
  EXPECT_TRUE(ryx::rnd_pal_after_death);
  press(keycode::down);
  // Left switches a two-state item just as the enable key does.
  press(keycode::left);
  EXPECT_FALSE(ryx::collider_autoopt);
  // Building and updating the menu must not apply a priority by itself; a step on that item does.
  EXPECT_TRUE(process_nices.empty());

  go_to(scene->menu(), U"Nickname");
  press(keycode::enable);
  EXPECT_THAT(stack(), ElementsAre("below", "game options", "nickname"));
}

TEST_F(Option_scenes_test,
       priority_starts_on_the_setting_of_the_first_update_and_applies_every_step) {
  ryx::priority = 0;
  const auto scene = std::make_shared<Scene_game_options>();
  // With 0 the item would read low and with 2 it reads high, so the check below tells whether the
  // start level was taken at the building or at the first update.
  ryx::priority = 2; // changed after the menu was built
  open(scene);
  go_to(scene->menu(), U"Process priority");
  EXPECT_EQ(current_text(scene->menu()), U"Process priority : high");
  EXPECT_EQ(scene->menu().items()[3]->get_description(),
            U"The game gets the processor before other programs. The system may need a "
            U"permission");

  // The levels run from 0, low, to 3, realtime, and wrap at both ends: high, realtime, low, and
  // with Left back to realtime. Each step sets the process priority at once, without waiting for
  // the scene to close.
  press(keycode::right);
  press(keycode::right);
  EXPECT_EQ(current_text(scene->menu()), U"Process priority : low");
  EXPECT_EQ(ryx::priority, 0);
  press(keycode::left);
  EXPECT_EQ(ryx::priority, 3);
  EXPECT_THAT(process_nices, ElementsAre(-15, 5, -15)); // realtime, low, realtime
}

// Nickname

TEST_F(Option_scenes_test, nickname_entry_starts_with_the_nickname_and_enter_keeps_the_text) {
  ryx::nickname = U"Ace";
  open(std::make_shared<Scene_nickname>());
  EXPECT_EQ(ryx::text_input.buffer, U"Ace");
  EXPECT_EQ(ryx::text_input.cursor, 3);
  EXPECT_TRUE(ryx::text_input.enabled);
  // Text goes in at the cursor, which starts behind the last letter, so the result is Acer! and
  // nothing is overwritten.
  ryx::text_input.insert(U"r!");
  press(keycode::enable);
  EXPECT_EQ(ryx::nickname, U"Acer!");
  EXPECT_FALSE(ryx::text_input.enabled);
  EXPECT_THAT(stack(), ElementsAre("below"));
}

TEST_F(Option_scenes_test, escape_keeps_the_old_nickname_and_an_empty_text_empties_it) {
  ryx::nickname = U"Ace";
  open(std::make_shared<Scene_nickname>());
  ryx::text_input.insert(U"xyz");
  press(keycode::escape);
  EXPECT_EQ(ryx::nickname, U"Ace");
  EXPECT_FALSE(ryx::text_input.enabled);

  // Opening the scene loads the stored nickname into the buffer again, so the abandoned xyz is
  // gone and clear removes Ace. An empty nickname is accepted as it is.
  open(std::make_shared<Scene_nickname>());
  ryx::text_input.clear();
  press(keycode::enable);
  EXPECT_EQ(ryx::nickname, U"");
}

TEST_F(Option_scenes_test, nickname_erasing_and_cursor_moves) {
  struct Case {
    utf32 text;
    int cursor;
    int held_ticks; // the delete key down so long, then up
    utf32 left;
    int cursor_after;
  };
  // Delete removes the character before the cursor, or the one after it when the cursor is at 0. A
  // held key acts in tick 1, again in tick 120 and then every 6 ticks. In the last case, ticks 1,
  // 120, 126 and 132 remove four characters, d to a, and the cursor goes from 4 to 0.
  const Case cases[]{
      {U"abc", 3, 1, U"ab", 2},
      {U"abc", 0, 1, U"bc", 0},
      {U"", 0, 1, U"", 0},
      {U"abcdefgh", 8, 119, U"abcdefg", 7},
      {U"abcdefgh", 8, 120, U"abcdef", 6},
      {U"abcdefgh", 8, 125, U"abcdef", 6},
      {U"abcdefgh", 8, 126, U"abcde", 5},
      {U"abcdefgh", 4, 132, U"efgh", 0},
  };
  for (const Case& c : cases) {
    open(std::make_shared<Scene_nickname>());
    // The buffer is set after opening because opening fills it with the nickname.
    ryx::text_input.buffer = c.text;
    ryx::text_input.cursor = c.cursor;
    for (int tick = 0; tick < c.held_ticks; ++tick)
      tick_with({keycode::text_delete});
    // The key has to be seen released, or the next case would begin with a key already held and
    // not with a fresh press.
    tick_with({});
    EXPECT_EQ(ryx::text_input.buffer, c.left) << c.held_ticks;
    EXPECT_EQ(ryx::text_input.cursor, c.cursor_after) << c.held_ticks;
    ryx::scene_mgr.clear();
  }

  open(std::make_shared<Scene_nickname>());
  // The cursor stops at both ends: Left at 0 changes nothing, and the third Right stays at 2, the
  // length of the text.
  ryx::text_input = {U"ab", 0, true};
  press(keycode::left);
  EXPECT_EQ(ryx::text_input.cursor, 0);
  press(keycode::right);
  press(keycode::right);
  press(keycode::right);
  EXPECT_EQ(ryx::text_input.cursor, 2);
}

TEST_F(Option_scenes_test, the_nickname_screen_blinks_its_end_mark_and_names_the_enable_key) {
  ryx::nickname = U"Ace";
  const auto scene = std::make_shared<Scene_nickname>();
  open(scene);
  ryx::text_input.cursor = 1; // the mark stands after the whole text all the same
  for (const std::uint32_t frame : {20u, 21u, 39u, 40u}) {
    graphic::frame_count = frame;
    // The mark shows in frames 21 to 39 of every 40, so the four frames chosen lie on both sides
    // of each change.
    const utf32 mark = frame % 40 > 20 ? U"<" : U"";
    Image expected(512, 384, Pal8::black);
    // The text area starts at x = 25 and is 487 wide, so it ends at the right edge of the 512
    // pixel frame.
    draw_text_wrapped(expected,
                      U"Enter your nickname: Ace" + mark +
                          U"\nPress <Enter> to save and exit\nCtrl+V pastes text, Ctrl+C erases "
                          U"everything",
                      *graphic::font, Rect(0, 0, 487, 384), Veci(25, 122));
    EXPECT_TRUE(frame_of(*scene).pixels == expected.pixels) << frame;
  }
}

// Language choice

File text_file(cr<Str> path, cr<Str> text) { return {Bytes(text.begin(), text.end()), path}; }

// The smallest translation these tests need: the name and author fill a row of the list, and the
// error text tells afterwards which translation is loaded.
Str locale_text(cr<Str> name, cr<Str> author, cr<Str> error_text) {
  return json{{"info", {{"name", name}, {"author", author}}}, {"common", {{"error", error_text}}}}
      .dump();
}

struct Locale_select_test : Option_scenes_test {
  // An archive of translations, good and bad, with the default one among them.
  Locale_select_test() {
    // Read before the new archive is opened and then packed into it unchanged. It is one of the
    // listed rows and also what a failed load falls back to.
    const File russian = load_res(ryx::default_locale_path);
    // The order of the entries matters, since the rows follow it and the tests count key presses
    // to reach one. Bad name, no author and broken fail while being listed. Bad text has a proper
    // info part, so it is listed and fails later, when it is loaded. The folder entry, the file
    // under old/ and the one outside locales/ must not appear.
    write_zip(dir.path("build/resources.zip"),
              {text_file("locales/", ""),
               text_file("locales/Zulu.json", locale_text("Zulu", "Z. Author", "Zulu error")),
               text_file("locales/bad name.json", R"({"info": {"name": 5, "author": "x"}})"),
               text_file("locales/no author.json", R"({"info": {"name": "x"}})"),
               text_file("locales/broken.json", "{"),
               text_file("locales/Alpha.json", locale_text("Альфа", "A. Author", "Alpha error")),
               text_file("locales/bad text.json",
                         R"({"info": {"name": "Bad", "author": "b"}, "common": {"error": 5}})"),
               text_file("old/locales/Beta.json", locale_text("Beta", "B", "Beta error")),
               text_file("readme.json", locale_text("Readme", "R", "Readme error")),
               {russian.data, ryx::default_locale_path}});
    init_archive();
  }

  // Calls each cell's function to get the text it shows at this moment. An item that is not a
  // table row makes the cast throw, which fails the test.
  static std::vector<std::vector<utf32>> rows_of(cr<Menu> menu) {
    std::vector<std::vector<utf32>> rows;
    for (cr<Shared<Menu_item>> item : menu.items()) {
      std::vector<utf32> cells;
      for (cr<std::function<utf32()>> cell : dynamic_cast<Menu_item_table_row&>(*item).cells())
        cells.push_back(cell());
      rows.push_back(cells);
    }
    return rows;
  }
};

TEST_F(Locale_select_test, lists_translations_in_listing_order_and_skips_unreadable_ones) {
  const Log_capture log;
  const auto scene = std::make_shared<Scene_locale_select>();
  open(scene);
  using Row = std::vector<utf32>;
  EXPECT_THAT(rows_of(scene->menu()),
              ElementsAre(Row{U"Zulu", U"Z. Author"}, Row{U"Альфа", U"A. Author"},
                          Row{U"Bad", U"b"}, Row{U"Русский", U"Tolvik"}));
  for (const Str name : {"bad name", "no author", "broken"})
    EXPECT_EQ(log.count("проблемы при загрузке локализации в \"locales/" + name + ".json\""), 1)
        << name;
  // The total equals the three names above, so the folder entry and the files elsewhere are passed
  // over without a complaint.
  EXPECT_EQ(log.count("проблемы при загрузке"), 3);
}

TEST_F(Locale_select_test, first_start_titles_are_readable_in_any_language) {
  for (const bool first : {true, false}) {
    ryx::first_start = first;
    // The scene is built after first_start is set, and the columns can be read without opening it.
    const Scene_locale_select scene;
    const auto& columns = dynamic_cast<const Table_menu&>(scene.menu()).columns();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].title, first ? U"Перевод • Translation • 翻訳" : U"Translation");
    EXPECT_EQ(columns[1].title, first ? U"Автор • Author • 著者" : U"Author");
    EXPECT_EQ(columns[0].width, 330u);
    EXPECT_EQ(columns[1].width, 0u);
  }
}

TEST_F(Locale_select_test, a_row_loads_its_translation_and_leaves) {
  const auto scene = std::make_shared<Scene_locale_select>();
  open(scene);
  // Row 0 is Zulu, so one step down reaches Alpha.json, whose row shows a name that differs from
  // its file name.
  press(keycode::down);
  press(keycode::enable);
  EXPECT_EQ(ryx::locale_file, "locales/Alpha.json");
  EXPECT_EQ(get_locale_str("common.error"), U"Alpha error");
  EXPECT_THAT(stack(), ElementsAre("below"));

  // Leaving with escape loads nothing, so the translation chosen before stays.
  open(std::make_shared<Scene_locale_select>());
  press(keycode::escape);
  EXPECT_EQ(ryx::locale_file, "locales/Alpha.json");
}

TEST_F(Locale_select_test, a_listed_translation_that_fails_to_load_leaves_the_default_one) {
  const Log_capture log;
  open(std::make_shared<Scene_locale_select>());
  // Two steps down reach the row named Bad. Its error text is a number, so loading fails, the
  // default translation takes its place, and the scene closes as after a good choice.
  press(keycode::down);
  press(keycode::down);
  press(keycode::enable);
  EXPECT_EQ(ryx::locale_file, ryx::default_locale_path);
  EXPECT_EQ(get_locale_str("common.error"), U"Ошибка");
  EXPECT_THAT(log.text(), HasSubstr("locales/bad text.json"));
  EXPECT_THAT(stack(), ElementsAre("below"));
}

TEST_F(Locale_select_test, without_an_archive_the_translations_on_the_disk_are_listed) {
  // Without an archive the list comes from the resources folder. The path kept in locale_file
  // still starts at locales/, the same form as for a file in the archive.
  ryx::archive.reset();
  dir.write("resources/locales/Disk.json", locale_text("Disk", "D", "Disk error"));
  const auto scene = std::make_shared<Scene_locale_select>();
  open(scene);
  ASSERT_EQ(scene->menu().items().size(), 1u);
  press(keycode::enable);
  EXPECT_EQ(ryx::locale_file, "locales/Disk.json");
  EXPECT_EQ(get_locale_str("common.error"), U"Disk error");
}

// Version info

TEST_F(Option_scenes_test, version_text_names_the_build_and_the_escape_key) {
  // build_preset is left out on purpose: a missing text shows up as _ERR_ with its id and is
  // logged, and the lines after it are still built.
  dir.write("resources/locales/fixture.json", R"({"common": {"author": "A", "exit": "E"},
      "version_info": {"game_ver": "V", "creation_date_time": "D", "for_system": "S"}})");
  load_locale("locales/fixture.json");
  const Log_capture log;
  // With escape moved to another key the last line has to end in Q, which shows that the name
  // comes from the current binding and is not fixed in the text.
  mapper.bind(keycode::escape, 16);
  ryx::keys_info = mapper.list();
  EXPECT_EQ(version_text(),
            U"A : R.Y.X team\n"
            U"V : v0.273.3.0\n"
            U"D : 24.10.2026 @ 15:22\n"
            U"S : Linux @ x64\n"
            U"_ERR_(version_info.build_preset) : stable-x64\n" +
                utf32(60, U'-') + U"\nE : Q");
  EXPECT_THAT(log.text(), HasSubstr("version_info.build_preset"));
}

TEST_F(Option_scenes_test, the_version_screen_leaves_once_on_escape_and_ignores_other_keys) {
  const auto scene = std::make_shared<Scene_version_info>();
  open(scene);
  for (const keycode key : {keycode::enable, keycode::left, keycode::shoot, keycode::up})
    press(key);
  EXPECT_THAT(stack(), ElementsAre("below", "Scene_version_info"));
  Image expected(512, 384, Pal8::black);
  graphic::font->draw(expected, Veci(25, 25), version_text(), blend_past);
  EXPECT_TRUE(frame_of(*scene).pixels == expected.pixels);

  // Escape stays down for ten ticks, but the scene closes once. The ticks after that must not act
  // on the scene below, so it is still there and exits stays 0.
  for (int tick = 0; tick < 10; ++tick)
    tick_with({keycode::escape});
  EXPECT_THAT(stack(), ElementsAre("below"));
  EXPECT_EQ(exits, 0);
}

// All of them

TEST_F(Option_scenes_test, escape_with_a_leaving_key_in_one_tick_closes_only_the_scene) {
  struct Case {
    Str scene;
    utf32 item; // the item Enter runs; empty for a scene that leaves on Enter itself
  };
  // Each pair is a scene and a way to leave it with Enter. Escape leaves too, so one tick holds
  // two reasons to close, and acting on both would also take away the scene below.
  const Case cases[]{{"input", U"Save and exit"},
                     {"input", U"Reset"},
                     {"game options", U"Exit"},
                     {"locale select", U""},
                     {"nickname", U""}};
  for (const Case& c : cases) {
    const Shared<Scene> scene = make_scene(c.scene);
    open(scene);
    if (!c.item.empty()) {
      const Menu& menu = c.scene == "input" ? dynamic_cast<Scene_input&>(*scene).menu()
                                            : dynamic_cast<Scene_game_options&>(*scene).menu();
      go_to(menu, c.item);
    }
    tick_with({keycode::escape, keycode::enable});
    // One more tick without keys gives a second closing the chance to show before the stack is
    // checked.
    idle(1);
    EXPECT_THAT(stack(), ElementsAre("below")) << c.scene;
    EXPECT_EQ(exits, 0) << c.scene;
    ryx::scene_mgr.clear();
  }
}

TEST_F(Option_scenes_test, every_text_is_in_both_translations) {
  expect_every_text_found([] {
    // The scenes are built, opened and drawn inside the callback, so a text looked up at any of
    // these stages is covered, not just those read while building. Clearing the stack keeps one
    // scene from lying under the next.
    for (const Str name :
         {"input", "game options", "nickname", "locale select", "Scene_version_info"}) {
      const Shared<Scene> scene = make_scene(name);
      open(scene);
      frame_of(*scene);
      ryx::scene_mgr.clear();
    }
  });
}

} // namespace
