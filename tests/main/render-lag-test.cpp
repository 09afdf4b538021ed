/*
 * Feeds Render_lag made-up frame and tick times and watches the global graphics flags it drives.
 * Frames switch wait_frame off and on, while ticks only run down the timeout that clears
 * render_lag.
 */
#include "main/app/render-lag.hpp"

#include "engine/frame-rate.hpp"
#include "engine/timing.hpp"
#include "support/checks.hpp"

namespace {

struct Render_lag_test : testing::Test {
  Render_lag lag;
  static constexpr Seconds slow = 0.1;
  static constexpr Seconds fast = 0.001;

  Render_lag_test() {
    // About 0.0185 s, so slow (0.1) lies well above it and fast (0.001) well below.
    graphic::lag_threshold = 1.0 / 54;
    graphic::autoopt_timeout = 2.5;
    graphic::wait_frame = graphic::saved_wait_frame = true;
    graphic::render_lag = false;
  }
};

TEST_F(Render_lag_test, a_slow_frame_suspends_wait_frame_mode_until_a_fast_one) {
  lag.on_frame(slow);
  EXPECT_TRUE(graphic::render_lag);
  EXPECT_FALSE(graphic::wait_frame);
  lag.on_frame(fast);
  EXPECT_TRUE(graphic::wait_frame);
  EXPECT_TRUE(graphic::render_lag);
}

TEST_F(Render_lag_test, slow_frames_in_a_row_keep_the_users_choice) {
  // From the second slow frame on, wait_frame is already false; saving it again would lose the
  // user's choice.
  lag.on_frame(slow);
  lag.on_frame(slow);
  lag.on_frame(slow);
  EXPECT_FALSE(graphic::wait_frame);
  EXPECT_TRUE(graphic::saved_wait_frame); // what the configuration saves
  lag.on_frame(fast);
  EXPECT_TRUE(graphic::wait_frame);

  graphic::wait_frame = graphic::saved_wait_frame = false; // the user's choice is off
  lag.on_frame(slow);
  lag.on_frame(slow);
  lag.on_frame(fast);
  EXPECT_FALSE(graphic::wait_frame);
}

TEST_F(Render_lag_test, the_lag_flag_clears_after_the_timeout_of_game_time) {
  lag.on_frame(slow);
  lag.on_frame(fast);
  // 239 ticks make 2.39 s, short of the 2.5 s timeout.
  for (int tick = 0; tick < 239; ++tick)
    lag.on_tick(0.01);
  EXPECT_TRUE(graphic::render_lag);
  lag.on_frame(slow); // starts the timeout again
  for (int tick = 0; tick < 249; ++tick)
    lag.on_tick(0.01);
  EXPECT_TRUE(graphic::render_lag);
  // 2.49 s have passed since the restart; 0.02 more gives 2.51, past the timeout whatever the
  // rounding.
  lag.on_tick(0.02);
  EXPECT_FALSE(graphic::render_lag);
}

TEST_F(Render_lag_test, exactly_the_threshold_counts_as_slow) {
  lag.on_frame(graphic::lag_threshold);
  EXPECT_TRUE(graphic::render_lag);
}

} // namespace
