// The one image that every frame is drawn into.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace graphic {

// The configured size; the host creates the canvas with it once, at start-up.
inline int width = 512;
inline int height = 384;

inline Unique<Image> canvas;

// The canvas has fewer pixels than this.
inline constexpr std::int64_t max_canvas_pixels = 1024 * 720;

// The pixels of a canvas of w x h, 0 when a side is no image side. Both sides are checked apart,
// so that no product of two large sides can overflow.
inline std::int64_t canvas_pixels(int w, int h) {
  const bool sides_fit = w >= 1 && h >= 1 && w <= Image::max_side && h <= Image::max_side;
  return sides_fit ? std::int64_t{w} * h : 0;
}

inline bool canvas_size_fits(int w, int h) {
  const std::int64_t pixels = canvas_pixels(w, h);
  return pixels > 0 && pixels < max_canvas_pixels;
}

} // namespace graphic
