#include "engine/graphic/util/dither.hpp"

#include <immintrin.h>

#include <algorithm>

#include "engine/graphic/util/simd.hpp"
#include "engine/graphic/util/threads.hpp"
#include "engine/timing.hpp"

namespace {

constexpr int tile = 16;

// bayer[row][column]
std::array<std::array<int, tile>, tile> bayer_matrix() {
  std::array<std::array<int, tile>, tile> b{};
  for (int side = 1; side < tile; side *= 2)
    for (int r = 0; r < side; ++r)
      for (int c = 0; c < side; ++c) {
        const int v = 4 * b[r][c];
        b[r][c] = v;
        b[r][c + side] = v + 2;
        b[r + side][c] = v + 3;
        b[r + side][c + side] = v + 1;
      }
  return b;
}

// Five brightness steps for every phase and pixel value: [y & 15][x & 15][p], so that a row
// reads 4 KB of it.
using X4_table = std::array<std::array<std::array<Pal8, 256>, tile>, tile>;

X4_table make_x4_table() {
  X4_table table;
  for (int p = 0; p < 256; ++p)
    for (int x = 0; x < tile; ++x)
      for (int y = 0; y < tile; ++y) {
        const double t = dither_matrix[y][x] * 0.25 + Pal8(p).to_real();
        const double level = static_cast<int>(t * 4) * 0.25;
        table[y][x][p] = Pal8::from_real(static_cast<real>(level), Pal8(p).is_red());
      }
  return table;
}

const X4_table& x4_table() {
  static const X4_table table = make_x4_table();
  return table;
}

// The same table as steps, for the AVX2 loop. In every phase each ramp's five steps are taken by
// thresholds: a pixel of the red ramp (223 to 254) climbs one step for every threshold of `red`
// that it reaches, and one of the grey ramp (white taken as 222, which is as bright) for every
// one of `grey` it reaches; an unreachable step has the threshold 255 or 223. Indexed
// [y & 15][step - 1][x & 15], so that one row of thresholds is one vector.
struct X4_steps {
  using Thresholds = std::array<std::array<std::array<std::uint8_t, tile>, 4>, tile>;
  Thresholds grey, red;
  std::array<std::uint8_t, 16> values; // the grey ramp's five steps, then the red one's
  bool exact = false;                  // whether the steps give every entry of the table
};

// Where the step rule and the table disagree (should they ever), `exact` stays false and the
// table is used.
X4_steps make_x4_steps(const X4_table& table) {
  X4_steps steps{};
  for (int step = 0; step < 5; ++step) {
    steps.values[step] = Pal8::from_real(static_cast<real>(step * 0.25), false);
    steps.values[5 + step] = Pal8::from_real(static_cast<real>(step * 0.25), true);
  }
  const auto step_of = [&](Pal8 value, bool red) {
    const auto* first = steps.values.data() + (red ? 5 : 0);
    return static_cast<int>(std::find(first, first + 5, value.val) - first);
  };
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x)
      for (int step = 1; step <= 4; ++step) {
        int grey = Pal8::grey_end + 1, red = Pal8::white;
        for (int p = Pal8::grey_end; p >= 0; --p)
          if (step_of(table[y][x][p], false) >= step)
            grey = p;
        for (int p = Pal8::red_end; p >= Pal8::red_start; --p)
          if (step_of(table[y][x][p], true) >= step)
            red = p;
        steps.grey[y][step - 1][x] = static_cast<std::uint8_t>(grey);
        steps.red[y][step - 1][x] = static_cast<std::uint8_t>(red);
      }
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x)
      for (int p = 0; p < 256; ++p) {
        const bool red = Pal8(p).is_red();
        const int q = red ? p : std::min(p, int{Pal8::grey_end});
        int step = 0;
        for (int k = 0; k < 4; ++k)
          step += q >= (red ? steps.red : steps.grey)[y][k][x];
        if (steps.values[(red ? 5 : 0) + step] != table[y][x][p])
          return steps;
      }
  steps.exact = true;
  return steps;
}

const X4_steps& x4_steps() {
  static const X4_steps steps = make_x4_steps(x4_table());
  return steps;
}

// One row of dither_x4, its phase row given and its pixels `off` columns along the pattern.
void dither_x4_row(const X4_table::value_type& phases, Pal8* row, int from, int w,
                   std::uint32_t off) {
  for (int x = from; x < w; ++x)
    row[x] = phases[(x + off) & 15][row[x]];
}

// The thresholds of one step for the 32 pixels from a column that is a multiple of 16.
RYX_AVX2 inline __m256i thresholds(const std::array<std::uint8_t, tile>& by_column, __m256i turn) {
  const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(by_column.data()));
  return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(row), turn);
}

RYX_AVX2 void dither_x4_row_avx2(const X4_steps& steps, int phase_row, Pal8* row, int w,
                                 std::uint32_t off) {
  // Lane j of a block holds column x0 + j, whose phase is (j + off) & 15.
  alignas(16) std::uint8_t turned[tile];
  for (int j = 0; j < tile; ++j)
    turned[j] = static_cast<std::uint8_t>((j + off) & 15);
  const __m256i turn =
      _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(turned)));
  __m256i grey[4], red[4];
  for (int k = 0; k < 4; ++k) {
    grey[k] = thresholds(steps.grey[phase_row][k], turn);
    red[k] = thresholds(steps.red[phase_row][k], turn);
  }
  const __m256i values = _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(steps.values.data())));
  const __m256i red_start = _mm256_set1_epi8(static_cast<char>(Pal8::red_start));
  const __m256i red_span = _mm256_set1_epi8(Pal8::red_end - Pal8::red_start);
  const __m256i grey_end = _mm256_set1_epi8(static_cast<char>(Pal8::grey_end));
  const __m256i red_values = _mm256_set1_epi8(5);
  int x = 0;
  for (; x + 32 <= w; x += 32) {
    auto* at = reinterpret_cast<__m256i*>(row + x);
    const __m256i p = _mm256_loadu_si256(at);
    const __m256i above = _mm256_sub_epi8(p, red_start);
    const __m256i is_red = _mm256_cmpeq_epi8(_mm256_min_epu8(above, red_span), above);
    const __m256i q = _mm256_blendv_epi8(_mm256_min_epu8(p, grey_end), p, is_red);
    __m256i step = _mm256_and_si256(is_red, red_values);
    for (int k = 0; k < 4; ++k) {
      const __m256i threshold = _mm256_blendv_epi8(grey[k], red[k], is_red);
      const __m256i reached = _mm256_cmpeq_epi8(_mm256_max_epu8(q, threshold), q);
      step = _mm256_sub_epi8(step, reached);
    }
    _mm256_storeu_si256(at, _mm256_shuffle_epi8(values, step));
  }
  dither_x4_row(x4_table()[phase_row], row, x, w, off);
}

// Rows [first, end) of dither_x4 with the pattern moved by `off`.
void dither_x4_band(Image& img, std::uint32_t off, int first, int end) {
  const X4_table& table = x4_table();
  const X4_steps& steps = x4_steps();
  const bool avx2 = graphic::avx2_loops && steps.exact;
  const int w = img.w;
  for (int y = first; y < end; ++y) {
    const int phase_row = static_cast<int>((y + off) & 15);
    if (avx2)
      dither_x4_row_avx2(steps, phase_row, img.row(y), w, off);
    else
      dither_x4_row(table[phase_row], img.row(y), 0, w, off);
  }
}

std::uint32_t x4_offset(bool animate) { return animate ? graphic::frame_count : 0; }

} // namespace

const Dither_matrix dither_matrix = [] {
  const auto b = bayer_matrix();
  Dither_matrix m;
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x)
      m[y][x] = static_cast<real>(std::nearbyint(((255. - b[x][y]) / 256 - 0.5) * 1e6) / 1e6);
  return m;
}();

namespace {

// What each index becomes at each place of the tile: the one-bit rule worked out once.
using One_bit_dots = std::array<std::array<std::array<Pal8, 256>, tile>, tile>;

One_bit_dots one_bit_dots() {
  One_bit_dots dots;
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x)
      for (int i = 0; i < 256; ++i) {
        const Pal8 p = i;
        const bool bright = dither_matrix[y][x] + p.to_real() >= 0.5f;
        dots[y][x][i] = bright ? (p.is_red() ? Pal8::red_end : Pal8::white) : Pal8::black;
      }
  return dots;
}

} // namespace

void dither_1bit(Image& img) {
  if (img.empty())
    return;
  static const One_bit_dots dots = one_bit_dots();
  const int w = img.w, h = img.h;
#pragma omp parallel for collapse(2) schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Pal8& p = img(x, y);
      p = dots[y & 15][x & 15][p];
    }
}

void dither_x4(Image& img, bool animate) {
  const std::uint32_t off = x4_offset(animate);
  const int h = img.h;
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y)
    dither_x4_band(img, off, y, y + 1);
}

void dither_x4_rows(Image& img, bool animate, int first_row, int end_row) {
  dither_x4_band(img, x4_offset(animate), std::max(first_row, 0), std::min(end_row, img.h));
}
