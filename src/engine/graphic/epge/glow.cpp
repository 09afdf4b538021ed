// Glow: spreads the light of bright pixels over their surroundings with a round kernel; a pixel
// takes the brighter of itself and its neighbourhood's weighted brightness.
#include <cmath>

#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/util/simd.hpp"
#include "engine/graphic/util/threads.hpp"

namespace epge {

class Glow : public Base {
public:
  Glow() : _impl(std::make_unique<Impl>()) {}

  Str name() const override { return "glow"; }
  utf32 localized_name() const override { return effect_text("glow", "name"); }
  utf32 localized_desc() const override { return effect_text("glow", "desc"); }

  // A size below 1, or one whose kernel cannot be had (only from the file), leaves the frame.
  void apply(Image& frame) override {
    if (frame.empty() || !build_kernel())
      return;
    Impl& state = *_impl;
    const int n = frame.size;
    state.brightness.resize(n);
    state.red.resize(n);
    const Pal8* pixels = frame.data();
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
    for (int i = 0; i < n; ++i) {
      state.brightness[i] = pal8_brightness[pixels[i]];
      state.red[i] = pixels[i].is_red();
    }
    glow_rows(frame);
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_int>("size", U"size", U"glow size", &_impl->size, 50, 3, 1, 2),
            std::make_shared<Param_double>("lightness", U"lightness", U"brightness of glow",
                                           &_impl->lightness, 4.0, 0.1, 0.1, 1.0)};
  }

private:
  // Kernels beyond this many cells (a side of 4096) are not made.
  static constexpr std::int64_t most_kernel_cells = std::int64_t{1} << 24;

  struct Impl {
    int size = 7; // the side of the square kernel
    double lightness = 1.5;
    int kernel_side = 0; // the side the kernel was built for
    std::vector<real> kernel;
    real kernel_sum = 0;
    // The frame as it was when the application began, as brightness and as red or not.
    std::vector<real> brightness;
    Bytes red;
  };
  Unique<Impl> _impl;

  // Rebuilds the kernel when the size changed; false when there is none to use.
  bool build_kernel() {
    Impl& state = *_impl;
    const std::int64_t side = state.size;
    if (side < 1 || side * side > most_kernel_cells)
      return false;
    if (side == state.kernel_side)
      return true;
    state.kernel_side = state.size;
    state.kernel_sum = 0;
    state.kernel.resize(side * side);
    const real r = static_cast<real>(state.size) * 0.5f;
    for (int i = 0; i < state.size; ++i)
      for (int j = 0; j < state.size; ++j) {
        const real dx = static_cast<real>(j) - (r - 0.5f), dy = static_cast<real>(i) - (r - 0.5f);
        const real w = std::max(0.f, 1 - std::sqrt(dx * dx + dy * dy) / r);
        state.kernel[i * state.size + j] = w;
        state.kernel_sum += w;
      }
    return true;
  }

  // A coordinate of the window folded into 0 .. side − 1: −1 gives 1, side gives side − 1.
  static int folded(int at, int side) {
    if (at < 0)
      return -(at % side);
    return at < side ? at : side - at % side - 1;
  }

  void glow_rows(Image& frame);
};

namespace {

// sums[x] = float(sums[x] + weight × cells[x]), the product and the sum in double; with AVX2
// four pixels at a time (no fused multiply-add, so the same numbers).
[[gnu::always_inline]] inline void add_cells_of(real* __restrict sums, const real* __restrict cells,
                                                double weight, int count) {
  for (int x = 0; x < count; ++x)
    sums[x] = static_cast<real>(sums[x] + weight * cells[x]);
}

void add_cells_plain(real* sums, const real* cells, double weight, int count) {
  add_cells_of(sums, cells, weight, count);
}

RYX_AVX2 void add_cells_avx2(real* sums, const real* cells, double weight, int count) {
  add_cells_of(sums, cells, weight, count);
}

void add_cells(real* sums, const real* cells, double weight, int count) {
  if (graphic::avx2_loops)
    add_cells_avx2(sums, cells, weight, count);
  else
    add_cells_plain(sums, cells, weight, count);
}

} // namespace

// Row by row; within a row every pixel adds the window's cells in the same order (rows of the
// kernel from the top, each from the left), all pixels side by side.
void Glow::glow_rows(Image& frame) {
  Impl& state = *_impl;
  const int w = frame.w, h = frame.h, size = state.size, half = size / 2;
  const double lightness = state.lightness;
  const real* kernel = state.kernel.data();
  const real kernel_sum = state.kernel_sum;
  const std::uint8_t* max = table_max.data();
  const real* brightness = state.brightness.data();
  const std::uint8_t* red = state.red.data();
#pragma omp parallel num_threads(graphic::pass_threads())
  {
    // One row of the frame folded at the edges, as brightness and as red or not, and the sums
    // and red flags of the row being drawn.
    std::vector<real> line(w + size), sums(w);
    std::vector<std::uint8_t> line_red(w + size), reds(w);
#pragma omp for schedule(static)
    for (int y = 0; y < h; ++y) {
      std::fill(sums.begin(), sums.end(), real{0});
      std::copy_n(red + std::size_t{1} * y * w, w, reds.begin());
      for (int ky = 0; ky < size; ++ky) {
        // The row itself in the middle, its folds before and after.
        const std::size_t row = std::size_t{1} * folded(y - half + ky, h) * w;
        const int inside_from = std::min(half, w + size - 1);
        const int inside_to = std::min(half + w, w + size - 1);
        std::copy_n(brightness + row, inside_to - inside_from, line.data() + inside_from);
        std::copy_n(red + row, inside_to - inside_from, line_red.data() + inside_from);
        const auto fold_at = [&](int t) {
          const std::size_t at = row + folded(t - half, w);
          line[t] = brightness[at];
          line_red[t] = red[at];
        };
        for (int t = 0; t < inside_from; ++t)
          fold_at(t);
        for (int t = inside_to; t < w + size - 1; ++t)
          fold_at(t);
        for (int kx = 0; kx < size; ++kx) {
          // A cell of weight 0 adds exactly 0; its red still counts.
          if (const real cell = kernel[ky * size + kx]; cell != 0)
            add_cells(sums.data(), line.data() + kx, static_cast<double>(cell) * lightness, w);
          const std::uint8_t* cell_reds = line_red.data() + kx;
          for (int x = 0; x < w; ++x)
            reds[x] |= cell_reds[x];
        }
      }
      Pal8* out = frame.row(y);
      for (int x = 0; x < w; ++x) {
        const real v = sums[x] / kernel_sum;
        const Pal8 g = pal8_from_brightness(v, reds[x] ? Pal8::red_start : Pal8::black);
        out[x] = max[g << 8 | out[x]];
      }
    }
  }
}

namespace {

[[maybe_unused]] const bool registered = (add_epge<Glow>(), true);

} // namespace

} // namespace epge
