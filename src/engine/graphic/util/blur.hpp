// Blurs of a whole image, for menu and pause backdrops and the blur setting.
// Each reads `src` and writes `dst` (made the size of `src`); the two must be different images.
#pragma once

#include "engine/graphic/image/image.hpp"

// The mean of the 11 pixel indices around each pixel of a row, so only for grey pictures.
// Columns nearer than 5 to an edge repeat the nearest full mean; rows narrower than 11 pixels
// take the mean of the part of the window that lies inside.
void box_blur_h(Image& dst, cr<Image> src);

// box_blur_h of a copy whose red pixels are turned grey: cheap.
void blur_grey(Image& dst, cr<Image> src);

// An 11 x 11 disc of brightness, mirrored at the edges, red counting a third; always grey.
void blur_disc(Image& dst, cr<Image> src);

// The blur that the settings ask for: the cheap one while rendering lags in automatic mode.
void apply_blur(Image& dst, cr<Image> src);
