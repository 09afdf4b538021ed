/*
 * Tests a single entity without a manager: stepping its animation, moving, timers, callbacks, uids
 * and drawing. An update moves the entity, runs the update callbacks and then tests the screen
 * bounds, while draw interpolates between the position kept from the last update and the current
 * one. The tests therefore often call update(0), which takes no time but renews the previous
 * position. An Anim_ctx is built from a raw pointer, so the tests keep the shared animation alive
 * next to the entity.
 */
#include "game/entity/entity.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/timing.hpp"
#include "entity-support.hpp"
#include "support/checks.hpp"

namespace {

using enum Entity_flag;

// The frame shown before and after each of `updates` steps of 0.25 s through two 0.25 s frames.
std::vector<std::uint64_t> frames_shown(std::initializer_list<Entity_flag> flags, int updates,
                                        Entity* keep = nullptr) {
  // Static because the entity in `keep` outlives this call and goes on pointing at the animation.
  static const Shared<Anim> anim = timed_anim({0.25f, 0.25f});
  Entity local;
  Entity& entity = keep ? *keep : local;
  entity.anim = Anim_ctx(anim.get());
  for (Entity_flag flag : flags)
    entity.status.set(flag);
  // The starting frame comes first, so the result has one entry more than there were updates.
  std::vector<std::uint64_t> shown{entity.anim.frame};
  for (int i = 0; i < updates; ++i) {
    entity.update(0.25);
    shown.push_back(entity.anim.frame);
  }
  return shown;
}

TEST(Entity_test, animation_flags_decide_where_the_frames_go_at_the_end) {
  using F = std::vector<std::uint64_t>;
  // Without flags the frames wrap around. no_restart_anim holds the last frame. return_back spends
  // one step on turning, which shows frame 1 twice, then goes back to 0 and stays. Both flags
  // together swing to and fro, and the turn at frame 0 takes no extra step.
  EXPECT_EQ(frames_shown({}, 6), (F{0, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(frames_shown({no_restart_anim}, 4), (F{0, 1, 1, 1, 1}));
  EXPECT_EQ(frames_shown({return_back}, 6), (F{0, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(frames_shown({return_back, no_restart_anim}, 8), (F{0, 1, 1, 0, 1, 1, 0, 1, 1}));
}

TEST(Entity_test, end_bits_stay_set_and_the_return_keeps_playing_backwards_on_frame_0) {
  Entity plain;
  frames_shown({}, 1, &plain);
  EXPECT_TRUE(plain.status.get(end_frame));
  EXPECT_FALSE(plain.status.get(end_anim));
  // The second step ends the last frame and with it the animation; the third shows that the bit is
  // not cleared again.
  plain.update(0.25);
  EXPECT_TRUE(plain.status.get(end_anim));
  plain.update(0.25);
  EXPECT_TRUE(plain.status.get(end_anim));

  Entity back;
  // The four steps show 0, 1, 1, 0, 0. Reaching the last frame only turned the direction, so
  // end_anim is not set, and the entity is still marked as going backwards.
  frames_shown({return_back}, 4, &back);
  EXPECT_TRUE(back.status.get(goto_prev_frame));
  EXPECT_FALSE(back.status.get(end_anim));
  EXPECT_EQ(back.anim.prev_frame, 0u);

  Entity bounce;
  // The three steps show 0, 1, 1, 0. With no_restart_anim the arrival at frame 0 counts as the end
  // and turns the direction forwards again.
  frames_shown({return_back, no_restart_anim}, 3, &bounce);
  EXPECT_FALSE(bounce.status.get(goto_prev_frame));
  EXPECT_TRUE(bounce.status.get(end_anim));
}

TEST(Entity_test, a_zero_length_frame_advances_one_frame_per_update) {
  const Shared<Anim> anim = timed_anim({0, 0, 0});
  Entity entity;
  entity.anim = Anim_ctx(anim.get());
  std::vector<std::uint64_t> shown;
  for (int i = 0; i < 4; ++i) {
    // A second would be enough for endless frames of length zero, yet each update advances by one
    // and wraps from 2 to 0.
    entity.update(1);
    shown.push_back(entity.anim.frame);
  }
  EXPECT_EQ(shown, (std::vector<std::uint64_t>{1, 2, 0, 1}));
}

TEST(Entity_test, long_steps_run_through_several_frames_and_keep_the_rest_of_the_time) {
  const Shared<Anim> anim = timed_anim({0.25f, 0.25f, 0.25f});
  Entity entity;
  entity.anim = Anim_ctx(anim.get());
  // 0.6 - 0.25 - 0.25 leaves 0.1 s, which is less than the third frame and stays on its clock.
  entity.update(0.6);
  EXPECT_EQ(entity.anim.frame, 2u);
  EXPECT_NEAR(entity.anim.time, 0.1f, 1e-6);
  EXPECT_EQ(entity.anim.prev_frame, 1u);
}

// A frame of -1 s once made the first step loop for ever; so would a length that float precision
// cannot take from the time, or NaN. A step passes at most max_frames_per_step frames and drops
// the time left.
TEST(Entity_test, no_frame_length_keeps_a_step_going) {
  const real lengths[]{-1, std::numeric_limits<real>::quiet_NaN(), 1e-30f,
                       std::numeric_limits<real>::denorm_min()};
  for (const real length : lengths) {
    const Shared<Anim> anim = timed_anim({length, length, length});
    Entity entity;
    entity.anim = Anim_ctx(anim.get());
    entity.update(1.0 / 240);
    EXPECT_EQ(entity.anim.time, 0) << length;
    // The step stops at the frame limit, and wrapping around the three frames leaves the limit's
    // remainder by 3.
    EXPECT_EQ(entity.anim.frame, Anim_ctx::max_frames_per_step % 3) << length;
    EXPECT_TRUE(entity.status.get(end_anim)) << length;
    // A second step has to end as well, so the first must not leave a state that gets stuck.
    entity.update(1.0 / 240);
    EXPECT_EQ(entity.anim.time, 0) << length;
  }
}

TEST(Entity_test, stopped_unscaled_or_missing_animations_do_not_step) {
  const Shared<Anim> anim = timed_anim({0.25f, 0.25f});
  Entity stopped, unscaled, none;
  // Each of the three is held by a different cause: the flag, a speed of zero, and no animation.
  stopped.anim = unscaled.anim = Anim_ctx(anim.get());
  stopped.status.set(stop_anim);
  unscaled.anim.speed_scale = 0;
  for (Entity* entity : {&stopped, &unscaled, &none}) {
    entity->update(1);
    EXPECT_EQ(entity->anim.frame, 0u);
    EXPECT_FALSE(entity->status.get(end_frame));
  }
  Entity fast;
  fast.anim = Anim_ctx(anim.get());
  fast.anim.speed_scale = 2;
  // 0.125 s at double speed is 0.25 s, exactly the length of a frame, and that is enough to move
  // on.
  fast.update(0.125);
  EXPECT_EQ(fast.anim.frame, 1u);
}

TEST(Entity_test, random_frames_stay_inside_the_animation) {
  // A single frame is the smallest range for the draw: it can give nothing but 0.
  const Shared<Anim> one = timed_anim({0.1f}), four = timed_anim({0.1f, 0.1f, 0.1f, 0.1f});
  Entity single, many;
  single.anim = Anim_ctx(one.get());
  many.anim = Anim_ctx(four.get());
  single.status.set(rnd_frame);
  many.status.set(rnd_frame);
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 200; ++i) {
    single.update(0.1);
    many.update(0.1);
    EXPECT_EQ(single.anim.frame, 0u);
    seen.insert(many.anim.frame);
  }
  EXPECT_EQ(seen, (std::set<std::uint64_t>{0, 1, 2, 3}));
}

TEST(Entity_test, the_screen_band_of_50_pixels_is_inclusive) {
  // The band lies around the 512 × 384 canvas: 512 + 50 = 562 and 384 + 50 = 434. A position
  // exactly on the limit is already out.
  const std::pair<Vec, bool> cases[]{
      {{-50, 100}, true}, {{-49.99f, 100}, false}, {{562, 100}, true},     {{561.99f, 100}, false},
      {{100, -50}, true}, {{100, 434}, true},      {{100, 433.9f}, false}, {{256, 192}, false}};
  for (const auto& [pos, out] : cases) {
    Entity entity;
    entity.phys.pos = pos;
    entity.update(0);
    EXPECT_EQ(entity.status.get(out_of_screen), out) << pos.x << ", " << pos.y;
  }
}

TEST(Entity_test, update_runs_motion_then_callbacks_then_the_screen_test) {
  Entity entity;
  entity.phys.pos = {10, 10};
  entity.phys.speed = 100;
  Strs order;
  entity.update_cbs.push_back([&](Entity& self, Delta_time dt) {
    order.push_back("callback " + std::to_string(dt));
    // The motion has already run: 10 + 100 × 0.01 = 11.
    EXPECT_FLOAT_EQ(self.phys.pos.x, 11);
    // Moves the entity off the screen from within a callback. The flag checked below can only be
    // set if the screen test comes after the callbacks.
    self.phys.pos = {-100, 0};
  });
  entity.update_cbs.push_back([&](Entity&, Delta_time) { order.push_back("second"); });
  entity.update(0.01);
  EXPECT_THAT(order, ElementsAre("callback 0.010000", "second"));
  // The previous position is the one before the motion, not the one the callback saw.
  EXPECT_EQ(entity.get_prev_pos(), Vec(10, 10));
  EXPECT_TRUE(entity.status.get(out_of_screen));

  Entity still;
  still.phys.speed = 100;
  still.status.set(disable_motion);
  still.update(1);
  EXPECT_EQ(still.phys.pos, Vec(0, 0));
}

TEST(Entity_test, the_previous_position_is_the_current_one_until_an_update) {
  Entity entity;
  entity.phys.pos = {3, 4};
  EXPECT_EQ(entity.get_prev_pos(), Vec(3, 4));
  entity.phys.pos = {5, 6};
  // The first reading takes over the current position and keeps it, so the getter changes state.
  // Later changes of phys.pos do not show until an update renews it.
  EXPECT_EQ(entity.get_prev_pos(), Vec(3, 4));
  entity.update(0);
  EXPECT_EQ(entity.get_prev_pos(), Vec(5, 6));
}

TEST(Entity_test, heat_timers_ignore_steps_of_ten_seconds_and_lights_restart) {
  Entity entity;
  entity.heat_distort = std::make_shared<Heat_distort>();
  entity.heat_distort->max_duration = entity.heat_distort->duration = 20;
  // The limit is exclusive: a step of exactly 10 s is ignored, one of 9.5 s is counted, 20 - 9.5 =
  // 10.5.
  entity.update(10);
  EXPECT_EQ(entity.heat_distort->duration, 20);
  entity.update(9.5);
  EXPECT_FLOAT_EQ(entity.heat_distort->duration, 10.5f);
  entity.update(0);
  EXPECT_FLOAT_EQ(entity.heat_distort->duration, 10.5f);

  // A repeating distortion that has run out starts again from max_duration and loses the current
  // step at once: 20 - 1 = 19. With infinity_duration it no longer counts down.
  entity.heat_distort->duration = 0;
  entity.heat_distort->flags.repeat = true;
  entity.update(1);
  EXPECT_EQ(entity.heat_distort->duration, 19);
  entity.heat_distort->flags.infinity_duration = true;
  entity.update(1);
  EXPECT_EQ(entity.heat_distort->duration, 19);

  entity.light = std::make_shared<Light>();
  entity.light->duration = 2;
  // The step uses up the 0.5 s left, so the infinite light starts again at its duration of 2.
  // Without the flag the time runs below zero: 2 - 3 = -1.
  entity.light->time = 0.5f;
  entity.light->flags = Light::infinite;
  entity.update(0.5);
  EXPECT_EQ(entity.light->time, 2);
  entity.light->flags = 0;
  entity.update(3);
  EXPECT_EQ(entity.light->time, -1);
}

TEST(Entity_test, uids_count_from_the_counter_and_wrap_at_16_bits) {
  // Relies on the counter standing at 0 when the test starts; it is raised before its value is
  // used.
  Entity first, second;
  EXPECT_EQ(first.uid, 1);
  EXPECT_EQ(second.uid, 2);
  ryx::entity_uid_counter = 65'534;
  Entity last, wrapped, after;
  EXPECT_EQ(last.uid, 65'535);
  // 0 is a uid that can occur after a wrap, so it cannot serve as a mark for no entity.
  EXPECT_EQ(wrapped.uid, 0);
  EXPECT_EQ(after.uid, 1);
  EXPECT_TRUE(after.status.get(live));
  EXPECT_EQ(after.type_hash, type_hash_of<Entity>());
}

TEST(Entity_test, fixed_deg_keeps_the_drawn_heading_whatever_rnd_deg_says) {
  Entity entity;
  entity.uid = 3;
  entity.phys.deg = 100;
  entity.anim.default_deg = 30;
  // Heading plus default: 100 + 30 = 130. rnd_deg adds a turn that depends on the uid, 67.5
  // degrees for uid 3, giving 197.5. fixed_deg leaves just the default.
  EXPECT_FLOAT_EQ(entity.anim.drawn_deg(entity), 130);
  entity.status.set(rnd_deg);
  EXPECT_FLOAT_EQ(entity.anim.drawn_deg(entity), 197.5f);
  entity.status.set(fixed_deg);
  EXPECT_FLOAT_EQ(entity.anim.drawn_deg(entity), 30);
  entity.anim.default_deg = 350;
  entity.status.clear(fixed_deg);
  // rnd_deg is still set: 100 + 350 + 67.5 = 517.5, less 360 is 157.5.
  EXPECT_FLOAT_EQ(entity.anim.drawn_deg(entity), 157.5f);
}

TEST(Entity_test, a_contour_needs_an_animation_first) {
  Entity entity;
  const Shared<Anim> anim = timed_anim({1});
  EXPECT_EQ(error_of([&] { entity.anim.set_contour(anim.get()); }),
            "m_anim не задан, поэтому контур может быть удалён при set_anim");
  // Assigning a new Anim_ctx replaces the contour along with the rest, so the contour has to be
  // set afterwards.
  entity.anim = Anim_ctx(anim.get());
  entity.anim.set_contour(anim.get());
  EXPECT_EQ(entity.anim.contour_anim, anim.get());
}

TEST(Entity_test, init_from_master_takes_its_heading_and_speed) {
  Entity master, child, orphan;
  master.phys.deg = 350;
  master.phys.speed = -4; // set directly, so only set_speed turns it
  // Cleared to show that init_from_master itself brings the entity to life.
  child.status.clear(live);
  child.init_from_master(&master, {7, 8});
  EXPECT_EQ(child.master, &master);
  EXPECT_EQ(child.phys.pos, Vec(7, 8));
  EXPECT_EQ(child.phys.speed, 4);
  // Turning the speed positive reverses the heading: 350 + 180 - 360 = 170.
  EXPECT_FLOAT_EQ(child.phys.deg, 170);
  EXPECT_TRUE(child.status.get(live));
  orphan.phys.deg = 45;
  // Without a master only the position is set and the heading stays.
  orphan.init_from_master(nullptr, {1, 1});
  EXPECT_EQ(orphan.phys.deg, 45);
}

TEST(Entity_test, kill_and_remove_run_their_callbacks_in_order) {
  Entity entity;
  Strs calls;
  entity.status.set(killme);
  entity.kill_cbs.push_back(
      [&](Entity& e) { calls.push_back(e.status.get(killme) ? "k1 killme" : "k1"); });
  entity.kill_cbs.push_back([&](Entity&) { calls.push_back("k2"); });
  entity.remove_cbs.push_back(
      [&](Entity& e) { calls.push_back(e.status.get(removed) ? "r removed" : "r"); });
  entity.process_kill();
  entity.process_remove();
  // killme is already cleared when the kill callbacks run, and removed is already set for the
  // remove callbacks.
  EXPECT_THAT(calls, ElementsAre("k1", "k2", "r removed"));
}

TEST(Entity_test, an_empty_callback_is_a_programming_error) {
  Entity entity;
  // An empty std::function throws when called, and process_kill does not skip it.
  entity.kill_cbs.emplace_back();
  EXPECT_THROW(entity.process_kill(), std::bad_function_call);
}

// A one-pixel sprite on a blank canvas, so a test can read the drawn position straight from the
// pixels. Motion blur is off because it could leave further traces. The entity points at the
// animation, which is declared before it and so outlives it.
struct Entity_draw_test : testing::Test {
  Image canvas{16, 8, Pal8(0)};
  Shared<Anim> anim = picture_anim("test/dot.png", {{200}});
  Entity entity;

  Entity_draw_test() {
    entity.anim = Anim_ctx(anim.get());
    graphic::motion_blur_mode = Effect_mode::off;
  }

  // Where the one pixel of the sprite landed.
  std::vector<Veci> drawn() {
    std::vector<Veci> at;
    for (int y = 0; y < canvas.h; ++y)
      for (int x = 0; x < canvas.w; ++x)
        if (canvas(x, y) == Pal8(200))
          at.push_back({x, y});
    // Wipes the canvas, so each call reports just what was drawn since the one before.
    canvas.fill(Pal8(0));
    return at;
  }
};

TEST_F(Entity_draw_test, the_sprite_is_drawn_between_the_last_two_positions) {
  entity.phys.pos = {2, 3};
  entity.update(0);
  entity.phys.pos = {10, 3};
  // Halfway between the last two positions. From 2 to 10 that would be x = 6, but the first frame
  // shows the current position, 10. The next goes from 10 to 14 and is drawn at 12.
  graphic::lerp_alpha = 0.5;
  entity.draw(canvas, {0, 1});
  EXPECT_THAT(drawn(), ElementsAre(Veci(10, 4))); // the first frame starts without interpolation
  entity.update(0);
  entity.phys.pos = {14, 3};
  entity.draw(canvas, {0, 1});
  EXPECT_THAT(drawn(), ElementsAre(Veci(12, 4)));

  entity.status.set(no_motion_interp);
  entity.update(0);
  entity.phys.pos = {6, 3};
  entity.draw(canvas, {});
  EXPECT_THAT(drawn(), ElementsAre(Veci(6, 3)));
  // One more frame goes without interpolation after the flag is cleared; otherwise the sprite
  // would be drawn at 7, between 6 and 8.
  entity.status.clear(no_motion_interp);
  entity.update(0);
  entity.phys.pos = {8, 3};
  entity.draw(canvas, {});
  EXPECT_THAT(drawn(), ElementsAre(Veci(8, 3))); // a frame after one without interpolation
  entity.update(0);
  entity.phys.pos = {10, 3};
  // While rendering lags, the current position is used: 10 and not 9.
  graphic::render_lag = true;
  entity.draw(canvas, {});
  EXPECT_THAT(drawn(), ElementsAre(Veci(10, 3)));
}

TEST_F(Entity_draw_test, callbacks_frame_the_sprite_and_disable_render_draws_nothing) {
  Strs calls;
  entity.phys.pos = {1, 1};
  entity.draw_before_cbs.push_back([&](Entity&, Image& dst, Vec offset) {
    // Position (1, 1) plus the offset (0, 1) puts the sprite on (1, 2): still blank before the
    // drawing, 200 after it.
    calls.push_back("before " + std::to_string(int(dst(1, 2))) + " " +
                    std::to_string(int(offset.y)));
  });
  entity.draw_after_cbs.push_back([&](Entity&, Image& dst, Vec) {
    calls.push_back("after " + std::to_string(int(dst(1, 2))));
  });
  entity.draw(canvas, {0, 1});
  EXPECT_THAT(calls, ElementsAre("before 0 1", "after 200"));
  canvas.fill(Pal8(0));
  entity.status.set(disable_render);
  entity.draw(canvas, {});
  EXPECT_THAT(drawn(), IsEmpty());
  // The callbacks are skipped along with the sprite, so the count stays at two.
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Entity_draw_test, a_contour_is_drawn_over_the_sprite_unless_disabled) {
  // Drawn from (-1, -1), the 2 × 2 rim covers x and y from 3 to 4. Its values of 90 land on (4, 3)
  // and (3, 4), and its 0 falls on the sprite's pixel at (4, 4), which keeps its 200.
  const Shared<Anim> rim = picture_anim("test/rim.png", {{0, 90}, {90, 0}}, {-1, -1});
  entity.anim.set_contour(rim.get());
  entity.anim.contour_bf = blend_past;
  entity.phys.pos = {4, 4};
  entity.draw(canvas, {});
  EXPECT_EQ(canvas(3, 4), Pal8(90));
  EXPECT_EQ(canvas(4, 3), Pal8(90));
  EXPECT_EQ(canvas(4, 4), Pal8(200));
  canvas.fill(Pal8(0));
  entity.status.set(disable_contour);
  entity.draw(canvas, {});
  EXPECT_EQ(canvas(3, 4), Pal8(0));
}

} // namespace
