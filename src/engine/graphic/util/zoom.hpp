// Integer enlargements of an image in place, every pixel becoming a square block.
// A zoomed side over the image limit leaves the image empty.
#pragma once

#include "engine/graphic/image/image.hpp"

void zoom_x2(Image& img);
void zoom_x4(Image& img);
void zoom_x8(Image& img);
