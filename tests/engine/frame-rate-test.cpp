/*
 * Checks how the vsync switch and the frame-rate limit in graphic change each other and the
 * periods derived from them. The state is global, so the order of calls inside a test is part of
 * what it checks.
 */
#include "engine/frame-rate.hpp"

#include "engine/window/hooks.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

using namespace graphic;

TEST(Frame_rate, a_limit_at_the_display_rate_keeps_vsync_and_another_turns_it_off) {
  std::vector<bool> swap_intervals;
  // Stands in for the window and records each switch it is asked to make.
  ryx::set_vsync = [&](bool on) { swap_intervals.push_back(on); };
  set_vsync(true);
  set_target_fps(60);
  EXPECT_TRUE(vsync);
  EXPECT_DOUBLE_EQ(frame_period, 1.0 / 60);

  set_target_fps(144);
  EXPECT_FALSE(vsync);
  EXPECT_EQ(target_fps, 144);
  // The threshold is the frame period divided by 0.9: at 144 frames about 7.7 ms against a period
  // of 6.9 ms.
  EXPECT_DOUBLE_EQ(lag_threshold, 1 / (144 * 0.9));
  // The limit of 60 made no call of its own, as vsync could stay on.
  EXPECT_THAT(swap_intervals, ElementsAre(true, false));
}

TEST(Frame_rate, vsync_on_lifts_the_unlimited_mode_and_off_keeps_the_limit) {
  disable_frame_limit = true;
  set_target_fps(144);
  set_vsync(true);
  EXPECT_FALSE(disable_frame_limit);
  EXPECT_EQ(target_fps, 60);

  set_target_fps(60);
  set_vsync(false);
  EXPECT_EQ(target_fps, 60);
  vsync_fps = 75;
  set_vsync(false);
  EXPECT_DOUBLE_EQ(lag_threshold, 1 / (75 * 0.9)); // from the display, not the limit
}

TEST(Frame_rate, a_low_limit_turns_wait_frame_mode_off) {
  set_target_fps(30);
  EXPECT_TRUE(wait_frame);
  // 30 is still high enough for the mode; 25 turns off both the mode and its saved copy.
  set_target_fps(25);
  EXPECT_FALSE(wait_frame);
  EXPECT_FALSE(saved_wait_frame);
}

TEST(Frame_rate, without_the_window_vsync_is_only_stored) {
  const Log_capture log;
  set_vsync(true);
  EXPECT_TRUE(vsync);
  EXPECT_EQ(log.count("graphic::set_vsync: был вызван без иниц-го ryx::set_vsync"), 1);
}

TEST(Frame_rate, refuses_a_limit_of_zero_or_below) {
  set_target_fps(90);
  for (const int bad : {0, -5}) {
    const Log_capture log;
    set_target_fps(bad);
    // A refused limit leaves the old one and its period in force, so no division by zero can reach
    // frame_period.
    EXPECT_EQ(target_fps, 90);
    EXPECT_DOUBLE_EQ(frame_period, 1.0 / 90);
    EXPECT_THAT(log.text(), HasSubstr("bad frame-rate limit " + std::to_string(bad)));
  }
}

} // namespace
