// Growing the black parts of a picture, for dark outlines around light letters and shapes.
#pragma once

#include "engine/graphic/image/image.hpp"

// Every pixel next to a black one (of the eight around it) becomes black.
void expand_black(Image& img);

// The four neighbours in `dst` of every black pixel of `src` become black; `src` is read with
// dst's layout. ryx::Error when `src` has fewer pixels than `dst`.
void expand_black_from(Image& dst, cr<Image> src);
