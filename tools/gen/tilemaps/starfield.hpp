// The deep sky behind the space level: faint nebula clouds, a band of dense stars and single
// stars of every brightness, opaque everywhere.
#pragma once

#include "devkit/light-picture.hpp"

void paint_starfield(Light_picture& sky, std::uint32_t seed);
