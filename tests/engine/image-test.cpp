/*
 * Checks the palette pixel Pal8, the Image that stores such pixels, and the Sprite that pairs an
 * image with a mask. The image tests follow storage through init, fill, copy and move, then reads
 * and writes beyond the edges. Image::get serves as the reference for cut, so both must treat
 * outside points alike. Paths stay with the object they were set on and do not travel with the
 * pixels.
 */
#include "engine/graphic/sprite/sprite.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"

namespace {

TEST(Pal8, brightness_maps_into_one_ramp) {
  // The red ramp runs from 223 to 254, so 0.5 gives 223 + 15.5, cut to 238. Without red, 0.5 gives
  // 111 and full brightness gives 255. Values outside 0 to 1 saturate, and NAN lands on 0.
  const std::tuple<real, bool, int> cases[]{
      {0.5f, true, 238}, {0.5f, false, 111}, {1.f, false, 255}, {7.f, true, 254},
      {-.2f, true, 223}, {0.f, false, 0},    {NAN, false, 0},
  };
  for (const auto& [brightness, red, index] : cases)
    EXPECT_EQ(Pal8::from_real(brightness, red), index) << brightness;
  // Each red index must survive the trip to a brightness and back, so the two conversions have to
  // round consistently.
  for (int red = Pal8::red_start; red <= Pal8::red_end; ++red)
    EXPECT_EQ(Pal8::from_real(Pal8(red).to_real(), true), red);
  EXPECT_FALSE(Pal8(255).is_red());
}

// The reference only selects the ramp: 230 and 224 lead to red results, 0 and 100 do not. For a
// red reference 4 / 254 is four steps, 223 + 4 = 227. NAN gives the start of the chosen ramp.
TEST(Pal8, brightness_back_into_the_ramp_of_a_reference) {
  // reference, brightness, index: red steps by 1/254 and saturates from 31/254 on
  const std::tuple<int, real, int> cases[]{
      {230, 0.f, 223},    {230, 1.f, 254}, {254, 4.f / 254, 227}, {223, 31.f / 254, 254},
      {224, 0.5f, 254},   {224, NAN, 223}, {0, 0.5f, 111},        {255, 1.f, 255},
      {100, 0.999f, 221}, {100, -3.f, 0},  {7, NAN, 0},
  };
  for (const auto& [reference, brightness, index] : cases)
    EXPECT_EQ(pal8_from_brightness(brightness, reference), index) << reference << " " << brightness;
}

TEST(Image, bad_sizes_warn_and_leave_it_empty) {
  for (const Veci size : {Veci(0, 5), Veci(16385, 1), Veci(3, -1)}) {
    const Log_capture log;
    // Starting from a filled 2x2 image shows that a refused init also drops the old contents. The
    // largest accepted side is 16384.
    Image image(2, 2);
    image.init(size.x, size.y);
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(image.w | image.h | image.size, 0);
    EXPECT_EQ(log.count("bad sizes for image init"), 1);
  }
  EXPECT_EQ(Image(16384, 1).size, 16384);
}

TEST(Image, shrinking_keeps_the_storage) {
  Image image(10, 10, 7);
  const Pal8* storage = image.data();
  image.init(4, 4);
  EXPECT_EQ(image.data(), storage);
  // Rows are packed by the new width, so (3, 3) is now at 3 * 4 + 3 = 15 in the old storage.
  EXPECT_EQ(&image(3, 3), storage + 15);
  EXPECT_EQ(image(3, 3), 7);
  EXPECT_EQ(image.end() - image.begin(), 16);
}

TEST(Image, pixels_start_on_a_cache_line) {
  std::vector<Image> images;
  for (const int side : {1, 3, 64, 443, 512})
    images.emplace_back(side, side);
  // Copying, growing through init and being moved when the vector reallocates must all preserve
  // the 64-byte alignment.
  images.push_back(images.back());
  images.front().init(700, 9);
  for (cr<Image> image : images)
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(image.data()) % 64, 0u) << image.w;
}

TEST(Image, fill_covers_the_whole_storage) {
  Image image(10, 10);
  EXPECT_EQ(std::ranges::count(image.pixels, Pal8(0)), 100);
  image.init(4, 4);
  image.fill(3);
  // Only 16 pixels are visible after the shrink, yet fill writes all 100 stored ones. An init with
  // a colour does the same.
  EXPECT_EQ(std::ranges::count(image.pixels, Pal8(3)), 100);
  image.init(12, 1, 5);
  EXPECT_EQ(std::ranges::count(image.pixels, Pal8(5)), 100);
}

TEST(Image, copying_an_empty_image_warns_once) {
  const Log_capture log;
  const Image empty;
  const Image copy(empty);
  EXPECT_TRUE(copy.empty());
  // The log is already open when the empty image is created, so the single warning shows that
  // default construction is silent and only the copy warns.
  EXPECT_EQ(log.count("bad sizes for image init"), 1);
}

TEST(Image, copies_and_moves_leave_the_path_behind) {
  Image source = image_of({{1, 2}});
  source.set_path("source");
  EXPECT_EQ(Image(source).path(), "");

  Image target;
  target.set_path("target");
  target = std::move(source);
  EXPECT_EQ(target.path(), "target");
  EXPECT_TRUE(source.empty());
  EXPECT_EQ(source.size, 0);

  Image& same = target;
  // Moving an image onto itself must leave its pixels intact.
  target = std::move(same);
  EXPECT_EQ(rows_of(target), (Rows{{1, 2}}));
}

TEST(Image, outside_points_follow_the_mode) {
  using enum Image_get_mode;
  const Image row = image_of({{10, 11, 12, 13}});
  // Left of the image the mirror uses the distance modulo the width: -1 reads column 1 and -4
  // column 0. On the right the edge column repeats: 4 reads column 3 and 5 column 2. INT_MIN has
  // no positive int counterpart, so the mirror must not simply negate it.
  const std::tuple<int, Image_get_mode, int> cases[]{
      {-1, mirror, 11}, {4, mirror, 13},       {5, mirror, 12},
      {-4, mirror, 10}, {INT_MIN, mirror, 10}, {-3, clamp, 10},
      {9, clamp, 13},   {-1, fallback, 7},     {2, fallback, 12},
  };
  for (const auto& [x, mode, pixel] : cases)
    EXPECT_EQ(row.get(x, 0, mode, 7), pixel) << x;
  // With no pixel to mirror, the fallback value is returned in this mode too.
  EXPECT_EQ(Image().get(0, 0, mirror, 7), 7);
}

TEST(Image, set_blends_inside_and_skips_outside) {
  Image image = image_of({{1, 2}});
  const blend_pf sum = [](Pal8 in, Pal8 bg, int optional) { return Pal8(in + bg + optional); };
  // Only x = 1 lies inside, giving 10 + 2 + 100 = 112.
  for (const int x : {-1, 1, 2})
    image.set(x, 0, 10, sum, 100);
  EXPECT_EQ(rows_of(image), (Rows{{1, 112}}));
}

TEST(Image, cut_fills_the_outside_by_mode) {
  const Image image = image_of({{1, 2}, {3, 4}});
  EXPECT_EQ(rows_of(cut(image, {-1, 1, 4, 1})), (Rows{{0, 3, 4, 0}}));
  EXPECT_EQ(rows_of(cut(image, {-1, 1, 4, 1}, Image_get_mode::mirror)), (Rows{{4, 3, 4, 4}}));
  EXPECT_TRUE(cut(image, {0, 0, 0, 1}).empty());
}

TEST(Image, cut_reads_every_pixel_as_get_does) {
  Image image(7, 5);
  for (int i = 0; i < image.size; ++i)
    image[i] = i + 1;
  // The starts and widths cover cuts wholly outside, across one edge and across both, since 9 and
  // 20 exceed the image width of 7. The last start lies next to the smallest int, where careless
  // offset arithmetic would overflow.
  const int spots[]{-9, -7, -3, -1, 0, 2, 5, 6, 7, 12, -2147483647};
  for (const auto mode : {Image_get_mode::fallback, Image_get_mode::mirror, Image_get_mode::clamp})
    for (const int x : spots)
      for (const int y : {-6, -1, 0, 3, 5, 9})
        for (const int w : {1, 3, 9, 20}) {
          const Image part = cut(image, {x, y, w, 3}, mode);
          for (int py = 0; py < 3; ++py)
            for (int px = 0; px < w; ++px)
              ASSERT_EQ(part(px, py), image.get(x + px, y + py, mode)) << x << " " << y << " " << w;
        }
}

TEST(Image, copy_pixels_refuses_a_smaller_target) {
  Image small = image_of({{1, 2}}), large = image_of({{7, 8, 9}});
  small.set_path("a");
  large.set_path("b");
  EXPECT_EQ(error_of([&] { copy_pixels(small, large); }), R"(size of image "a" smaller than "b")");
  // A larger target is allowed: only the source's two pixels are overwritten and the 9 stays.
  copy_pixels(large, small);
  EXPECT_EQ(rows_of(large), (Rows{{1, 2, 9}}));
}

TEST(Sprite, names_its_parts_and_copies_only_whole_pictures) {
  Sprite sprite(2, 2);
  sprite.set_path("a/b");
  const Sprite maskless(Image(2, 2), Image());
  sprite = maskless;
  // Because the source has no mask, its good 2x2 image is not taken over either; the target ends
  // up empty but keeps its names.
  EXPECT_TRUE(sprite.image.empty() && sprite.mask.empty());
  EXPECT_EQ(sprite.path(), "a/b");
  EXPECT_EQ(sprite.image.path(), "a/b-image");
  EXPECT_EQ(sprite.mask.path(), "a/b-mask");
}

TEST(Sprite, copies_carry_both_parts_but_not_the_name) {
  Sprite source(Image(2, 1, 7), Image(2, 1, 0));
  source.set_path("source");
  const Sprite copy(source);
  EXPECT_EQ(copy.path(), "");
  EXPECT_EQ(rows_of(copy.image), (Rows{{7, 7}}));
  EXPECT_EQ(rows_of(copy.mask), (Rows{{0, 0}}));

  Sprite& same = source;
  source = same;
  EXPECT_EQ(rows_of(source.image), (Rows{{7, 7}}));
}

TEST(Sprite, a_mask_of_another_size_is_an_error) {
  // Both parts have 8 pixels, so the check must compare width and height, not the pixel count.
  EXPECT_THAT(error_of([] { Sprite(Image(4, 2), Image(2, 4)).check_mask(); }),
              HasSubstr("is 2x4, but its image is 4x2"));
}

} // namespace
