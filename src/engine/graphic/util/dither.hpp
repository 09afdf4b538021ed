// Ordered dithering of a whole image, each ramp on its own.
#pragma once

#include <array>

#include "engine/graphic/image/image.hpp"

// The 16 x 16 thresholds in [-0.5, 0.5), indexed [y][x]: from the recursive Bayer matrix, with
// B2 = [[0, 2], [3, 1]], and (255 - B) / 256 - 0.5 rounded to six decimals.
using Dither_matrix = std::array<std::array<real, 16>, 16>;
extern const Dither_matrix dither_matrix;

// Every pixel to the darkest or the brightest index of its ramp (white counts as grey).
void dither_1bit(Image& img);

// Every ramp reduced to five steps of brightness. With `animate` the pattern moves one pixel
// diagonally every frame.
void dither_x4(Image& img, bool animate);

// The same on the rows [first_row, end_row) only, on the calling thread: the pixels of
// `dither_x4` there. Bands of one image may be dithered on threads of their own.
void dither_x4_rows(Image& img, bool animate, int first_row, int end_row);
