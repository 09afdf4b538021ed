#include "engine/graphic/util/table-run.hpp"

#include <immintrin.h>

#include "engine/graphic/util/simd.hpp"

namespace {

using Byte = std::uint8_t;
static_assert(sizeof(Pal8) == 1);

const Byte* bytes(const Pal8* pixels) { return reinterpret_cast<const Byte*>(pixels); }
Byte* bytes(Pal8* pixels) { return reinterpret_cast<Byte*>(pixels); }

// Which operand chooses the table's row: the source's (pair tables) or the destination's.
enum class Row { in, out };

template <Row row>
int index_of(Byte in, Byte out) {
  return row == Row::in ? in << 8 | out : out << 8 | in;
}

// `in` may be `out`: the same pixel is read before it is written.
template <Row row, bool masked>
void plain_run(const Byte* __restrict table, const Byte* in, const Byte* __restrict mask, Byte* out,
               int count) {
  for (int i = 0; i < count; ++i) {
    const Byte blended = table[index_of<row>(in[i], out[i])];
    if constexpr (masked)
      out[i] = (mask[i] & 1) == 0 ? blended : out[i];
    else
      out[i] = blended;
  }
}

void plain_map(const Byte* map, const Byte* in, Byte* out, int count) {
  for (int i = 0; i < count; ++i)
    out[i] = map[in[i]];
}

// The 16-bit field of `word` that starts at bit `at`.
RYX_AVX2 inline std::uint64_t field_16(std::uint64_t word, int at) {
  return at == 0 ? word & 0xFFFF : at == 48 ? word >> 48 : _bextr_u64(word, at, 16);
}

// The entries of the four indices in `indices`, in bytes 0..3. Short chains of inserts, so that
// several run side by side.
RYX_AVX2 inline __m128i four_entries(const Byte* table, std::uint64_t indices) {
  __m128i entries = _mm_cvtsi32_si128(table[field_16(indices, 0)]);
  entries = _mm_insert_epi8(entries, table[field_16(indices, 16)], 1);
  entries = _mm_insert_epi8(entries, table[field_16(indices, 32)], 2);
  return _mm_insert_epi8(entries, table[field_16(indices, 48)], 3);
}

// The entries of the indices in the low and in the high 64 bits of `indices`.
RYX_AVX2 inline __m128i low_four(const Byte* table, __m128i indices) {
  return four_entries(table, static_cast<std::uint64_t>(_mm_cvtsi128_si64(indices)));
}

RYX_AVX2 inline __m128i high_four(const Byte* table, __m128i indices) {
  return four_entries(table, static_cast<std::uint64_t>(_mm_extract_epi64(indices, 1)));
}

// The entries of 16 pixels. Gathers are slow on some processors; plain loads, of the 16-bit
// indices taken out of a vector four at a time, are not.
template <Row row>
RYX_AVX2 inline __m128i lookup_16(const Byte* table, const Byte* in, const Byte* out) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
  const __m128i high = row == Row::in ? a : b, low = row == Row::in ? b : a; // of the index
  const __m128i first = _mm_unpacklo_epi8(low, high), second = _mm_unpackhi_epi8(low, high);
  return _mm_unpacklo_epi64(_mm_unpacklo_epi32(low_four(table, first), high_four(table, first)),
                            _mm_unpacklo_epi32(low_four(table, second), high_four(table, second)));
}

template <Row row, bool masked>
RYX_AVX2 void looked_up_run(const Byte* table, const Byte* in, const Byte* mask, Byte* out,
                            int count) {
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    auto* at = reinterpret_cast<__m128i*>(out + i);
    if constexpr (masked) {
      // Bit 0 of each mask byte moved to bit 7, which movemask and blendv read; set means kept.
      const __m128i kept =
          _mm_slli_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i)), 7);
      const int kept_bits = _mm_movemask_epi8(kept);
      if (kept_bits == 0xFFFF)
        continue;
      const __m128i blended = lookup_16<row>(table, in + i, out + i);
      _mm_storeu_si128(
          at, kept_bits == 0 ? blended : _mm_blendv_epi8(blended, _mm_loadu_si128(at), kept));
    } else {
      _mm_storeu_si128(at, lookup_16<row>(table, in + i, out + i));
    }
  }
  plain_run<row, masked>(table, in + i, masked ? mask + i : nullptr, out + i, count - i);
}

// A 256-entry map as 16 shuffles of 16 entries by the low half of the index, the results then
// chosen between in pairs by bit 4 of the index, those by bit 5, and so on.
RYX_AVX2 void shuffled_map(const Byte* map, const Byte* in, Byte* out, int count) {
  __m256i parts[16];
  for (int part = 0; part < 16; ++part)
    parts[part] = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(map + 16 * part)));
  int i = 0;
  for (; i + 32 <= count; i += 32) {
    const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    const __m256i low = _mm256_and_si256(index, _mm256_set1_epi8(0x0F));
    __m256i chosen[16];
    for (int part = 0; part < 16; ++part)
      chosen[part] = _mm256_shuffle_epi8(parts[part], low);
    // Bit 4 + b of each byte shifted to bit 7, which blendv reads; within a 16-bit lane the
    // high byte's top comes from its own bits.
    for (int b = 0, n = 8; b < 4; ++b, n /= 2) {
      const __m256i bit = _mm256_slli_epi16(index, 3 - b);
      for (int k = 0; k < n; ++k)
        chosen[k] = _mm256_blendv_epi8(chosen[2 * k], chosen[2 * k + 1], bit);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), chosen[0]);
  }
  plain_map(map, in + i, out + i, count - i);
}

template <Row row, bool masked>
void run(const Byte* table, const Pal8* in, const Pal8* mask, Pal8* out, int count) {
  const Byte* mask_bytes = masked ? bytes(mask) : nullptr;
  if (graphic::avx2_loops)
    looked_up_run<row, masked>(table, bytes(in), mask_bytes, bytes(out), count);
  else
    plain_run<row, masked>(table, bytes(in), mask_bytes, bytes(out), count);
}

} // namespace

void blend_run(const std::uint8_t* pair, const Pal8* in, Pal8* out, int count) {
  run<Row::in, false>(pair, in, nullptr, out, count);
}

void blend_run_masked(const std::uint8_t* pair, const Pal8* in, const Pal8* mask, Pal8* out,
                      int count) {
  run<Row::in, true>(pair, in, mask, out, count);
}

void blend_run_level(const std::uint8_t* level, const Pal8* in, Pal8* out, int count) {
  run<Row::out, false>(level, in, nullptr, out, count);
}

void blend_run_level_masked(const std::uint8_t* level, const Pal8* in, const Pal8* mask, Pal8* out,
                            int count) {
  run<Row::out, true>(level, in, mask, out, count);
}

void map_run(const std::uint8_t* map, const Pal8* in, Pal8* out, int count) {
  if (graphic::avx2_loops)
    shuffled_map(map, bytes(in), bytes(out), count);
  else
    plain_map(map, bytes(in), bytes(out), count);
}
