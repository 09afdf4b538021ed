#include "devkit/light-picture.hpp"

#include <algorithm>
#include <cmath>

#include "devkit/noise.hpp"
#include "engine/graphic/image/palette.hpp"

void Light_picture::add(cr<Star> star) {
  const int reach = static_cast<int>(std::ceil(std::max(star.radius * 3, star.rays))) + 1;
  const int cx = static_cast<int>(std::floor(star.x)), cy = static_cast<int>(std::floor(star.y));
  for (int y = std::max(cy - reach, 0); y <= std::min(cy + reach, h - 1); ++y)
    for (int x = std::max(cx - reach, 0); x <= std::min(cx + reach, w - 1); ++x) {
      const float dx = x + 0.5f - star.x, dy = y + 0.5f - star.y;
      float light = std::exp(-(dx * dx + dy * dy) / (2 * star.radius * star.radius));
      if (star.rays > 0) {
        const float along = std::max(std::abs(dx), std::abs(dy)) / star.rays;
        const float across = std::min(std::abs(dx), std::abs(dy));
        if (along < 1 && across < 0.5f)
          light = std::max(light, 0.55f * (1 - along) * (1 - along));
      }
      Light_pixel& pixel = at(x, y);
      pixel.grey += star.brightness * light * (1 - star.redness);
      pixel.red += star.brightness * light * star.redness;
    }
}

namespace {

// The step of a ramp at `level` (0 to steps), rounding up or down by a fixed noise in
// proportion to the remainder, so smooth light never bands.
int dithered_step(float level, int steps, float noise) {
  const float scaled = std::clamp(level, 0.f, 1.f) * steps;
  const int below = static_cast<int>(scaled);
  return std::min(below + (noise < scaled - below ? 1 : 0), steps);
}

// The red ramp's brightness is that of its red channel, which climbs unevenly.
Pal8 red_index(float light, float noise) {
  const float target = std::clamp(light, 0.f, 1.f) * 255;
  int step = 0;
  while (step < Pal8::red_steps && pal8_to_rgb24(Pal8::red_start + step + 1).r <= target)
    ++step;
  if (step < Pal8::red_steps) {
    const float low = pal8_to_rgb24(Pal8::red_start + step).r;
    const float high = pal8_to_rgb24(Pal8::red_start + step + 1).r;
    step += noise < (target - low) / (high - low) ? 1 : 0;
  }
  return Pal8::red_start + step;
}

// A pixel is in one ramp or the other: mostly red light picks the red ramp, where the shares are
// close a fixed noise decides, so red clouds fray into the grey ones instead of ending on a line.
Pal8 palette_index(cr<Light_pixel> pixel, int x, int y) {
  const float grey = std::max(pixel.grey, 0.f), red = std::max(pixel.red, 0.f);
  const float red_share = red / std::max(grey + red, 1e-6f);
  const float level_noise = hash01(x, y, 78);
  if (hash01(x, y, 77) < smoothstep(0.3f, 0.7f, red_share))
    return red_index(grey + red, level_noise);
  return dithered_step(grey + 0.3f * red, Pal8::grey_end, level_noise);
}

} // namespace

Bitmap Light_picture::cut(Recti part) const {
  Bitmap bitmap(part.w, part.h, Bitmap::rgba);
  for (int y = 0; y < part.h; ++y)
    for (int x = 0; x < part.w; ++x) {
      cr<Light_pixel> pixel = at(part.x + x, part.y + y);
      std::uint8_t* out = bitmap.pixel(static_cast<std::size_t>(y) * part.w + x);
      if (!pixel.opaque) {
        std::fill_n(out, 4, 0);
        continue;
      }
      const auto [r, g, b] = pal8_to_rgb24(palette_index(pixel, part.x + x, part.y + y));
      std::ranges::copy(std::array<std::uint8_t, 4>{r, g, b, 255}, out);
    }
  return bitmap;
}

Image Light_picture::to_image() const {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image(x, y) = palette_index(at(x, y), x, y);
  return image;
}
