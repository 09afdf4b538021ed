// Aim prediction: where a bullet fired now meets a moving target, found by stepping copies of
// both motions tick by tick.
#pragma once

#include "game/entity/phys.hpp"

// The target copy's position once the bullet copy has come as far from the start as the target
// copy is; after 1000 ticks without that, a straight-line lead (or the target's position for a
// bullet without speed).
Vec predict_intercept(cr<Phys> bullet, cr<Phys> target);
