/*
 * Checks the physics world behind a background pattern: how figures move, bounce, collide and
 * overlap, how they get random start values, and which settings raise errors. The tests either
 * place circles by hand through add_circle or let physics_reset fill the world from its config,
 * then call physics_step and, where pixels matter, physics_draw. The generator inside the world is
 * the state to watch: world_of seeds it, and the number and order of draws after that decide where
 * figures start. The last test compares whole frames with those of a registered pattern.
 */
#include "game/bgp/legacy/physics.hpp"

#include "engine/graphic/canvas.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "support/checks.hpp"

namespace {

using bgp::Physics_config;
using bgp::Physics_world;

Physics_world world_of(cr<Physics_config> config) {
  Physics_world world;
  world.config = config;
  // Setting the config does not by itself seed the generator here, so the seed is passed on
  // separately; two worlds made from equal configs then draw equal numbers.
  world.seed(config.seed);
  return world;
}

void add_circle(Physics_world& world, double mass, Vec_base<double> at, Vec_base<double> velocity,
                double size = 5) {
  world.figures.push_back(std::make_unique<bgp::Object_circle>(mass, at.x, at.y, velocity.x,
                                                               velocity.y, 254, false, size));
}

TEST(Physics, figures_bounce_back_into_the_canvas) {
  Physics_world world = world_of({});
  // The three circles start less than one pixel inside the left, right and bottom edges and move
  // outward. A figure that would leave is put exactly on the edge (0 or size - 1) and the velocity
  // across that edge changes sign. Only the centre counts: the size of 5 does not keep a circle
  // farther in.
  add_circle(world, 1, {0.5, 100}, {-60, 0});
  add_circle(world, 1, {graphic::width - 0.5, 100}, {60, 0});
  add_circle(world, 1, {200, graphic::height - 0.2}, {0, 30});
  bgp::physics_step(world);
  EXPECT_EQ(world.figures[0]->x, 0);
  EXPECT_EQ(world.figures[0]->vx, 60);
  EXPECT_EQ(world.figures[1]->x, graphic::width - 1);
  EXPECT_EQ(world.figures[1]->vx, -60);
  EXPECT_EQ(world.figures[2]->y, graphic::height - 1);
  EXPECT_EQ(world.figures[2]->vy, -30);
}

TEST(Physics, equal_masses_meeting_head_on) {
  struct Case {
    int impact;
    double left_after, right_after;
  };
  // Impact 1 swaps the velocities of equal masses, impact 2 leaves both at rest (the momenta 3 *
  // 60 and 3 * -60 cancel), and impact 0 lets the circles pass through each other.
  for (const Case c : {Case{1, -60, 60}, Case{2, 0, 0}, Case{0, 60, -60}}) {
    SCOPED_TRACE(c.impact);
    Physics_world world = world_of({.impact = c.impact});
    add_circle(world, 3, {100, 100}, {60, 0});
    // The centres start 10 apart, which equals the two radii of 5 and is not yet an overlap. The
    // hit in the first step therefore depends on the figures moving before the impact pass looks
    // for pairs.
    add_circle(world, 3, {110, 100}, {-60, 0});
    bgp::physics_step(world);
    EXPECT_EQ(world.figures[0]->vx, c.left_after);
    EXPECT_EQ(world.figures[1]->vx, c.right_after);
    EXPECT_EQ(world.figures[0]->vy, 0);
  }
}

TEST(Physics, unequal_masses_strike_with_their_velocities_from_before) {
  Physics_world world = world_of({.impact = 1});
  add_circle(world, 1, {100, 100}, {0, 0});
  add_circle(world, 3, {104, 100}, {-120, 0});
  bgp::physics_step(world);
  // The elastic formulas give -720 / 4 = -180 for the light circle and -240 / 4 = -60 for the
  // heavy one, so the momentum stays -360. If the second result used the first circle's new
  // velocity, it would be (2 * 1 * -180 + 2 * -120) / 4 = -150.
  EXPECT_EQ(world.figures[0]->vx, (2 * 3 * -120.0) / 4);
  EXPECT_EQ(world.figures[1]->vx, ((3 - 1) * -120.0) / 4);
}

TEST(Physics, overlaps_of_circles_and_squares) {
  // Circles need a distance strictly below the sum of their radii: offsets 4 and 3 give exactly 5
  // = 3 + 2, while 4 and 2.9 give about 4.94. Squares of size 4 still meet at an offset of exactly
  // 4 and part at 4.01.
  const bgp::Object_circle a(1, 0, 0, 0, 0, 1, false, 3), b(1, 4, 3, 0, 0, 1, false, 2);
  EXPECT_FALSE(a.intersects(b)); // the sum of the radii equals the distance
  const bgp::Object_circle c(1, 4, 2.9, 0, 0, 1, false, 2);
  EXPECT_TRUE(a.intersects(c));
  const bgp::Object_square s(1, 0, 0, 0, 0, 1, false, 4), t(1, 4, 4, 0, 0, 1, false, 4);
  EXPECT_TRUE(s.intersects(t)); // corners touch
  const bgp::Object_square u(1, 4.01, 0, 0, 0, 1, false, 4);
  EXPECT_FALSE(s.intersects(u));
}

TEST(Physics, the_draws_of_a_figure_come_in_their_order) {
  const Physics_config config{.count_min = 2, .count_max = 2};
  Physics_world world = world_of(config);
  bgp::physics_reset(world);
  ASSERT_EQ(world.figures.size(), 2u);
  // Empty mass and speed ranges draw nothing: angle, y, x.
  Xorshift128 expected = world_of(config).generator;
  // Two figures with three draws apiece make six. Comparing the seventh number shows that the
  // reset used no more and no fewer, and that an empty count range takes no draw either.
  for (int i = 0; i < 6; ++i)
    expected.next();
  EXPECT_EQ(world.generator.next(), expected.next());

  Physics_world ranged = world_of({.mass_min = 10,
                                   .mass_max = 40,
                                   .speed_min = 12,
                                   .speed_max = 360,
                                   .count_min = 1,
                                   .count_max = 3});
  // The copy has to be taken before the reset, which moves the world's own generator on.
  Xorshift128 draws = ranged.generator;
  bgp::physics_reset(ranged);
  // A share lies in [0, 1) in steps of 0.00001. A drawn 250000 leaves 50000 and gives 0.5, which
  // means mass 25, speed 186 or 180 degrees below. The upper ends of the ranges are never reached.
  const auto share = [&] { return std::fmod(static_cast<double>(draws.next()), 1e5) / 1e5; };
  const std::uint32_t count = 1 + draws.next() % 3;
  ASSERT_EQ(ranged.figures.size(), count);
  // These statements must keep the order in which a figure draws its values, with y before x.
  // Swapping two of them hands a number to the wrong field.
  const double mass = std::trunc(10 + share() * 30);
  const double speed = std::trunc(12 + share() * 348);
  const int degrees = static_cast<int>(share() * 360);
  const int y = static_cast<int>(share() * graphic::height);
  const int x = static_cast<int>(share() * graphic::width);
  const bgp::Object_base& first = *ranged.figures[0];
  EXPECT_EQ(first.mass, mass);
  EXPECT_EQ(first.size, 1); // size_min = size_max
  EXPECT_EQ(first.x, x);
  EXPECT_EQ(first.y, y);
  EXPECT_DOUBLE_EQ(first.vx, speed * std::cos(degrees * std::numbers::pi / 180));
  EXPECT_DOUBLE_EQ(first.vy, speed * std::sin(degrees * std::numbers::pi / 180));
}

TEST(Physics, one_figure_or_no_impact_runs_no_impact_pass) {
  // Impact 9 is no known type. A lone figure has no partner, so the type is never looked at and
  // the step passes; the overlapping pair reaches the check and fails.
  Physics_world lone = world_of({.impact = 9});
  add_circle(lone, 1, {100, 100}, {0, 0});
  EXPECT_NO_THROW(bgp::physics_step(lone));
  Physics_world pair = world_of({.impact = 9});
  add_circle(pair, 1, {100, 100}, {0, 0});
  add_circle(pair, 1, {101, 100}, {0, 0});
  EXPECT_EQ(error_of([&] { bgp::physics_step(pair); }), "unknown impact type");
}

TEST(Physics, kinds_that_nothing_builds_are_errors) {
  struct Case {
    Physics_config config;
    Str error;
  };
  const Case cases[]{
      {{.bound = 0, .count_min = 1, .count_max = 1}, "need impl"},
      {{.bound = 3, .count_min = 1, .count_max = 1}, "unknown bound type"},
      {{.figure = 2, .count_min = 1, .count_max = 1}, "unknown figure"},
      {{.color = 3, .count_min = 1, .count_max = 1}, "unknown color type"},
      {{.reserved_flag_a = true}, "need impl"},
      {{.reserved_value = 0.5}, "need impl"},
      {{.reserved_flag_b = true}, "need impl"},
      {{.resize = 2}, "need impl for resizes"},
  };
  for (cr<Case> c : cases) {
    SCOPED_TRACE(c.error);
    Physics_world world = world_of(c.config);
    Image frame(8, 8);
    // Reset, step and draw run as one unit because the settings may be refused at different
    // stages; the table fixes the message and not the stage.
    EXPECT_EQ(error_of([&] {
                bgp::physics_reset(world);
                bgp::physics_step(world);
                bgp::physics_draw(world, frame);
              }),
              c.error);
  }
  Physics_world moving = world_of({});
  add_circle(moving, 1, {10, 10}, {1, 1});
  // The bound changes after the world is set up, so the error has to come from the step itself and
  // not from a reset.
  moving.config.bound = 0;
  EXPECT_EQ(error_of([&] { bgp::physics_step(moving); }), "need impl");
}

// The world is built again right after the first frame, from the seed plus 1.
TEST(Physics, the_first_frames_come_from_seeds_97997_and_97998) {
  // These values have to agree with what the registered pattern bgp_physics_1 uses, or none of the
  // frames below match.
  const Physics_config red_rings{.bound = 1,
                                 .figure = 0,
                                 .color = 1,
                                 .impact = 1,
                                 .filled = false,
                                 .mass_min = 10,
                                 .mass_max = 40,
                                 .size_min = 3,
                                 .size_max = 11,
                                 .speed_min = 12,
                                 .speed_max = 360,
                                 .count_min = 70,
                                 .count_max = 120,
                                 .resize = 1,
                                 .background = 0,
                                 .seed = 97'997};
  const auto frame_from = [&](std::uint32_t seed, int steps) {
    Physics_config config = red_rings;
    config.seed = seed;
    Physics_world world = world_of(config);
    bgp::physics_reset(world);
    Image frame(512, 384);
    for (int i = 0; i < steps; ++i) {
      // The step comes before the draw, so even a first frame shows the figures after one move.
      bgp::physics_step(world);
      bgp::physics_draw(world, frame);
    }
    return frame.pixels;
  };
  const Shared<bgp::Bgp> pattern = bgp::make("bgp_physics_1");
  Image frame(512, 384);
  pattern->draw(frame);
  EXPECT_EQ(frame.pixels, frame_from(97'997, 1));
  // No update is called between the draws: drawing itself advances the world. The third frame is
  // the second step of the world built from 97998.
  pattern->draw(frame);
  EXPECT_EQ(frame.pixels, frame_from(97'998, 1));
  pattern->draw(frame);
  EXPECT_EQ(frame.pixels, frame_from(97'998, 2));
}

} // namespace
