// The colours that the palette texture shows, as red, green and blue floats in [0, 1].
#pragma once

#include "util/file/file.hpp"

// Every pixel of a palette image, row by row; also makes it the palette that saved pictures
// use. Throws ryx::Error when the file is not an image or is narrower than 256 pixels.
std::vector<float> load_palette_floats(cr<File> file);

// The palette shown while no palette file could be loaded: linear grey and red ramps.
std::vector<float> fallback_palette_floats();
