// What the HUDs share about the player: finding it, the box around its ship that the HUD's solid
// boxes push (touching them, edges included) and the debug outlines of the boxes.
#pragma once

#include <initializer_list>

#include "util/math/rect.hpp"
#include "util/types.hpp"

class Player;

// The entity manager's player; null without a manager or a player.
Player* hud_player();

// (x − 15, y − 2, 31, 17) around the player's position.
Rect player_box(cr<Player> player);

// Outlines in colour 255 into the hitbox overlay while hitboxes are shown.
void draw_box_outlines(std::initializer_list<Rect> boxes);
