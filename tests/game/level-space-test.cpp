/*
 * Checks the space level: four picture layers that drift, fade and blend behind the game, and the
 * queue of 29 script tasks that reveals them and sends the enemy waves. Most tests reach into
 * level.state() and set offsets, fades or visibility directly, emptying the task queue first where
 * updates would let the script interfere. Drawing is compared with a plain reference that paints
 * the layers one after another, on one thread and on eight. The script is tested by calling single
 * tasks or their spawners by index, and its start by real ticks of the whole run. Each level makes
 * its own player in the global entity manager, so tests that build several levels clear the
 * manager in between.
 */
#include "game/level/space/level-space.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <random>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/timing.hpp"
#include "game/entity/collider/collider-2d-tree.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/space/space-script.hpp"
#include "game/level/space/space-state.hpp"
#include "game/util/blink-text.hpp"
#include "game/util/camera.hpp"
#include "game/util/cmd/cmd-level.hpp"
#include "game/util/effect-mgr.hpp"
#include "game/util/game-settings.hpp"
#include "level-support.hpp"
#include "scene-ticks.hpp"
#include "support/checks.hpp"
#include "support/pictures.hpp"
#include "support/threads.hpp"
#include "util/math/random.hpp"

namespace {

using enum Entity_flag;
using testing::ElementsAre;

constexpr int bg_w = 768, bg_h = 1536, galaxy2_w = 640; // the built pictures

struct Space_level : testing::Test {
  Level_world world;
  // Refers into world, so it is valid as long as the fixture and needs no cleanup of its own.
  Unique<Level_run>& run = world.run;

  static Entity& player() { return *ryx::entity_mgr->player(); }

  // Kills as the kill pass does, so the manager may rebuild the memory.
  static void kill(Entity& entity) {
    entity.status.clear(live);
    entity.status.set(killme);
    entity.status.set(removeme);
  }
};

TEST_F(Space_level, the_player_starts_in_the_centre_or_where_the_tutorial_left_it) {
  // Switched off first, so the check below proves that the level turns it on.
  ryx::fixed_camera = false;
  {
    const Level_space level;
    ASSERT_NE(ryx::entity_mgr->player(), nullptr);
    EXPECT_EQ(player().phys.pos, Vec(256, 192));
    EXPECT_TRUE(ryx::fixed_camera);
    EXPECT_NE(dynamic_cast<Collider_2d_tree*>(ryx::entity_mgr->collider().get()), nullptr);
    EXPECT_EQ(level.state().tasks.size(), 29u);
    EXPECT_EQ(level.level_name(), "Space");
  }
  // Removes the first level's ship; the second level must then make its own at the position left
  // in level_mgr. A zero in one coordinate, as in {40, 0}, still counts as a position.
  ryx::entity_mgr->clear();
  ryx::level_mgr->player_pos = {40, 0};
  const Level_space level;
  EXPECT_EQ(player().phys.pos, Vec(40, 0));
}

struct Movement_case {
  Cstr name;
  std::array<bool, 4> visible;
  Vec player_vel;
  std::array<Vec, 4> moved; // in one second
};

// A layer falls at 75 times its speed and slides sideways at 0.03333 of the player's horizontal
// speed, times the same factor and in the opposite direction. For layer 1 at 0.1 and a player at
// 300 px/s that is 7.5 down and about 1 left in a second. The vertical speed of 40 in the second
// case must have no effect.
TEST_F(Space_level, layers_drift_down_and_against_the_player) {
  const real push = -300 * 0.03333f; // the player flying right at 300 px/s
  const std::array<real, 4> speed{0.025f, 0.1f, 0.025001f, 0.05f};
  auto step = [&](std::size_t i, bool pushed) {
    return Vec(pushed ? push * speed[i] : 0, 75 * speed[i]);
  };
  const Movement_case cases[]{
      {"still player, all shown",
       {true, true, true, true},
       {},
       {step(0, false), step(1, false), step(2, false), step(3, false)}},
      {"player flying right",
       {true, true, true, true},
       {300, 40},
       {step(0, true), step(1, true), step(2, true), step(3, true)}},
      {"hidden 1 and 3 stay, hidden 2 moves",
       {true, false, false, false},
       {300, 0},
       {step(0, true), {}, step(2, true), {}}},
      {"nothing moves before layer 0", {false, true, true, true}, {300, 0}, {}},
  };
  for (const Movement_case& row : cases) {
    SCOPED_TRACE(row.name);
    Level_space level;
    Level_space::Impl& state = level.state();
    // Otherwise the script would run in the same updates and change the layers.
    state.tasks.clear();
    state.layer_visible = row.visible;
    // Far enough from the limits of layers 0 and 2 that no clamp interferes with the distances
    // measured.
    const std::array<Vec, 4> start{Vec(-100, -500), Vec(10, 20), Vec(-50, -310), Vec(-5, 7)};
    for (std::size_t i = 0; i < 4; ++i)
      state.layers[i].offset = start[i];
    for (int tick = 0; tick < 240; ++tick)
      level.update(row.player_vel, tick_dt);
    for (std::size_t i = 0; i < 4; ++i) {
      // The offset is the sum of 240 small float steps, hence the tolerance.
      EXPECT_NEAR(state.layers[i].offset.x - start[i].x, row.moved[i].x, 1e-3) << "layer " << i;
      EXPECT_NEAR(state.layers[i].offset.y - start[i].y, row.moved[i].y, 1e-3) << "layer " << i;
    }
    ryx::entity_mgr->clear();
  }
}

// These two pictures must cover the canvas, so x stays between the canvas width less the picture
// width and 0: from -256 for layer 0 and from -128 for layer 2. Layer 0 has the same kind of limit
// for y, from -1152 to 0.
TEST_F(Space_level, layers_0_and_2_stay_over_the_canvas) {
  Level_space level;
  Level_space::Impl& state = level.state();
  state.tasks.clear();
  state.layer_visible = {true, false, false, false};
  state.layers[0].offset = {-250, -1};
  state.layers[2].offset = {-120, 0};
  level.update({300, 0}, 1); // pushed 0.25 left and drifting 1.9 down: y clamps at 0
  EXPECT_NEAR(state.layers[0].offset.x, -250.25, 1e-4);
  EXPECT_EQ(state.layers[0].offset.y, 0);
  // From -250.25 the push would lead to about -275, beyond the limit of -256; layer 2 would
  // likewise pass -128.
  level.update({30000, 0}, 1); // pushed 25 left
  EXPECT_EQ(state.layers[0].offset.x, 512 - bg_w);
  EXPECT_EQ(state.layers[2].offset.x, 512 - galaxy2_w);
  // The other end: x may not go above 0, while y starts at its lowest value and is free to drift
  // down by 1.875.
  state.layers[0].offset = {0, 384 - bg_h};
  level.update({-30000, 0}, 1);
  EXPECT_EQ(state.layers[0].offset, Vec(0, 384 - bg_h + 0.025f * 75));

  // The lower limit would now be positive, 1000 - 768 = 232, and a plain clamp would have its
  // bounds the wrong way round. The offset has to stay at 0 instead, and so does y, as 2000 is
  // more than the 1536 of the picture.
  graphic::width = 1000; // wider than both pictures: x stays 0
  graphic::height = 2000;
  state.layers[0].offset = {0, 0};
  state.layers[2].offset = {0, 0};
  level.update({30000, 0}, 1);
  EXPECT_EQ(state.layers[0].offset, Vec(0, 0));
  EXPECT_EQ(state.layers[2].offset.x, 0);
}

// The fade starts at 1 and loses 0.11717 a second. After 8 seconds about 0.063 is left and the
// layer is still blended; during the ninth it falls below 0 and the layer changes to plain
// pasting.
TEST_F(Space_level, layer_0_fades_in_then_is_pasted) {
  Level_space level;
  Level_space::Impl& state = level.state();
  state.tasks.clear();
  state.layer_visible[0] = true;
  for (int tick = 0; tick < 240 * 8; ++tick)
    level.update({}, tick_dt);
  EXPECT_NEAR(state.fade0, 1 - 8 * 0.11717, 1e-4);
  EXPECT_EQ(state.layers[0].blend, &blend_alpha);
  for (int tick = 0; tick < 240; ++tick)
    level.update({}, tick_dt);
  EXPECT_LE(state.fade0, 0);
  EXPECT_EQ(state.layers[0].blend, &blend_past);
  EXPECT_EQ(state.fade2, 1); // layer 2 hidden: its fade waits
}

// Atomic because the draw may call the blend functions from several threads at once.
std::array<std::atomic<int>, 4> blend_args;

// A blend is a plain function pointer and cannot carry the layer number with it, so each layer
// gets its own instance of the template.
template <int layer>
Pal8 record_blend(Pal8 in, Pal8, int arg) {
  blend_args[layer] = arg;
  return in;
}

// Only layers 0 and 2 fade. A fade of 1 passes 0, 0.5 passes 128 and 0.25 passes 192, which is 256
// times the part already faded in. A finished fade would reach 256 and is held at 255, as is a
// negative one.
TEST_F(Space_level, each_layer_passes_its_blend_argument) {
  struct Row {
    real fade0, fade2;
    std::array<int, 4> args;
  };
  for (const Row row : {Row{1, 1, {0, 0, 0, 0}}, Row{0.5f, 0.25f, {128, 0, 192, 0}},
                        Row{0, -0.5f, {255, 0, 255, 0}}}) {
    const Level_space level;
    Level_space::Impl& state = level.state();
    state.layer_visible = {true, true, true, true};
    state.layers[0].blend = record_blend<0>;
    state.layers[1].blend = record_blend<1>;
    state.layers[2].blend = record_blend<2>;
    state.layers[3].blend = record_blend<3>;
    state.fade0 = row.fade0;
    state.fade2 = row.fade2;
    // A value no layer passes: a layer whose blend was not called at all would show up as -1.
    for (std::atomic<int>& arg : blend_args)
      arg = -1;
    Image frame(512, 384, Pal8(9));
    level.draw(frame);
    std::array<int, 4> passed{};
    std::ranges::copy(blend_args, passed.begin());
    EXPECT_EQ(passed, row.args) << row.fade0 << " " << row.fade2;
    ryx::entity_mgr->clear();
  }
}

// No layer is visible in a new level, so the clear alone decides between a frame full of black and
// one without any. The dither that follows adds no black to the grey and leaves the black as it
// is.
TEST_F(Space_level, draw_clears_the_frame_only_while_asked) {
  const Level_space level;
  Image frame(512, 384, Pal8(200));
  level.state().clear_bg = false;
  level.draw(frame);
  EXPECT_EQ(std::ranges::count(frame.pixels, Pal8(0)), 0);
  level.state().clear_bg = true;
  level.draw(frame);
  EXPECT_EQ(std::ranges::count(frame.pixels, Pal8(0)), 512 * 384);
  Image nothing;
  // An empty frame must be accepted without an error.
  level.draw(nothing);
}

// What drawing the frame step by step gives: the clear over the whole storage, each visible
// layer's tiles one after the other over the whole frame, then the moving dither; up to the
// first expired tile's layer and without the dither when a tile has expired.
Image drawn_step_by_step(const Level_space& level, Image frame) {
  const Level_space::Impl& state = level.state();
  if (state.clear_bg)
    frame.fill(Pal8::black);
  // Layers 1 and 3 do not fade and get 0.
  const std::array<int, 4> args{Level_space::Impl::fade_alpha(state.fade0), 0,
                                Level_space::Impl::fade_alpha(state.fade2), 0};
  bool expired = false;
  // The flag is tested between layers, not between tiles: the other tiles of the layer with the
  // expired one are still drawn, and the layers above it are not.
  for (std::size_t i = 0; i < 4 && !expired; ++i)
    if (state.layer_visible[i]) {
      for (cr<Tilemap::Tile> tile : state.layers[i].tilemap->tiles) {
        if (const Shared<Sprite> sprite = tile.sprite.lock())
          insert(frame, *sprite, state.layers[i].offset + tile.offset, state.layers[i].blend,
                 args[i]);
        else
          expired = true;
      }
    }
  if (!frame.empty() && !expired)
    dither_x4(frame, true);
  return frame;
}

// A frame of noise, so that every pixel a layer leaves shows.
Image noisy_frame(int w, int h, int seed) {
  Image frame(w, h);
  // Neighbours in a row differ by 37 and rows are shifted against each other, so a pixel drawn in
  // the wrong place is unlikely to match by chance. The seed gives each trial another picture, and
  // the remainder keeps values within a byte.
  for (int i = 0; i < frame.size; ++i)
    frame[i] = (i * 37 + i / w * 11 + seed) % 256;
  return frame;
}

TEST_F(Space_level, the_banded_draw_gives_the_layers_one_after_another_on_any_thread_count) {
  Level_space level;
  Level_space::Impl& state = level.state();
  // The tasks that show the four layers, run with no time passing, so that each layer is set up
  // the way the script does it. The queue is emptied afterwards, since the indices hold only while
  // it is complete.
  for (const std::size_t task : {1, 2, 17, 23})
    state.tasks[task](0);
  state.tasks.clear();
  // A fixed seed, so a failing trial number can be run again with the same values.
  std::mt19937 random(11);
  const auto between = [&](int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
  };
  // Odd sizes, the canvas, one taller than the pictures are wide and one of fewer pixels than
  // a pass starts threads for.
  const Veci sizes[]{{512, 384}, {301, 211}, {97, 1601}, {60, 37}};
  // The sizes repeat every 4 trials and the switches every 2, 3, 5 or 7, so the 24 trials mix them
  // in many ways. The fades run from -0.2 to 1 and so include values below zero.
  for (int trial = 0; trial < 24; ++trial) {
    const Veci size = sizes[trial % 4];
    state.clear_bg = trial % 3 != 0;
    state.layer_visible = {trial % 5 != 4, trial % 2 == 0, trial % 7 != 3, trial % 3 != 1};
    state.fade0 = static_cast<real>(between(-2, 10)) / 10;
    state.fade2 = static_cast<real>(between(-2, 10)) / 10;
    state.layers[0].blend = trial % 4 < 2 ? blend_alpha : blend_past;
    // Each picture across an edge or a corner of the frame, or anywhere around it.
    for (Space_layer& layer : state.layers) {
      const Veci picture(layer.tilemap->original_w, layer.tilemap->original_h);
      // Case 0 puts the picture's far edge between 2 pixels outside the frame and 40 inside it,
      // case 1 does the same with its near edge at the other side, case 2 covers the middle and
      // the last one any place between just off one side and just off the other.
      const auto along = [&](int side, int frame_side) {
        switch (between(0, 3)) {
          case 0: return static_cast<real>(between(-side - 2, -side + 40));
          case 1: return static_cast<real>(between(frame_side - 40, frame_side + 2));
          case 2: return static_cast<real>(between(-side / 2, frame_side / 2));
          default: return static_cast<real>(between(-side - 2, frame_side + 2));
        }
      };
      // Quarters of a pixel make the banded draw and the reference agree on rounding too, with
      // negative offsets as well.
      layer.offset = {along(picture.x, size.x) + static_cast<real>(between(0, 3)) / 4,
                      along(picture.y, size.y) + static_cast<real>(between(0, 3)) / 4};
    }
    // Set once for both draws, since the dither moves with the frame count.
    graphic::frame_count = static_cast<std::uint32_t>(between(0, 100'000));
    const Image ground = noisy_frame(size.x, size.y, trial);
    const Rows expected = rows_of(drawn_step_by_step(level, ground));
    for (const int threads : {1, 8}) {
      const Rows drawn = on_threads(threads, [&] {
        // Each thread count starts from a fresh copy, as the draw depends on what the frame held
        // when it is not cleared.
        Image frame = ground;
        level.draw(frame);
        return rows_of(frame);
      });
      ASSERT_EQ(drawn, expected) << "trial " << trial << ", " << threads << " threads";
    }
  }
}

TEST_F(Space_level, the_clear_reaches_the_storage_kept_from_a_larger_frame) {
  const Level_space level;
  level.state().layer_visible = {false, false, false, false};
  Image frame(64, 64, Pal8(200));
  // The smaller size keeps the old storage, so pixels still has 64 * 64 entries while the frame is
  // 30 by 20. The clear has to fill all of them and not just the visible part.
  frame.init(30, 20);
  level.draw(frame);
  EXPECT_EQ(std::ranges::count(frame.pixels, Pal8(0)), 64 * 64);
}

TEST_F(Space_level, an_expired_tile_stops_the_draw_after_its_layer) {
  Level_space level;
  Level_space::Impl& state = level.state();
  state.layer_visible = {true, true, true, true};
  state.layers[0].blend = blend_past;
  state.layers[1].offset = {-100, -150};
  state.layers[2].offset = {-64, -272};
  state.layers[3].offset = {250, -115};
  // One tile of layer 2 in the frame goes from the store.
  const Str gone = state.layers[2].tilemap->tiles.at(12).sprite.lock()->path();
  // Puts another sprite under the same path, which drops the store's hold on the old one. The
  // assertion after it makes sure that nobody else kept it.
  ryx::store_sprite.move(gone, std::make_shared<Sprite>(1, 1));
  ASSERT_TRUE(state.layers[2].tilemap->tiles.at(12).sprite.expired());
  for (const int threads : {1, 8}) {
    const Image ground = noisy_frame(512, 384, threads);
    const Image expected = drawn_step_by_step(level, ground);
    Image frame = ground;
    // The error must reach the caller even when the tile was met on a worker thread. The frame
    // then holds layers 0 to 2 without the lost tile, no layer 3 and no dither, the same for both
    // thread counts.
    EXPECT_EQ(on_threads(threads, [&] { return error_of([&] { level.draw(frame); }); }),
              "tile.sprite bad ptr");
    EXPECT_EQ(rows_of(frame), rows_of(expected)) << threads << " threads";
  }
}

TEST_F(Space_level, the_script_has_29_tasks_with_their_time_limits) {
  const Level_space level;
  const std::deque<Level_task>& tasks = level.state().tasks;
  ASSERT_EQ(tasks.size(), 29u);
  ASSERT_NE(tasks[0].target<Bg_blink>(), nullptr);
  EXPECT_EQ(tasks[0].target<Bg_blink>()->duration, 6);
  std::vector<std::pair<std::size_t, double>> limits;
  // target() gives null for a task of another kind. That skips the blink, the four show tasks and
  // the closing text, 6 of the 29, and leaves 23 waves.
  for (std::size_t i = 0; i < tasks.size(); ++i)
    if (const auto* wave = tasks[i].target<Spwan_and_wait_for_death>())
      limits.emplace_back(i, wave->timeout.period);
  EXPECT_THAT(limits, ElementsAre(std::pair(3, 6.0), std::pair(4, 6.0), std::pair(5, 6.0),
                                  std::pair(6, 6.0), std::pair(7, 6.0), std::pair(8, 6.0),
                                  std::pair(9, 6.0), std::pair(10, 6.0), std::pair(11, 6.0),
                                  std::pair(12, 20.0), std::pair(13, 20.0), std::pair(14, 20.0),
                                  std::pair(15, 20.0), std::pair(16, 60.0), std::pair(18, 10.0),
                                  std::pair(19, 20.0), std::pair(20, 30.0), std::pair(21, 6.0),
                                  std::pair(22, 6.0), std::pair(24, 120.0), std::pair(25, 20.0),
                                  std::pair(26, 80.0), std::pair(27, 120.0)));
}

// Six seconds are 1440 ticks, and the task reports its end on the tick after them.
TEST_F(Space_level, the_blink_ends_on_its_1441st_tick_and_clears_more_often_towards_the_end) {
  bool clear = true;
  // The blink writes its result into clear at each call, so the loop can read it right after.
  Bg_blink blink(6, clear);
  int calls = 0, early_clears = 0, late_clears = 0;
  while (!blink(tick_dt)) {
    ++calls;
    // The first and last 240 calls, a second each, are compared: fewer than 40 clears in the one,
    // more than 160 in the other. The wide bounds allow for a random choice per tick.
    if (calls <= 240)
      early_clears += clear;
    if (calls > 1200)
      late_clears += clear;
  }
  // The call that returns true ends the loop without being counted.
  EXPECT_EQ(calls + 1, 1441);
  EXPECT_LT(early_clears, 40);
  EXPECT_GT(late_clears, 160);
}

TEST_F(Space_level, show_tasks_take_one_tick_and_place_their_layers) {
  const Level_space level;
  Level_space::Impl& state = level.state();
  // Half faded on purpose, so the checks prove that showing a layer starts its fade over at 1.
  state.fade0 = state.fade2 = 0.5f;
  for (const std::size_t task : {1, 2, 17, 23})
    EXPECT_TRUE(state.tasks[task](tick_dt)) << task;
  EXPECT_EQ(state.layer_visible, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(state.fade0, 1);
  EXPECT_EQ(state.fade2, 1);
  // Centred, with its bottom edge on that of the canvas: (-128, -1152). The picture then has its
  // whole height left to drift down.
  EXPECT_EQ(state.layers[0].offset, Vec(256 - bg_w / 2, 384 - bg_h));
  EXPECT_EQ(state.layers[1].offset, Vec(-100, -300));
  EXPECT_EQ(state.layers[2].offset, Vec(256 - galaxy2_w / 2, -310));
  EXPECT_EQ(state.layers[3].offset, Vec(250, -190));
}

TEST_F(Space_level, the_level_plays_its_first_tasks_one_a_tick) {
  ryx::level_mgr = std::make_unique<Level_mgr>(std::deque<Level_maker>{g_game_levels.at("space")});
  // The blink takes all of these ticks and leaves the queue on the last one. From then on a task
  // that finishes at once takes one tick, so layer 0 comes on the next tick and layer 1 on the one
  // after.
  for (int tick = 1; tick <= 1441; ++tick)
    run->tick(tick_dt);
  const auto& level = dynamic_cast<const Level_space&>(*ryx::level_mgr->level());
  const Level_space::Impl& state = level.state();
  EXPECT_EQ(state.tasks.size(), 28u);
  EXPECT_FALSE(state.layer_visible[0]);
  run->tick(tick_dt);
  EXPECT_TRUE(state.layer_visible[0]);
  EXPECT_FALSE(state.layer_visible[1]);
  run->tick(tick_dt);
  EXPECT_TRUE(state.layer_visible[1]);
  EXPECT_EQ(state.tasks.size(), 26u);
  run->tick(tick_dt); // the first waiter comes
  EXPECT_EQ(state.tasks.size(), 26u);
  // A new entity enters the manager's list on the tick after it is made, so the wave needs one
  // more before it can be counted. The wave itself stays in the queue while its enemy lives.
  run->tick(tick_dt);
  const auto waiters = std::ranges::count_if(ryx::entity_mgr->entities(), [](const Entity* entity) {
    return entity->status.get(live) && entity != ryx::entity_mgr->player();
  });
  EXPECT_EQ(waiters, 1);
}

// The pointers are borrowed: the entities belong to the manager, which may reuse their memory once
// they are removed.
std::vector<Entity*> hunters_at(std::initializer_list<Vec> places) {
  std::vector<Entity*> made;
  for (const Vec place : places)
    made.push_back(ryx::entity_mgr->make_entity(nullptr, "enemy.cosmic.hunter", place));
  return made;
}

TEST_F(Space_level, a_wave_ends_when_its_last_enemy_dies_or_at_its_time_limit) {
  // A spawner may return null entries, and they count as no enemy, so this wave is over on its
  // first call.
  Spwan_and_wait_for_death empty([] { return std::vector<Entity*>{nullptr}; }, 5);
  EXPECT_TRUE(empty(tick_dt));

  std::vector<Entity*> pair;
  // The spawner also stores its enemies in pair, so the test can kill them one by one.
  Spwan_and_wait_for_death wave([&pair] { return pair = hunters_at({{100, 50}, {200, 50}}); }, 5);
  EXPECT_FALSE(wave(tick_dt)); // spawned, not yet in the list
  EXPECT_FALSE(wave.first);
  // The call that spawns already uses up time from the limit.
  EXPECT_NEAR(wave.timeout.remaining, 5 - tick_dt, 1e-12);
  run->tick(tick_dt);
  kill(*pair[0]);
  EXPECT_FALSE(wave(tick_dt));
  kill(*pair[1]);
  EXPECT_TRUE(wave(tick_dt));

  Spwan_and_wait_for_death slow([] { return hunters_at({{100, 50}}); }, 1);
  // Starts at 1 to include the call that ends the loop. A limit of one second is 240 ticks, or 241
  // when the rounding of the sum leaves a remainder.
  int calls = 1;
  while (!slow(tick_dt))
    ++calls;
  EXPECT_GE(calls, 240);
  EXPECT_LE(calls, 241);
}

// An enemy's address is not enough to identify it: once it is removed, another entity may be built
// in the same place. The wave must see its own enemy as dead although that memory holds a live one
// again.
TEST_F(Space_level, a_wave_does_not_take_a_new_entity_in_its_dead_enemys_place) {
  std::vector<Entity*> one;
  Spwan_and_wait_for_death wave([&one] { return one = hunters_at({{100, 50}}); }, 5);
  EXPECT_FALSE(wave(tick_dt));
  run->tick(tick_dt);
  kill(*one[0]);
  run->tick(tick_dt); // the kill pass removes it
  const std::vector<Entity*> newcomer = hunters_at({{300, 60}});
  // Makes sure the case really arises; with the newcomer elsewhere the test would prove nothing.
  ASSERT_EQ(newcomer[0], one[0]); // rebuilt in the same memory
  EXPECT_TRUE(newcomer[0]->status.get(live));
  EXPECT_TRUE(wave(tick_dt));
}

// The entities the spawner of the task makes, by position.
std::vector<Vec> spawned_places(const Level_space& level, std::size_t task) {
  std::vector<Vec> places;
  // Calls the spawner by itself, without the wave around it, so no time limit starts and nothing
  // is waited for.
  for (const Entity* entity :
       level.state().tasks[task].target<Spwan_and_wait_for_death>()->spawner())
    places.push_back(entity->phys.pos);
  return places;
}

TEST_F(Space_level, spawners_place_their_enemies_around_the_canvas) {
  const Level_space level;
  // Enemies start 30 pixels outside the canvas, hence -30 and w + 30.
  const real w = 512, h = 384, half = 256, mid = 192;
  EXPECT_THAT(spawned_places(level, 12), ElementsAre(Vec(half, -30)));
  EXPECT_THAT(spawned_places(level, 13), ElementsAre(Vec(half - 100, -30), Vec(half + 100, -30)));
  EXPECT_THAT(spawned_places(level, 14), ElementsAre(Vec(0, -30), Vec(half, -30), Vec(w, -30)));
  EXPECT_THAT(spawned_places(level, 15), ElementsAre(Vec(-30, mid), Vec(w + 30, mid)));
  EXPECT_THAT(spawned_places(level, 18), ElementsAre(Vec(-30, h), Vec(w + 30, h)));
  EXPECT_THAT(spawned_places(level, 19),
              ElementsAre(Vec(-30, h), Vec(-30, 0), Vec(w + 30, h), Vec(w + 30, 0)));
  // The step is a fifth of the width cut to whole pixels, 102, so the sixth enemy is at 510 and
  // not at 512.
  EXPECT_THAT(spawned_places(level, 20), ElementsAre(Vec(0, -30), Vec(102, -30), Vec(204, -30),
                                                     Vec(306, -30), Vec(408, -30), Vec(510, -30)));
  EXPECT_THAT(spawned_places(level, 25), ElementsAre(Vec(-30, mid), Vec(w + 30, mid)));
  EXPECT_THAT(spawned_places(level, 26),
              ElementsAre(Vec(-30, h), Vec(-30, mid), Vec(-30, 0), Vec(w + 30, h), Vec(w + 30, mid),
                          Vec(w + 30, 0)));
  // These places are random, so only their number and range are checked: at least 120 from each
  // edge, which leaves x from 120 to below 392 and y from 120 to below 264.
  for (const auto& [task, count] : {std::pair(16, 1), std::pair(24, 2), std::pair(27, 3)}) {
    const std::vector<Vec> places = spawned_places(level, task);
    ASSERT_EQ(places.size(), static_cast<std::size_t>(count));
    for (const Vec place : places) {
      EXPECT_GE(place.x, 120);
      EXPECT_LT(place.x, w - 120);
      EXPECT_GE(place.y, 120);
      EXPECT_LT(place.y, h - 120);
    }
  }
  const std::vector<Vec> waiter = spawned_places(level, 3);
  ASSERT_EQ(waiter.size(), 1u);
  EXPECT_GE(waiter[0].x, 30);
  EXPECT_LT(waiter[0].x, w - 30);
  EXPECT_EQ(waiter[0].y, -30);

  // A canvas too small for the margins: 60 - 120 is less than 120, so the range for x is upside
  // down and the lower bound must win. For the waiter 60 - 30 equals its lower bound of 30.
  graphic::width = 60;
  graphic::height = 240;
  EXPECT_THAT(spawned_places(level, 24), ElementsAre(Vec(120, 120), Vec(120, 120)));
  // Otherwise this waiter could come over the player instead of at a random x.
  level.state().waiter_aim = false;
  EXPECT_THAT(spawned_places(level, 4), ElementsAre(Vec(30, -30)));
}

TEST_F(Space_level, every_second_waiter_comes_over_the_player_and_each_accelerates_more) {
  const Level_space level;
  player().phys.pos = {100, 300}; // standing: the predicted point is where the player is
  std::vector<Entity*> waiters;
  // The three spawners share waiter_aim and waiter_accel in the state, and each call flips the one
  // and adds 420 to the other. They must therefore run in this order on a fresh level.
  for (const std::size_t task : {3, 4, 5})
    waiters.push_back(level.state().tasks[task].target<Spwan_and_wait_for_death>()->spawner()[0]);
  const real base = waiters[0]->phys.accel;
  EXPECT_NE(waiters[0]->phys.pos.x, 100);
  EXPECT_EQ(waiters[1]->phys.pos, Vec(100, -30));
  EXPECT_NE(waiters[2]->phys.pos.x, 100);
  EXPECT_EQ(waiters[1]->phys.accel, base + 420);
  EXPECT_EQ(waiters[2]->phys.accel, base + 840);
  EXPECT_GT(waiters[0]->phys.speed, 0); // so that the acceleration can act
}

TEST_F(Space_level, a_waiter_meant_for_the_player_keeps_its_place_without_one) {
  const Level_space level;
  Level_space::Impl& state = level.state();
  state.waiter_aim = true;
  state.waiter_accel = 420;
  ryx::entity_mgr->set_player(nullptr);
  ASSERT_EQ(ryx::entity_mgr->player(), nullptr);
  // The same seed is set twice: once to learn which x the first draw gives, then for the spawner,
  // which has to draw the same x with the same bounds.
  set_rnd_seed(5);
  const real x = rndr(30, 512 - 30);
  set_rnd_seed(5);
  const Entity* waiter = state.tasks[3].target<Spwan_and_wait_for_death>()->spawner()[0];
  EXPECT_EQ(waiter->phys.pos, Vec(x, -30));
  // The turn is used up and the acceleration raised, 420 + 420 = 840, even though there was nobody
  // to aim at.
  EXPECT_FALSE(state.waiter_aim);
  EXPECT_EQ(state.waiter_accel, 840);
}

TEST_F(Space_level, the_last_task_blinks_a_closing_text_for_10_seconds) {
  const Level_space level;
  EXPECT_TRUE(level.state().tasks[28](tick_dt));
  ASSERT_EQ(ryx::effect_mgr->effects().size(), 1u);
  const auto text = std::dynamic_pointer_cast<Blink_text>(ryx::effect_mgr->effects()[0]);
  ASSERT_NE(text, nullptr);
  // The two updates add up to 9.99 and then 10.01 seconds, one on each side of the limit.
  EXPECT_FALSE(text->update(9.99));
  EXPECT_TRUE(text->update(0.02));
  ryx::effect_mgr.reset();
  EXPECT_TRUE(level.state().tasks[28](tick_dt)); // no effect list: nothing to add to
}

// A wave takes a null entity as no enemy, so a name the file lacks would merely end the wave
// early; here it fails openly.
TEST_F(Space_level, the_entities_file_holds_the_level_s_ship_and_enemies) {
  for (const Cstr name :
       {"player.boo.dark", "enemy.cosmic.waiter", "enemy.cosmic.hunter", "enemy.cosmic"})
    EXPECT_NE(ryx::entity_mgr->make_entity(nullptr, name, {100, 100}), nullptr) << name;
}

} // namespace
