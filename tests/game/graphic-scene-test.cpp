/*
 * Checks the graphics settings from three sides: single menu items made by their getter functions,
 * the presets as whole tables, and the graphic and gamma scenes driven by key presses. They work
 * on the globals in namespace graphic, so each test begins from what the fixture's constructor
 * sets up. The fixture also replaces window hooks in ryx with small functions that store their
 * argument in those globals or do nothing, so a key press can travel from a menu item through a
 * hook to a setting the test reads. Saving is checked by reading the configuration file back.
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/frame-rate.hpp"
#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/locale.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "fixture-effect.hpp"
#include "game/menu/menu.hpp"
#include "game/scene/graphic-menu-items.hpp"
#include "game/scene/scene-gamma.hpp"
#include "game/scene/scene-graphic.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/config.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/graphic-presets.hpp"
#include "scene-ticks.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/pictures.hpp"
#include "support/recording-sound-mgr.hpp"
#include "util/unicode.hpp"

namespace {

using ryx::keycode;

// Every setting a preset may change, to compare whole sets.
struct Graphic_settings {
  bool vsync, disable_frame_limit;
  int target_fps;
  bool cpu_safe, wait_frame, saved_wait_frame;
  Seconds autoopt_timeout;
  bool blink_particles, double_buffering;
  real motion_blur_quality_mul;
  Effect_mode heat_distort_mode;
  int frame_skip;
  bool auto_frame_skip;
  Light_quality light_quality;
  bool enable_motion_interp;
  Effect_mode motion_blur_mode;
  Blur_mode blur_mode;

  // The values are given by position, in the order of the members. Two neighbours of the same
  // type, such as vsync and disable_frame_limit, could change places here without an error from
  // the compiler, so a new member needs the same place in both lists.
  static Graphic_settings now() {
    namespace g = graphic;
    return {g::vsync,
            g::disable_frame_limit,
            g::target_fps,
            g::cpu_safe,
            g::wait_frame,
            g::saved_wait_frame,
            g::autoopt_timeout,
            g::blink_particles,
            g::double_buffering,
            g::motion_blur_quality_mul,
            g::heat_distort_mode,
            g::frame_skip,
            g::auto_frame_skip,
            g::light_quality,
            g::enable_motion_interp,
            g::motion_blur_mode,
            g::blur_mode};
  }
  bool operator==(const Graphic_settings&) const = default;
};

// GoogleTest finds this function by its name and argument type and uses it in failure messages;
// without it a mismatch would be shown as raw bytes.
void PrintTo(const Graphic_settings& s, std::ostream* out) {
  *out << "vsync " << s.vsync << " unlimited " << s.disable_frame_limit << " fps " << s.target_fps
       << " cpu_safe " << s.cpu_safe << " wait " << s.wait_frame << '/' << s.saved_wait_frame
       << " autoopt " << s.autoopt_timeout << " blink " << s.blink_particles << " double "
       << s.double_buffering << " mb_quality " << s.motion_blur_quality_mul << " heat "
       << int(s.heat_distort_mode) << " skip " << s.frame_skip << " auto_skip " << s.auto_frame_skip
       << " light " << int(s.light_quality) << " interp " << s.enable_motion_interp << " mb "
       << int(s.motion_blur_mode) << " blur " << int(s.blur_mode);
}

// Settings none of the presets would give, so every value a preset sets shows.
void scramble_settings() {
  using namespace graphic;
  // A switch has only two values, so it agrees with some preset either way: true here is also what
  // the default preset gives, and the low_pc and stream rows, which expect false, show that vsync
  // gets set.
  vsync = true;
  disable_frame_limit = true;
  target_fps = 33;
  cpu_safe = false;
  wait_frame = saved_wait_frame = true;
  // The default and stream rows expect this 2.5 again, which shows that those presets leave the
  // timeout alone; low_pc sets it to 15.
  autoopt_timeout = 2.5;
  blink_particles = true;
  double_buffering = false;
  motion_blur_quality_mul = 3;
  heat_distort_mode = Effect_mode::automatic;
  frame_skip = 7;
  auto_frame_skip = false;
  light_quality = Light_quality::medium;
  enable_motion_interp = false;
  motion_blur_mode = Effect_mode::automatic;
  blur_mode = Blur_mode::automatic;
}

// The window's hooks as they would store their settings.
struct Graphic_scene_test : testing::Test {
  Game_dir dir;
  Recorded_sound recorded;
  std::vector<bool> fullscreen_calls;

  Graphic_scene_test() {
    dir.open_built_assets();
    load_fonts();
    load_locale("locales/EN (R.Y.X team).json");
    ryx::init_palette_from_archive = [](cr<Str> name) {
      graphic::palette_file = name.empty() ? graphic::default_palette_file : name;
    };
    ryx::set_vsync = [](bool) {};
    // The limits the gamma test runs into are applied here: 0.01 is stored as 0.025 and 5 as 3.
    ryx::set_gamma = [](double gamma) { graphic::gamma = std::clamp(gamma, 0.025, 3.0); };
    ryx::set_fullscreen = [this](bool enable) {
      fullscreen_calls.push_back(enable);
      graphic::fullscreen = enable;
    };
    ryx::set_resize_mode = [](Resize_mode mode) { graphic::resize_mode = mode; };
    ryx::set_double_buffering = [](bool enable) { graphic::double_buffering = enable; };
    ryx::soft_exit = [] {};
    // The display rate, from which the presets work out their frame limits; reset therefore ends
    // at 60.
    graphic::vsync_fps = 60;
    graphic::palette_file = graphic::default_palette_file;
    load_config();
    epge_list.clear();
  }
  // The gamma scene gives the fullscreen setting back as it closes, into fullscreen_calls.
  ~Graphic_scene_test() override { ryx::scene_mgr.clear(); }

  static const Menu& shown() {
    const Scene& top = *ryx::scene_mgr.scenes().back();
    if (const auto* gamma = dynamic_cast<const Scene_gamma*>(&top))
      return gamma->menu();
    return dynamic_cast<const Scene_graphic&>(top).menu();
  }
  static utf32 current_text() { return shown().items()[shown().cur_item_id()]->to_text(); }
  // Stops after one press per item, so an unknown text cannot loop forever. The text has to match
  // with its value, as in "Fullscreen : off". A failed ASSERT_EQ leaves only this helper, and the
  // test goes on.
  static void go_to(cr<utf32> text) {
    for (std::size_t i = 0; i < shown().items().size() && current_text() != text; ++i)
      press(keycode::down);
    ASSERT_EQ(current_text(), text);
  }
  static void open_graphic() {
    ryx::scene_mgr.add(std::make_shared<Scene_graphic>());
    idle(1);
  }
  json saved_config() const { return json::parse(dir.read("build/configs/config.json")); }
};

// One row: set_up brings a setting to an edge, make builds the item after that, step is the single
// call under test and holds judges the globals. An empty text means the item's wording is not
// checked.
struct Step_case {
  Str name;
  std::function<void()> set_up;
  std::function<Shared<Menu_item>()> make;
  void (Menu_item::*step)();
  std::function<bool()> holds;
  utf32 text = {};
};

TEST_F(Graphic_scene_test, number_and_list_items_stay_in_their_ranges) {
  using namespace graphic;
  // Numbers stop at their ends while lists wrap round. A frame limit step is 10: with vsync on the
  // limit is the display rate, 60, so one plus gives 70 and turns vsync off. From 30 one minus
  // gives 20, and with that waiting for frames goes off together with its saved copy.
  const Step_case cases[]{
      {"frame limit at the top", [] { set_target_fps(3000); }, get_frame_limit_item,
       &Menu_item::plus, [] { return target_fps == 3000; }},
      {"frame limit at the bottom", [] { set_target_fps(10); }, get_frame_limit_item,
       &Menu_item::minus, [] { return target_fps == 10; }},
      {"frame limit above the display rate", [] { set_vsync(true); }, get_frame_limit_item,
       &Menu_item::plus, [] { return target_fps == 70 && !vsync; }},
      {"frame limit below 30", [] { set_target_fps(30); }, get_frame_limit_item, &Menu_item::minus,
       [] { return target_fps == 20 && !wait_frame && !saved_wait_frame; }},
      {"frame skip at the top", [] { frame_skip = 30; }, get_frame_skip_item, &Menu_item::plus,
       [] { return frame_skip == 30; }},
      {"frame skip at the bottom", [] { frame_skip = 0; }, get_frame_skip_item, &Menu_item::minus,
       [] { return frame_skip == 0; }},
      {"motion-blur quality at the top", [] { motion_blur_quality_mul = 8; },
       get_motion_blur_quality_item, &Menu_item::plus, [] { return motion_blur_quality_mul == 8; },
       U"Motion blur spacing : 8.000"},
      {"motion-blur quality at the bottom", [] { motion_blur_quality_mul = 0.5f; },
       get_motion_blur_quality_item, &Menu_item::minus,
       [] { return motion_blur_quality_mul == 0.5f; }, U"Motion blur spacing : 0.500"},
      {"light quality wraps up", [] { light_quality = Light_quality::high; },
       get_light_quality_item, &Menu_item::plus,
       [] { return light_quality == Light_quality::disabled; }, U"Light quality : off"},
      {"light quality wraps down", [] { light_quality = Light_quality::disabled; },
       get_light_quality_item, &Menu_item::minus,
       [] { return light_quality == Light_quality::high; }, U"Light quality : high"},
      {"scaling wraps up", [] { resize_mode = Resize_mode::FULL; }, get_resize_type_item,
       &Menu_item::plus, [] { return resize_mode == Resize_mode::ONE_TO_ONE; },
       U"Scaling : whole multiples"},
      {"unlimited frames turn vsync off", [] { set_vsync(true); }, get_disable_frame_limit_item,
       &Menu_item::enable, [] { return disable_frame_limit && !vsync; }},
      {"wait for frame writes its backup", [] { wait_frame = saved_wait_frame = true; },
       get_wait_frame_item, &Menu_item::enable, [] { return !wait_frame && !saved_wait_frame; }},
  };
  for (cr<Step_case> c : cases) {
    SCOPED_TRACE(c.name);
    // Rows run one after another on the same globals. Setting these first keeps a row from passing
    // on what the previous one left, and the rows that expect waiting to be off need it on
    // beforehand.
    wait_frame = saved_wait_frame = true;
    set_vsync(false);
    c.set_up();
    const Shared<Menu_item> item = c.make();
    item->update(0); // a list takes its entry from the setting
    (item.get()->*c.step)();
    EXPECT_TRUE(c.holds());
    if (!c.text.empty()) {
      EXPECT_EQ(item->to_text(), c.text);
    }
  }
}

struct Preset_case {
  Str name;
  void (*apply)();
  int display_rate;
  Graphic_settings expected;
};

TEST_F(Graphic_scene_test, each_preset_sets_its_whole_table) {
  using enum Effect_mode;
  const auto best = [](int fps) {
    return Graphic_settings{.vsync = true,
                            .disable_frame_limit = false,
                            .target_fps = fps,
                            .cpu_safe = true,
                            .wait_frame = true,
                            .saved_wait_frame = true,
                            .autoopt_timeout = 2.5, // as scrambled
                            .blink_particles = false,
                            .double_buffering = true,
                            .motion_blur_quality_mul = 0.5f,
                            .heat_distort_mode = on,
                            .frame_skip = 0,
                            .auto_frame_skip = false,
                            .light_quality = Light_quality::high,
                            .enable_motion_interp = true,
                            .motion_blur_mode = on,
                            .blur_mode = Blur_mode::high};
  };
  // Built from the default table, so a change there carries over to the stream rows; the lines
  // below are the whole difference apart from the frame limit.
  const auto stream = [&](int fps) {
    Graphic_settings settings = best(fps);
    settings.vsync = settings.cpu_safe = settings.wait_frame = settings.saved_wait_frame = false;
    settings.frame_skip = 1;
    settings.auto_frame_skip = true;
    return settings;
  };
  const auto low_pc = [](int fps) {
    return Graphic_settings{.vsync = false,
                            .disable_frame_limit = false,
                            .target_fps = fps,
                            .cpu_safe = false,
                            .wait_frame = false,
                            .saved_wait_frame = false,
                            .autoopt_timeout = 15,
                            .blink_particles = true,
                            .double_buffering = true,
                            .motion_blur_quality_mul = 3, // as scrambled
                            .heat_distort_mode = off,
                            .frame_skip = 3,
                            .auto_frame_skip = true,
                            .light_quality = Light_quality::low,
                            .enable_motion_interp = false,
                            .motion_blur_mode = off,
                            .blur_mode = Blur_mode::low};
  };
  // The limits follow from the display rate in different ways. The default takes it as it is,
  // stream adds 15 (60 gives 75, 144 gives 159), and the low_pc rows fit twice the rate held at
  // 240: 60 gives 120, while 144 would give 288.
  const Preset_case cases[]{
      {"default at 60 Hz", set_default_graphic_settings, 60, best(60)},
      {"default at 144 Hz", set_default_graphic_settings, 144, best(144)},
      {"low_pc at 60 Hz", set_low_pc_graphic_settings, 60, low_pc(120)},
      {"low_pc at 144 Hz", set_low_pc_graphic_settings, 144, low_pc(240)},
      {"stream at 60 Hz", set_high_quality_plus_stream_graphic_settings, 60, stream(75)},
      {"stream at 144 Hz", set_high_quality_plus_stream_graphic_settings, 144, stream(159)},
  };
  for (cr<Preset_case> c : cases) {
    SCOPED_TRACE(c.name);
    // Set before apply, because the preset reads the rate while it runs. Scrambling in each round
    // keeps a preset from passing on the values of the one before.
    graphic::vsync_fps = c.display_rate;
    scramble_settings();
    c.apply();
    EXPECT_EQ(Graphic_settings::now(), c.expected);
  }
}

TEST_F(Graphic_scene_test, the_preset_list_starts_on_default_and_applies_as_it_steps) {
  set_default_graphic_settings();
  const Graphic_settings best = Graphic_settings::now();
  open_graphic();
  go_to(U"Presets");
  press(keycode::enable);
  EXPECT_EQ(current_text(), U"Presets : default");
  scramble_settings();
  press(keycode::enable); // the next entry
  EXPECT_EQ(current_text(), U"Presets : weak computer");
  EXPECT_EQ(graphic::light_quality, Light_quality::low);
  press(keycode::left);
  press(keycode::left); // back over default to the last entry
  EXPECT_EQ(current_text(), U"Presets : high quality");
  scramble_settings();
  // Going away and back applies the last entry anew. The result equals the reference, so the high
  // quality entry and the default one give the same settings.
  press(keycode::left);
  press(keycode::right);
  EXPECT_EQ(Graphic_settings::now(), best);
}

TEST_F(Graphic_scene_test, menus_keep_their_cursors_and_escape_leaves_from_any_of_them) {
  for (const utf32 entry : {U"Detailed settings", U"Presets"}) {
    SCOPED_TRACE(utf32_to_8(entry));
    // Deleted in each round, so the file read at the end was written by this round's escape.
    std::filesystem::remove(dir.path("build/configs/config.json"));
    open_graphic();
    go_to(entry);
    press(keycode::enable);
    go_to(U"Back");
    press(keycode::enable);
    EXPECT_EQ(current_text(), entry); // the simple menu where it was left
    press(keycode::enable);
    EXPECT_EQ(current_text(), U"Back");
    // Changed behind the menu's back: the value reaches the file only if escape from the submenu
    // saves the globals.
    graphic::frame_skip = 11;
    press(keycode::escape);
    EXPECT_TRUE(ryx::scene_mgr.empty());
    EXPECT_EQ(saved_config().at("graphic").at("frame_skip"), 11);
  }
}

TEST_F(Graphic_scene_test, the_menus_sound_on_enable_and_on_moves) {
  open_graphic();
  press(keycode::down);
  go_to(U"Fullscreen : off");
  press(keycode::enable);
  ASSERT_FALSE(recorded.sound->played.empty());
  EXPECT_EQ(recorded.sound->played.front().name, "sfx/UI/select 2.flac");
  EXPECT_EQ(recorded.sound->played.back().name, "sfx/UI/close.flac");
  for (const auto& played : recorded.sound->played) {
    EXPECT_EQ(played.pos, Vec3{});
    EXPECT_EQ(played.amplify, 1);
  }
  EXPECT_THAT(fullscreen_calls, ElementsAre(true));
}

TEST_F(Graphic_scene_test, epilepsy_then_reset_brings_the_defaults_back_and_saves) {
  // A preferred mode that differs from what epilepsy mode sets, FULL, so the check after Reset
  // shows that the scaling goes back to this preference.
  graphic::preferred_resize_mode = Resize_mode::X_ONLY;
  epge_list.push_back(make_epge("test fixture"));
  graphic::test_image_path = "graphic/images/misc/test images/ramps.png";
  ryx::set_gamma(2);
  open_graphic();
  go_to(U"Epilepsy mode");
  press(keycode::enable);
  EXPECT_EQ(graphic::palette_file, "graphic/images/palettes/zebura.png");
  EXPECT_EQ(graphic::resize_mode, Resize_mode::FULL);
  EXPECT_TRUE(graphic::disable_frame_limit);
  EXPECT_FALSE(graphic::vsync);

  go_to(U"Reset");
  press(keycode::enable);
  EXPECT_EQ(graphic::palette_file, graphic::default_palette_file);
  EXPECT_EQ(graphic::resize_mode, Resize_mode::X_ONLY);
  EXPECT_TRUE(graphic::vsync);
  EXPECT_EQ(graphic::target_fps, 60);
  EXPECT_FALSE(graphic::disable_frame_limit);
  EXPECT_EQ(graphic::gamma, 1);
  EXPECT_EQ(graphic::test_image_path, graphic::default_test_image_path);
  EXPECT_THAT(epge_list, IsEmpty());
  EXPECT_TRUE(ryx::scene_mgr.empty());
  const json saved = saved_config();
  EXPECT_EQ(saved.at("graphic").at("epge"), json::parse(R"({"epge_count": 0})"));
  EXPECT_EQ(saved.at("graphic").at("sync").at("vsync"), true);
}

TEST_F(Graphic_scene_test, double_buffering_switches_the_window_and_is_never_saved) {
  const Shared<Menu_item> item = get_double_buffering_item();
  // The setting starts as on. The file is written while it is off, and even then it must not
  // contain the key.
  item->enable();
  EXPECT_FALSE(graphic::double_buffering);
  save_config();
  EXPECT_THAT(dir.read("build/configs/config.json"), Not(HasSubstr("double_buffering")));
  item->enable();
  EXPECT_TRUE(graphic::double_buffering);
}

TEST_F(Graphic_scene_test, gamma_follows_the_hook_and_the_window_comes_back_after) {
  graphic::fullscreen = true;
  graphic::palette_file = "graphic/images/palettes/warm.png";
  ryx::set_gamma(1);
  ryx::scene_mgr.add(std::make_shared<Scene_gamma>());
  idle(1);
  EXPECT_FALSE(graphic::fullscreen);
  EXPECT_EQ(graphic::palette_file, graphic::default_palette_file);
  for (const auto& [start, key, expected] :
       {std::tuple{0.04, keycode::left, U"Gamma value : 0.025"},
        std::tuple{2.98, keycode::right, U"Gamma value : 3.000"}}) {
    // Both starts lie near a limit, 0.015 above the lower and 0.02 below the upper one, so a held
    // key runs into it and the text shows the clamped value.
    ryx::set_gamma(start);
    for (int i = 0; i < 200; ++i) // a press and 8 repeats
      tick_with({key});
    EXPECT_EQ(current_text(), expected);
  }
  // A tick without keys ends the hold, so the presses in go_to count as new ones.
  idle(1);
  go_to(U"Reset");
  press(keycode::enable);
  EXPECT_EQ(graphic::gamma, 1);
  EXPECT_TRUE(ryx::scene_mgr.empty());
  EXPECT_TRUE(graphic::fullscreen);
  EXPECT_EQ(graphic::palette_file, "graphic/images/palettes/warm.png");
  // One call on opening and one on closing; the assignment at the start of the test went past the
  // hook.
  EXPECT_THAT(fullscreen_calls, ElementsAre(false, true));
}

TEST_F(Graphic_scene_test, the_gamma_chart_stands_at_the_top_right_and_may_be_missing) {
  const Shared<Sprite> chart = ryx::store_sprite.find("graphic/images/misc/gamma test.png");
  ASSERT_TRUE(chart);
  // 15 pixels from the right edge of a 512 wide frame and 60 from the top: a chart 100 wide would
  // start at x = 512 - 100 - 15 = 397.
  const Recti place(512 - chart->image.w - 15, 60, chart->image.w, chart->image.h);
  Image with_chart(512, 384);
  Scene_gamma().draw(with_chart);
  EXPECT_EQ(rows_of(cut(with_chart, place)), rows_of(chart->image)); // diff over black

  // The test holds its own Shared to the chart, so emptying the store leaves it valid. The
  // callback then answers the failed lookup with a null sprite, and the scene has to draw without
  // it.
  ryx::store_sprite.clear(); // no chart now
  ryx::store_sprite.find_err_cb = [](cr<Str>) { return Shared<Sprite>(); };
  Image without(512, 384);
  Scene_gamma().draw(without);
  EXPECT_EQ(rows_of(cut(without, place)), rows_of(Image(place.w, place.h, Pal8::black)));
}

TEST_F(Graphic_scene_test, every_scene_maker_makes_the_scene_of_its_name) {
  // The loop below says nothing about makers that are missing, as it would pass on an empty table,
  // so these names are asked for one by one.
  EXPECT_TRUE(get_scene_makers().contains("EPGE"));
  EXPECT_TRUE(get_scene_makers().contains("EPGE list"));
  EXPECT_TRUE(get_scene_makers().contains("palette select"));
  EXPECT_TRUE(get_scene_makers().contains("graphic"));
  EXPECT_TRUE(get_scene_makers().contains("gamma"));
  for (const auto& [name, maker] : get_scene_makers())
    EXPECT_EQ(maker()->name(), name);
  // An unknown name ends in an error whose message carries that name.
  EXPECT_THAT(error_of([] { make_scene("nowhere"); }), HasSubstr("nowhere"));
}

} // namespace
