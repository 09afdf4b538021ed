// Labyrinths of small pipe tiles (straight pieces, crosses and corners) that join into one
// another: a layout from a formula of the frame number, and a layout of corners that turn.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace bgp {

inline constexpr int labyrinth_tile_side = 11;
inline constexpr int labyrinth_rows = 56, labyrinth_columns = 64;

// Tiles of 11 x 11 on black with white lines through the centre pixel.
Image labyrinth_line_tile();   // the horizontal line
Image labyrinth_cross_tile();  // both lines
Image labyrinth_corner_tile(); // joining the left and the top edge

// The pattern functions, frame number `frame` (60 a second).
void bgp_labyrinth_1(Image& dst, int frame);
void bgp_labyrinth_2(Image& dst, int frame);

} // namespace bgp
