/*
 * Checks the background patterns made of text: numbers, addresses, pages of characters, a title
 * band, and a disc lit by a wipe. Expected images are built here from simpler steps, such as one
 * string drawn on black or three whole images blended, and compared with a rectangle or the whole
 * of a frame from frame_of. Much of what a pattern shows follows from an integer seed worked out
 * from the frame number, so the tests name the exact frames at which a page changes. The font and
 * the OpenMP thread count are global state that some tests change.
 */
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/transform-pixels.hpp"
#include "game/bgp-support.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

struct Text_patterns : testing::Test {
  Game_dir dir;
  Text_patterns() {
    dir.open_built_assets();
    load_fonts();
  }
};

// The pixels of a rectangle, row by row.
std::vector<Pal8> part(cr<Image> image, cr<Recti> rect) {
  std::vector<Pal8> pixels;
  for (int y = rect.y; y < rect.y + rect.h; ++y)
    for (int x = rect.x; x < rect.x + rect.w; ++x)
      pixels.push_back(image(x, y));
  return pixels;
}

// The blend function must be the one the pattern uses, since glyph edges can come out differently
// under another.
Image text_alone(cr<utf32> text, Veci pos, blend_pf bf) {
  Image image(512, 384, Pal8(0));
  graphic::font->draw(image, pos, text, bf);
  return image;
}

TEST_F(Text_patterns, the_first_number_comes_from_the_frame_seed_with_eight_decimals) {
  // s = 12451515 * 123467 + 623424 mod 2^32 = 4048501257, so v = fmod(40.48501257, 9).
  EXPECT_EQ(12'451'515u * 123'467u + 623'424u, 4'048'501'257u);
  Image expected = text_alone(U"4.48501257", {10, 6}, blend_or_safe);
  // The pattern passes its finished text through this mask, so the expected text has to go through
  // it too before the cells are compared.
  transform_pixels(expected, [](Pal8 p) { return blend_and_safe(254, p); });
  const Recti first_cell(0, 0, 95, 24); // the next number starts at x = 95, the next row at 24
  EXPECT_EQ(part(frame_of("bgp_numbers", 0), first_cell), part(expected, first_cell));
  // One frame later the seed differs, and so does the first number.
  EXPECT_NE(part(frame_of("bgp_numbers", 1), first_cell), part(expected, first_cell));
}

TEST_F(Text_patterns, slow_pages_change_on_their_seed_boundaries) {
  struct Case {
    Str name;
    // The seed is a whole division by 600, so a page lasts 600 frames apart from the shortened
    // first one. A start remainder of 315 leaves 599 - 315 = 284 as the last frame of the first
    // page, and 123 leaves 476. Despite its name, next_change is the last frame that still shows
    // the second page; the third begins one frame later.
    int last_of_first, next_change; // 12451515 mod 600 = 315; (f + 123) / 600
  };
  for (const Case& c : {Case{"bgp_numbers_alpha", 284, 884}, Case{"bgp_ipv4", 284, 884},
                        Case{"bgp_ipv4_2", 284, 884}, Case{"bgp_unicode", 476, 1076}}) {
    SCOPED_TRACE(c.name);
    const Image first = frame_of(c.name, 0);
    // An empty page would equal itself in the comparisons below, so the first one must hold real
    // text.
    EXPECT_GT(std::ranges::count_if(first, [](Pal8 p) { return p != 0; }), 1000);
    EXPECT_EQ(frame_of(c.name, c.last_of_first).pixels, first.pixels);
    const Image second = frame_of(c.name, c.last_of_first + 1);
    EXPECT_NE(second.pixels, first.pixels);
    EXPECT_EQ(frame_of(c.name, c.next_change).pixels, second.pixels);
    EXPECT_NE(frame_of(c.name, c.next_change + 1).pixels, second.pixels);
  }
  EXPECT_NE(frame_of("bgp_unicode_red", 1).pixels, frame_of("bgp_unicode_red", 0).pixels);
}

TEST_F(Text_patterns, addresses_pad_every_octet_to_three_digits) {
  // The third entry of the first row at frame 0, from s = 12451515 / 600 = 20752.
  const Image expected = text_alone(U"LQL 028.233.104.109", {380, 6}, blend_past);
  const Recti entry(380, 0, 132, 24);
  EXPECT_EQ(part(frame_of("bgp_ipv4_2", 0), entry), part(expected, entry));
}

TEST_F(Text_patterns, the_title_band_starts_at_the_top_and_smears_below) {
  const Image frame = frame_of("bgp_ryx_text_lines", 0);
  EXPECT_GT(std::ranges::count_if(part(frame, {0, 0, 512, 66}), [](Pal8 p) { return p != 0; }),
            1000);
  // Row 66 is the last row of the band, and the rows under it repeat it down to the bottom.
  for (int y = 67; y < 384; ++y)
    ASSERT_EQ(part(frame, {0, y, 512, 1}), part(frame, {0, 66, 512, 1})) << y;

  // Frame 7 puts the band at row 21; on 50 rows nothing lies below it, and the band keeps the
  // text that frame 0 shows there.
  const Image short_frame = frame_of("bgp_ryx_text_lines", 7, Image(512, 50, Pal8(9)));
  // The band moves 3 rows a frame, so 7 * 3 = 21. The rows above it repeat its first row, and the
  // 29 rows from 21 to 49 show the text at the place it has in frame 0: the band moves over the
  // text and does not carry it along.
  for (int y = 0; y < 21; ++y)
    ASSERT_EQ(part(short_frame, {0, y, 512, 1}), part(short_frame, {0, 21, 512, 1})) << y;
  EXPECT_EQ(part(short_frame, {0, 21, 512, 29}), part(frame, {0, 21, 512, 29}));
}

// Frame 30: t = 90, the white part is rows 0..90. Frame 130: t = 390, the black part is rows
// 0..6 and the white part the rest. The disc spans rows 25..359 of 384.
TEST_F(Text_patterns, the_wipe_lights_the_disc_from_the_top_then_darkens_it) {
  const auto bright_in = [](cr<Image> frame, int top, int bottom) {
    int bright = 0;
    for (int y = top; y < bottom; ++y)
      bright += frame(256, y) == 254 ? 1 : 0;
    return bright;
  };
  const Image growing = frame_of("bgp_circle_with_text", 30);
  // All 60 rows from 30 to 89 are lit. The stretch from 100 to 349 is not lit yet, so only text
  // can be bright there, and that fills fewer than 200 of its 250 rows.
  EXPECT_EQ(bright_in(growing, 30, 90), 60);
  EXPECT_LT(bright_in(growing, 100, 350), 200);
  const Image shrinking = frame_of("bgp_circle_with_text", 130);
  EXPECT_EQ(bright_in(shrinking, 30, 350), 320);
  const Image start = frame_of("bgp_circle_with_text", 0);
  EXPECT_LT(bright_in(start, 30, 350), 200);
  for (const Image* frame : {&growing, &shrinking, &start}) // outside the disc
    for (const Veci p : {Veci(0, 0), Veci(511, 383), Veci(256, 5), Veci(40, 192)})
      EXPECT_TRUE((*frame)(p.x, p.y).is_black()) << p.x << ' ' << p.y;
}

// The page, the disc and the wipe as three images, combined as the pattern describes them.
Image plain_circle_with_text(int frame, int w, int h) {
  Image text = frame_of("bgp_unicode_red", frame, Image(w, h, Pal8(0)));
  Image disc(w, h, Pal8(0)), wipe(w, h, Pal8(0));
  draw_circle_filled(disc, {static_cast<real>(w) / 2, static_cast<real>(h) / 2},
                     static_cast<int>(static_cast<real>(h) / 2 - 25), 255);
  // The text is cut to the disc while the disc is still whole. After the wipe has blackened part
  // of the disc, the same step would also remove the text in the dark rows.
  insert(text, disc, {0, 0}, blend_and);
  // The wipe moves 3 rows a frame and repeats after 2 * h rows. In the first half rows 0 to k are
  // lit, in the second half those rows are dark. With h = 384, frame 130 gives t = 390, k = 6 and
  // the dark half, and frame 257 gives t = 771, which is 3 rows into the next round.
  const int t = 3 * frame, k = t % h;
  const bool flipped = t % (2 * h) >= h;
  for (int y = 0; y < h; ++y)
    std::fill_n(wipe.row(y), w, flipped != (k >= y) ? Pal8(255) : Pal8(0));
  insert(disc, wipe, {0, 0}, blend_and);
  to_red(disc);
  for (int i = 0; i < text.size; ++i)
    text[i] = blend_max(disc[i], text[i]);
  return text;
}

TEST_F(Text_patterns, the_disc_pattern_is_the_three_images_combined) {
  // At 40 x 30 the radius is 15 - 25 = -10, which covers a canvas too low for a disc. The first
  // size comes back at the end, so anything kept from a draw at another size would be noticed.
  for (const Veci size : {Veci(512, 384), Veci(101, 77), Veci(40, 30), Veci(512, 384)})
    for (const int frame : {0, 30, 130, 257, 1000}) {
      const Image expected = plain_circle_with_text(frame, size.x, size.y);
      ASSERT_EQ(frame_of("bgp_circle_with_text", frame, Image(size.x, size.y, Pal8(9))).pixels,
                expected.pixels)
          << size.x << 'x' << size.y << " frame " << frame;
    }
}

TEST_F(Text_patterns, the_red_page_and_the_disc_agree_on_one_and_many_threads) {
  for (cr<Str> name : {Str("bgp_circle_with_text"), Str("bgp_unicode_red")}) {
    // The thread count is global to the process and is put back after the comparison. The check is
    // an EXPECT and not an ASSERT, so a mismatch does not skip that step.
    const int threads = omp_get_max_threads();
    omp_set_num_threads(1);
    const Image alone = frame_of(name, 45);
    omp_set_num_threads(8);
    EXPECT_EQ(frame_of(name, 45).pixels, alone.pixels) << name;
    omp_set_num_threads(threads);
  }
}

TEST_F(Text_patterns, without_the_font_only_the_fills_are_drawn) {
  // The font is a shared global; the next fixture loads it again.
  graphic::font.reset();
  for (cr<Str> name :
       {Str("bgp_numbers"), Str("bgp_ipv4"), Str("bgp_unicode"), Str("bgp_ryx_text_lines")}) {
    // The frame starts at 100, so a pattern that gave up early without a font would leave that
    // value behind instead of black.
    const Image frame = frame_of(name, 3, Image(64, 64, Pal8(100)));
    EXPECT_TRUE(std::ranges::all_of(frame, [](Pal8 p) { return p.is_black(); })) << name;
  }
}

} // namespace
