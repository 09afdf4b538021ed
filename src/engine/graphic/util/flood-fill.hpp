// Filling the 4-connected region of one colour around a point, never leaving the image.
#pragma once

#include "engine/graphic/image/image.hpp"

// Nothing for a seed outside the image or already of `color`. A scanline fill: its stack holds
// one point per run of the region found above or below a filled run.
void flood_fill(Image& dst, Veci seed, Pal8 color);
