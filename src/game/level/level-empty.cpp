/*
 * Fills the frame with one palette index and installs the default collider.
 */
#include "game/level/level-empty.hpp"

#include "game/entity/collider/collider-optimizer.hpp"

Level_empty::Level_empty() { set_default_collider(); }

void Level_empty::draw(Image& dst) const { dst.fill(Pal8(254)); }
