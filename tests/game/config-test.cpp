/*
 * Runs load_config, save_config and load_nickname on real files below a Game_dir and checks what
 * comes out: the ryx and graphic globals, the log text, the thrown messages and the saved bytes.
 * Most tests write a config, load it, save it and look at the file again. State passes through
 * those globals and through hooks such as ryx::bind_key, so order matters: a load before
 * install_window_hooks() acts as the first load of a start-up, one after it as the second. A save
 * writes only after a load that succeeded; otherwise the file stays as it is.
 */
#include "game/util/config.hpp"

#include <nlohmann/json.hpp>

#include "engine/config-document.hpp"
#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/input/key-mapper.hpp"
#include "engine/locale.hpp"
#include "engine/paths.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/nickname.hpp"
#include "game/util/own-files.hpp"
#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"
#include "util/file/path.hpp"
#include "util/log.hpp"
#include "util/priority.hpp"

namespace {

// Paths here start at the root of the Game_dir, while paths inside the config are relative to
// build/bin. That is why error messages show this same file as build/bin/./../configs/config.json.
const Str config_file = "build/configs/config.json";
const Str nickname_file = "build/configs/nickname.dat";

// What a first run writes, with the key mapper's default bindings.
const Str default_config = R"({
  "debug": {
    "empty_level_first": false,
    "start_script": ""
  },
  "enable_replay": true,
  "first_start": true,
  "game": {
    "autoswith_bgp": true,
    "collider_autoopt": true,
    "hud": "asci",
    "locale": "locales/RU (Tolvik).json",
    "menu_bgp": "",
    "priority": 1,
    "rnd_pal_after_death": false
  },
  "graphic": {
    "auto_frame_skip": true,
    "blink_particles": true,
    "blur_mode": 0,
    "canvas_size": [
      512,
      384
    ],
    "draw_border": true,
    "enable_motion_interp": true,
    "epge": {
      "epge_count": 0
    },
    "frame_skip": 3,
    "fullscren": false,
    "gamma": 1.0,
    "heat_distort_mode": 0,
    "light_quality": 2,
    "max_motion_blur_quality_reduct": 16.0,
    "motion_blur_mode": 0,
    "motion_blur_quality_mul": 1.0,
    "palette": "",
    "resize_mode": 0,
    "show_fps": false,
    "show_mouse_cursour": false,
    "start_focused": false,
    "sync": {
      "autoopt_timeout_max": 2.5,
      "cpu_safe": false,
      "disable_frame_limit": false,
      "target_fps": 60,
      "vsync": false,
      "wait_frame": true
    },
    "test_image_path": "graphic/images/misc/test images/cube.png"
  },
  "input": {
    "bomb": 45,
    "down": 336,
    "enable": 28,
    "escape": 1,
    "focus": 56,
    "fulscrn": 87,
    "left": 331,
    "mode": 30,
    "right": 333,
    "screenshot": 60,
    "shoot": 31,
    "up": 328
  },
  "log": {
    "file_name": "./../log.txt",
    "streams": {
      "debug": false,
      "error": true,
      "info": true,
      "terminal": true,
      "warning": true
    }
  },
  "need_tutorial": true,
  "path": {
    "os_resources_dir": "./../../resources/",
    "replays_dir": "./../replays/",
    "resources": "./../resources.zip",
    "screenshots": "./../screenshots/"
  }
})";

// Logged once for a section that is absent or empty, not once per key: an empty "graphic.sync"
// counts just like an absent "input". The tests count it to pin which sections warn.
const Str empty_node_warning = "не удалось загрузить конфиг. Будут загружены значения по умолчанию";

// googletest builds a new fixture object for every test, so the mapper starts out with the default
// bindings each time. The settings themselves are globals outside this object.
struct Config_test : testing::Test {
  Game_dir dir;
  Key_mapper mapper; // what the window's key mapper would hold

  // ryx::keys_info has to be filled even for tests without window hooks, because a save that finds
  // it empty keeps the stored "input" section instead of writing the bindings.
  Config_test() {
    ryx::default_key_bindings(mapper);
    ryx::keys_info = mapper.list();
  }
  // The second load of a start-up: the window and its hooks are there.
  void install_window_hooks() {
    // keys_info holds what list() gave when it was last assigned, so it is taken again after every
    // bind; otherwise lookups and saves would go on with the old scancode. The lambda captures
    // this, so the hook must not be called once the fixture is gone.
    ryx::bind_key = [this](ryx::keycode key, int scancode) {
      mapper.bind(key, scancode);
      ryx::keys_info = mapper.list();
    };
    // The clamp lets a test see that the value went through the hook: 7 in the file becomes 3.0,
    // while 2.5 passes unchanged.
    ryx::set_gamma = [](double gamma) { graphic::gamma = std::clamp(gamma, 0.025, 3.0); };
    // Records the name without opening an archive, so a palette that does not exist can be used in
    // a test.
    ryx::init_palette_from_archive = [](cr<Str> name) { graphic::palette_file = name; };
    ryx::set_vsync = [](bool) {};
  }

  // An exception from load_config() leaves this helper before the save, so it suits only texts
  // that load. Tests of failing files call the steps one by one.
  Str load_and_save(cr<Str> text) {
    dir.write(config_file, text);
    load_config();
    save_config();
    return dir.read(config_file);
  }
};

// Two stages are checked: the load creates a bare "{}" and the folders, and the save afterwards
// fills in the keys. With the hooks in place, gamma, palette and bindings are written from the
// game's settings, not carried over from the file.
TEST_F(Config_test, a_first_run_creates_the_file_and_writes_every_key_back) {
  install_window_hooks(); // the load whose settings the game saves at its end
  {
    const Log_capture log;
    load_config();
    EXPECT_EQ(log.count(empty_node_warning), 4);
    EXPECT_EQ(log.count("не удалось загрузить файл с никнеймом игрока. Ник будет пустым"), 1);
    // A locale that cannot be loaded is logged and the load goes on; its name is still written by
    // the save below.
    EXPECT_EQ(log.count("не удалось загрузить файл локализации \"locales/RU (Tolvik).json\""), 1);
  }
  EXPECT_EQ(dir.read(config_file), "{}\n");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("build/screenshots")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("build/replays")));
  EXPECT_TRUE(ryx::first_start);
  EXPECT_EQ(graphic::target_fps, 60);
  save_config();
  // Compared as text, so the two-space indent, the sorted keys and the missing newline at the end
  // are part of the expectation. A new setting has to be added to default_config at its
  // alphabetical place.
  EXPECT_EQ(dir.read(config_file), default_config);
  // The nickname is empty after a first run, and an empty nickname is not written.
  EXPECT_FALSE(std::filesystem::exists(dir.path(nickname_file)));
}

// Starts from the defaults and changes nearly every value, so that a key which is read but not
// written, or the reverse, shows up as a difference in the text. Keys left alone here, such as
// gamma and palette, have tests of their own below.
TEST_F(Config_test, every_value_is_read_and_written_back_as_it_was) {
  nlohmann::json changed = nlohmann::json::parse(default_config);
  changed["first_start"] = false;
  changed["enable_replay"] = false;
  changed["debug"] = {{"empty_level_first", true}, {"start_script", "go.txt"}};
  // The priority stays at 1 on purpose: any other accepted value would be applied to the process
  // that runs the tests.
  changed["game"] = {{"autoswith_bgp", false},      {"collider_autoopt", false}, {"hud", "HEX"},
                     {"locale", "locales/EN.json"}, {"menu_bgp", "stars"},       {"priority", 1},
                     {"rnd_pal_after_death", true}};
  changed["path"] = {{"os_resources_dir", "./res/"},
                     {"replays_dir", "./../rp/"},
                     {"resources", "./r.zip"},
                     {"screenshots", "./../shots/"}};
  // A reference into changed, so the edits below land in the document itself. The variable hides
  // the namespace of the same name, yet graphic::width further down still compiles, because lookup
  // of a name before :: ignores variables.
  auto& graphic = changed["graphic"];
  // update() overwrites the listed keys and leaves the rest, here palette, gamma and epge. The
  // fractions 8.5 and 0.25 are exact in binary, so they come back as the same text even if a float
  // holds them; 0.1 might not.
  graphic.update({{"auto_frame_skip", false},
                  {"blink_particles", false},
                  {"blur_mode", 2},
                  {"canvas_size", {640, 480}},
                  {"draw_border", false},
                  {"enable_motion_interp", false},
                  {"frame_skip", 1},
                  {"fullscren", true},
                  {"heat_distort_mode", 1},
                  {"light_quality", 3},
                  {"max_motion_blur_quality_reduct", 8.5},
                  {"motion_blur_mode", 1},
                  {"motion_blur_quality_mul", 0.25},
                  {"resize_mode", 3},
                  {"show_fps", true},
                  {"show_mouse_cursour", true},
                  {"start_focused", true},
                  {"test_image_path", "a.png"}});
  // Assignment replaces the whole section, so all six keys must be listed. vsync has to be false
  // here: with disable_frame_limit on, a load turns vsync off, and a true would not come back as
  // true.
  graphic["sync"] = {
      {"autoopt_timeout_max", 1.5}, {"cpu_safe", true}, {"disable_frame_limit", true},
      {"target_fps", 144},          {"vsync", false},   {"wait_frame", false}};
  changed["log"] = {{"file_name", "./../other log.txt"},
                    {"streams",
                     {{"debug", true},
                      {"error", false},
                      {"info", false},
                      {"terminal", false},
                      {"warning", false}}}};
  // These two swap their default codes (bomb 45, mode 30), so while the load binds them one after
  // the other, both actions can briefly want the same scancode. The round trip shows that both end
  // up as the file says.
  changed["input"]["bomb"] = 30;
  changed["input"]["mode"] = 45;

  const Str text = changed.dump(2);
  // The changed os_resources_dir is "./res/", which seen from build/bin is build/bin/res, so the
  // locale file goes there for the load to find it.
  dir.write("build/bin/res/locales/EN.json", R"({"common": {"error": "Error"}})");
  install_window_hooks();
  EXPECT_EQ(load_and_save(text), text);
  EXPECT_EQ(graphic::width, 640);
  // Enumerations are stored as numbers: the 3 in "light_quality" is Light_quality::high, and the 3
  // in "resize_mode" is Resize_mode::FULL.
  EXPECT_EQ(graphic::light_quality, Light_quality::high);
  EXPECT_EQ(graphic::resize_mode, Resize_mode::FULL);
  EXPECT_EQ(graphic::motion_blur_quality_mul, 0.25f);
  EXPECT_EQ(ryx::path::screenshots, "./../shots/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("build/shots")));
  // Scancode 30 is the A key, so the name shows that the new code reached keys_info through the
  // hook.
  EXPECT_EQ(find_key_info(ryx::keycode::bomb)->name, U"A");
  // The file is there although all the streams but "debug" are switched off above.
  EXPECT_TRUE(std::filesystem::exists(dir.path("build/other log.txt")));
}

TEST_F(Config_test, missing_keys_keep_their_settings_and_unknown_keys_survive) {
  // Set before the load and absent from the file, so the save must still write true. first_start
  // on the next line is the exception: it is set to false, yet the expected document keeps the
  // default true.
  graphic::show_fps = true;
  ryx::first_start = false;
  install_window_hooks();
  const Log_capture log;
  const Str saved = load_and_save(
      R"({"graphic": {"sync": {}, "mine": [1]}, "game": {"hud": "HEX", "unknown": 5}, "x": null})");
  EXPECT_EQ(log.count(empty_node_warning), 2); // graphic.sync and input, not graphic
  // Starting from the defaults means that every section the input lacks, such as "path" and
  // "debug", must be filled in completely. Both sides are compared as parsed JSON, so layout plays
  // no part.
  nlohmann::json expected = nlohmann::json::parse(default_config);
  expected["graphic"]["show_fps"] = true;
  expected["graphic"]["mine"] = {1};
  expected["game"]["hud"] = "HEX";
  expected["game"]["unknown"] = 5;
  expected["x"] = nullptr;
  expected["log"]["streams"]["debug"] = true; // the capture turned it on
  EXPECT_EQ(nlohmann::json::parse(saved), expected);
}

TEST_F(Config_test, the_second_load_applies_palette_gamma_vsync_and_bindings) {
  // "bomb": "x" has the wrong type and would fail a load that reads bindings. It passes here
  // because this load does not look into "input"; the second file below leaves it out.
  dir.write(config_file, R"({"graphic": {"palette": "p.png", "gamma": 7,
                           "sync": {"vsync": true, "disable_frame_limit": true}},
                           "input": {"shoot": 44, "bomb": "x"}})");
  load_config(); // the first load has no key mapper, so it leaves "input" alone
  EXPECT_EQ(graphic::palette_file, ""); // dropped: the first load has no window
  EXPECT_EQ(graphic::gamma, 1.0);

  install_window_hooks();
  std::vector<bool> swap_intervals;
  // Must come after install_window_hooks(), which would put the empty hook back. The recorded
  // calls show the order within a load: vsync is switched on as the file says, then off again
  // because disable_frame_limit is set.
  ryx::set_vsync = [&](bool on) { swap_intervals.push_back(on); };
  // Bound directly, not through a file, so that a load which reset missing keys to the default 328
  // would be noticed.
  mapper.bind(ryx::keycode::up, 17);
  ryx::keys_info = mapper.list();
  dir.write(config_file, R"({"graphic": {"palette": "p.png", "gamma": 7,
                           "sync": {"vsync": true, "disable_frame_limit": true}},
                           "input": {"shoot": 44}})");
  load_config();
  EXPECT_EQ(graphic::palette_file, "p.png");
  EXPECT_EQ(graphic::gamma, 3.0);
  EXPECT_THAT(swap_intervals, ElementsAre(true, false));
  EXPECT_FALSE(graphic::vsync);
  EXPECT_EQ(get_scancode(ryx::keycode::shoot), 44);
  EXPECT_EQ(get_scancode(ryx::keycode::up), 17); // a missing key keeps its binding
}

TEST_F(Config_test, a_save_before_the_key_mapper_exists_keeps_the_stored_bindings) {
  ryx::keys_info.clear(); // the window failed to open
  EXPECT_EQ(nlohmann::json::parse(load_and_save(R"({"input": {"bomb": 30, "up": 17}})"))["input"],
            nlohmann::json::parse(R"({"bomb": 30, "up": 17})"));
  // Indexing a missing key would give null, so this also shows that the saved file does contain
  // "input", as an empty object.
  EXPECT_EQ(nlohmann::json::parse(load_and_save("{}"))["input"], nlohmann::json::object());
}

// The start-up failed between the two loads (the window opened, the locale did not load): what the
// first load could not apply is saved as the file holds it.
TEST_F(Config_test, a_save_after_the_first_load_alone_keeps_what_it_could_not_apply) {
  // The shoot code is far out of range, yet it must survive: a load that does not apply the
  // bindings does not judge them either.
  const Str text = R"({"game": {"locale": "locales/EN.json"},
      "graphic": {"palette": "graphic/images/palettes/cold.png", "gamma": 2.5},
      "input": {"up": 17, "shoot": 1000000000}})";
  dir.write(config_file, text);
  load_config();
  EXPECT_EQ(ryx::locale_file, "locales/EN.json"); // it could not be loaded, and stays chosen
  // The hooks and another palette arrive after the load. The save must go by what the last load
  // could apply, not by whether the hooks exist now, or it would overwrite the player's palette
  // with the default one.
  install_window_hooks();
  graphic::palette_file = graphic::default_palette_file;
  save_config();
  const auto saved = nlohmann::json::parse(dir.read(config_file));
  const auto original = nlohmann::json::parse(text);
  EXPECT_EQ(saved["game"]["locale"], original["game"]["locale"]);
  EXPECT_EQ(saved["graphic"]["palette"], original["graphic"]["palette"]);
  EXPECT_EQ(saved["graphic"]["gamma"], original["graphic"]["gamma"]);
  EXPECT_EQ(saved["input"], original["input"]);
  EXPECT_EQ(saved["graphic"]["frame_skip"], 3); // the rest as the load took it

  // Reads back the file saved just above. From here on the gamma in the file comes from
  // graphic::gamma, and 2.5 lies inside the hook's limits, so it is unchanged.
  load_config(); // with the window: now every setting is the game's
  save_config();
  EXPECT_EQ(nlohmann::json::parse(dir.read(config_file))["graphic"]["gamma"], 2.5);
}

// A missing key usually leaves its setting alone, but first_start falls back to true: the false
// from the first file does not outlast a load of "{}".
TEST_F(Config_test, a_reload_without_first_start_starts_again) {
  dir.write(config_file, R"({"first_start": false})");
  load_config();
  EXPECT_FALSE(ryx::first_start);
  dir.write(config_file, "{}");
  load_config();
  EXPECT_TRUE(ryx::first_start);
}

TEST_F(Config_test, only_a_priority_other_than_normal_is_applied) {
  // Static so that the lambda below can reach it without a capture; cleared because a static would
  // keep its values if the test ran again in the same process.
  static std::vector<int> nice_values;
  nice_values.clear();
  priority_calls.set_process_nice = [](int nice) {
    nice_values.push_back(nice);
    return true;
  };
  // Replaced as well, so that the load with priority 0 does not change the threads of the test
  // process.
  priority_calls.set_thread_nice = [](int) { return true; };
  dir.write(config_file, R"({"game": {"priority": 1}})");
  load_config();
  EXPECT_THAT(nice_values, IsEmpty());
  dir.write(config_file, R"({"game": {"priority": 0}})");
  load_config();
  EXPECT_THAT(nice_values, Not(IsEmpty()));
  // An in-between case: 4 fits the type but is no known priority, and the load throws. A number
  // far outside the range, such as 1e300, is only warned about and replaced by the default.
  dir.write(config_file, R"({"game": {"priority": 4}})");
  EXPECT_THAT(error_of([] { load_config(); }), Not(Str("(nothing thrown)")));
}

TEST_F(Config_test, values_of_the_wrong_type_fail_naming_the_file_and_the_key) {
  // Each row is the file's text, the key the message must name and the reason. When a whole
  // section has the wrong type, the key named is the first one read from it: "graphic": 5 is
  // reported at graphic.canvas_size. Reading keys in another order would therefore change these
  // rows. A null section or value is an error too, not a missing key.
  const std::tuple<Str, Str, Str> cases[]{
      {"[1]", "first_start", "cannot use value() with array"},
      {R"({"graphic": 5})", "graphic.canvas_size", "cannot use value() with number"},
      {R"({"game": null})", "game.rnd_pal_after_death", "cannot use value() with null"},
      {R"({"graphic": {"fullscren": "yes"}})", "graphic.fullscren",
       "type must be boolean, but is string"},
      {R"({"graphic": {"frame_skip": "3"}})", "graphic.frame_skip",
       "type must be number, but is string"},
      {R"({"graphic": {"frame_skip": true}})", "graphic.frame_skip",
       "type must be number, but is boolean"},
      {R"({"graphic": {"resize_mode": [1]}})", "graphic.resize_mode",
       "type must be number, but is array"},
      {R"({"path": {"screenshots": 1}})", "path.screenshots", "type must be string, but is number"},
      {R"({"graphic": {"canvas_size": 640}})", "graphic.canvas_size",
       "type must be array, but is number"},
      {R"({"graphic": {"canvas_size": [640, "480"]}})", "graphic.canvas_size",
       "type must be number, but is string"},
      {R"({"graphic": {"canvas_size": [640]}})", "graphic.canvas_size",
       "an array of two numbers is needed, it has 1"},
      {R"({"graphic": {"canvas_size": []}})", "graphic.canvas_size",
       "an array of two numbers is needed, it has 0"},
      {R"({"graphic": {"sync": {"target_fps": null}}})", "graphic.sync.target_fps",
       "type must be number, but is null"},
  };
  for (const auto& [text, key, reason] : cases) {
    dir.write(config_file, text);
    const Str message = error_of([] { load_config(); });
    EXPECT_TRUE(
        has_in_order(message, {"bad value in \"" + dir.path("build/bin/./../configs/config.json"),
                               "at \"" + key + "\": ", reason}))
        << text;
    save_config(); // the file stays as the player wrote it
    EXPECT_EQ(dir.read(config_file), text);
  }
  // Two numbers are the minimum, not the exact length: a third is ignored on load and dropped by
  // the save.
  dir.write(config_file, R"({"graphic": {"canvas_size": [640, 480, 7]}})");
  load_config();
  save_config();
  EXPECT_EQ(nlohmann::json::parse(dir.read(config_file))["graphic"]["canvas_size"],
            nlohmann::json({640, 480}));
}

TEST_F(Config_test, a_folder_that_cannot_be_made_fails_naming_the_key_and_the_path) {
  const std::tuple<Str, Str, Str> cases[]{
      {"config/fuzz-crash2-min.json", "path.replays_dir", "~./.e/"}, // read after screenshots
      {"config/fuzz-crash-min.json", "path.screenshots", "/.../s/"},
      {"config/screenshots-unmakeable.json", "path.screenshots", "/proc/nope/"},
  };
  for (const auto& [fixture, key, folder] : cases) {
    const Str text = bad_input_text(fixture);
    dir.write(config_file, text);
    // The configured text is appended to build/bin in the message even when it starts with a
    // slash, so "/proc/nope/" appears after the build/bin path.
    EXPECT_TRUE(has_in_order(error_of([] { load_config(); }),
                             {"at \"" + key + "\": cannot make the directory \"" +
                                  dir.path("build/bin/") + folder + "\": ",
                              "No such file or directory"}))
        << fixture;
    save_config();
    EXPECT_EQ(dir.read(config_file), text);
  }
  // The directory has to go before a plain file can take its name. The message then names just the
  // folder, since no key of the config is to blame.
  std::filesystem::remove_all(dir.path("build/configs"));
  dir.write("build/configs", ""); // a file where the folder goes
  EXPECT_THAT(
      error_of([] { load_config(); }),
      HasSubstr("cannot make the directory \"" + dir.path("build/bin/./../configs/") + "\""));
}

// Numbers that the setting cannot hold, or sizes no canvas has, are warned about and replaced by
// the default, which is saved back like a missing key's.
TEST_F(Config_test, numbers_out_of_range_keep_the_default_with_a_warning) {
  // The last column is text that the saved file must contain, indentation included. 4294967296 is
  // 2^32: cut to 32 bits it would become 0, so the range must be checked before the value is
  // narrowed. The same holds for the priority -9223372036854775808. For canvas_size one bad number
  // replaces the pair, so [0, 384] becomes 512 by 384.
  const std::tuple<Str, Str, Str> cases[]{
      {R"({"graphic": {"resize_mode": 1e300}})", "graphic.resize_mode", "\"resize_mode\": 0"},
      {R"({"graphic": {"frame_skip": -1e300}})", "graphic.frame_skip", "\"frame_skip\": 3"},
      {R"({"graphic": {"frame_skip": 4294967296}})", "graphic.frame_skip", "\"frame_skip\": 3"},
      {R"({"graphic": {"frame_skip": 31}})", "graphic.frame_skip", "\"frame_skip\": 3"},
      {R"({"graphic": {"frame_skip": -1}})", "graphic.frame_skip", "\"frame_skip\": 3"},
      {R"({"graphic": {"motion_blur_quality_mul": 1e300}})", "graphic.motion_blur_quality_mul",
       "\"motion_blur_quality_mul\": 1.0"},
      {R"({"graphic": {"sync": {"target_fps": 1e300}}})", "graphic.sync.target_fps",
       "\"target_fps\": 60"},
      {R"({"game": {"priority": 1e300}})", "game.priority", "\"priority\": 1"},
      {R"({"game": {"priority": -9223372036854775808}})", "game.priority", "\"priority\": 1"},
      {R"({"graphic": {"canvas_size": [1e10, 100]}})", "graphic.canvas_size",
       "\"canvas_size\": [\n      512,\n      384\n    ]"},
      {R"({"graphic": {"canvas_size": [100000, 100000]}})", "graphic.canvas_size",
       "\"canvas_size\": [\n      512,\n      384\n    ]"},
      {R"({"graphic": {"canvas_size": [-640, -480]}})", "graphic.canvas_size",
       "\"canvas_size\": [\n      512,\n      384\n    ]"},
      {R"({"graphic": {"canvas_size": [0, 384]}})", "graphic.canvas_size",
       "\"canvas_size\": [\n      512,\n      384\n    ]"},
      {R"({"graphic": {"canvas_size": [1024, 720]}})", "graphic.canvas_size",
       "\"canvas_size\": [\n      512,\n      384\n    ]"},
  };
  for (const auto& [text, key, saved] : cases) {
    dir.write(config_file, text);
    const Log_capture log;
    load_config();
    EXPECT_TRUE(has_in_order(log.text(), {"Warning | ", "config: \"" + key + "\" = "})) << text;
    save_config();
    EXPECT_THAT(dir.read(config_file), HasSubstr(saved)) << text;
  }
  // The accepted side of the limit: 1023 by 720 passes where 1024 by 720 above did not. A fraction
  // is cut, not rounded, so 2.9 gives 2.
  dir.write(config_file, R"({"graphic": {"canvas_size": [1023, 720], "frame_skip": 2.9}})");
  load_config();
  EXPECT_EQ(graphic::width, 1023);
  EXPECT_EQ(graphic::frame_skip, 2);
}

// Both were accepted and saved back.
TEST_F(Config_test, frame_skip_and_key_codes_past_what_the_menus_offer_take_the_default) {
  install_window_hooks();
  const std::tuple<Str, int> fixtures[]{{"config/frame-skip-max.json", 3}, // the default
                                        {"config/key-up-1e9.json", 0}};    // as the file says
  for (const auto& [fixture, frame_skip] : fixtures) {
    dir.write(config_file, bad_input_text(fixture));
    const Log_capture log;
    load_config();
    // Exactly one warning for each fixture, so the other values in it must be in range.
    EXPECT_EQ(log.count("is out of range; the default is used"), 1) << fixture;
    save_config();
    const auto saved = nlohmann::json::parse(dir.read(config_file));
    EXPECT_EQ(saved["graphic"]["frame_skip"], frame_skip) << fixture;
    EXPECT_EQ(saved["input"]["up"], 328) << fixture; // the default binding
  }
  // Pairs of the code in the file and the binding expected after the load. The rounds share one
  // mapper, so their order matters: 0 is refused and 328 stays, 1 and 767 are the accepted ends,
  // then 768 and -5 are refused and leave the 767 of the earlier round.
  const std::pair<int, int> codes[]{{0, 328}, {1, 1}, {767, 767}, {768, 767}, {-5, 767}};
  for (const auto& [code, bound] : codes) {
    dir.write(config_file, nlohmann::json{{"input", {{"up", code}}}}.dump());
    load_config();
    EXPECT_EQ(get_scancode(ryx::keycode::up), bound) << code;
  }
}

TEST_F(Config_test, a_file_that_does_not_parse_names_itself_and_is_left_as_it_was) {
  // This load sets first_start to false so that the check after the failed parse means something:
  // a load that had reset settings before parsing would have left it true.
  dir.write(config_file, R"({"first_start": false})");
  load_config();
  const Str broken = R"({"first_start": fals)";
  dir.write(config_file, broken);
  const Str message = error_of([] { load_config(); });
  EXPECT_THAT(message, StartsWith("error while parsing JSON data from \"" +
                                  dir.path("build/bin/./../configs/config.json") + "\":\n  "));
  EXPECT_FALSE(ryx::first_start);
  save_config();
  EXPECT_EQ(dir.read(config_file), broken);

  // A failed load blocks saving only until the next load that succeeds.
  dir.write(config_file, "{}");
  load_config();
  save_config();
  EXPECT_THAT(dir.read(config_file), HasSubstr("\"first_start\": true"));
}

TEST_F(Config_test, the_effect_list_travels_with_the_file) {
  // An effect named "none" adds nothing to epge_list, so the count is saved as 0, while the EPGE_0
  // entry stays in the file as unknown keys do. The target_fps next to it shows that the rest of
  // "graphic" is still read.
  dir.write(config_file, R"({"graphic": {"epge": {"epge_count": 1, "EPGE_0": {"name": "none"}},
                           "sync": {"target_fps": 75}}})");
  load_config();
  EXPECT_THAT(epge_list, IsEmpty());
  save_config();
  EXPECT_EQ(nlohmann::json::parse(dir.read(config_file))["graphic"]["epge"],
            nlohmann::json::parse(R"({"epge_count": 0, "EPGE_0": {"name": "none"}})"));
  EXPECT_EQ(graphic::target_fps, 75);

  // Effects past max_epge_count are dropped on load, and the capped count is what the save writes.
  dir.write(config_file, bad_input_text("config/2000-effects.json")); // 2,000 glows
  load_config();
  EXPECT_EQ(epge_list.size(), max_epge_count);
  save_config();
  EXPECT_EQ(nlohmann::json::parse(dir.read(config_file))["graphic"]["epge"]["epge_count"],
            max_epge_count);
}

TEST_F(Config_test, the_nickname_file_holds_little_endian_code_units) {
  ryx::nickname = U"Ника😀";
  save_config(); // nothing loaded yet, so nothing saved
  EXPECT_FALSE(std::filesystem::exists(dir.path(nickname_file)));
  load_config();
  // Set a second time because load_config() also loads the nickname and, with no file there,
  // leaves it empty.
  ryx::nickname = U"Ника😀";
  save_config();
  const Str bytes = dir.read(nickname_file);
  // Five characters of four bytes each. The first is U+041D, stored as 1D 04 00 00, and the last
  // is U+1F600, stored as 00 F6 01 00 from byte 16 on. The explicit lengths are needed because the
  // literals contain zero bytes.
  EXPECT_EQ(bytes.size(), 20u);
  EXPECT_EQ(bytes.substr(0, 4), Str("\x1D\x04\x00\x00", 4));
  EXPECT_EQ(bytes.substr(16), Str("\x00\xF6\x01\x00", 4));

  ryx::nickname.clear();
  load_nickname();
  EXPECT_EQ(ryx::nickname, U"Ника😀");
  ryx::nickname.clear();
  save_config(); // an empty nickname leaves the file
  EXPECT_EQ(dir.read(nickname_file).size(), 20u);

  // Ten bytes are two whole units and two stray bytes; the incomplete unit is ignored.
  dir.write(nickname_file, Str("A\0\0\0B\0\0\0CD", 10));
  load_nickname();
  EXPECT_EQ(ryx::nickname, U"AB");
  // An empty file clears the nickname: "AB" from the load before must not remain.
  dir.write(nickname_file, "");
  load_nickname();
  EXPECT_EQ(ryx::nickname, U"");

  const Bytes bad = bad_input("nickname/code-units-not-scalar-values.dat"); // U+D800, 0xFFFFFFFF
  // Adds an "A" and 0x00110000, the first value past the last code point U+10FFFF. Together with
  // the two units in the fixture that makes three dropped, and the "A" between them survives.
  dir.write(nickname_file, Str(bad.begin(), bad.end()) + Str("A\0\0\0\0\0\x11\0", 8));
  const Log_capture log;
  load_nickname();
  EXPECT_EQ(ryx::nickname, U"A");
  EXPECT_EQ(log.count("nickname file: 3 code units that are no Unicode characters dropped"), 1);
}

// A 300 MiB file was once read whole (1 GB resident): only what a nickname can need is read, and
// no more than that is written.
TEST_F(Config_test, the_nickname_is_read_and_written_up_to_1024_characters) {
  const Str path = dir.write(nickname_file, Str("Z\0\0\0", 4));
  // The added bytes read as zero, and 300 MiB divided by four gives the 78643200 units in the
  // warning. Zero units are kept as characters, which is why the nickname is expected to be full
  // length.
  std::filesystem::resize_file(path, 300 * 1024 * 1024);
  const Log_capture log;
  load_nickname();
  ASSERT_EQ(ryx::nickname.size(), max_nickname_units);
  EXPECT_EQ(ryx::nickname[0], U'Z');
  EXPECT_EQ(log.count("nickname file: only the first 1024 of 78643200 code units read"), 1);

  // Needed so that the save below writes at all. The nickname is assigned after it, since this
  // load reads the large file again.
  load_config();
  ryx::nickname = utf32(max_nickname_units + 10, U'Я');
  save_config();
  const Str written = dir.read(nickname_file);
  EXPECT_EQ(written.size(), 4 * max_nickname_units);
  // The last unit is a whole U+042F, so the cut falls between characters.
  EXPECT_EQ(written.substr(written.size() - 4), Str("\x2F\x04\x00\x00", 4));
}

} // namespace

namespace {

// Every damaged configuration that once crashed, hung or escaped unnamed: it either loads with
// defaults and saves them back, or fails naming the file and is left as it was.
TEST_F(Config_test, damaged_files_load_with_defaults_or_fail_naming_the_file) {
  // Goes through whatever the folder holds, so a new fixture is picked up without a change here.
  // One that loads must end with the default canvas and priority 1; one with another valid canvas
  // size would fail this test.
  for (cr<Str> name : bad_inputs_in("config")) {
    const Str text = bad_input_text(name);
    dir.write(config_file, text);
    const Str message = error_of([] { load_config(); });
    if (message == "(nothing thrown)") {
      save_config();
      const auto saved = nlohmann::json::parse(dir.read(config_file));
      EXPECT_EQ(saved["graphic"]["canvas_size"], nlohmann::json({512, 384})) << name;
      EXPECT_EQ(saved["game"]["priority"], 1) << name;
    } else {
      EXPECT_THAT(message, HasSubstr(dir.path("build/bin/./../configs/config.json"))) << name;
      save_config();
      EXPECT_EQ(dir.read(config_file), text) << name;
    }
  }
  // The brackets balance, so the text is well-formed and depth alone can make it fail. The limit
  // has to act as an ordinary error before the nesting uses up the stack.
  dir.write(config_file, Str(300'000, '[') + Str(300'000, ']'));
  EXPECT_THAT(error_of([] { load_config(); }), HasSubstr("nested deeper than 256 levels"));
}

TEST_F(Config_test, a_log_file_outside_the_game_folder_or_on_a_game_file_is_refused) {
  // Seen from build/bin, one ".." still lies in the game's folder and two leave it.
  // "a/../../../log.txt" comes down to "../../log.txt", and a backslash counts as a separator. A
  // refusal does not stop the load: it is logged as an error and the default file is used.
  const Str refused[]{
      "./../resources.zip", "../configs/config.json", "./../configs/x.txt", "../../log.txt",
      "/tmp/log.txt",       "a/../../../log.txt",     "..\\resources.zip",  ""};
  for (cr<Str> name : refused) {
    dir.write(config_file, nlohmann::json{{"log", {{"file_name", name}}}}.dump());
    const Log_capture log;
    load_config();
    EXPECT_EQ(ryx::path::log_file, "./../log.txt") << name;
    EXPECT_TRUE(has_in_order(
        log.text(), {"Error   | ", "config: \"log.file_name\" = \"" + with_forward_slashes(name) +
                                       "\" is refused ("}));
  }
  // The name is refused before anything is opened, so no empty file is left behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path("build/configs/x.txt")));
  for (cr<Str> name : {Str("./../game.log"), Str("logs.txt")}) {
    dir.write(config_file, nlohmann::json{{"log", {{"file_name", name}}}}.dump());
    load_config();
    EXPECT_EQ(ryx::path::log_file, name);
  }
}

// The log once appended into the running start script, which then ran the log's lines. Every
// spelling of a file the game reads is refused: real paths are compared.
TEST_F(Config_test, the_log_goes_into_no_file_that_the_game_reads) {
  namespace fs = std::filesystem;
  dir.write("build/resources.zip", "zip");
  dir.write("build/start.txt", "timed 30 exit\n");
  // Three ways to reach the same file under another name. A comparison of path text would miss
  // them, and a hard link cannot even be resolved to the other name; the files themselves have to
  // be compared.
  fs::create_symlink(dir.path("build/resources.zip"), dir.path("build/link.zip"));
  fs::create_hard_link(dir.path("build/resources.zip"), dir.path("build/hard.zip"));
  fs::create_directory_symlink(dir.path("build/configs"), dir.path("build/cfg"));
  // Must stay alive through the loop: while it exists, build/run.txt counts as the running script.
  const Script_in_use running(dir.path("build/run.txt"));
  const std::pair<Str, Str> refused[]{
      {"./../link.zip", "it is the game's resource archive"},
      {"./../hard.zip", "it is the game's resource archive"},
      {"./../none/../resources.zip", "it is the game's resource archive"},
      {"./../cfg/new/log.txt", "it lies in the game's configuration folder"},
      {"./../start.txt", "it is the game's start script"},
      {"./../run.txt", "it is the game's running script"},
  };
  // Names the start script in each config, as "../start.txt", while the log names it
  // "./../start.txt": two spellings of one file.
  const auto config = [](cr<Str> log_file) {
    return nlohmann::json{{"debug", {{"start_script", "../start.txt"}}},
                          {"log", {{"file_name", log_file}}}}
        .dump();
  };
  for (const auto& [name, reason] : refused) {
    dir.write(config_file, config(name));
    const Log_capture log;
    load_config();
    EXPECT_EQ(ryx::path::log_file, "./../log.txt") << name;
    EXPECT_THAT(log.text(), HasSubstr(" is refused (cannot write \"" + dir.path("build/bin/") +
                                      name + "\": " + reason))
        << name;
  }
  // The refused files must not have been opened for writing, not even to append a line.
  EXPECT_EQ(dir.read("build/start.txt"), "timed 30 exit\n");
  EXPECT_EQ(dir.read("build/resources.zip"), "zip");

  // The default file is the start script too: the log keeps to the console.
  ryx::stop_logging(); // as at the first load
  // No file_name is given, so the default log file is chosen, and that is the very file
  // start_script names. With the fallback refused as well, no file is left to log into, and the
  // script must keep its text.
  dir.write(config_file, R"({"debug": {"start_script": "./../log.txt"}})");
  dir.write("build/log.txt", "print hi\n");
  const Log_capture log;
  load_config();
  EXPECT_THAT(log.text(), HasSubstr("the log file \"./../log.txt\" is refused too (cannot write "));
  EXPECT_EQ(dir.read("build/log.txt"), "print hi\n");
}

} // namespace
