// The loading screen and the pause menu.
#include <set>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "engine/window/hooks.hpp"
#include "game/scene/scene-game-pause.hpp"
#include "game/scene/scene-loading.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/replay.hpp"
#include "scene-fixture.hpp"
#include "support/recording-sound-mgr.hpp"
#include "util/math/random.hpp"

namespace {

using ryx::keycode;

// Loading

struct Loading_scene_test : Scene_test {
  // Resources come from the disk folder, holding these pictures (or files) alone.
  void use_pictures(cr<std::vector<std::pair<Str, Image>>> pictures,
                    cr<Strs> junk_files = {}) const {
    // The archive goes before load_resources() runs, so the names looked up afterwards are found
    // among the files written here.
    ryx::archive.reset();
    for (const auto& [name, picture] : pictures) {
      // The picture is saved second so that it, and not the empty text, is what stays in the file.
      dir.write("resources/" + loading_pictures_dir + name, "");
      save(picture, dir.path("resources/" + loading_pictures_dir + name));
    }
    // A junk file has a picture's name but text inside, so it turns up in the folder and then
    // fails to load as a picture.
    for (cr<Str> name : junk_files)
      dir.write("resources/" + loading_pictures_dir + name, "not a picture");
    load_resources();
  }

  static Image loading_frame(Scene_loading& scene) {
    // The frame starts in colour 77, neither black nor white, so a pixel that draw() leaves
    // untouched shows up in the comparisons.
    Image frame(512, 384, Pal8(77));
    scene.draw(frame);
    return frame;
  }

  // The first frame that is not dithered, known by the picture's top-left corner.
  static Image plain_frame(Scene_loading& scene) {
    // The colour is read from the loaded picture, so a change of index on loading does not matter.
    // The scene must have a picture, and its top-left 8 x 4 pixels must be of one colour, or no
    // frame would count as plain.
    const Pal8 paper = scene.picture()->image(0, 0);
    for (int tries = 0;; ++tries) {
      Image frame = loading_frame(scene);
      // Tries run from 0 to 30, so after 31 dithered frames the last one is returned as it is. The
      // caller's comparison then fails, where an open loop would hang.
      if (tries == 30 || cut(frame, {0, 0, 8, 4}).pixels == Image(8, 4, paper).pixels)
        return frame;
    }
  }
};

// The rectangle of the pixels that differ from `color`.
Recti bound_of_others(cr<Image> frame, Pal8 color) {
  // The bounds start inside out, so the first differing pixel sets all four. If no pixel differs,
  // a 512 x 384 frame gives {512, 384, -512, -384}, and a check for a positive width fails.
  int x0 = frame.w, y0 = frame.h, x1 = -1, y1 = -1;
  for (int y = 0; y < frame.h; ++y)
    for (int x = 0; x < frame.w; ++x)
      if (frame(x, y) != color) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  // Both corners are inclusive, hence the + 1: a single pixel at (5, 7) gives {5, 7, 1, 1}.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST_F(Loading_scene_test, the_game_ships_five_different_pictures_that_fill_the_canvas) {
  const Strs names = loading_picture_names();
  EXPECT_EQ(names.size(), 5u);
  // The set compares whole pixel arrays, so two files with different names but the same picture
  // count as one, and the size falls below the number of names.
  std::set<decltype(Image::pixels)> different;
  for (cr<Str> name : names) {
    const Shared<Sprite> picture = ryx::store_sprite.find(name);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->image.w, 512) << name;
    EXPECT_EQ(picture->image.h, 384) << name;
    different.insert(picture->image.pixels);
  }
  EXPECT_EQ(different.size(), names.size());
}

TEST_F(Loading_scene_test, the_task_runs_once_after_the_first_draw) {
  int runs = 0;
  const auto scene = std::make_shared<Scene_loading>([&] { ++runs; });
  open(scene);
  idle(3);
  EXPECT_EQ(runs, 0); // never drawn yet

  // Two draws before one update must still give a single run: the task waits for a drawn frame but
  // does not count them.
  loading_frame(*scene);
  loading_frame(*scene);
  idle(1);
  EXPECT_EQ(runs, 1);
  loading_frame(*scene);
  idle(10);
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(stack(), ElementsAre("below", "loading"));

  // The request to leave takes effect a tick later: the scene is still on the stack after this
  // update and gone after the next one.
  idle(1); // the 11th update after the task asks to leave
  EXPECT_THAT(stack(), ElementsAre("below", "loading"));
  idle(1);
  EXPECT_THAT(stack(), ElementsAre("below"));
}

TEST_F(Loading_scene_test, a_task_that_opens_a_scene_leaves_the_loading_scene_under_it) {
  // The task puts a scene on top of the loading scene. Still_scene goes by the name "below" too,
  // so the expected stack has that name at both ends.
  const auto scene =
      std::make_shared<Scene_loading>([] { ryx::scene_mgr.add(std::make_shared<Still_scene>()); });
  open(scene);
  loading_frame(*scene);
  // Thirty ticks are well past the dozen after which the loading scene left in the test above, so
  // staying here is not a matter of time.
  idle(30);
  EXPECT_THAT(stack(), ElementsAre("below", "loading", "below"));
}

TEST_F(Loading_scene_test, opened_by_name_it_loads_nothing_and_leaves) {
  ryx::scene_mgr.add(make_scene("loading"));
  // Each tick is followed by a draw, because the task waits for one. Tick 1 brings the scene in,
  // tick 2 runs the task, ticks 3 to 13 are the eleven updates up to the request to leave, and
  // tick 14 empties the stack.
  for (int tick = 0; tick < 14; ++tick) {
    idle(1);
    ryx::scene_mgr.draw(*graphic::canvas);
  }
  EXPECT_TRUE(ryx::scene_mgr.empty());
}

TEST_F(Loading_scene_test, picks_among_the_pictures_of_the_folder_only) {
  use_pictures({{"a.png", Image(512, 384, Pal8::white)}, {"b.png", Image(512, 384, Pal8::white)}});
  dir.write("resources/graphic/images/other.png", "");
  save(Image(512, 384, Pal8::white), dir.path("resources/graphic/images/other.png"));
  std::set<Str> picked;
  // With an even choice between two pictures, forty scenes miss one of them with a chance of about
  // 2 in 2^40. The set is sorted, so the order of picking does not affect the result.
  for (int i = 0; i < 40; ++i) {
    const Scene_loading scene([] {});
    ASSERT_TRUE(scene.picture());
    picked.insert(scene.picture()->path());
  }
  EXPECT_THAT(picked, ElementsAre(loading_pictures_dir + "a.png", loading_pictures_dir + "b.png"));
}

// On white the caption is white with a black halo of two pixels, centred at four fifths of
// the height; the rest of the (plain) frame is the picture.
TEST_F(Loading_scene_test, the_caption_has_a_dark_halo_over_the_picture) {
  use_pictures({{"white.png", Image(512, 384, Pal8::white)}});
  Scene_loading scene([] {});
  const Pal8 paper = scene.picture()->image(0, 0);
  const Image frame = plain_frame(scene);

  const Font_base& font = loaded_font(graphic::font);
  const utf32 caption = get_locale_str("common.loading");
  // The caption is drawn alone on black at the place the scene should use, so every pixel that is
  // not black here belongs to a letter. Four fifths of 384 is 307.2, which gives row 307.
  Image ink(512, 384, Pal8::black);
  font.draw(ink, {(512 - font.text_width(caption)) / 2, 307}, caption, blend_max);
  // Looks through the 5 x 5 square around the pixel, so the halo has square corners. At the
  // frame's edge the coordinates run from -2 to 513 across, which is why the lookup goes through
  // get().
  const auto near_ink = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (ink.get(x + dx, y + dy) != Pal8::black)
          return true;
    return false;
  };
  int halo_pixels = 0;
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 512; ++x) {
      const bool halo = ink(x, y) == Pal8::black && near_ink(x, y);
      halo_pixels += halo;
      // A letter's pixel keeps its own shade, soft edges included, a black pixel near a letter is
      // halo, and the rest is the picture.
      const Pal8 expected = ink(x, y) != Pal8::black ? ink(x, y) : halo ? Pal8(Pal8::black) : paper;
      // ASSERT stops at the first wrong pixel; EXPECT could report up to 196608 of them.
      ASSERT_EQ(frame(x, y), expected) << x << "," << y;
    }
  // With an empty caption the loop above would compare bare paper and pass, so a real halo is
  // asked for.
  EXPECT_GT(halo_pixels, 100);
}

TEST_F(Loading_scene_test, without_a_usable_picture_the_frame_is_black_with_the_caption) {
  // The empty folder comes first, because files written into it stay there for the next turn.
  for (const bool broken_file : {false, true}) {
    use_pictures({}, broken_file ? Strs{"broken.png"} : Strs{});
    Scene_loading scene([] {});
    EXPECT_FALSE(scene.picture());
    // plain_frame() cannot be used here, since it takes its colour from the picture.
    const Image frame = loading_frame(scene);
    const Recti text = bound_of_others(frame, Pal8::black);
    EXPECT_GT(text.w, 10);
    EXPECT_NEAR(text.x + text.w * 0.5, 256, 2);
    EXPECT_GT(text.y, 300);
    EXPECT_LT(text.y + text.h, 330);
  }
}

TEST_F(Loading_scene_test, a_picture_of_another_size_lies_at_the_corner_over_black) {
  // The first picture is smaller than the canvas, the second is larger both ways and gets cut.
  for (const Veci size : {Veci(100, 50), Veci(600, 400)}) {
    use_pictures({{"odd.png", Image(size.x, size.y, Pal8::white)}});
    Scene_loading scene([] {});
    const Pal8 paper = scene.picture()->image(0, 0);
    const Image frame = plain_frame(scene);
    // For 100 x 50, (99, 49) is the last pixel inside and (100, 0) and (0, 50) are the first ones
    // outside. For 600 x 400 all five points lie in the picture. None of them is near the caption.
    for (const Veci p : {Veci(0, 0), Veci(99, 49), Veci(100, 0), Veci(0, 50), Veci(511, 383)})
      EXPECT_EQ(frame(p.x, p.y), p.x < size.x && p.y < size.y ? paper : Pal8(Pal8::black))
          << size.x << ": " << p.x << "," << p.y;
  }
}

TEST_F(Loading_scene_test, every_frame_is_plain_or_dithered_anew) {
  use_pictures({{"grey.png", Image(512, 384, Pal8(40))}});
  // The seed fixes the random choices, so the counts below come out the same on each run.
  set_rnd_seed(7);
  Scene_loading scene([] {});
  const Pal8 paper = scene.picture()->image(0, 0);
  int plain = 0;
  std::set<Pal8> corners;
  for (int frame = 0; frame < 40; ++frame) {
    const Image shown = loading_frame(scene);
    // On a plain frame this pixel is the paper colour, so more than one colour in the set means
    // that dithering reached it.
    corners.insert(shown(1, 0));
    plain += cut(shown, {0, 0, 8, 4}).pixels == Image(8, 4, paper).pixels;
  }
  // The bounds are wide on purpose: 6 to 34 plain frames out of 40 pass, which shuts out scenes
  // that dither all the time or hardly at all.
  EXPECT_GT(corners.size(), 1u);
  EXPECT_GT(plain, 5);
  EXPECT_LT(plain, 35);
}

// Pause

// A scene that only has a name, for the stack under the pause.
struct Named_scene : Still_scene {
  Str id;
  explicit Named_scene(Str id) : id(std::move(id)) {}
  Str name() const override { return id; }
};

// The pause lies on a stack like that of a running game. The sound recorder is a member, so it is
// in place before the constructor's body makes the scenes.
struct Pause_scene_test : Scene_test {
  Recorded_sound recorded;
  Shared<Scene_game_pause> pause;

  Pause_scene_test() {
    // Listed from the bottom up. With the pause on top there are five scenes, and going to the
    // main menu must take off four of them.
    for (const Cstr name : {"main menu", "difficulty", "loading", "game"})
      ryx::scene_mgr.add(std::make_shared<Named_scene>(name));
    pause = std::make_shared<Scene_game_pause>();
    ryx::scene_mgr.add(pause);
    // Added scenes wait for the next tick, so this one brings in all five.
    idle(1);
  }
};

TEST_F(Pause_scene_test, shows_its_six_items_under_the_caption_on_black) {
  const std::vector<utf32> texts = texts_of(pause->menu());
  // ASSERT, because the lines below index into the list and would read past its end if it were
  // shorter.
  ASSERT_EQ(texts.size(), 6u);
  // The text goes on with the current palette, so its beginning alone is compared.
  EXPECT_TRUE(texts[3].starts_with(U"Palette"));
  EXPECT_THAT(std::vector(texts.begin(), texts.begin() + 3),
              ElementsAre(U"Continue", U"Options", U"Screenshot"));
  EXPECT_THAT(std::vector(texts.begin() + 4, texts.end()),
              ElementsAre(U"To the main menu", U"Quit the game"));
  EXPECT_EQ(pause->menu().get_rect().x, 60 - 9);
  const Image frame = frame_of(*pause);
  // The topmost pixel that is not black belongs to the caption, so this fixes the caption's height
  // on the screen.
  EXPECT_EQ(bound_of_others(frame, Pal8::black).y, 40);
  EXPECT_EQ(frame(5, 5), Pal8::black);
}

TEST_F(Pause_scene_test, escape_or_continue_resumes_the_game_once) {
  press(keycode::escape);
  EXPECT_THAT(stack(), ElementsAre("main menu", "difficulty", "loading", "game"));
  EXPECT_EQ(recorded.sound->resume_alls, 1);

  // Each turn opens a new pause, whose cursor starts on "Continue". With both keys in one tick
  // there are two reasons to leave but one request: a second would take "game" off the stack too.
  for (const bool with_escape : {false, true}) {
    ryx::scene_mgr.add(std::make_shared<Scene_game_pause>());
    idle(1);
    if (with_escape)
      tick_with({keycode::escape, keycode::enable});
    else
      tick_with({keycode::enable});
    idle(1);
    EXPECT_THAT(stack(), ElementsAre("main menu", "difficulty", "loading", "game")) << with_escape;
  }
  // One resume for each of the three pauses, the one with two keys included.
  EXPECT_EQ(recorded.sound->resume_alls, 3);
}

TEST_F(Pause_scene_test, the_main_menu_item_leaves_four_scenes_and_the_replay) {
  // A replay has to exist first, or the check that it is dropped would pass with nothing done.
  ryx::replay = std::make_unique<Replay>("last_replay.ryx_replay", true);
  go_to(pause->menu(), U"To the main menu");
  press(keycode::enable);
  EXPECT_THAT(stack(), ElementsAre("main menu"));
  EXPECT_EQ(ryx::replay, nullptr);
}

TEST_F(Pause_scene_test, escape_with_the_main_menu_item_is_one_request) {
  ryx::replay = std::make_unique<Replay>("last_replay.ryx_replay", true);
  go_to(pause->menu(), U"To the main menu");
  // Escape wins over the chosen item: the pause alone leaves and the replay is kept, as on a plain
  // resume.
  tick_with({keycode::escape, keycode::enable});
  idle(1);
  EXPECT_THAT(stack(), ElementsAre("main menu", "difficulty", "loading", "game"));
  EXPECT_NE(ryx::replay, nullptr);
}

TEST_F(Pause_scene_test, options_screenshot_and_exit_call_their_scene_and_hooks) {
  int screenshots = 0;
  ryx::make_screenshot = [&] { ++screenshots; };
  go_to(pause->menu(), U"Screenshot");
  press(keycode::enable);
  EXPECT_EQ(screenshots, 1);
  go_to(pause->menu(), U"Quit the game");
  press(keycode::enable);
  EXPECT_EQ(exits, 1);
  // "Options" comes last because it puts a scene over the pause, which would get the keys of any
  // later step.
  go_to(pause->menu(), U"Options");
  press(keycode::enable);
  EXPECT_EQ(stack().back(), "options");
}

TEST_F(Pause_scene_test, is_registered_by_its_name) {
  EXPECT_EQ(make_scene("game pause")->name(), "game pause");
}

} // namespace
