/*
 * Encodes small pictures to PNG in memory, loads them as a Sprite or an Image, and compares the
 * result as rows of palette indices. A sprite also has a mask, where 0 is opaque and 255 is clear.
 * The tests with bad files start from a target that already has content, so they can check both
 * the error message and that a failed load changed nothing.
 */
#include "engine/graphic/sprite/sprite-io.hpp"

#include <zlib.h>

#include "engine/graphic/image/image-io.hpp"
#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"

namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};
constexpr Rgba clear{0, 0, 0, 0};
constexpr Rgba red{255, 0, 0, 255};      // index 254
constexpr Rgba grey{128, 128, 128, 255}; // index 111

// Encodes rows of pixels, outer index y and inner index x. There must be at least one row, and the
// first one sets the width, so the others need at least as many pixels.
File png_file(cr<std::vector<std::vector<Rgba>>> rows, cr<Str> path = "sprites/test.png") {
  Bitmap bitmap(std::ssize(rows.front()), std::ssize(rows), Bitmap::rgba);
  for (int y = 0; y < bitmap.h; ++y)
    for (int x = 0; x < bitmap.w; ++x) {
      const Rgba pixel = rows[y][x];
      std::ranges::copy(std::array{pixel.r, pixel.g, pixel.b, pixel.a},
                        bitmap.pixel(y * bitmap.w + x));
    }
  return {encode_png(bitmap), path};
}

File blank_png(int w, int h, cr<Str> path) {
  return {encode_png(Bitmap(w, h, Bitmap::rgba)), path};
}

// The PNG with the last bytes of its image data dropped (the chunk length and CRC mended).
Bytes cut_image_data(Bytes png, std::uint32_t dropped) {
  // The first match is taken as the chunk type; the four bytes before it are the chunk's length
  // and its data follows. dropped must not exceed that length.
  const Bytes idat{'I', 'D', 'A', 'T'};
  const auto type = std::search(png.begin(), png.end(), idat.begin(), idat.end());
  const auto length_at = type - 4;
  std::uint32_t length = 0;
  for (int i = 0; i < 4; ++i)
    length = length << 8 | length_at[i];
  const auto data_end = type + 4 + length;
  // Erasing from a vector leaves iterators before the erased part valid, so type and length_at can
  // still be used below; data_end cannot.
  png.erase(data_end - dropped, data_end);
  length -= dropped;
  for (int i = 0; i < 4; ++i)
    length_at[i] = std::uint8_t(length >> (24 - 8 * i));
  // A PNG checksum covers the chunk type and the data but not the length field, hence the start at
  // type and the 4 + length bytes. Both numbers are written back with the highest byte first.
  const auto crc = crc32(0, &*type, 4 + length);
  for (int i = 0; i < 4; ++i)
    type[4 + length + i] = std::uint8_t(crc >> (24 - 8 * i));
  return png;
}

// A picture the decoder takes is whole: decoding it twice gives the same pixels.
TEST(Image_decoding, a_whole_png_decodes_as_before) {
  Bitmap bitmap(33, 7, Bitmap::rgb);
  // The product wraps at 256, and as 37 is odd the byte values repeat only after 256 bytes, so
  // shifted or swapped rows would show.
  for (std::size_t i = 0; i < bitmap.bytes.size(); ++i)
    bitmap.bytes[i] = std::uint8_t(i * 37);
  const auto decoded = decode_bitmap(encode_png(bitmap), Bitmap::rgb);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->bytes, bitmap.bytes);
}

// Moves the file into load, so the tests that use this helper go through the overload for
// temporaries.
Sprite decoded(File file) {
  Sprite sprite;
  load(sprite, std::move(file));
  return sprite;
}

TEST(Sprite_decoding, alpha_of_128_and_above_is_opaque) {
  // The pixels straddle the limit: alpha 127 becomes 255 in the mask and alpha 128 becomes 0.
  // White converts to index 222.
  const Sprite sprite = decoded(png_file({{{8, 0, 0, 127}, {8, 0, 0, 128}, {255, 255, 255, 255}}}));
  EXPECT_EQ(rows_of(sprite.mask), (Rows{{255, 0, 0}}));
  EXPECT_EQ(rows_of(sprite.image), (Rows{{223, 223, 222}}));
}

TEST(Sprite_decoding, one_opaque_pixel_needs_no_bleeding) {
  const Sprite sprite = decoded(png_file({{grey}}));
  EXPECT_EQ(rows_of(sprite.image), (Rows{{111}}));
  EXPECT_EQ(rows_of(sprite.mask), (Rows{{0}}));
}

TEST(Sprite_decoding, a_clear_picture_keeps_its_converted_colours) {
  // With no opaque pixel there is no colour to spread, so the grey with alpha 0 still converts to
  // 111.
  const Sprite sprite = decoded(png_file({{clear, {128, 128, 128, 0}}}));
  EXPECT_EQ(rows_of(sprite.mask), (Rows{{255, 255}}));
  EXPECT_EQ(rows_of(sprite.image), (Rows{{0, 111}}));
}

TEST(Sprite_decoding, outline_colours_bleed_one_pixel_into_the_clear_part) {
  EXPECT_EQ(rows_of(decoded(png_file({{clear, red, clear}})).image), (Rows{{254, 254, 254}}));

  const Sprite column = decoded(png_file({
      {clear, clear, clear},
      {clear, grey, clear},
      {clear, clear, clear},
  }));
  // Only the four direct neighbours take the colour. The corners touch the grey pixel diagonally
  // and stay 0.
  EXPECT_EQ(rows_of(column.image), (Rows{{0, 111, 0}, {111, 111, 111}, {0, 111, 0}}));
  EXPECT_EQ(rows_of(column.mask), (Rows{{255, 255, 255}, {255, 0, 255}, {255, 255, 255}}));

  const Sprite between = decoded(png_file({{red, clear, grey}}));
  // The middle pixel borders both colours, and either one is accepted; the opaque pixels must keep
  // their own.
  EXPECT_THAT(between.image(1, 0), testing::AnyOf(254, 111));
  EXPECT_EQ(between.image(0, 0), 254);
  EXPECT_EQ(between.image(2, 0), 111);
}

TEST(Sprite_decoding, names_the_sprite_and_its_parts_after_the_file) {
  Sprite sprite;
  load(sprite, png_file({{red}}, "graphic/images/misc/red glass ball.png"));
  EXPECT_EQ(sprite.path(), "graphic/images/misc/red glass ball.png");
  EXPECT_EQ(sprite.image.path(), "graphic/images/misc/red glass ball.png-image");
  EXPECT_EQ(sprite.mask.path(), "graphic/images/misc/red glass ball.png-mask");
}

TEST(Sprite_decoding, bad_files_leave_the_sprite_untouched) {
  struct Case {
    File file;
    bool by_move;
    Str error;
  };
  // by_move picks the overload, because the two report an empty file with different messages. The
  // wide and tall pictures have just 16385 pixels each and are still refused.
  const Case cases[]{
      {{{}, "a.png"}, true, "load sprite(M): file is empty"},
      {{{}, "a.png"}, false, "_data_to_sprite: file is empty"},
      {{{1, 2, 3}, "b.png"}, true, R"(_data_to_image: image data is not decoded. File: "b.png")"},
      {blank_png(16385, 1, "wide.png"), false, R"(image is too large (16385x1). File: "wide.png")"},
      {blank_png(1, 16385, "tall.png"), true, R"(image is too large (1x16385). File: "tall.png")"},
  };
  for (const auto& [file, by_move, error] : cases) {
    Sprite sprite(1, 1);
    const Str message = error_of([&, &file = file, by_move = by_move] {
      if (by_move)
        load(sprite, File(file));
      else
        load(sprite, file);
    });
    EXPECT_THAT(message, EndsWith(error));
    EXPECT_EQ(sprite.image.size, 1) << error;
  }
}

TEST(Sprite_decoding, the_const_load_logs_the_file) {
  const Log_capture log;
  const File file = png_file({{red}}, "x.png");
  Sprite sprite;
  load(sprite, file);
  EXPECT_EQ(log.count(R"(Sprite.load_file "x.png")"), 1);
}

TEST(Image_decoding, reads_colours_only_and_keeps_the_image_path) {
  const Log_capture log;
  Image image;
  image.set_path("glyphs");
  load(image, png_file({{red, clear}, {grey, {255, 255, 255, 0}}}));
  // An Image has no mask, so alpha is ignored: white with alpha 0 becomes 222, and the clear pixel
  // beside the red one stays 0 because nothing bleeds here.
  EXPECT_EQ(rows_of(image), (Rows{{254, 0}, {111, 222}}));
  EXPECT_EQ(image.path(), "glyphs");
  EXPECT_EQ(log.count("Image.load_file(M)"), 1);
}

TEST(Image_decoding, bad_files_leave_the_image_untouched) {
  const std::pair<File, Str> cases[]{
      {{{}, "a.png"}, "_data_to_image: mem.empty"},
      {{{0x89, 'P', 'N', 'G'}, "b.png"}, "_data_to_image: image data is not decoded"},
      {blank_png(16385, 2, "c.png"), R"(image is too large (16385x2). File: "c.png")"},
      {[] { // the header alone tells the size
         Bytes png = encode_png(Bitmap(1, 1, Bitmap::rgb));
         // Width and height are stored from bytes 16 and 20, highest byte first, so 00 00 10 01
         // reads as 4097. The header's checksum is not redone, yet the size is what gets reported.
         png[18] = 0x10, png[19] = 0x01; // width 4097
         png[22] = 0x10, png[23] = 0x00; // height 4096
         return File(png, "d.png");
       }(),
       R"(image is too large (4097x4096). File: "d.png")"},
      {{bad_input("image/png-zlib-2gib-realloc"), "e.png"},
       R"(not decoded. File: "e.png" (a chunk declares 1183581695 bytes beyond the end)"},
      {{bad_input("sprite/png-uninitialised-pixels.png"), "f.png"},
       R"(not decoded. File: "f.png" (image data does not inflate: invalid distance code))"},
      {[] { // the stream ends before the last row
         Bytes png = encode_png(Bitmap(64, 64, Bitmap::rgb));
         return File(cut_image_data(png, 20), "g.png");
       }(),
       R"(not decoded. File: "g.png" (image data ends before its picture))"},
  };
  for (const auto& [file, error] : cases) {
    // The single pixel of index 5 is what must survive the failed load.
    Image image = image_of({{5}});
    EXPECT_THAT(error_of([&, &file = file] { load(image, File(file)); }), HasSubstr(error));
    EXPECT_EQ(rows_of(image), (Rows{{5}}));
  }
}

} // namespace
