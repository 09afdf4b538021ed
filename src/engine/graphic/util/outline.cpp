/*
 * Spreads black by one pixel, either within a picture, testing against a copy of it, or from a
 * source picture into a destination.
 */
#include "engine/graphic/util/outline.hpp"

#include "util/error.hpp"

void expand_black(Image& img) {
  thread_local Image old; // kept, so that drawing every frame allocates nothing
  // Testing `img` itself would let fresh black spread on across the picture in the same call.
  old = img;
  const auto black_at = [&](int x, int y) {
    // Outside pixels read as 1, not black, so the border darkens nothing.
    return old.get(x, y, Image_get_mode::fallback, 1) == 0;
  };
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (black_at(x - 1, y - 1) || black_at(x, y - 1) || black_at(x + 1, y - 1) ||
          black_at(x - 1, y) || black_at(x + 1, y) || black_at(x - 1, y + 1) ||
          black_at(x, y + 1) || black_at(x + 1, y + 1))
        img(x, y) = Pal8::black;
}

void expand_black_from(Image& dst, cr<Image> src) {
  // Guarantees that every index below dst.size exists in `src`.
  if (src.size < dst.size)
    throw ryx::Error("expand_black_from: the source is smaller than the destination");
  const auto blacken = [&](int x, int y) {
    if (dst.contains(x, y))
      dst(x, y) = Pal8::black;
  };
  for (int y = 0; y < dst.h; ++y)
    for (int x = 0; x < dst.w; ++x)
      if (src[x + y * dst.w] == Pal8::black) {
        blacken(x, y - 1);
        blacken(x - 1, y);
        blacken(x + 1, y);
        blacken(x, y + 1);
      }
}
