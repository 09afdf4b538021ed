// The effects of the effect list on a full canvas, beside a plain copy of the canvas: the counter
// "x_memcpy" says how many canvas copies one frame of the effect costs.
#include <benchmark/benchmark.h>

#include "devkit/stopwatch.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/util/resize.hpp"
#include "support/canvas-copy.hpp"

namespace {

// Every frame starts from the same picture, as in the game, where the scene redraws the canvas;
// the copies that restore it are timed on their own afterwards and taken off.
void effect(benchmark::State& state, cr<Str> id, cr<std::map<Str, Str>> settings = {}) {
  const Unique<epge::Base> effect = make_epge(id);
  for (cr<Shared<epge::Param>> param : effect->params())
    if (const auto setting = settings.find(param->name); setting != settings.end())
      param->set_value(setting->second);
  const Image picture = bench::test_canvas();
  Image canvas = picture;
  const double with_restore = bench::time_of(state, [&] {
    copy_pixels(canvas, picture);
    effect->update(1.0 / 60);
    effect->apply(canvas);
  });
  const Stopwatch watch;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
    copy_pixels(canvas, picture);
    benchmark::ClobberMemory();
  }
  const double restore = watch.seconds() / static_cast<double>(state.iterations());
  state.counters["x_memcpy"] = (with_restore - restore) / bench::seconds_per_copy();
}
BENCHMARK_CAPTURE(effect, color_rotation, "color_rotation");
BENCHMARK_CAPTURE(effect, epilepsy, "epilepsy");
BENCHMARK_CAPTURE(effect, inversion, "inversion");
BENCHMARK_CAPTURE(effect, scanline, "scanline");
BENCHMARK_CAPTURE(effect, pixels_per_frame, "pixels per frame");
BENCHMARK_CAPTURE(effect, mirror, "mirror");
BENCHMARK_CAPTURE(effect, stretch, "stretch");
BENCHMARK_CAPTURE(effect, noise, "noise");
BENCHMARK_CAPTURE(effect, shaker, "shaker");
BENCHMARK_CAPTURE(effect, fading, "fading");
BENCHMARK_CAPTURE(effect, interlacer, "interlacer");
BENCHMARK_CAPTURE(effect, display_3d, "3D display");
BENCHMARK_CAPTURE(effect, crazy_blur, "crazy blur");
BENCHMARK_CAPTURE(effect, fast_dither, "fast_dither");
BENCHMARK_CAPTURE(effect, resize, "resize");
BENCHMARK_CAPTURE(effect, pixelate, "pixelate");
BENCHMARK_CAPTURE(effect, fast_hblur, "fast_hblur");
BENCHMARK_CAPTURE(effect, fast_hblur_mode_3, "fast_hblur", {{"mode", "3"}});
BENCHMARK_CAPTURE(effect, shuffler, "shuffler");
BENCHMARK_CAPTURE(effect, flashes, "flashes");
BENCHMARK_CAPTURE(effect, glow, "glow");

// The yardstick of the resize effect: a plain bilinear resize of the canvas to its own size.
void resize_bilinear_canvas_size(benchmark::State& state) {
  const Image picture = bench::test_canvas();
  bench::measure(state, [&] {
    benchmark::DoNotOptimize(resize_bilinear(picture, bench::canvas_w, bench::canvas_h));
  });
}
BENCHMARK(resize_bilinear_canvas_size);

} // namespace
