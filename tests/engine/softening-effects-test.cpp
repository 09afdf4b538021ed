// Stream blur and glow: effects that soften the frame.
#include "engine/drawing-support.hpp"
#include "engine/epge-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "support/pictures.hpp"

namespace {

using Fast_hblur_effect = Epge_test;
using Glow_effect = Epge_test;
using testing::Each;

Pal8 avr(Pal8 a, Pal8 b) { return pair_lookup(table_avr, a, b); }

// The stream blur one step after the other, as the serial order gives it.
Image serial_hblur(Image frame, int mode, int p) {
  // The frame is treated as one run of pixels, so a window near the end of a line goes on into the
  // next line.
  const int n = frame.size;
  Pal8* px = frame.data();
  if (mode == 1)
    for (int i = 0; i + p < n; ++i)
      for (int k = i + 1; k <= i + p; ++k)
        px[i] = px[k] = avr(px[k], px[i]);
  else if (mode == 2)
    for (int i = p; i + p < n; ++i)
      for (int k = i - p; k <= i + p; ++k)
        px[i] = px[k] = avr(px[k], px[i]);
  else if (mode == 3) {
    // Mode 3 reads from a copy, so pixels already written do not enter later means. The first and
    // last p pixels have no full window and keep their value.
    const Image source = frame;
    const auto c = static_cast<real>(1.0 / (2 * p + 1));
    for (int i = p; i + p < n; ++i) {
      real s = 0;
      for (int k = i - p; k <= i + p; ++k)
        s += pal8_brightness[source[k]];
      px[i] = pal8_from_brightness(s * c, 0);
    }
  } else
    for (int i = 0; i + p < n; ++i) {
      // Writing in place is harmless here: step i reads only pixels from i onwards, and those are
      // not written yet. This mode therefore gives the same picture in any order that reads old
      // values.
      Pal8 d = px[i];
      for (int k = i + 1; k <= i + p; ++k)
        d = avr(px[k], d);
      px[i] = d;
    }
  return frame;
}

Image hblur(cr<Image> frame, int mode, int power, int threads = 1) {
  const auto effect =
      effect_of("fast_hblur", {{"mode", std::to_string(mode)}, {"power", std::to_string(power)}});
  return on_threads(threads, [&] { return applied(*effect, frame); });
}

TEST_F(Fast_hblur_effect, follows_the_serial_order_of_its_mode) {
  const Image frame = test_picture(97, 61);
  for (const int mode : {0, 1, 2, 3})
    for (const int power : {1, 2, 7}) {
      EXPECT_EQ(rows_of(hblur(frame, mode, power)), rows_of(serial_hblur(frame, mode, power)))
          << mode << " " << power;
    }
  // A mode outside 1 to 3 acts as mode 0.
  EXPECT_EQ(rows_of(hblur(frame, 7, 3)), rows_of(serial_hblur(frame, 0, 3)));
  EXPECT_EQ(rows_of(hblur(frame, 1, 0)), rows_of(hblur(frame, 1, 1))); // power < 1 acts as 1
  EXPECT_EQ(rows_of(hblur(frame, 2, -9)), rows_of(hblur(frame, 2, 1)));
}

TEST_F(Fast_hblur_effect, gives_the_same_picture_on_any_number_of_threads) {
  const Image frame = test_picture(320, 200);
  for (const int mode : {0, 3}) // these read an unchanged copy: exact on any count
    EXPECT_EQ(rows_of(hblur(frame, mode, 3, 8)), rows_of(serial_hblur(frame, mode, 3))) << mode;
  for (const int mode : {1, 2}) {
    // The picture has to be the same on 1, 3 and 8 threads, so the way modes 1 and 2 are cut into
    // chunks must not follow the thread count. Making it do so would break this even if each
    // picture looked right.
    const Image one = hblur(frame, mode, 3, 1);
    EXPECT_EQ(rows_of(hblur(frame, mode, 3, 8)), rows_of(one)) << mode;
    EXPECT_EQ(rows_of(hblur(frame, mode, 3, 3)), rows_of(one)) << mode;
    // Only the steps near the borders between chunks run in another order, and averaging
    // soon evens out what they change.
    const Image serial = serial_hblur(frame, mode, 3);
    int differing = 0;
    for (int i = 0; i < frame.size; ++i)
      differing += one[i] != serial[i];
    // The frame has 64000 pixels, so fewer than 3200 may differ from the serial order.
    EXPECT_LT(differing, frame.size / 20) << mode;
  }
}

TEST_F(Fast_hblur_effect, leaves_frames_shorter_than_its_reach) {
  const Image frame = image_of({{10, 200, 30, 250}});
  // Modes 0 and 1 look power pixels ahead, modes 2 and 3 look to both sides. With 4 pixels, 0 + 4
  // and 2 + 2 already lie past the last one, so no step runs. Power 3 below leaves room for
  // exactly one.
  for (const auto& [mode, power] : {std::pair{0, 4}, {1, 4}, {2, 2}, {3, 2}, {0, 99}})
    EXPECT_EQ(rows_of(hblur(frame, mode, power)), rows_of(frame)) << mode << " " << power;
  EXPECT_NE(rows_of(hblur(frame, 1, 3)), rows_of(frame));
}

TEST_F(Fast_hblur_effect, its_brightness_blur_gives_grey) {
  const Image bright = image_of({{222, 254, 255, 222, 254, 255, 222, 254}});
  // Only positions 2 to 5 have two pixels on either side; the windows there mix 222, 254 and 255
  // and come out as 255.
  EXPECT_EQ(rows_of(hblur(bright, 3, 2)), (Rows{{222, 254, 255, 255, 255, 255, 222, 254}}));
  const Image red(16, 1, 240);
  const Image blurred = hblur(red, 3, 1);
  // The red run keeps its brightness but loses its colour, as this mode always converts back into
  // the grey ramp. Positions 0 and 15 are left out because they have no full window.
  for (int i = 1; i < 15; ++i)
    EXPECT_EQ(blurred[i], pal8_from_brightness(pal8_brightness[240], 0)) << i;
}

// The glow of one pixel as the steps say it, with the kernel of that size.
Image serial_glow(cr<Image> frame, int size, double lightness) {
  std::vector<real> kernel(size * size);
  real sum = 0;
  const real r = static_cast<real>(size) * 0.5f;
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) {
      const real dx = static_cast<real>(j) - (r - 0.5f), dy = static_cast<real>(i) - (r - 0.5f);
      // The weight falls in a straight line from the middle and is cut at 0. For size 7 the radius
      // is 3.5: three pixels to the side weigh about 0.14, while a corner is 4.24 away and weighs
      // nothing.
      kernel[i * size + j] = std::max(0.f, 1 - std::sqrt(dx * dx + dy * dy) / r);
      sum += kernel[i * size + j];
    }
  const auto fold = [](int c, int side) {
    // Mirrors positions back into the frame, and not alike on both sides. With side 5, -1 becomes
    // 1 and skips the edge pixel, while 5 becomes 4 and repeats it, and 6 becomes 3.
    return c < 0 ? -(c % side) : c < side ? c : side - c % side - 1;
  };
  Image result = frame;
  const int half = size / 2;
  for (int y = 0; y < frame.h; ++y)
    for (int x = 0; x < frame.w; ++x) {
      bool red = frame(x, y).is_red();
      real v = 0;
      for (int ky = 0; ky < size; ++ky)
        for (int kx = 0; kx < size; ++kx) {
          const Pal8 b = frame(fold(x - half + kx, frame.w), fold(y - half + ky, frame.h));
          // Asked for each pixel of the window whatever its weight, so a red pixel in a corner of
          // weight 0 still colours the glow.
          red = red || b.is_red();
          // The product with lightness is a double and the sum is rounded to real after each
          // pixel. The test compares exactly, so another order or precision could shift a pixel by
          // one index.
          v = static_cast<real>(v + kernel[ky * size + kx] * lightness * pal8_brightness[b]);
        }
      const Pal8 g = pal8_from_brightness(v / sum, red ? 223 : 0);
      result(x, y) = pair_lookup(table_max, g, frame(x, y));
    }
  return result;
}

TEST_F(Glow_effect, adds_the_weighted_brightness_of_the_folded_window) {
  // The last two frames are small: a window of 9 is wider than the 6 by 5 frame, so it is folded
  // on both sides at once.
  for (const auto& [w, h, size] : {std::tuple{13, 9, 5}, {40, 30, 7}, {6, 5, 9}, {3, 2, 3}}) {
    const Image frame = test_picture(w, h);
    const auto effect = effect_of("glow", {{"size", std::to_string(size)}, {"lightness", "2.5"}});
    EXPECT_EQ(rows_of(applied(*effect, frame)), rows_of(serial_glow(frame, size, 2.5)))
        << w << " x " << h << ", " << size;
  }
}

TEST_F(Glow_effect, a_red_pixel_anywhere_in_the_window_makes_the_glow_red) {
  Image frame(21, 21, Pal8::black);
  frame(10, 10) = 240;
  const Image glowing = applied(*effect_of("glow"), frame);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      const int dx = std::abs(x - 10), dy = std::abs(y - 10);
      // With the default size of 7 the window reaches 3 pixels, so further away the red pixel is
      // not seen and the glow stays black.
      if (dx > 3 || dy > 3) {
        EXPECT_EQ(glowing(x, y), pair_lookup(table_max, 0, 0)) << x << ", " << y;
      } else if (dx == 3 && dy == 3) { // a corner of the window, of weight 0
        EXPECT_EQ(glowing(x, y), pair_lookup(table_max, 223, 0)) << x << ", " << y;
      } else if (dx + dy <= 2) {
        EXPECT_GT(glowing(x, y), 223) << x << ", " << y;
      }
    }
  EXPECT_THAT(applied(*effect_of("glow"), Image(9, 9, Pal8::black)).pixels, Each(Pal8(0)));
}

TEST_F(Glow_effect, rebuilds_its_kernel_when_the_size_changes) {
  const Image frame = test_picture(30, 20);
  const auto effect = effect_of("glow");
  const Image seven = applied(*effect, frame);
  // The effect object has already been applied with size 7 and is used again, so a kernel kept
  // from that call would give the wrong picture. Going back to 7 must restore the first result
  // exactly.
  param_of(*effect, "size")->set_value("11");
  EXPECT_EQ(rows_of(applied(*effect, frame)), rows_of(serial_glow(frame, 11, 1.5)));
  param_of(*effect, "size")->set_value("7");
  EXPECT_EQ(rows_of(applied(*effect, frame)), rows_of(seven));
}

TEST_F(Glow_effect, a_size_of_no_kernel_leaves_the_frame) {
  const Image frame = test_picture(16, 12);
  // Sizes that must be passed over without an error. 46341 squared is 2147488281, just over the
  // largest 32-bit int, so the number of kernel entries cannot be computed in int. 5000 squared
  // still fits, with 25 million entries, but is refused as well.
  for (cr<Str> size : Strs{"0", "-3", "46341", "5000", "2147483647"}) {
    const auto effect = effect_of("glow", {{"size", size}});
    EXPECT_EQ(rows_of(applied(*effect, frame)), rows_of(frame)) << size;
  }
}

} // namespace
