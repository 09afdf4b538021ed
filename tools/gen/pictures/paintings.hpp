// The painters of the full-screen pictures: each gives a picture of the canvas size in palette
// indices. The loading pictures are shown alone, so each is a whole scene.
#pragma once

#include "engine/graphic/image/image.hpp"
#include "util/file/file.hpp"

inline constexpr int picture_w = 512, picture_h = 384;

// Soft, dusted warabimochi cubes on a red lacquer plate.
Image paint_warabimochi();

// A city at night: lit windows, aviation lights and the river below.
Image paint_skyline();

// A ringed planet lit from the upper left over a star field.
Image paint_ringed_planet();

// A spiral galaxy seen at an angle, with red knots in its arms, among faint nebulae.
Image paint_spiral_galaxy();

// A dark planet before its star: a red corona with streamers and one bright bead on the rim.
Image paint_eclipse();

// A code editor showing `source` in the Unifont `font` under a title bar holding `title`. The
// source marks the code shown with the comment // Shown in the code picture "<title>". on the
// picture's third line; a source without that comment, or with two, is a ryx::Error.
Image paint_code_editor(cr<File> font, cr<File> source, cr<Str> title);
