// Patterns that compute every pixel from its position and the frame number: bit games, flashes,
// gradients, waves, bands, plasma and value noise, some dithered or turned red afterwards.
#include <bit>
#include <cmath>

#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/value-noise.hpp"
#include "game/bgp/pattern-kit.hpp"

namespace bgp {
namespace {

// x + f and the like wrap instead of overflowing.
std::int32_t wrapping_sum(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

void bgp_bit_1(Image& dst, int frame) {
  const auto f = static_cast<std::uint32_t>(frame);
  for (int y = 0; y < dst.h; ++y)
    for (int x = 0; x < dst.w; ++x) {
      const std::int32_t sx = wrapping_sum(x, frame), sy = wrapping_sum(y, -frame);
      const std::uint32_t c =
          static_cast<std::uint32_t>(sy >> 2) * static_cast<std::uint32_t>(sx >> 2);
      const std::int32_t d = sx ^ sy;
      const auto ud = static_cast<std::uint32_t>(d);
      dst(x, y) = static_cast<int>((((c << 4) | f) ^ (c & f)) &
                                   ((static_cast<std::uint32_t>(d >> 2) | f) ^ (ud & f)));
    }
}

void bgp_bit_2(Image& dst, int frame) {
  for (int y = 0; y < dst.h; ++y)
    for (int x = 0; x < dst.w; ++x)
      dst(x, y) = ((wrapping_sum(x, frame) ^ wrapping_sum(y, frame)) | frame) & 0xF0;
}

// One random colour a frame: red one time in four.
void bgp_epilepsy(Image& dst, int) {
  const std::uint32_t kind = rndu(0, 3);
  const real r = rndr_fast();
  dst.fill(kind == 0 ? red(r) : grey(r));
}

// A pulsing grey faded in from black at the top, dithered, then red.
void red_gradient(Image& dst, int t, void (*dither)(Image&)) {
  const real s = (std::sin(static_cast<real>(t) * 0.009f) + 1) * 0.5f;
  const Pal8 g = grey(s);
  for (int y = 0; y < dst.h; ++y) {
    const int alpha =
        std::min(static_cast<int>(static_cast<real>(y) / static_cast<real>(dst.h) * 255), 255);
    std::fill_n(dst.row(y), dst.w, blend_alpha(g, 0, alpha));
  }
  dither(dst);
  to_red(dst);
}

void bgp_red_gradient(Image& dst, int frame) {
  red_gradient(dst, frame / 2, [](Image& img) { dither_x4(img, true); });
}

void bgp_red_gradient_2(Image& dst, int frame) { red_gradient(dst, frame, dither_1bit); }

// The low byte of the whole part of a remainder, NaN giving 0.
Pal8 low_byte(real v) { return std::isfinite(v) ? static_cast<int>(v) : 0; }

// low_byte(fmod(v, 255)): the whole part of the remainder is the remainder of the whole part.
Pal8 low_byte_of_remainder(real v) {
  if (!(std::abs(v) < 0x1p52f))
    return low_byte(std::fmod(v, 255.f));
  return static_cast<int>(static_cast<std::int64_t>(v) % 255);
}

// The last few arguments of a function along one line of pixels and its values there: along the
// lines where the argument is a sum of the same exact value rounded in different ways, only a
// few arguments occur. Arguments are told apart by their bits, so 0 and −0 stay apart.
class Memo_line {
public:
  real operator()(real arg, real (*f)(real)) {
    const auto key = std::bit_cast<std::uint32_t>(arg);
    for (int i = 0; i < filled; ++i)
      if (keys[i] == key)
        return values[i];
    const real value = f(arg);
    keys[next] = key;
    values[next] = value;
    next = (next + 1) % size;
    filled = std::max(filled, next == 0 ? size : next);
    return value;
  }

private:
  static constexpr int size = 4;
  std::array<std::uint32_t, size> keys{};
  std::array<real, size> values{};
  int next = 0, filled = 0;
};

real cos_of(real v) { return std::cos(v); }
real tan_of(real v) { return std::tan(v); }

// The cosine's argument barely changes along the lines x + y = const and the tangent's along
// x − y = const, so each thread keeps a memo for every such line of its part of the pixels.
void bgp_dither_wave(Image& dst, int frame) {
  const real t = static_cast<real>(frame) * 1.0666667f;
  const real o = 0.07f - 0.07f * std::cos(t * 0.0005f);
  const int w = dst.w, lines = dst.w + dst.h;
  graphic::for_static_blocks(
      dst.size, dst.size > graphic::small_image_pixels, [&](int first, int count) {
        std::vector<Memo_line> cosines(lines), tangents(lines);
        for (int i = first, x = first % w, y = first / w; i < first + count; ++i) {
          const auto fx = static_cast<real>(x), fy = static_cast<real>(y);
          const real c = cosines[x + y]((fx + t) * o + fy * o, cos_of);
          const real v = c * tangents[y - x + w]((t - fx) * o + fy * o, tan_of) * 0.2f * 255;
          dst[i] = low_byte_of_remainder(v);
          if (++x == w) {
            x = 0;
            ++y;
          }
        }
      });
  dither_1bit(dst);
}

// Bands of a grey ramp from left to right where q > 20.
Pal8 band(real q, int x, real inverse_w) {
  return q > 20 ? grey(static_cast<real>(x) * inverse_w) : Pal8(0);
}

void bgp_dither_wave_2(Image& dst, int frame) {
  const real s = static_cast<real>(frame / 2 - (frame / 4000) * 2000) * 0.0005f;
  const real drift = std::cos(s) * 100'000;
  const real inverse_w = 1 / static_cast<real>(dst.w);
  fill_pixels(dst, [=](int x, int y) {
    const auto product = static_cast<real>(std::int64_t{x} * y);
    return band(fmod_exact(product + drift, 40), x, inverse_w);
  });
  dither_1bit(dst);
}

// q of the bands, by row or by x + y: the remainder of (n + drift) by 40.
cr<std::vector<real>> band_phases(int count, int frame) {
  static std::vector<real> phases;
  const real drift = std::cos(std::fmod(static_cast<real>(frame) * 0.0005f, 1000.f)) * 100'000;
  phases.resize(count);
  for (int n = 0; n < count; ++n)
    phases[n] = fmod_exact(static_cast<real>(n) + drift, 40);
  return phases;
}

// Averaged into what the image held, so moving bands leave trails.
void bgp_fast_lines(Image& dst, int frame) {
  cr<std::vector<real>> q = band_phases(dst.h, frame);
  const real inverse_w = 1 / static_cast<real>(dst.w);
  fill_pixels(dst, [&](int x, int y) { return blend_avr(band(q[y], x, inverse_w), dst(x, y)); });
}

void bgp_fast_lines_red(Image& dst, int frame) {
  cr<std::vector<real>> q = band_phases(dst.w + dst.h, frame);
  const real inverse_w = 1 / static_cast<real>(dst.w);
  fill_pixels(dst, [&](int x, int y) {
    return q[x + y] > 20 ? red(static_cast<real>(x) * inverse_w) : Pal8(0);
  });
}

// The terms of a plasma field that depend on x + y, on x - y and on y alone, made once a frame.
struct Plasma_terms {
  std::vector<real> of_sum, of_difference, of_row;

  void resize(cr<Image> dst) {
    of_sum.resize(dst.w + dst.h);
    of_difference.resize(dst.w + dst.h);
    of_row.resize(dst.h);
  }
  real sum(int x, int y) const { return of_sum[x + y]; }
  real difference(cr<Image> dst, int x, int y) const { return of_difference[x - y + dst.h - 1]; }

  void fill(cr<Image> dst, auto by_sum, auto by_difference, auto by_row) {
    resize(dst);
    for (int s = 0; s < std::ssize(of_sum); ++s)
      of_sum[s] = by_sum(static_cast<real>(s));
    for (int i = 0; i < std::ssize(of_difference); ++i)
      of_difference[i] = by_difference(static_cast<real>(i - (dst.h - 1)));
    for (int y = 0; y < dst.h; ++y)
      of_row[y] = by_row(static_cast<real>(y));
  }
};

real squash(real v) { return v / (std::abs(v) + 1); }

// Field A, F = 2f: (0.5 cos((x + y + F) / 80) + 0.5 sin((x - y - F) / 140)
//                   - cos((F + y) / 100) - sin((F + y) / 120) + 1) / 2
void field_a(Plasma_terms& terms, cr<Image> dst, int frame) {
  const real big_f = 2 * static_cast<real>(frame);
  terms.fill(
      dst, [=](real s) { return 0.5f * std::cos((s + big_f) / 80); },
      [=](real d) { return 0.5f * std::sin((d - big_f) / 140); },
      [=](real y) { return -std::cos((big_f + y) / 100) - std::sin((big_f + y) / 120) + 1; });
}

// Field B, G = 3f: (0.5 sin((G + x + y) / 100) + cos((G + y) / 150) - cos((G + x - y) / 50) / 3
//                   + sin((G + y) / 120)) * 3
void field_b(Plasma_terms& terms, cr<Image> dst, int frame) {
  const real big_g = 3 * static_cast<real>(frame);
  terms.fill(
      dst, [=](real s) { return 0.5f * std::sin((big_g + s) / 100); },
      [=](real d) { return -std::cos((big_g + d) / 50) / 3; },
      [=](real y) { return std::cos((big_g + y) / 150) + std::sin((big_g + y) / 120); });
}

Pal8 field_a_at(cr<Plasma_terms> a, cr<Image> dst, int x, int y) {
  return grey(squash((a.sum(x, y) + a.difference(dst, x, y) + a.of_row[y]) * 0.5f));
}

// Field A along row y, in a loop that vectorises.
void field_a_row(cr<Plasma_terms> a, cr<Image> dst, int y, Pal8* row) {
  const real* const sum = &a.of_sum[y];
  const real* const difference = &a.of_difference[dst.h - 1 - y];
  const real by_row = a.of_row[y];
  for (int x = 0; x < dst.w; ++x) {
    // grey() without branches: the field stays within ±2, so its squash within ±2/3, and
    // below 0 the cut towards zero gives 0 or less
    const real v = squash((sum[x] + difference[x] + by_row) * 0.5f);
    row[x] = static_cast<std::uint8_t>(std::max(static_cast<int>(v * 222), 0));
  }
}

void bgp_liquid(Image& dst, int frame) {
  static Plasma_terms a;
  field_a(a, dst, frame);
  fill_rows(dst, [&](int y, Pal8* row) { field_a_row(a, dst, y, row); });
  dither_x4(dst, false);
  to_red(dst);
}

// The inverse of field A over field A, field B the weight of the inverse.
void bgp_liquid_gray(Image& dst, int frame) {
  static Plasma_terms a, b;
  field_a(a, dst, frame);
  field_b(b, dst, frame);
  fill_pixels(dst, [&](int x, int y) {
    const Pal8 p = field_a_at(a, dst, x, y);
    const Pal8 weight = grey(squash((b.sum(x, y) + b.difference(dst, x, y) + b.of_row[y]) * 3));
    return blend_alpha(table_inv_safe[p], p, weight);
  });
}

void bgp_perlin_noise(Image& dst, int frame) {
  const auto f = static_cast<real>(frame);
  value_noise(dst, {f / 3, f * 0.25f}, 3, 3, 0.333f, 1);
}

RYX_BGP_FUNCTION(bgp_bit_1);
RYX_BGP_FUNCTION(bgp_bit_2);
RYX_BGP_FUNCTION(bgp_epilepsy);
RYX_BGP_FUNCTION(bgp_red_gradient);
RYX_BGP_FUNCTION(bgp_red_gradient_2);
RYX_BGP_FUNCTION(bgp_dither_wave);
RYX_BGP_FUNCTION(bgp_dither_wave_2);
RYX_BGP_FUNCTION(bgp_fast_lines);
RYX_BGP_FUNCTION(bgp_fast_lines_red);
RYX_BGP_FUNCTION(bgp_liquid);
RYX_BGP_FUNCTION(bgp_liquid_gray);
RYX_BGP_FUNCTION(bgp_perlin_noise);

} // namespace
} // namespace bgp
