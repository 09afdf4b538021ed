/*
 * Draws a framed panel in which every listed entity, dead or live, takes a slot of a grid in list
 * order, coloured by color_of. The same loop that places the dots counts the live entities for the
 * text below, so the text has to come last.
 */
#include "game/entity/pool-info.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/util/draw.hpp"
#include "game/entity/collidable.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/particle.hpp"
#include "util/number-text.hpp"
#include "util/unicode.hpp"

namespace {

// With a step of two pixels the last column lies 288 right of the panel's corner and the last row
// 173 below it, inside the 300 × 200 frame.
constexpr int per_row = 140, max_rows = 80;

Pal8 color_of(const Entity& entity) {
  // Tested first, so a dead entity looks the same whatever its type. The type tests compare exact
  // hashes: a derived class with its own hash gets 255.
  if (!entity.status.get(Entity_flag::live))
    return 0;
  if (entity.type_hash == type_hash_of<Collidable>())
    return 254;
  return entity.type_hash == type_hash_of<Particle>() ? 111 : 255;
}

} // namespace

void draw_entity_pool_info(Image& dst, Vec pos) {
  if (!ryx::entity_mgr)
    return;
  Entity_mgr& manager = *ryx::entity_mgr;
  const Rect frame(pos, {300, 200});
  draw_rect_diff(dst, frame);
  draw_rect_readable(dst, frame, 223);
  draw_rect_readable(dst, frame, 223);
  const auto& entities = manager.entities();
  std::size_t lived = 0;
  for (std::size_t i = 0; i < entities.size(); ++i) {
    const Entity& entity = *entities[i];
    lived += entity.status.get(Entity_flag::live);
    // Entity 141 lands in row 1, column 1, at pos + (12, 17). Entities from 11200 on get no dot
    // but are still counted.
    const auto row = static_cast<int>(i / per_row), column = static_cast<int>(i % per_row);
    if (row < max_rows)
      dst.set(static_cast<int>(pos.x) + 10 + 2 * column, static_cast<int>(pos.y) + 15 + 2 * row,
              color_of(entity), blend_past);
  }
  if (!graphic::font)
    return;
  const std::int64_t bytes = manager.entity_pool().allocated();
  const Str text = "Allocated: " + std::to_string(bytes) + " Byte (" +
                   to_str_fixed(static_cast<double>(bytes) / 1'048'576.0, 2) + " Mb)\n" +
                   "Lived: " + std::to_string(lived) + " / " + std::to_string(entities.size()) +
                   "\n";
  graphic::font->draw(dst, Veci(pos + Vec(10, 158)), utf8_to_32(text), blend_past);
}
