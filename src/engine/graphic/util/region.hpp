// Copying a rectangle of one image into the top-left corner of another.
#pragma once

#include "engine/graphic/image/image.hpp"

// Copies the columns x .. x + w - 1 and rows y .. y + h - 1 of `src` to (0, 0) of `dst`; the
// parts outside either image are left out. Splits the rows over threads unless it is small.
void copy_region_body(Image& dst, cr<Image> src, cr<Recti> region);
