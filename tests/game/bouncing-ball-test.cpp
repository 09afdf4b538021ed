/*
 * Puts the ball in a known state, steps it by hand and compares position, speed, glass hits, rest
 * timer and drawn pixels with values worked out in the test. The fixture sets the screen to 512 x
 * 384 before its tests build a ball, because the ball takes its bounds from that size when it is
 * constructed. Sounds go to a recorder that outlives the single ball, so tests that count hits
 * clear it first. The last test stands outside the fixture to get a ball without a picture.
 */
#include "game/scene/bouncing-ball.hpp"

#include <cmath>
#include <functional>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/recording-sound-mgr.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

namespace {

struct Bouncing_ball_test : testing::Test {
  Game_dir dir;
  Recorded_sound recorded;
  Bouncing_ball_test() {
    dir.open_built_assets();
    graphic::width = 512;
    graphic::height = 384;
  }
  std::size_t hits() const { return recorded.sound->played.size(); }
};

TEST_F(Bouncing_ball_test, starts_from_three_fast_random_numbers_and_places_the_listener) {
  set_rnd_seed(5);
  const real r1 = rndr_fast(), r2 = rndr_fast(), r3 = rndr_fast();
  // The same seed again, so the constructor draws the same three numbers. Their order is part of
  // the check: the first gives y, the second x, the third the angle.
  set_rnd_seed(5);
  const Bouncing_ball ball;
  ASSERT_TRUE(ball.sprite);
  EXPECT_EQ(ball.max_x, 512 - 32);
  EXPECT_EQ(ball.max_y, 384 - 32);
  EXPECT_EQ(ball.pos, Vec(r2 * 480, r1 * 352));
  EXPECT_EQ(ball.old_pos, ball.pos);
  const auto angle = static_cast<real>(deg_to_rad(r3 * 360));
  EXPECT_EQ(ball.vel, Vec(std::cos(angle), std::sin(angle)) * 24'000);
  EXPECT_EQ(ball.rest_timer.remaining, 1.9);
  // Half of 480 x 352, with both axes scaled by 6 / 512: (2.8125, 2.0625). The single element also
  // demands that the listener is placed just once.
  EXPECT_THAT(recorded.sound->listener_positions,
              ElementsAre(Vec3{240 * 6.f / 512, 176 * 6.f / 512, 0}));
}

// The bounce as a wall changes the moved position and the speed.
using Bounce = std::function<std::pair<Vec, Vec>(Vec moved, Vec vel)>;

struct Wall_case {
  Str name;
  Vec pos, vel; // before the step
  Bounce bounce;
  std::size_t sounds; // glass hits
};

TEST_F(Bouncing_ball_test, bounces_off_each_wall_in_turn) {
  // Factors on the speed at a hit: the part across the wall turns round and keeps 40 %, the part
  // along it keeps 99 %.
  constexpr real across = -0.4f, along = 0.99f; // -0.4f is -0.39999998
  const Wall_case cases[]{
      {"left",
       {2, 100},
       {-500, 0},
       [&](Vec p, Vec v) {
         return std::pair{Vec(-p.x, p.y), Vec(v.x * across, v.y * along)};
       },
       1},
      {"right",
       {478, 100},
       {500, 0},
       [&](Vec p, Vec v) {
         return std::pair{Vec(960 - p.x, p.y), Vec(v.x * across, v.y * along)};
       },
       1},
      {"top",
       {100, 2},
       {0, -500},
       [&](Vec p, Vec v) {
         return std::pair{Vec(p.x, -p.y), Vec(v.x * along, v.y * across)};
       },
       1},
      {"floor",
       {100, 340},
       {0, 2000},
       [&](Vec p, Vec v) {
         return std::pair{Vec(p.x, 704 - p.y), Vec(v.x * along, v.y * across)};
       },
       1},
      {"floor, leaving at 47 pixels a second",
       {100, 351.5f},
       {0, 100},
       [&](Vec p, Vec v) {
         return std::pair{Vec(p.x, 704 - p.y), Vec(v.x * along, v.y * across)};
       },
       0},
      {"corner: the left wall, then the top",
       {1, 1},
       {-300, -300},
       [&](Vec p, Vec v) {
         return std::pair{Vec(-p.x, -p.y), Vec(v.x * across * along, v.y * along * across)};
       },
       2},
  };
  constexpr Delta_time dt = 0.01;
  for (cr<Wall_case> c : cases) {
    SCOPED_TRACE(c.name);
    recorded.sound->played.clear();
    Bouncing_ball ball;
    ball.pos = c.pos;
    ball.vel = c.vel;
    // The new speed comes first and then moves the ball, so the order shows in the result. At dt
    // 0.01 the pull adds 18 to y and the drag takes 0.12 % off: a fall at 100 becomes 117.88, and
    // 0.4 of that is the 47 of the quiet floor case.
    const Vec vel = c.vel + (c.vel * -18 + Vec(0, 270'000)) / 150 * static_cast<real>(dt);
    const auto [expected_pos, expected_vel] = c.bounce(c.pos + vel * static_cast<real>(dt), vel);
    ball.update(dt);
    EXPECT_EQ(ball.old_pos, c.pos);
    EXPECT_FLOAT_EQ(ball.pos.x, expected_pos.x);
    EXPECT_FLOAT_EQ(ball.pos.y, expected_pos.y);
    EXPECT_FLOAT_EQ(ball.vel.x, expected_vel.x);
    EXPECT_FLOAT_EQ(ball.vel.y, expected_vel.y);
    EXPECT_EQ(hits(), c.sounds);
  }
}

TEST_F(Bouncing_ball_test, the_floor_rings_only_above_60_pixels_a_second) {
  // 140 and 160 come off the floor at about 57 and 65.
  for (const auto& [speed, sounds] : {std::pair{140.f, 0u}, std::pair{160.f, 1u}}) {
    recorded.sound->played.clear();
    Bouncing_ball ball;
    // Exactly on the floor, so the first small step already crosses it and bounces.
    ball.pos = {100, 352};
    ball.vel = {0, speed};
    ball.update(0.001);
    EXPECT_EQ(hits(), sounds) << speed;
  }
}

TEST_F(Bouncing_ball_test, is_thrown_again_after_an_unbroken_rest) {
  Bouncing_ball ball;
  const auto lay_down = [&] {
    ball.pos = {200, 352};
    ball.vel = {};
  };
  // Allows the tiny bounces of a lying ball but fails as soon as it leaves the floor by more than
  // 2 pixels.
  const auto rest_for = [&](int ticks) {
    for (int i = 0; i < ticks; ++i) {
      ball.update(0.01);
      ASSERT_GE(ball.pos.y, 350) << i;
    }
  };
  lay_down();
  rest_for(150);
  ball.vel = {0, -2000}; // a kick ends the rest
  ball.update(0.01);
  EXPECT_EQ(ball.rest_timer.remaining, 1.9);
  lay_down();
  // With the 1.5 s from before the kick this would be 3.35 s, far past 1.9, so the ball stays down
  // only if the kick restarted the timer.
  rest_for(185); // 1.85 s: not yet
  EXPECT_TRUE(ball.resting());
  // Up to ten more ticks, since the sum of many 0.01 steps need not reach 1.9 on an exact tick.
  // The loop stops on the throw itself, a tick that sets the speed but does not move the ball.
  for (int i = 0; i < 10 && ball.resting(); ++i)
    ball.update(0.01);
  EXPECT_NEAR(length(ball.vel), 24'000, 1);
  EXPECT_EQ(ball.pos, ball.old_pos);
  EXPECT_EQ(ball.rest_timer.remaining, 1.9);
}

TEST_F(Bouncing_ball_test, a_resting_ball_fades_out_as_its_rest_runs_out) {
  // Only pos is set below, while old_pos keeps its random start; without blur the picture is
  // expected at pos alone.
  graphic::motion_blur_mode = Effect_mode::off;
  Bouncing_ball ball;
  ball.pos = {10, 20};
  Image frame(512, 384, 7);
  ball.rest_timer.remaining = 0; // the very end of the rest: never drawn
  for (int i = 0; i < 20; ++i)
    ball.draw(frame);
  EXPECT_EQ(std::ranges::count(frame, Pal8(7)), frame.size);
  ball.rest_timer.remaining = ball.rest_timer.period; // moving: always drawn
  ball.draw(frame);
  // The middle of the 32 x 32 picture at (10, 20), then the pixel just left of it.
  EXPECT_NE(frame(26, 36), Pal8(7));
  EXPECT_EQ(frame(9, 20), Pal8(7));
}

TEST(Bouncing_ball, without_its_picture_does_nothing) {
  Game_dir dir; // no archive, no pictures
  load_resources();
  Bouncing_ball ball;
  EXPECT_FALSE(ball.sprite);
  ball.update(0.1);
  Image frame(16, 16, 7);
  ball.draw(frame);
  EXPECT_EQ(ball.pos, Vec());
  EXPECT_EQ(std::ranges::count(frame, Pal8(7)), frame.size);
}

} // namespace
