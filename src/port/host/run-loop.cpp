#include "port/host/run-loop.hpp"

#include <algorithm>
#include <cmath>

#include "engine/frame-rate.hpp"
#include "engine/graphic/util/team-fit.hpp"
#include "engine/input/key-states.hpp"
#include "engine/timing.hpp"
#include "util/delay.hpp"

namespace {

constexpr Seconds min_dt = 1e-6;
constexpr Seconds max_dt = 1.0 / 54;

// A negative setting skips nothing rather than dividing by zero.
bool frame_skipping() {
  return graphic::frame_skip > 0 && (!graphic::auto_frame_skip || graphic::render_lag);
}

Seconds frame_period() { return graphic::vsync ? graphic::vsync_period : graphic::frame_period; }

} // namespace

void reset_loop_timing() {
  ryx::set_target_ups(ryx::target_ups);
  graphic::set_target_fps(graphic::target_fps);
  ryx::safe_dt = graphic::frame_period;
}

void Run_loop::run(Loop_platform& platform, std::atomic_bool& running) {
  platform.prepare_loop();
  Seconds last = platform.get_time();
  while (running.load() && !platform.should_close())
    pass(platform, running, last);
  running.exchange(false);
}

void Run_loop::pass(Loop_platform& platform, std::atomic_bool& running, Seconds& last) {
  platform.poll_events();
  const Seconds dt = ryx::safe_dt;
  accumulate(dt);
  if (dt > 0 && dt < 10) {
    const Seconds updates_start = platform.get_time();
    run_ticks(platform, running);
    if (graphic::enable_render)
      frame_slot(platform, dt, updates_start);
  }
  measure(platform, last);
}

// In wait-frame mode game time follows the drawn frames, else the clock.
void Run_loop::accumulate(Seconds dt) {
  const bool real_time = !graphic::wait_frame || !graphic::enable_render ||
                         graphic::disable_frame_limit || frame_skipping();
  if (real_time) {
    update_accumulator += dt;
  } else if (frame_drawn) {
    update_accumulator += frame_period();
    frame_drawn = false;
  }
}

void Run_loop::run_ticks(Loop_platform& platform, const std::atomic_bool& running) {
  while (update_accumulator >= ryx::target_tick_time && running.load()) {
    update_accumulator -= ryx::target_tick_time;
    platform.poll_events();
    ryx::any_key_event = ryx::any_key_down();
    if (ryx::any_key_event || !graphic::step_mode) {
      platform.update(ryx::target_tick_time);
      ++ticks_in_second;
    }
    ryx::any_key_event = ryx::any_key_down();
    for (Key_state& key : ryx::key_states)
      key.previous = key.current;
  }
}

void Run_loop::frame_slot(Loop_platform& platform, Seconds dt, Seconds updates_start) {
  const Seconds updates_time = platform.get_time() - updates_start;
  frame_timer += dt;
  if (!last_frame_time)
    last_frame_time = platform.get_time();

  if (frame_timer >= graphic::frame_period || graphic::disable_frame_limit) {
    frame_timer = 0;
    const bool skip_draw =
        frame_skipping() &&
        graphic::frame_count % (static_cast<std::uint32_t>(graphic::frame_skip) + 1) != 0;
    if (!skip_draw) {
      platform.draw_game();
      platform.swap_buffers();
      ++frames_in_second;
      frame_drawn = true;
    }
    ++graphic::frame_count;
    const Seconds now = platform.get_time();
    if (!skip_draw)
      graphic::fit_pass_team(now - updates_start,
                             graphic::disable_frame_limit ? 0 : frame_period());
    graphic::hard_draw_time = now - *last_frame_time;
    last_frame_time = now;
  } else if (graphic::cpu_safe) {
    // Until the frame slot: the updates owed by then run in its own pass, before it. Time owed
    // to them must not cut the wait short, or the passes after it poll in a loop until the frame
    // timer runs out (for good in wait-frame mode, where waiting owes them nothing more). The
    // updates this pass ran are time gone, or each frame would come late by them.
    const Seconds until_frame = graphic::frame_period - frame_timer - updates_time;
    const Seconds delay = std::clamp(until_frame, 0.0, 1.0) - delay_timer_correction;
    if (delay > 0 && delay < 180)
      platform.sleep(delay);
  }
}

void Run_loop::measure(Loop_platform& platform, Seconds& last) {
  const Seconds now = platform.get_time();
  ryx::real_dt = now - last;
  ryx::safe_dt = std::clamp(ryx::real_dt, min_dt, max_dt);
  graphic::blend_rotate_phase = std::fmod(graphic::blend_rotate_phase + ryx::real_dt, 1.0);
  second_timer += ryx::real_dt;
  if (second_timer > 1.0) {
    graphic::cur_fps = frames_in_second / second_timer;
    ryx::cur_ups = ticks_in_second / second_timer;
    frames_in_second = 0;
    ticks_in_second = 0;
    second_timer -= 1.0;
  }
  last = now;
}
