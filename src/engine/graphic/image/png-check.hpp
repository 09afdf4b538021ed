// The check that a PNG file is whole before stb decodes it: every chunk lies inside the file and
// the image data inflates, without error, to exactly the bytes its header asks for.
#pragma once

#include <optional>

#include "util/types.hpp"

bool is_png(cr<Bytes> file);

// Why the PNG cannot be decoded safely, or nothing when it can. Uses no memory that grows with
// the size the file declares.
std::optional<Str> png_damage(cr<Bytes> file);
