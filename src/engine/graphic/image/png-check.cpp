/*
 * Compares what a PNG's header promises with what its chunks deliver. png_damage walks the chunks,
 * keeps the header and joins the image data; the data is then inflated and its length held against
 * the size computed from the header. Call is_png first: the walk starts right after the signature
 * without testing it, and its unsigned size arithmetic relies on the file being at least that
 * long.
 */
#include "engine/graphic/image/png-check.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG numbers are big-endian: the bytes 0, 0, 1, 0 read as 256.
std::uint32_t read_u32(const std::uint8_t* at) {
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
         at[3];
}

struct Png_header {
  std::uint32_t w = 0, h = 0;
  int bits = 0, color_type = 0;
  bool interlaced = false;
};

// Gives 0 for an unknown colour type, which png_damage turns into an unusable header.
int channels_of(int color_type) {
  switch (color_type) {
    case 0: return 1; // grey
    case 2: return 3; // RGB
    case 3: return 1; // palette
    case 4: return 2; // grey and alpha
    case 6: return 4; // RGBA
    default: return 0;
  }
}

// Filtered bytes of a w x h picture: a filter byte and the packed samples per row.
std::uint64_t raw_bytes(const Png_header& png, std::uint64_t w, std::uint64_t h) {
  if (w == 0 || h == 0)
    return 0;
  // Samples are packed and each row is padded to a whole byte: 10 grey pixels of 1 bit take 2
  // bytes, 3 with the filter byte.
  const std::uint64_t row_bits = w * std::uint64_t(channels_of(png.color_type)) * png.bits;
  return h * (1 + (row_bits + 7) / 8);
}

// The seven passes of Adam7 interlacing, each of its own size.
std::uint64_t expected_raw_bytes(const Png_header& png) {
  if (!png.interlaced)
    return raw_bytes(png, png.w, png.h);
  constexpr int x0[]{0, 4, 0, 2, 0, 1, 0}, y0[]{0, 0, 4, 0, 2, 0, 1};
  constexpr int dx[]{8, 8, 4, 4, 2, 2, 1}, dy[]{8, 8, 8, 4, 4, 2, 2};
  std::uint64_t total = 0;
  // A pass that starts beyond the picture is empty, and the comparison must come before the
  // unsigned subtraction, which would wrap. A 3x3 grey picture of 8 bits skips two passes; the
  // others hold 2 + 2 + 3 + 4 + 4 = 15 bytes, against 12 without interlacing.
  for (int pass = 0; pass < 7; ++pass) {
    const std::uint64_t w =
        png.w > std::uint32_t(x0[pass]) ? (png.w - x0[pass] + dx[pass] - 1) / dx[pass] : 0;
    const std::uint64_t h =
        png.h > std::uint32_t(y0[pass]) ? (png.h - y0[pass] + dy[pass] - 1) / dy[pass] : 0;
    total += raw_bytes(png, w, h);
  }
  return total;
}

// Inflates the stream through a small window, counting what comes out.
std::optional<Str> inflate_damage(cr<Bytes> compressed, std::uint64_t expected) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK)
    return "the inflater does not start";
  std::array<Bytef, 16384> window;
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::uint64_t produced = 0;
  int status = Z_OK;
  while (status == Z_OK) {
    // Each round overwrites the window, since only the number of bytes matters.
    stream.next_out = window.data();
    stream.avail_out = window.size();
    status = inflate(&stream, Z_NO_FLUSH);
    produced += window.size() - stream.avail_out;
    // Stops as soon as there is too much output, so a small stream that expands enormously is not
    // inflated to its end. The status may still be Z_OK here, and the length test after the loop
    // reports it.
    if (produced > expected)
      break;
    if (status == Z_BUF_ERROR && stream.avail_in == 0)
      break; // the stream ends early
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END && status != Z_OK)
    return stream.msg ? Str("image data does not inflate: ") + stream.msg
                      : Str("image data ends before its picture");
  if (status != Z_STREAM_END || produced != expected)
    return "image data holds " + std::to_string(produced) + " bytes, the header asks for " +
           std::to_string(expected);
  return std::nullopt;
}

} // namespace

bool is_png(cr<Bytes> file) {
  return file.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), file.begin());
}

std::optional<Str> png_damage(cr<Bytes> file) {
  std::size_t at = signature.size();
  std::optional<Png_header> header;
  Bytes image_data; // never more than the file holds
  for (;;) {
    // Each chunk opens with a 4-byte length and a 4-byte type. Only IEND leaves the loop without
    // damage, so a file lacking it ends up here.
    if (file.size() - at < 8)
      return "a chunk is cut off at byte " + std::to_string(at);
    const std::uint32_t length = read_u32(&file[at]);
    const char* type = reinterpret_cast<const char*>(&file[at + 4]);
    if (length > file.size() - at - 8) // the decoder does without the CRCs
      return "a chunk declares " + std::to_string(length) + " bytes beyond the end of the file";
    const std::uint8_t* data = &file[at + 8];
    // A header shorter than 13 bytes is ignored because data[12] must exist. The IDAT chunks are
    // pieces of one zlib stream and have to be joined in file order.
    if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13)
      header = Png_header{read_u32(data), read_u32(data + 4), data[8], data[9], data[12] != 0};
    else if (std::memcmp(type, "IDAT", 4) == 0)
      image_data.insert(image_data.end(), data, data + length);
    else if (std::memcmp(type, "IEND", 4) == 0)
      break;
    // The 12 bytes are length, type and CRC. The CRC was not part of the length test, so the
    // minimum keeps a cut-off one from moving `at` past the end.
    at = std::min(file.size(), at + 12 + std::size_t{length});
  }
  if (!header || channels_of(header->color_type) == 0)
    return "no usable header";
  return inflate_damage(image_data, expected_raw_bytes(*header));
}
