#include "engine/graphic/util/blur.hpp"

#include <immintrin.h>

#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/simd.hpp"
#include "engine/graphic/util/table-run.hpp"
#include "engine/graphic/util/threads.hpp"
#include "engine/timing.hpp"

namespace {

constexpr int box_radius = 5;
constexpr int box_side = 2 * box_radius + 1;

// Each full window from `from` on summed on its own, which vectorises; the sums are those of a
// running sum.
__attribute__((target_clones("avx2", "default"))) void full_windows_from(
    std::uint8_t* __restrict out, const std::uint8_t* __restrict in, int from, int w) {
  for (int x = from; x < w - box_radius; ++x) {
    int sum = 0;
    for (int i = -box_radius; i <= box_radius; ++i)
      sum += in[x + i];
    out[x] = static_cast<std::uint8_t>(sum / box_side);
  }
}

// The full windows of 16 pixels at a time, summed in 16-bit lanes; gives where the rest start.
// floor(sum · 5958 / 65536) is sum / 11 for every sum up to 11 · 255.
RYX_AVX2 int full_windows_avx2(std::uint8_t* out, const std::uint8_t* in, int w) {
  static_assert(box_side == 11);
  const __m256i eleventh = _mm256_set1_epi16(5958);
  int x = box_radius;
  for (; x + 16 <= w - box_radius; x += 16) {
    __m256i sum = _mm256_setzero_si256();
    for (int i = -box_radius; i <= box_radius; ++i)
      sum = _mm256_add_epi16(
          sum, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + i))));
    const __m256i mean = _mm256_mulhi_epu16(sum, eleventh);
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(out + x),
        _mm_packus_epi16(_mm256_castsi256_si128(mean), _mm256_extracti128_si256(mean, 1)));
  }
  return x;
}

void full_windows(std::uint8_t* out, const std::uint8_t* in, int w) {
  const int from = graphic::avx2_loops ? full_windows_avx2(out, in, w) : box_radius;
  full_windows_from(out, in, from, w);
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

// box_blur_h of the rows of src each first turned through `map`, when there is one.
void box_blur_rows(Image& dst, cr<Image> src, const std::uint8_t* map) {
  if (src.empty())
    return;
  dst.init(src.w, src.h);
  const int w = src.w;
  graphic::for_static_blocks(src.h, true, [&](int first, int count) {
    thread_local std::vector<Pal8> mapped;
    mapped.resize(w);
    for (int y = first; y < first + count; ++y) {
      const Pal8* in = src.row(y);
      if (map) {
        map_run(map, in, mapped.data(), w);
        in = mapped.data();
      }
      box_blur_row(dst.row(y), in, w);
    }
  });
}

constexpr int disc_radius = 5;
constexpr int disc_side = 2 * disc_radius + 1;

struct Disc_tap {
  int dx, dy;
  real weight;
};

// Whether tap (r, c) weighs anything: its centre lies nearer than 5.5 to the kernel's centre,
// which is half a pixel down and right of tap (5, 5). So row and column 0 weigh nothing, and rows
// (and columns) r and 11 - r weigh alike.
constexpr bool in_disc(int r, int c) {
  return (disc_side - 2 * r) * (disc_side - 2 * r) + (disc_side - 2 * c) * (disc_side - 2 * c) <
         disc_side * disc_side;
}

struct Disc_kernel {
  std::vector<Disc_tap> taps;                  // those with a weight, row by row
  real quarter[disc_radius][disc_radius] = {}; // of the taps (1..5, 1..5)
};

const Disc_kernel& disc_kernel() {
  static const Disc_kernel kernel = [] {
    constexpr real mid = disc_side * 0.5f;
    real weights[disc_side][disc_side];
    real sum = 0;
    for (int r = 0; r < disc_side; ++r)
      for (int c = 0; c < disc_side; ++c) {
        const real d = std::sqrt((mid - r) * (mid - r) + (mid - c) * (mid - c));
        sum += weights[r][c] = 1 - std::min(1.f, std::max(0.f, d / mid));
      }
    Disc_kernel kernel;
    for (int r = 0; r < disc_side; ++r)
      for (int c = 0; c < disc_side; ++c)
        if (sum != 0 && weights[r][c] != 0)
          kernel.taps.push_back({c - disc_radius, r - disc_radius, weights[r][c] / sum});
    for (int r = 1; r <= disc_radius; ++r)
      for (int c = 1; c <= disc_radius; ++c)
        kernel.quarter[r - 1][c - 1] = sum != 0 ? weights[r][c] / sum : 0;
    return kernel;
  }();
  return kernel;
}

// What a pixel adds to the disc: its brightness, a third of it for red.
constexpr std::array<real, 256> disc_values = [] {
  std::array<real, 256> values{};
  for (int i = 0; i < 256; ++i)
    values[i] = Pal8(i).is_red() ? Pal8(i).to_real() / 3 : Pal8(i).to_real();
  return values;
}();

// values[i] = disc_values[pixels[i]]
__attribute__((target_clones("avx2", "default"))) void disc_values_of(real* __restrict values,
                                                                      const Pal8* __restrict pixels,
                                                                      int count) {
  for (int i = 0; i < count; ++i)
    values[i] = disc_values[pixels[i]];
}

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
  disc_values_of(out + disc_radius, src.row(y), w);
}

// The weighted sum of the taps around centre[x], in tap order: the sum that decides the pixel.
real disc_sum(const real* centre, cr<std::vector<Disc_tap>> taps, const int* offsets) {
  real sum = 0;
  for (std::size_t i = 0; i < taps.size(); ++i)
    sum += taps[i].weight * centre[offsets[i]];
  return sum;
}

// A row of padded values with its neighbours: `centre` is the row's first pixel, `offsets` where
// each tap lies from a pixel.
struct Padded_row {
  const real* centre;
  int stride;
  const int* offsets;
};

void plain_disc_row(Pal8* out, int w, Padded_row row, cr<std::vector<Disc_tap>> taps) {
  for (int x = 0; x < w; ++x)
    out[x] = Pal8::from_real(disc_sum(row.centre + x, taps, row.offsets));
}

// The sums in tap order, like disc_sum, of the eight pixels from each of n places; the places
// side by side, so that the additions do not wait for each other.
template <int n>
RYX_AVX2 void ordered_disc_sums(__m256* sums, const real* const* centres,
                                cr<std::vector<Disc_tap>> taps, const int* offsets) {
  for (int k = 0; k < n; ++k)
    sums[k] = _mm256_setzero_ps();
  for (std::size_t i = 0; i < taps.size(); ++i) {
    const __m256 weight = _mm256_set1_ps(taps[i].weight);
    for (int k = 0; k < n; ++k)
      sums[k] =
          _mm256_add_ps(sums[k], _mm256_mul_ps(weight, _mm256_loadu_ps(centres[k] + offsets[i])));
  }
}

// Pal8::from_real of eight grey brightnesses.
RYX_AVX2 __m256i grey_indices(__m256 v) {
  const __m256i scaled =
      _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(static_cast<real>(Pal8::grey_end))));
  const __m256 inside = _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ);
  const __m256 full = _mm256_cmp_ps(v, _mm256_set1_ps(1), _CMP_GE_OQ);
  return _mm256_blendv_epi8(_mm256_and_si256(scaled, _mm256_castps_si256(inside)),
                            _mm256_set1_epi32(Pal8::white), _mm256_castps_si256(full));
}

RYX_AVX2 void store_eight(Pal8* out, __m256i indices) {
  const __m128i words =
      _mm_packus_epi32(_mm256_castsi256_si128(indices), _mm256_extracti128_si256(indices, 1));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(words, words));
}

// How far the sum of the same terms in another order may lie from the sum in tap order, as a
// share of it. The terms are not negative, so a sum in which each term goes through at most k
// roundings lies within k · 2^-24 of the exact sum, as a share: in tap order k is 88, in the
// order of disc_sums_by_columns at most 13. The rest is room for the roundings of the check.
constexpr real disc_sum_slack = 1e-5f;

// The places of the pixels of one row whose sums the fast order cannot decide.
thread_local std::vector<int> undecided;

// The sums of a row's pixels in an order of their own: for every padded column, the rows r and
// 11 - r added and then weighted by the taps of each column c of the disc's quarter (into
// `columns`, disc_radius rows of the padded width); then the columns c and 11 - c added.
RYX_AVX2 void disc_sums_by_columns(real* __restrict sums, int w, Padded_row row,
                                   const Disc_kernel& kernel, real* __restrict columns) {
  const int padded_w = w + 2 * disc_radius;
  const real* __restrict start = row.centre - disc_radius;
  real weights[disc_radius][disc_radius];
  std::copy_n(&kernel.quarter[0][0], disc_radius * disc_radius, &weights[0][0]);
  for (int i = 0; i < padded_w; ++i) {
    real pairs[disc_radius];
    for (int r = 1; r <= disc_radius; ++r)
      pairs[r - 1] =
          start[(r - disc_radius) * row.stride + i] + start[(disc_radius + 1 - r) * row.stride + i];
    for (int c = 1; c <= disc_radius; ++c) {
      real sum = 0;
      for (int r = 1; r <= disc_radius; ++r)
        if (in_disc(r, c))
          sum += weights[r - 1][c - 1] * pairs[r - 1];
      columns[(c - 1) * padded_w + i] = sum;
    }
  }
  for (int x = 0; x < w; ++x) {
    real sum = 0;
    for (int c = 1; c <= disc_radius; ++c)
      sum += columns[(c - 1) * padded_w + x + c] + columns[(c - 1) * padded_w + x + disc_side - c];
    sums[x] = sum;
  }
}

// Eight pixels from their sums in another order than the taps', unless a sum lies so near the
// edge of an index that the order of the additions could move it across: then the eight are
// left to `undecided`.
[[gnu::always_inline]] RYX_AVX2 inline void decide_eight(Pal8* out, int x, const real* sums) {
  const __m256 sum = _mm256_loadu_ps(sums + x);
  const __m256 slack = _mm256_mul_ps(sum, _mm256_set1_ps(disc_sum_slack));
  const __m256i low = grey_indices(_mm256_sub_ps(sum, slack));
  const __m256i high = grey_indices(_mm256_add_ps(sum, slack));
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(low, high)) == -1)
    store_eight(out + x, low);
  else
    undecided.push_back(x);
}

template <int n>
RYX_AVX2 void ordered_disc_pixels(Pal8* out, const int* places, Padded_row row,
                                  cr<std::vector<Disc_tap>> taps) {
  const real* centres[n];
  for (int k = 0; k < n; ++k)
    centres[k] = row.centre + places[k];
  __m256 sums[n];
  ordered_disc_sums<n>(sums, centres, taps, row.offsets);
  for (int k = 0; k < n; ++k)
    store_eight(out + places[k], grey_indices(sums[k]));
}

// Enough places at a time to hide the latency of the additions, few enough to keep them in
// registers.
constexpr int ordered_places = 4;

// A row from the sums of disc_sums_by_columns (`scratch` holds disc_radius + 1 rows of the padded
// width), the undecided pixels from the sums in tap order.
RYX_AVX2 void disc_row_avx2(Pal8* out, int w, Padded_row row, const Disc_kernel& kernel,
                            real* scratch) {
  if (w < 8) {
    plain_disc_row(out, w, row, kernel.taps);
    return;
  }
  real* sums = scratch + disc_radius * (w + 2 * disc_radius);
  disc_sums_by_columns(sums, w, row, kernel, scratch);
  undecided.clear();
  for (int x = 0; x + 8 <= w; x += 8)
    decide_eight(out, x, sums);
  if (w % 8 != 0) // again over a few pixels already done, with the same results
    decide_eight(out, w - 8, sums);
  std::size_t i = 0;
  for (; i + ordered_places <= undecided.size(); i += ordered_places)
    ordered_disc_pixels<ordered_places>(out, &undecided[i], row, kernel.taps);
  for (; i < undecided.size(); ++i)
    ordered_disc_pixels<1>(out, &undecided[i], row, kernel.taps);
}

// Rows [first, first + count) of the disc blur, from padded values of their own.
void disc_rows(Image& dst, cr<Image> src, int first, int count) {
  if (count == 0)
    return;
  const Disc_kernel& kernel = disc_kernel();
  const int w = src.w, padded_w = w + 2 * disc_radius;
  thread_local std::vector<real> padded, scratch;
  padded.resize(std::size_t{1} * padded_w * (count + 2 * disc_radius));
  for (int y = 0; y < count + 2 * disc_radius; ++y)
    padded_row(&padded[std::size_t{1} * y * padded_w], src, first + y - disc_radius);
  std::array<int, disc_side * disc_side> offsets{};
  for (std::size_t i = 0; i < kernel.taps.size(); ++i)
    offsets[i] = kernel.taps[i].dy * padded_w + kernel.taps[i].dx;
  scratch.resize(std::size_t{1} * (disc_radius + 1) * padded_w);
  for (int y = 0; y < count; ++y) {
    const Padded_row row{&padded[std::size_t{1} * (y + disc_radius) * padded_w + disc_radius],
                         padded_w, offsets.data()};
    if (graphic::avx2_loops)
      disc_row_avx2(dst.row(first + y), w, row, kernel, scratch.data());
    else
      plain_disc_row(dst.row(first + y), w, row, kernel.taps);
  }
}

} // namespace

void box_blur_h(Image& dst, cr<Image> src) { box_blur_rows(dst, src, nullptr); }

void blur_grey(Image& dst, cr<Image> src) { box_blur_rows(dst, src, grey_of_red().data()); }

void blur_disc(Image& dst, cr<Image> src) {
  if (src.empty())
    return;
  dst.init(src.w, src.h);
  graphic::for_static_blocks(src.h, true,
                             [&](int first, int count) { disc_rows(dst, src, first, count); });
}

void apply_blur(Image& dst, cr<Image> src) {
  using enum Blur_mode;
  const Blur_mode mode = graphic::blur_mode;
  if (mode == low || (mode != high && graphic::render_lag))
    blur_grey(dst, src);
  else
    blur_disc(dst, src);
}
