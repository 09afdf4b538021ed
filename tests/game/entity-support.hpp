// Animations, hitboxes and scenes built in code for the entity tests.
#pragma once

#include "engine/graphic/animation/anim.hpp"
#include "game/entity/collidable.hpp"
#include "support/pictures.hpp"

// Frames of these durations without pictures: enough to step through.
Shared<Anim> timed_anim(cr<std::vector<real>> durations);

// One frame of one direction showing the picture, drawn with `offset` from the position.
Shared<Anim> picture_anim(cr<Str> path, cr<Rows> colours, Vec offset = {});

// An axis-aligned square polygon of half side `half` around `offset`.
Polygon square_polygon(real half, Vec offset = {});

// An animation with a square hitbox and one frame of a second without a picture.
Shared<Anim> square_hitbox_anim(real half, Vec offset = {});
