/*
 * Scripts the space level as a queue of tasks that run one after another: a blinking background,
 * layers being revealed and waves of enemies. A wave task spawns through the entity manager on its
 * first call, keeps the uids, and then holds the queue until they are gone or its limit passes.
 * The waiter waves also share an aim switch and a growing acceleration in the level's state, so
 * each one depends on those before it.
 */
#include "game/level/space/space-script.hpp"

#include <algorithm>

#include "engine/graphic/canvas.hpp"
#include "game/entity/enemy/predict-intercept.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/space/space-state.hpp"
#include "game/util/blink-text.hpp"
#include "util/math/random.hpp"

// The random draw has to exceed the share of time left: with 1.5 s remaining of 6 the threshold is
// 0.25. The target keeps the result of the last draw after the task ends.
bool Bg_blink::operator()(Delta_time dt) {
  *target = rndr_fast() > remaining / duration;
  remaining -= dt;
  return remaining <= 0;
}

bool Spwan_and_wait_for_death::operator()(Delta_time dt) {
  if (first) {
    // Spawning waits for the first call, so positions and aim are worked out when the wave starts,
    // not when the script is built.
    for (const Entity* enemy : spawner())
      if (enemy)
        spawned.push_back(enemy->uid);
    first = false;
  }
  if (timeout.update(dt) >= 1)
    return true;
  // An empty list satisfies none_of, so a wave that spawned nothing finishes on its first call.
  return std::ranges::none_of(spawned, [](std::uint16_t uid) {
    return ryx::entity_mgr && ryx::entity_mgr->find_entity_or_new(uid);
  });
}

namespace {

using Spawned = std::vector<Entity*>;

constexpr Cstr waiter = "enemy.cosmic.waiter";
constexpr Cstr hunter = "enemy.cosmic.hunter";
constexpr Cstr cosmic = "enemy.cosmic";
constexpr real outside = 30; // how far beyond the edge of the canvas enemies appear

Entity* spawn(Cstr name, Vec pos) { return ryx::entity_mgr->make_entity(nullptr, name, pos); }

Spawned spawn_all(Cstr name, cr<std::vector<Vec>> places) {
  Spawned spawned;
  for (const Vec place : places)
    spawned.push_back(spawn(name, place));
  return spawned;
}

// Uniform in [margin, side - margin), or margin when that range is empty.
real inside(int side, real margin) {
  // With a margin of 120, a side of 240 or less gives exactly 120.
  return side - margin <= margin ? margin : rndr(margin, static_cast<real>(side) - margin);
}

// y first, then x, for each in turn.
Spawned spawn_cosmic(int count) {
  Spawned spawned;
  for (int i = 0; i < count; ++i) {
    const real y = inside(graphic::height, 120);
    const real x = inside(graphic::width, 120);
    spawned.push_back(spawn(cosmic, {x, y}));
  }
  return spawned;
}

// Every second waiter comes down over the player, or over where the player will be; each one
// accelerates more than the one before.
Spawned spawn_waiter(Level_space::Impl& level) {
  Entity* enemy = spawn(waiter, {inside(graphic::width, 30), -outside});
  if (level.waiter_aim) {
    const std::uint32_t choice = rndu(0, 2);
    const Entity* player = ryx::entity_mgr->player();
    if (enemy && player) {
      // A draw of 1 leads the moving player; the other draws take the player's present x. Just x
      // is replaced, so the waiter still enters from above the canvas.
      const real x =
          choice == 1 ? predict_intercept(enemy->phys, player->phys).x : player->phys.pos.x;
      enemy->phys.pos = {x, enemy->phys.pos.y};
    }
  }
  level.waiter_aim = !level.waiter_aim;
  if (enemy)
    enemy->phys.accel += level.waiter_accel;
  // Raised after use: the first waiter gets 0 extra, the second 420, the ninth 3360. The two
  // waiters later in the script go on from there with 3780 and 4200.
  level.waiter_accel += Level_space::Impl::waiter_accel_step;
  return {enemy};
}

} // namespace

// The queued closures keep a pointer to this object, so it must stay at the same address for as
// long as the queue is used.
void Level_space::Impl::init_tasks() {
  const real w = static_cast<real>(graphic::width), h = static_cast<real>(graphic::height);
  const real half_w = static_cast<real>(graphic::width * 0.5);
  const real mid_h = static_cast<real>(graphic::height / 2);

  auto wave = [this](Seconds limit, Spwan_and_wait_for_death::Spawner spawner) {
    tasks.emplace_back(Spwan_and_wait_for_death(std::move(spawner), limit));
  };
  auto hunters = [&wave](Seconds limit, std::initializer_list<Vec> places) {
    // The places are copied into a vector because the array behind an initializer_list is gone
    // long before the wave runs.
    wave(limit, [list = std::vector<Vec>(places)] { return spawn_all(hunter, list); });
  };
  auto waiters = [this, &wave](int count) {
    // A waiter is a wave of its own, so the next one comes when it is gone or after 6 s.
    for (int i = 0; i < count; ++i)
      wave(6, [this] { return spawn_waiter(*this); });
  };
  auto cosmics = [&wave](Seconds limit, int count) {
    wave(limit, [count] { return spawn_cosmic(count); });
  };
  auto show = [this](std::size_t layer, auto place) {
    tasks.emplace_back([this, layer, place](Delta_time) {
      layer_visible[layer] = true;
      place(layers[layer]);
      return true;
    });
  };

  tasks.emplace_back(Bg_blink(6, clear_bg));
  // The picture is centred and its bottom edge put on the canvas bottom. A picture 1000 high on a
  // canvas 400 high starts at y = -600, and the level's update then scrolls it down until y is 0.
  show(0, [this](Space_layer& layer) {
    fade0 = 1;
    layer.offset = Vec(graphic::width * 0.5 - layer.tilemap->original_w * 0.5,
                       graphic::height - layer.tilemap->original_h);
  });
  show(1, [](Space_layer& layer) { layer.offset = {-100, -300}; });
  waiters(9);
  hunters(20, {{half_w, -outside}});
  hunters(20, {{half_w - 100, -outside}, {half_w + 100, -outside}});
  hunters(20, {{0, -outside}, {half_w, -outside}, {w, -outside}});
  hunters(20, {{-outside, mid_h}, {w + outside, mid_h}});
  cosmics(60, 1);
  show(3, [](Space_layer& layer) { layer.offset = {250, -190}; });
  hunters(10, {{-outside, h}, {w + outside, h}});
  hunters(20, {{-outside, h}, {-outside, 0}, {w + outside, h}, {w + outside, 0}});
  // Integer division: a width of 512 gives 102, so the last hunter appears at 510.
  const real fifth = static_cast<real>(graphic::width / 5);
  hunters(30, {{0, -outside},
               {fifth, -outside},
               {2 * fifth, -outside},
               {3 * fifth, -outside},
               {4 * fifth, -outside},
               {5 * fifth, -outside}});
  waiters(2);
  // The level's update scrolls this layer even while it is hidden, so the offset set here replaces
  // whatever drift has built up.
  show(2, [this](Space_layer& layer) {
    fade2 = 1;
    layer.offset = Vec(graphic::width * 0.5 - layer.tilemap->original_w * 0.5, -310);
  });
  cosmics(120, 2);
  hunters(20, {{-outside, mid_h}, {w + outside, mid_h}});
  hunters(80, {{-outside, h},
               {-outside, mid_h},
               {-outside, 0},
               {w + outside, h},
               {w + outside, mid_h},
               {w + outside, 0}});
  cosmics(120, 3);
  // The queue is empty after this task, and the script does not set the level's complete flag, so
  // the level keeps running without further waves.
  tasks.emplace_back([](Delta_time) {
    if (ryx::effect_mgr)
      ryx::effect_mgr->add(std::make_shared<Blink_text>(
          U"дальше уровень недоделан, ничего не будет", Timer::of_period(10)));
    return true;
  });
}
