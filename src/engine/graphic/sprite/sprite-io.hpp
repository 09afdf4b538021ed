// Decoding image files into sprites. A failure throws ryx::Error and leaves `dst` untouched.
#pragma once

#include "engine/graphic/sprite/sprite.hpp"
#include "util/file/file.hpp"

// The mask comes from the alpha channel; the sprite takes the file's path.
void load(Sprite& dst, cr<File> file);
void load(Sprite& dst, File&& file);
