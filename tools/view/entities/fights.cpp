/*
 * Runs two simulations without a window: a scripted fight that prints a status line each second
 * and fills a sheet of ten pictures, and a lone enemy whose star particles are counted by the tick
 * that made them. Both work on the global entity manager, which start_game_world makes, so that
 * call comes before anything is spawned. The fight steers the player only through the global key
 * states, set once before each second's updates.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "devkit/stopwatch.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/input/key-states.hpp"
#include "engine/timing.hpp"
#include "game/entity/collider/collider-optimizer.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"
#include "game/util/camera.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/game-settings.hpp"
#include "modes.hpp"
#include "util/math/random.hpp"
#include "util/number-text.hpp"
#include "util/unicode.hpp"

namespace view_entities {

namespace {

using ryx::keycode;

constexpr int ticks_per_second = 240;

// The keys held in second s of the fight: a loop of eight moves, shooting all along but for a
// pause every fourth second.
void press_keys(int s) {
  static const std::vector<keycode> moves[]{{keycode::left},  {keycode::up, keycode::left},
                                            {keycode::right}, {keycode::right},
                                            {keycode::down},  {keycode::left, keycode::focus},
                                            {keycode::up},    {keycode::down, keycode::right}};
  // Without this reset, the keys of the previous second would stay held. For s = 13 the move is 13
  // % 8 = 5, left with focus, and 13 % 4 = 1 keeps shooting on.
  ryx::key_states = {};
  for (keycode key : moves[s % 8])
    ryx::key_states[static_cast<std::size_t>(key)].current = true;
  ryx::key_states[static_cast<std::size_t>(keycode::shoot)].current = s % 4 != 3;
}

// Sums the flag instead of taking the list's size, since a listed entity need not be live.
int live_count() {
  int live = 0;
  for (const Entity* entity : ryx::entity_mgr->entities())
    live += entity->status.get(Entity_flag::live);
  return live;
}

} // namespace

void fight(cr<Strs> args) {
  need_args(args, 2, "fight SEED OUT.png");
  start_game_world();
  load_fonts();
  // Seeding precedes the spawning, so random draws made while entities are built depend on SEED
  // too.
  set_rnd_seed(str_to_uint(args[0]));
  start_steady_game_clock();
  if (graphic::light_spheres_pending)
    init_light_spheres();
  const int w = graphic::width, h = graphic::height;
  ryx::camera = std::make_shared<Camera>(Camera{.pos = Vec(w, h) * 0.5f});
  // Keeps the default collider for the whole run instead of letting the optimizer swap it.
  ryx::collider_autoopt = false;
  set_default_collider();
  Entity_mgr& manager = *ryx::entity_mgr;
  manager.make_entity(nullptr, "player.boo.dark", {w / 2, h - 60});
  manager.make_entity(nullptr, "enemy.cosmic.waiter", {w / 2, -30});
  manager.make_entity(nullptr, "enemy.cosmic.hunter", {w / 4, 40});
  manager.make_entity(nullptr, "enemy.cosmic.hunter", {w * 3 / 4, 40});
  manager.make_entity(nullptr, "enemy.cosmic", {w / 2, h / 3});
  manager.make_entity(nullptr, "enemy.snake", {40, 40});

  graphic::hitbox_overlay = std::make_shared<Image>(w, h, Pal8(0));
  graphic::draw_hitboxes = true;
  // Five by two panels hold the ten odd values of s below 20.
  Image sheet(w * 5, h * 2, Pal8(0));
  Image canvas(w, h);
  for (int s = 0; s < 20; ++s) {
    press_keys(s);
    for (int t = 0; t < ticks_per_second; ++t) {
      manager.update(ryx::target_tick_time);
      ryx::camera->shake = std::max(ryx::camera->shake - ryx::target_tick_time, 0.0);
      // Four more updates follow tick 235 before the real picture, so the two draws lie 4/240 =
      // 1/60 s apart. These pixels are thrown away by the fill below.
      if (s % 2 == 1 && t == ticks_per_second - 5) // a frame before, as motion blur starts there
        manager.draw(canvas);
    }
    // Fetched anew each second; a null player is printed with zeros.
    const auto* player = static_cast<const Player*>(manager.player());
    fmt::print("t={} live={} player_hp={} energy={}\n", s + 1, live_count(),
               player ? player->hp : 0, player ? player->energy : 0);
    if (s % 2 == 0)
      continue;
    canvas.fill(Pal8(10));
    // The earlier draw has left its hitboxes here too, and they would show beside the current
    // ones.
    graphic::hitbox_overlay->fill(Pal8(0));
    graphic::lerp_alpha = 0.5;
    manager.draw(canvas);
    insert_transparent(canvas, *graphic::hitbox_overlay);
    graphic::hitbox_overlay->fill(Pal8(0));
    graphic::font->draw(canvas, {4, h - 20}, uint_to_utf32(static_cast<uint>(s + 1)) + U" s",
                        blend_past);
    // For s = 13, labelled 14 s, the panel is 6, which goes to column 1 of row 1.
    const int panel = s / 2;
    insert_fast(sheet, canvas, Vec(panel % 5 * w, panel / 5 * h));
    draw_rect_plain(sheet, Rect(panel % 5 * w, panel / 5 * h, w, h), 90);
  }
  save(sheet, args[1]);
}

void cosmic(cr<Strs>) {
  start_game_world();
  start_steady_game_clock();
  ryx::collider_autoopt = false;
  Entity_mgr& manager = *ryx::entity_mgr;
  manager.make_entity(nullptr, "enemy.cosmic", Vec(graphic::width, graphic::height) * 0.5f);
  // Stars made in a tick have that tick's uids; reused ones are listed at once, new ones a tick
  // later, and every star lives for many ticks, so each is seen while it lives.
  std::vector<std::pair<std::uint16_t, int>> first_uid_of_tick; // the counter before the tick
  // A star is met again on each tick of its life, and the set counts it once; the map's order
  // prints the ticks ascending.
  std::map<int, std::set<std::uint16_t>> stars_by_tick;
  for (int tick = 1; tick <= 10 * ticks_per_second; ++tick) {
    const std::uint16_t before = ryx::entity_uid_counter;
    manager.update(ryx::target_tick_time);
    first_uid_of_tick.emplace_back(before, tick);
    for (const Entity* entity : manager.entities()) {
      if (entity->name != "particle.blink.star" || !entity->status.get(Entity_flag::live))
        continue;
      // Finds the last tick whose starting counter is below the uid. With counters 5, 5 and 9
      // before ticks 1, 2 and 3, uids 6 to 9 belong to tick 2. The search needs ascending
      // counters, so the 16-bit counter must not wrap during the run.
      const auto made = std::ranges::lower_bound(first_uid_of_tick, entity->uid, {},
                                                 [](const auto& entry) { return entry.first; });
      // At begin() the uid is not above even the first counter, so no recorded tick made it and
      // there is no previous entry to read.
      if (made != first_uid_of_tick.begin())
        stars_by_tick[std::prev(made)->second].insert(entity->uid);
    }
  }
  for (const auto& [tick, stars] : stars_by_tick)
    fmt::print("tick {}: {} blink particles\n", tick, stars.size());
}

} // namespace view_entities
