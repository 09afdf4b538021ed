/*
 * Builds the tutorial's task queue and implements its tasks: key hints, bullet patterns to dodge
 * and enemies to shoot. The level calls the front task once per tick until it returns true; the
 * tasks write their hint into the shared state, which the level draws, and spawn through the
 * entity manager. Progress counted by the level decides how much of the freshly built queue is
 * dropped, which is how a restart resumes near the place of death.
 */
#include "game/level/tutorial/tutorial-tasks.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphic/canvas.hpp"
#include "engine/input/key-states.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/locale.hpp"
#include "game/entity/collidable.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/level-mgr.hpp"
#include "game/util/game-settings.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

namespace {

using ryx::keycode;
using enum Entity_flag;

constexpr Cstr wave_bullet = "bullet.sphere.wave.tutorial";
constexpr Cstr enemy = "enemy.tutorial";
constexpr Cstr enemy_bullet = "enemy.tutorial.bullet";
constexpr real above = -20; // where things appear above or beside the canvas

bool held(keycode key) { return ryx::key_state(key).current; }

utf32 key_in_brackets(keycode key, char32_t open, char32_t close) {
  const Key_info* info = find_key_info(key);
  const bool down = held(key);
  // Spaces take the place of the brackets while the key is up, so the hint keeps its character
  // count when the key is pressed. A key without info gets an empty name.
  return (down ? utf32(1, open) : U" ") + (info ? info->name : utf32()) +
         (down ? utf32(1, close) : U" ");
}

Entity* spawn_entity(Cstr name, Vec pos, Entity* master = nullptr) {
  return ryx::entity_mgr->make_entity(master, name, pos);
}

// True while some watched enemy is live and on the screen.
bool any_on_screen(cr<std::vector<std::uint16_t>> uids) {
  return std::ranges::any_of(uids, [](std::uint16_t uid) {
    const Entity* entity = ryx::entity_mgr ? ryx::entity_mgr->find_entity_or_new(uid) : nullptr;
    return entity && !entity->status.get(out_of_screen);
  });
}

// Now and then a bullet at the player, or where the player would be.
void shoot_sometimes(Entity& shooter, Delta_time) {
  // The chance is taken per update; the elapsed time plays no part in it.
  if (rndu(0, 1500) != 0)
    return;
  Entity* bullet = spawn_entity(enemy_bullet, shooter.phys.pos, &shooter);
  if (!bullet)
    return;
  bullet->phys.set_speed(120);
  bullet->phys.deg = ring_deg(vec_to_deg(ryx::entity_mgr->target_pos() - bullet->phys.pos));
}

} // namespace

// Built from the current key states, so a task has to call it again on each tick for the brackets
// to follow the keys.
utf32 motion_keys_hint() {
  utf32 text = get_locale_str("tutorial.text.move_keys");
  const std::pair<keycode, Cstr> keys[]{{keycode::left, "input.left"},
                                        {keycode::right, "input.right"},
                                        {keycode::up, "input.up"},
                                        {keycode::down, "input.down"}};
  for (const auto& [key, title] : keys) {
    text += U'\n';
    text += get_locale_str(title);
    text += U" - ";
    text += key_in_brackets(key, U'{', U'}');
  }
  return text;
}

utf32 shoot_key_hint() {
  return get_locale_str("tutorial.text.shoot_key") + U": " +
         key_in_brackets(keycode::shoot, U'<', U'>');
}

utf32 focus_key_hint() {
  return get_locale_str("tutorial.text.focus_key") + U": " +
         key_in_brackets(keycode::focus, U'[', U']');
}

// "Per firing" loops test `i < timer.update(dt)` anew each round, so a tick in which a timer
// fires advances it by dt twice.

Timed_task::Timed_task(Level_task fn, Seconds duration)
    : fn(std::move(fn)), timer(Timer::of_period(duration)) {}

// An empty function makes this a plain wait. One that returns true ends the task early, and one
// that returns false leaves the end to the timer.
bool Timed_task::operator()(Delta_time dt) {
  if (fn && fn(dt))
    return true;
  return timer.update(dt) >= 1;
}

bool Task_draw_motion_keys::operator()(Delta_time) {
  level->text = motion_keys_hint();
  // The flags stay set once a key was held, so the four keys may be pressed one after another.
  seen_left = seen_left || held(keycode::left);
  seen_right = seen_right || held(keycode::right);
  seen_up = seen_up || held(keycode::up);
  seen_down = seen_down || held(keycode::down);
  return seen_left && seen_right && seen_up && seen_down;
}

Spawner_border_bullet::Spawner_border_bullet(Level_tutorial::Impl* level)
    : level(level), timer(Timer::of_period(0.6)) {}

bool Spawner_border_bullet::operator()(Delta_time dt) {
  level->text = motion_keys_hint() + U"\n\n" + get_locale_str("tutorial.text.wave_warning");
  for (uint i = 0; i < timer.update(dt); ++i) {
    // Counted before the player is looked up, so the task also comes to its end while there is no
    // player.
    --count;
    const Entity* player = ryx::entity_mgr->player();
    if (!player)
      continue;
    struct Range {
      real x0, y0, x1, y1;
      Vec vel;
    };
    const real w = static_cast<real>(graphic::width), h = static_cast<real>(graphic::height);
    const real px = player->phys.pos.x, py = player->phys.pos.y, s = speed;
    // The first four entries pick a random point along the top, bottom, left or right edge. The
    // last four use the player's column or row with equal ends, so those bullets fly straight at
    // where the player is now.
    const Range ranges[]{
        {10, -20, w - 10, -20, {0, s}}, {10, h - 10, w - 10, h - 10, {0, -s}},
        {-20, 10, -20, h - 10, {s, 0}}, {w - 10, 10, w - 10, h - 10, {-s, 0}},
        {px, -20, px, -20, {0, s}},     {px, h - 10, px, h - 10, {0, -s}},
        {-20, py, -20, py, {s, 0}},     {w - 10, py, w - 10, py, {-s, 0}},
    };
    const Range& range = ranges[rndu(0, 7)];
    // Equal ends fix the coordinate. For the first entry y is -20 and x is random from 10 to w -
    // 10; for the fifth both are fixed at the player's x and -20.
    const real y = range.y0 >= range.y1 ? range.y0 : rndr(range.y0, range.y1);
    const real x = range.x0 >= range.x1 ? range.x0 : rndr(range.x0, range.x1);
    if (Entity* bullet = spawn_entity(wave_bullet, {x, y})) {
      bullet->phys.set_vel(range.vel);
      bullet->anim.speed_scale = 0.8f;
    }
    // The table above was filled with the old speed, so the increase counts from the next firing:
    // ten firings make bullets 18 faster.
    speed += 1.8f;
  }
  return count <= 0;
}

Up_speed_test::Up_speed_test(Level_tutorial::Impl* level)
    : level(level),
      y(static_cast<real>(graphic::height + 20)),
      spawn_timer(Timer::of_period(0.1)) {}

// Sends pairs of bullets inwards from both sides, at a height that climbs the screen and then,
// after a pause, comes down it. With a canvas 400 high, a descent starts at y = -30 and moves in
// steps of 25 to 370, the first value not below 350; that ends a cycle and puts y at 430 for the
// next climb. The climb turns at 30, the first value not above 35.
bool Up_speed_test::operator()(Delta_time dt) {
  // While a pause runs, no bullets appear and the spawn timer stands still.
  if (gate.update(dt) == 0)
    return false;
  // The gate is put back to zero length on each tick that gets through; a turn below overwrites it
  // with the 2.2 s pause.
  gate = {.remaining = 0, .period = 0, .max_count = 1};
  constexpr Seconds pause = 2.2;
  const int w = graphic::width, h = graphic::height;
  for (uint i = 0; i < spawn_timer.update(dt); ++i) {
    real anim_speed = 2;
    bool rising = false;
    if (up) {
      speed = 270;
      y -= 25;
      rising = y > 35;
      if (!rising) {
        up = false;
        y = -30;
        gate = Timer::of_period(pause);
      }
    } else {
      speed = 135;
      y += 25;
    }
    // A climb that has just turned also comes through here, with y already at -30, so its pair
    // appears above the canvas and takes the slower animation.
    if (!rising) {
      if (y >= h - 50) {
        --cycles;
        up = true;
        gate = Timer::of_period(pause);
        y = static_cast<real>(h + 30);
      } else {
        anim_speed = 0.9f;
      }
    }
    for (const auto& [x, vx] : {std::pair(-20, speed), std::pair(w + 20, -speed)}) {
      Entity* bullet = spawn_entity(wave_bullet, Vec(x, y));
      if (!bullet)
        continue;
      bullet->phys.set_vel({vx, 0});
      // Damage belongs to Collidable, so an entity of another kind goes without it.
      if (auto* collidable = dynamic_cast<Collidable*>(bullet))
        collidable->dmg = 4000;
      bullet->anim.speed_scale = anim_speed;
    }
  }
  return cycles <= 0;
}

Enemy_spawner::Enemy_spawner(Level_tutorial::Impl* level, Seconds spawn_period, Seconds spawn_time)
    : level(level),
      spawn_timer(Timer::of_period(spawn_period)),
      duration(Timer::of_period(spawn_time)) {}

// Spawns until the duration ends, then waits for the watched enemies to be gone. The derived task
// supplies spawn, which should pass its enemies to watch, since the wait looks at nothing else.
bool Enemy_spawner::step(Delta_time dt) {
  if (!over)
    for (uint i = 0; i < spawn_timer.update(dt); ++i)
      spawn();
  if (duration.update(dt) >= 1)
    over = true;
  else if (!over)
    return false;
  return !any_on_screen(uids);
}

void Enemy_spawner::watch(Entity* enemy) {
  // Lets a spawn function pass on the result of a failed spawn without a test of its own.
  if (!enemy)
    return;
  uids.push_back(enemy->uid);
  enemy->status.set(remove_out_of_screen);
}

Spawner_enemy_noshoot::Spawner_enemy_noshoot(Level_tutorial::Impl* level)
    : Enemy_spawner(level, 0.5, 4) {}

bool Spawner_enemy_noshoot::operator()(Delta_time dt) {
  level->text = shoot_key_hint();
  return step(dt);
}

void Spawner_enemy_noshoot::spawn() {
  Entity* zigzag = spawn_entity(enemy, Vec(graphic::width / 2, above));
  // Each enemy gets its own motion object, so its swing runs from its own spawn and not in step
  // with the others.
  if (zigzag)
    zigzag->update_cbs.emplace_back(Zigzag_motion());
  watch(zigzag);
}

Spawner_enemy_shoot::Spawner_enemy_shoot(Level_tutorial::Impl* level)
    : Enemy_spawner(level, 0.8, 8) {}

bool Spawner_enemy_shoot::operator()(Delta_time dt) { return step(dt); }

void Spawner_enemy_shoot::spawn() {
  for (const int x : {20, graphic::width - 20}) {
    Entity* shooter = spawn_entity(enemy, Vec(x, above));
    if (shooter) {
      shooter->phys.set_vel({0, 60});
      shooter->update_cbs.emplace_back(shoot_sometimes);
    }
    watch(shooter);
  }
}

Energy_test::Energy_test(Level_tutorial::Impl* level)
    : level(level), wave_timer(Timer::of_period(0.3666)), pause_timer(Timer::of_period(3)) {}

// Alternates between rows of falling enemies and a pause of 3 s. Eight rows at 0.3666 s take about
// 2.9 s, so a full round lasts roughly 6 s. Rounds are counted when a pause ends, so the task
// finishes after the last pause and before new rows fall.
bool Energy_test::operator()(Delta_time dt) {
  if (pause) {
    for (uint i = 0; i < pause_timer.update(dt); ++i) {
      --cycles;
      pause = false;
      rows = 8;
    }
  } else {
    for (uint i = 0; i < wave_timer.update(dt); ++i) {
      for (int x = 0; x < graphic::width; x += 50)
        if (Entity* faller = spawn_entity(enemy, Vec(x, above)))
          faller->phys.set_vel({0, 150});
      --rows;
    }
    if (rows <= 0)
      pause = true;
  }
  // The energy hint set by the task before stays on screen until the count drops below 3.
  if (cycles < 3)
    level->text.clear();
  return cycles <= 0;
}

Focus_test::Focus_test(Level_tutorial::Impl* level)
    : level(level),
      phase1(Timer::of_period(18.5)),
      phase2(Timer::of_period(18.5)),
      wave_timer(Timer::of_period(0.23)) {}

bool Focus_test::operator()(Delta_time dt) {
  constexpr real narrowest = 64, widest = 110, shrink = 0.01717f;
  // Lets the player's velocity move the pattern; the closing hint in init_tasks switches it off
  // again.
  level->add_vel = true;
  // The exact comparison works because the clamp below sets gap_x to this very constant once it
  // gets there; the hint then disappears.
  level->text = gap_x != narrowest ? focus_key_hint() : utf32();
  const real w = static_cast<real>(graphic::width), h = static_cast<real>(graphic::height);
  auto rain = [](Vec pos, Vec vel) {
    if (Entity* drop = spawn_entity(enemy_bullet, pos)) {
      drop->phys.set_vel(vel);
      drop->status.set(ignore_self_type);
    }
  };
  for (uint i = 0; i < wave_timer.update(dt); ++i) {
    for (real x = 25; x < w; x += gap_x)
      rain({x, above}, {0, 90});
    // The second phase adds drops from the left to those from above, so the player has to fit
    // through gaps in both directions.
    if (second_phase)
      for (real y = 25; y < h; y += gap_y)
        rain({above, y}, {90, 0});
  }
  // The gap shrinks per tick, not per second: going from 110 to 64 takes about 2680 ticks. The
  // vertical gap starts shrinking in the second phase.
  gap_x = std::min(std::max(gap_x - shrink, narrowest), widest);
  if (second_phase)
    gap_y = std::min(std::max(gap_y - shrink, narrowest), widest);
  for (uint i = 0; i < phase1.update(dt); ++i)
    second_phase = true;
  if (!second_phase)
    return false;
  // This timer starts to run once the first phase is over, so the whole test lasts about 37 s.
  for (uint i = 0; i < phase2.update(dt); ++i)
    done = true;
  return done;
}

void Zigzag_motion::operator()(Entity& entity, Delta_time dt) {
  constexpr double fall = 39.959999084472656; // 39.96 as a float
  t = static_cast<real>(t + dt);
  // The sideways speed peaks at 99.9 and reverses with a period of about 3.14 s, which makes a
  // swing about 100 pixels wide during a steady fall.
  entity.phys.set_vel({static_cast<real>(std::cos(2.0 * t) * fall * 2.5), 39.96f});
}

// Order matters here: progress is an index into this list, so adding or moving a task changes
// where a restart resumes.
void Level_tutorial::Impl::init_tasks() {
  Level_tutorial::Impl* self = this;
  auto hint = [&](Seconds duration, auto set_text) {
    tasks.emplace_back(Timed_task(
        [self, set_text](Delta_time) {
          // Run on each tick rather than once, so hints that show key states stay current;
          // returning false leaves the end to the duration.
          set_text(*self);
          return false;
        },
        duration));
  };
  // A restart comes from the death check, which the level's update makes before it runs the front
  // task, so no task is being executed while the queue is emptied.
  tasks.clear();
  tasks.emplace_back(Timed_task({}, 3.3));
  tasks.emplace_back(Timed_task(Task_draw_motion_keys{self}, 9));
  tasks.emplace_back(Spawner_border_bullet(self));
  hint(4.5, [](Impl& level) { level.text = get_locale_str("tutorial.text.move_up"); });
  tasks.emplace_back(Up_speed_test(self));
  hint(6, [](Impl& level) { level.text = shoot_key_hint(); });
  tasks.emplace_back(Spawner_enemy_noshoot(self));
  hint(2.5, [](Impl& level) { level.text.clear(); });
  tasks.emplace_back(Spawner_enemy_shoot(self));
  hint(5, [](Impl& level) { level.text = get_locale_str("tutorial.text.energy_info"); });
  tasks.emplace_back(Energy_test(self));
  // Holding the focus key moves on at once; otherwise the hint passes after 5 s.
  tasks.emplace_back(Timed_task(
      [self](Delta_time) {
        self->text = focus_key_hint();
        return held(keycode::focus);
      },
      5));
  tasks.emplace_back(Focus_test(self));
  tasks.emplace_back(Timed_task({}, 1.5));
  // Holds the queue until the player is live, so the closing text and the handover do not follow a
  // death.
  tasks.emplace_back([](Delta_time) {
    const Entity* player = ryx::entity_mgr ? ryx::entity_mgr->player() : nullptr;
    return player && player->status.get(live);
  });
  hint(7, [](Impl& level) {
    level.add_vel = false;
    level.text = get_locale_str("tutorial.text.end");
  });
  tasks.emplace_back([](Delta_time) {
    const Entity* player = ryx::entity_mgr ? ryx::entity_mgr->player() : nullptr;
    // Stored before the level ends, because finishing it clears the entities and the player with
    // them.
    if (player && ryx::level_mgr)
      ryx::level_mgr->player_pos = player->phys.pos;
    if (ryx::level_mgr && ryx::level_mgr->level())
      ryx::level_mgr->level()->complete = true;
    ryx::need_tutorial = false;
    return true;
  });
  // Dying in the fifth task, with progress 4, lowers progress to 3; three tasks are dropped and
  // the move-up hint comes first. The bound keeps the erase within the queue.
  const auto done =
      static_cast<std::ptrdiff_t>(std::min(static_cast<std::size_t>(progress), tasks.size()));
  tasks.erase(tasks.begin(), tasks.begin() + done);
}
