#include "engine/graphic/util/blur.hpp"

#include <immintrin.h>

#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/simd.hpp"
#include "engine/graphic/util/threads.hpp"
#include "engine/timing.hpp"

namespace {

constexpr int box_radius = 5;
constexpr int box_side = 2 * box_radius + 1;

// Each full window summed on its own, which vectorises; the sums are those of a running sum.
__attribute__((target_clones("avx2", "default"))) void full_windows(
    std::uint8_t* __restrict out, const std::uint8_t* __restrict in, int w) {
  for (int x = box_radius; x < w - box_radius; ++x) {
    int sum = 0;
    for (int i = -box_radius; i <= box_radius; ++i)
      sum += in[x + i];
    out[x] = static_cast<std::uint8_t>(sum / box_side);
  }
}

void box_blur_row(Pal8* out, const Pal8* in, int w) {
  if (w < box_side) {
    for (int x = 0; x < w; ++x) {
      const int from = std::max(x - box_radius, 0), to = std::min(x + box_radius, w - 1);
      int sum = 0;
      for (int i = from; i <= to; ++i)
        sum += in[i];
      out[x] = sum / (to - from + 1);
    }
    return;
  }
  full_windows(reinterpret_cast<std::uint8_t*>(out), reinterpret_cast<const std::uint8_t*>(in), w);
  std::fill_n(out, box_radius, out[box_radius]);
  std::fill_n(out + w - box_radius, box_radius, out[w - box_radius - 1]);
}

constexpr int disc_radius = 5;
constexpr int disc_side = 2 * disc_radius + 1;

struct Disc_tap {
  int dx, dy;
  real weight;
};

// The taps with a weight, row by row; the weights are centred half a pixel down and right.
const std::vector<Disc_tap>& disc_taps() {
  static const std::vector<Disc_tap> taps = [] {
    constexpr real mid = disc_side * 0.5f;
    real weights[disc_side][disc_side];
    real sum = 0;
    for (int r = 0; r < disc_side; ++r)
      for (int c = 0; c < disc_side; ++c) {
        const real d = std::sqrt((mid - r) * (mid - r) + (mid - c) * (mid - c));
        sum += weights[r][c] = 1 - std::min(1.f, std::max(0.f, d / mid));
      }
    std::vector<Disc_tap> taps;
    for (int r = 0; r < disc_side; ++r)
      for (int c = 0; c < disc_side; ++c)
        if (sum != 0 && weights[r][c] != 0)
          taps.push_back({c - disc_radius, r - disc_radius, weights[r][c] / sum});
    return taps;
  }();
  return taps;
}

// What a pixel adds to the disc: its brightness, a third of it for red.
constexpr std::array<real, 256> disc_values = [] {
  std::array<real, 256> values{};
  for (int i = 0; i < 256; ++i)
    values[i] = Pal8(i).is_red() ? Pal8(i).to_real() / 3 : Pal8(i).to_real();
  return values;
}();

// One row of the padded values: the row `y` of src with disc_radius mirrored pixels each side
// (and mirrored rows above and below the picture).
void padded_row(real* out, cr<Image> src, int y) {
  const int w = src.w;
  if (y < 0 || y >= src.h) {
    for (int x = 0; x < w + 2 * disc_radius; ++x)
      out[x] = disc_values[src.get(x - disc_radius, y, Image_get_mode::mirror)];
    return;
  }
  for (int x = 0; x < disc_radius; ++x) {
    out[x] = disc_values[src.get(x - disc_radius, y, Image_get_mode::mirror)];
    out[w + disc_radius + x] = disc_values[src.get(w + x, y, Image_get_mode::mirror)];
  }
  const Pal8* row = src.row(y);
  for (int x = 0; x < w; ++x)
    out[disc_radius + x] = disc_values[row[x]];
}

// The weighted sum of the taps around centre[x], in tap order.
real disc_sum(const real* centre, cr<std::vector<Disc_tap>> taps, const int* offsets) {
  real sum = 0;
  for (std::size_t i = 0; i < taps.size(); ++i)
    sum += taps[i].weight * centre[offsets[i]];
  return sum;
}

// Sums of eight neighbouring pixels per vector, in tap order like disc_sum, `blocks` vectors at a
// time so that the additions do not wait for each other.
template <int blocks>
RYX_AVX2 void disc_sums(real* sums, const real* centre, cr<std::vector<Disc_tap>> taps,
                        const int* offsets) {
  __m256 acc[blocks];
  for (__m256& a : acc)
    a = _mm256_setzero_ps();
  for (std::size_t i = 0; i < taps.size(); ++i) {
    const __m256 weight = _mm256_set1_ps(taps[i].weight);
    const real* in = centre + offsets[i];
    for (int b = 0; b < blocks; ++b)
      acc[b] = _mm256_add_ps(acc[b], _mm256_mul_ps(weight, _mm256_loadu_ps(in + 8 * b)));
  }
  for (int b = 0; b < blocks; ++b)
    _mm256_storeu_ps(sums + 8 * b, acc[b]);
}

// Enough vectors at a time to hide the latency of the additions, few enough to keep them in registers.
constexpr int wide_blocks = 8;

RYX_AVX2 void disc_row_avx2(Pal8* out, int w, const real* centre, cr<std::vector<Disc_tap>> taps,
                            const int* offsets) {
  constexpr int wide = 8 * wide_blocks;
  real sums[wide];
  int x = 0;
  for (; x + wide <= w; x += wide) {
    disc_sums<wide_blocks>(sums, centre + x, taps, offsets);
    for (int i = 0; i < wide; ++i)
      out[x + i] = Pal8::from_real(sums[i]);
  }
  for (; x + 8 <= w; x += 8) {
    disc_sums<1>(sums, centre + x, taps, offsets);
    for (int i = 0; i < 8; ++i)
      out[x + i] = Pal8::from_real(sums[i]);
  }
  for (; x < w; ++x)
    out[x] = Pal8::from_real(disc_sum(centre + x, taps, offsets));
}

void disc_row(Pal8* out, int w, const real* centre, cr<std::vector<Disc_tap>> taps,
              const int* offsets) {
  if (graphic::avx2_loops) {
    disc_row_avx2(out, w, centre, taps, offsets);
    return;
  }
  for (int x = 0; x < w; ++x)
    out[x] = Pal8::from_real(disc_sum(centre + x, taps, offsets));
}

} // namespace

void box_blur_h(Image& dst, cr<Image> src) {
  if (src.empty())
    return;
  dst.init(src.w, src.h);
  const int w = src.w, h = src.h;
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y)
    box_blur_row(dst.row(y), src.row(y), w);
}

void blur_grey(Image& dst, cr<Image> src) {
  thread_local Image grey;
  red_to_grey_body(grey, src);
  box_blur_h(dst, grey);
}

void blur_disc(Image& dst, cr<Image> src) {
  if (src.empty())
    return;
  dst.init(src.w, src.h);
  const std::vector<Disc_tap>& taps = disc_taps();
  const int w = src.w, h = src.h;
  // The values of src with a mirrored border wide enough for every tap.
  const int padded_w = w + 2 * disc_radius, padded_h = h + 2 * disc_radius;
  thread_local std::vector<real> buffer; // the workers share the calling thread's
  std::vector<real>& padded = buffer;
  padded.resize(std::size_t{1} * padded_w * padded_h);
  std::array<int, disc_side * disc_side> offsets{}; // of each tap in the padded values
  for (std::size_t i = 0; i < taps.size(); ++i)
    offsets[i] = taps[i].dy * padded_w + taps[i].dx;

#pragma omp parallel num_threads(graphic::pass_threads())
  {
#pragma omp for schedule(static)
    for (int y = 0; y < padded_h; ++y)
      padded_row(&padded[std::size_t{1} * y * padded_w], src, y - disc_radius);
      // Row by row: every pixel sums its taps in order.
#pragma omp for schedule(static)
    for (int y = 0; y < h; ++y) {
      const real* centre = &padded[std::size_t{1} * (y + disc_radius) * padded_w + disc_radius];
      disc_row(dst.row(y), w, centre, taps, offsets.data());
    }
  }
}

void apply_blur(Image& dst, cr<Image> src) {
  using enum Blur_mode;
  const Blur_mode mode = graphic::blur_mode;
  if (mode == low || (mode != high && graphic::render_lag))
    blur_grey(dst, src);
  else
    blur_disc(dst, src);
}
