/*
 * Tests the effect list with effects that log their calls, and the blinking text with plain timers
 * and pixel counts. An effect's update returns true once it is finished, and the manager then
 * drops it.
 */
#include "game/util/blink-text.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/timing.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

struct Spy_effect : Effect_mgr::Effect {
  Str id;
  // The log is shared by reference, so the order of calls across several effects can be compared;
  // it must outlive them.
  Strs& events;
  int updates_left;

  Spy_effect(Str id, Strs& events, int updates)
      : id(std::move(id)), events(events), updates_left(updates) {}
  bool update(Delta_time) override {
    events.push_back("update " + id);
    return --updates_left <= 0;
  }
  void draw(Image&) override { events.push_back("draw " + id); }
};

TEST(Effect_mgr, drops_finished_effects_after_the_pass_and_keeps_the_order) {
  Strs events;
  Effect_mgr mgr;
  mgr.add(std::make_shared<Spy_effect>("a", events, 2));
  mgr.add(std::make_shared<Spy_effect>("b", events, 1));
  mgr.add(std::make_shared<Spy_effect>("c", events, 2));
  Image frame;
  mgr.update(0.1);
  mgr.draw(frame);
  mgr.update(0.1);
  mgr.draw(frame);
  // The second effect finishes in the first pass, yet the third is still updated in that pass and
  // only the drawing skips the finished one. The second pass ends the other two, so the last draw
  // adds nothing.
  EXPECT_EQ(events,
            (Strs{"update a", "update b", "update c", "draw a", "draw c", "update a", "update c"}));
  EXPECT_TRUE(mgr.effects().empty());
}

Timer ten_seconds() { return Timer::of_period(10); }

TEST(Blink_text, finishes_when_its_timer_first_runs_out) {
  Blink_text quarter_ticks(U"t", ten_seconds());
  // Forty steps of 0.25 make exactly 10 in binary, so the finishing tick is certain. A step of
  // 1/240 is rounded, which is why the count below may be off by one.
  for (int tick = 1; tick < 40; ++tick)
    ASSERT_FALSE(quarter_ticks.update(0.25)) << tick;
  EXPECT_TRUE(quarter_ticks.update(0.25));

  Blink_text game_ticks(U"t", ten_seconds());
  int ticks = 1;
  while (!game_ticks.update(1.0 / 240))
    ++ticks;
  EXPECT_NEAR(ticks, 2400, 1);

  EXPECT_TRUE(Blink_text(U"t", {.remaining = 1, .period = 0, .max_count = 30}).update(0));
  Blink_text endless(U"t", {.remaining = 0, .period = 1, .max_count = 0});
  EXPECT_FALSE(endless.update(100));
}

TEST(Blink_text, shows_a_black_box_below_the_middle_in_36_of_70_frames) {
  const Game_dir dir;
  dir.open_built_assets();
  load_fonts();
  Blink_text text(U"дальше уровень недоделан", ten_seconds());
  const Veci size = graphic::font->text_size(U"дальше уровень недоделан") + Veci(6, 6);
  // The division comes before the multiplication: a free height of 364 gives 72 * 3 = 216, not
  // 218.
  const Recti box((512 - size.x) / 2, (384 - size.y) / 5 * 3, size.x, size.y);

  for (const std::uint32_t frame_count : {0u, 35u, 36u, 69u, 70u, 105u}) {
    graphic::frame_count = frame_count;
    Image frame(512, 384, 100);
    text.draw(frame);
    // Frames 0 to 35 of each 70 show the text, so 105, which is 35 in the second cycle, is shown.
    const bool shown = frame_count % 70 <= 35;
    int changed = 0;
    for (int y = 0; y < frame.h; ++y)
      for (int x = 0; x < frame.w; ++x) {
        const bool inside = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
        changed += frame(x, y) != 100;
        if (!inside || !shown) {
          ASSERT_EQ(frame(x, y), 100) << frame_count << " at " << x << ',' << y;
        }
      }
    EXPECT_EQ(changed, shown ? box.w * box.h : 0) << frame_count;
  }
}

} // namespace
