#include <cmath>

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "game/bgp-support.hpp"
#include "port/os/calendar.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

struct Clock_patterns : testing::Test {
  Game_dir dir;
  Clock_patterns() {
    dir.open_built_assets();
    load_fonts();
  }

  // The calendar clock stands at this local time.
  static void set_time(int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = 2024 - 1900;
    fields.tm_mon = 4;
    fields.tm_mday = 17;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    const std::time_t at = std::mktime(&fields);
    os::set_calendar_clock([at] { return at; });
  }
};

constexpr Vec centre{256, 192};

// The pixel `distance` from the middle toward a clock angle in degrees (0 right, 90 down).
Pal8 toward(cr<Image> frame, double degrees, double distance) {
  const double a = degrees * 3.141592653589793 / 180;
  return frame(static_cast<int>(std::lround(centre.x + distance * std::cos(a))),
               static_cast<int>(std::lround(centre.y + distance * std::sin(a))));
}

TEST_F(Clock_patterns, hands_point_at_the_local_time) {
  set_time(15, 30, 45);
  for (cr<Str> name : {Str("bgp_clock"), Str("bgp_clock_24")}) {
    SCOPED_TRACE(name);
    const Image frame = frame_of(name, 0);
    const double hour = name == "bgp_clock" ? 0 : 135; // three o'clock; 15 of 24 hours
    EXPECT_EQ(toward(frame, hour, 60), 254);
    EXPECT_EQ(toward(frame, hour, 95), 254);
    EXPECT_EQ(toward(frame, 90, 130), 255); // the minute hand points down
    EXPECT_NE(toward(frame, 180, 130), 0);  // the second hand left, inverting the black
    EXPECT_EQ(toward(frame, -90, 130), 0);  // nothing points up
    EXPECT_EQ(toward(frame, 45, 60), 0);
    EXPECT_EQ(frame(256, 192), 0); // the black middle of the red disc
    EXPECT_EQ(frame(256 + 6, 192), 254);
  }
}

TEST_F(Clock_patterns, at_midnight_every_hand_points_up) {
  set_time(0, 0, 0);
  const Image midnight = frame_of("bgp_clock", 0);
  EXPECT_EQ(toward(midnight, -90, 60), 254);
  EXPECT_EQ(toward(midnight, -90, 130), 255);
  for (const double degrees : {0.0, 90.0, 180.0})
    EXPECT_EQ(toward(midnight, degrees, 60), 0) << degrees;
  // The second hand runs on over the numeral 12; half a minute later it points down instead.
  set_time(0, 0, 30);
  const Image later = frame_of("bgp_clock", 0);
  EXPECT_NE(toward(later, -90, 170), toward(midnight, -90, 170));
  EXPECT_NE(toward(later, 90, 130), 0);
  EXPECT_EQ(toward(later, -90, 130), 255);
}

TEST_F(Clock_patterns, the_hour_hand_moves_on_the_hour_only) {
  set_time(4, 0, 0);
  const Image four = frame_of("bgp_clock", 0);
  set_time(4, 59, 59);
  EXPECT_EQ(toward(frame_of("bgp_clock", 0), 30, 80), toward(four, 30, 80));
  EXPECT_EQ(toward(four, 30, 80), 254);
}

// Frame 36: the bar is in column 28 + 36 / 3 = 40; e = |2 cos(36 / 330) + sin(0.036)| / 4 =
// 0.50603, so over a plot of 359 rows the bar starts at row int(359 - 0.50603 * 359) = 177.
TEST_F(Clock_patterns, the_graph_adds_a_bar_of_the_waves_height) {
  const Image frame = frame_of("bgp_graph", 36);
  const Pal8 bar = blend_alpha(254, 0, 92);
  for (int y = 0; y < 384; ++y) {
    const Pal8 expected = y < 177 ? Pal8(0) : y < 359 ? bar : y == 359 ? Pal8(255) : Pal8(0);
    ASSERT_EQ(frame(40, y), expected) << y;
  }
  for (int y = 0; y < 359; ++y) // the vertical axis
    ASSERT_EQ(frame(28, y), 255) << y;
  EXPECT_EQ(std::ranges::count(frame, bar), 359 - 177);
}

TEST_F(Clock_patterns, the_graph_fades_what_the_image_held) {
  const Image frame = frame_of("bgp_graph", 36, Image(512, 384, Pal8(200)));
  const Pal8 faded = blend_alpha(0, 200, 10);
  EXPECT_NE(faded, 200);
  EXPECT_EQ(frame(300, 100), faded);
  EXPECT_EQ(frame(40, 100), faded);
  EXPECT_EQ(frame(40, 300), blend_alpha(254, faded, 92));
}

TEST_F(Clock_patterns, a_graph_without_room_for_its_plot_draws_no_bar) {
  const Pal8 bar = blend_alpha(254, 0, 92);
  for (const int w : {10, 28, 29, 30}) {
    const Image frame = frame_of("bgp_graph", 3, Image(w, 200, Pal8(0)));
    const bool has_bar = std::ranges::find(frame, bar) != frame.end();
    EXPECT_EQ(has_bar, w == 30) << w; // with one column the bar stays under the axis
  }
}

} // namespace
