// The fast drawing loops against plain loops written from their rules, over random pictures,
// tables and positions (clipped at every edge), with and without AVX2, on 1 and 8 threads.
#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "engine/drawing-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/pixel-scale.hpp"
#include "engine/graphic/util/resize.hpp"
#include "engine/graphic/util/rotation.hpp"
#include "engine/graphic/util/simd.hpp"
#include "engine/graphic/util/table-run.hpp"
#include "engine/graphic/util/value-noise.hpp"
#include "engine/graphic/util/zoom.hpp"
#include "engine/random-drawing.hpp"
#include "engine/timing.hpp"
#include "support/checks.hpp"

namespace {

// Where two pictures first differ; empty when they are the same.
Str first_difference(cr<Image> actual, cr<Image> expected) {
  // Sizes are compared first, because the loops below use the actual size for both pictures and
  // would read outside a smaller expected one.
  if (actual.w != expected.w || actual.h != expected.h)
    return fmt::format("{}x{} instead of {}x{}", actual.w, actual.h, expected.w, expected.h);
  for (int y = 0; y < actual.h; ++y)
    for (int x = 0; x < actual.w; ++x)
      if (actual(x, y) != expected(x, y))
        return fmt::format("({}, {}) is {} instead of {}", x, y, int{actual(x, y)},
                           int{expected(x, y)});
  return "";
}

// Every source pixel lands on (its position + the floored position) if that lies inside.
void reference_insert(Image& dst, cr<Image> src, const Image* mask, Vec pos, auto blend) {
  // Floor, not a plain cast: -0.25 must become -1, while a cast would give 0 and shift pictures
  // that hang over the left or top edge.
  const int px = static_cast<int>(std::floor(pos.x)), py = static_cast<int>(std::floor(pos.y));
  // Rows go from top to bottom and pixels from left to right. When source and destination are the
  // same picture this order decides which pixels are read after they were written.
  for (int sy = 0; sy < src.h; ++sy)
    for (int sx = 0; sx < src.w; ++sx) {
      const int x = sx + px, y = sy + py;
      // Each pixel is tested on its own, so the reference needs no arithmetic for the clipped
      // rectangle that it could share a mistake with.
      if (!dst.contains(x, y))
        continue;
      const Pal8 blended = blend(src(sx, sy), dst(x, y));
      if (!mask || Sprite::is_opaque((*mask)(sx, sy)))
        dst(x, y) = blended;
    }
}

// Fills the global blend tables with random bytes for each test. The loops under test are held to
// which entry they read, not to a sensible colour: in a real table such as the maximum, swapped
// operands would give the same result, while here they give a different one.
class Reference_loops : public testing::Test {
protected:
  Reference_loops() {
    for (Color_table* table :
         {&table_or,       &table_sub,      &table_add,      &table_mul,      &table_and,
          &table_min,      &table_max,      &table_avr,      &table_avr_max,  &table_blend_readable,
          &table_diff,     &table_xor,      &table_xor_safe, &table_overlay,  &table_or_safe,
          &table_add_safe, &table_sub_safe, &table_mul_safe, &table_and_safe, &table_softlight})
      random.fill(*table, pair_table_size);
    // The three kinds of table differ in size: one byte in for a map, two pixels for a pair table,
    // and a level on top of two pixels for the alpha table.
    random.fill(table_inv_safe, map_table_size);
    random.fill(table_blend_alpha, level_table_size);
  }
  // Members are initialised before the constructor's body, so the tables can be filled from it.
  // The seed is fixed and the fixture is built anew for each test, so a failure repeats whichever
  // tests run before it.
  Random_drawing random{20'250'101};
};

// A blend with the value passed as its third argument, which only some blends need.
struct Named_blend {
  Cstr name;
  blend_pf blend;
  int optional;
};

// The alpha levels 300 and -5 lie outside 0 .. 255 and must come out of the fast inserts as they
// do from the blend function itself.
const Named_blend blends[]{
    {"blend_or", blend_or, 0},
    {"blend_sub", blend_sub, 0},
    {"blend_add", blend_add, 0},
    {"blend_mul", blend_mul, 0},
    {"blend_and", blend_and, 0},
    {"blend_min", blend_min, 0},
    {"blend_max", blend_max, 0},
    {"blend_avr", blend_avr, 0},
    {"blend_avr_max", blend_avr_max, 0},
    {"blend_readable", blend_readable, 0},
    {"blend_diff", blend_diff, 0},
    {"blend_xor", blend_xor, 0},
    {"blend_xor_safe", blend_xor_safe, 0},
    {"blend_overlay", blend_overlay, 0},
    {"blend_or_safe", blend_or_safe, 0},
    {"blend_add_safe", blend_add_safe, 0},
    {"blend_sub_safe", blend_sub_safe, 0},
    {"blend_mul_safe", blend_mul_safe, 0},
    {"blend_and_safe", blend_and_safe, 0},
    {"blend_softlight", blend_softlight, 0},
    {"blend_alpha 0", blend_alpha, 0},
    {"blend_alpha 77", blend_alpha, 77},
    {"blend_alpha 255", blend_alpha, 255},
    {"blend_alpha 300", blend_alpha, 300},
    {"blend_alpha -5", blend_alpha, -5},
    {"blend_past", blend_past, 0},
    {"blend_none", blend_none, 0},
    {"blend_no_black", blend_no_black, 0},
    {"blend_diff_no_black", blend_diff_no_black, 0},
    {"blend_rotate_x4_safe", blend_rotate_x4_safe, 3},
};

TEST_F(Reference_loops, inserts_blend_every_visible_pixel_like_the_plain_loop) {
  // The list of settings is made once, before the body changes the flag it is made from.
  for (const bool avx2 : avx2_settings()) {
    graphic::avx2_loops = avx2;
    for (const Named_blend& named : blends) {
      const Cstr name = named.name;
      const blend_pf blend = named.blend;
      const int optional = named.optional;
      // The reference calls the blend function for one pixel at a time, so the function itself
      // defines what the insert has to produce.
      const auto pixel_blend = [blend, optional](Pal8 in, Pal8 bg) {
        return blend(in, bg, optional);
      };
      // Of the 12 trials for each blend, the first nine cover the edges, corners and middle, and
      // three lie anywhere. Without the restart only the first blend would meet all the edges.
      random.new_run();
      for (int trial = 0; trial < 12; ++trial) {
        // The source can be larger than the background, up to 90 against 70 wide, so it can be
        // clipped on opposite sides at once.
        const int w = random.between(1, 90), h = random.between(1, 40);
        const Sprite src = random.sprite(w, h);
        const Image bg = random.picture(random.between(1, 70), random.between(1, 30));
        const Vec pos = random.position(w, h, bg.w, bg.h);
        const auto where = fmt::format("{} at ({}, {}), AVX2 {}", name, pos.x, pos.y, avx2);

        // Both start from the same background, so pixels outside the insert must stay equal too.
        Image expected = bg, dst = bg;
        reference_insert(expected, src.image, &src.mask, pos, pixel_blend);
        insert(dst, src, pos, blend, optional);
        EXPECT_EQ(first_difference(dst, expected), "") << "sprite, " << where;

        if (optional != 0)
          continue; // the image insert gives the blend no optional value
        expected = bg, dst = bg;
        reference_insert(expected, src.image, nullptr, pos, pixel_blend);
        insert(dst, src.image, pos, blend);
        EXPECT_EQ(first_difference(dst, expected), "") << "image, " << where;
      }
    }
  }
}

// A fixed insert and the blend it stands for.
template <class Source>
struct Fixed {
  Cstr name;
  // The exact pointer type picks the overload: insert_fast exists for pictures and for sprites,
  // and the bare name alone would not say which one is meant.
  void (*insert)(Image&, cr<Source>, Vec);
  blend_pf blend;
};

TEST_F(Reference_loops, fixed_inserts_blend_like_the_plain_loop) {
  const Fixed<Image> image_inserts[]{
      {"insert_fast", insert_fast, blend_past},
      {"insert_transparent", insert_transparent, blend_no_black},
      {"insert_max", insert_max, blend_max},
      {"insert_min", insert_min, blend_min},
  };
  const Fixed<Sprite> sprite_inserts[]{
      {"insert_fast", insert_fast, blend_past},
      {"insert_diff", insert_diff, blend_diff},
  };
  for (const bool avx2 : avx2_settings()) {
    // Restarted for each setting, so that both get nine edge placements followed by 31 free ones.
    random.new_run();
    graphic::avx2_loops = avx2;
    for (int trial = 0; trial < 40; ++trial) {
      const int w = random.between(1, 90), h = random.between(1, 40);
      const Sprite src = random.sprite(w, h);
      const Image bg = random.picture(random.between(1, 70), random.between(1, 30));
      const Vec pos = random.position(w, h, bg.w, bg.h);
      // All fixed inserts of a trial share one source, background and position, each on a fresh
      // copy of the background.
      for (const Fixed<Image>& fixed : image_inserts) {
        Image expected = bg, dst = bg;
        reference_insert(expected, src.image, nullptr, pos,
                         [&](Pal8 in, Pal8 p) { return fixed.blend(in, p, 0); });
        fixed.insert(dst, src.image, pos);
        EXPECT_EQ(first_difference(dst, expected), "")
            << fixed.name << " at " << pos.x << ", " << pos.y;
      }
      for (const Fixed<Sprite>& fixed : sprite_inserts) {
        Image expected = bg, dst = bg;
        reference_insert(expected, src.image, &src.mask, pos,
                         [&](Pal8 in, Pal8 p) { return fixed.blend(in, p, 0); });
        fixed.insert(dst, src, pos);
        EXPECT_EQ(first_difference(dst, expected), "")
            << fixed.name << " at " << pos.x << ", " << pos.y;
      }
    }
  }
}

TEST_F(Reference_loops, an_image_inserted_into_itself_blends_pixel_by_pixel_in_order) {
  // With (3, 1) pixel (0, 0) is written to (3, 1), which is read later and carried on to (6, 2).
  // With (-2, -1) the writes land on pixels that were already read. With (37, 0) columns 0 to 32
  // go to 37 to 69, so no written pixel is read again.
  for (const Vec pos : {Vec(3, 1), Vec(-2, -1), Vec(0, 0), Vec(37, 0)}) {
    Image expected = random.picture(70, 20);
    // The copy has to be taken before the reference runs, since that writes into `expected`.
    Image picture = expected;
    const Image& source = expected; // the reference reads what it has already written, too
    reference_insert(expected, source, nullptr, pos,
                     [](Pal8 in, Pal8 bg) { return blend_add(in, bg); });
    insert(picture, picture, pos, blend_add);
    EXPECT_EQ(first_difference(picture, expected), "") << pos.x << ", " << pos.y;
  }
}

TEST_F(Reference_loops, table_runs_of_every_length_and_alignment) {
  const Image in = random.picture(200, 1), bg = random.picture(200, 1);
  // Runs of opaque and of transparent pixels too, whole blocks of the fast loops among them.
  Image runs(200, 1);
  // Runs of 37 pixels: 0 to 36 are opaque, 37 to 73 transparent, and so on.
  for (int i = 0; i < runs.w; ++i)
    runs[i] = i / 37 % 2 == 0 ? Pal8(254) : Pal8(Sprite::transparent);
  const std::pair<Cstr, Image> masks[]{{"random mask", random.picture(200, 1)},
                                       {"opaque", Image(200, 1, Sprite::opaque)},
                                       {"transparent", Image(200, 1, Sprite::transparent)},
                                       {"runs of each", runs}};
  for (const bool avx2 : avx2_settings())
    for (const auto& [mask_name, mask] : masks) {
      graphic::avx2_loops = avx2;
      // Counts start at 0, where nothing may be written. The start is at most 99, so start plus
      // count ends at 199 at the latest, inside the 200 pixels.
      for (int count = 0; count <= 100; ++count) {
        const int first = random.below(100);
        // Runs one loop on part of the row and a per-pixel rule on the same part. The whole row is
        // compared, so a write before the start or past the count is noticed as well as a wrong
        // value.
        const auto check = [&](Cstr name, auto run, auto rule) {
          Image expected = bg, out = bg;
          for (int i = first; i < first + count; ++i)
            expected[i] = rule(in[i], mask[i], bg[i]);
          run(in.data() + first, mask.data() + first, out.data() + first, count);
          EXPECT_EQ(first_difference(out, expected), "")
              << name << ", " << mask_name << ", " << count << " from " << first << ", AVX2 "
              << avx2;
        };
        const std::uint8_t* pair = table_max.data();
        // Skips to level 200; each level has 65536 entries. Within a level the background is the
        // high byte and the incoming pixel the low one, the reverse of a pair table, as the rules
        // below spell out.
        const std::uint8_t* level = table_blend_alpha.data() + (200 << 16);
        const std::uint8_t* map = table_inv_safe.data();
        // A transparent mask pixel leaves the background alone, whatever the table says.
        const auto masked = [](Pal8 mask, Pal8 blended, Pal8 bg) {
          return Sprite::is_opaque(mask) ? blended : bg;
        };
        check(
            "blend_run", [&](auto i, auto, auto o, int n) { blend_run(pair, i, o, n); },
            [&](Pal8 i, Pal8, Pal8 b) { return Pal8(pair[i << 8 | b]); });
        check(
            "blend_run_masked",
            [&](auto i, auto m, auto o, int n) { blend_run_masked(pair, i, m, o, n); },
            [&](Pal8 i, Pal8 m, Pal8 b) { return masked(m, pair[i << 8 | b], b); });
        check(
            "blend_run_level",
            [&](auto i, auto, auto o, int n) { blend_run_level(level, i, o, n); },
            [&](Pal8 i, Pal8, Pal8 b) { return Pal8(level[b << 8 | i]); });
        check(
            "blend_run_level_masked",
            [&](auto i, auto m, auto o, int n) { blend_run_level_masked(level, i, m, o, n); },
            [&](Pal8 i, Pal8 m, Pal8 b) { return masked(m, level[b << 8 | i], b); });
        // A map ignores what was there before and overwrites it.
        check(
            "map_run", [&](auto i, auto, auto o, int n) { map_run(map, i, o, n); },
            [&](Pal8 i, Pal8, Pal8) { return Pal8(map[i]); });
      }
    }
}

// A pass over a copy of `src` on that many threads.
Image passed(int threads, cr<Image> src, auto pass) {
  return on_threads(threads, [&] {
    // The copy is made inside the call, so each number of threads starts from the untouched
    // source.
    Image image = src;
    pass(image);
    return image;
  });
}

TEST_F(Reference_loops, table_and_colour_passes_on_one_and_on_eight_threads) {
  // Turns a rule for one pixel into a plain pass over a whole picture, in the same form as the
  // passes under test.
  const auto per_pixel = [](auto rule) {
    return [rule](Image& image) {
      for (Pal8& p : image)
        p = rule(p);
    };
  };
  const Image other = random.picture(100, 90);
  // Each entry has a name, the fast pass and its rule. Darkening by 900 must use row 255 of the
  // table and by -3 row 0. Row 0 is random here, so a pass that skipped the work for an amount of
  // 0 or less would be caught.
  const std::tuple<Cstr, std::function<void(Image&)>, std::function<void(Image&)>> passes[]{
      {"darken 40", [](Image& i) { darken(i, 40); },
       per_pixel([](Pal8 p) { return Pal8(table_sub_safe[40 << 8 | p]); })},
      {"darken 900", [](Image& i) { darken(i, 900); },
       per_pixel([](Pal8 p) { return Pal8(table_sub_safe[255 << 8 | p]); })},
      {"darken -3", [](Image& i) { darken(i, -3); },
       per_pixel([](Pal8 p) { return Pal8(table_sub_safe[p]); })},
      {"apply_invert", apply_invert, per_pixel([](Pal8 p) { return Pal8(table_inv_safe[p]); })},
      {"apply_contrast 1.7", [](Image& i) { apply_contrast(i, 1.7f); }, per_pixel([](Pal8 p) {
         // Contrast spreads brightness around 0.5: 0.7 becomes 0.2 * 1.7 + 0.5 = 0.84. A red pixel
         // stays on the red ramp.
         return Pal8::from_real((p.to_real() - 0.5f) * 1.7f + 0.5f, p.is_red());
       })},
      {"apply_contrast NaN", [](Image& i) { apply_contrast(i, NAN); }, per_pixel([](Pal8 p) {
         // Every brightness becomes NaN here, and the fast pass must turn it into the same pixel
         // as the conversion does.
         return Pal8::from_real((p.to_real() - 0.5f) * NAN + 0.5f, p.is_red());
       })},
      {"to_red", to_red, per_pixel([](Pal8 p) { return Pal8::from_real(p.to_real(), true); })},
      {"red_to_grey_body", [](Image& i) { red_to_grey_body(i, Image(i)); }, per_pixel([](Pal8 p) {
         // Red is tested first, then white, whose index lies outside the grey ramp and is moved to
         // the ramp's end. Other greys pass unchanged.
         if (p.is_red())
           return Pal8::from_real(p.to_real() * 0.2989f);
         return p == Pal8::white ? Pal8(Pal8::grey_end) : p;
       })},
      {"blend_table_body", [&](Image& i) { blend_table_body(i, other, table_xor); },
       [&](Image& i) {
         // The other picture's pixel is the high byte of the index, so it acts as the incoming
         // colour.
         for (int k = 0; k < i.size; ++k)
           i[k] = table_xor[other[k] << 8 | i[k]];
       }},
  };
  for (const bool avx2 : avx2_settings()) {
    graphic::avx2_loops = avx2;
    for (const auto& [name, pass, rule] : passes)
      for (const Veci size : {Veci(100, 90), Veci(64, 64), Veci(63, 64), Veci(1, 1)}) {
        // The table blend reads `other` at each position, so its source must be 100 x 90 as well,
        // whatever size the loop is at.
        const Image src = name == Str("blend_table_body") ? random.picture(100, 90)
                                                          : random.picture(size.x, size.y);
        Image expected = src;
        rule(expected);
        for (const int threads : {1, 8})
          EXPECT_EQ(first_difference(passed(threads, src, pass), expected), "")
              << name << " on " << threads << " threads, " << size.x << "x" << size.y << ", AVX2 "
              << avx2;
      }
  }
}

// Grey and red pixels with runs of equal ones, as pictures have; white now and then.
Image ramp_picture(Random_drawing& random, int w, int h) {
  Image image(w, h);
  Pal8 p = 0;
  for (Pal8& pixel : image) {
    // A new colour comes for one pixel in four, so runs are about four long. One change in eight
    // is to white; the rest take an index from 0 to 254, so 255 comes only from the white branch.
    if (random.below(4) == 0)
      p = random.below(8) == 0 ? Pal8::white : random.below(255);
    pixel = p;
  }
  return image;
}

Image reference_box_blur(cr<Image> src) {
  Image dst(src.w, src.h);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      // The window is 11 pixels wide and slides back inside at the ends: at width 20, x = 2 uses 0
      // .. 10, the same as x = 5. In rows shorter than 11 the clamp's bounds would cross, so there
      // the window is cut instead: at width 8, x = 1 averages the seven pixels 0 .. 6.
      const int at = src.w < 11 ? x : std::clamp(x, 5, src.w - 6);
      const int from = std::max(at - 5, 0), to = std::min(at + 5, src.w - 1);
      int sum = 0;
      for (int i = from; i <= to; ++i)
        sum += src(i, y);
      // The mean is taken over indices, not brightness, and is cut down to a whole number.
      dst(x, y) = sum / (to - from + 1);
    }
  return dst;
}

// Takes its picture by value and changes that copy. Blurring its result is the rule for blur_grey.
Image reference_grey(Image image) {
  for (Pal8& p : image)
    p = p.is_red() ? Pal8::from_real(p.to_real() * 0.2989f)
                   : (p == Pal8::white ? Pal8(Pal8::grey_end) : p);
  return image;
}

Image reference_disc_blur(cr<Image> src) {
  real weights[11][11], sum = 0;
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 11; ++c) {
      // The centre 5.5 lies half a pixel past the middle cell, so the kernel leans: cells (5, 5)
      // and (6, 6) are equally near, while row 0 and column 0 are at least 5.5 away and weigh
      // nothing.
      const real d = std::sqrt((5.5f - r) * (5.5f - r) + (5.5f - c) * (5.5f - c));
      // Stores the weight and adds it to the sum in one step; the sum later scales the weights to
      // a total of 1.
      sum += weights[r][c] = 1 - std::min(1.f, std::max(0.f, d / 5.5f));
    }
  Image dst(src.w, src.h);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      real total = 0;
      for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 11; ++c) {
          // Beyond the edges the picture is mirrored, so the weights need no correction there.
          const Pal8 p = src.get(x - 5 + c, y - 5 + r, Image_get_mode::mirror);
          if (weights[r][c] != 0)
            total += weights[r][c] / sum * (p.is_red() ? p.to_real() / 3 : p.to_real());
        }
      dst(x, y) = Pal8::from_real(total);
    }
  return dst;
}

TEST_F(Reference_loops, blurs_on_one_and_on_eight_threads) {
  const std::pair<Cstr, void (*)(Image&, cr<Image>)> blurs[]{
      {"box_blur_h", box_blur_h}, {"blur_grey", blur_grey}, {"blur_disc", blur_disc}};
  // Pictures with runs, noise, and flat ones, whose sums lie on the edges of the indices.
  std::vector<std::pair<Str, Image>> pictures;
  // The widths 11, 10, 8 and 1 stand at and below the window of the box blur, where its rule
  // changes.
  for (const Veci size :
       {Veci(150, 70), Veci(77, 3), Veci(11, 5), Veci(10, 4), Veci(8, 9), Veci(1, 1), Veci(41, 37)})
    pictures.emplace_back(fmt::format("runs {}x{}", size.x, size.y),
                          ramp_picture(random, size.x, size.y));
  pictures.emplace_back("noise 67x19", random.picture(67, 19));
  // The values include both sides of the ends of the ramps: 221 to 223 and 254 to 255.
  for (const int value : {1, 17, 100, 111, 221, 222, 223, 240, 254, 255})
    pictures.emplace_back(fmt::format("flat {}", value), Image(29, 13, value));
  for (const bool avx2 : avx2_settings()) {
    graphic::avx2_loops = avx2;
    for (const auto& [name, src] : pictures) {
      // The order matches `blurs`, since one index k picks the blur and its expected picture.
      const Image expected[]{reference_box_blur(src), reference_box_blur(reference_grey(src)),
                             reference_disc_blur(src)};
      for (int k = 0; k < 3; ++k)
        for (const int threads : {1, 8}) {
          const Image blurred = on_threads(threads, [&] {
            // The destination starts with another size and old content, so a blur must give it the
            // source's size and overwrite all of it.
            Image dst(3, 3, 7);
            blurs[k].second(dst, src);
            return dst;
          });
          EXPECT_EQ(first_difference(blurred, expected[k]), "")
              << blurs[k].first << " of " << name << " on " << threads << " threads, AVX2 " << avx2;
        }
    }
  }
}

TEST_F(Reference_loops, bilinear_resizes_mix_the_four_neighbours) {
  for (const bool avx2 : avx2_settings()) {
    graphic::avx2_loops = avx2;
    for (int trial = 0; trial < 12; ++trial) {
      const Image src = ramp_picture(random, random.between(1, 90), random.between(1, 60));
      const auto w = static_cast<uint>(random.between(1, 200));
      const auto h = static_cast<uint>(random.between(1, 130));
      Image expected(static_cast<int>(w), static_cast<int>(h));
      // Dividing twice rounds differently from src.w / w. Results are compared exactly, and a
      // last-bit difference could move a floor to the next pixel, so this form must match the
      // resize.
      const real kx = 1 / (static_cast<real>(w) / static_cast<real>(src.w));
      const real ky = 1 / (static_cast<real>(h) / static_cast<real>(src.h));
      for (int y = 0; y < expected.h; ++y)
        for (int x = 0; x < expected.w; ++x) {
          const real fy = ky * static_cast<real>(y), fx = kx * static_cast<real>(x);
          const int r = static_cast<int>(std::floor(fy)), c = static_cast<int>(std::floor(fx));
          // The fraction becomes a level from 0 to 255. Going from 2 to 4 pixels, kx is 0.5; x = 3
          // falls on 1.5, so c = 1 and wx = 127.
          const int wy = std::clamp(static_cast<int>((fy - static_cast<real>(r)) * 255), 0, 255);
          const int wx = std::clamp(static_cast<int>((fx - static_cast<real>(c)) * 255), 0, 255);
          // The right neighbour is blended over the left one, then below the bottom row over the
          // top one. As the alpha table is random, swapping the operands or mixing vertically
          // first would give other pixels. Neighbours past the edge are read through get, which
          // copes with positions outside.
          const Pal8 top = blend_alpha(src.get(c + 1, r), src(c, r), wx);
          const Pal8 bottom = blend_alpha(src.get(c + 1, r + 1), src.get(c, r + 1), wx);
          expected(x, y) = blend_alpha(bottom, top, wy);
        }
      EXPECT_EQ(first_difference(resize_bilinear(src, w, h), expected), "")
          << src.w << "x" << src.h << " to " << w << "x" << h << ", AVX2 " << avx2;
    }
  }
}

TEST_F(Reference_loops, turned_pixels_sample_the_nearest_source_pixel) {
  for (int trial = 0; trial < 16; ++trial) {
    const Sprite src = random.sprite(random.between(1, 60), random.between(1, 60));
    const Sprite bg = random.sprite(random.between(1, 80), random.between(1, 80));
    // Centres lie on whole and half pixels and may be outside the sprite: the source's runs from
    // -2.5 to 30.
    const Vec src_centre(random.between(-5, 60) * 0.5f, random.between(-5, 60) * 0.5f);
    const Vec dst_centre(random.between(-5, 80) * 0.5f, random.between(-5, 80) * 0.5f);
    // The first trial is an exact quarter turn, where samples fall close to pixel borders; the
    // others are thirds of a degree between -240 and 240.
    const real degree = trial == 0 ? 90.f : static_cast<real>(random.between(-720, 720)) / 3;
    Sprite expected = bg;
    const double theta = degree * 3.14159265358979323846 / 180;
    // The angle is negated because the loop goes over destination pixels and asks where each came
    // from. At 90 degrees s is -1 and c about 0, so the pixel 3 below the destination centre reads
    // the one 3 to the right of the source centre.
    const auto c = static_cast<real>(std::cos(-theta)), s = static_cast<real>(std::sin(-theta));
    for (Image* part : {&expected.image, &expected.mask}) {
      const Image& from = part == &expected.image ? src.image : src.mask;
      for (int y = 0; y < part->h; ++y)
        for (int x = 0; x < part->w; ++x) {
          const real dx = static_cast<real>(x) - dst_centre.x;
          const real dy = static_cast<real>(y) - dst_centre.y;
          // The floored position is tested as a float before the cast; a cast straight from -0.2
          // would give 0 and let in a pixel from outside. Destination pixels with no source keep
          // their background.
          const real sx = std::floor(c * dx - s * dy + src_centre.x);
          const real sy = std::floor(s * dx + c * dy + src_centre.y);
          if (sx >= 0 && sx < static_cast<real>(from.w) && sy >= 0 &&
              sy < static_cast<real>(from.h))
            (*part)(x, y) = from(static_cast<int>(sx), static_cast<int>(sy));
        }
    }
    for (const int threads : {1, 8}) {
      const Sprite turned = on_threads(threads, [&] {
        Sprite dst = bg;
        rotate(src, dst, src_centre, dst_centre, degree);
        return dst;
      });
      EXPECT_EQ(first_difference(turned.image, expected.image), "") << degree << "°, " << threads;
      EXPECT_EQ(first_difference(turned.mask, expected.mask), "") << degree << "°, " << threads;
      // Turning only the picture must give the same pixels as the picture half of the sprite.
      const Image one = on_threads(threads, [&] {
        Image dst = bg.image;
        rotate_pixels(src.image, dst, src_centre, dst_centre, degree);
        return dst;
      });
      EXPECT_EQ(first_difference(one, expected.image), "") << degree << "°, " << threads;
    }
  }
}

TEST_F(Reference_loops, value_noise_sums_five_octaves_at_every_pixel) {
  const auto noise = [](real x, real y, real amp) {
    const real fx = std::floor(x), fy = std::floor(y);
    // Going through a 64-bit integer lets negative cells wrap modulo 2^32: cell -1 gives minus
    // 125245. Adding 125245 then gives exactly the value of the next cell, so neighbouring cells
    // agree on the corners they share.
    const std::uint32_t a = static_cast<std::uint32_t>(static_cast<std::int64_t>(fx)) * 125'245;
    const std::uint32_t b = static_cast<std::uint32_t>(static_cast<std::int64_t>(fy)) * 142'124;
    const auto n = [amp](std::uint32_t k) {
      // The key is read as signed. Its remainder lies between -9999 and 9999, the absolute value
      // divided by 5000 is below 2, and subtracting 1 leaves -1 up to just under 1, times amp.
      const auto key = static_cast<std::int32_t>(k + 124'534u);
      return (static_cast<real>(std::abs(key % 10'000)) / 5000 - 1) * amp;
    };
    // A cosine ease instead of a straight line: 0 stays 0, a half stays a half, and the slope is
    // flat at both ends, so cells join without a crease.
    const real cx = (1 - std::cos((x - fx) * 3.1415927f)) / 2;
    const real cy = (1 - std::cos((y - fy) * 3.1415927f)) / 2;
    const real top = n(a ^ b) * (1 - cx) + n((a + 125'245) ^ b) * cx;
    const real bottom = n(a ^ (b + 142'124)) * (1 - cx) + n((a + 125'245) ^ (b + 142'124)) * cx;
    return top * (1 - cy) + bottom * cy;
  };
  struct Noise_case {
    Veci size;
    Vec offset;
    real freq, freq_mul, amp, scale;
  };
  std::vector<Noise_case> cases{
      {{90, 60}, {3, 5}, 4, 2, 0.6f, 1},
      {{33, 70}, {-17.25f, 2.5f}, 1.5f, 2.5f, 1.2f, 0.75f},
      {{1, 1}, {0, 0}, 3, 2, 0.5f, 2},
      {{517, 9}, {-2e5f, 3e4f}, 40, 3, 0.3f, 0.5f}, // octaves finer than a pixel
      {{70, 40}, {5, 5}, 3, 2, 0.4f, -1.5f},        // columns from right to left
  };
  for (int i = 0; i < 6; ++i) // sizes around whole vectors, random frequencies and offsets
    cases.push_back({{random.between(1, 41), random.between(1, 30)},
                     {static_cast<real>(random.between(-5000, 5000)) / 8,
                      static_cast<real>(random.between(-5000, 5000)) / 8},
                     static_cast<real>(random.between(1, 80)) / 4,
                     static_cast<real>(random.between(4, 16)) / 4,
                     static_cast<real>(random.between(1, 100)) / 100,
                     static_cast<real>(random.between(1, 12)) / 4});
  for (const Noise_case& c : cases) {
    const Veci size = c.size;
    const Vec offset = c.offset;
    const real freq = c.freq, freq_mul = c.freq_mul, amp = c.amp, scale = c.scale;
    Image expected(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x) {
        // Five octaves, each freq_mul times finer than the last: 4, 8, 16, 32, 64 for the first
        // case. All share the same amp, so the sum can reach five times amp either way.
        real sum = 0, f = freq;
        for (int octave = 0; octave < 5; ++octave, f *= freq_mul) {
          // The frequency counts cells along the shorter side: 4 on a 90 x 60 picture makes cells
          // of 15 pixels at scale 1.
          const real k = f / static_cast<real>(std::min(size.x, size.y));
          // The scale divides the pixel position before the offset is added, so the offset itself
          // is not scaled.
          sum += noise((static_cast<real>(x) / scale + offset.x) * k,
                       (static_cast<real>(y) / scale + offset.y) * k, amp);
        }
        // Moves the sum from around 0 to around 0.5, the middle of the brightness range.
        expected(x, y) = Pal8::from_real((sum + 1) * 0.5f);
      }
    for (const bool avx2 : avx2_settings())
      for (const int threads : {1, 8}) {
        graphic::avx2_loops = avx2;
        const Image noisy = on_threads(threads, [&] {
          Image image(size.x, size.y);
          value_noise(image, offset, freq, freq_mul, amp, scale);
          return image;
        });
        EXPECT_EQ(first_difference(noisy, expected), "")
            << size.x << "x" << size.y << ", " << threads << " threads, AVX2 " << avx2;
      }
  }
}

TEST_F(Reference_loops, zooms_and_dithers) {
  const Image src = random.picture(37, 23);
  const std::pair<int, void (*)(Image&)> zooms[]{{2, zoom_x2}, {4, zoom_x4}, {8, zoom_x8}};
  for (const auto& [n, zoom] : zooms) {
    Image expected(src.w * n, src.h * n), zoomed = src;
    for (int y = 0; y < expected.h; ++y)
      for (int x = 0; x < expected.w; ++x)
        expected(x, y) = src(x / n, y / n);
    zoom(zoomed);
    EXPECT_EQ(first_difference(zoomed, expected), "") << "x" << n;
  }
  // The animated dither shifts its matrix by the frame count. With 7 the shift is visible, and it
  // wraps at 16: x = 12 reads column 19 & 15 = 3. Without animation the count must have no effect.
  graphic::frame_count = 7;
  for (const bool animate : {false, true}) {
    const std::uint32_t off = animate ? 7 : 0;
    Image expected = src;
    for (int y = 0; y < src.h; ++y)
      for (int x = 0; x < src.w; ++x) {
        const Pal8 p = src(x, y);
        const double m = dither_matrix[(y + off) & 15][(x + off) & 15];
        // Brightness is cut to quarters after the matrix adds up to a quarter. A pixel at 0.6 with
        // a matrix value of 0.5 gives 0.725 * 4 = 2.9, so 0.5; with 0.7 it gives 3.1, so 0.75.
        const double b = static_cast<int>((m * 0.25 + p.to_real()) * 4) * 0.25;
        expected(x, y) = Pal8::from_real(static_cast<real>(b), p.is_red());
      }
    for (const int threads : {1, 8})
      EXPECT_EQ(first_difference(passed(threads, src, [&](Image& i) { dither_x4(i, animate); }),
                                 expected),
                "")
          << "animate " << animate << ", " << threads;
  }
}

TEST_F(Reference_loops, scale3x_and_the_reductions_by_three) {
  for (int trial = 0; trial < 6; ++trial) {
    // Few colours, so that neighbours are often equal.
    Image src(random.between(1, 40), random.between(1, 40));
    for (Pal8& p : src)
      p = random.below(3) * 100;
    Image big(src.w * 3, src.h * 3);
    for (int y = 0; y < src.h; ++y)
      for (int x = 0; x < src.w; ++x) {
        // Outside the picture the nearest edge pixel is read, so a pixel on the border has itself
        // as a neighbour there.
        const auto at = [&](int dx, int dy) {
          return src.get(x + dx, y + dy, Image_get_mode::clamp);
        };
        // The letters go row by row through the 3 x 3 neighbourhood, with e in the middle.
        const Pal8 a = at(-1, -1), b = at(0, -1), c = at(1, -1), d = at(-1, 0), e = at(0, 0),
                   f = at(1, 0), g = at(-1, 1), h = at(0, 1), i = at(1, 1);
        Pal8 block[9]{e, e, e, e, e, e, e, e, e};
        // If the neighbours above and below agree, or those left and right, there is no diagonal
        // to smooth and the block stays plain. Otherwise a corner takes the colour of the two
        // sides that meet there when they are equal: with b = d = 100 and all the rest 0, only
        // block[0] becomes 100. The middle, block[4], stays e in either case.
        if (b != h && d != f) {
          block[0] = d == b ? d : e;
          block[1] = (d == b && e != c) || (b == f && e != a) ? b : e;
          block[2] = b == f ? f : e;
          block[3] = (d == b && e != g) || (d == h && e != a) ? d : e;
          block[5] = (b == f && e != i) || (h == f && e != c) ? f : e;
          block[6] = d == h ? d : e;
          block[7] = (d == h && e != i) || (h == f && e != g) ? h : e;
          block[8] = h == f ? f : e;
        }
        for (int k = 0; k < 9; ++k)
          big(3 * x + k % 3, 3 * y + k / 3) = block[k];
      }
    for (const int threads : {1, 8})
      EXPECT_EQ(first_difference(on_threads(threads, [&] { return pixel_upscale_x3(src); }), big),
                "")
          << src.w << "x" << src.h << ", " << threads;

    using enum Color_compute;
    for (const Color_get_pattern pattern : {Color_get_pattern::cross, Color_get_pattern::box})
      for (const Color_compute compute : {most_common, max, min, average}) {
        // Both sides are at least 3, because the result has a third of them, rounded down, and
        // would be empty below that.
        const Image grainy = ramp_picture(random, random.between(3, 60), random.between(3, 60));
        Image expected(grainy.w / 3, grainy.h / 3);
        for (int y = 0; y < expected.h; ++y)
          for (int x = 0; x < expected.w; ++x) {
            std::vector<Pal8> set;
            for (int dy = -1; dy <= 1; ++dy)
              for (int dx = -1; dx <= 1; ++dx)
                if (pattern == Color_get_pattern::box || dx == 0 || dy == 0)
                  set.push_back(grainy.get(3 * x + dx, 3 * y + dy, Image_get_mode::mirror));
            Pal8 result = set[0];
            if (compute == most_common) {
              long best = 0;
              // Only a strictly higher count replaces the best, so among equally common colours
              // the one met first wins. The order in which the set was filled, by rows from the
              // top left, is therefore part of the rule.
              for (const Pal8 v : set)
                if (const long n = std::ranges::count(set, v); n > best)
                  best = n, result = v;
            } else if (compute == max || compute == min) {
              result = compute == max ? std::ranges::max(set) : std::ranges::min(set);
            } else {
              // The average is over brightness, and one red sample is enough to make the result
              // red.
              real sum = 0;
              for (const Pal8 v : set)
                sum += v.to_real();
              result = Pal8::from_real(sum / static_cast<real>(set.size()),
                                       std::ranges::any_of(set, &Pal8::is_red));
            }
            expected(x, y) = result;
          }
        for (const int threads : {1, 8})
          EXPECT_EQ(
              first_difference(
                  on_threads(threads, [&] { return pixel_downscale_x3(grainy, pattern, compute); }),
                  expected),
              "")
              << "pattern " << static_cast<int>(pattern) << ", reduction "
              << static_cast<int>(compute) << ", " << threads;
      }
  }
}

TEST_F(Reference_loops, high_quality_lights_render_every_sphere_afresh_with_new_noise) {
  graphic::light_quality = Light_quality::high;
  const Image background = random.picture(90, 70);
  // The same radius twice, another, then the first again: each draw darkens its rows anew.
  std::vector<std::pair<std::uint64_t, Vec>> lights;
  for (const std::uint64_t radius : {9, 9, 4, 9, 30, 30}) {
    const int side = static_cast<int>(2 * 2.3333333f * static_cast<real>(radius));
    lights.emplace_back(radius, random.position(side, side, background.w, background.h));
  }
  // Draws the same lights either with the program's own code or with the plain rule. Both begin
  // from noise state 1, and the reference carries its own copy of the state from light to light,
  // so the second light of radius 9 gets other noise than the first.
  const auto draws = [&](bool reference) {
    Image canvas = background;
    set_light_noise_state(1);
    std::uint32_t state = 1;
    for (const auto& [radius, pos] : lights) {
      const Light light{.time = 1, .duration = 1, .blend = blend_max, .radius = radius};
      if (!reference) {
        light.draw(canvas, pos);
        continue;
      }
      const real r = 2.3333333f * static_cast<real>(radius);
      // The sphere's radius is 7/3 of the light's: for 4 it is 9.33, so the square has a side of
      // 19.
      const auto side = static_cast<int>(std::ceil(2 * r));
      Image sphere(side, side);
      // The half pixel moves the centre into pixel coordinates, where pixel 0 has its middle at 0.
      const double m = static_cast<double>(r) - 0.5;
      for (int y = 0; y < side; ++y) {
        // One draw for each row, wrapping at 32 bits before the modulus. From state 1 the next is
        // 857, and its noise of about 0.0044 gives step 0. The largest step is 37, from 0.17 *
        // 222.
        state = (state * 8'253'729u + 2'396'403u) % 32'767u;
        const real noise = static_cast<real>(state) * 3.0518509e-5f * 0.17f;
        const int step = noise > 0 ? static_cast<int>(noise * 222) : 0;
        for (int x = 0; x < side; ++x) {
          const double d = std::sqrt((m - x) * (m - x) + (m - y) * (m - y));
          // The square loses the sign, so the corners beyond the radius brighten a little again:
          // at d = 1.4 r the value is 0.16 ^ 2.2, which gives index 3. Halfway out, 0.25 ^ 2.2
          // gives index 10.
          const double v = std::pow((1 - d / r) * (1 - d / r), 2.200000047683716);
          const Pal8 grey = v >= 1 ? Pal8::white : (v > 0 ? static_cast<int>(v * 222) : 0);
          // Step 0 goes through the table too; the table is random here, so leaving that lookup
          // out would change pixels.
          sphere(x, y) = table_sub_safe[step << 8 | grey];
        }
      }
      // The position is the light's centre, so the corner lies one sphere radius to the left and
      // above.
      reference_insert(canvas, sphere, nullptr, pos - Vec(r, r),
                       [](Pal8 in, Pal8 bg) { return blend_max(in, bg); });
    }
    return canvas;
  };
  const Image expected = draws(true);
  for (const bool avx2 : avx2_settings()) {
    graphic::avx2_loops = avx2;
    for (const int threads : {1, 8})
      EXPECT_EQ(first_difference(on_threads(threads, [&] { return draws(false); }), expected), "")
          << threads << " threads, AVX2 " << avx2;
  }
}

// The pipeline of rotate_sprite made of its public steps, each a pass of its own.
Sprite turned_by_steps(cr<Sprite> src, real degree, Vec& offset, Vec centre, Color_get_pattern cgp,
                       Color_compute ccf) {
  const Sprite big = pixel_upscale_x3(src);
  // The offset is brought into the enlarged picture's units and divided by 3 again at the end.
  offset *= 3;
  const auto side =
      static_cast<int>(std::ceil(static_cast<real>(std::max(big.image.w, big.image.h) * 1.3)));
  // The canvas starts transparent, so pixels that nothing is turned onto are cropped or stay
  // see-through.
  Sprite turned(Image(side, side, 0), Image(side, side, Sprite::transparent));
  rotate(big, turned, center_point(big) + centre, center_point(turned), degree);
  // The canvas exceeds the sprite evenly on both sides, so its corner lies half the difference
  // further out: by (18, 48) for 120 x 60 on 156.
  const Vec corner = offset - Vec(Veci(side, side) - Veci(big.image.w, big.image.h)) * 0.5f;
  const Vec pivot = centre - Vec(side, side) * 0.5f;
  // The angle is rounded to real first and only then widened for the sine and cosine. The offsets
  // are compared for equality, so this rounding has to be the same as in rotate_sprite.
  const auto theta = static_cast<real>(degree * 3.14159265358979323846 / 180);
  const double c = std::cos(static_cast<double>(theta)), s = std::sin(static_cast<double>(theta));
  const Vec d = corner - pivot;
  // Turns the canvas corner about the pivot, then returns to the units of the original sprite.
  offset = Vec(pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y) / 3;
  // Cropping adjusts the offset as well, so it has to come after the offset is complete.
  return crop_by_mask(pixel_downscale_x3(turned, cgp, ccf), offset);
}

TEST_F(Reference_loops, turned_sprites_come_out_as_from_their_steps_one_by_one) {
  using enum Color_compute;
  for (const bool avx2 : avx2_settings()) {
    graphic::avx2_loops = avx2;
    for (int trial = 0; trial < 24; ++trial) {
      // The first trial is one pixel wide, the narrowest sprite there is.
      const int w = trial == 0 ? 1 : random.between(1, 40), h = random.between(1, 40);
      Sprite src(random.picture(w, h), Image(w, h));
      for (Pal8& m : src.mask) // mostly opaque or transparent, sometimes anything
        m = random.below(3) == 0 ? Sprite::transparent
                                 : (random.below(6) == 0 ? Pal8(random.below(256)) : Pal8(0));
      // The first four angles are chosen: a quarter turn, half of one, a negative angle, and one
      // so small that hardly anything moves.
      const real degree = trial < 4 ? std::array{90.f, 45.f, -30.f, 1e-3f}[trial]
                                    : static_cast<real>(random.between(-720, 720)) / 3;
      const Vec centre(random.between(-9, 9) * 0.5f, random.between(-9, 9) * 0.5f);
      const Vec start(random.between(-40, 0), random.between(-40, 0));
      const auto cgp = static_cast<Color_get_pattern>(trial % 2);
      // The pattern changes with each trial and the reduction with each second one, so eight
      // trials meet all pairs and 24 meet them three times. Trial 5 has pattern 1 and 5 / 2 = 2,
      // which is min.
      const Color_compute ccf = std::array{most_common, max, min, average}[trial / 2 % 4];
      Vec expected_offset = start;
      const Sprite expected = turned_by_steps(src, degree, expected_offset, centre, cgp, ccf);
      for (const int threads : {1, 8}) {
        // The offset is read and written by the call, so each run needs a fresh copy of the start.
        Vec offset = start;
        const Sprite turned = on_threads(
            threads, [&] { return rotate_sprite(src, degree, offset, centre, cgp, ccf); });
        const auto where =
            fmt::format("{}x{} by {}°, pattern {}, reduction {}, {} threads, AVX2 {}", w, h, degree,
                        static_cast<int>(cgp), static_cast<int>(ccf), threads, avx2);
        EXPECT_EQ(first_difference(turned.image, expected.image), "") << where;
        EXPECT_EQ(first_difference(turned.mask, expected.mask), "") << where;
        EXPECT_EQ(offset, expected_offset) << where;
      }
    }
  }
}

TEST_F(Reference_loops, directions_turned_together_come_out_as_each_from_its_steps) {
  for (const bool avx2 : avx2_settings()) {
    graphic::avx2_loops = avx2;
    for (int trial = 0; trial < 6; ++trial) {
      const int w = random.between(1, 30), h = random.between(1, 30);
      Sprite src(random.picture(w, h), Image(w, h));
      for (Pal8& m : src.mask)
        m = random.below(3) == 0 ? Sprite::transparent : Pal8(0);
      // A quarter turn, none, a frame's steps and a few anywhere.
      std::vector<real> degrees{90, 0, 22.5f, 45, 67.5f};
      for (int k = 0; k < 3; ++k)
        degrees.push_back(static_cast<real>(random.between(-720, 720)) / 3);
      const Vec centre(random.between(-9, 9) * 0.5f, random.between(-9, 9) * 0.5f);
      const Vec start(random.between(-40, 0), random.between(-40, 0));
      const auto cgp = static_cast<Color_get_pattern>(trial % 2);
      const auto ccf = static_cast<Color_compute>(trial % 4);
      for (const int threads : {1, 8}) {
        // One offset for each direction, all with the same start; the call replaces each with the
        // result for its own angle.
        std::vector<Vec> offsets(degrees.size(), start);
        const std::vector<Sprite> turned = on_threads(threads, [&] {
          return rotate_sprite_directions(src, degrees, offsets, centre, cgp, ccf);
        });
        // Stops the test here on a wrong count, since the loop below indexes the result by
        // direction.
        ASSERT_EQ(turned.size(), degrees.size());
        for (std::size_t d = 0; d < degrees.size(); ++d) {
          Vec expected_offset = start;
          // Angle 0 is only cropped. Sent through the enlarging and reducing steps, its pixels
          // could change, so the reference leaves those steps out.
          const Sprite expected =
              degrees[d] == 0 ? crop_by_mask(src, expected_offset)
                              : turned_by_steps(src, degrees[d], expected_offset, centre, cgp, ccf);
          const auto where =
              fmt::format("{}x{} by {}°, {} threads, AVX2 {}", w, h, degrees[d], threads, avx2);
          EXPECT_EQ(first_difference(turned[d].image, expected.image), "") << where;
          EXPECT_EQ(first_difference(turned[d].mask, expected.mask), "") << where;
          EXPECT_EQ(offsets[d], expected_offset) << where;
        }
      }
    }
  }
}

TEST_F(Reference_loops, many_directions_of_a_large_sprite_come_out_as_turned_one_by_one) {
  // 80 directions of a 100 x 100 sprite hold more reduced pixels than are kept at a time.
  Sprite src(random.picture(100, 100), Image(100, 100));
  for (Pal8& m : src.mask)
    m = random.below(4) == 0 ? Sprite::transparent : Pal8(0);
  std::vector<real> degrees(80);
  // Steps of 4.5 degrees make one full turn from 0 to 355.5, with the unturned direction and the
  // exact quarter turns among them.
  for (std::size_t d = 0; d < degrees.size(); ++d)
    degrees[d] = static_cast<real>(d) * 4.5f;
  std::vector<Vec> offsets(degrees.size(), Vec(-50, -50));
  const std::vector<Sprite> turned =
      on_threads(8, [&] { return rotate_sprite_directions(src, degrees, offsets); });
  ASSERT_EQ(turned.size(), degrees.size());
  for (std::size_t d = 0; d < degrees.size(); ++d) {
    // Here the expected sprite comes from rotate_sprite, which another test compares with the
    // separate steps. Both calls leave the centre, pattern and reduction at their defaults.
    Vec offset(-50, -50);
    const Sprite expected = rotate_sprite(src, degrees[d], offset);
    EXPECT_EQ(first_difference(turned[d].image, expected.image), "") << degrees[d] << "°";
    EXPECT_EQ(first_difference(turned[d].mask, expected.mask), "") << degrees[d] << "°";
    EXPECT_EQ(offsets[d], offset) << degrees[d] << "°";
  }
}

} // namespace
