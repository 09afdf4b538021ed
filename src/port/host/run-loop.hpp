// The game's one loop: updates in fixed steps of ryx::target_tick_time, frames at the frame-rate
// limit with frame skipping and wait-frame mode, sleeps between frames and measures the rates.
// The clock and the window come through Loop_platform, so any clock can drive it.
#pragma once

#include <atomic>
#include <optional>

#include "util/types.hpp"

// What the loop needs of the window system and the game.
class Loop_platform {
public:
  virtual ~Loop_platform() = default;

  virtual void prepare_loop() = 0;
  virtual Seconds get_time() = 0;
  virtual void poll_events() = 0;
  virtual bool should_close() = 0;
  virtual void update(Delta_time dt) = 0;
  virtual void draw_game() = 0;
  virtual void swap_buffers() = 0;
  virtual void sleep(Seconds delay) = 0;
};

// The tick rate and the frame pacing as the settings give them, before the first pass.
void reset_loop_timing();

class Run_loop {
public:
  // Runs passes until the window closes or `running` is cleared; clears it before returning.
  void run(Loop_platform& platform, std::atomic_bool& running);

private:
  Seconds second_timer = 0;
  std::uint32_t frames_in_second = 0;
  std::uint32_t ticks_in_second = 0;
  Seconds frame_timer = 0;
  bool frame_drawn = false; // its period is not yet owed to the updates
  Seconds update_accumulator = 0;
  std::optional<Seconds> last_frame_time; // read at the first frame-slot test

  void pass(Loop_platform& platform, std::atomic_bool& running, Seconds& last);
  void accumulate(Seconds dt);
  void run_ticks(Loop_platform& platform, const std::atomic_bool& running);
  void frame_slot(Loop_platform& platform, Seconds dt, Seconds updates_start);
  void measure(Loop_platform& platform, Seconds& last);
};
