// Sprites and animation descriptions for the animation tests.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/graphic/sprite/sprite.hpp"
#include "support/pictures.hpp"

// A sprite from rows of colours; 0 is transparent (mask 255), anything else opaque.
Sprite sprite_of(cr<Rows> colours);

// Puts the sprite into the sprite store under the path and returns the stored one.
Shared<Sprite> stored_sprite(cr<Str> path, cr<Rows> colours);

// An asymmetric 3 x 2 sprite whose turns all differ.
Rows arrow_rows();

// A frame object with a sprite, a direction count and whatever else is merged in.
nlohmann::json frame_json(cr<Str> sprite_path, int directions, nlohmann::json more = {});
