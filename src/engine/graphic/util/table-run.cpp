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

// The byte shuffle that moves, in each 32-bit lane, the byte chosen by the lane's control (0..3)
// to byte `k` and clears the others: the control ORed in gives the byte's place in the 128 bits.
RYX_AVX2 inline __m256i byte_k_places(int k) {
  alignas(32) std::int8_t places[32];
  for (int b = 0; b < 32; ++b)
    places[b] = static_cast<std::int8_t>(b % 4 == k ? b % 16 - k : -128);
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(places));
}

// The entries of 32 pixels. Gather k fetches the aligned 4 bytes holding the entries of pixels
// 4j + k, j = 0..7, so no load leaves a table whose length is a multiple of 4; a byte shuffle
// then puts each entry at byte k of lane j, where it already lies in order.
template <Row row>
RYX_AVX2 inline __m256i lookup_32(const Byte* table, const Byte* in, const Byte* out) {
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
  const __m256i high = row == Row::in ? a : b, low = row == Row::in ? b : a; // of the index
  // 16-bit indices: of pixels 4j and 4j + 2 in `even`, of 4j + 1 and 4j + 3 in `odd`.
  const __m256i high_bytes = _mm256_set1_epi32(static_cast<int>(0xFF00FF00));
  const __m256i even = _mm256_blendv_epi8(low, _mm256_slli_epi32(high, 8), high_bytes);
  const __m256i odd = _mm256_blendv_epi8(_mm256_srli_epi32(low, 8), high, high_bytes);
  const __m256i word_bits = _mm256_set1_epi32(0x3FFF);
  const auto* words = reinterpret_cast<const int*>(table);
  const __m256i gathered[4]{
      _mm256_i32gather_epi32(words, _mm256_and_si256(_mm256_srli_epi32(even, 2), word_bits), 4),
      _mm256_i32gather_epi32(words, _mm256_and_si256(_mm256_srli_epi32(odd, 2), word_bits), 4),
      _mm256_i32gather_epi32(words, _mm256_srli_epi32(even, 18), 4),
      _mm256_i32gather_epi32(words, _mm256_srli_epi32(odd, 18), 4)};
  const __m256i in_word = _mm256_and_si256(low, _mm256_set1_epi8(3));
  __m256i entries = _mm256_setzero_si256();
  for (int k = 0; k < 4; ++k)
    entries = _mm256_or_si256(
        entries, _mm256_shuffle_epi8(gathered[k], _mm256_or_si256(in_word, byte_k_places(k))));
  return entries;
}

template <Row row, bool masked>
RYX_AVX2 void gathered_run(const Byte* table, const Byte* in, const Byte* mask, Byte* out,
                           int count) {
  int i = 0;
  for (; i + 32 <= count; i += 32) {
    __m256i blended = lookup_32<row>(table, in + i, out + i);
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
