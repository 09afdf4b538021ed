/*
 * Drives the palette selection scene with simulated keys and checks its menu, its ball and its
 * pixels. The fixture opens the built assets, loads the fonts and the English texts and sets the
 * hooks before it makes the scene, which then gets one tick. Applied palettes are recorded by
 * name, the menu and the ball are read through the scene, and what is visible is judged by drawing
 * into an image. Menu items are addressed by index, so the order checked in the first test is what
 * the others rely on.
 */
#include "game/scene/scene-palette-select.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/locale.hpp"
#include "engine/window/hooks.hpp"
#include "game/menu/menu.hpp"
#include "game/scene/bouncing-ball.hpp"
#include "game/util/test-image.hpp"
#include "scene-ticks.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/recording-sound-mgr.hpp"

namespace {

using ryx::keycode;

struct Palette_select_test : testing::Test {
  Game_dir dir;
  Recorded_sound recorded;
  Strs palettes_loaded;
  Shared<Scene_palette_select> scene;

  Palette_select_test() {
    dir.open_built_assets();
    load_fonts();
    load_locale("locales/EN (R.Y.X team).json");
    ryx::init_palette_from_archive = [this](cr<Str> name) { palettes_loaded.push_back(name); };
    // The scene is the only one in the manager, so leaving it empties the stack. The exit hook
    // does nothing here.
    ryx::soft_exit = [] {};
    // This is a global that an earlier test may have changed. It is set before the scene is made
    // because the palette entry starts from it.
    graphic::palette_file = graphic::default_palette_file;
    scene = std::make_shared<Scene_palette_select>();
    ryx::scene_mgr.add(scene);
    idle(1);
  }

  utf32 current_text() const {
    return scene->menu().items()[scene->menu().cur_item_id()]->to_text();
  }
  // The id must be the index of an existing item: the loop has no other end.
  void go_to(std::size_t id) {
    while (scene->menu().cur_item_id() != id)
      press(keycode::down);
  }
  // Whether the frame shows anything over the test image, the ball switched off.
  bool menu_shown() const {
    // Both images cover the whole canvas, so a single differing pixel counts as a shown menu. The
    // ball would count too, so it must be off.
    Image frame(512, 384), picture(512, 384);
    scene->draw(frame);
    draw_test_image(picture);
    return frame.pixels != picture.pixels;
  }
};

TEST_F(Palette_select_test, offers_palette_test_image_ball_hide_reset_and_back) {
  std::vector<utf32> texts;
  for (cr<Shared<Menu_item>> item : scene->menu().items())
    texts.push_back(item->to_text());
  EXPECT_THAT(texts, ElementsAre(U"Palette : default", U"Test image : cube", U"Show the ball : on",
                                 U"Hide the menu", U"Reset", U"Back"));
}

TEST_F(Palette_select_test, reset_shows_the_default_palette_and_starts_the_menu_over) {
  press(keycode::right); // another palette
  // An ASSERT, because the next line reads element 0.
  ASSERT_EQ(palettes_loaded.size(), 1u);
  EXPECT_NE(palettes_loaded[0], graphic::default_palette_file);
  // Item 4 is Reset. It applies the default palette through the same hook and puts the cursor back
  // on item 0.
  go_to(4);
  press(keycode::enable);
  EXPECT_THAT(palettes_loaded, ElementsAre(testing::_, graphic::default_palette_file));
  EXPECT_EQ(graphic::palette_file, graphic::default_palette_file);
  EXPECT_EQ(scene->menu().cur_item_id(), 0u);
  EXPECT_EQ(current_text(), U"Palette : default");
}

TEST_F(Palette_select_test, the_ball_stops_and_vanishes_while_switched_off) {
  go_to(2);
  press(keycode::enable);
  EXPECT_EQ(current_text(), U"Show the ball : off");
  const Vec frozen = scene->ball().pos;
  idle(30);
  EXPECT_EQ(scene->ball().pos, frozen);
  press(keycode::enable);
  // Three ticks are enough for the ball to move away from the spot where it stood.
  idle(3);
  EXPECT_NE(scene->ball().pos, frozen);
}

TEST_F(Palette_select_test, a_hidden_menu_comes_back_at_the_next_quarter_second_a_key_is_held) {
  go_to(2);
  press(keycode::enable); // the ball off, so only the menu differs from the picture
  go_to(3);
  ASSERT_TRUE(menu_shown());
  tick_with({keycode::enable});
  EXPECT_FALSE(menu_shown());
  idle(100); // no key: stays hidden; the timer ticked at 60 and ticks next at 120
  EXPECT_FALSE(menu_shown());
  // The 100 ticks without a key and about 20 with one reach tick 120, the second quarter second.
  // The allowance of 1 covers the tick on which the timer ends, and the limit of 100 stops the
  // loop if the menu never returns.
  int held = 0;
  for (; held < 100 && !menu_shown(); ++held)
    tick_with({keycode::focus});
  EXPECT_NEAR(held, 20, 1);

  tick_with({keycode::enable}); // hidden again; Escape still leaves
  press(keycode::escape);
  EXPECT_TRUE(ryx::scene_mgr.empty());
}

TEST_F(Palette_select_test, draws_the_whole_palette_in_two_frames_under_the_menu_box) {
  Image frame(512, 384);
  scene->draw(frame);
  const Recti box = scene->menu().get_rect();
  // Six items of 16 pixels and 18 more make a height of 114. The width is compared with itself, as
  // it is not under test.
  EXPECT_EQ(box, Recti(21, 16, box.w, 6 * 16 + 18));
  // With the box above this gives x0 = 23 and y0 = 16 + 114 + 11 = 141. Column i of the strip must
  // have colour i in all 11 rows.
  const int x0 = box.x + 2, y0 = box.y + box.h + 11;
  for (int j = 0; j < 11; ++j)
    for (int i = 0; i < 256; ++i)
      ASSERT_EQ(frame(x0 + i, y0 + j), Pal8(i)) << i << ", " << j;
  // The ranges reach one pixel past the strip for the black frame and two for the white one, so
  // the corners are checked as well.
  for (int i = -1; i <= 256; ++i) {
    EXPECT_EQ(frame(x0 + i, y0 - 1), Pal8(Pal8::black));
    EXPECT_EQ(frame(x0 + i, y0 + 11), Pal8(Pal8::black));
  }
  for (int i = -2; i <= 257; ++i) {
    EXPECT_EQ(frame(x0 + i, y0 - 2), Pal8(Pal8::white));
    EXPECT_EQ(frame(x0 + i, y0 + 12), Pal8(Pal8::white));
  }
}

} // namespace
