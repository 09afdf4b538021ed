// Scaling an image to another size. The same size gives a copy, a side of 0 an empty image.
#pragma once

#include "engine/graphic/image/image.hpp"

// Every pixel from the nearest source pixel up and left of its position.
Image resize_neighbor(cr<Image> src, uint w, uint h);

// Every pixel mixed from the four source pixels around its position through blend_alpha; past
// the right and bottom edges the neighbours are black.
Image resize_bilinear(cr<Image> src, uint w, uint h);
