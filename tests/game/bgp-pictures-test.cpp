/*
 * Checks the background patterns that show prepared pictures: stills copied as they are, and one
 * pattern that drifts red phrases over a blurred picture. The fixture opens the built assets and
 * the fonts, after which frame_of makes a pattern by name and draws one numbered frame of it.
 * Expected pixels come from the picture in the shared sprite store or from text drawn directly
 * with the font. Some tests empty that store to see what is left without a picture.
 */
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/resources.hpp"
#include "game/bgp-support.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

struct Picture_patterns : testing::Test {
  Game_dir dir;
  Picture_patterns() {
    // The fixture is built anew for each test, so a test may empty the sprite store without taking
    // the pictures from the tests after it.
    dir.open_built_assets();
    load_fonts();
  }
};

struct Still {
  Str pattern, picture;
};

const std::vector<Still> stills{
    {"bgp_self_code", "graphic/images/misc/bgp_self_code.png"},
    {"bgp_self_code_2", "graphic/images/misc/Scene_dummy.cpp.png"},
    {"bgp_skyline", "graphic/images/loading screens/skyline.png"},
};

// Every colour of the file is one of the palette's own, so decoding loses nothing.
TEST_F(Picture_patterns, the_built_pictures_fill_the_canvas_in_palette_colours) {
  for (cr<Str> name : {stills[0].picture, stills[1].picture, stills[2].picture,
                       Str("graphic/images/loading screens/warabimochi.png")}) {
    SCOPED_TRACE(name);
    const Bitmap bitmap = decode_for_image(load_res(name), Bitmap::rgb);
    EXPECT_EQ(bitmap.w, 512);
    EXPECT_EQ(bitmap.h, 384);
    // Going to palette indices and back returns the same bytes only if each colour is exactly in
    // the palette; a colour that had to be approximated would come back changed.
    const Bitmap exact = to_bitmap(to_indices(bitmap));
    EXPECT_TRUE(std::ranges::equal(std::span(exact.pixel(0), 512 * 384 * 3),
                                   std::span(bitmap.pixel(0), 512 * 384 * 3)));
    const Image image = to_indices(bitmap);
    // A blank or nearly blank picture would also survive the round trip, so both red and clearly
    // lit other pixels must be present in number.
    EXPECT_GT(std::ranges::count_if(image, [](Pal8 p) { return p.is_red(); }), 500);
    EXPECT_GT(std::ranges::count_if(image, [](Pal8 p) { return !p.is_red() && p > 60; }), 2000);
  }
}

TEST_F(Picture_patterns, a_still_copies_the_overlap_at_the_top_left) {
  for (cr<Still> still : stills) {
    SCOPED_TRACE(still.pattern);
    // This is a reference into the stored sprite, so the store must keep that sprite until the
    // comparisons are done.
    cr<Image> picture = ryx::store_sprite.find(still.picture)->image;
    EXPECT_EQ(frame_of(still.pattern, 5, Image(512, 384, Pal8(9))).pixels, picture.pixels);
    const Image small = frame_of(still.pattern, 5, Image(100, 40, Pal8(9)));
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 100; ++x)
        ASSERT_EQ(small(x, y), picture(x, y)) << x << ' ' << y;
    // The frame starts filled with 9, so black beyond the picture shows that the pattern clears
    // what it does not cover. Pixel (511, 383) still comes from the picture and (512, 383) must be
    // 0; the condition also keeps the lookup inside the picture.
    const Image large = frame_of(still.pattern, 5, Image(600, 400, Pal8(9)));
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 600; ++x)
        ASSERT_EQ(large(x, y), x < 512 && y < 384 ? picture(x, y) : Pal8(0)) << x << ' ' << y;
  }
}

TEST_F(Picture_patterns, a_missing_picture_leaves_a_black_frame) {
  ryx::store_sprite.clear();
  for (cr<Str> name : {Str("bgp_self_code"), Str("bgp_self_code_2"), Str("bgp_skyline")}) {
    const Image frame = frame_of(name, 0, Image(64, 48, Pal8(9)));
    EXPECT_TRUE(std::ranges::all_of(frame, [](Pal8 p) { return p == 0; })) << name;
  }
}

// Phrase 0 at frame 0: x = fmod(341234 mod 124245, 1500) - 500 = 744 and
// y = fmod(-3789013 mod 643235, h), which is 0 for h = 483.
TEST_F(Picture_patterns, warabimochi_draws_phrase_0_red_at_its_start) {
  ryx::store_sprite.clear(); // over black, so the blur leaves black
  // The size is chosen for the position: 1000 columns leave room for x = 744, and 572838 = 1186 *
  // 483 makes the remainder for y zero. With 384 rows the same formula would give -294, above the
  // frame.
  const Image frame = frame_of("bgp_warabimochi", 0, Image(1000, 483, Pal8(0)));
  Image phrase(1000, 483, Pal8(0));
  graphic::font->draw(phrase, {744, 0}, U"(-_-)", blend_past);
  to_red(phrase);
  // Only the lit pixels of the phrase are compared, and the count makes sure that the loop did
  // find glyphs to compare.
  int lit = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 744; x < 800; ++x)
      if (!phrase(x, y).is_black()) {
        ++lit;
        ASSERT_EQ(frame(x, y), phrase(x, y)) << x << ' ' << y;
      }
  EXPECT_GT(lit, 30);
  // Without its picture the rest is black.
  EXPECT_TRUE(std::ranges::all_of(frame, [](Pal8 p) { return p == 0 || p.is_red(); }));
}

TEST_F(Picture_patterns, warabimochi_phrases_drift_over_the_blurred_picture) {
  const Image first = frame_of("bgp_warabimochi", 10);
  EXPECT_NE(frame_of("bgp_warabimochi", 11).pixels, first.pixels);
  EXPECT_GT(std::ranges::count(first, Pal8(254)), 1000); // the glyphs
  // The default frame has 196608 pixels, so the blurred picture must show through on more than a
  // quarter of them.
  EXPECT_GT(std::ranges::count_if(first, [](Pal8 p) { return !p.is_red() && p > 20; }), 50'000);
}

TEST_F(Picture_patterns, warabimochi_instances_share_their_phrases) {
  const Shared<bgp::Bgp> a = bgp::make("bgp_warabimochi"), b = bgp::make("bgp_warabimochi");
  Image frame_a(512, 384), frame_b(512, 384);
  // The half frame keeps the time well inside frame 20, where rounding cannot push it to 19. This
  // is the same offset that frame_of uses.
  a->update(20.5 / 60);
  b->update(20.5 / 60);
  a->draw(frame_a);
  // The second instance draws after the first at the same time, so a draw that changed the shared
  // phrases would show up here.
  b->draw(frame_b);
  EXPECT_EQ(frame_a.pixels, frame_b.pixels);
  EXPECT_EQ(frame_a.pixels, frame_of("bgp_warabimochi", 20).pixels);
}

} // namespace
