// Darkening a rectangle of an image towards colour 0.
#pragma once

#include "engine/graphic/image/image.hpp"

// Pixels [floor(x), floor(x + w)) x [floor(y), floor(y + h)), clipped to the image, move towards
// 0 by alpha / 255 (alpha clamped to 0..255). Nothing for a side below 1.
void darken_rect(Image& dst, cr<Rect> rect, int alpha);
