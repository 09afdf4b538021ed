// The per-frame drawing operations on a full canvas, each beside a plain copy of the canvas:
// the counter "x_memcpy" says how many canvas copies one call costs.
#include <benchmark/benchmark.h>
#include <omp.h>

#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/resize.hpp"
#include "engine/graphic/util/rotation.hpp"
#include "engine/graphic/util/value-noise.hpp"
#include "engine/graphic/util/zoom.hpp"
#include "support/canvas-copy.hpp"

namespace {

using bench::canvas_h;
using bench::canvas_w;
using bench::measure;
using bench::test_canvas;

void insert_blend_max(benchmark::State& state) {
  const Image src = test_canvas();
  Image dst = test_canvas();
  // dst is not reset between iterations, so every call after the first blends onto the result of
  // the one before.
  measure(state, [&] { insert(dst, src, {}, blend_max); });
}
BENCHMARK(insert_blend_max);

void insert_sprite_blend_add(benchmark::State& state) {
  // The mask is opaque everywhere, so no part of the canvas is left out by transparency.
  const Sprite src(test_canvas(), Image(canvas_w, canvas_h, Sprite::opaque));
  Image dst = test_canvas();
  measure(state, [&] { insert(dst, src, {}, blend_add); });
}
BENCHMARK(insert_sprite_blend_add);

void blend_table_body_threads(benchmark::State& state) {
  const Image src = test_canvas();
  Image dst = test_canvas();
  // The thread count set below outlives this function, so the old one is kept and put back;
  // otherwise benchmarks that run later would inherit 1 or 8 threads.
  const int old_threads = omp_get_max_threads();
  omp_set_num_threads(static_cast<int>(state.range(0)));
  measure(state, [&] { blend_table_body(dst, src, table_max); });
  omp_set_num_threads(old_threads);
}
BENCHMARK(blend_table_body_threads)->ArgName("threads")->Arg(1)->Arg(8);

// The parameter hides the function's own name, so the call inside goes to the blur named in the
// capture, not back to this function.
void blur(benchmark::State& state, void (*blur)(Image&, cr<Image>)) {
  const Image src = test_canvas();
  Image dst(canvas_w, canvas_h);
  measure(state, [&] { blur(dst, src); });
}
BENCHMARK_CAPTURE(blur, grey, blur_grey);
BENCHMARK_CAPTURE(blur, disc, blur_disc);
BENCHMARK_CAPTURE(blur, apply_blur, apply_blur);

void dither_x4_canvas(benchmark::State& state) {
  Image canvas = test_canvas();
  // The dither works in place on a canvas that is not restored: from the second iteration on, its
  // input is its own earlier output.
  measure(state, [&] { dither_x4(canvas, true); });
}
BENCHMARK(dither_x4_canvas);

void resize_bilinear_canvas(benchmark::State& state) {
  const Image src = test_canvas();
  // The two argument sets cover both directions: 384×288 shrinks the canvas to three quarters,
  // 1024×768 doubles it.
  const auto w = static_cast<uint>(state.range(0)), h = static_cast<uint>(state.range(1));
  measure(state, [&] { benchmark::DoNotOptimize(resize_bilinear(src, w, h)); });
}
BENCHMARK(resize_bilinear_canvas)->Args({384, 288})->Args({1024, 768});

void rotate_sprite_64_directions(benchmark::State& state) {
  Image picture(64, 64);
  value_noise(picture, {}, 3, 2, 0.6f, 1);
  Image mask(64, 64, Sprite::opaque);
  // Cuts a disc of radius 30 around (32, 32): at (2, 32) the squared distance is 900, not above
  // the limit, so it stays opaque; at (1, 32) it is 961 and turns transparent.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if ((x - 32) * (x - 32) + (y - 32) * (y - 32) > 30 * 30)
        mask(x, y) = Sprite::transparent;
  const Sprite src(std::move(picture), std::move(mask));
  // An even turn in steps of 5.625 degrees, from 0 up to 354.375, so the full circle is not drawn
  // twice.
  std::vector<real> degrees(64);
  for (int direction = 0; direction < 64; ++direction)
    degrees[direction] = static_cast<real>(direction) * 360 / 64;
  measure(state, [&] {
    // Built anew in each iteration, so every call starts from the same offsets; the cost of
    // building them is part of the measured time.
    std::vector<Vec> offsets(64, Vec(-32, -32));
    benchmark::DoNotOptimize(rotate_sprite_directions(src, degrees, offsets));
  });
}
BENCHMARK(rotate_sprite_64_directions)->Unit(benchmark::kMillisecond);

void value_noise_canvas(benchmark::State& state) {
  Image canvas(canvas_w, canvas_h);
  measure(state, [&] { value_noise(canvas, {3, 5}, 4, 2, 0.6f, 1); });
}
BENCHMARK(value_noise_canvas);

// Each zoom enlarges a picture to the canvas size.
void zoom_to_canvas(benchmark::State& state, void (*zoom)(Image&), int factor) {
  // The factor has to divide both canvas sides or the enlarged picture misses the canvas size; for
  // 8 the start is 64×48.
  const Image small(canvas_w / factor, canvas_h / factor, 100);
  Image canvas;
  measure(state, [&] {
    // The zoom replaces the picture in place, so it must be set back each time or it would keep
    // growing. This small copy is timed along with the zoom.
    canvas = small;
    zoom(canvas);
  });
}
BENCHMARK_CAPTURE(zoom_to_canvas, x2, zoom_x2, 2);
BENCHMARK_CAPTURE(zoom_to_canvas, x4, zoom_x4, 4);
BENCHMARK_CAPTURE(zoom_to_canvas, x8, zoom_x8, 8);

// The quality is put back afterwards: the patterns measured later draw lights at the default.
void light_draw(benchmark::State& state) {
  const Light_quality default_quality = graphic::light_quality;
  graphic::light_quality = static_cast<Light_quality>(state.range(0));
  // Done before measuring, so that the one-time preparation does not count towards the first
  // quality measured.
  if (graphic::light_spheres_pending)
    init_light_spheres();
  const Light light{.time = 0.8f,
                    .duration = 1,
                    .blend = blend_max,
                    .ray_blend = blend_alpha,
                    .radius = 30,
                    .flags = Light::cross_rays | Light::diagonal_rays};
  Image canvas = test_canvas();
  // The light sits at the centre of the canvas, and its fixed time makes each iteration draw the
  // same moment.
  measure(state, [&] { light.draw(canvas, {256, 192}); });
  graphic::light_quality = default_quality;
}
BENCHMARK(light_draw)->ArgName("quality")->DenseRange(0, 3);

} // namespace
