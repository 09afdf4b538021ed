#include "engine/graphic/util/team-fit.hpp"

#include <gtest/gtest.h>

namespace {

constexpr Seconds period = 1.0 / 60;

int limit_after(graphic::Team_fit& fit, int frames, Seconds busy, int max_team = 16) {
  int limit = 0;
  for (int i = 0; i < frames; ++i)
    limit = fit.fit(busy, period, max_team);
  return limit;
}

// A steady light frame gives up one thread per eight frames, down to the team below which even
// a fully parallel frame could pass a quarter of the period.
TEST(Team_fit, light_frames_shrink_the_team_to_what_keeps_them_light) {
  struct Case {
    Seconds busy;
    int team;
  };
  for (const Case c : {Case{0.2e-3, 1}, Case{2.0e-3, 1}, Case{2.5e-3, 2}, Case{3.0e-3, 3},
                       Case{4.0e-3, 16}, Case{6.0e-3, 16}}) {
    graphic::Team_fit fit;
    EXPECT_EQ(limit_after(fit, 8 * 16, c.busy), c.team) << c.busy;
    EXPECT_EQ(limit_after(fit, 8 * 16, c.busy), c.team) << c.busy << ", later";
  }
  graphic::Team_fit fit;
  EXPECT_EQ(limit_after(fit, 7, 1e-3), 16);
  EXPECT_EQ(limit_after(fit, 1, 1e-3), 15);
  EXPECT_EQ(limit_after(fit, 8, 1e-3), 14);
}

// A frame past half its period doubles the team; a held-up frame among light ones restarts
// their count.
TEST(Team_fit, a_heavy_frame_doubles_the_team_up_to_the_machine) {
  graphic::Team_fit fit;
  ASSERT_EQ(limit_after(fit, 8 * 16, 0.5e-3), 1);
  EXPECT_EQ(fit.fit(9e-3, period, 16), 2);
  EXPECT_EQ(fit.fit(9e-3, period, 16), 4);
  EXPECT_EQ(limit_after(fit, 7, 0.5e-3), 4);
  EXPECT_EQ(fit.fit(20e-3, period, 16), 8);
  EXPECT_EQ(limit_after(fit, 7, 0.5e-3), 8);
  EXPECT_EQ(limit_after(fit, 1, 0.5e-3), 7);
  EXPECT_EQ(limit_after(fit, 3, 20e-3), 16);
  EXPECT_EQ(limit_after(fit, 8 * 16, 0.5e-3, 4), 1);
  EXPECT_EQ(fit.fit(9e-3, period, 4), 2);
  EXPECT_EQ(fit.fit(9e-3, period, 4), 4) << "no more than the machine has";
  EXPECT_EQ(fit.fit(9e-3, period, 4), 4);
}

} // namespace
