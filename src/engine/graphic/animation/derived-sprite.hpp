// Sprites made from other sprites (turned directions, outlines, copies), kept in the sprite
// store under names derived from their source's path.
#pragma once

#include "engine/graphic/sprite/sprite.hpp"

// Moves the sprite into the store, marked generated, and returns the stored one.
// A sprite the store already holds under that name is never replaced, since frames may still
// draw it: an equal picture is shared, a different one goes to the first free or equal
// "name#2", "name#3", ...
Shared<Sprite> keep_derived_sprite(cr<Str> name, Sprite&& sprite);

bool same_picture(cr<Sprite> a, cr<Sprite> b);
