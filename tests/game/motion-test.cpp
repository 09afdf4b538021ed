/*
 * Checks how Phys moves an entity, how Scatter kicks entities and shakes the camera, and how
 * Heat_distort is read from JSON and disturbs an image. Scatter finds the player through
 * ryx::entity_mgr and adds the shake to ryx::camera, so its fixture makes both anew before a test
 * builds a Player. The haze tests draw on a patterned canvas and measure how far from the centre
 * pixels changed.
 */
#include <nlohmann/json.hpp>

#include "entity-support.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/heat-distort.hpp"
#include "game/entity/phys.hpp"
#include "game/entity/player/player.hpp"
#include "game/entity/scatter.hpp"
#include "game/util/camera.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "util/math/random.hpp"

namespace {

using nlohmann::json;

TEST(Phys, a_negative_speed_turns_the_heading_around) {
  Phys phys;
  phys.deg = 30;
  // The sign moves into the heading: -5 at 30 degrees becomes 5 at 30 + 180 = 210. The later
  // positive speed keeps 210 and does not turn back.
  phys.set_speed(-5);
  EXPECT_EQ(phys.speed, 5);
  EXPECT_FLOAT_EQ(phys.deg, 210);
  phys.set_speed(2);
  EXPECT_FLOAT_EQ(phys.deg, 210);
}

TEST(Phys, a_zero_velocity_keeps_the_heading) {
  Phys phys;
  phys.deg = 123;
  phys.speed = 9;
  phys.set_vel({0, 0});
  EXPECT_EQ(phys.speed, 0);
  EXPECT_EQ(phys.deg, 123);
  EXPECT_EQ(phys.get_dir(), Vec(0, 0));
  // The heading is given as a positive angle, so a velocity along negative y reads 270 and not
  // -90.
  phys.set_vel({0, -3});
  EXPECT_EQ(phys.speed, 3);
  EXPECT_EQ(phys.deg, 270);
  EXPECT_NEAR(phys.get_vel().y, -3, 1e-6);
  EXPECT_NEAR(phys.get_dir().y, -1, 1e-6);
}

TEST(Phys, acceleration_cannot_start_a_standing_entity) {
  Phys standing;
  standing.accel = 100;
  standing.deg = 90;
  for (int i = 0; i < 10; ++i)
    standing.update(0.1);
  EXPECT_EQ(standing.pos, Vec(0, 0));
  EXPECT_EQ(standing.speed, 0);

  Phys rolling = standing;
  // Any speed above zero lets the acceleration work, half before the move and half after. 1 + 100
  // * 0.25 = 26, the move covers 26 * 0.5 = 13, and another 25 makes 51.
  rolling.speed = 1;
  rolling.update(0.5);
  EXPECT_FLOAT_EQ(rolling.speed, 51);
  EXPECT_NEAR(rolling.pos.x, 0, 1e-5);
  EXPECT_FLOAT_EQ(rolling.pos.y, 13);
}

TEST(Phys, one_step_turns_twice_accelerates_twice_and_brakes_once) {
  Phys phys;
  phys.speed = 10;
  phys.accel = 4;
  phys.slowdown = 2;
  phys.rot_speed = 90;
  // Speed changes by half steps, 4 * 0.25 = 1 twice and 2 * 0.25 = 0.5 once, but each of the two
  // turns takes the whole step, 90 * 0.5 = 45. The move still uses the 11 from before braking.
  phys.update(0.5);
  // 45 degrees, speed 11, braked to 10.5 and moved 5.5 along 45; then 90 degrees and 11.5.
  EXPECT_NEAR(phys.pos.x, 5.5 / std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(phys.pos.y, 5.5 / std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(phys.deg, 90, 1e-4);
  EXPECT_NEAR(phys.speed, 11.5, 1e-4);

  Phys reverse;
  reverse.rot_speed = 20;
  reverse.rot_accel = 8;
  reverse.rot_slowdown = 4;
  reverse.rot_reverse = true;
  // Unlike the speed, the rotation is braked in both halves: 20 + 4 - 2 = 22, then 22 + 4 - 2 =
  // 24. With rot_reverse the turns are subtracted from the heading.
  reverse.update(1);
  // rot_speed 22, heading -22 (338), rot_speed 24, heading 314.
  EXPECT_NEAR(reverse.rot_speed, 24, 1e-4);
  EXPECT_NEAR(reverse.deg, 314, 1e-4);
  // Braking by far more than is left stops the rotation at 0 instead of turning it the other way.
  reverse.rot_slowdown = 1000;
  reverse.update(1);
  EXPECT_EQ(reverse.rot_speed, 0);
}

struct Scatter_test : testing::Test {
  Scatter_test() {
    ryx::entity_mgr = std::make_unique<Entity_mgr>();
    ryx::camera = std::make_shared<Camera>();
  }
};

TEST_F(Scatter_test, pushes_and_pulls_by_the_share_of_the_range_left) {
  struct Case {
    std::int32_t kind;
    Vec pos;
    Vec vel;
  };
  // The strength is power * (1 - distance / range), so 10 away gives 10 * 0.5 = 5. An unknown kind
  // such as 7 pushes. At the edge the share is 0, beyond it nothing happens, and at the exact
  // centre there is no direction to push in; the random kick below needs none and gets the full
  // 10.
  const Case cases[]{
      {Scatter::push, {110, 100}, {5, 0}},
      {Scatter::pull, {110, 100}, {-5, 0}},
      {7, {100, 90}, {0, -5}},
      {Scatter::push, {120, 100}, {0, 0}},
      {Scatter::push, {100, 100}, {0, 0}},
      {Scatter::push, {130, 100}, {0, 0}},
  };
  for (const Case& c : cases) {
    Entity entity;
    entity.phys.pos = c.pos;
    Scatter{.centre = {100, 100}, .range = 20, .power = 10, .kind = c.kind}.apply(entity);
    EXPECT_NEAR(entity.phys.get_vel().x, c.vel.x, 1e-5) << c.kind << " " << c.pos.x;
    EXPECT_NEAR(entity.phys.get_vel().y, c.vel.y, 1e-5) << c.kind << " " << c.pos.x;
  }
  Entity kicked;
  kicked.phys.pos = {100, 100};
  Scatter{.centre = {100, 100}, .range = 20, .power = 10, .kind = Scatter::random_kick}.apply(
      kicked);
  EXPECT_NEAR(kicked.phys.speed, 10, 1e-5);
}

TEST_F(Scatter_test, at_the_edge_a_random_direction_is_still_drawn) {
  set_rnd_seed(5);
  Entity edge;
  edge.phys.pos = {120, 100};
  Scatter{.centre = {100, 100}, .range = 20, .power = 10}.apply(edge);
  // This must be the second number after the seed, so apply has used up one even though its
  // strength was 0. Skipping that draw would shift every later random number.
  const real after_edge = rndr(0, 1);
  set_rnd_seed(5);
  rndr(0, 1);
  EXPECT_EQ(rndr(0, 1), after_edge);
}

TEST_F(Scatter_test, only_the_live_player_shakes_the_camera_and_never_past_the_cap) {
  Player player;
  player.phys.pos = {100, 100};
  Entity other;
  const Scatter near{.centre = {100, 110}, .range = 20, .power = 10};
  near.apply(other);
  EXPECT_EQ(ryx::camera->shake, 0);
  near.apply(player);
  EXPECT_NEAR(ryx::camera->shake, 0.5 / 3, 1e-6);
  // apply changes the velocity but not the position, so the share stays at one half and each call
  // would add the same 0.5 / 3 until the cap holds it.
  for (int i = 0; i < 5; ++i)
    near.apply(player);
  EXPECT_EQ(ryx::camera->shake, Camera::max_shake);

  ryx::camera->shake = 0;
  Scatter quiet = near;
  quiet.no_shake = true;
  quiet.apply(player);
  EXPECT_EQ(ryx::camera->shake, 0);
  player.status.clear(Entity_flag::live);
  near.apply(player);
  EXPECT_EQ(ryx::camera->shake, 0);
}

TEST_F(Scatter_test, the_player_is_the_managers_while_it_exists) {
  {
    Player player;
    EXPECT_EQ(ryx::entity_mgr->player(), &player);
    EXPECT_TRUE(player.status.get(Entity_flag::is_player));
    EXPECT_TRUE(player.status.get(Entity_flag::layer_up));
    EXPECT_TRUE(player.status.get(Entity_flag::ignore_bound));
    EXPECT_EQ(player.type_hash, type_hash_of<Player>());
  }
  EXPECT_EQ(ryx::entity_mgr->player(), nullptr);
  Player player;
  // clear makes the manager forget a player that is still alive. After the reset below, the player
  // is also destroyed without a manager, so its destructor has to cope with that.
  ryx::entity_mgr->clear();
  EXPECT_EQ(ryx::entity_mgr->player(), nullptr);
  ryx::entity_mgr.reset();
  const Scatter near{.centre = {0, 0}, .range = 20, .power = 10};
  near.apply(player); // no manager: no player
  EXPECT_EQ(ryx::camera->shake, 0);
}

TEST_F(Scatter_test, the_camera_offset_follows_the_player_and_shakes_by_up_to_9_pixels) {
  Player player;
  player.phys.pos = {100, 50};
  // This is the middle of a 512 by 384 frame, so following the player gives 256 - 100 = 156 and
  // 192 - 50 = 142. The first check relies on fixed_camera being true on entry.
  ryx::camera->pos = {256, 192};
  EXPECT_EQ(get_camera_offset(), Vec(0, 0));
  ryx::fixed_camera = false;
  EXPECT_EQ(get_camera_offset(), Vec(156, 142));
  ryx::camera->shake = Camera::max_shake;
  EXPECT_NEAR(length(get_camera_offset() - Vec(156, 142)), 9, 1e-4);
  ryx::camera.reset();
  EXPECT_EQ(get_camera_offset(), Vec(0, 0));
}

TEST(Heat_distort, reads_negative_sizes_as_zero_and_needs_its_flags) {
  const Heat_distort heat = Heat_distort::read(
      json::parse(R"({"max_duration": 2, "radius": -5, "block_size": -1, "block_count": -3,
                      "power": 1.5, "flags": {"repeat": true, "decrease_power": true}})"));
  EXPECT_EQ(heat.max_duration, 2);
  EXPECT_EQ(heat.duration, 2);
  EXPECT_EQ(heat.radius, 0u);
  EXPECT_EQ(heat.block_size, 0u);
  EXPECT_EQ(heat.block_count, 0u);
  EXPECT_EQ(heat.power, 1.5f);
  EXPECT_TRUE(heat.flags.repeat);
  EXPECT_TRUE(heat.flags.decrease_power);
  EXPECT_FALSE(heat.flags.random_radius);
  Log_capture log;
  // A number too large for the field is logged and replaced by the default, while a fraction is
  // cut off, 7.9 to 7. Text in place of a number throws instead, and so do missing flags.
  const Heat_distort big =
      Heat_distort::read(json::parse(R"({"radius": 1e300, "block_size": 7.9, "flags": {}})"));
  EXPECT_EQ(big.radius, 0u);
  EXPECT_EQ(big.block_size, 7u);
  EXPECT_THAT(log.text(), HasSubstr("\"radius\" = 1e+300 is out of range; the default is used"));
  EXPECT_THROW(Heat_distort::read(json::parse(R"({"radius": "far", "flags": {}})")),
               json::type_error);

  EXPECT_THROW(Heat_distort::read(json::parse(R"({"radius": 3})")), json::out_of_range);
  try {
    Heat_distort::read(json::parse(R"({"flags": 3})"));
    ADD_FAILURE() << "no error";
  } catch (const json::type_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("cannot use value() with number"));
  }
}

// Neighbouring bytes of the pattern differ, and no shift of up to 3 pixels each way lands on an
// equal one inside the canvas. So a pixel that was moved also shows as changed.
struct Heat_draw_test : testing::Test {
  Image canvas{64, 64};
  Heat_draw_test() {
    for (int i = 0; i < canvas.size; ++i)
      canvas[i] = Pal8(static_cast<std::uint8_t>(i * 7 % 251));
  }
  // The farthest changed pixel from (32, 32) after drawing, or -1 when nothing changed.
  double reach_of(cr<Heat_distort> heat) {
    const Image before = canvas;
    heat.draw(canvas, {32, 32});
    double reach = -1;
    for (int y = 0; y < canvas.h; ++y)
      for (int x = 0; x < canvas.w; ++x)
        if (canvas(x, y) != before(x, y))
          reach = std::max(reach, std::hypot(x - 32.0, y - 32.0));
    // Restoring the canvas makes each measurement start from the same picture.
    canvas = before;
    return reach;
  }
};

TEST_F(Heat_draw_test, an_infinite_haze_without_duration_takes_its_blocks_at_distance_0) {
  Heat_distort heat;
  heat.radius = 20;
  heat.block_size = 4;
  heat.block_count = 12;
  heat.power = 3;
  heat.flags.infinity_duration = true;
  // With a duration of 0 the shrinking radius is 0 as well, which keeps the changes within 9
  // pixels of the centre. Without the flag the blocks spread over the radius of 20.
  heat.flags.decrease_radius = true;
  const double reach = reach_of(heat);
  EXPECT_GE(reach, 0);
  EXPECT_LE(reach, 2 + 3 + 4);
  heat.flags.decrease_radius = false;
  EXPECT_GT(reach_of(heat), 12);
}

TEST_F(Heat_draw_test, a_spent_or_empty_haze_draws_nothing) {
  Heat_distort spent;
  spent.block_size = spent.block_count = 5;
  spent.power = 3;
  EXPECT_EQ(reach_of(spent), -1);
  // This haze never runs out, so the zero sizes and count alone must keep it from drawing, even
  // when the block size is random.
  const Heat_distort empty = Heat_distort::read(
      json::parse(R"({"radius": -5, "block_size": -1, "block_count": -3, "power": 4,
                      "flags": {"infinity_duration": true, "random_block_size": true}})"));
  EXPECT_EQ(reach_of(empty), -1);
}

} // namespace
