// The debug drawing switches of the game scene and the hitbox overlay they draw into.
// Plain main-thread globals, never saved: the debug scene and console commands set them.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace graphic {

inline bool draw_level = true;          // the game scene draws its level
inline bool draw_entities = true;       // the game scene draws its entities
inline bool draw_hitboxes = false;      // hitbox outlines go into the overlay, laid over the frame
inline bool draw_grids = false;         // the collider's debug view
inline bool draw_input = false;         // the pressed game keys
inline bool draw_pool_info = false;     // the entity pool overview
inline bool draw_entity_hp = false;     // collidable entities show their hit points
inline bool draw_entity_coords = false; // entities show their positions
// Switches of the debug scene that nothing shows yet.
inline bool show_graphs = false;
inline bool show_tick_lags = false;
inline bool show_render_lags = false;

// Canvas-sized, filled with 0 by each game scene; no outlines are drawn while it is empty.
inline Shared<Image> hitbox_overlay;

} // namespace graphic
