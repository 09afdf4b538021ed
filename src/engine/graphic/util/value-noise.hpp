// Smooth lattice noise over a whole image, for light-like clouds in the backgrounds.
#pragma once

#include "engine/graphic/image/image.hpp"

// Fills `img` with five octaves of value noise as grey indices. Octave k has the frequency
// freq * freq_mul^k per the image's shorter side, and every octave adds at most ±amp around
// mid-grey. Pixel (x, y) samples the lattice at (x / scale + offset.x, y / scale + offset.y).
void value_noise(Image& img, Vec offset, real freq, real freq_mul, real amp, real scale);
