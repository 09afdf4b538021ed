/*
 * Runs every resolver of the maker table on one seeded scene, to compare them by pair count and by
 * picture. One resolver's hits colour a base image of outlines; each resolver then draws its
 * partition over a copy of it. The hits live in the shared scene, so they are cleared before each
 * run.
 */
#include <fmt/format.h>

#include "devkit/built-assets.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "game-devkit/collision-scene.hpp"
#include "game/entity/collider/collider.hpp"
#include "game/util/debug-switches.hpp"
#include "modes.hpp"
#include "util/number-text.hpp"
#include "util/unicode.hpp"

namespace view_entities {

void colliders(cr<Strs> args) {
  need_args(args, 2, "colliders SEED OUT.png");
  open_built_assets();
  load_fonts();
  const int w = graphic::width, h = graphic::height;
  // The area reaches 31.9 pixels past the canvas on every side.
  Collision_scene scene(str_to_uint(args[0]), 300, 60, Rect(-31.9f, -31.9f, w + 63.8f, h + 63.8f));

  // The scene's hitbox outlines, red where they collide under the simple resolver.
  graphic::draw_hitboxes = true;
  graphic::hitbox_overlay = std::make_shared<Image>(w, h, Pal8(0));
  collider_makers[1].make()->resolve(scene.entities(), 0);
  for (Entity* entity : scene.entities())
    entity->draw(*graphic::hitbox_overlay, {});
  Image outlines(w, h, Pal8(16));
  insert_transparent(outlines, *graphic::hitbox_overlay);

  Image sheet(w * 4, h * 2, Pal8(0));
  insert_fast(sheet, outlines, {});
  for (std::size_t i = 0; i < collider_makers.size(); ++i) {
    cr<Collider_maker> maker = collider_makers[i];
    scene.clear_hits();
    const Shared<Collider> collider = maker.make();
    collider->resolve(scene.entities(), 0);
    fmt::print("{}: {} pairs\n", maker.name, scene.pair_count());
    Image panel = outlines;
    collider->debug_draw(panel, {});
    graphic::font->draw(panel, {4, h - 20}, to_utf32(maker.name), blend_past);
    // Cell 0 holds the bare outlines, so maker 3 goes to cell 4, at (0, h). The 4 x 2 sheet has
    // room for seven makers.
    const auto at = static_cast<int>(i + 1);
    insert_fast(sheet, panel, Vec(at % 4 * w, at / 4 * h));
  }
  for (int i = 1; i < 4; ++i)
    draw_line(sheet, {i * w, 0}, {i * w, 2 * h}, 120);
  draw_line(sheet, {0, h}, {4 * w, h}, 120);
  save(sheet, args[1]);
}

} // namespace view_entities
