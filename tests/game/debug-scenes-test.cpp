// The debug switches, the graphics test card and the console.
#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/input/text-input.hpp"
#include "engine/timing.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/entity.hpp"
#include "game/scene/scene-cmd.hpp"
#include "game/scene/scene-debug.hpp"
#include "game/scene/scene-dummy.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/cmd/cmd.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/message.hpp"
#include "scene-fixture.hpp"
#include "util/unicode.hpp"

namespace {

using ryx::keycode;

struct Debug_scenes_test : Scene_test {
  // Keeps the key down for the given number of ticks, then runs one tick with no keys. Without
  // that last tick the next hold of the same key would continue this one instead of counting as a
  // new press.
  static void hold(keycode key, int ticks) {
    for (int tick = 0; tick < ticks; ++tick)
      tick_with({key});
    tick_with({});
  }
};

// Debug switches

TEST_F(Debug_scenes_test, the_switches_have_their_padded_names_and_show_the_globals) {
  const auto scene = std::make_shared<Scene_debug>();
  open(scene);
  EXPECT_THAT(texts_of(scene->menu()),
              ElementsAre(U"Задержки     : off", U"Графики      : off", U"Память       : off",
                          U"Неуязвимость : off", U"Пошаговый    : off", U"Хитбоксы     : off",
                          U"Сетка        : off", U"Ввод         : off", U"Жизни        : off",
                          U"Корды        : off", U"Объекты      : on", U"Уровень      : on",
                          U"Лаги тика    : off", U"Лаги рендера : off", U"тикрейт : 240", U"Exit"));
  // The cursor starts on the first item, so this press switches the first line on. After one step
  // down, the right arrow switches the second, which shows that enter and the arrows both toggle.
  press(keycode::enable);
  press(keycode::down);
  press(keycode::right);
  EXPECT_TRUE(graphic::show_fps);
  EXPECT_TRUE(graphic::show_graphs);
  go_to(scene->menu(), U"Уровень");
  press(keycode::left);
  EXPECT_FALSE(graphic::draw_level);
}

TEST_F(Debug_scenes_test, the_tick_rate_moves_by_ten_within_ten_and_a_thousand) {
  const auto scene = std::make_shared<Scene_debug>();
  open(scene);
  go_to(scene->menu(), U"тикрейт");
  // Each case gives the rate before, the key and the rate after. From 15 a step down would give 5
  // and is held at 10; from 995 enter steps up like the right arrow and is held at 1000.
  const std::tuple<int, keycode, int> cases[]{
      {240, keycode::right, 250}, {240, keycode::left, 230},    {15, keycode::left, 10},
      {10, keycode::left, 10},    {995, keycode::enable, 1000}, {1000, keycode::right, 1000}};
  for (const auto& [before, key, after] : cases) {
    // The rate is set behind the menu's back, so the step has to start from the current global
    // value and not from one remembered when the scene opened.
    ryx::set_target_ups(before);
    press(key);
    EXPECT_EQ(ryx::target_ups, after) << before;
    // The tick time has to follow the rate: at 250 ticks a second it is 0.004.
    EXPECT_DOUBLE_EQ(ryx::target_tick_time, 1.0 / after) << before;
  }
}

TEST_F(Debug_scenes_test, invulnerability_is_the_players_two_ignore_flags) {
  const auto scene = std::make_shared<Scene_debug>();
  open(scene);
  go_to(scene->menu(), U"Неуязвимость");
  press(keycode::enable);
  EXPECT_EQ(current_text(scene->menu()), U"Неуязвимость : off"); // no game runs

  ryx::entity_mgr = std::make_unique<Entity_mgr>();
  press(keycode::enable);
  EXPECT_EQ(current_text(scene->menu()), U"Неуязвимость : off"); // no player

  Entity player;
  ryx::entity_mgr->set_player(&player);
  press(keycode::enable);
  EXPECT_EQ(current_text(scene->menu()), U"Неуязвимость : on");
  EXPECT_TRUE(player.status.get(Entity_flag::ignore_enemy));
  EXPECT_TRUE(player.status.get(Entity_flag::ignore_bullet));
  // With one flag cleared by hand the two disagree. The next press must clear both; flipping each
  // flag by itself would set ignore_bullet again.
  player.status.clear(Entity_flag::ignore_bullet);
  press(keycode::enable);
  EXPECT_FALSE(player.status.get(Entity_flag::ignore_enemy));
  EXPECT_FALSE(player.status.get(Entity_flag::ignore_bullet));
  // The player is a local variable while the manager is global and outlives the test, so the
  // pointer is taken out before the player is destroyed.
  ryx::entity_mgr->set_player(nullptr);
}

TEST_F(Debug_scenes_test, leaving_keys_and_items_close_only_the_debug_scene) {
  struct Case {
    std::vector<keycode> keys;
    utf32 item; // where the cursor stands
    bool step_mode_after;
  };
  // The keys of a case all go down in the same tick. Two leaving keys together must still close
  // one scene only, and enter on the step mode item both switches the mode on and closes the
  // scene.
  const Case cases[]{
      {{keycode::escape}, U"Задержки", false},
      {{keycode::debug}, U"Задержки", false},
      {{keycode::escape, keycode::debug}, U"Задержки", false},
      {{keycode::enable}, U"Пошаговый", true},
      {{keycode::escape, keycode::enable}, U"Пошаговый", true},
      {{keycode::debug, keycode::enable}, U"Exit", false},
  };
  for (const Case& c : cases) {
    // Two of the cases leave step mode on, so it is reset before each one.
    graphic::step_mode = false;
    const auto scene = std::make_shared<Scene_debug>();
    open(scene);
    go_to(scene->menu(), c.item);
    // The key states are written directly, because all the keys of the case must be new in a
    // single update.
    for (const keycode key : c.keys)
      ryx::key_state(key).current = true;
    ryx::any_key_event = true;
    ryx::scene_mgr.update(tick_dt);
    // Both states are cleared, so the idle tick that follows sees neither a held key nor a new
    // press.
    for (Key_state& key : ryx::key_states)
      key.previous = key.current = false;
    idle(1);
    EXPECT_THAT(stack(), ElementsAre("below")) << utf32_to_8(c.item);
    EXPECT_EQ(graphic::step_mode, c.step_mode_after) << utf32_to_8(c.item);
    EXPECT_EQ(exits, 0);
    ryx::scene_mgr.clear();
  }
}

// Test card

// Whether every pixel the text sets in white is white in the frame too.
bool shows_text(cr<Image> frame, Veci pos, cr<utf32> text) {
  // The text is drawn alone on a black image of the frame's size, and its white pixels serve as a
  // mask. Other white pixels in the frame are ignored, so the text may lie over any picture.
  Image ink(frame.w, frame.h, Pal8::black);
  graphic::font->draw(ink, pos, text, blend_past);
  for (int i = 0; i < ink.size; ++i)
    if (ink[i] == Pal8::white && frame[i] != Pal8::white)
      return false;
  return true;
}

TEST_F(Debug_scenes_test, the_card_has_its_grid_ramps_and_sweep_in_place) {
  const auto scene = std::make_shared<Scene_dummy>();
  open(scene);
  const Image frame = frame_of(*scene);
  // The samples pin each ramp at several points: the grey one across has 0 at x 16, 111 at x 96
  // and 220 at x 175. Neighbours such as x 208 and 209, with 255 and 0, reveal a shift by a single
  // pixel.
  struct Pixel {
    int x, y, color;
  };
  // Outside the dark panel, which covers (20, 20) to (419, 319).
  const Pixel pixels[]{
      {0, 0, 44},      {5, 8, 44},      {8, 5, 44},      {5, 5, 0},       // grid
      {16, 17, 0},     {96, 17, 111},   {175, 17, 220},                   // grey across
      {17, 40, 0},     {17, 108, 111},  {17, 175, 220},                   // grey down
      {336, 330, 223}, {337, 330, 224}, {346, 330, 238}, {495, 330, 254}, // red across
      {485, 192, 223}, {485, 193, 224}, {485, 202, 242}, {485, 319, 254}, // red down
      {184, 17, 255},  {208, 17, 255},  {209, 17, 0},    {495, 17, 0},    // sweep
      {496, 40, 254},  {496, 80, 254},  {496, 176, 254},                  // outlines
  };
  for (const Pixel& p : pixels)
    EXPECT_EQ(int(frame(p.x, p.y)), p.color) << p.x << ", " << p.y;
}

TEST_F(Debug_scenes_test, the_panel_darkens_by_the_alpha_that_the_arrows_change) {
  const auto scene = std::make_shared<Scene_dummy>();
  open(scene);
  EXPECT_LT(int(frame_of(*scene)(40, 40)), 255); // the fan's corner under the panel

  // The alpha starts at 128 and gains one for each tick held, so 200 ticks give 328. The number
  // itself is not limited to 255; only its effect on the picture is.
  hold(keycode::up, 200);
  EXPECT_EQ(scene->alpha(), 328);
  Image frame = frame_of(*scene);
  EXPECT_TRUE(shows_text(frame, Veci(30, 30), U"Alpha : 328"));
  EXPECT_TRUE(shows_text(frame, Veci(35, 45), U"AbCdEf\n123456\n--__-.\n|||\\"));
  // An alpha of 328 darkens like full strength, so the part of the panel to the right of and below
  // the texts must be entirely black.
  for (int y = 150; y < 320; ++y)
    for (int x = 150; x < 420; ++x)
      ASSERT_EQ(int(frame(x, y)), 0) << x << ", " << y;

  // One press of the left arrow puts the alpha back to 128, and 130 ticks down from there give -2.
  hold(keycode::left, 1);
  EXPECT_EQ(scene->alpha(), 128);
  hold(keycode::down, 130);
  EXPECT_EQ(scene->alpha(), -2);
  frame = frame_of(*scene);
  EXPECT_TRUE(shows_text(frame, Veci(30, 30), U"Alpha : -2"));
  // A negative alpha darkens nothing: the fan's corner, which was below 255 under the panel at the
  // start, now shows its full 255.
  EXPECT_EQ(int(frame(40, 40)), 255);
  EXPECT_EQ(int(frame(176, 176)), 255);
  EXPECT_EQ(int(frame(96, 17)), 111);

  press(keycode::escape);
  EXPECT_THAT(stack(), ElementsAre("below"));
}

TEST_F(Debug_scenes_test, region_fills_stay_inside_their_box_frame_after_frame) {
  const auto scene = std::make_shared<Scene_dummy>();
  open(scene);
  // Down takes one off for each tick, so 128 ticks bring the starting 128 to exactly 0.
  hold(keycode::down, 128); // a clear panel
  for (int round = 0; round < 20; ++round) {
    const Image frame = frame_of(*scene);
    // Rows 80 and 176 are the box's outline in colour 254. A gap in them means a fill has painted
    // over the outline, and the same colour one row further out means something has spilled past
    // it.
    for (int x = 184; x <= 496; ++x) {
      ASSERT_EQ(int(frame(x, 80)), 254) << x;
      ASSERT_EQ(int(frame(x, 176)), 254) << x;
      ASSERT_NE(int(frame(x, 79)), 254) << x;
      ASSERT_NE(int(frame(x, 177)), 254) << x;
    }
    for (int y = 81; y < 176; ++y) {
      ASSERT_NE(int(frame(183, y)), 254) << y;
      ASSERT_NE(int(frame(497, y)), 254) << y;
    }
  }
}

TEST_F(Debug_scenes_test, the_card_draws_on_frames_smaller_than_itself) {
  const auto scene = std::make_shared<Scene_dummy>();
  open(scene);
  for (const Veci size : {Veci(300, 120), Veci(190, 90), Veci(1, 1), Veci(500, 340)}) {
    // The frame is filled with 9, which is neither of the expected values, so a corner pixel that
    // was not drawn would be noticed.
    Image frame(size.x, size.y, Pal8(9));
    for (int round = 0; round < 5; ++round)
      scene->draw(frame);
    // The frames 120, 90 and 340 high show 44 in the corner; the one of a single pixel shows 0.
    EXPECT_EQ(int(frame(0, 0)), size.y >= 8 ? 44 : 0) << size.x; // the first grid line
  }
}

// Console

struct Console_scene_test : Debug_scenes_test {
  // The fixture shares ownership with the scene stack, so the scene outlives its removal from the
  // stack until this pointer is reset.
  Shared<Scene_cmd> scene;

  Console_scene_test() {
    // A leftover line, a cursor at 3 and disabled entry are planted before the scene is made, so
    // that the opening test sees all three replaced.
    ryx::text_input = {U"old", 3, false};
    scene = std::make_shared<Scene_cmd>();
    open(scene);
  }

  static void type(cr<utf32> text) { ryx::text_input.insert(text); }
  // Sets the line and the cursor independently, unlike type, which goes through insert. This
  // allows a cursor past the end of the text, which the drawing test uses.
  static void set_line(cr<utf32> text, int cursor) {
    ryx::text_input.buffer = text;
    ryx::text_input.cursor = cursor;
  }
};

TEST_F(Console_scene_test, opens_with_an_empty_line_and_text_entry_on_until_it_is_gone) {
  EXPECT_EQ(ryx::text_input.buffer, U"");
  EXPECT_EQ(ryx::text_input.cursor, 0);
  EXPECT_TRUE(ryx::text_input.enabled);
  press(keycode::escape);
  EXPECT_THAT(stack(), ElementsAre("below"));
  // Closing the scene removes it from the stack, but text entry ends only with the scene itself,
  // so the last reference has to go first.
  scene.reset();
  EXPECT_FALSE(ryx::text_input.enabled);
}

TEST_F(Console_scene_test, erasing_before_the_cursor_once_then_held) {
  struct Case {
    utf32 text;
    int cursor;
    int held_ticks;
    utf32 left;
  };
  // With the cursor at 0 the first character is erased, and an empty line stays empty. Holding for
  // 119 ticks still erases one character; the 120th takes a second, and by the 126th a third is
  // gone.
  const Case cases[]{{U"help", 4, 1, U"hel"},
                     {U"help", 0, 1, U"elp"},
                     {U"", 0, 1, U""},
                     {U"abcdefgh", 8, 119, U"abcdefg"},
                     {U"abcdefgh", 8, 120, U"abcdef"},
                     {U"abcdefgh", 8, 126, U"abcde"}};
  for (const Case& c : cases) {
    set_line(c.text, c.cursor);
    hold(keycode::text_delete, c.held_ticks);
    EXPECT_EQ(ryx::text_input.buffer, c.left) << c.held_ticks;
  }
}

TEST_F(Console_scene_test, enter_runs_the_line_and_up_recalls_the_last_one) {
  // The command's output lands in the global message manager, so a fresh one is installed before
  // the line is run.
  ryx::message_mgr = std::make_unique<Message_mgr>();
  type(U"print hello");
  press(keycode::enable);
  EXPECT_EQ(ryx::text_input.buffer, U"");
  EXPECT_EQ(ryx::text_input.cursor, 0);
  EXPECT_EQ(ryx::cmd().last_line, "print hello");
  ASSERT_FALSE(ryx::message_mgr->messages().empty());
  EXPECT_EQ(ryx::message_mgr->messages().back().text, U"hello ");

  press(keycode::enable); // an empty line runs nothing
  EXPECT_EQ(ryx::cmd().last_line, "print hello");
  press(keycode::up);
  EXPECT_EQ(ryx::text_input.buffer, U"print hello");
  // The recalled line comes with the cursor at its end, 11 characters in. Two steps left give 9,
  // and five steps right stop at 11 again.
  EXPECT_EQ(ryx::text_input.cursor, 11);
  press(keycode::left);
  press(keycode::left);
  EXPECT_EQ(ryx::text_input.cursor, 9);
  for (int i = 0; i < 5; ++i)
    press(keycode::right);
  EXPECT_EQ(ryx::text_input.cursor, 11);
  EXPECT_THAT(stack(), ElementsAre("below", "CMD"));
}

TEST_F(Console_scene_test, down_takes_the_first_completion) {
  // The completed name comes with a space after it, so the cursor ends at 7, one past the six
  // letters. An empty line takes the first of all the names, and a line with no match keeps both
  // its text and its cursor.
  type(U"scr");
  press(keycode::down);
  EXPECT_EQ(ryx::text_input.buffer, U"script ");
  EXPECT_EQ(ryx::text_input.cursor, 7);

  set_line(U"", 0);
  press(keycode::down);
  EXPECT_EQ(ryx::text_input.buffer, U"#");

  set_line(U"zzz", 1);
  press(keycode::down);
  EXPECT_EQ(ryx::text_input.buffer, U"zzz");
  EXPECT_EQ(ryx::text_input.cursor, 1);
}

TEST_F(Console_scene_test, the_console_key_closes_it_unseen_by_the_scene_below) {
  for (const std::vector<keycode>& keys :
       {std::vector{keycode::console}, std::vector{keycode::escape, keycode::console}}) {
    // Removes the console that the fixture opened, and the one from the previous round, so each
    // round has a single console over the scene below.
    ryx::scene_mgr.clear();
    open(std::make_shared<Scene_cmd>());
    for (const keycode key : keys)
      ryx::key_state(key).current = true;
    ryx::any_key_event = true;
    ryx::scene_mgr.update(tick_dt);
    // The console has to clear its own key during the update; otherwise the scene below would
    // still find it pressed.
    EXPECT_FALSE(ryx::key_state(keycode::console).current);
    // Whatever is still down becomes a held key, as it would at the end of a tick, and is no
    // longer a new press.
    for (Key_state& key : ryx::key_states)
      key.previous = key.current;
    idle(1);
    EXPECT_THAT(stack(), ElementsAre("below")) << keys.size();
    EXPECT_EQ(exits, 0);
  }
}

TEST_F(Console_scene_test, draws_the_prompt_with_a_blinking_cursor_and_23_completions) {
  // The expected pictures for this line have no completions, so the test stops here if a command
  // matching it is ever registered.
  ASSERT_THAT(ryx::cmd().command_matches("zq"), IsEmpty());
  const Strs names = ryx::cmd().command_matches("");
  // There must be more names than fit, or the limit on the list would not be tested.
  ASSERT_GT(names.size(), Scene_cmd::max_candidates);
  utf32 all_names;
  for (std::size_t i = 0; i < Scene_cmd::max_candidates; ++i)
    all_names += to_utf32(names[i]) + U"\n";
  const utf32 underline = utf32(32, U'_') + U"\n";

  Image background = *graphic::canvas;
  // The background is darkened in two passes because the second works on the already rounded
  // result of the first; one stronger pass need not give the same pixels.
  darken(background, 30);
  darken(background, 110);
  // The cursor mark is absent in frame 14, present from 15 to 29 and absent again in 30. It is
  // inserted at the cursor's place, as in z<q, and a cursor of 9 on a line of two characters is
  // drawn at the end.
  const std::tuple<utf32, int, std::uint32_t, utf32, utf32> cases[]{
      {U"zq", 1, 14, U"Команда: zq", U""},    {U"zq", 1, 15, U"Команда: z<q", U""},
      {U"zq", 9, 29, U"Команда: zq<", U""},   {U"zq", 1, 30, U"Команда: zq", U""},
      {U"", 0, 15, U"Команда: <", all_names},
  };
  for (const auto& [line, cursor, frame, prompt, candidates] : cases) {
    set_line(line, cursor);
    // The blink depends on the global frame count, so setting it by hand chooses the phase.
    graphic::frame_count = frame;
    Image expected = background;
    graphic::font->draw(expected, Veci(15, 15), prompt, blend_past);
    graphic::font->draw(expected, Veci(15, 30), underline + candidates, blend_past);
    EXPECT_TRUE(frame_of(*scene).pixels == expected.pixels) << frame;
  }
}

// Scenes are looked up by these exact strings, so renaming a key breaks whoever opens the scene by
// name.
TEST(Scene_makers, hold_the_debug_and_option_scenes) {
  for (const Str name : {"input", "game options", "nickname", "locale select", "Scene_version_info",
                         "debug", "Scene_dummy", "CMD"})
    EXPECT_TRUE(get_scene_makers().contains(name)) << name;
}

} // namespace
