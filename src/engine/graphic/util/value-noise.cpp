#include "engine/graphic/util/value-noise.hpp"

#include <immintrin.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/graphic/util/simd.hpp"
#include "engine/graphic/util/threads.hpp"

namespace {

constexpr std::uint32_t x_prime = 125'245, y_prime = 142'124, key_offset = 124'534;
constexpr int lanes = 8; // of the AVX2 loops; the column arrays are padded to a multiple of it

// The lattice line at or below v, wrapped to 32 bits like the products made from it; 0 for NaN.
std::uint32_t lattice_line(real v) {
  constexpr real limit = 0x1p62f;
  if (std::isnan(v))
    return 0;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::clamp(v, -limit, limit)));
}

// The value of a lattice point, in [-amp, amp).
real lattice_value(std::uint32_t key, real amp) {
  const auto k = static_cast<std::int32_t>(key + key_offset);
  return (static_cast<real>(std::abs(k % 10'000)) / 5000 - 1) * amp;
}

// 0 at 0 and 1 at 1, flat at both ends.
real ease(real t) { return (1 - std::cos(t * std::numbers::pi_v<real>)) / 2; }

// Where one coordinate of an octave falls: its lattice line times the axis prime, and the eased
// fraction past it.
struct Lattice_axis {
  std::uint32_t line;
  real weight;

  Lattice_axis(real at, std::uint32_t prime) {
    const real below = std::floor(at);
    line = lattice_line(below) * prime;
    weight = ease(at - below);
  }
};

// The corner values of every slot of an octave in one row, with room for a full vector past the
// last slot.
struct Slot_corners {
  std::vector<real> top_left, top_right, bottom_left, bottom_right;

  void resize(std::size_t slots) {
    for (std::vector<real>* corner : {&top_left, &top_right, &bottom_left, &bottom_right})
      corner->resize(slots + lanes);
  }
};

// One thread's scratch for its rows.
struct Row_scratch {
  Slot_corners corners;
  std::vector<real> sums;
  std::vector<Pal8> greys;
};

Row_scratch& row_scratch() {
  thread_local Row_scratch scratch;
  return scratch;
}

int padded(int w) { return (w + lanes - 1) / lanes * lanes; }

// The lattice values of eight keys, as lattice_value computes them: |k % 10000| is |k| % 10000
// of the magnitude as unsigned, and u / 10000 = (u × 0xD1B71759) >> 45 for every 32-bit u.
RYX_AVX2 __m256 lattice_values(__m256i keys, __m256 amp) {
  const __m256i u = _mm256_abs_epi32(_mm256_add_epi32(keys, _mm256_set1_epi32(key_offset)));
  const __m256i magic = _mm256_set1_epi32(static_cast<int>(0xD1B7'1759u));
  const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(u, magic), 45);
  const __m256i odd = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(u, 32), magic), 45);
  const __m256i quotient = _mm256_or_si256(even, _mm256_slli_epi64(odd, 32));
  const __m256i rest =
      _mm256_sub_epi32(u, _mm256_mullo_epi32(quotient, _mm256_set1_epi32(10'000)));
  const __m256 unit = _mm256_div_ps(_mm256_cvtepi32_ps(rest), _mm256_set1_ps(5000));
  return _mm256_mul_ps(_mm256_sub_ps(unit, _mm256_set1_ps(1)), amp);
}

// Pal8::from_real of eight sums + 1 halved, as the low bytes of 32-bit lanes.
RYX_AVX2 __m256i greys_of(__m256 sums) {
  const __m256 v = _mm256_mul_ps(_mm256_add_ps(sums, _mm256_set1_ps(1)), _mm256_set1_ps(0.5f));
  const __m256i scaled = _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(Pal8::grey_end)));
  const __m256 above_zero = _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ);
  const __m256 full = _mm256_cmp_ps(v, _mm256_set1_ps(1), _CMP_GE_OQ);
  const __m256i inside = _mm256_and_si256(scaled, _mm256_castps_si256(above_zero));
  return _mm256_blendv_epi8(inside, _mm256_set1_epi32(Pal8::white), _mm256_castps_si256(full));
}

// The corner of eight columns whose slots are `within` past slot `first`.
RYX_AVX2 inline __m256 slot_corner(cr<std::vector<real>> values, int first, __m256i within) {
  return _mm256_permutevar8x32_ps(_mm256_loadu_ps(&values[first]), within);
}

// The greys of `count` sums, a multiple of eight.
RYX_AVX2 void greys_avx2(const real* sums, Pal8* out, int count) {
  for (int x = 0; x < count; x += lanes) {
    const __m256i values = greys_of(_mm256_loadu_ps(sums + x));
    const __m256i words = _mm256_packus_epi32(values, values);
    const __m256i bytes = _mm256_packus_epi16(words, words);
    const auto low = static_cast<std::uint32_t>(_mm256_extract_epi32(bytes, 0));
    const auto high = static_cast<std::uint32_t>(_mm256_extract_epi32(bytes, 4));
    const std::uint64_t eight = low | std::uint64_t{high} << 32;
    std::memcpy(reinterpret_cast<std::uint8_t*>(out + x), &eight, sizeof eight);
  }
}

} // namespace

Value_noise::Value_noise(int w, int h, Vec offset, real freq, real freq_mul, real amp, real scale)
    : w(w), amp(amp), scale(scale), offset_y(offset.y) {
  const auto shorter_side = static_cast<real>(std::min(w, h));
  for (real& f : frequencies) {
    f = freq / shorter_side;
    freq *= freq_mul;
  }
  const int padded_w = padded(w);
  for (Columns& octave : columns) {
    octave.slots.resize(padded_w);
    octave.weights.assign(padded_w, 0);
    octave.rests.assign(padded_w, 1);
  }
  // The lattice lines of the columns, numbered into slots below; the easing is the costly part.
  std::vector<std::array<std::uint32_t, octaves>> lines(w);
#pragma omp parallel for schedule(static) if (w * octaves >= graphic::small_image_pixels / 4) \
    num_threads(graphic::pass_threads())
  for (int x = 0; x < w; ++x)
    for (int k = 0; k < octaves; ++k) {
      const Lattice_axis column((static_cast<real>(x) / scale + offset.x) * frequencies[k],
                                x_prime);
      lines[x][k] = column.line;
      columns[k].weights[x] = column.weight;
      columns[k].rests[x] = 1 - column.weight;
    }
  for (int k = 0; k < octaves; ++k) {
    Columns& octave = columns[k];
    for (int x = 0; x < w; ++x) {
      if (x == 0 || lines[x][k] != lines[x - 1][k])
        octave.slot_lines.push_back(lines[x][k]);
      octave.slots[x] = static_cast<int>(octave.slot_lines.size()) - 1;
    }
    std::fill(octave.slots.begin() + w, octave.slots.end(), w > 0 ? octave.slots[w - 1] : 0);
    if (octave.slot_lines.empty())
      octave.slot_lines.push_back(0);
  }
}

void Value_noise::sum_octaves(int y, real* sums) const {
  Slot_corners& corners = row_scratch().corners;
  const real v = static_cast<real>(y) / scale + offset_y;
  for (int k = 0; k < octaves; ++k) {
    const Columns& octave = columns[k];
    const Lattice_axis row(v * frequencies[k], y_prime);
    const std::uint32_t b = row.line, below = b + y_prime;
    const std::size_t slot_count = octave.slot_lines.size();
    corners.resize(slot_count);
    for (std::size_t s = 0; s < slot_count; ++s) {
      const std::uint32_t a = octave.slot_lines[s], right = a + x_prime;
      corners.top_left[s] = lattice_value(a ^ b, amp);
      corners.top_right[s] = lattice_value(right ^ b, amp);
      corners.bottom_left[s] = lattice_value(a ^ below, amp);
      corners.bottom_right[s] = lattice_value(right ^ below, amp);
    }
    const real cy = row.weight, rest_y = 1 - cy;
    for (int x = 0; x < w; ++x) {
      const int s = octave.slots[x];
      const real cx = octave.weights[x], rest_x = octave.rests[x];
      const real top = corners.top_left[s] * rest_x + corners.top_right[s] * cx;
      const real bottom = corners.bottom_left[s] * rest_x + corners.bottom_right[s] * cx;
      sums[x] += top * rest_y + bottom * cy;
    }
  }
}

// As sum_octaves, eight slots and eight columns at a time. The eight columns of a vector lie in
// at most eight slots from the first one's on, so one load of eight corners and a permutation
// give every column its own.
RYX_AVX2 void Value_noise::sum_octaves_avx2(int y, real* sums) const {
  Slot_corners& corners = row_scratch().corners;
  const __m256 amp8 = _mm256_set1_ps(amp);
  const real v = static_cast<real>(y) / scale + offset_y;
  for (int k = 0; k < octaves; ++k) {
    const Columns& octave = columns[k];
    const Lattice_axis row(v * frequencies[k], y_prime);
    const __m256i b = _mm256_set1_epi32(static_cast<int>(row.line));
    const __m256i below = _mm256_set1_epi32(static_cast<int>(row.line + y_prime));
    const std::size_t slot_count = octave.slot_lines.size();
    corners.resize(slot_count);
    for (std::size_t s = 0; s < slot_count; s += lanes) {
      __m256i a;
      if (s + lanes <= slot_count) {
        a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&octave.slot_lines[s]));
      } else {
        alignas(32) std::uint32_t last[lanes]{};
        std::copy(octave.slot_lines.begin() + static_cast<std::ptrdiff_t>(s),
                  octave.slot_lines.end(), last);
        a = _mm256_load_si256(reinterpret_cast<const __m256i*>(last));
      }
      const __m256i right = _mm256_add_epi32(a, _mm256_set1_epi32(x_prime));
      _mm256_storeu_ps(&corners.top_left[s], lattice_values(_mm256_xor_si256(a, b), amp8));
      _mm256_storeu_ps(&corners.top_right[s], lattice_values(_mm256_xor_si256(right, b), amp8));
      _mm256_storeu_ps(&corners.bottom_left[s], lattice_values(_mm256_xor_si256(a, below), amp8));
      _mm256_storeu_ps(&corners.bottom_right[s],
                       lattice_values(_mm256_xor_si256(right, below), amp8));
    }
    const __m256 cy = _mm256_set1_ps(row.weight), rest_y = _mm256_set1_ps(1 - row.weight);
    const int padded_w = padded(w);
    for (int x = 0; x < padded_w; x += lanes) {
      const __m256i slots =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&octave.slots[x]));
      const int first = octave.slots[x];
      const __m256i within = _mm256_sub_epi32(slots, _mm256_set1_epi32(first));
      const __m256 cx = _mm256_loadu_ps(&octave.weights[x]);
      const __m256 rest_x = _mm256_loadu_ps(&octave.rests[x]);
      const __m256 top =
          _mm256_add_ps(_mm256_mul_ps(slot_corner(corners.top_left, first, within), rest_x),
                        _mm256_mul_ps(slot_corner(corners.top_right, first, within), cx));
      const __m256 bottom =
          _mm256_add_ps(_mm256_mul_ps(slot_corner(corners.bottom_left, first, within), rest_x),
                        _mm256_mul_ps(slot_corner(corners.bottom_right, first, within), cx));
      const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(top, rest_y), _mm256_mul_ps(bottom, cy));
      _mm256_storeu_ps(&sums[x], _mm256_add_ps(_mm256_loadu_ps(&sums[x]), mixed));
    }
  }
}

void Value_noise::row(int y, Pal8* out) const {
  Row_scratch& scratch = row_scratch();
  const int padded_w = padded(w);
  scratch.sums.assign(padded_w, 0);
  if (!graphic::avx2_loops) {
    sum_octaves(y, scratch.sums.data());
    for (int x = 0; x < w; ++x)
      out[x] = Pal8::from_real((scratch.sums[x] + 1) * 0.5f);
    return;
  }
  sum_octaves_avx2(y, scratch.sums.data());
  scratch.greys.resize(padded_w);
  greys_avx2(scratch.sums.data(), scratch.greys.data(), padded_w);
  std::copy_n(scratch.greys.begin(), w, out);
}

void value_noise(Image& img, Vec offset, real freq, real freq_mul, real amp, real scale) {
  const Value_noise noise(img.w, img.h, offset, freq, freq_mul, amp, scale);
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < img.h; ++y)
    noise.row(y, img.row(y));
}
