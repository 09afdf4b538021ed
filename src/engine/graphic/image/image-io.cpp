/*
 * Converts between image files and palette images, with Bitmap as the step between. Loading goes
 * from the checks through decoding to palette indices; saving turns indices into RGB, encodes them
 * as PNG in memory and only then writes the file.
 */
#include "engine/graphic/image/image-io.hpp"

#include "engine/graphic/image/palette.hpp"
#include "util/error.hpp"
#include "util/file/file-writer.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

Bitmap decode_for_image(cr<File> file, int channels) {
  const auto refusal = bitmap_refusal(file.data);
  // A picture that is too large gets its own message; the other refusals share the decoding error
  // below.
  if (refusal && refusal->kind == Bitmap_refusal::too_large)
    throw ryx::Error("_data_to_image: " + refusal->reason + ". File: " + in_quotes(file.path()));
  auto bitmap = refusal ? std::nullopt : decode_bitmap(file.data, channels);
  if (!bitmap)
    throw ryx::Error(
        "_data_to_image: image data is not decoded. File: " + in_quotes(file.path()) +
        (refusal && refusal->kind == Bitmap_refusal::damaged ? " (" + refusal->reason + ")" : ""));
  return std::move(*bitmap);
}

Image to_indices(cr<Bitmap> bitmap) {
  Image image(bitmap.w, bitmap.h);
  for (int i = 0; i < image.size; ++i) {
    // pixel(i) steps by the bitmap's channel count, so pixel 2 starts at byte 6 in RGB and at byte
    // 8 in RGBA, where alpha is ignored.
    const std::uint8_t* rgb = bitmap.pixel(i);
    image[i] = rgb24_to_pal8(rgb[0], rgb[1], rgb[2]);
  }
  return image;
}

Bitmap to_bitmap(cr<Image> image) {
  Bitmap bitmap(image.w, image.h, Bitmap::rgb);
  for (int i = 0; i < image.size; ++i) {
    const auto [r, g, b] = graphic::pal8_converter(image[i]);
    std::ranges::copy(std::array{r, g, b}, bitmap.pixel(i));
  }
  return bitmap;
}

void load(Image& dst, File&& file) {
  ryx::log_debug() << "Image.load_file(M)";
  if (file.data.empty())
    throw ryx::Error("_data_to_image: mem.empty");
  dst = to_indices(decode_for_image(file, Bitmap::rgb));
}

void save(cr<Image> image, cr<Str> path) {
  constexpr std::size_t size_limit = 200 * 1024 * 1024;
  ryx::log_info() << "сохранение картинки " << in_quotes(path);
  // An empty image is not encoded and ends in the same error as a failed encoding.
  const Bytes png = image.empty() ? Bytes{} : encode_png(to_bitmap(image));
  if (png.empty())
    throw ryx::Error("не удалось сохранить картинку " + in_quotes(path) + " в память");
  // The limit of 209715200 bytes is itself refused. Both checks come before File_writer is
  // created, so a failure here does not reach the file.
  if (png.size() >= size_limit)
    throw ryx::Error("почему скриншот больше 200 мб?!");
  File_writer(path).write(png.data(), png.size());
}
