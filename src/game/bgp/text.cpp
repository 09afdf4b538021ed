// Patterns whose picture is text: the title tiled, columns of numbers and dotted quads, pages of
// characters and a page cut out by a disc under a red wipe. Every frame is made from its number.
#include <string_view>

#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/table-run.hpp"
#include "engine/graphic/util/transform-pixels.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "util/number-text.hpp"
#include "util/unicode.hpp"

namespace bgp {
namespace {

constexpr std::string_view alphabet34 = "1234567890ZKLMNPABCDEFGIJLXVQRTYUH";
constexpr std::string_view alphabet64 =
    "1234567890ZKLMNPABCDEFGIJLXVQRTYUH-=+_|/\\!@#$%^&*(){}[]><?\"'.,:;";
static_assert(alphabet34.size() == 34 && alphabet64.size() == 64);

// The rows of the number and address columns.
constexpr int first_row_y = 6, row_step = 18, row_count = 21;

utf32 double_to_utf32_fixed8(double value) { return to_utf32(to_str_fixed(value, 8)); }

// The title tiled in 50 rows of 15; a band of 66 rows moving down 3 rows a frame keeps it, the
// rows above take the band's first row and those below the row just under it; all darkened.
void bgp_ryx_text_lines(Image& dst, int frame) {
  dst.fill(0);
  for (int y = 0; y < 500; y += 10)
    for (int x = 0; x < 540; x += 36)
      draw_text(dst, {x, y}, U"R.Y.X", blend_past);
  constexpr int band = 66;
  const int w = dst.w, h = dst.h;
  const auto n = static_cast<int>(3 * std::int64_t{frame} % h);
  for (int y = 0; y < n; ++y)
    std::copy_n(dst.row(n), w, dst.row(y));
  if (n + band < h)
    for (int y = n + band + 1; y < h; ++y)
      std::copy_n(dst.row(n + band), w, dst.row(y));
  darken(dst, 85); // blend_sub_safe(85, p)
}

// Six numbers in [0, 9) with eight decimals in each row, from a chain seeded once for the frame;
// `blended` draws each one over the black with its own opacity instead.
void draw_numbers(Image& dst, std::uint32_t seed, bool blended) {
  dst.fill(0);
  std::uint32_t s = seed;
  for (int r = 0; r < row_count; ++r)
    for (int i = 0; i < 6; ++i) {
      s = s * 123'467u + 623'424u;
      const double v = std::fmod(s / 1e8, 9);
      const Veci pos{static_cast<int>(10 + 85.5 * i), first_row_y + row_step * r};
      if (blended)
        draw_text(dst, pos, double_to_utf32_fixed8(v), blend_alpha, static_cast<int>(v / 9 * 255));
      else
        draw_text(dst, pos, double_to_utf32_fixed8(v), blend_or_safe);
    }
}

// Frame numbers that change the picture every 600 frames (10 seconds).
int slow_seed(int frame) { return static_cast<int>((std::int64_t{frame} + 12'451'515) / 600); }

void bgp_numbers(Image& dst, int frame) {
  draw_numbers(dst, static_cast<std::uint32_t>(frame) + 12'451'515u, false);
  transform_pixels(dst, [](Pal8 p) { return blend_and_safe(254, p); });
}

void bgp_numbers_alpha(Image& dst, int frame) {
  draw_numbers(dst, static_cast<std::uint32_t>(slow_seed(frame)), true);
}

// Four dotted quads a row from an 8-bit chain, each drawn with the chain's next value as opacity.
void bgp_ipv4(Image& dst, int frame) {
  dst.fill(0);
  auto s = static_cast<std::uint8_t>(slow_seed(frame));
  const auto next = [&s] { return s = static_cast<std::uint8_t>(s * 123 + 117); };
  for (int r = 0; r < row_count; ++r)
    for (const int x : {10, 145, 280, 415}) {
      Str text;
      for (int octet = 0; octet < 4; ++octet) {
        if (octet > 0)
          text += '.';
        text += std::to_string(next());
      }
      const int alpha = next();
      draw_text(dst, {x, first_row_y + row_step * r}, to_utf32(text), blend_alpha, alpha);
    }
}

// Three entries a row: three letters, a space and four octets padded to three digits.
void bgp_ipv4_2(Image& dst, int frame) {
  dst.fill(0);
  auto s = static_cast<std::uint32_t>(slow_seed(frame));
  const auto next = [&s] { return s = s * 123u + 117u; };
  for (int r = 0; r < row_count; ++r)
    for (const int x : {10, 195, 380}) {
      Str text;
      for (int letter = 0; letter < 3; ++letter)
        text += static_cast<char>('A' + next() % 26);
      text += ' ';
      for (int octet = 0; octet < 4; ++octet) {
        const Str digits = std::to_string(next() & 0xFF);
        if (octet > 0)
          text += '.';
        text.append(3 - digits.size(), '0');
        text += digits;
      }
      draw_text(dst, {x, first_row_y + row_step * r}, to_utf32(text), blend_past);
    }
}

// 24 lines of `columns` characters; the index walks on by r * r + j at column j of line r.
utf32 page_of(std::uint32_t a, int columns, auto character) {
  utf32 page;
  page.reserve(static_cast<std::size_t>(24 * (columns + 1)));
  for (std::uint32_t r = 0; r < 24; ++r) {
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(columns); ++j) {
      a += r * r + j;
      page += static_cast<char32_t>(character(a));
    }
    page += U'\n';
  }
  return page;
}

void bgp_unicode(Image& dst, int frame) {
  const auto seed = static_cast<std::uint32_t>((std::int64_t{frame} + 123) / 600);
  dst.fill(0);
  draw_text(dst, {0, 0}, page_of(seed, 80, [](std::uint32_t a) { return alphabet34[a % 34]; }),
            blend_past);
}

// The red page before its final pass: the characters white on black.
void draw_page_64(Image& dst, int frame) {
  const std::uint32_t seed = static_cast<std::uint32_t>(frame) + 123u;
  dst.fill(0);
  draw_text(dst, {0, 0}, page_of(seed, 100, [](std::uint32_t a) { return alphabet64[a & 63]; }),
            blend_past);
}

void bgp_unicode_red(Image& dst, int frame) {
  draw_page_64(dst, frame);
  transform_pixels(dst, [](Pal8 p) { return blend_and_safe(254, p); });
}

struct Run {
  int first, count;
};

// Where each row of the image crosses the centred disc of radius h / 2 - 25 (a run of length
// 0 where it does not), made again when the size changes.
cr<std::vector<Run>> disc_rows(int w, int h) {
  static Veci size;
  static std::vector<Run> rows;
  if (size == Veci(w, h))
    return rows;
  Image disc(w, h, Pal8(0));
  draw_circle_filled(disc, {static_cast<real>(w) / 2, static_cast<real>(h) / 2},
                     static_cast<int>(static_cast<real>(h) / 2 - 25), 255);
  rows.assign(static_cast<std::size_t>(h), {0, 0});
  for (int y = 0; y < h; ++y) {
    const std::span row(disc.row(y), static_cast<std::size_t>(w));
    const auto first = std::ranges::find(row, Pal8(255));
    const auto end = std::find(first, row.end(), Pal8(0));
    rows[y] = {static_cast<int>(first - row.begin()), static_cast<int>(end - first)};
  }
  size = {w, h};
  return rows;
}

// The red page survives inside a centred disc; over it a wipe of whole rows: from the top, a
// white part grows to row k (t mod h with t = 3 f), then the black part does, every 2h / 3 frames.
// The disc under the white part turns bright red, the rest of it dark red, and the brighter of
// that and the page is kept. Every pixel goes through one of four maps, chosen by its row's
// wipe and by the disc.
void bgp_circle_with_text(Image& dst, int frame) {
  const int w = dst.w, h = dst.h;
  draw_page_64(dst, frame);
  using Map = std::array<std::uint8_t, 256>;
  std::array<std::array<Map, 2>, 2> maps; // [white wipe][inside the disc]
  for (const bool white : {false, true})
    for (const bool inside : {false, true}) {
      const Pal8 wipe = white ? 255 : 0, disc = inside ? 255 : 0;
      const Pal8 lit = Pal8::from_real(blend_and(wipe, disc).to_real(), true);
      for (int p = 0; p < 256; ++p)
        maps[white][inside][p] = blend_max(lit, blend_and(disc, blend_and_safe(254, p)));
    }
  cr<std::vector<Run>> disc = disc_rows(w, h);
  const std::int64_t t = 3 * std::int64_t{frame};
  const auto k = static_cast<int>(t % h);
  const bool flipped = t % (2 * h) >= h;
#pragma omp parallel for schedule(static) if (dst.size > graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y) {
    cr<std::array<Map, 2>> row_maps = maps[flipped != (k >= y)];
    const Run inside = disc[y];
    Pal8* row = dst.row(y);
    map_run(row_maps[0].data(), row, row, inside.first);
    map_run(row_maps[1].data(), row + inside.first, row + inside.first, inside.count);
    const int after = inside.first + inside.count;
    map_run(row_maps[0].data(), row + after, row + after, w - after);
  }
}

RYX_BGP_FUNCTION(bgp_ryx_text_lines);
RYX_BGP_FUNCTION(bgp_numbers);
RYX_BGP_FUNCTION(bgp_numbers_alpha);
RYX_BGP_FUNCTION(bgp_ipv4);
RYX_BGP_FUNCTION(bgp_ipv4_2);
RYX_BGP_FUNCTION(bgp_unicode);
RYX_BGP_FUNCTION(bgp_unicode_red);
RYX_BGP_FUNCTION(bgp_circle_with_text);

} // namespace
} // namespace bgp
