// The palettes and colour tables that the build generates, as the game loads them.
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/palette-order.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/resources.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

// The constructor opens the built assets, so they are in place before a test body runs. GoogleTest
// makes a new fixture for each test, and dir lives exactly as long as that fixture.
struct Built_tables : testing::Test {
  Game_dir dir;
  Built_tables() { dir.open_built_assets(); }
};

// Puts greys and reds on one scale of 0 to 255, because their indices cannot be compared directly:
// full grey sits at 222 and full red at 254.
int level_of(Pal8 pixel) { return static_cast<int>(std::lround(pixel.to_real() * 255)); }

// Every pair of indices from one ramp each.
void for_pairs(auto check) {
  for (int in = 0; in < palette_size; ++in)
    for (int bg = 0; bg < palette_size; ++bg)
      check(Pal8(in), Pal8(bg));
}

// The indices go in as int, so a check can work out in + bg or in * bg in plain integers, past
// 255, before it limits the result.
void for_grey_pairs(auto check) {
  for (int in = 0; in <= Pal8::grey_end; ++in)
    for (int bg = 0; bg <= Pal8::grey_end; ++bg)
      check(in, bg);
}

TEST_F(Built_tables, the_archive_holds_every_table_at_its_length) {
  std::size_t tables = 0;
  for (cr<Str> name : get_all_res_names(false)) {
    if (!name.starts_with("graphic/color tables/"))
      continue;
    // Counted so that the test cannot pass on an empty or partial listing, where the size checks
    // below would run too seldom or not at all.
    ++tables;
    const std::size_t size = load_res(name).data.size();
    // Four names are one-operand maps and two are three-operand level tables; the other 21 of the
    // 27 fall through to the pair size. A new map or level table has to be added to these
    // conditions, or it is measured as a pair table.
    if (name.ends_with("inv.dat") || name.ends_with("inv_safe.dat") ||
        name.ends_with("inc_safe.dat") || name.ends_with("dec_safe.dat"))
      EXPECT_EQ(size, map_table_size) << name;
    else if (name.ends_with("blend_alpha.dat") || name.ends_with("fade_out_max.dat"))
      EXPECT_EQ(size, level_table_size) << name;
    else
      EXPECT_EQ(size, pair_table_size) << name;
  }
  EXPECT_EQ(tables, 27u);
  // Looks the blend up by name and tries both operand orders, so a table that merely returned its
  // source or its background would fail one of the two lines.
  EXPECT_EQ(find_blend_f("blend_max")(100, 50, 0), 100);
  EXPECT_EQ(find_blend_f("blend_max")(50, 100, 0), 100);
}

TEST_F(Built_tables, palettes_are_sorted_and_the_default_is_the_built_in_one) {
  std::vector<Palette> palettes;
  for (cr<Str> name : get_all_res_names(false))
    if (name.starts_with(graphic::palette_dir))
      palettes.push_back(load_palette(load_res(name)));
  EXPECT_GE(palettes.size(), 6u);
  std::ranges::sort(palettes, palette_less);

  // Code that turns an index into a colour through pal8_to_rgb24 uses no loaded palette, so the
  // default palette file has to agree with it at every index.
  const Palette default_palette = load_palette(load_res(graphic::default_palette_file));
  for (int i = 0; i < palette_size; ++i)
    EXPECT_EQ(default_palette[i], pal8_to_rgb24(i)) << i;
}

TEST_F(Built_tables, channel_tables_on_the_grey_ramp) {
  // Compares indices, not colours. The slack allows for a result that was rounded to a
  // neighbouring entry of the ramp.
  const auto near = [](int index, int expected, int slack = 1) {
    return std::abs(index - expected) <= slack;
  };
  // An ASSERT inside the lambda returns from the lambda only: a failing pair skips its remaining
  // checks, and the loop goes on with the next pair.
  for_grey_pairs([&](int in, int bg) {
    ASSERT_EQ(blend_max(in, bg), std::max(in, bg)) << in << ' ' << bg;
    ASSERT_EQ(blend_min(in, bg), std::min(in, bg)) << in << ' ' << bg;
    // The sum stops at 222, the end of the grey ramp: 200 and 100 give 222, not 300, which would
    // not fit an index.
    ASSERT_TRUE(near(blend_add(in, bg), std::min(in + bg, 222))) << in << ' ' << bg;
    ASSERT_TRUE(near(blend_sub(in, bg), std::max(bg - in, 0))) << in << ' ' << bg;
    ASSERT_TRUE(near(blend_diff(in, bg), std::abs(in - bg))) << in << ' ' << bg;
    ASSERT_TRUE(near(blend_avr(in, bg), (in + bg) / 2)) << in << ' ' << bg;
    // 222 stands for 1 in the product, so 100 times 50 is expected near 5000 / 222, which rounds
    // to 23. The slack is 2 here.
    ASSERT_TRUE(near(blend_mul(in, bg), std::lround(in * bg / 222.0), 2)) << in << ' ' << bg;
    ASSERT_GE(blend_avr_max(in, bg), bg) << in << ' ' << bg;
  });
  for (int p = 0; p <= Pal8::grey_end; ++p) {
    EXPECT_EQ(blend_mul(222, p), p);
    EXPECT_EQ(blend_and(p, p), p);
    EXPECT_EQ(blend_or(p, p), p);
    EXPECT_EQ(blend_xor(p, p), 0);
    EXPECT_LE(blend_readable(0, p), p / 2); // a dark backdrop for text
    EXPECT_EQ(blend_overlay(p, 0), 0);
  }
}

TEST_F(Built_tables, channel_tables_keep_colours_apart) {
  EXPECT_EQ(blend_max(254, 0), 254);
  EXPECT_EQ(blend_max(255, 111), 255);
  EXPECT_EQ(blend_add(254, 254), 254);
  EXPECT_FALSE(blend_sub(254, 255).is_red()); // white minus red is cyan, nearest is a grey
  EXPECT_GT(blend_sub(254, 255), 111);
  // White is at least as bright as red in each channel, so the absolute difference equals the
  // plain subtraction.
  EXPECT_EQ(blend_diff(255, 254), blend_sub(254, 255));
  EXPECT_EQ(blend_min(254, 255), 254);
  EXPECT_EQ(pair_lookup(table_diff, 255, 0), 255);
  // 222 and 255 differ by nothing, so both hold the same white although their indices are far
  // apart.
  EXPECT_EQ(pair_lookup(table_diff, 255, 222), 0);
}

TEST_F(Built_tables, subtraction_rows_darken_by_their_amount_in_the_pixels_ramp) {
  for_pairs([](Pal8 amount, Pal8 pixel) {
    const Pal8 result = blend_sub_safe(amount, pixel);
    ASSERT_EQ(result.is_red(), pixel.is_red()) << int(amount) << ' ' << int(pixel);
    ASSERT_LE(result.to_real(), pixel.to_real()) << int(amount) << ' ' << int(pixel);
    // Amount 0 has to return the very same index; the other amounts may also leave a pixel
    // unchanged, but may not brighten it.
    if (amount == 0) {
      ASSERT_EQ(result, pixel);
    }
  });
  EXPECT_EQ(blend_sub_safe(111, 222), 111);
  // 111 is half of the grey ramp, so it takes away half of the red one: 254 minus about half of
  // the 31 steps from 223 to 254 gives 238.
  EXPECT_EQ(blend_sub_safe(111, 254), 238);
  EXPECT_EQ(blend_sub_safe(37, 0), 0);
}

TEST_F(Built_tables, safe_tables_keep_the_ramp_of_a_pixel_changed_by_grey) {
  const std::pair<Cstr, blend_pf> brightening[]{
      {"add", blend_add_safe}, {"or", blend_or_safe}, {"xor", blend_xor_safe}};
  const std::pair<Cstr, blend_pf> darkening[]{{"mul", blend_mul_safe}, {"and", blend_and_safe}};
  // The source runs over the greys only, because a red source is allowed to move a pixel into the
  // red ramp, as the check after the loops shows.
  for (int grey = 0; grey <= Pal8::grey_end; ++grey)
    for (int pixel = 0; pixel < palette_size; ++pixel) {
      for (const auto& [name, blend] : brightening)
        ASSERT_EQ(blend(grey, pixel, 0).is_red(), Pal8(pixel).is_red()) << name << ' ' << pixel;
      for (const auto& [name, blend] : darkening) {
        ASSERT_EQ(blend(grey, pixel, 0).is_red(), Pal8(pixel).is_red()) << name << ' ' << pixel;
        ASSERT_LE(blend(grey, pixel, 0).to_real(), Pal8(pixel).to_real()) << name << ' ' << pixel;
      }
      // Of the three brightening tables only add is held to this; for or and xor just the ramp is
      // checked.
      ASSERT_GE(blend_add_safe(grey, pixel).to_real(), Pal8(pixel).to_real()) << pixel;
    }
  EXPECT_TRUE(blend_add_safe(254, 0).is_red()); // a red source tints
  EXPECT_EQ(level_of(blend_add_safe(111, 111)), 255);
  // 222 acts as 1 in a product, so the red pixel comes back unchanged.
  EXPECT_EQ(blend_mul_safe(222, 238), 238);
}

TEST_F(Built_tables, inversion_within_the_ramp_makes_glyph_masks) {
  // Bit 0 of the result decides here: an odd index serves as transparent, an even one as opaque. A
  // rebuilt table must keep this parity for 0, 222 and 255, not just the right brightness.
  EXPECT_EQ(table_inv_safe[0] & 1, 1); // a black sheet background becomes transparent
  EXPECT_EQ(table_inv_safe[222] & 1, 0);
  EXPECT_EQ(table_inv_safe[255] & 1, 0);
  EXPECT_EQ(table_inv_safe[223], 254);
  EXPECT_EQ(table_inv_safe[254], 223);
  for (int pixel = 0; pixel < palette_size; ++pixel) {
    const Pal8 inverted = table_inv_safe[pixel];
    EXPECT_EQ(inverted.is_red(), Pal8(pixel).is_red()) << pixel;
    EXPECT_NEAR(level_of(inverted), 255 - level_of(pixel), 1) << pixel;
    EXPECT_EQ(Pal8(table_inc_safe[pixel]).is_red(), Pal8(pixel).is_red()) << pixel;
    EXPECT_EQ(Pal8(table_dec_safe[pixel]).is_red(), Pal8(pixel).is_red()) << pixel;
  }
  EXPECT_EQ(table_inc_safe[5], 6);
  EXPECT_EQ(table_dec_safe[5], 4);
  EXPECT_EQ(table_inv[0], 255);
}

TEST_F(Built_tables, alpha_weighs_the_source) {
  for_pairs([](Pal8 in, Pal8 bg) {
    ASSERT_EQ(blend_alpha(in, bg, 0), bg) << int(in) << ' ' << int(bg);
    // Colours are compared instead of indices, since two indices can share one colour, as 222 and
    // 255 do.
    ASSERT_EQ(pal8_to_rgb24(blend_alpha(in, bg, 255)), pal8_to_rgb24(in))
        << int(in) << ' ' << int(bg);
  });
  for_grey_pairs([](int in, int bg) {
    ASSERT_NEAR(blend_alpha(in, bg, 128), (in + bg) / 2, 1) << in << ' ' << bg;
    // 51 is a fifth of 255, so the source counts once and the background four times: 222 over 0 is
    // expected near 44.
    ASSERT_NEAR(blend_alpha(in, bg, 51), (in + 4 * bg) / 5, 2) << in << ' ' << bg;
  });
  // White over black may not get darker as the level rises, or a fade would flicker.
  for (int level = 1; level < 256; ++level)
    EXPECT_GE(blend_alpha(222, 0, level), blend_alpha(222, 0, level - 1)) << level;
}

TEST_F(Built_tables, fading_out_goes_from_max_to_the_background) {
  for_pairs([](Pal8 in, Pal8 bg) {
    ASSERT_EQ(level_lookup(table_fade_out_max, 0, in, bg), blend_max(in, bg));
    ASSERT_EQ(level_lookup(table_fade_out_max, 255, in, bg), bg);
  });
  // At 128 about half of the source is left: 222 * 127 / 255 is about 110.6.
  EXPECT_NEAR(level_lookup(table_fade_out_max, 128, 222, 0), 111, 1);
}

} // namespace
