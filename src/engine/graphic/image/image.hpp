// A picture of palette indices, stored row by row.
// Bad sizes never throw: they log a warning and leave the image empty, and drawing ignores those.
#pragma once

#include <optional>

#include "engine/graphic/image/pal8.hpp"
#include "util/cache-line-allocator.hpp"
#include "util/math/rect.hpp"
#include "util/resource.hpp"

// What Image::get gives for a point outside the image.
enum class Image_get_mode { fallback = 0, mirror = 1, clamp = 3 };

template <class Pix>
class Image_templ : public Resource {
public:
  static constexpr int max_side = 16'384;

  // Read freely; change the size only through init.
  std::vector<Pix, Cache_line_allocator<Pix>> pixels; // may be longer than `size`: it never shrinks
  int w = 0;
  int h = 0;
  int size = 0;

  Image_templ() = default;
  Image_templ(int w, int h, std::optional<Pix> fill = {}) { init(w, h, fill); }

  // Copies and moves carry the picture only; the path stays with its object.
  Image_templ(const Image_templ& other);
  Image_templ(Image_templ&& other) noexcept;
  Image_templ& operator=(const Image_templ& other);
  Image_templ& operator=(Image_templ&& other) noexcept;

  // Resizes without allocating when the storage is large enough; old pixels stay unless filled.
  void init(int new_w, int new_h, std::optional<Pix> fill = {});

  // Whether an image can have these sides; warns when not.
  static bool size_check(int w, int h);

  void fill(Pix color) { std::ranges::fill(pixels, color); }

  bool empty() const { return pixels.empty(); }
  bool contains(int x, int y) const { return x >= 0 && x < w && y >= 0 && y < h; }

  // Unchecked access.
  Pix* data() { return pixels.data(); }
  const Pix* data() const { return pixels.data(); }
  Pix* row(int y) { return data() + y * w; }
  const Pix* row(int y) const { return data() + y * w; }
  Pix& operator[](int index) { return pixels[index]; }
  Pix operator[](int index) const { return pixels[index]; }
  Pix& operator()(int x, int y) { return row(y)[x]; }
  Pix operator()(int x, int y) const { return row(y)[x]; }
  Pix* begin() { return data(); }
  Pix* end() { return data() + size; }
  const Pix* begin() const { return data(); }
  const Pix* end() const { return data() + size; }

  Pix get(int x, int y, Image_get_mode mode = Image_get_mode::fallback, Pix fallback = {}) const {
    return contains(x, y) ? (*this)(x, y) : get_outside(x, y, mode, fallback);
  }

  // Blends a colour into one pixel; points outside are skipped.
  void set(int x, int y, Pix color, blend_pf bf, int optional = 0) {
    if (contains(x, y))
      (*this)(x, y) = bf(color, (*this)(x, y), optional);
  }

private:
  Pix get_outside(int x, int y, Image_get_mode mode, Pix fallback) const;
};

using Image = Image_templ<Pal8>;
extern template class Image_templ<Pal8>;

// A copy of a rectangle of the source; `mode` fills what lies outside it.
Image cut(cr<Image> src, cr<Recti> rect, Image_get_mode mode = Image_get_mode::fallback);

// Copies the pixels as one block. Throws ryx::Error when a non-empty `dst` is too small.
void copy_pixels(Image& dst, cr<Image> src);
