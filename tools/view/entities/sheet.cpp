/*
 * Draws a grid of still entities with their hitboxes: each listed animation at eight headings,
 * then a row of bullets meeting an enemy. The entities are built by hand without an entity
 * manager, kept in one list and drawn only after all collisions are done. Hitboxes gather in a
 * global overlay that is laid over the finished sheet.
 */
#include "devkit/built-assets.hpp"
#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "game/entity/collision.hpp"
#include "game/util/debug-switches.hpp"
#include "modes.hpp"
#include "util/math/angle.hpp"

namespace view_entities {

namespace {

constexpr int cell = 64, headings = 8;
constexpr Pal8 background = 24, grid = 60;
const Cstr anim_names[]{"player.boo.dark", "bullet.player.small", "enemy.cosmic",
                        "explosion.small"};

Vec cell_centre(int column, int row) {
  return Vec(column * cell + cell / 2, row * cell + cell / 2);
}

// Looks the animation up in the current animation manager, so reset_anim_mgr has to run first.
// Only a bare pointer is handed on, so the manager must keep the animation while the entity is in
// use.
Unique<Collidable> entity_of(cr<Str> anim_name, Vec pos, real deg) {
  auto entity = std::make_unique<Collidable>();
  entity->anim = Anim_ctx(current_anim_mgr().find_anim(anim_name).get());
  entity->phys.pos = pos;
  entity->phys.deg = deg;
  return entity;
}

} // namespace

void sheet(cr<Strs> args) {
  need_args(args, 1, "sheet OUT.png");
  open_built_assets();
  reset_anim_mgr();
  graphic::motion_blur_mode = Effect_mode::off;
  const int rows = static_cast<int>(std::size(anim_names)) + 1;
  Image sheet(cell * headings, cell * rows, background);
  // As large as the whole sheet, because the entities are placed in sheet coordinates.
  graphic::hitbox_overlay = std::make_shared<Image>(sheet.w, sheet.h, Pal8(0));
  graphic::draw_hitboxes = true;

  std::vector<Unique<Collidable>> shown;
  for (int row = 0; row < rows - 1; ++row)
    for (int column = 0; column < headings; ++column)
      shown.push_back(
          entity_of(anim_names[row], cell_centre(column, row), column * 360.f / headings));
  // Bullets closing in on an enemy from ever nearer, each from another side.
  for (int column = 0; column < headings; ++column) {
    const Vec centre = cell_centre(column, rows - 1);
    const real side = column * 360.f / headings;
    const auto radians = static_cast<real>(deg_to_rad(side));
    const Vec from(std::cos(radians), std::sin(radians));
    auto enemy = entity_of("enemy.cosmic", centre, 90);
    // The distance shrinks from 26 to 5 pixels over the columns, and the bullet faces the enemy.
    // In column 5 it stands 11 pixels away at 225 degrees, and its heading of 405 wraps to 45.
    auto bullet =
        entity_of("bullet.player.small", centre + from * (26.f - 3 * column), ring_deg(side + 180));
    // Pairs that do not touch are left as built, so the row shows both outcomes.
    if (intersect(*bullet, *enemy))
      collide(*bullet, *enemy);
    shown.push_back(std::move(enemy));
    shown.push_back(std::move(bullet));
  }

  // Starting at 1 leaves out the sheet's outer edge; drawing the grid first lets the sprites cover
  // it.
  for (int i = 1; i < headings; ++i)
    draw_line(sheet, {i * cell, 0}, {i * cell, sheet.h}, grid);
  for (int i = 1; i < rows; ++i)
    draw_line(sheet, {0, i * cell}, {sheet.w, i * cell}, grid);
  for (cr<Unique<Collidable>> entity : shown)
    entity->draw(sheet, {});
  insert_transparent(sheet, *graphic::hitbox_overlay);
  save(sheet, args[0]);
}

} // namespace view_entities
