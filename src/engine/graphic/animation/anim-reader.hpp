// Building animations from their JSON descriptions, as "scripts/gameplay/animation.json" holds
// them. Objects keyed by name are walked in ascending key order. Bad types, unknown "ccf" or
// "cgp" texts and short coordinate arrays throw.
#pragma once

#include "engine/graphic/animation/anim.hpp"
#include "util/file/json-file.hpp"

// Frames are made in no more directions than this: each direction is a rotated sprite.
inline constexpr std::int64_t max_frame_directions = 360;

// One animation's object; its name is left empty. A null node gives an empty animation.
Shared<Anim> read_anim(cr<json> node);

// The same for the animation `name` of `source`: every failure, a JSON type error or a number
// out of range, becomes a ryx::Error naming both.
Shared<Anim> read_anim(cr<json> node, cr<Str> name, cr<Str> source);

// Gives the animation the shape of a "hitbox" value; an empty or all-zero one gives none.
void read_hitbox(Anim& anim, cr<json> node);

// Registers every animation of a whole document, which `source` names, in the animation manager.
void read_anims(cr<json> document, cr<Str> source);
