/*
 * Covers the life of a message box: how it closes by key or by time, what it does to the replay
 * flags and what it draws. The boxes of the closing tests sit on the global scene manager and are
 * moved on by a local tick, which also ages the key states. Closing takes two ticks: the box asks
 * to leave in one and is gone from the stack in the next.
 */
#include "game/scene/scene-msgbox-enter.hpp"

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/input/key-states.hpp"
#include "engine/window/hooks.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/replay.hpp"
#include "game/util/scene-mgr.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

struct Scene_msgbox_test : testing::Test {
  Game_dir dir;
  int exits = 0;

  Scene_msgbox_test() {
    dir.open_built_assets();
    load_fonts();
    graphic::canvas = std::make_unique<Image>(512, 384, Pal8(200));
    ryx::soft_exit = [this] { ++exits; };
  }

  // Opens a box over a scene below it and runs the tick that shows it.
  Shared<Scene_msgbox_enter> open(Seconds auto_close, std::function<void()> on_close = {}) {
    auto box =
        std::make_shared<Scene_msgbox_enter>(U"text", U"title", std::move(on_close), auto_close);
    ryx::scene_mgr.add(box);
    tick(0.01);
    return box;
  }

  static void tick(Delta_time dt) {
    // The update must come before the copy: it compares current with previous to see a key going
    // down, and copying first would hide each press.
    ryx::scene_mgr.update(dt);
    for (Key_state& key : ryx::key_states)
      key.previous = key.current;
  }

  static std::size_t boxes() { return ryx::scene_mgr.scenes().size(); }
};

TEST_F(Scene_msgbox_test, enter_or_escape_going_down_closes_it) {
  for (const ryx::keycode key : {ryx::keycode::enable, ryx::keycode::escape}) {
    ryx::key_state(key) = {true, true}; // held since before the box opened
    int closed = 0;
    open(0, [&] { ++closed; });
    // An auto_close of 0 means no time limit, so 100 seconds with the key held leave the box open.
    for (int i = 0; i < 100; ++i)
      tick(1);
    EXPECT_EQ(boxes(), 1u);
    ryx::key_state(key).current = false;
    tick(0.01);
    ryx::key_state(key).current = true;
    tick(0.01);
    EXPECT_EQ(closed, 1);
    tick(0.01);
    EXPECT_EQ(boxes(), 0u);
    ryx::key_state(key).current = false;
  }
}

TEST_F(Scene_msgbox_test, closes_by_itself_after_its_time) {
  int closed = 0;
  open(15, [&] { ++closed; });
  // The tick in open counts too: 0.01 + 149 * 0.1 = 14.91 seconds, just short of 15. The next 0.11
  // brings it to 15.02.
  for (int i = 0; i < 149; ++i)
    tick(0.1);
  EXPECT_EQ(closed, 0);
  tick(0.11);
  tick(0.1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(boxes(), 0u);
}

TEST_F(Scene_msgbox_test, boxes_hold_the_replay_off_and_the_first_restores_it) {
  ryx::replay_playback = true;
  ryx::enable_replay = true;
  auto first = std::make_shared<Scene_msgbox_enter>(U"1", U"", nullptr, 0);
  EXPECT_FALSE(ryx::replay_playback || ryx::enable_replay);
  // Built while the flags are already off, so its end leaves them off. The first box saw them on
  // and brings them back.
  auto second = std::make_shared<Scene_msgbox_enter>(U"2", U"", nullptr, 0);
  second.reset();
  EXPECT_FALSE(ryx::replay_playback || ryx::enable_replay);
  first.reset();
  EXPECT_TRUE(ryx::replay_playback && ryx::enable_replay);
}

TEST_F(Scene_msgbox_test, shows_a_darkened_frame_with_the_box_in_the_middle) {
  const auto box = open(0);
  Image frame(512, 384, Pal8(1));
  box->draw(frame);
  // The background comes from the canvas, filled with 200, and not from the 1 that the frame held
  // before.
  EXPECT_EQ(frame(0, 0), blend_sub_safe(122, 200));
  EXPECT_EQ(frame(71, 192), Pal8(111));                    // the outline: 68.5 + 2 rounds to 71
  // The box is 110 rows high, so its top is at (384 - 110) / 2 = 137 and row 142 lies inside.
  EXPECT_LT(frame(256, (384 - 110) / 2 + 5), frame(0, 0)); // darker inside the box
}

TEST_F(Scene_msgbox_test, a_canvas_smaller_than_the_box_shows_part_of_it) {
  // The sizes are too small in both directions or, like 600 x 30, in height alone.
  for (const auto& [w, h] : {std::pair{100, 50}, {1, 1}, {375, 20}, {600, 30}}) {
    graphic::canvas = std::make_unique<Image>(w, h, Pal8(200));
    Scene_msgbox_enter box(U"a text long enough to wrap over more than one line of the box",
                           U"title", nullptr, 0);
    Image frame(w, h);
    box.draw(frame);
    EXPECT_EQ(frame.w, w);
  }
}

} // namespace
