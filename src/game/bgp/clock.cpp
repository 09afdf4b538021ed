// Two analogue clocks of the machine's local time and a bar chart that draws itself over the
// fading history of the image it is given.
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/util/resize.hpp"
#include "engine/graphic/util/transform-pixels.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "port/os/calendar.hpp"
#include "util/math/angle.hpp"
#include "util/number-text.hpp"

namespace bgp {
namespace {

struct Dial {
  int hours;         // numerals round the dial, and hours for a turn of the hour hand
  real numeral_at;   // distance of a numeral's centre from the middle
  int numeral_scale; // every pixel of a numeral becomes a block of this side
  real second_hand;  // length
};

constexpr Dial dial_12{12, 160, 3, 180};
constexpr Dial dial_24{24, 175, 1, 190};

// The unit vector of an angle in degrees, clockwise from the right.
Vec toward(double degrees) {
  const double a = deg_to_rad(degrees);
  return {std::cos(a), std::sin(a)};
}

// Black box and all, centred on `at`.
void draw_numeral(Image& dst, Vec at, std::uint32_t number, int scale) {
  const utf32 text = uint_to_utf32(number);
  const Veci size = graphic::font->text_size(text);
  Image numeral(size.x, size.y, Pal8(0));
  graphic::font->draw(numeral, {0, 0}, text, blend_past);
  if (scale > 1)
    numeral = resize_neighbor(numeral, static_cast<uint>(scale * size.x),
                              static_cast<uint>(scale * size.y));
  insert_fast(dst, numeral, at - Vec(scale * size.x / 2, scale * size.y / 2));
}

// A thick hand: parallel lines from the middle, shifted down by each offset.
void draw_hand(Image& dst, Vec c, Vec tip, Pal8 colour, real first_offset, int lines) {
  for (int i = 0; i < lines; ++i) {
    const Vec shift(0, first_offset + 0.5f * static_cast<real>(i));
    draw_line(dst, c + shift, c + tip + shift, colour);
  }
}

// Hour numerals from the top clockwise (the last at the top), the second hand inverting what
// lies under it, the minute hand white and the hour hand red; the hour hand moves on the hour.
void draw_clock(Image& dst, cr<Dial> dial) {
  dst.fill(0);
  const Vec c(static_cast<real>(dst.w) / 2, static_cast<real>(dst.h) / 2);
  const double hour_step = 360.0 / dial.hours;
  if (graphic::font)
    for (int i = 1; i <= dial.hours; ++i)
      draw_numeral(dst, c + toward(hour_step * i - 90) * dial.numeral_at,
                   static_cast<std::uint32_t>(i), dial.numeral_scale);
  const std::tm now = os::local_time();
  draw_line_diff(dst, c, c + toward(now.tm_sec / 60.0 * 360 - 90) * dial.second_hand);
  draw_hand(dst, c, toward(now.tm_min / 60.0 * 360 - 90) * 150, 255, -1.5f, 6);
  draw_hand(dst, c, toward(now.tm_hour / static_cast<double>(dial.hours) * 360 - 90) * 100, 254,
            -3.5f, 14);
  draw_circle_filled(dst, c, 8, 254);
  draw_circle_filled(dst, c, 3, 0);
}

void bgp_clock(Image& dst, int) { draw_clock(dst, dial_12); }
void bgp_clock_24(Image& dst, int) { draw_clock(dst, dial_24); }

// Every frame fades what the image holds, adds a translucent red bar of a slow wave's height one
// column further every 3 frames, and draws the axes and their labels again. The plot starts 28
// columns from the left and ends 25 rows above the bottom; a narrower image gets no bars.
void bgp_graph(Image& dst, int frame) {
  constexpr int left = 28, bottom = 25;
  const int w = dst.w, h = dst.h;
  transform_pixels(dst, [](Pal8 p) { return blend_alpha(0, p, 10); });
  const auto plot_w = static_cast<real>(w - left), plot_h = static_cast<real>(h - bottom);
  const auto wave = static_cast<real>(2 * std::cos(frame / 330.0) + std::sin(frame / 1000.0));
  const real height = std::fmod(std::abs(wave) * 0.25f, 1.f);
  if (const int columns = static_cast<int>(plot_w); columns > 0) {
    const int x = static_cast<int>(static_cast<real>(frame / 3 % columns) + left);
    const int top = std::max(static_cast<int>(plot_h - height * plot_h), 0);
    for (int y = top; static_cast<real>(y) < plot_h; ++y)
      dst(x, y) = blend_alpha(254, dst(x, y), 92);
  }
  draw_line(dst, {left, plot_h}, {w, plot_h}, 255);
  draw_line(dst, {left, 0}, {left, plot_h}, 255);
  for (int g = 0; g < 10; ++g)
    draw_text(dst, {5, static_cast<int>(static_cast<real>(h) / 10 * static_cast<real>(g) + 5)},
              uint_to_utf32(static_cast<std::uint32_t>(150 - 15 * g)), blend_past);
  for (int j = 0; j < 7; ++j)
    draw_text(dst,
              {static_cast<int>(static_cast<real>(w) / 7 * static_cast<real>(j) + 25),
               static_cast<int>(plot_h + 7)},
              uint_to_utf32(static_cast<std::uint32_t>(200 * j)), blend_past);
}

RYX_BGP_FUNCTION(bgp_clock);
RYX_BGP_FUNCTION(bgp_clock_24);
RYX_BGP_FUNCTION(bgp_graph);

} // namespace
} // namespace bgp
