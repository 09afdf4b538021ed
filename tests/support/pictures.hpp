// Small pictures written out as rows of indices, for exact comparisons.
#pragma once

#include "engine/graphic/image/image.hpp"

using Rows = std::vector<std::vector<int>>;

Image image_of(cr<Rows> rows);
Rows rows_of(cr<Image> image);

// One text row per image row: '#' where the pixel is `ink`, '.' elsewhere.
Strs ink_rows(cr<Image> image, Pal8 ink = Pal8::white);
