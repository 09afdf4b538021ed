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

// Eight bytes as eight 32-bit lanes.
RYX_AVX2 inline __m256i widen(const Byte* eight) {
  return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(eight)));
}

// table[index] in each lane. Each lane loads the aligned 4 bytes holding its entry, so no load
// leaves a table whose length is a multiple of 4, and shifts the entry down.
RYX_AVX2 inline __m256i gather_bytes(const Byte* table, __m256i index) {
  const __m256i words =
      _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), _mm256_srli_epi32(index, 2), 4);
  const __m256i shift = _mm256_slli_epi32(_mm256_and_si256(index, _mm256_set1_epi32(3)), 3);
  return _mm256_and_si256(_mm256_srlv_epi32(words, shift), _mm256_set1_epi32(0xFF));
}

// Four times eight lanes of bytes back into 32 bytes, in order.
RYX_AVX2 inline __m256i pack_bytes(__m256i a, __m256i b, __m256i c, __m256i d) {
  const __m256i interleaved =
      _mm256_packus_epi16(_mm256_packus_epi32(a, b), _mm256_packus_epi32(c, d));
  return _mm256_permutevar8x32_epi32(interleaved, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

template <Row row>
RYX_AVX2 inline __m256i lookup_eight(const Byte* table, const Byte* in, const Byte* out) {
  const __m256i a = widen(in), b = widen(out);
  return gather_bytes(table, row == Row::in ? _mm256_or_si256(_mm256_slli_epi32(a, 8), b)
                                            : _mm256_or_si256(_mm256_slli_epi32(b, 8), a));
}

template <Row row, bool masked>
RYX_AVX2 void gathered_run(const Byte* table, const Byte* in, const Byte* mask, Byte* out,
                           int count) {
  int i = 0;
  for (; i + 32 <= count; i += 32) {
    __m256i blended = pack_bytes(lookup_eight<row>(table, in + i, out + i),
                                 lookup_eight<row>(table, in + i + 8, out + i + 8),
                                 lookup_eight<row>(table, in + i + 16, out + i + 16),
                                 lookup_eight<row>(table, in + i + 24, out + i + 24));
    auto* at = reinterpret_cast<__m256i*>(out + i);
    if constexpr (masked) {
      const __m256i bits = _mm256_and_si256(
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + i)), _mm256_set1_epi8(1));
      const __m256i opaque = _mm256_cmpeq_epi8(bits, _mm256_setzero_si256());
      blended = _mm256_blendv_epi8(_mm256_loadu_si256(at), blended, opaque);
    }
    _mm256_storeu_si256(at, blended);
  }
  plain_run<row, masked>(table, in + i, masked ? mask + i : nullptr, out + i, count - i);
}

// A 256-entry map as 16 shuffles of 16 entries, each chosen by the high half of the index.
RYX_AVX2 void shuffled_map(const Byte* map, const Byte* in, Byte* out, int count) {
  __m256i parts[16];
  for (int part = 0; part < 16; ++part)
    parts[part] = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(map + 16 * part)));
  const __m256i low_bits = _mm256_set1_epi8(0x0F);
  int i = 0;
  for (; i + 32 <= count; i += 32) {
    const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    const __m256i low = _mm256_and_si256(index, low_bits);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(index, 4), low_bits);
    __m256i mapped = _mm256_setzero_si256();
    for (int part = 0; part < 16; ++part) {
      const __m256i chosen = _mm256_cmpeq_epi8(high, _mm256_set1_epi8(static_cast<char>(part)));
      mapped = _mm256_blendv_epi8(mapped, _mm256_shuffle_epi8(parts[part], low), chosen);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), mapped);
  }
  plain_map(map, in + i, out + i, count - i);
}

template <Row row, bool masked>
void run(const Byte* table, const Pal8* in, const Pal8* mask, Pal8* out, int count) {
  const Byte* mask_bytes = masked ? bytes(mask) : nullptr;
  if (graphic::avx2_loops)
    gathered_run<row, masked>(table, bytes(in), mask_bytes, bytes(out), count);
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
