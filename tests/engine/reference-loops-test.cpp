// The fast drawing loops against plain loops written from their rules, over random pictures,
// tables and positions (clipped at every edge), with and without the gathers, on 1 and 8 threads.
#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <random>

#include "engine/drawing-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/table-run.hpp"
#include "support/checks.hpp"

namespace {

class Random {
public:
  int below(int n) { return std::uniform_int_distribution(0, n - 1)(engine); }
  int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine); }

  Image picture(int w, int h) {
    Image image(w, h);
    for (Pal8& p : image)
      p = below(256);
    return image;
  }

  Sprite sprite(int w, int h) { return {picture(w, h), picture(w, h)}; }

  void fill(Color_table& table, std::size_t size) {
    table.resize(size);
    for (std::uint8_t& entry : table)
      entry = static_cast<std::uint8_t>(below(256));
  }

  // A position that puts a w × h picture anywhere from just outside the left or top edge of a
  // dst_w × dst_h picture to just outside its right or bottom edge, with a fraction.
  Vec position(int w, int h, int dst_w, int dst_h) {
    const auto coordinate = [&](int side, int dst_side) {
      return static_cast<real>(between(-side - 2, dst_side + 2)) + static_cast<real>(below(4)) / 4;
    };
    return {coordinate(w, dst_w), coordinate(h, dst_h)};
  }

private:
  std::mt19937 engine{20'250'101};
};

// Where two pictures first differ; empty when they are the same.
Str first_difference(cr<Image> actual, cr<Image> expected) {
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
  const int px = static_cast<int>(std::floor(pos.x)), py = static_cast<int>(std::floor(pos.y));
  for (int sy = 0; sy < src.h; ++sy)
    for (int sx = 0; sx < src.w; ++sx) {
      const int x = sx + px, y = sy + py;
      if (!dst.contains(x, y))
        continue;
      const Pal8 blended = blend(src(sx, sy), dst(x, y));
      if (!mask || Sprite::is_opaque((*mask)(sx, sy)))
        dst(x, y) = blended;
    }
}

// Both settings of the gathers that the processor allows.
std::vector<bool> gather_settings() {
  if (graphic::gathered_table_runs)
    return {true, false};
  return {false};
}

class Reference_loops : public testing::Test {
protected:
  Reference_loops() {
    for (Color_table* table :
         {&table_or,       &table_sub,      &table_add,      &table_mul,      &table_and,
          &table_min,      &table_max,      &table_avr,      &table_avr_max,  &table_blend_readable,
          &table_diff,     &table_xor,      &table_xor_safe, &table_overlay,  &table_or_safe,
          &table_add_safe, &table_sub_safe, &table_mul_safe, &table_and_safe, &table_softlight})
      random.fill(*table, pair_table_size);
    random.fill(table_inv_safe, map_table_size);
    random.fill(table_blend_alpha, level_table_size);
  }
  ~Reference_loops() override { graphic::gathered_table_runs = gathers_at_start; }

  Random random;
  const bool gathers_at_start = graphic::gathered_table_runs;
};

struct Named_blend {
  Cstr name;
  blend_pf blend;
  int optional;
};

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
  for (const bool gathers : gather_settings()) {
    graphic::gathered_table_runs = gathers;
    for (const auto& [name, blend, optional] : blends) {
      const auto pixel_blend = [blend, optional](Pal8 in, Pal8 bg) {
        return blend(in, bg, optional);
      };
      for (int trial = 0; trial < 12; ++trial) {
        const int w = random.between(1, 90), h = random.between(1, 40);
        const Sprite src = random.sprite(w, h);
        const Image bg = random.picture(random.between(1, 70), random.between(1, 30));
        const Vec pos = random.position(w, h, bg.w, bg.h);
        const auto where = fmt::format("{} at ({}, {}), gathers {}", name, pos.x, pos.y, gathers);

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

TEST_F(Reference_loops, fixed_inserts_blend_like_the_plain_loop) {
  using Image_insert = void (*)(Image&, cr<Image>, Vec);
  using Sprite_insert = void (*)(Image&, cr<Sprite>, Vec);
  const std::tuple<Cstr, Image_insert, blend_pf> image_inserts[]{
      {"insert_fast", insert_fast, blend_past},
      {"insert_transparent", insert_transparent, blend_no_black},
      {"insert_max", insert_max, blend_max},
      {"insert_min", insert_min, blend_min},
  };
  const std::tuple<Cstr, Sprite_insert, blend_pf> sprite_inserts[]{
      {"insert_fast", insert_fast, blend_past},
      {"insert_diff", insert_diff, blend_diff},
  };
  for (const bool gathers : gather_settings()) {
    graphic::gathered_table_runs = gathers;
    for (int trial = 0; trial < 40; ++trial) {
      const int w = random.between(1, 90), h = random.between(1, 40);
      const Sprite src = random.sprite(w, h);
      const Image bg = random.picture(random.between(1, 70), random.between(1, 30));
      const Vec pos = random.position(w, h, bg.w, bg.h);
      for (const auto& [name, fixed, blend] : image_inserts) {
        Image expected = bg, dst = bg;
        reference_insert(expected, src.image, nullptr, pos,
                         [&](Pal8 in, Pal8 p) { return blend(in, p, 0); });
        fixed(dst, src.image, pos);
        EXPECT_EQ(first_difference(dst, expected), "") << name << " at " << pos.x << ", " << pos.y;
      }
      for (const auto& [name, fixed, blend] : sprite_inserts) {
        Image expected = bg, dst = bg;
        reference_insert(expected, src.image, &src.mask, pos,
                         [&](Pal8 in, Pal8 p) { return blend(in, p, 0); });
        fixed(dst, src, pos);
        EXPECT_EQ(first_difference(dst, expected), "") << name << " at " << pos.x << ", " << pos.y;
      }
    }
  }
}

TEST_F(Reference_loops, an_image_inserted_into_itself_blends_pixel_by_pixel_in_order) {
  for (const Vec pos : {Vec(3, 1), Vec(-2, -1), Vec(0, 0), Vec(37, 0)}) {
    Image expected = random.picture(70, 20);
    Image picture = expected;
    const Image& source = expected; // the reference reads what it has already written, too
    reference_insert(expected, source, nullptr, pos,
                     [](Pal8 in, Pal8 bg) { return blend_add(in, bg); });
    insert(picture, picture, pos, blend_add);
    EXPECT_EQ(first_difference(picture, expected), "") << pos.x << ", " << pos.y;
  }
}

TEST_F(Reference_loops, table_runs_of_every_length_and_alignment) {
  const Image in = random.picture(200, 1), mask = random.picture(200, 1);
  const Image bg = random.picture(200, 1);
  for (const bool gathers : gather_settings()) {
    graphic::gathered_table_runs = gathers;
    for (int count = 0; count <= 100; ++count) {
      const int first = random.below(100);
      const auto check = [&](Cstr name, auto run, auto rule) {
        Image expected = bg, out = bg;
        for (int i = first; i < first + count; ++i)
          expected[i] = rule(in[i], mask[i], bg[i]);
        run(in.data() + first, mask.data() + first, out.data() + first, count);
        EXPECT_EQ(first_difference(out, expected), "")
            << name << ", " << count << " from " << first << ", gathers " << gathers;
      };
      const std::uint8_t* pair = table_max.data();
      const std::uint8_t* level = table_blend_alpha.data() + (200 << 16);
      const std::uint8_t* map = table_inv_safe.data();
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
          "blend_run_level", [&](auto i, auto, auto o, int n) { blend_run_level(level, i, o, n); },
          [&](Pal8 i, Pal8, Pal8 b) { return Pal8(level[b << 8 | i]); });
      check(
          "blend_run_level_masked",
          [&](auto i, auto m, auto o, int n) { blend_run_level_masked(level, i, m, o, n); },
          [&](Pal8 i, Pal8 m, Pal8 b) { return masked(m, level[b << 8 | i], b); });
      check(
          "map_run", [&](auto i, auto, auto o, int n) { map_run(map, i, o, n); },
          [&](Pal8 i, Pal8, Pal8) { return Pal8(map[i]); });
    }
  }
}

// A pass over a copy of `src` on that many threads.
Image passed(int threads, cr<Image> src, auto pass) {
  return on_threads(threads, [&] {
    Image image = src;
    pass(image);
    return image;
  });
}

TEST_F(Reference_loops, table_and_colour_passes_on_one_and_on_eight_threads) {
  const auto per_pixel = [](auto rule) {
    return [rule](Image& image) {
      for (Pal8& p : image)
        p = rule(p);
    };
  };
  const Image other = random.picture(100, 90);
  const std::tuple<Cstr, std::function<void(Image&)>, std::function<void(Image&)>> passes[]{
      {"darken 40", [](Image& i) { darken(i, 40); },
       per_pixel([](Pal8 p) { return Pal8(table_sub_safe[40 << 8 | p]); })},
      {"darken 900", [](Image& i) { darken(i, 900); },
       per_pixel([](Pal8 p) { return Pal8(table_sub_safe[255 << 8 | p]); })},
      {"darken -3", [](Image& i) { darken(i, -3); },
       per_pixel([](Pal8 p) { return Pal8(table_sub_safe[p]); })},
      {"apply_invert", apply_invert, per_pixel([](Pal8 p) { return Pal8(table_inv_safe[p]); })},
      {"apply_contrast 1.7", [](Image& i) { apply_contrast(i, 1.7f); }, per_pixel([](Pal8 p) {
         return Pal8::from_real((p.to_real() - 0.5f) * 1.7f + 0.5f, p.is_red());
       })},
      {"apply_contrast NaN", [](Image& i) { apply_contrast(i, NAN); }, per_pixel([](Pal8 p) {
         return Pal8::from_real((p.to_real() - 0.5f) * NAN + 0.5f, p.is_red());
       })},
      {"to_red", to_red, per_pixel([](Pal8 p) { return Pal8::from_real(p.to_real(), true); })},
      {"red_to_grey_body", [](Image& i) { red_to_grey_body(i, Image(i)); }, per_pixel([](Pal8 p) {
         if (p.is_red())
           return Pal8::from_real(p.to_real() * 0.2989f);
         return p == Pal8::white ? Pal8(Pal8::grey_end) : p;
       })},
      {"blend_table_body", [&](Image& i) { blend_table_body(i, other, table_xor); },
       [&](Image& i) {
         for (int k = 0; k < i.size; ++k)
           i[k] = table_xor[other[k] << 8 | i[k]];
       }},
  };
  for (const bool gathers : gather_settings()) {
    graphic::gathered_table_runs = gathers;
    for (const auto& [name, pass, rule] : passes)
      for (const Veci size : {Veci(100, 90), Veci(64, 64), Veci(63, 64), Veci(1, 1)}) {
        const Image src = name == Str("blend_table_body") ? random.picture(100, 90)
                                                          : random.picture(size.x, size.y);
        Image expected = src;
        rule(expected);
        for (const int threads : {1, 8})
          EXPECT_EQ(first_difference(passed(threads, src, pass), expected), "")
              << name << " on " << threads << " threads, " << size.x << "x" << size.y
              << ", gathers " << gathers;
      }
  }
}

} // namespace
