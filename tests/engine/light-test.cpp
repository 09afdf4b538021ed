/*
 * Checks light drawing, the light noise and the value noise against exact pixel values. The light
 * tests share a fixture whose constructor resets the global quality, lag and frame counter, so
 * each test changes only what it is about. Most of them draw with a blend that writes 1 and then
 * measure the bounding box of what was touched. Random rays and the value noise are compared with
 * slow per-pixel references written here, and the threaded noises are run on one thread and on
 * eight with equal results expected.
 */
#include "engine/graphic/util/light.hpp"

#include <numbers>

#include "engine/drawing-support.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/value-noise.hpp"
#include "engine/random-drawing.hpp"
#include "engine/timing.hpp"
#include "support/checks.hpp"
#include "support/pictures.hpp"

namespace {

// Marks every pixel that a light touches.
Pal8 mark(Pal8, Pal8, int) { return 1; }

// The bounding box of the marked pixels.
Recti marked(cr<Image> image) {
  // The start values lie outside the image on the opposite side, so the first marked pixel
  // replaces all four. With no marked pixel right stays -1, which gives the empty rectangle.
  int left = image.w, top = image.h, right = -1, bottom = -1;
  for (int y = 0; y < image.h; ++y)
    for (int x = 0; x < image.w; ++x)
      if (image(x, y) == 1) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0)
    return {};
  // Both ends are inclusive, hence the + 1: marks from 94 to 106 give a width of 13.
  return {left, top, right - left + 1, bottom - top + 1};
}

class Lights : public testing::Test {
protected:
  Image canvas{200, 200};
  // At time = duration the light has its whole life left. Both blends write 1 whatever the
  // brightness, so even the faint end of a ray counts as touched.
  Light light{.time = 1,
              .duration = 1,
              .blend = mark,
              .ray_blend = mark,
              .radius = 2,
              .flags = Light::cross_rays | Light::no_sphere};

  // These settings are globals that the tests below overwrite, so they must be set again before
  // each test.
  Lights() {
    graphic::render_lag = false;
    graphic::frame_count = 0;
    fill_pair_table(table_sub_safe, [](int amount, int p) { return std::max(p - amount, 0); });
    graphic::light_quality = Light_quality::medium;
  }

  // How far the cross rays reach right of the centre, the centre included.
  int ray_reach() {
    // Clearing first lets one test measure several times. The centre falls into pixel 100, and
    // box.x + box.w is the first column after the marks: rays over 94..106 give 94 + 13 - 100 = 7.
    canvas.fill(0);
    light.draw(canvas, {100.5f, 100.5f});
    const Recti box = marked(canvas);
    return box.w <= 0 ? 0 : box.x + box.w - 100;
  }
};

TEST_F(Lights, rays_reach_three_and_a_half_radii) {
  EXPECT_EQ(ray_reach(), 7); // ceil(2 * 1.5 * 2.3333333)
  light.flags = Light::diagonal_rays | Light::no_sphere;
  // Diagonal rays take half the length of the cross rays, rounded up: ceil(7 / 2) = 4, so their
  // last pixel is 3 steps from the centre, at (103, 103).
  EXPECT_EQ(ray_reach(), 4);
  EXPECT_EQ(canvas(103, 103), 1);
  light.flags = Light::no_sphere;
  EXPECT_EQ(ray_reach(), 0);
}

TEST_F(Lights, time_left_scales_the_radius) {
  light.radius = 4;
  // Half the life left makes the radius 4 * 0.5 = 2, and so the same reach of 7 as above. Growing
  // gives 4 * (1 - 0.5) = 2 as well, so only the next time value tells the two flags apart.
  light.time = 0.5f;
  light.flags |= Light::shrink;
  EXPECT_EQ(ray_reach(), 7);
  light.flags |= Light::grow;
  EXPECT_EQ(ray_reach(), 7);
  light.time = 0.25f;
  // With both flags set, growing wins: shrinking would leave radius 1 and a reach of ceil(3.5) =
  // 4, while 3 gives ceil(10.5) = 11.
  EXPECT_EQ(ray_reach(), 11); // 4 * 0.75 = 3 pixels
  // A light with no time left draws nothing, although growing alone would put it at its full
  // radius here.
  light.time = 0;
  EXPECT_EQ(ray_reach(), 0);
}

TEST_F(Lights, infinite_lights_without_a_duration_shine_at_full_radius) {
  // The share of life left would be 0 / 0 here. Without the infinite flag such a light counts as
  // over; with it the share is taken as full, so shrinking has no effect.
  light.time = light.duration = 0;
  EXPECT_EQ(ray_reach(), 0);
  light.flags |= Light::infinite | Light::shrink;
  EXPECT_EQ(ray_reach(), 7);
}

TEST_F(Lights, rays_fade_out_and_carry_the_life_as_alpha) {
  light.time = 0.5f;
  // Half a life arrives as alpha 127, that is 127.5 cut down. Any other alpha writes 1 and fails
  // the brightness checks that follow.
  light.ray_blend = [](Pal8 in, Pal8, int alpha) { return alpha == 127 ? in : Pal8(1); };
  light.draw(canvas, {100, 100});
  EXPECT_EQ(canvas(100, 100), 255);
  // The ray is 7 pixels long, so one step out (6 / 7)² = 36 / 49 remains, raised to 2.2 and scaled
  // to 222: 112 after truncation. The centre is 255, not 222. The last pixel, at 94, rounds down
  // to 0, and 93 is already past the end.
  EXPECT_EQ(canvas(101, 100), int(std::pow(36.0 / 49, 2.2) * 222));
  EXPECT_EQ(canvas(100, 94), int(std::pow(1.0 / 49, 2.2) * 222));
  EXPECT_EQ(canvas(100, 93), 0);
}

TEST_F(Lights, low_quality_draws_rays_only_on_odd_frames_while_lagging) {
  graphic::light_quality = Light_quality::low;
  light.flags = Light::cross_rays;
  light.radius = 500;
  // A radius of 500 would reach far beyond the canvas, so the rays stop at its edge: 200 - 100 =
  // 100 pixels. It is also above the radius of 400 that floods at medium quality, which the next
  // check rules out here.
  EXPECT_EQ(ray_reach(), 100);
  EXPECT_EQ(canvas(50, 50), 0); // no sphere, no flood
  graphic::render_lag = true;
  graphic::frame_count = 2;
  EXPECT_EQ(ray_reach(), 0);
  graphic::frame_count = 3;
  EXPECT_EQ(ray_reach(), 100);
}

TEST_F(Lights, a_radius_of_400_floods_the_frame) {
  light.radius = 400;
  light.time = 0.5f;
  light.flags = 0;
  canvas.fill(3);
  // The position plays no part in a flood. At medium quality the result is white, not the 1 that
  // the blend would have written.
  light.draw(canvas, {-5000, 0});
  EXPECT_THAT(canvas.pixels, testing::Each(Pal8::white));

  graphic::render_lag = true;
  // While lagging, medium quality skips the flood on this even frame, so the background of 3
  // survives.
  graphic::frame_count = 4;
  canvas.fill(3);
  light.draw(canvas, {});
  EXPECT_THAT(canvas.pixels, testing::Each(3));

  // High quality draws in spite of the lag and the even frame, and it goes through the blend: half
  // a life gives 222 * 0.5 = 111, added to the 3 already there.
  graphic::light_quality = Light_quality::high;
  light.blend = [](Pal8 in, Pal8 bg, int) { return Pal8(in + bg); };
  light.draw(canvas, {});
  EXPECT_THAT(canvas.pixels, testing::Each(3 + 111));
}

TEST_F(Lights, medium_quality_inserts_the_nearest_cached_sphere) {
  light.radius = 10;
  light.flags = 0;
  light.draw(canvas, {100, 100});
  EXPECT_FALSE(graphic::light_spheres_pending);
  EXPECT_EQ(marked(canvas), Recti(76, 76, 48, 48)); // entry 7 of side 48, for a sphere of 23.3

  graphic::render_lag = true;
  graphic::frame_count = 8;
  canvas.fill(0);
  light.draw(canvas, {100, 100});
  EXPECT_EQ(marked(canvas).w, 0);
}

TEST_F(Lights, high_quality_renders_a_sphere_of_its_own_size) {
  graphic::light_quality = Light_quality::high;
  light.radius = 10;
  light.flags = 0;
  // The raw brightness is written over a background of 7, so a pixel that still holds 7 beside the
  // sphere was not touched. The sphere covers columns 76 to 122, 47 in all.
  light.blend = [](Pal8 in, Pal8, int) { return in; };
  canvas.fill(7);
  light.draw(canvas, {100, 100});
  EXPECT_EQ(canvas(75, 100), 7);
  EXPECT_NE(canvas(76, 100), 7); // 100 - 23.33, floored
  EXPECT_NE(canvas(122, 100), 7);
  EXPECT_EQ(canvas(123, 100), 7); // side ceil(46.67)
  EXPECT_GE(canvas(99, 99), 170);
  EXPECT_LE(canvas(77, 77), 4); // the corners stay faint
}

TEST_F(Lights, lights_at_no_number_or_far_away_draw_nothing) {
  light.flags = Light::cross_rays | Light::diagonal_rays;
  light.radius = 10;
  // Each position must be rejected before it becomes a pixel index, because converting NaN,
  // infinity or -1e30 to int is undefined.
  for (const Vec pos : {Vec(NAN, 100), Vec(100, NAN), Vec(INFINITY, 5), Vec(-1e30f, 100)}) {
    canvas.fill(0);
    light.draw(canvas, pos);
    EXPECT_EQ(marked(canvas).w, 0) << pos.x << ", " << pos.y;
  }
}

// The rays as their rule draws them, pixel by pixel through Image::set, which skips the pixels
// outside: the cross arms for w < l, the diagonal ones for u < ceil(l / 2).
void reference_rays(Image& dst, Vec pos, real r, std::uint8_t flags, blend_pf bf, int alpha) {
  const double l = std::ceil(r * 1.5 * 2.3333332538604736);
  // Brightness falls with the squared share of the length still ahead, raised to 2.2. Only k = 0
  // reaches 1 and becomes 255; every later pixel is scaled by 222 and truncated.
  const auto shade = [](double k, double length) {
    const double v = std::pow((length - k) / length * ((length - k) / length), 2.200000047683716);
    return v >= 1 ? Pal8(255) : v > 0 ? Pal8(static_cast<int>(v * 222)) : Pal8(0);
  };
  const int px = static_cast<int>(std::floor(pos.x)), py = static_cast<int>(std::floor(pos.y));
  const auto blend_at = [&](int x, int y, Pal8 c) {
    if (dst.contains(x, y))
      dst(x, y) = bf(c, dst(x, y), alpha);
  };
  if (flags & Light::cross_rays)
    for (int w = 0; w < l; ++w) {
      // At w = 0 all four calls hit the centre, so it is blended four times, and four more with
      // the diagonals. For a blend that adds to the background this shows, so the drawing must
      // repeat it too.
      const Pal8 c = shade(w, l);
      blend_at(px + w, py, c), blend_at(px - w, py, c), blend_at(px, py + w, c),
          blend_at(px, py - w, c);
    }
  if (flags & Light::diagonal_rays) {
    const double l2 = std::ceil(l * 0.5);
    for (int u = 0; u < l2; ++u) {
      const Pal8 c = shade(u, l2);
      blend_at(px - u, py - u, c), blend_at(px + u, py - u, c), blend_at(px - u, py + u, c),
          blend_at(px + u, py + u, c);
    }
  }
}

TEST_F(Lights, rays_blend_the_pixels_of_their_rule_clipped_at_every_edge) {
  Random_drawing random(61);
  // Random table contents make a swapped index or a wrong level show up as a wrong pixel, which a
  // regular table could hide.
  random.fill(table_max, pair_table_size);
  random.fill(table_blend_alpha, level_table_size); // a table by level, indexed [bg, in]
  const blend_pf plain = [](Pal8 in, Pal8 bg, int alpha) { return Pal8(in * 3 + bg + alpha); };
  for (const blend_pf bf : {blend_pf{blend_max}, blend_pf{blend_alpha}, plain})
    for (const int kind : {int{Light::cross_rays}, int{Light::diagonal_rays},
                           Light::cross_rays | Light::diagonal_rays}) {
      random.new_run();
      for (int i = 0; i < 40; ++i) {
        const Image picture = random.picture(random.between(1, 90), random.between(1, 70));
        light = {.time = 0.75f,
                 .duration = 1,
                 .blend = bf,
                 .ray_blend = bf,
                 .radius = static_cast<std::uint64_t>(random.between(1, 30)),
                 .flags = static_cast<std::uint8_t>(kind | Light::no_sphere)};
        const Vec pos = random.position(0, 0, picture.w, picture.h);
        Image expected = picture, drawn = picture;
        // Alpha 191 is the life of 0.75 times 255, truncated from 191.25. No flag here scales the
        // radius, so the reference gets it unchanged.
        reference_rays(expected, pos, static_cast<real>(light.radius),
                       static_cast<std::uint8_t>(kind), bf, 191);
        light.draw(drawn, pos);
        ASSERT_EQ(drawn.pixels, expected.pixels) << i << " at " << pos.x << ", " << pos.y;
      }
    }
}

TEST(Light_noise, rows_darken_by_the_steps_of_one_generator) {
  // The table returns the amount itself instead of darkening, so the image ends up holding the
  // noise amounts.
  fill_pair_table(table_sub_safe, [](int amount, int) { return amount; });
  set_light_noise_state(1);
  Image rows(3, 50, 222);
  noise_light(rows);
  EXPECT_THAT(rows_of(rows)[0], testing::Each(0)); // state 857
  std::uint32_t state = 1;
  for (int y = 0; y < rows.h; ++y) {
    // The product can exceed 32 bits and wraps before the remainder is taken, so the state must
    // stay a 32-bit unsigned type. From 1 the first step is 10'650'132 % 32'767 = 857, whose
    // amount of 0.98 truncates to 0.
    state = (state * 8'253'729u + 2'396'403u) % 32'767u;
    EXPECT_EQ(rows(0, y), int(static_cast<real>(state) * 3.0518509e-5f * 0.17f * 222)) << y;
  }
}

TEST(Light_noise, threads_draw_each_step_exactly_once) {
  fill_pair_table(table_sub_safe, [](int amount, int) { return amount; });
  const auto steps_drawn = [] {
    set_light_noise_state(1);
    // Images one pixel wide give one value per row, 64 * 200 = 12'800 steps in all.
    std::vector<Image> images(64, Image(1, 200));
#pragma omp parallel for schedule(dynamic, 1)
    for (int i = 0; i < 64; ++i)
      noise_light(images[i]);
    std::vector<int> steps;
    for (cr<Image> image : images)
      steps.insert(steps.end(), image.begin(), image.end());
    // Which image gets which step depends on the scheduling, so only the sorted amounts can be
    // compared.
    std::ranges::sort(steps);
    return steps;
  };
  EXPECT_EQ(on_threads(8, steps_drawn), on_threads(1, steps_drawn));
}

TEST(Value_noise, mixes_five_octaves_of_lattice_values) {
  Image image(64, 32);
  value_noise(image, {}, 4, 2, 1, 1);
  // At the origin every octave sits on lattice point (0, 0): (4534 / 5000 - 1) each.
  EXPECT_EQ(image(0, 0), 59);
  value_noise(image, {3, 7}, 4, 2, 0, 1);
  // An amplitude of 0 leaves a sum of 0, the middle of the range: 222 / 2 = 111.
  EXPECT_THAT(image.pixels, testing::Each(111));
  value_noise(image, {1e30f, -1e30f}, 4, 2, 1, 1); // far lattice lines wrap
  EXPECT_THAT(image.pixels, testing::Each(testing::Le(255)));
  value_noise(image, {NAN, 0}, 4, 2, 1, 1); // no number, no brightness
  EXPECT_THAT(image.pixels, testing::Each(0));
  // A scale of 0 divides every coordinate by zero, and the result is black like that of a NaN
  // offset.
  value_noise(image, {}, 4, 2, 1, 0);
  EXPECT_THAT(image.pixels, testing::Each(0));
}

TEST(Value_noise, same_picture_on_one_and_on_eight_threads) {
  const auto run = [] {
    Image image(120, 70);
    value_noise(image, {12.5f, -3}, 3, 1.9f, 0.4f, 2);
    return rows_of(image);
  };
  EXPECT_EQ(on_threads(1, run), on_threads(8, run));
}

// Every pixel on its own, the way the noise is defined.
Image reference_value_noise(int w, int h, Vec offset, real freq, real freq_mul, real amp,
                            real scale) {
  // Clamping to ±2^62 keeps the conversion to 64 bits defined; the cast to 32 bits then keeps the
  // low bits, so far lines wrap.
  const auto line = [](real v) {
    return std::isnan(v) ? 0u
                         : static_cast<std::uint32_t>(
                               static_cast<std::int64_t>(std::clamp(v, -0x1p62f, 0x1p62f)));
  };
  const auto value = [amp](std::uint32_t key) {
    const auto k = static_cast<std::int32_t>(key + 124'534u);
    // The remainder is taken before abs, so abs never sees the smallest int. Values run from -1 to
    // 0.9998, times amp.
    return (static_cast<real>(std::abs(k % 10'000)) / 5000 - 1) * amp;
  };
  const auto ease = [](real t) { return (1 - std::cos(t * std::numbers::pi_v<real>)) / 2; };
  std::vector<real> frequencies;
  // Frequencies count lattice cells along the shorter side: 3 on 512 × 384 is 3 / 384 per pixel.
  // Each octave multiplies the frequency but keeps the same amplitude.
  for (int k = 0; k < 5; ++k, freq *= freq_mul)
    frequencies.push_back(freq / static_cast<real>(std::min(w, h)));
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      real sum = 0;
      for (const real f : frequencies) {
        const real u = (static_cast<real>(x) / scale + offset.x) * f;
        const real v = (static_cast<real>(y) / scale + offset.y) * f;
        const real fx = std::floor(u), fy = std::floor(v);
        // Unsigned products wrap, so the next lattice line is one more addition of the same
        // factor, even at the wrap.
        const std::uint32_t a = line(fx) * 125'245u, b = line(fy) * 142'124u;
        const real cx = ease(u - fx), cy = ease(v - fy);
        const real top = value(a ^ b) * (1 - cx) + value((a + 125'245u) ^ b) * cx;
        const real bottom =
            value(a ^ (b + 142'124u)) * (1 - cx) + value((a + 125'245u) ^ (b + 142'124u)) * cx;
        sum += top * (1 - cy) + bottom * cy;
      }
      image(x, y) = Pal8::from_real((sum + 1) * 0.5f);
    }
  return image;
}

TEST(Value_noise, gives_the_pixels_of_the_plain_definition) {
  struct Case {
    int w, h;
    Vec offset;
    real freq, freq_mul, amp, scale;
  };
  // The cases cover wide and tall images, negative and huge offsets, and a scale that is
  // fractional or negative. Pixels must match exactly, so the order of the float operations
  // matters.
  const Case cases[]{
      {512, 384, {200, 150}, 3, 3, 0.333f, 1}, // the perlin background at frame 600
      {97, 61, {-13.25f, 7.5f}, 4, 2, 0.8f, 0.7f},
      {40, 300, {1e7f, -1e7f}, 2, 4, 0.3f, 2},
      {33, 17, {0, 0}, 5, 1.5f, 1, -3},
  };
  for (cr<Case> c : cases) {
    const Image expected =
        reference_value_noise(c.w, c.h, c.offset, c.freq, c.freq_mul, c.amp, c.scale);
    for (const int threads : {1, 8}) {
      const auto drawn = on_threads(threads, [&] {
        Image image(c.w, c.h);
        value_noise(image, c.offset, c.freq, c.freq_mul, c.amp, c.scale);
        return image.pixels;
      });
      EXPECT_EQ(drawn, expected.pixels) << c.w << ' ' << threads;
    }
  }
}

} // namespace
