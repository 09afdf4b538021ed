// Every registered background pattern drawing consecutive frames of a 512×384 canvas, one frame
// per iteration; the counter "x_memcpy" says how many canvas copies a frame costs.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/graphic/font/font-list.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "support/canvas-copy.hpp"
#include "support/late-registration.hpp"

namespace {

void draw_frames(benchmark::State& state, cr<Str> name) {
  const Shared<bgp::Bgp> pattern = bgp::make(name);
  Image frame(bench::canvas_w, bench::canvas_h, Pal8(0));
  bench::measure(state, [&] {
    pattern->update(1.0 / 60);
    pattern->draw(frame);
  });
}

[[maybe_unused]] const bool registered = bench::register_later([] {
  load_fonts();
  Strs names = bgp::get_list();
  std::ranges::sort(names);
  for (cr<Str> name : names)
    benchmark::RegisterBenchmark(("bgp/" + name).c_str(), draw_frames, name);
});

} // namespace
