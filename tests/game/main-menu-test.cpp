// The main menu: its items, the logo, the background switching, the sounds and the drawing.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "devkit/zip-writer.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/outline.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "engine/version.hpp"
#include "engine/window/hooks.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-main-menu.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/game-settings.hpp"
#include "port/os/executable.hpp"
#include "scene-fixture.hpp"
#include "support/log-capture.hpp"
#include "support/recording-sound-mgr.hpp"
#include "support/threads.hpp"
#include "util/unicode.hpp"

namespace {

using ryx::keycode;

struct Main_menu_test : Scene_test {
  // A plain one-colour background and switching turned on are the common start. The scene reads
  // the background's name while it is being made, so a test that needs another must set it before
  // that.
  Main_menu_test() {
    ryx::menu_bgp = "Simple_color";
    ryx::autoswith_bgp = true;
  }

  // The scene alone on the stack, after the tick that brings it in.
  static Shared<Scene_main_menu> open_alone() {
    auto scene = std::make_shared<Scene_main_menu>();
    ryx::scene_mgr.add(scene);
    idle(1);
    return scene;
  }

  // Every name of the logo list gives this sprite.
  static void give_every_logo(cr<Sprite> sprite) {
    // Whichever name the scene picks, it finds a copy of this sprite. A menu that is already open
    // keeps its logo until it picks again, for example on F4.
    for (cr<Str> name : load_json_from_res(main_logo_list_file).at("logos").get<Strs>())
      ryx::store_sprite.push(name, std::make_shared<Sprite>(sprite));
  }

  // An archive of the built logos, palettes, background sprites and scripts with the logo list
  // replaced; the fonts, colour tables and texts are loaded already.
  void use_logo_list(cr<Str> list_text) const {
    const Archive built(os::executable_dir() + "../resources.zip");
    // A name must lie in one of the folders and must not be the list itself: "graphic/images/main
    // logos/pixel.png" is taken, while the old list.json is left out so that the archive does not
    // hold two of them.
    const auto needed = [](cr<Str> name) {
      for (const Str folder : {"graphic/images/main logos/", "graphic/images/palettes/",
                               "graphic/images/misc/columns/", "scripts/"})
        if (name.starts_with(folder))
          return name != main_logo_list_file;
      return false;
    };
    std::vector<File> files;
    for (cr<Str> name : built.get_all_names(false))
      if (needed(name))
        files.push_back(built.get_file(name));
    // The text goes in byte for byte without being parsed, so a test can pass broken JSON.
    files.emplace_back(Bytes(list_text.begin(), list_text.end()), main_logo_list_file);
    std::filesystem::remove(dir.path("build/resources.zip"));
    write_zip(dir.path("build/resources.zip"), files);
    init_archive();
  }
};

TEST(Main_menu_logo, the_enlargement_steps_and_the_place) {
  struct Case {
    int w, h, zoom;
  };
  // The cases sit on both sides of each limit. The factor is 8 below 32 x 16, 4 below 64 x 32, 2
  // below 128 x 64 and 1 from there on, and both sides must be under the limit: 10 x 40 is narrow,
  // but its height allows no more than 2.
  const Case cases[]{{20, 10, 8},  {31, 15, 8}, {32, 15, 4},  {31, 16, 4},  {63, 31, 4},
                     {64, 31, 2},  {63, 32, 2}, {127, 63, 2}, {128, 63, 1}, {127, 64, 1},
                     {200, 50, 1}, {1, 1, 8},   {10, 40, 2},  {100, 10, 2}, {500, 5, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(logo_zoom(c.w, c.h), c.zoom) << c.w << " x " << c.h;

  // The logo is centred across the frame and around row 130: (512 - 160) / 2 = 176 and 130 - 80 /
  // 2 = 90. An odd height keeps its half: 130 - 11 / 2 = 124.5.
  EXPECT_EQ(logo_position(512, 160, 80), Vec(176, 90));
  EXPECT_EQ(logo_position(512, 200, 50), Vec(156, 105));
  EXPECT_EQ(logo_position(511, 21, 11), Vec(245, 124.5f));
}

TEST_F(Main_menu_test, the_six_items_and_a_logo_from_the_list) {
  const auto scene = open_alone();
  EXPECT_THAT(
      texts_of(scene->menu()),
      ElementsAre(U"Start", language_title, U"Next background",
                  testing::Truly([](cr<utf32> text) { return text.starts_with(U"Palette"); }),
                  U"Options", U"Exit"));
  // ASSERT, because the logo is dereferenced on the next line.
  ASSERT_NE(scene->logo(), nullptr);
  const Sprite& logo = *scene->logo();
  EXPECT_EQ(logo.image.w, logo.mask.w);
  EXPECT_EQ(logo.image.h, logo.mask.h);
  EXPECT_GT(logo.image.w, 127); // every built logo is drawn at least 128 wide
  EXPECT_EQ(scene->logo_pos().y + logo.image.h * 0.5f, 130);
}

TEST_F(Main_menu_test, a_small_logo_is_enlarged_and_a_large_one_kept) {
  struct Case {
    int w, h;
    Vec size, pos;
  };
  // Each expected size is the sprite times its factor: 40 x 20 grows four times to 160 x 80, and
  // 100 x 60 twice to 200 x 120, whose top is at 130 - 60 = 70.
  for (const Case& c : {Case{20, 10, {160, 80}, {176, 90}}, Case{200, 50, {200, 50}, {156, 105}},
                        Case{40, 20, {160, 80}, {176, 90}}, Case{100, 60, {200, 120}, {156, 70}}}) {
    Sprite sprite(c.w, c.h);
    sprite.mask(0, 0) = Sprite::opaque;
    give_every_logo(sprite);
    const Scene_main_menu scene;
    ASSERT_NE(scene.logo(), nullptr);
    EXPECT_EQ(Vec(scene.logo()->image.w, scene.logo()->image.h), c.size) << c.w;
    // The mask has to grow together with the picture, or the two would no longer match pixel for
    // pixel.
    EXPECT_EQ(Vec(scene.logo()->mask.w, scene.logo()->mask.h), c.size) << c.w;
    EXPECT_EQ(scene.logo_pos(), c.pos) << c.w;
  }
}

TEST_F(Main_menu_test, an_empty_logo_list_or_missing_logos_leave_no_logo_with_one_error) {
  ryx::autoswith_bgp = true;
  use_logo_list(R"({"logos": []})");
  Log_capture log;
  {
    const auto scene = open_alone();
    // Each F4 asks for a logo again, so together with the opening there are four requests, yet the
    // empty list is reported once.
    for (int i = 0; i < 3; ++i)
      press(keycode::f4);
    EXPECT_EQ(scene->logo(), nullptr);
    // Drawing must also work with no logo to lay over the panel.
    scene->draw(*graphic::canvas);
  }
  EXPECT_EQ(log.count("no logos in \"graphic/images/main logos/list.json\""), 1);

  use_logo_list(R"({"logos": ["graphic/images/main logos/none.png",
                               "graphic/images/main logos/none.png"]})");
  log.clear();
  {
    const auto scene = open_alone();
    for (int i = 0; i < 3; ++i)
      press(keycode::f4);
    EXPECT_EQ(scene->logo(), nullptr);
  }
  // The same missing name stands in the list twice, so it gives two errors. Four requests do not
  // give four, since an entry that failed is not tried again.
  EXPECT_EQ(log.count("the main menu has no logo \"graphic/images/main logos/none.png\""), 2);

  use_logo_list(R"({"logos": ["graphic/images/main logos/none.png",
                               "graphic/images/main logos/pixel.png"]})");
  log.clear();
  const auto scene = open_alone();
  for (int i = 0; i < 8; ++i) {
    // A pick that falls on the missing file must move on to the good one, so there is a logo on
    // each turn.
    ASSERT_NE(scene->logo(), nullptr);
    EXPECT_EQ(scene->logo()->image.w, 240); // 30 x 13, enlarged x8
    press(keycode::f4);
  }
  // Zero is allowed as well, because the picks may not have met the missing name at all.
  EXPECT_LE(log.count("the main menu has no logo"), 1);
}

TEST_F(Main_menu_test, a_logo_list_it_cannot_use_names_the_file) {
  // In turn: a string in place of the array, numbers in place of names, a wrong key, an array at
  // the top and JSON that is cut short.
  for (const Str text :
       {R"({"logos": "pixel.png"})", R"({"logos": [1, 2]})", R"({"logo": []})", "[]", "{"}) {
    use_logo_list(text);
    try {
      Scene_main_menu scene;
      // Reached when the constructor did not throw. An exception of another type, such as one from
      // the JSON library, is not caught below and fails the test too.
      ADD_FAILURE() << text;
    } catch (const ryx::Error& error) {
      EXPECT_THAT(error.message(), HasSubstr(main_logo_list_file)) << text;
    }
  }
}

TEST_F(Main_menu_test, the_console_makes_one_by_its_name) {
  EXPECT_EQ(make_scene("main menu")->name(), "main menu");
}

TEST_F(Main_menu_test, an_empty_background_setting_gets_a_random_name) {
  // Cleared before the scene is made, since the constructor is what fills the setting in.
  ryx::menu_bgp.clear();
  const Scene_main_menu scene;
  EXPECT_THAT(bgp::get_list(), Contains(ryx::menu_bgp));
}

TEST_F(Main_menu_test, without_autoswitch_neither_f4_nor_the_timer_change_the_background) {
  ryx::autoswith_bgp = false;
  const auto scene = open_alone();
  // Backgrounds are told apart by their address: the same pointer means that the menu kept its
  // pattern.
  const bgp::Bgp* first = &scene->background();
  press(keycode::f4);
  // Two minutes in all, more than twice the switching time of 50 seconds.
  for (int i = 0; i < 120; ++i)
    tick_with({}, 1.0);
  EXPECT_EQ(&scene->background(), first);

  // The menu item differs from F4: it switches even with the setting off, and turns the setting
  // on.
  go_to(scene->menu(), U"Next background");
  press(keycode::enable);
  EXPECT_TRUE(ryx::autoswith_bgp);
  EXPECT_NE(&scene->background(), first);
  EXPECT_THAT(bgp::get_list(), Contains(ryx::menu_bgp));
}

TEST_F(Main_menu_test, f4_held_switches_once_and_restarts_the_timer) {
  const auto scene = open_alone();
  const bgp::Bgp* first = &scene->background();
  // These 40 seconds show whether F4 restarts the timer. If it did not, the switch would come 10
  // seconds into the 20 for which the key is held below.
  tick_with({}, 40);
  tick_with({keycode::f4});
  const bgp::Bgp* second = &scene->background();
  EXPECT_NE(second, first);
  for (int i = 0; i < 200; ++i)
    tick_with({keycode::f4}, 0.1);
  EXPECT_EQ(&scene->background(), second);
  tick_with({}, 29.9); // 49.9 s since the key
  EXPECT_EQ(&scene->background(), second);
  // This makes 50.1 seconds since the key, just past the limit.
  tick_with({}, 0.2);
  EXPECT_NE(&scene->background(), second);
}

TEST_F(Main_menu_test, the_timer_switches_after_50_seconds_on_top_only) {
  const auto scene = open_alone();
  const bgp::Bgp* first = &scene->background();
  // One second short of the switch, so the later steps can tell a timer that went on from one that
  // started again.
  for (int i = 0; i < 49; ++i)
    tick_with({}, 1.0);
  EXPECT_EQ(&scene->background(), first);

  ryx::scene_mgr.add(std::make_shared<Still_scene>()); // the menu is not updated below it
  for (int i = 0; i < 100; ++i)
    tick_with({}, 1.0);
  ryx::scene_mgr.back();
  idle(1);
  // Coming back makes a new background even though the time is not up, so the comparison starts
  // afresh from this one.
  const bgp::Bgp* remade = &scene->background();
  EXPECT_NE(remade, first);
  // The timer goes on from the 49 seconds before the menu was covered: 49.5 here, and 50.1 after
  // the next step, which switches.
  tick_with({}, 0.5);
  EXPECT_EQ(&scene->background(), remade);
  tick_with({}, 0.6);
  EXPECT_NE(&scene->background(), remade);
}

TEST_F(Main_menu_test, coming_back_remakes_the_chosen_pattern_and_puts_the_cursor_first) {
  const auto scene = open_alone();
  go_to(scene->menu(), U"Options");
  const bgp::Bgp* before = &scene->background();
  press(keycode::enable);
  EXPECT_THAT(stack(), ElementsAre("main menu", "options"));

  ryx::menu_bgp = "Simple_color"; // as the background choice leaves it
  press(keycode::escape);
  EXPECT_THAT(stack(), ElementsAre("main menu"));
  EXPECT_NE(&scene->background(), before);
  EXPECT_EQ(ryx::menu_bgp, "Simple_color");
  EXPECT_EQ(scene->menu().cur_item_id(), 0u);

  go_to(scene->menu(), language_title);
  press(keycode::enable);
  EXPECT_THAT(stack(), ElementsAre("main menu", "locale select"));
  // An empty name stands for no choice, so the return has to pick a random background and store
  // its name.
  ryx::menu_bgp.clear();
  // The language changes while the menu is covered, so the items have to be given new texts on the
  // return.
  load_locale("locales/RU (Tolvik).json");
  press(keycode::escape);
  EXPECT_THAT(bgp::get_list(), Contains(ryx::menu_bgp));
  EXPECT_EQ(current_text(scene->menu()), U"Начать игру");
}

TEST_F(Main_menu_test, a_note_before_every_move_and_the_close_sound_after_every_enable) {
  // Made before the scene, so that the recorder catches its sounds from the start.
  const Recorded_sound recorded;
  const auto scene = open_alone();
  press(keycode::down);
  press(keycode::up);
  press(keycode::up);
  ASSERT_EQ(recorded.sound->played.size(), 3u);
  for (const auto& played : recorded.sound->played) {
    // The note varies from 1 to 11, so the test accepts any of those files.
    EXPECT_THAT(played.name, testing::MatchesRegex("sfx/UI/Darvel guitar/([1-9]|1[01])\\.flac"));
    EXPECT_EQ(played.amplify, 0.3f);
    EXPECT_EQ(played.pos, Vec3());
  }
  // Down and up lead back to the first item, and the second up goes round to the last.
  EXPECT_EQ(current_text(scene->menu()), U"Exit");

  // With the notes cleared away, the single sound expected next proves that enable plays no note.
  recorded.sound->played.clear();
  press(keycode::enable);
  ASSERT_EQ(recorded.sound->played.size(), 1u);
  EXPECT_EQ(recorded.sound->played[0].name, "sfx/UI/close.flac");
  EXPECT_EQ(recorded.sound->played[0].amplify, 1);
}

TEST_F(Main_menu_test, exit_with_the_menu_alone_ends_the_game) {
  const auto scene = open_alone();
  go_to(scene->menu(), U"Exit");
  press(keycode::enable);
  EXPECT_TRUE(ryx::scene_mgr.empty());
  EXPECT_EQ(exits, 1);
}

TEST_F(Main_menu_test, the_palette_item_steps_through_the_palettes) {
  Strs reloads;
  // Stands in for the real reload and keeps the names it is given: one from enable and one from
  // the right key, as both step the palette.
  ryx::init_palette_from_archive = [&](cr<Str> name) { reloads.push_back(name); };
  const auto scene = open_alone();
  go_to(scene->menu(), U"Palette");
  press(keycode::enable);
  press(keycode::right);
  EXPECT_EQ(reloads.size(), 2u);
}

// The pixels of the colour in the rectangle of the frame.
int count_in(cr<Image> frame, cr<Recti> rect, Pal8 colour) {
  // The rectangle must lie inside the frame, as nothing is clipped here and the pointers would run
  // out of the row.
  int count = 0;
  for (int y = rect.y; y < rect.y + rect.h; ++y)
    count +=
        static_cast<int>(std::count(frame.row(y) + rect.x, frame.row(y) + rect.x + rect.w, colour));
  return count;
}

TEST_F(Main_menu_test, the_panel_menu_and_version_line_over_the_background) {
  const auto scene = open_alone();
  Image frame(512, 384, Pal8(0));
  scene->draw(frame);
  // The background is of one colour, so a pixel far from the panel and the texts gives the colour
  // for all of it.
  const Pal8 background = frame(5, 5);
  EXPECT_EQ(count_in(frame, Recti(0, 0, 512, 50), background), 512 * 50); // above the panel
  // The strip stops at column 300 to stay clear of the version line at the bottom right.
  EXPECT_EQ(count_in(frame, Recti(0, 384 - 25, 300, 25), background), 300 * 25);
  EXPECT_EQ(count_in(frame, Recti(0, 50, 119, 280), background), 119 * 280); // left of it
  EXPECT_GT(count_in(frame, Recti(140, 200, 120, 100), Pal8::white), 100);   // the menu's letters
  EXPECT_GT(count_in(frame, Recti(512 - 150, 384 - 25, 148, 24), Pal8::white), 50); // the version
  EXPECT_GT(count_in(frame, Recti(512 - 150, 384 - 25, 148, 24), Pal8::black), 50); // its outline

  // The second draw can use what the first one kept, and must give the same pixels.
  Image again(512, 384, Pal8(0));
  scene->draw(again);
  EXPECT_EQ(again.pixels, frame.pixels);
}

TEST_F(Main_menu_test, frames_smaller_than_the_panel_are_drawn_clipped) {
  const auto scene = open_alone();
  // The panel covers columns 120 to 389 and rows 50 to 329, so 389 x 329 is one pixel short both
  // ways. A frame of 130 x 60 shows a 10 x 10 corner of it, and the last two show none.
  for (const Veci size :
       {Veci(389, 329), Veci(300, 200), Veci(130, 60), Veci(100, 40), Veci(1, 1)}) {
    Image frame(size.x, size.y, Pal8(3));
    scene->draw(frame);
    EXPECT_EQ(frame.w, size.x);
  }
  Image full(512, 384);
  scene->draw(full); // the panel gets the whole frame again
}

const Str still_noise = "test: still noise";

// A background that never moves: indices from the pixel's place, grey and red alike.
struct Still_noise : bgp::Bgp {
  // Neighbouring pixels differ strongly, so a blur that is shifted or skipped shows. At (3, 5) the
  // index is 111 + 455 + 15 % 13 = 568, which wraps to 56.
  void draw(Image& dst) override {
    for (int y = 0; y < dst.h; ++y)
      for (int x = 0; x < dst.w; ++x)
        dst(x, y) = (x * 37 + y * 91 + x * y % 13) % 256;
  }
};

// The light letters over the frame, through their inverted copy with the black grown by `grow`.
void plain_outlined(Image& frame, cr<Image> letters, Vec pos, int grow) {
  // The inverted copy is dark where the letters are light and white elsewhere, so taking the
  // minimum darkens the frame around the letters alone.
  Image shadow = letters;
  apply_invert(shadow);
  // A `grow` of 1 gives one pass of growing and anything above it gives two, so 2 is the most that
  // has its own meaning.
  if (grow > 1)
    expand_black(shadow);
  const Image copy = shadow;
  expand_black_from(shadow, copy);
  // The shadow goes first because it is dark under the letters as well: laid second, it would wipe
  // them out. The maximum then leaves the frame as it is where the letter image is black.
  insert_min(frame, shadow, pos);
  insert_max(frame, letters, pos);
}

// Still noise with one pixel under the panel lit in every other frame.
struct Blinking_noise : Still_noise {
  bool lit = false;
  // The pixel is at (80, 50) within the panel, far enough from its edges for the blur to spread it
  // to all sides.
  void draw(Image& dst) override {
    Still_noise::draw(dst);
    if (lit)
      dst(200, 100) = Pal8::white;
  }
};

// The scene's frame made step by step, each step over the whole picture it works on.
Image plain_frame(cr<Scene_main_menu> scene, Veci size, bool lit = false) {
  // The expected frame, worked out from nothing on each call. The background is drawn here and not
  // taken from the scene, so the scene must be showing the same noise with the same `lit`.
  Image frame(size.x, size.y);
  Blinking_noise background;
  background.lit = lit;
  background.draw(frame);
  Image panel(270, 280, Pal8::black);
  // Copies the part of the panel that the frame has; the rest stays black and is blurred along
  // with it. On a frame 100 wide the limit is -20, so nothing is copied.
  for (int y = 0; y < std::min(280, size.y - 50); ++y)
    for (int x = 0; x < std::min(270, size.x - 120); ++x)
      panel(x, y) = frame(120 + x, 50 + y);
  // The blur mixes neighbouring pixels, so it has to read from a copy that it does not overwrite.
  const Image unblurred = panel;
  apply_blur(panel, unblurred);
  apply_contrast(panel, 0.5f);
  darken(panel, 73);
  insert_fast(frame, panel, Vec(120, 50));
  draw_rect_diff(frame, Rect(120, 50, 270, 280));
  if (scene.logo())
    insert(frame, *scene.logo(), scene.logo_pos(), blend_diff);

  // A second menu made of the same items draws the letters afresh, so it shares nothing that the
  // scene may have kept. It starts with a cursor of its own, which is why the scene's is copied
  // over.
  Text_menu menu(scene.menu().items(), Vec{});
  menu.set_cur_item_id(scene.menu().cur_item_id());
  Image letters(270, 280, Pal8::black);
  menu.draw(letters);
  // The menu was drawn at the corner of its own image, and here that image is laid 20 pixels right
  // of the panel's corner and 150 below it.
  plain_outlined(frame, letters, Vec(140, 200), 1);

  const Font_base& font = loaded_font(graphic::font);
  const utf32 version =
      to_utf32(ryx::build_info.version) + U" (" + to_utf32(ryx::build_info.date) + U")";
  const Veci text = font.text_size(version);
  // A margin of 3 pixels on each side leaves room for the outline, which grows by 2.
  Image line(text.x + 6, text.y + 6, Pal8::black);
  font.draw(line, Veci(3, 3), version, blend_past);
  // With the margin counted in, the letters end 4 pixels from the right edge: a text 100 wide on a
  // frame of 512 has its image at 405 and its letters from 408 up to 508.
  plain_outlined(frame, line, Vec(size.x - text.x - 7, size.y - text.y - 4), 2);
  return frame;
}

// Where two frames of one size first differ; empty when they are the same.
Str first_difference(cr<Image> actual, cr<Image> expected) {
  // Goes row by row over the first frame's size, so the second must not be smaller. A place in
  // words tells more in a failed test than two unequal pixel arrays.
  for (int y = 0; y < actual.h; ++y)
    for (int x = 0; x < actual.w; ++x)
      if (actual(x, y) != expected(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "";
}

struct Main_menu_frame_test : Main_menu_test {
  // Runs after the base constructor and replaces its plain background with the noise, on which the
  // blur can be seen. The empty palette hook lets the tests step the palette without a reload.
  Main_menu_frame_test() {
    bgp::registrate(still_noise, [] { return std::make_shared<Still_noise>(); });
    ryx::menu_bgp = still_noise;
    ryx::init_palette_from_archive = [](cr<Str>) {};
  }

  // Fails where the scene's frame differs from the plain steps', on frames from larger than the
  // canvas down to 1 x 1, with either blur, on 1 and on 8 threads.
  static void expect_plain_frames(Scene_main_menu& scene, cr<Str> after) {
    // Eight sizes, two blurs and two thread counts make 32 comparisons for each state of the menu.
    // One scene draws them all, so anything it keeps from one size must not leak into the next.
    for (const Veci size : {Veci(512, 384), Veci(640, 480), Veci(390, 330), Veci(389, 329),
                            Veci(300, 200), Veci(130, 60), Veci(100, 40), Veci(1, 1)})
      for (const Blur_mode blur : {Blur_mode::high, Blur_mode::low})
        for (const int threads : {1, 8}) {
          // Set before both drawings, as the scene and plain_frame() have to blur in the same way.
          graphic::blur_mode = blur;
          const Image drawn = on_threads(threads, [&] {
            Image frame(size.x, size.y, Pal8(3));
            scene.draw(frame);
            return frame;
          });
          EXPECT_EQ(first_difference(drawn, plain_frame(scene, size)), "")
              << after << ", " << size.x << " x " << size.y << ", blur " << static_cast<int>(blur)
              << ", " << threads << " threads";
        }
  }
};

TEST_F(Main_menu_frame_test, kept_letters_give_the_plain_frame_as_the_menu_and_logo_change) {
  const auto scene = open_alone();
  expect_plain_frames(*scene, "opened");
  press(keycode::down);
  expect_plain_frames(*scene, "cursor moved");
  press(keycode::up);
  expect_plain_frames(*scene, "cursor back");

  go_to(scene->menu(), U"Palette");
  // Kept to make sure that the key really changes the text; otherwise the comparison after it
  // would prove nothing new.
  const utf32 palette = current_text(scene->menu());
  press(keycode::right);
  ASSERT_NE(current_text(scene->menu()), palette);
  expect_plain_frames(*scene, "another palette");

  Sprite small(20, 10);
  // Every third pixel is opaque and the others have mask value 1, so the frame also depends on the
  // mask being enlarged correctly.
  for (int i = 0; i < small.image.size; ++i)
    small.image[i] = i * 7, small.mask[i] = i % 3 == 0 ? Sprite::opaque : Pal8(1);
  give_every_logo(small);
  // F4 makes the open menu pick its logo again, and 20 x 8 = 160 shows that it got the new sprite.
  // The key changes the background too, which plain_frame() could not follow, so the lines below
  // bring the noise back.
  press(keycode::f4);
  ASSERT_EQ(scene->logo()->image.w, 160);
  ryx::menu_bgp = still_noise; // the next background comes back with the scene
  ryx::scene_mgr.add(std::make_shared<Still_scene>());
  idle(1);
  ryx::scene_mgr.back();
  idle(1);
  expect_plain_frames(*scene, "another logo");

  go_to(scene->menu(), language_title);
  press(keycode::enable);
  load_locale("locales/RU (Tolvik).json");
  press(keycode::escape);
  ASSERT_EQ(current_text(scene->menu()), U"Начать игру");
  expect_plain_frames(*scene, "another language");
}

TEST_F(Main_menu_frame_test, two_menus_drawn_by_turns_each_get_their_own_letters) {
  const auto first = open_alone();
  // Moves the first menu's cursor to its second item, so that the two menus have different
  // letters.
  press(keycode::down);
  Scene_main_menu second;
  // In the second turn both menus have been drawn before, each with the other in between, so
  // letters taken from the wrong one would show.
  for (int turn = 0; turn < 2; ++turn) {
    Image frame(512, 384);
    second.draw(frame);
    EXPECT_EQ(first_difference(frame, plain_frame(second, {512, 384})), "") << turn;
    first->draw(frame);
    EXPECT_EQ(first_difference(frame, plain_frame(*first, {512, 384})), "") << turn;
  }
}

TEST_F(Main_menu_frame_test, a_menu_made_in_another_font_draws_its_own_letters) {
  Image frame(512, 384);
  Scene_main_menu plain;
  plain.draw(frame); // keeps the letters in the main font
  // The fonts change places while the mono menu is made, drawn and compared, because plain_frame()
  // reads graphic::font as well. They are global, so they are put back for the tests that follow.
  std::swap(graphic::font, graphic::font_mono);
  {
    Scene_main_menu mono;
    mono.draw(frame);
    EXPECT_EQ(first_difference(frame, plain_frame(mono, {512, 384})), "");
  }
  std::swap(graphic::font, graphic::font_mono);
}

// The blur of the panel is kept while the pixels under it stand still, and only then.
TEST_F(Main_menu_frame_test, one_pixel_changed_under_the_panel_blurs_it_again) {
  const Str blinking = "test: blinking noise";
  bool lit = false;
  // The scene makes its background itself and the test has no handle on it, so the background
  // holds a reference to the local `lit` and copies the value before each drawing.
  bgp::registrate(blinking, [&lit] {
    struct Following : Blinking_noise {
      const bool& source;
      explicit Following(const bool& source) : source(source) {}
      void draw(Image& dst) override {
        lit = source;
        Blinking_noise::draw(dst);
      }
    };
    return std::make_shared<Following>(lit);
  });
  ryx::menu_bgp = blinking;
  graphic::blur_mode = Blur_mode::high;
  Scene_main_menu scene;
  // The order has repeats, where a kept blur may be used, and changes both ways, where it may not.
  // The last change returns to a state seen before, so an old result must be right for the current
  // pixels too.
  for (const bool now_lit : {false, false, true, true, false, true}) {
    lit = now_lit;
    Image frame(512, 384);
    scene.draw(frame);
    EXPECT_EQ(first_difference(frame, plain_frame(scene, {512, 384}, now_lit)), "") << now_lit;
  }
  // The maker refers to the local `lit`, so it must not stay in the registry after the test ends.
  bgp::get_registry().erase(blinking);
}

TEST_F(Main_menu_frame_test, letters_whose_background_changes_the_frame_are_laid_whole) {
  // The table is global, so it is copied here and put back at the end of the test.
  const Color_table loaded = table_max;
  // Every third entry is changed: under a black letter pixel a frame value of 30 becomes 225,
  // while 31 keeps its entry. Leaving out the black parts of the letter image as having no effect
  // would now give a wrong frame.
  for (int p = 0; p < 256; p += 3)
    table_max[p] = static_cast<std::uint8_t>(255 - p); // black letters change the frame
  Scene_main_menu scene;
  expect_plain_frames(scene, "changing background");
  table_max = loaded;
}

} // namespace
