#include "port/host/run-loop.hpp"

#include <omp.h>

#include <functional>

#include "engine/frame-rate.hpp"
#include "engine/graphic/util/team-fit.hpp"
#include "engine/input/key-states.hpp"
#include "engine/timing.hpp"
#include "support/checks.hpp"
#include "util/delay.hpp"

namespace {

// A window whose clock moves only between passes, by the lengths it is given.
struct Scripted_platform : Loop_platform {
  std::vector<Seconds> pass_lengths; // the window closes after the last
  std::size_t passes = 0;
  Seconds now = 0;
  int updates = 0;
  int draws = 0;
  int swaps = 0;
  std::vector<Seconds> sleeps;
  std::function<void()> on_poll;
  std::function<void()> on_update;

  explicit Scripted_platform(std::vector<Seconds> lengths) : pass_lengths(std::move(lengths)) {}

  void prepare_loop() override { reset_loop_timing(); }
  Seconds get_time() override { return now; }
  void poll_events() override {
    if (on_poll)
      on_poll();
  }
  bool should_close() override {
    if (passes == pass_lengths.size())
      return true;
    now += pass_lengths[passes++];
    return false;
  }
  void update(Delta_time dt) override {
    EXPECT_EQ(dt, ryx::target_tick_time);
    ++updates;
    if (on_update)
      on_update();
  }
  void draw_game() override { ++draws; }
  void swap_buffers() override { ++swaps; }
  void sleep(Seconds delay) override { sleeps.push_back(delay); }
};

std::vector<Seconds> passes_of(Seconds length, std::size_t count) {
  return std::vector<Seconds>(count, length);
}

// What the program starts with, before a window tells the display's rate (a virtual display
// never does).
const int initial_vsync_fps = graphic::vsync_fps;
const Seconds initial_vsync_period = graphic::vsync_period;

// The settings as a fresh game has them.
void reset_settings() {
  using namespace graphic;
  ryx::set_target_ups(240);
  vsync = false;
  vsync_fps = 60;
  vsync_period = 1.0 / 60;
  target_fps = 360;
  wait_frame = true;
  disable_frame_limit = false;
  cpu_safe = false;
  frame_skip = 3;
  auto_frame_skip = true;
  render_lag = false;
  enable_render = true;
  step_mode = false;
  frame_count = 0;
  delay_timer_correction = 0;
  ryx::key_states = {};
  graphic::blend_rotate_phase = 0;
  graphic::cur_fps = 0;
  ryx::cur_ups = 0;
}

struct Run_loop_test : testing::Test {
  std::atomic_bool running = true;

  void run(Scripted_platform& platform) { Run_loop().run(platform, running); }
};

// A display that reports no refresh rate (a virtual one) leaves the defaults; vsync must still
// let the game time advance.
TEST(Run_loop, the_game_runs_under_vsync_before_the_display_rate_is_known) {
  EXPECT_EQ(graphic::vsync_period, 1.0 / graphic::vsync_fps);
  graphic::vsync = true;
  std::atomic_bool running = true;
  Scripted_platform platform(passes_of(1.0 / 50, 30));
  Run_loop().run(platform, running);
  EXPECT_GT(platform.updates, 0);
}

TEST_F(Run_loop_test, paces_updates_and_frames_as_the_settings_say) {
  struct Case {
    Str name;
    std::function<void()> setup;
    Seconds pass_length;
    std::size_t pass_count;
    int updates; // give or take one: the clock's sums round
    int draws;
    std::uint32_t slots; // frames drawn or skipped
  };
  // The first pass counts as one frame period long.
  const Case cases[]{
      // Each drawn frame owes 1/360 s: two updates per three frames.
      {"wait-frame mode", [] {}, 1.0 / 350, 300, 199, 300, 300},
      {"wait-frame mode under vsync owes the display's period",
       [] {
         graphic::target_fps = 60;
         graphic::vsync = true;
         graphic::vsync_period = 1.0 / 30;
       },
       1.0 / 50, 101, 800, 101, 101},
      // Skipping frames ties game time back to the clock.
      {"frame skip while lagging", [] { graphic::render_lag = true; }, 1.0 / 350, 40, 27, 10, 40},
      {"frame skip without the automatic mode", [] { graphic::auto_frame_skip = false; }, 1.0 / 350,
       40, 27, 10, 40},
      {"a negative frame skip skips nothing", [] { graphic::frame_skip = -1; }, 1.0 / 350, 30, 19,
       30, 30},
      {"no frame limit", [] { graphic::disable_frame_limit = true; }, 1.0 / 1000, 100, 24, 100,
       100},
      {"real time without wait-frame mode", [] { graphic::wait_frame = false; }, 1.0 / 120, 60, 118,
       60, 60},
      {"a frame limit slower than the passes",
       [] {
         graphic::target_fps = 60;
         graphic::wait_frame = false;
       },
       1.0 / 250, 250, 243, 50, 50},
      {"a stall adds at most 1/54 s per pass", [] { graphic::wait_frame = false; }, 0.5, 11, 45, 11,
       11},
      {"a hidden window only updates",
       [] {
         graphic::enable_render = false;
         graphic::cpu_safe = true;
       },
       1.0 / 120, 60, 118, 0, 0},
  };
  for (cr<Case> c : cases) {
    reset_settings();
    c.setup();
    running = true;
    Scripted_platform platform(passes_of(c.pass_length, c.pass_count));
    run(platform);
    EXPECT_NEAR(platform.updates, c.updates, 1) << c.name;
    EXPECT_EQ(platform.draws, c.draws) << c.name;
    EXPECT_EQ(platform.swaps, c.draws) << c.name;
    EXPECT_EQ(graphic::frame_count, c.slots) << c.name;
    EXPECT_THAT(platform.sleeps, IsEmpty()) << c.name;
    EXPECT_FALSE(running) << c.name;
  }
}

// The first start turns vsync and wait-frame mode on: game time must still advance when the
// display never told its rate.
TEST_F(Run_loop_test, vsync_before_the_display_rate_is_known_still_advances_game_time) {
  EXPECT_DOUBLE_EQ(initial_vsync_period, 1.0 / initial_vsync_fps);
  graphic::vsync_fps = initial_vsync_fps;
  graphic::vsync_period = initial_vsync_period;
  graphic::vsync = true;
  graphic::target_fps = initial_vsync_fps;
  Scripted_platform platform(passes_of(1.0 / 60, 60));
  run(platform);
  EXPECT_GT(platform.draws, 30);
  EXPECT_NEAR(platform.updates, 4 * platform.draws, 4); // each frame owes 1/60 s
}

TEST_F(Run_loop_test, frame_skip_draws_only_slots_that_are_multiples_of_n_plus_one) {
  graphic::render_lag = true;
  graphic::frame_count = 6;
  Scripted_platform platform(passes_of(1.0 / 350, 10));
  std::vector<std::uint32_t> drawn_slots;
  platform.on_poll = [&] {
    if (platform.draws > static_cast<int>(drawn_slots.size()))
      drawn_slots.push_back(graphic::frame_count - 1);
  };
  run(platform);
  EXPECT_THAT(drawn_slots, ElementsAre(8, 12));
}

TEST_F(Run_loop_test, a_stall_counts_in_full_but_feeds_at_most_1_54_s) {
  graphic::wait_frame = false;
  Scripted_platform platform({0.5, 1e-9});
  Seconds real_after_stall = 0, safe_after_stall = 0;
  platform.on_poll = [&] {
    if (platform.passes == 2 && platform.updates == 0) {
      real_after_stall = ryx::real_dt;
      safe_after_stall = ryx::safe_dt;
    }
  };
  run(platform);
  EXPECT_EQ(real_after_stall, 0.5);
  EXPECT_EQ(safe_after_stall, 1.0 / 54);
  EXPECT_EQ(platform.updates, 5); // 1/360 s from the first pass, then 1/54 s
  EXPECT_NEAR(ryx::real_dt, 1e-9, 1e-12);
  EXPECT_EQ(ryx::safe_dt, 1e-6);
  EXPECT_NEAR(graphic::blend_rotate_phase, 0.5, 1e-8);
}

TEST_F(Run_loop_test, step_mode_runs_updates_only_while_a_key_is_held) {
  graphic::step_mode = true;
  graphic::wait_frame = false;
  ryx::key_state(ryx::keycode::shoot).previous = true;
  Scripted_platform platform(passes_of(1.0 / 120, 60));
  bool previous_copied = false;
  platform.on_poll = [&] { // the shoot key is held during the last pass
    ryx::key_state(ryx::keycode::shoot).current = platform.passes == 60;
    if (platform.passes == 59)
      previous_copied = !ryx::key_state(ryx::keycode::shoot).previous;
  };
  bool saw_key_event = false;
  platform.on_update = [&] { saw_key_event = ryx::any_key_event; };
  run(platform);
  // The passes before kept draining the accumulator: only the last pass's two ticks run.
  EXPECT_TRUE(previous_copied);
  EXPECT_EQ(platform.updates, 2);
  EXPECT_TRUE(saw_key_event);
  EXPECT_TRUE(ryx::key_state(ryx::keycode::shoot).previous);
}

TEST_F(Run_loop_test, previous_key_states_follow_every_step) {
  graphic::wait_frame = false;
  Scripted_platform platform(passes_of(1.0 / 120, 3));
  std::vector<bool> pressed_once;
  platform.on_poll = [&] { ryx::key_state(ryx::keycode::up).current = platform.passes >= 2; };
  platform.on_update = [&] { pressed_once.push_back(is_pressed_once(ryx::keycode::up)); };
  run(platform);
  EXPECT_EQ(std::ranges::count(pressed_once, true), 1);
  EXPECT_TRUE(ryx::any_key_event);
}

TEST_F(Run_loop_test, rates_are_measured_once_more_than_a_second_has_passed) {
  graphic::wait_frame = false;
  Scripted_platform platform(passes_of(0.3, 3));
  run(platform);
  EXPECT_EQ(graphic::cur_fps, 0);
  EXPECT_EQ(ryx::cur_ups, 0);

  // The fourth pass makes 1.2 s: its rates count everything so far, and 0.2 s carries over.
  Run_loop loop;
  Scripted_platform four(passes_of(0.3, 4));
  running = true;
  loop.run(four, running);
  EXPECT_NEAR(graphic::cur_fps, 4 / 1.2, 1e-9);
  EXPECT_NEAR(ryx::cur_ups, four.updates / 1.2, 1e-9);

  running = true;
  Scripted_platform more(passes_of(0.3, 3)); // 0.2 + 0.9 s: the next measurement
  loop.run(more, running);
  EXPECT_NEAR(graphic::cur_fps, 3 / 1.1, 1e-9);
}

TEST_F(Run_loop_test, sleeps_until_the_next_frame_less_the_delay_correction) {
  graphic::cpu_safe = true;
  graphic::target_fps = 60;
  delay_timer_correction = 0.002;
  Scripted_platform platform(passes_of(0.001, 3));
  run(platform);
  // The first pass draws; the next two wait for a frame period that has 0.001 s and 0.002 s gone.
  ASSERT_EQ(platform.sleeps.size(), 2u);
  EXPECT_NEAR(platform.sleeps[0], 1.0 / 60 - 0.001 - 0.002, 1e-9);
  EXPECT_NEAR(platform.sleeps[1], 1.0 / 60 - 0.002 - 0.002, 1e-9);

  delay_timer_correction = 1.0;
  Scripted_platform corrected(passes_of(0.001, 3));
  run(corrected);
  EXPECT_THAT(corrected.sleeps, IsEmpty());
}

// A window whose clock runs on by what each call costs: sleeps wake a little late, as the
// system's do.
struct Clocked_platform : Loop_platform {
  Seconds end;
  Seconds draw_cost;
  Seconds update_cost = 20e-6;
  Seconds now = 0;
  Seconds pass_start = 0;
  Seconds longest_pass = 0;
  int passes = 0;
  int polls = 0;
  int updates = 0;
  int draws = 0;
  std::function<void()> on_update;

  Clocked_platform(Seconds end, Seconds draw_cost) : end(end), draw_cost(draw_cost) {}

  void prepare_loop() override { reset_loop_timing(); }
  Seconds get_time() override { return now; }
  void poll_events() override {
    ++polls;
    now += 5e-6;
  }
  bool should_close() override {
    ++passes;
    longest_pass = std::max(longest_pass, now - pass_start);
    pass_start = now;
    return now >= end;
  }
  void update(Delta_time) override {
    ++updates;
    now += update_cost;
    if (on_update)
      on_update();
  }
  void draw_game() override {
    ++draws;
    now += draw_cost;
  }
  void swap_buffers() override {}
  void sleep(Seconds delay) override { now += delay + 50e-6; }
};

// Between frames the loop waits instead of polling: about two passes a frame, one poll a pass
// and one before each update. The time the updates are owed must not cut the wait short: in
// wait-frame mode (here from 0.25 s on) it stays owed until the next frame, and with game time
// on the clock the owed updates run in the frame's own pass.
TEST_F(Run_loop_test, waits_for_the_next_frame_without_polling_in_between) {
  for (const bool wait_frame : {true, false}) {
    for (const Seconds draw_cost : {0.3e-3, 1.1e-3, 2.9e-3, 3.7e-3}) {
      reset_settings();
      graphic::cpu_safe = true;
      graphic::target_fps = 60;
      graphic::wait_frame = false; // game time follows the clock at first
      Clocked_platform platform(2.0, draw_cost);
      platform.on_update = [&] { graphic::wait_frame = wait_frame && platform.now >= 0.25; };
      running = true;
      Run_loop().run(platform, running);
      const Str name = "wait-frame " + std::to_string(wait_frame) + ", draws of " +
                       std::to_string(draw_cost) + " s";
      EXPECT_NEAR(platform.draws, 120, 3) << name;
      EXPECT_NEAR(platform.updates, 480, 12) << name;
      EXPECT_LE(platform.passes, 3 * platform.draws) << name;
      EXPECT_LE(platform.polls, platform.passes + platform.updates) << name;
    }
  }
}

// Updates that take time keep the frames on time: the wait after them is shorter by what they
// took, so no pass grows long enough to count as a lagging frame.
TEST_F(Run_loop_test, the_wait_after_slow_updates_keeps_the_frame_rate) {
  for (const Seconds update_cost : {0.2e-3, 0.6e-3, 1.0e-3}) {
    reset_settings();
    graphic::cpu_safe = true;
    graphic::target_fps = 60;
    Clocked_platform platform(2.0, 0.5e-3);
    platform.update_cost = update_cost;
    running = true;
    Run_loop().run(platform, running);
    const Str name = "updates of " + std::to_string(update_cost) + " s";
    EXPECT_NEAR(platform.draws, 120, 3) << name;
    EXPECT_NEAR(platform.updates, 480, 12) << name;
    EXPECT_LT(platform.longest_pass, graphic::lag_threshold) << name;
  }
}

// Frames far lighter than their period leave most of the machine to others; without a frame
// limit the game has all of it.
TEST_F(Run_loop_test, light_frames_take_fewer_threads_than_the_machine_has) {
  omp_set_num_threads(8);
  reset_settings();
  graphic::cpu_safe = true;
  graphic::target_fps = 60;
  Clocked_platform light(2.0, 0.5e-3);
  Run_loop().run(light, running);
  EXPECT_EQ(graphic::pass_team_limit(), 1);

  graphic::disable_frame_limit = true;
  Clocked_platform unlimited(0.1, 0.5e-3);
  running = true;
  Run_loop().run(unlimited, running);
  EXPECT_EQ(graphic::pass_team_limit(), 8);
}

TEST_F(Run_loop_test, an_exit_during_an_update_ends_the_loop_after_that_pass) {
  graphic::wait_frame = false;
  Scripted_platform platform(passes_of(1.0 / 60, 10));
  platform.on_update = [&] {
    if (platform.passes == 3)
      running = false;
  };
  run(platform);
  EXPECT_EQ(platform.passes, 3u);
  EXPECT_EQ(platform.updates, 4 + 1); // the first pass owes 1/360 s, the next 1/60 s each
  EXPECT_EQ(platform.draws, 3);       // the frame slot of the last pass still runs
}

TEST_F(Run_loop_test, ends_at_once_when_the_window_closes) {
  Scripted_platform platform({});
  run(platform);
  EXPECT_EQ(platform.updates + platform.draws, 0);
  EXPECT_FALSE(running);
}

} // namespace
