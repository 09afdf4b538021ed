/*
 * Drives an entity manager tick by tick, either to print when its collider changes under a made-up
 * clock, or to draw the first second of a named entity as twelve panels. It also holds the world
 * setup that the other simulation modes call before they spawn anything.
 */
#include <fmt/format.h>

#include "devkit/built-assets.hpp"
#include "devkit/stopwatch.hpp"
#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "game/entity/collider/collider-optimizer.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/pool-info.hpp"
#include "game/util/game-run.hpp"
#include "game/util/game-settings.hpp"
#include "modes.hpp"
#include "util/number-text.hpp"

namespace view_entities {

void start_game_world() {
  open_built_assets();
  install_game_entities();
}

void optimizer(cr<Strs> args) {
  need_args(args, 2, "optimizer STEP TICKS");
  const double step = str_to_real(args[0]);
  const int ticks = str_to_int(args[1]);
  double now = 0;
  // Each reading moves the clock on by STEP, so measured durations depend on the number of
  // readings and not on the machine's speed. It is installed before the manager exists, so no
  // reading comes from another clock.
  ryx::get_time = [&] { return now += step; };
  ryx::collider_autoopt = true;
  ryx::entity_mgr = std::make_unique<Entity_mgr>();
  set_default_collider();
  for (int tick = 1; tick <= ticks; ++tick) {
    const Collider* before = ryx::entity_mgr->collider().get();
    ryx::entity_mgr->update(ryx::target_tick_time);
    const Collider* after = ryx::entity_mgr->collider().get();
    // Comparing addresses is enough to notice a swap; ticks that keep the collider print nothing.
    if (after != before)
      fmt::print("tick {}: {}\n", tick, optimizer_candidate_name(after));
  }
}

void explosion(cr<Strs> args) {
  need_args(args, 2, "explosion NAME OUT.png");
  start_game_world();
  load_fonts();
  start_steady_game_clock();
  const int w = graphic::width, h = graphic::height;
  Entity_mgr& manager = *ryx::entity_mgr;
  manager.make_entity(nullptr, args[0], Vec(w, h) * 0.5f);
  constexpr int frames = 12, ticks_per_frame = 20; // 1/12 s at 240 ticks a second
  Image sheet(w * 4, h * 3, Pal8(0));
  for (int frame = 0; frame < frames; ++frame) {
    for (int tick = 0; tick < ticks_per_frame; ++tick) {
      manager.update(ryx::target_tick_time);
      // Counted after the first update, since newly made entities are listed only a tick later.
      if (frame == 0 && tick == 0)
        fmt::print("made {} entities\n", manager.entities().size());
    }
    // A fresh image per frame keeps earlier frames from showing through.
    Image panel(w, h, Pal8(12));
    manager.draw(panel);
    if (frame == frames - 1)
      draw_entity_pool_info(panel, {5, 5});
    graphic::font->draw(panel, {4, h - 20}, float_to_utf32((frame + 1) / 12.f, 3) + U" s",
                        blend_past);
    // Frame 6 goes to column 2 of row 1 and is labelled with 7/12 s, the time at its end.
    insert_fast(sheet, panel, Vec(frame % 4 * w, frame / 4 * h));
    draw_rect_plain(sheet, Rect(frame % 4 * w, frame / 4 * h, w, h), 90);
  }
  save(sheet, args[1]);
}

} // namespace view_entities
