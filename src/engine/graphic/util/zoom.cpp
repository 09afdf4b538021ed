#include "engine/graphic/util/zoom.hpp"

namespace {

void zoom(Image& img, int n) {
  if (img.empty())
    return;
  const Image old(img);
  img.init(old.w * n, old.h * n);
  if (img.empty())
    return;
  for (int y = 0; y < img.h; ++y) {
    const Pal8* in = old.row(y / n);
    Pal8* out = img.row(y);
    for (int x = 0; x < img.w; ++x)
      out[x] = in[x / n];
  }
}

} // namespace

void zoom_x2(Image& img) { zoom(img, 2); }
void zoom_x4(Image& img) { zoom(img, 4); }
void zoom_x8(Image& img) { zoom(img, 8); }
