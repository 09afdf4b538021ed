// Drawing fast sprites with copies along the way they moved since the last frame.
#pragma once

#include "engine/graphic/sprite/sprite.hpp"

// Draws the sprite at `pos` and, when it moved more than 10 pixels since `old_pos`, copies along
// the way, as the motion-blur settings say. While rendering lags, the automatic mode draws one
// copy only for half the objects (by the parity of `optional`, alternating every frame) and
// spaces the others' copies farther apart.
void insert_motion_blur(Image& dst, cr<Sprite> src, Vec old_pos, Vec pos, blend_pf bf,
                        std::uint16_t optional = 0);
