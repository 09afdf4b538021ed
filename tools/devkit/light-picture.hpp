// A picture of light painted in floats, grey and red light and a coverage per pixel. It becomes
// palette indices, or RGBA cuts in the palette's own colours that the game decodes exactly.
#pragma once

#include <algorithm>

#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/image/image.hpp"
#include "util/math/rect.hpp"

// 0 below edge0, 1 above edge1 and a smooth step between.
inline float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

struct Light_pixel {
  float grey = 0, red = 0; // light in [0, 1], more is clipped
  bool opaque = true;
};

struct Star {
  float x, y;
  float brightness;
  float radius = 0.6f; // of the round spot
  float redness = 0;   // the share of its light in the red ramp
  float rays = 0;      // length of the four diffraction rays, 0 for none
};

class Light_picture {
public:
  Light_picture(int w, int h) : w(w), h(h), _pixels(static_cast<std::size_t>(w) * h) {}

  const int w, h;

  Light_pixel& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * w + x]; }
  cr<Light_pixel> at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * w + x]; }

  // Sets every pixel to paint(x, y) at the pixel's centre, rows in parallel.
  template <class Paint>
  void paint(Paint paint) {
#pragma omp parallel for schedule(dynamic, 8)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        at(x, y) = paint(x + 0.5f, y + 0.5f);
  }

  // Adds the star's light; what falls outside is lost.
  void add(cr<Star> star);

  // The part as an RGBA picture; pixels that are not opaque get alpha 0.
  Bitmap cut(Recti part) const;

  // Every pixel's palette index, coverage ignored.
  Image to_image() const;

private:
  std::vector<Light_pixel> _pixels;
};
