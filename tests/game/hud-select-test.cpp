// The HUD choice: its switches, the setting and the HUD object they change, and the picture.
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "game/hud/current-hud.hpp"
#include "game/hud/hud-asci.hpp"
#include "game/hud/hud-roman.hpp"
#include "game/scene/scene-hud-select.hpp"
#include "game/util/game-settings.hpp"
#include "scene-fixture.hpp"
#include "support/anim-support.hpp"
#include "support/log-capture.hpp"
#include "util/unicode.hpp"

namespace {

using ryx::keycode;

using Hud_select_test = Scene_test;

// The scene stays open while hud_name changes under it, so the labels must be worked out from the
// setting at each reading. Letter case does not matter: "hex" and "HEX" both light the second
// switch. A name that fits no switch leaves all four off.
TEST_F(Hud_select_test, the_switches_follow_the_setting) {
  ryx::hud_name = "hex";
  const auto scene = std::make_shared<Scene_hud_select>();
  open(scene);
  EXPECT_THAT(texts_of(scene->menu()), ElementsAre(U"ASCI : off", U"HEX : on", U"NONE : off",
                                                   U"ROMAN I : off", U"Default", U"Exit"));
  ryx::hud_name = "HEX";
  EXPECT_EQ(texts_of(scene->menu())[1], U"HEX : on");
  ryx::hud_name = "fancy";
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_THAT(utf32_to_8(texts_of(scene->menu())[i]), EndsWith(" : off"));
}

TEST_F(Hud_select_test, any_key_on_a_switch_chooses_it_and_remakes_the_hud) {
  ryx::hud_name = "fancy";
  const auto scene = std::make_shared<Scene_hud_select>();
  open(scene);
  go_to(scene->menu(), U"ROMAN I");
  // The first press moves from the unknown "fancy" to "roman i"; the next two find it chosen
  // already and must still build a fresh HUD and keep the switch on, not toggle it off.
  for (const keycode key : {keycode::enable, keycode::left, keycode::right}) {
    const Hud* before = ryx::hud.get();
    press(key);
    EXPECT_EQ(ryx::hud_name, "roman i");
    EXPECT_TRUE(dynamic_cast<Hud_roman*>(ryx::hud.get()));
    // The addresses are compared and nothing more, as the old object may be gone by now.
    EXPECT_NE(ryx::hud.get(), before) << "a new HUD object";
    EXPECT_EQ(current_text(scene->menu()), U"ROMAN I : on");
  }
  go_to(scene->menu(), U"Default");
  press(keycode::enable);
  EXPECT_EQ(ryx::hud_name, "asci");
  EXPECT_TRUE(dynamic_cast<Hud_asci*>(ryx::hud.get()));
  EXPECT_EQ(texts_of(scene->menu())[0], U"ASCI : on");
}

TEST_F(Hud_select_test, escape_and_exit_leave_once) {
  for (const bool on_exit : {false, true}) {
    const auto scene = std::make_shared<Scene_hud_select>();
    open(scene);
    if (on_exit)
      go_to(scene->menu(), U"Exit");
    // Both keys fall in one tick. On "Exit" each of them alone would leave the scene, so leaving
    // twice would also take "below" off the stack.
    tick_with({keycode::escape, keycode::enable});
    idle(1);
    EXPECT_THAT(stack(), ElementsAre("below")) << on_exit;
    // The next round opens its own scene over an empty stack.
    ryx::scene_mgr.clear();
  }
}

TEST_F(Hud_select_test, the_picture_of_the_chosen_hud_lies_clipped_at_the_corner_of_a_black_frame) {
  const auto scene = std::make_shared<Scene_hud_select>();
  open(scene);
  // Three pixels wide and two high, so (2, 1) is its last pixel, 6, and (3, 0) the first one to
  // its right, already black.
  stored_sprite(hud_preview_path("tiny"), {{1, 2, 3}, {4, 5, 6}});
  // Larger than the 512 by 384 frame on both sides: the far corner (511, 383) is still inside the
  // picture, and the rest must be cut off.
  stored_sprite(hud_preview_path("huge"), Rows(400, std::vector<int>(600, 7)));

  ryx::hud_name = "tiny";
  Image frame = frame_of(*scene);
  EXPECT_EQ(frame(2, 1), Pal8(6));
  EXPECT_EQ(frame(3, 0), Pal8::black);
  EXPECT_EQ(frame(511, 383), Pal8::black);
  EXPECT_EQ(frame(30, 30), Pal8::white) << "the menu's frame";

  ryx::hud_name = "huge";
  frame = frame_of(*scene);
  EXPECT_EQ(frame(511, 383), Pal8(7));
  EXPECT_EQ(frame(0, 0), Pal8(7));
}

TEST_F(Hud_select_test, every_hud_has_its_picture_and_an_unknown_one_shows_the_no_image_text) {
  const auto scene = std::make_shared<Scene_hud_select>();
  open(scene);
  for (const Str name : {"asci", "hex", "none", "roman i"}) {
    const auto preview = ryx::store_sprite.find(hud_preview_path(name));
    ASSERT_TRUE(preview) << name;
    EXPECT_EQ(preview->image.w, 512);
    EXPECT_EQ(preview->image.h, 384);
    ryx::hud_name = name;
    EXPECT_EQ(frame_of(*scene)(400, 200), preview->image(400, 200)) << name;
  }

  ryx::hud_name = "fancy";
  const Image frame = frame_of(*scene);
  Image text_only(512, 384, Pal8::black);
  loaded_font(graphic::font).draw(text_only, {226, 192}, U"no preview", blend_past);
  // The comparison keeps to a box around the text, because the menu is drawn in the same frame.
  for (int y = 170; y < 230; ++y)
    for (int x = 200; x < 400; ++x)
      ASSERT_EQ(frame(x, y), text_only(x, y)) << x << ", " << y;
  // Without this a text that drew nothing would pass, black against black.
  EXPECT_GT(std::ranges::count(text_only, Pal8(Pal8::white)), 30);
}

TEST_F(Hud_select_test, a_missing_picture_is_reported_once_per_change_of_the_choice) {
  const auto scene = std::make_shared<Scene_hud_select>();
  open(scene);
  Log_capture log;
  const auto reports = [&](cr<Str> name) {
    return log.count("sprite \"" + hud_preview_path(name) + "\" not finded");
  };
  ryx::hud_name = "fancy";
  for (int frame = 0; frame < 3; ++frame)
    frame_of(*scene);
  EXPECT_EQ(reports("fancy"), 1);
  // Only a change of name counts: the first "odd" reports, the second is silent, and going back to
  // "fancy" reports again, which makes two for "fancy" with the one from the loop above.
  for (const Str name : {"odd", "odd", "fancy", "fancy"}) {
    ryx::hud_name = name;
    frame_of(*scene);
  }
  EXPECT_EQ(reports("odd"), 1);
  EXPECT_EQ(reports("fancy"), 2);
}

TEST_F(Hud_select_test, every_text_is_in_both_translations) {
  expect_every_text_found([] {
    const auto scene = std::make_shared<Scene_hud_select>();
    open(scene);
    // An unknown name brings the "no preview" text into the frame, so that it is looked up too.
    ryx::hud_name = "fancy";
    frame_of(*scene);
  });
}

} // namespace
