// Turning images and sprites: exact quarter turns, nearest-neighbour turns by any angle, and the
// pixel-art pipeline that makes the direction sprites of animation frames.
// Positive angles and quarter turns go clockwise on screen.
#pragma once

#include <span>
#include <vector>

#include "engine/graphic/util/pixel-scale.hpp"

// By steps & 3 quarter turns; an empty source warns and gives an empty result.
Image rotate_90(cr<Image> src, uint steps);
Sprite rotate_90(cr<Sprite> src, uint steps);
Image rotate_180(cr<Image> src);

// Draws `src` into `dst` turned by `degree` so that src_centre lands on dst_centre; the pixels
// of `dst` that no source pixel reaches keep their values.
void rotate_pixels(cr<Image> src, Image& dst, Vec src_centre, Vec dst_centre, real degree);

// rotate_pixels for the image and the mask; warns and does nothing when any part is empty.
void rotate(cr<Sprite> src, Sprite& dst, Vec src_centre, Vec dst_centre, real degree);

// Cuts the sprite to the smallest rectangle that holds every pixel whose mask is not 255, and
// moves `offset` by that rectangle's corner. A wholly transparent sprite becomes one transparent
// pixel with the offset left alone, so that drawing it stays silent.
Sprite crop_by_mask(cr<Sprite> src, Vec& offset);

// The sprite turned by `degree` around `centre` (from the middle of the sprite, in thirds of a
// pixel): magnified three times, turned, reduced by cgp and ccf and cropped. `offset` is the
// position of the sprite's corner relative to the point it is drawn for; it moves with the picture.
Sprite rotate_sprite(cr<Sprite> src, real degree, Vec& offset, Vec centre = {},
                     Color_get_pattern cgp = Color_get_pattern::cross,
                     Color_compute ccf = Color_compute::most_common);

// rotate_sprite by each of `degrees`, offsets[i] moving as `offset` does for degrees[i]: the
// sprite is magnified once, and all directions are turned, reduced and cropped in one parallel
// region.
std::vector<Sprite> rotate_sprite_directions(cr<Sprite> src, std::span<const real> degrees,
                                             std::span<Vec> offsets, Vec centre = {},
                                             Color_get_pattern cgp = Color_get_pattern::cross,
                                             Color_compute ccf = Color_compute::most_common);
