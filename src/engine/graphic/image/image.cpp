/*
 * Implements the pixel buffer of images, with its copying, moving, resizing and reads beyond the
 * edges, and two operations on whole images. An image is either empty or has sides from 1 to
 * max_side, which size_check enforces. The buffer may be longer than the picture, so loops have to
 * go by `size`, not by the buffer's length.
 */
#include "engine/graphic/image/image.hpp"

#include <algorithm>
#include <utility>

#include "util/error.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

// The far edge pixel is repeated, the near one is not: -1 gives 1, side gives side - 1.
int mirrored(int at, int side) {
  // The remainder keeps the sign of `at` and stays in range at any distance: with side 4, -5 gives
  // 1 and 5 gives 2.
  if (at < 0)
    return -(at % side);
  return at < side ? at : side - at % side - 1;
}

} // namespace

template <class Pix>
Image_templ<Pix>::Image_templ(const Image_templ& other) : Resource() {
  // An empty source fails the check, and the copy stays empty as well.
  if (size_check(other.w, other.h))
    *this = other;
}

template <class Pix>
Image_templ<Pix>::Image_templ(Image_templ&& other) noexcept {
  *this = std::move(other);
}

template <class Pix>
Image_templ<Pix>& Image_templ<Pix>::operator=(const Image_templ& other) {
  pixels = other.pixels;
  w = other.w;
  h = other.h;
  size = other.size;
  return *this;
}

template <class Pix>
Image_templ<Pix>& Image_templ<Pix>::operator=(Image_templ&& other) noexcept {
  // exchange also resets the source, so that it is a proper empty image and not one with sizes but
  // no pixels.
  pixels = std::exchange(other.pixels, {});
  w = std::exchange(other.w, 0);
  h = std::exchange(other.h, 0);
  size = std::exchange(other.size, 0);
  return *this;
}

template <class Pix>
void Image_templ<Pix>::init(int new_w, int new_h, std::optional<Pix> color) {
  // A bad size leaves an empty image, not the old picture.
  if (!size_check(new_w, new_h)) {
    *this = Image_templ();
    return;
  }
  // The buffer only grows: going from 10 x 10 to 5 x 5 keeps 100 pixels of storage with a `size`
  // of 25. Without a colour the old pixel values stay in it.
  if (std::ssize(pixels) < new_w * new_h)
    pixels.resize(new_w * new_h);
  w = new_w;
  h = new_h;
  size = w * h;
  if (color)
    fill(*color);
}

template <class Pix>
bool Image_templ<Pix>::size_check(int w, int h) {
  const bool good = w >= 1 && w <= max_side && h >= 1 && h <= max_side;
  if (!good)
    ryx::log_warning() << "bad sizes for image init";
  return good;
}

template <class Pix>
Pix Image_templ<Pix>::get_outside(int x, int y, Image_get_mode mode, Pix fallback) const {
  // Without this, mirroring would divide by zero and clamping would get an upper bound of -1.
  if (empty())
    return fallback;
  switch (mode) {
    case Image_get_mode::mirror: return (*this)(mirrored(x, w), mirrored(y, h));
    case Image_get_mode::clamp: return (*this)(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
    default: return fallback;
  }
}

// The member templates are defined in this file, so another pixel type needs its own instantiation
// here.
template class Image_templ<Pal8>;

Image cut(cr<Image> src, cr<Recti> rect, Image_get_mode mode) {
  if (rect.w <= 0 || rect.h <= 0)
    return {};
  Image part(rect.w, rect.h);
  // The columns inside the source are copied as one run per row; 64-bit, as the rectangle may
  // lie anywhere.
  const auto inside_from =
      static_cast<int>(std::clamp<std::int64_t>(-std::int64_t{rect.x}, 0, part.w));
  // With a source 10 wide, rect.x = -3 and rect.w = 8, the inside runs from 3 to 8 and copies
  // source columns 0 to 4. Using inside_from as the lower bound makes the run empty, not negative,
  // when the rectangle misses the source.
  const auto inside_end =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{src.w} - rect.x, inside_from, part.w));
  for (int y = 0; y < part.h; ++y) {
    const int sy = rect.y + y;
    Pal8* out = part.row(y);
    const auto outside = [&](int from, int to) {
      for (int x = from; x < to; ++x)
        out[x] = src.get(rect.x + x, sy, mode);
    };
    // A row above or below the source has no run to copy, so `mode` decides each of its pixels.
    if (sy < 0 || sy >= src.h) {
      outside(0, part.w);
      continue;
    }
    outside(0, inside_from);
    if (inside_end > inside_from)
      std::copy_n(src.row(sy) + (rect.x + inside_from), inside_end - inside_from,
                  out + inside_from);
    outside(inside_end, part.w);
  }
  return part;
}

// Copies by running index, not by coordinates, so rows line up only when both widths are equal.
// Pixels of `dst` beyond src.size keep their values, and an empty `dst` is left alone without an
// error.
void copy_pixels(Image& dst, cr<Image> src) {
  if (dst.empty())
    return;
  if (dst.size < src.size)
    throw ryx::Error("size of image " + in_quotes(dst.path()) + " smaller than " +
                     in_quotes(src.path()));
  std::copy_n(src.data(), src.size, dst.data());
}
