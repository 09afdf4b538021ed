// The main menu's frame over a background that only copies a picture into the frame, with the
// quality blur: "x_blur" compares it with one quality blur of the whole canvas measured in the
// same run, "pixel_allocs" counts the pixel buffers a frame allocates once the first is drawn.
#include <benchmark/benchmark.h>

#include "devkit/stopwatch.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/locale.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "game/scene/scene-main-menu.hpp"
#include "game/util/game-settings.hpp"
#include "support/canvas-copy.hpp"
#include "support/pixel-allocations.hpp"

namespace {

const Str fixture_pattern = "bench: copied picture";

struct Copied_picture : bgp::Bgp {
  Image picture = bench::test_canvas();
  void draw(Image& dst) override { copy_pixels(dst, picture); }
};

// Seconds of one quality blur of the whole canvas.
double canvas_blur_seconds() {
  const Image src = bench::test_canvas();
  Image dst;
  apply_blur(dst, src);
  constexpr int blurs = 50;
  const Stopwatch stopwatch;
  for (int i = 0; i < blurs; ++i) {
    apply_blur(dst, src);
    benchmark::ClobberMemory();
  }
  return stopwatch.seconds() / blurs;
}

void main_menu_draw(benchmark::State& state) {
  if (!graphic::font)
    load_fonts();
  load_locale(ryx::default_locale_path);
  graphic::canvas = std::make_unique<Image>(bench::canvas_w, bench::canvas_h, Pal8(0));
  graphic::blur_mode = Blur_mode::high;
  bgp::registrate(fixture_pattern, [] { return std::make_shared<Copied_picture>(); });
  ryx::menu_bgp = fixture_pattern;

  Scene_main_menu menu;
  Image& frame = *graphic::canvas;
  menu.draw(frame);
  const std::uint64_t allocations_before = bench::aligned_allocations();
  const double seconds = bench::measure(state, [&] { menu.draw(frame); });
  state.counters["pixel_allocs"] =
      static_cast<double>(bench::aligned_allocations() - allocations_before) /
      static_cast<double>(state.iterations());
  state.counters["x_blur"] = seconds / canvas_blur_seconds();
  bgp::get_registry().erase(fixture_pattern);
  graphic::canvas.reset();
}
BENCHMARK(main_menu_draw);

} // namespace
