// Outlines: one-pixel white rims around sprites, and copies of animations drawn as such rims
// (the entity loaders' outline effects).
#pragma once

#include "engine/graphic/animation/anim.hpp"

// White opaque pixels on the transparent pixels that touch an opaque one edge to edge; the
// result is one pixel larger on every side. An empty sprite warns and gives an empty one.
Sprite extract_contour(cr<Sprite> src);

// Registers under `new_name` a copy of the animation `name` (loaded when needed) whose direction
// sprites are the outlines of the source's, each moved by (-1, -1) so it surrounds its sprite.
// Throws ryx::Error for an empty new name or without an animation manager.
const Shared<Anim>& make_contour_anim(cr<Str> name, cr<Str> new_name);
