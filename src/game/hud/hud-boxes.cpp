/*
 * Gives the HUDs one shared notion of the player and its box.
 */
#include "game/hud/hud-boxes.hpp"

#include "engine/graphic/util/draw.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"
#include "game/util/debug-switches.hpp"

namespace {
constexpr real ship_box_w = 31, ship_box_h = 17;
}

Player* hud_player() {
  // The cast also yields null when the manager's player is not a Player.
  return ryx::entity_mgr ? dynamic_cast<Player*>(ryx::entity_mgr->player()) : nullptr;
}

Rect player_box(cr<Player> player) {
  const Vec pos = player.phys.pos;
  // Position x = 100 covers 85 to 116. The ASCII HUD's sideways push relies on the offset of 15.
  return {pos.x - 15, pos.y - 2, ship_box_w, ship_box_h};
}

void draw_box_outlines(std::initializer_list<Rect> boxes) {
  if (!graphic::draw_hitboxes || !graphic::hitbox_overlay)
    return;
  for (cr<Rect> box : boxes)
    draw_rect_plain(*graphic::hitbox_overlay, box, Pal8::white);
}
