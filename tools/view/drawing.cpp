// Draws a contact sheet of the drawing code, twelve panels of 256 x 192, row by row:
//   lines and a curve | circles, rectangles, crosses | inserts through ten blends | motion blur
//   the grey blur and the disc blur of a picture | dithers: 1 bit, 4 steps | 16 turned sprites |
//   lights resizes: nearest, bilinear | value noise | ramp and table passes | zooms and black
//   outlines
#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/graphic/util/motion-blur.hpp"
#include "engine/graphic/util/outline.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/resize.hpp"
#include "engine/graphic/util/rotation.hpp"
#include "engine/graphic/util/value-noise.hpp"
#include "engine/graphic/util/zoom.hpp"
#include "engine/timing.hpp"
#include "util/math/angle.hpp"

namespace {

constexpr int panel_w = 256, panel_h = 192, columns = 4;
const Vec middle(panel_w / 2, panel_h / 2);

// Grey from black at the left to white at the right, red in the lower half.
Image gradient(int w, int h) {
  Image image(w, h);
  // Dividing by w - 1 makes the last column exactly 1, as 255 / 255 for a width of 256. The width
  // must be at least 2, or this divides zero by zero.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image(x, y) = Pal8::from_real(static_cast<real>(x) / static_cast<real>(w - 1), y >= h / 2);
  return image;
}

// The source picture for the blur, resize and pass panels. They ask for different sizes but share
// these noise settings.
Image clouds(int w, int h) {
  Image image(w, h);
  value_noise(image, {2, 3}, 3, 2, 0.5f, 1);
  return image;
}

// A round light ball with a dark rim.
Sprite ball(int r) {
  // An odd side gives the ball a true centre pixel: radius 20 makes 41 x 41 with the centre at
  // (20, 20).
  Sprite sprite(2 * r + 1, 2 * r + 1);
  draw_circle_filled(sprite.mask, Vec(r, r), r, Sprite::opaque);
  draw_circle_filled(sprite.image, Vec(r, r), r, 180);
  // For radius 20 the highlight has radius 6 around (14, 14), which keeps it inside the ball. The
  // rim is drawn last so that nothing covers it.
  draw_circle_filled(sprite.image, Vec(r - r / 3, r - r / 3), r / 3, Pal8::white);
  draw_circle(sprite.image, Vec(r, r), r, 40);
  return sprite;
}

// A ship pointing right: a grey hull, a red nose and a white window.
Sprite ship() {
  Sprite sprite(24, 16);
  for (int x = 0; x < 24; ++x) {
    // The integer division narrows the hull in steps: half is 7 at the tail, which fills rows 0 to
    // 15, and 1 at x = 23, which leaves rows 6 to 9. The extra row above the middle keeps the
    // shape even in a sprite of even height.
    const int half = 7 - x * 7 / 24;
    for (int y = 8 - half - 1; y <= 8 + half; ++y) {
      sprite.mask(x, y) = Sprite::opaque;
      sprite.image(x, y) = x > 17 ? 250 : 150 - std::abs(y - 8) * 10;
    }
  }
  draw_rect_filled(sprite.image, {8, 6, 4, 4}, Pal8::white, blend_past);
  return sprite;
}

void lines(Image& p) {
  // Spokes start 12 pixels from the middle so that they don't merge there, and end at 90, inside
  // the half height of 96. Every third one, at a multiple of 45 degrees, gets the other colour.
  for (int degree = 0; degree < 360; degree += 15) {
    const auto a = static_cast<real>(deg_to_rad(degree));
    const Vec end = middle + Vec(std::cos(a), std::sin(a)) * 90;
    draw_line(p, middle + Vec(std::cos(a), std::sin(a)) * 12, end, degree % 45 == 0 ? 254 : 200);
  }
  // The end point (256, 192) lies just outside the panel, whose last pixel is (255, 191).
  draw_spline(p, {0, 0}, {10, 180}, {246, 10}, {256, 192}, Pal8::white);
  draw_line_diff(p, {0, 100}, {255, 100});
}

void shapes(Image& p) {
  p = gradient(panel_w, panel_h);
  // Steps of 6 make r % 4 switch between 0 and 2, so the rings alternate: 4 is black, 10 white, 16
  // black, up to 40. One of the two shows on any part of the gradient.
  for (int r = 4; r <= 40; r += 6)
    draw_circle(p, {60, 60}, r, r % 4 == 0 ? 0 : Pal8::white);
  draw_circle_filled(p, {190, 50}, 30, 240);
  draw_circle_filled(p, {190, 50}, 12, 30);
  draw_rect_plain(p, {20, 120, 80, 50}, Pal8::white);
  draw_rect(p, {30, 130, 60, 30}, 250, blend_max);
  draw_rect_diff(p, {110, 110, 60, 60});
  draw_rect_filled(p, {120, 120, 40, 40}, 60, blend_add);
  draw_rect_readable(p, {180, 110, 70, 70}, 0);
  for (int x = 195; x < 250; x += 12)
    draw_cross(p, Vec(x, 145), Pal8::white);
}

void inserts(Image& p) {
  p = gradient(panel_w, panel_h);
  const Sprite sprite = ball(20);
  const blend_pf blends[]{blend_past, blend_add, blend_sub, blend_max,     blend_min,
                          blend_diff, blend_avr, blend_xor, blend_overlay, blend_softlight};
  // Five balls of 41 pixels stand 50 apart in each row. The rows start at y = 20 and y = 120, so
  // every row lies wholly in one half of the gradient: the first five blends over grey, the other
  // five over red. Blend 7 goes to (108, 120).
  for (int i = 0; i < 10; ++i)
    insert(p, sprite, Vec(8 + (i % 5) * 50, 20 + (i / 5) * 100), blends[i]);
}

void motion_blur(Image& p) {
  const Sprite sprite = ball(8);
  // Each row is the blur mode, the lag flag and the quality factor, which are passed on through
  // globals and not as arguments.
  const std::tuple<Effect_mode, bool, real> settings[]{
      {Effect_mode::off, false, 1},
      {Effect_mode::on, false, 1},
      {Effect_mode::on, false, 6},
      {Effect_mode::automatic, true, 1},
  };
  int row = 0;
  for (const auto& [mode, lag, step] : settings) {
    graphic::motion_blur_mode = mode;
    graphic::render_lag = lag;
    graphic::motion_blur_quality_mul = step;
    // The rows start at y = 10, 56, 102 and 148, and each path drops by 20, so the last 17-pixel
    // ball still ends inside the panel.
    const real y = static_cast<real>(10 + row++ * 46);
    insert_motion_blur(p, sprite, {10, y}, {200, y + 20}, blend_max, 0);
  }
  // The settings are global and later panels run in the same process, so the last row's values
  // must not stay behind.
  graphic::motion_blur_mode = Effect_mode::automatic;
  graphic::render_lag = false;
  graphic::motion_blur_quality_mul = 1;
}

void blurs(Image& p) {
  const Image picture = clouds(panel_w / 2, panel_h);
  Image red = picture;
  draw_circle_filled(red, {64, 96}, 30, 250);
  // The results go to images of their own, so both blurs read the same unblurred source.
  Image grey, disc;
  blur_grey(grey, red);
  blur_disc(disc, red);
  insert_fast(p, grey);
  insert_fast(p, disc, {panel_w / 2, 0});
}

void dithers(Image& p) {
  // Dithering works in place, so each method gets its own copy of the gradient.
  Image one = gradient(panel_w / 2, panel_h), four = one;
  dither_1bit(one);
  dither_x4(four, false);
  insert_fast(p, one);
  insert_fast(p, four, {panel_w / 2, 0});
}

void turned_sprites(Image& p) {
  const Sprite source = ship();
  for (int i = 0; i < 16; ++i) {
    // Minus half of the 24 x 16 ship, which puts its middle on the cross. It is set anew for each
    // turn because rotate_sprite is handed the variable and the insert below uses it after that
    // call.
    Vec offset(-12, -8);
    const Sprite turned = rotate_sprite(source, static_cast<real>(i) * 22.5f, offset);
    // Sprite 5, turned by 112.5 degrees, is centred at (96, 72).
    const Vec at(32 + (i % 4) * 64, 24 + (i / 4) * 48);
    insert(p, turned, at + offset, blend_past);
    draw_cross(p, at, 60);
  }
}

// One column per quality: a light with rays above, a plain sphere below.
void lights(Image& p) {
  p.fill(10);
  for (int quality = 0; quality < 4; ++quality) {
    // The loop counter is cast straight to the enum, so 0 to 3 must all be valid qualities. The
    // value is global and is set to medium again after the loop.
    graphic::light_quality = static_cast<Light_quality>(quality);
    const real x = static_cast<real>(32 + quality * 64);
    const Light rays{.time = 0.8f,
                     .duration = 1,
                     .blend = blend_max,
                     .ray_blend = blend_alpha,
                     .radius = 8,
                     .flags = Light::cross_rays | Light::diagonal_rays};
    rays.draw(p, {x, 50});
    const Light sphere{.time = 1, .duration = 1, .blend = blend_add, .radius = 13};
    sphere.draw(p, {x, 140});
  }
  graphic::light_quality = Light_quality::medium;
}

void resizes(Image& p) {
  // Growing 32 x 24 to 128 x 192 stretches by 4 across and 8 down, which makes the difference
  // between the two methods easy to see.
  const Image small = clouds(32, 24);
  insert_fast(p, resize_neighbor(small, panel_w / 2, panel_h));
  insert_fast(p, resize_bilinear(small, panel_w / 2, panel_h), {panel_w / 2, 0});
}

void noise(Image& p) { value_noise(p, {1, 1}, 2, 2.1f, 0.45f, 1); }

void passes(Image& p) {
  const Image picture = clouds(panel_w / 2, panel_h / 2);
  // The passes change their image in place, so each one needs a fresh copy.
  Image red = picture, contrast = picture, inverted = picture, dark = picture;
  to_red(red);
  apply_contrast(contrast, 2.5f);
  apply_invert(inverted);
  darken(dark, 60);
  insert_fast(p, red);
  insert_fast(p, contrast, {panel_w / 2, 0});
  insert_fast(p, inverted, {0, panel_h / 2});
  insert_fast(p, dark, {panel_w / 2, panel_h / 2});
}

void outlines(Image& p) {
  Image shape(32, 24, Pal8::white);
  draw_circle_filled(shape, {12, 12}, 7, 0);
  draw_line(shape, {20, 4}, {30, 20}, 0);
  Image wide = shape, grown = shape, grown_twice = shape;
  zoom_x4(wide);
  // The black grows at the small size and is enlarged afterwards, so the zoom magnifies the added
  // pixels too.
  expand_black(grown);
  expand_black(grown_twice);
  // The second round reads from a temporary copy, so pixels it has just blackened can't spread
  // further in the same round.
  expand_black_from(grown_twice, Image(grown_twice));
  zoom_x2(grown);
  zoom_x2(grown_twice);
  insert_fast(p, wide);
  insert_fast(p, grown, {140, 0});
  insert_fast(p, grown_twice, {140, 96});
}

} // namespace

int main(int argc, char** argv) {
  return run_tool(argc, argv, "OUT.png", 1, [](cr<Strs> args) {
    open_built_assets();
    // The order here is the order on the sheet. Twelve entries fill its 4 x 3 cells exactly; a
    // further one would need another row.
    void (*const panels[])(Image&){lines,          shapes, inserts, motion_blur, blurs,  dithers,
                                   turned_sprites, lights, resizes, noise,       passes, outlines};
    Image sheet(panel_w * columns, panel_h * 3, 0);
    int i = 0;
    for (const auto panel : panels) {
      // Each panel starts from its own black image, so panels can affect one another only through
      // global settings.
      Image p(panel_w, panel_h, 0);
      panel(p);
      // Panel 6 goes to column 2 of row 1, at (512, 192).
      const Vec at(i % columns * panel_w, i / columns * panel_h);
      insert_fast(sheet, p, at);
      // The border comes after the insert, which would otherwise cover it.
      draw_rect_plain(sheet, {at.x, at.y, panel_w, panel_h}, 100);
      ++i;
    }
    save(sheet, args[0]);
  });
}
