// Between image files and images of palette indices. Every failure is a ryx::Error.
#pragma once

#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/image/image.hpp"
#include "util/file/file.hpp"

// Decodes a file that is small enough to become an Image.
Bitmap decode_for_image(cr<File> file, int channels);

// The nearest built-in palette index of every pixel.
Image to_indices(cr<Bitmap> bitmap);

// The RGB picture of an image in the current palette.
Bitmap to_bitmap(cr<Image> image);

// A failure leaves `dst` untouched; its path never changes.
void load(Image& dst, File&& file);

// Writes an RGB PNG file in the current palette.
void save(cr<Image> image, cr<Str> path);
