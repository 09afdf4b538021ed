/*
 * Draws a known pattern on the canvas, reads the window's pixels back and compares each with the
 * colour computed here from the palette and the viewport. The tests share one path: open a host,
 * load a palette, fill the canvas, resize, then call expect_canvas_in_window, which draws and
 * reads back by itself. The viewport is taken from the host, so the resize must have settled
 * before the comparison.
 */
#include "engine/graphic/canvas.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "port/test-host.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

// A palette in which every entry has a colour of its own.
Rgb24 distinct_color(int index) {
  // The casts wrap modulo 256, so any int is accepted: 40 gives {40, 215, 24}, as 280 wraps to 24.
  // Red alone already tells the 256 entries apart.
  return {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(255 - index),
          static_cast<std::uint8_t>(index * 7)};
}

// Bitmap::pixel takes a pixel number, not a byte offset. The cast comes before the product so that
// the arithmetic is done in size_t.
Rgb24 at(cr<Bitmap> picture, int x, int y) {
  const std::uint8_t* rgb = picture.pixel(static_cast<std::size_t>(y) * picture.w + x);
  return {rgb[0], rgb[1], rgb[2]};
}

void fill_with_pattern(Image& canvas) {
  // 37 is odd, so 256 consecutive pixels of a row would have 256 different indices. The row number
  // shifts each row once more: at width 32, pixel 32 gets (1184 + 1) % 256 = 161.
  for (int i = 0; i < canvas.size; ++i)
    canvas[i] = (i * 37 + i / canvas.w) % 256;
}

class Presenter_test : public Host_test {
protected:
  // Every pixel of the window shows the palette colour of the canvas pixel over it, each channel
  // within `tolerance`; what lies outside the viewport is black.
  void expect_canvas_in_window(cr<std::function<Rgb24(Pal8)>> palette, int tolerance = 0) const {
    // Drawing comes first, so the viewport read next is the one the picture was drawn with.
    const Bitmap window = draw_and_read_back();
    const port::Viewport& v = host->viewport;
    // The viewport's y counts from the bottom edge, as in OpenGL, while the bitmap has row 0 at
    // the top. A window 80 high with y = 4 and h = 72 gives top = 4.
    const int top = window.h - v.y - v.h; // from the window's top edge
    int mismatches = 0;
    for (int y = 0; y < window.h; ++y)
      for (int x = 0; x < window.w; ++x) {
        const bool inside = x >= v.x && x < v.x + v.w && y >= top && y < top + v.h;
        // Scales a window position down to its canvas pixel by truncating division: with 96 window
        // pixels over 32 canvas pixels, column 97 at v.x = 2 gives 95 * 32 / 96 = 31, the last
        // one. The canvas is read only for positions inside the viewport, as others would give
        // indices out of its range.
        const Rgb24 expected =
            inside ? palette((*graphic::canvas)((x - v.x) * graphic::canvas->w / v.w,
                                                (y - top) * graphic::canvas->h / v.h))
                   : Rgb24{};
        const Rgb24 shown = at(window, x, y);
        const bool near = std::abs(shown.r - expected.r) <= tolerance &&
                          std::abs(shown.g - expected.g) <= tolerance &&
                          std::abs(shown.b - expected.b) <= tolerance;
        // Only the first five mismatches print a message, but the count goes on, so the final
        // check reports the full number.
        if (!near && ++mismatches <= 5)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") of " << window.w << "x" << window.h
                        << ": " << int(shown.r) << " instead of " << int(expected.r);
      }
    EXPECT_EQ(mismatches, 0);
  }
};

TEST_F(Presenter_test, shows_every_index_in_its_palette_colour_in_each_resize_mode) {
  open(32, 24);
  ryx::init_palette_from_archive(write_palette("distinct.png", 256, 1, distinct_color));
  fill_with_pattern(*graphic::canvas);
  // Viewports list w, h, x, y, right, bottom. For 32x24 in 100x80 the whole factor is 3, which
  // gives 96x72 with margins of 2 and 4. FULL scales the axes apart, here by 2 and 3.
  const std::tuple<Resize_mode, int, int, port::Viewport> cases[]{
      {Resize_mode::ONE_TO_ONE, 100, 80, {96, 72, 2, 4, 98, 76}},
      {Resize_mode::X_ONLY, 96, 100, {96, 72, 0, 14, 96, 86}},
      {Resize_mode::Y_ONLY, 120, 72, {96, 72, 12, 0, 108, 72}},
      {Resize_mode::FULL, 64, 72, {64, 72, 0, 0, 64, 72}},
  };
  for (const auto& [mode, w, h, viewport] : cases) {
    SCOPED_TRACE(static_cast<int>(mode));
    ryx::set_resize_mode(mode);
    resize(w, h);
    // A wrong viewport ends the test here, before it can serve as the basis for the expected
    // pixels.
    ASSERT_EQ(host->viewport, viewport);
    expect_canvas_in_window([](Pal8 index) { return distinct_color(index); });
  }
}

// Rows of 13 pixels show whether the upload assumes padding: OpenGL's default unpack alignment is
// four bytes, and a wrong row length would shear the picture. FULL at 39x21 is an exact scale of 3
// without borders.
TEST_F(Presenter_test, uploads_canvases_whose_width_is_not_a_multiple_of_four) {
  open(13, 7);
  ryx::init_palette_from_archive(write_palette("distinct.png", 256, 1, distinct_color));
  fill_with_pattern(*graphic::canvas);
  ryx::set_resize_mode(Resize_mode::FULL);
  resize(39, 21);
  expect_canvas_in_window([](Pal8 index) { return distinct_color(index); });
}

TEST_F(Presenter_test, a_missing_palette_falls_back_to_the_built_in_ramps) {
  open(16, 16);
  const Log_capture log;
  ryx::init_palette_from_archive("graphic/images/palettes/nowhere.png");
  EXPECT_EQ(log.count("не удалось загрузить файл палитры \"graphic/images/palettes/nowhere.png\". "
                      "Будет выбрана стандартная палитра"),
            1);
  EXPECT_EQ(graphic::palette_file, "graphic/images/palettes/default.png");
  // A 16x16 canvas has exactly 256 pixels, so each index appears once.
  for (int i = 0; i < 256; ++i)
    (*graphic::canvas)[i] = i;
  resize(16, 16);
  // Rebuilds the expected ramps: red rises from 0 at index 223 to 31 * 255 / 31 = 255 at 254, and
  // the other indices are grey by their to_real value.
  const auto fallback = [](Pal8 index) -> Rgb24 {
    if (index.is_red())
      return {static_cast<std::uint8_t>(std::lround((index - 223) * 255 / 31.0)), 0, 0};
    const auto grey = static_cast<std::uint8_t>(std::lround(index.to_real() * 255));
    return {grey, grey, grey};
  };
  EXPECT_EQ(fallback(223), (Rgb24{0, 0, 0}));
  EXPECT_EQ(fallback(254), (Rgb24{255, 0, 0}));
  expect_canvas_in_window(fallback, 1); // the ramps are not whole bytes
}

TEST_F(Presenter_test, a_palette_shows_the_first_row_and_keeps_every_pixel) {
  open(16, 16);
  // The reversed colours differ from a palette in plain order, and 300 columns make a second row
  // start at pixel 300. All 600 pixels stay loaded at 3 bytes each, yet the 256 indices use only
  // the start of the first row.
  const Str name = write_palette("wide.png", 300, 2, [](int i) { return distinct_color(255 - i); });
  ryx::init_palette_from_archive(name);
  EXPECT_EQ(graphic::palette_file, name);
  EXPECT_EQ(graphic::loaded_palette.size(), 3u * 600);
  EXPECT_EQ(graphic::pal8_converter(0), distinct_color(255));
  for (int i = 0; i < 256; ++i)
    (*graphic::canvas)[i] = i;
  resize(16, 16);
  expect_canvas_in_window([](Pal8 index) { return distinct_color(255 - index); });
}

TEST_F(Presenter_test, a_new_window_keeps_the_mode_and_the_palette) {
  open(32, 24);
  const Str name = write_palette("distinct.png", 256, 1, distinct_color);
  ryx::init_palette_from_archive(name);
  ryx::set_resize_mode(Resize_mode::FULL);
  // Both switches happen before anything is drawn, so the final comparison shows that mode and
  // palette reach the picture, not only the variables checked in between.
  ryx::set_double_buffering(false);
  EXPECT_FALSE(graphic::double_buffering);
  EXPECT_EQ(host->resize_mode, Resize_mode::FULL);
  EXPECT_EQ(graphic::palette_file, name);
  ryx::set_double_buffering(true);
  fill_with_pattern(*graphic::canvas);
  resize(64, 48);
  expect_canvas_in_window([](Pal8 index) { return distinct_color(index); });
}

} // namespace
