/*
 * Composes a test picture from drawing primitives: ramps, line fans, circles, a reduced grid,
 * noise, flood fills and random glyphs. The circles and the reduced grid are made once with the
 * scene; the rest is painted again on each draw, so the random parts keep changing. The picture is
 * built in an image of the target's size, copied out, and covered by a panel with an adjustable
 * alpha. Later parts paint over earlier ones, so their order matters.
 */
#include "game/scene/scene-dummy.hpp"

#include <cmath>

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/flood-fill.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-scale.hpp"
#include "engine/input/key-states.hpp"
#include "game/scene/darken-rect.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/math/random.hpp"
#include "util/unicode.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_dummy>("Scene_dummy");

constexpr Pal8 grid_color = 44;
constexpr Pal8 line_color = 254; // the region lines, which the fill never crosses

void clear_rect(Image& dst, cr<Rect> rect) { draw_rect_filled(dst, rect, Pal8::black, blend_past); }

// Paints the pixels of columns x0..x1 and rows y0..y1 that lie in the image, row by row. The
// colour is asked for every pixel of the block, so random colours come in the same order on any
// image size.
void paint_block(Image& dst, int x0, int x1, int y0, int y1, auto color_at) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const Pal8 color = color_at(x, y);
      if (dst.contains(x, y))
        dst(x, y) = color;
    }
}

// Step `step` of `steps` from the dark end of each ramp.
Pal8 grey_ramp(int step, double steps) {
  // The step count is a double, which keeps this from being an integer division that would give 0
  // for each step.
  return pal8_from_brightness(static_cast<real>(step / steps), Pal8::black);
}

Pal8 red_ramp(int step, double steps) {
  return pal8_from_brightness(static_cast<real>(step / steps), Pal8::red_start);
}

// Only whole cells of 8 count: an image 344 high gets 43 horizontal lines, at 0 to 336.
void draw_grid(Image& dst) {
  for (int i = 0; i < dst.h / 8; ++i)
    draw_line(dst, Vec(0, 8 * i), Vec(dst.w, 8 * i), grid_color);
  for (int i = 0; i < dst.w / 8; ++i)
    draw_line(dst, Vec(8 * i, 0), Vec(8 * i, dst.h), grid_color);
}

void draw_ramps(Image& dst) {
  // Each divisor is the length of its block: columns 16 to 175 make 160 steps, so the ramp runs
  // from 0 to 159/160 and ends just short of full brightness. A block and its divisor must change
  // together.
  paint_block(dst, 16, 175, 16, 31, [](int x, int) { return grey_ramp(x - 16, 160); });
  paint_block(dst, 16, 31, 40, 175, [](int, int y) { return grey_ramp(y - 40, 136); });
  paint_block(dst, 336, 495, 328, 343, [](int x, int) { return red_ramp(x - 336, 160); });
  paint_block(dst, 480, 495, 192, 319, [](int, int y) { return red_ramp(y - 192, 128); });
}

// Shown in the code picture "Scene_dummy.cpp.png".
void draw_line_fan(Image& dst) {
  // The lines share the corner (40, 40) and end 6.8 apart, which is 136 / 20. The first loop stops
  // at 19, at y 169.2, because the diagonal to (176, 176) belongs to the second loop.
  clear_rect(dst, Rect(40, 40, 136, 136));
  for (int i = 0; i < 20; ++i)
    draw_line(dst, Vec(40, 40), Vec(176, 40 + 6.8 * i), Pal8::white);
  for (int j = 0; j <= 20; ++j)
    draw_line(dst, Vec(40, 40), Vec(40 + 6.8 * j, 176), Pal8::white);
  draw_rect_plain(dst, Rect(40, 40, 137, 137), Pal8::white);
}

// Sixty pairs of concentric circles, radii 1, 6, ... 296.
Image circle_pairs() {
  // The larger circles reach past the picture, so drawing relies on draw_circle() clipping them
  // and leaves arcs.
  Image circles(312, 152, Pal8::black);
  for (int r = 1; r <= 296; r += 5) {
    draw_circle(circles, Vec(56, 51), r, Pal8::white);
    draw_circle(circles, Vec(256, 101), r, Pal8::white);
  }
  return circles;
}

// A fine grid, reduced by three with each pixel the average of its 3 x 3 block.
Image reduced_grid() {
  // The side is 3 x 136, so the reduced picture is 136 x 136 and fits the place that compose()
  // clears for it. The line spacing of 20.4 becomes 6.8.
  Image grid(408, 408, Pal8::black);
  for (int j = 0; j < 20; ++j)
    draw_line(grid, Vec(0, 20.4 * j), Vec(408, 20.4 * j), line_color);
  for (int k = 0; k <= 20; ++k)
    draw_line(grid, Vec(20.4 * k, 0), Vec(20.4 * k, 408), line_color);
  return pixel_downscale_x3(grid, Color_get_pattern::box, Color_compute::average);
}

void draw_sweep_and_noise(Image& dst) {
  // The stripes narrow to the right, since the colour follows the parity of floor(i * i / 624): i
  // from 0 to 24 gives 0 and white, 25 to 35 gives 1 and black, 36 to 43 gives 2 and white.
  paint_block(dst, 184, 495, 16, 31, [](int x, int) {
    const int i = x - 184;
    return int(std::floor(i * i / 312.0 * 0.5)) % 2 == 0 ? Pal8::white : Pal8::black;
  });
  // In the top row l is 0, so only the random value is left; further down the square of the column
  // is added with growing weight. The sum is unsigned and is reduced to a palette index.
  paint_block(dst, 184, 495, 40, 71, [](int x, int y) {
    const unsigned l = y - 40, m = x - 184;
    return Pal8(int((l * m * m + rndb_fast()) % 256));
  });
  draw_rect_plain(dst, Rect(184, 40, 313, 33), line_color);
}

// The result lies in first to first + count - 1: random_in(80, 97) gives 80 to 176. The count must
// not be zero.
int random_in(int first, int count) { return int(rndu_fast() % unsigned(count)) + first; }

// The box is cut by random lines, then some of its pieces are filled.
void draw_regions(Image& dst) {
  clear_rect(dst, Rect(184, 80, 312, 96));
  draw_rect_plain(dst, Rect(184, 80, 313, 97), line_color);
  for (int i = 0; i < 10; ++i) {
    const int top = random_in(184, 313);
    const int bottom = random_in(184, 313);
    draw_line(dst, Vec(top, 80), Vec(bottom, 176), line_color);
  }
  for (int i = 0; i < 5; ++i) {
    const int left = random_in(80, 97);
    const int right = random_in(80, 97);
    draw_line(dst, Vec(184, left), Vec(496, right), line_color);
  }
  // The seeds form a lattice of 5 by 3 from the corner (184, 80), 62.4 apart across and 32 down.
  for (const double d : {0, 96, 192})
    for (const double e : {0, 312, 624, 936, 1248}) {
      const Veci seed(184 + e / 5, 80 + d / 3);
      // The random number is drawn before the pixel is tested, so each seed uses up exactly one
      // whatever the picture holds.
      const bool chosen = rndb_fast() % 2 == 1;
      // Fills use the line colour too, so this test skips a seed that lies on a line or in a piece
      // already filled.
      if (chosen && dst.get(seed.x, seed.y) != line_color)
        flood_fill(dst, seed, line_color);
    }
}

void draw_random_glyphs(Image& dst) {
  // The codes run from 0 to 1024, so control characters can be among them.
  utf32 text(57, U' ');
  for (char32_t& c : text)
    c = char32_t(rndu_fast() % 1025);
  loaded_font(graphic::font).draw(dst, Veci(16, 352), text, blend_past);
}

} // namespace

struct Scene_dummy::Impl {
  Image image;
  int alpha = start_alpha;
  const Image circles = circle_pairs();
  const Image grid = reduced_grid();

  void compose(int w, int h) {
    // The image is set up again only when the target's size changes; otherwise it still holds the
    // last picture, which the fill then wipes.
    if (image.w != w || image.h != h)
      image.init(w, h);
    image.fill(Pal8::black);
    draw_grid(image);
    draw_ramps(image);
    draw_line_fan(image);
    draw_rect_readable(image, Rect(16, 192, 312, 152), Pal8::black);
    insert(image, circles, Vec(16, 192), blend_max);
    draw_rect_plain(image, Rect(16, 192, 313, 153), Pal8::white);
    clear_rect(image, Rect(336, 192, 136, 136));
    insert_fast(image, grid, Vec(336, 192));
    draw_rect_plain(image, Rect(336, 192, 137, 137), line_color);
    draw_sweep_and_noise(image);
    draw_regions(image);
    draw_random_glyphs(image);
  }
};

Scene_dummy::Scene_dummy() : impl(std::make_unique<Impl>()) {}

Scene_dummy::~Scene_dummy() = default;

int Scene_dummy::alpha() const { return impl->alpha; }

// The alpha is clamped only when the panel is drawn.
void Scene_dummy::update(Delta_time) {
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  // These keys act while held, one unit per tick. Up and down together cancel out, and left is
  // tested last, so the start value wins over both.
  if (ryx::key_state(ryx::keycode::up).current)
    ++impl->alpha;
  if (ryx::key_state(ryx::keycode::down).current)
    --impl->alpha;
  if (ryx::key_state(ryx::keycode::left).current)
    impl->alpha = start_alpha;
}

void Scene_dummy::draw(Image& dst) {
  impl->compose(dst.w, dst.h);
  copy_pixels(dst, impl->image);
  darken_rect(dst, Rect(20, 20, 400, 300), impl->alpha);
  cr<Font_base> font = loaded_font(graphic::font);
  // The number shown is the stored one, which can run beyond the range used for the panel.
  font.draw(dst, Veci(30, 30), U"Alpha : " + to_utf32(std::to_string(impl->alpha)), blend_past);
  font.draw(dst, Veci(35, 45), U"AbCdEf\n123456\n--__-.\n|||\\", blend_past);
}
