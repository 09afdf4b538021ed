#include "engine/graphic/util/zoom.hpp"

namespace {

// Each source row is widened once into the first of its n rows, which the others copy.
template <int n>
void zoom(Image& img) {
  if (img.empty())
    return;
  const Image old = std::move(img);
  img.init(old.w * n, old.h * n);
  if (img.empty())
    return;
  for (int y = 0; y < old.h; ++y) {
    const Pal8* in = old.row(y);
    Pal8* first = img.row(y * n);
    for (int x = 0; x < old.w; ++x)
      std::fill_n(first + x * n, n, in[x]);
    for (int copy = 1; copy < n; ++copy)
      std::copy_n(first, img.w, img.row(y * n + copy));
  }
}

} // namespace

void zoom_x2(Image& img) { zoom<2>(img); }
void zoom_x4(Image& img) { zoom<4>(img); }
void zoom_x8(Image& img) { zoom<8>(img); }
