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

int padded(int w) { return (w + lanes - 1) / lanes * lanes; }

// The lattice values of eight keys, as lattice_value computes them: |k % 10000| is |k| % 10000
// of the magnitude as unsigned, and u / 10000 = (u × 0xD1B71759) >> 45 for every 32-bit u.
RYX_AVX2 __m256 lattice_values(__m256i keys, __m256 amp) {
  const __m256i u = _mm256_abs_epi32(_mm256_add_epi32(keys, _mm256_set1_epi32(key_offset)));
  const __m256i magic = _mm256_set1_epi32(static_cast<int>(0xD1B7'1759u));
  const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(u, magic), 45);
  const __m256i odd = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(u, 32), magic), 45);
  const __m256i quotient = _mm256_or_si256(even, _mm256_slli_epi64(odd, 32));
  const __m256i rest = _mm256_sub_epi32(u, _mm256_mullo_epi32(quotient, _mm256_set1_epi32(10'000)));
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

// The corners of every slot and their mix across the columns, for the lattice row at `line`.
void Value_noise::Rows::mix_columns(int octave, Lattice_row& lattice_row) {
  const Columns& o = noise.columns[octave];
  const std::uint32_t b = lattice_row.line, below = b + y_prime;
  const std::size_t slot_count = o.slot_lines.size();
  auto& [top_left, top_right, bottom_left, bottom_right] = corners;
  for (std::vector<real>* corner : {&top_left, &top_right, &bottom_left, &bottom_right})
    corner->resize(slot_count + lanes);
  for (std::size_t s = 0; s < slot_count; ++s) {
    const std::uint32_t a = o.slot_lines[s], right = a + x_prime;
    top_left[s] = lattice_value(a ^ b, noise.amp);
    top_right[s] = lattice_value(right ^ b, noise.amp);
    bottom_left[s] = lattice_value(a ^ below, noise.amp);
    bottom_right[s] = lattice_value(right ^ below, noise.amp);
  }
  for (int x = 0; x < noise.w; ++x) {
    const int s = o.slots[x];
    const real cx = o.weights[x], rest_x = o.rests[x];
    lattice_row.top[x] = top_left[s] * rest_x + top_right[s] * cx;
    lattice_row.bottom[x] = bottom_left[s] * rest_x + bottom_right[s] * cx;
  }
}

// As mix_columns, eight slots and eight columns at a time. The eight columns of a vector lie in
// at most eight slots from the first one's on, so one load of eight corners and a permutation
// give every column its own.
RYX_AVX2 void Value_noise::Rows::mix_columns_avx2(int octave, Lattice_row& lattice_row) {
  const Columns& o = noise.columns[octave];
  const __m256 amp8 = _mm256_set1_ps(noise.amp);
  const __m256i b = _mm256_set1_epi32(static_cast<int>(lattice_row.line));
  const __m256i below = _mm256_set1_epi32(static_cast<int>(lattice_row.line + y_prime));
  const std::size_t slot_count = o.slot_lines.size();
  auto& [top_left, top_right, bottom_left, bottom_right] = corners;
  for (std::vector<real>* corner : {&top_left, &top_right, &bottom_left, &bottom_right})
    corner->resize(slot_count + lanes);
  for (std::size_t s = 0; s < slot_count; s += lanes) {
    __m256i a;
    if (s + lanes <= slot_count) {
      a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&o.slot_lines[s]));
    } else {
      alignas(32) std::uint32_t last[lanes]{};
      std::copy(o.slot_lines.begin() + static_cast<std::ptrdiff_t>(s), o.slot_lines.end(), last);
      a = _mm256_load_si256(reinterpret_cast<const __m256i*>(last));
    }
    const __m256i right = _mm256_add_epi32(a, _mm256_set1_epi32(x_prime));
    _mm256_storeu_ps(&top_left[s], lattice_values(_mm256_xor_si256(a, b), amp8));
    _mm256_storeu_ps(&top_right[s], lattice_values(_mm256_xor_si256(right, b), amp8));
    _mm256_storeu_ps(&bottom_left[s], lattice_values(_mm256_xor_si256(a, below), amp8));
    _mm256_storeu_ps(&bottom_right[s], lattice_values(_mm256_xor_si256(right, below), amp8));
  }
  for (int x = 0; x < padded(noise.w); x += lanes) {
    const __m256i slots = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&o.slots[x]));
    const int first = o.slots[x];
    const __m256i within = _mm256_sub_epi32(slots, _mm256_set1_epi32(first));
    const __m256 cx = _mm256_loadu_ps(&o.weights[x]);
    const __m256 rest_x = _mm256_loadu_ps(&o.rests[x]);
    _mm256_storeu_ps(&lattice_row.top[x],
                     _mm256_add_ps(_mm256_mul_ps(slot_corner(top_left, first, within), rest_x),
                                   _mm256_mul_ps(slot_corner(top_right, first, within), cx)));
    _mm256_storeu_ps(&lattice_row.bottom[x],
                     _mm256_add_ps(_mm256_mul_ps(slot_corner(bottom_left, first, within), rest_x),
                                   _mm256_mul_ps(slot_corner(bottom_right, first, within), cx)));
  }
}

// The sums of the octaves' mixes down the lattice rows, as greys, eight columns at a time.
RYX_AVX2 void sum_octaves_avx2(const std::array<const real*, Value_noise::octaves>& tops,
                               const std::array<const real*, Value_noise::octaves>& bottoms,
                               const std::array<real, Value_noise::octaves>& weights, Pal8* out,
                               int count) {
  for (int x = 0; x < count; x += lanes) {
    __m256 sum = _mm256_setzero_ps();
    for (std::size_t k = 0; k < tops.size(); ++k) {
      const __m256 cy = _mm256_set1_ps(weights[k]), rest_y = _mm256_set1_ps(1 - weights[k]);
      const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(tops[k] + x), rest_y),
                                         _mm256_mul_ps(_mm256_loadu_ps(bottoms[k] + x), cy));
      sum = _mm256_add_ps(sum, mixed);
    }
    const __m256i values = greys_of(sum);
    const __m256i words = _mm256_packus_epi32(values, values);
    const __m256i bytes = _mm256_packus_epi16(words, words);
    const auto low = static_cast<std::uint32_t>(_mm256_extract_epi32(bytes, 0));
    const auto high = static_cast<std::uint32_t>(_mm256_extract_epi32(bytes, 4));
    const std::uint64_t eight = low | std::uint64_t{high} << 32;
    std::memcpy(reinterpret_cast<std::uint8_t*>(out + x), &eight, sizeof eight);
  }
}

void Value_noise::Rows::row(int y, Pal8* out) {
  const int w = noise.w, padded_w = padded(w);
  const bool avx2 = graphic::avx2_loops;
  const real v = static_cast<real>(y) / noise.scale + noise.offset_y;
  std::array<const real*, octaves> tops, bottoms;
  std::array<real, octaves> weights;
  for (int k = 0; k < octaves; ++k) {
    const Lattice_axis at(v * noise.frequencies[k], y_prime);
    Lattice_row& lattice_row = lattice_rows[k];
    if (!lattice_row.known || lattice_row.line != at.line) {
      lattice_row.known = true;
      lattice_row.line = at.line;
      lattice_row.top.resize(padded_w);
      lattice_row.bottom.resize(padded_w);
      if (avx2)
        mix_columns_avx2(k, lattice_row);
      else
        mix_columns(k, lattice_row);
    }
    tops[k] = lattice_row.top.data();
    bottoms[k] = lattice_row.bottom.data();
    weights[k] = at.weight;
  }
  if (avx2) {
    greys.resize(padded_w);
    sum_octaves_avx2(tops, bottoms, weights, greys.data(), padded_w);
    std::copy_n(greys.begin(), w, out);
    return;
  }
  for (int x = 0; x < w; ++x) {
    real sum = 0;
    for (int k = 0; k < octaves; ++k)
      sum += tops[k][x] * (1 - weights[k]) + bottoms[k][x] * weights[k];
    out[x] = Pal8::from_real((sum + 1) * 0.5f);
  }
}

void value_noise(Image& img, Vec offset, real freq, real freq_mul, real amp, real scale) {
  const Value_noise noise(img.w, img.h, offset, freq, freq_mul, amp, scale);
  graphic::for_static_blocks(img.h, true, [&](int first, int count) {
    Value_noise::Rows rows(noise);
    for (int y = first; y < first + count; ++y)
      rows.row(y, img.row(y));
  });
}
