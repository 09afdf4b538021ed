// Small helpers of the code that makes sounds: screen points in sound space, the sounds of the
// interface, the glass-ball hit, pausing and ending every sound.
#pragma once

#include "util/math/vec.hpp"
#include "util/math/vec3.hpp"

// A canvas point in sound space: scaled by 6 / the longer canvas side, z = 0.
Vec3 sound_pos(Vec pos);

// A sound of the interface, where the listener is; nothing without a sound manager.
void play_ui_sound(cr<Str> name, real gain = 1);

// One of the four glass hits, chosen at random, at the canvas point.
void play_glass_hit_sound(Vec pos);

// Pause, play on or end every sound (paused ones too); nothing without a sound manager.
void stop_all_sounds();
void resume_all_sounds();
void kill_all_sounds();
