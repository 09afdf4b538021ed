// The pictures that the window shows as its icon.
#pragma once

#include "engine/graphic/image/bitmap.hpp"
#include "util/file/file.hpp"

// Throws ryx::Error unless the file is an image with four channels of its own.
Bitmap decode_window_icon(cr<File> file);
