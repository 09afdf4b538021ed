#include "canvas-copy.hpp"

#include <cstring>
#include <limits>

#include "engine/graphic/util/value-noise.hpp"

namespace bench {
namespace {

// Two canvas-sized buffers on cache-line boundaries: the copy between them is the floor. (Copies
// between buffers a few bytes off a page apart can run many times slower.)
struct Copy_buffers {
  static constexpr std::align_val_t alignment{64};
  static constexpr std::size_t size = std::size_t{canvas_w} * canvas_h;
  Unique<std::uint8_t[]> src{new (alignment) std::uint8_t[size]{}};
  Unique<std::uint8_t[]> dst{new (alignment) std::uint8_t[size]{}};

  void copy() { std::memcpy(dst.get(), src.get(), size); }
};

double copy_seconds = 0;

void memcpy_canvas(benchmark::State& state) {
  Copy_buffers buffers;
  copy_seconds = time_of(state, [&] { buffers.copy(); });
  state.counters["x_memcpy"] = 1;
}
BENCHMARK(memcpy_canvas);

} // namespace

// The fastest of several batches: a copy disturbed by another process must not move every ratio.
double seconds_per_copy() {
  if (copy_seconds == 0) {
    Copy_buffers buffers;
    constexpr int batches = 20, copies = 1'000;
    double fastest = std::numeric_limits<double>::max();
    for (int batch = 0; batch < batches; ++batch) {
      const Stopwatch watch;
      for (int i = 0; i < copies; ++i) {
        buffers.copy();
        benchmark::ClobberMemory();
      }
      fastest = std::min(fastest, watch.seconds() / copies);
    }
    copy_seconds = fastest;
  }
  return copy_seconds;
}

Image test_canvas() {
  Image canvas(canvas_w, canvas_h);
  value_noise(canvas, {3, 5}, 4, 2, 0.6f, 1);
  return canvas;
}

} // namespace bench
