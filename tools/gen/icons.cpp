// The window icons: five 128 x 128 RGBA pictures, one of which each new window shows.
#include <cmath>
#include <numbers>

#include "devkit/shapes.hpp"
#include "devkit/tool.hpp"

namespace {

constexpr int side = 128;
constexpr float pi = std::numbers::pi_v<float>;

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0; // each in [0, 1]
};

// Coverage of a shape whose signed distance is d (negative inside), smoothed over one pixel.
float coverage(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

// Paints `top` over `bottom`.
Rgba over(Rgba top, Rgba bottom) {
  // Colours are stored without their alpha multiplied in, so the weighted sum is divided by the
  // combined alpha: white at alpha 0.5 over opaque black gives 0.5 grey at alpha 1.
  const float a = top.a + bottom.a * (1 - top.a);
  // Two clear inputs would make the division below 0 / 0.
  if (a <= 0)
    return {};
  const auto channel = [&](float t, float b) {
    return (t * top.a + b * bottom.a * (1 - top.a)) / a;
  };
  return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), a};
}

Rgba with_alpha(Rgba color, float alpha) {
  color.a *= alpha;
  return color;
}

const Rgba red{0.9f, 0.08f, 0.1f, 1}, dark{0.06f, 0.06f, 0.08f, 1}, white{1, 1, 1, 1},
    grey{0.55f, 0.55f, 0.6f, 1};

// The player's ship inside a ring, pointing up.
Rgba alles(float x, float y) {
  Rgba color = with_alpha(dark, coverage(circle(x, y, 64, 64, 60)));
  // The absolute distance to radius 54, less 4, turns the disc into a ring from radius 50 to 58,
  // which leaves a dark margin inside the disc of 60.
  color = over(with_alpha(red, coverage(std::abs(circle(x, y, 64, 64, 54)) - 4)), color);
  color = over(with_alpha(white, coverage(triangle(x, y, 64, 22, 94, 100, 34, 100))), color);
  return over(with_alpha(red, coverage(circle(x, y, 64, 76, 8))), color);
}

// A small ghost with two eyes.
Rgba boo(float x, float y) {
  // Two full periods over the 80 pixels from x = 24; the hem below moves between y = 100 and 108.
  const float wave = 4 * std::sin((x - 24) / 80 * 4 * pi);
  // A half disc above y = 64 and a box below it; both are 42 wide on each side of x = 64, so the
  // sides meet without a step.
  const float body =
      y < 64 ? circle(x, y, 64, 64, 42) : std::max(std::abs(x - 64) - 42, y - 104 - wave);
  // Growing the body by 3 pixels and painting it first leaves a dark outline around the white.
  Rgba color = with_alpha(dark, coverage(body - 3));
  color = over(with_alpha(white, coverage(body)), color);
  color =
      over(with_alpha(dark, coverage(std::min(circle(x, y, 48, 56, 8), circle(x, y, 80, 56, 8)))),
           color);
  // Dividing x by 1.6 stretches the circle into an ellipse 8 pixels to each side and 5 up and
  // down.
  return over(with_alpha(red, coverage(std::hypot((x - 64) / 1.6f, y - 82) - 5)), color);
}

// Rings that darken towards the rim.
Rgba rings(float x, float y) {
  const float r = std::hypot(x - 64, y - 64);
  const float band = 0.5f + 0.5f * std::cos(r / 5);
  const Rgba color{red.r * band + grey.r * (1 - band), red.g * band, red.b * band + 0.1f, 1};
  return with_alpha(color, coverage(r - 62));
}

// A diamond lattice.
Rgba diamonds(float x, float y) {
  const float u = std::fmod(std::abs(x - 64) + std::abs(y - 64), 32.f);
  const float v = std::fmod(x + y, 32.f);
  // Diamond rings and diagonal stripes, both 16 pixels wide, are combined by exclusive or:
  // crossing one edge swaps the shade, crossing both at once keeps it.
  const bool light = (u < 16) != (v < 16);
  const float rim = std::max(std::abs(x - 63.5f), std::abs(y - 63.5f)) - 60;
  return with_alpha(light ? grey : dark, coverage(rim));
}

// Interference of three waves.
Rgba plasma(float x, float y) {
  // Three sines sum to -3..3, which the next line maps to 0..1.
  const float value = std::sin(x / 9) + std::sin(y / 13) + std::sin(std::hypot(x - 64, y - 64) / 7);
  const float t = (value + 3) / 6;
  const Rgba color{t, t * t * 0.3f, (1 - t) * 0.4f, 1};
  return with_alpha(color, coverage(circle(x, y, 64, 64, 62)));
}

void write_icon(cr<Str> path, Rgba (*paint)(float x, float y)) {
  Bitmap icon(side, side, Bitmap::rgba);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Samples at the pixel's centre, where the one-pixel smoothing of coverage() is balanced.
      const Rgba color = paint(x + 0.5f, y + 0.5f);
      std::uint8_t* pixel = icon.pixel(static_cast<std::size_t>(y) * side + x);
      for (const float channel : {color.r, color.g, color.b, color.a})
        *pixel++ = static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    }
  write_png(path, icon);
}

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    const Str dir = root + "graphic/images/icons/128x128/";
    write_icon(dir + "Alles.png", alles);
    write_icon(dir + "boo.png", boo);
    write_icon(dir + "pattern 1.png", rings);
    write_icon(dir + "pattern 2.png", diamonds);
    write_icon(dir + "pattern 3.png", plasma);
  });
}
