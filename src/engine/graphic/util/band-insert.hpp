// Table inserts limited to a band of destination rows, so that one parallel pass can lay several
// pictures over a frame band by band: each pixel meets the blends in the order of the calls, as
// with whole inserts. The source must not be the destination.
#pragma once

#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/sprite/sprite.hpp"

// The destination rows first .. first + count - 1.
struct Row_band {
  int first, count;
};

// The rows of the band of insert(dst, src, pos, bf) where `pair` is bf's pair table.
void insert_band(Image& dst, cr<Image> src, Vec pos, cr<Color_table> pair, Row_band band);

// The same through the sprite's mask.
void insert_band(Image& dst, cr<Sprite> src, Vec pos, cr<Color_table> pair, Row_band band);
