/*
 * Turns an image file into a palette image and a mask of the same picture, then repairs the
 * colours along the outline. Everything is built in a local sprite and moved into `dst` only when
 * complete, which is what keeps `dst` intact if decoding throws.
 */
#include "engine/graphic/sprite/sprite-io.hpp"

#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/threads.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

// Alpha becomes all or nothing: 128 is opaque, 127 transparent.
Image mask_from_alpha(cr<Bitmap> bitmap) {
  constexpr int least_opaque_alpha = 128;
  Image mask(bitmap.w, bitmap.h);
  for (int i = 0; i < mask.size; ++i)
    mask[i] = bitmap.pixel(i)[3] >= least_opaque_alpha ? Sprite::opaque : Sprite::transparent;
  return mask;
}

// Gives the transparent pixels along the outline their opaque neighbour's colour,
// so rotating and scaling never pull in what the file hid under its alpha.
void bleed_colors(Sprite& sprite) {
  // The first opaque neighbour in this order gives the colour: below, right, left, above.
  static constexpr Veci neighbours[]{{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
  const auto is_opaque = [&sprite](int x, int y) {
    return sprite.mask.contains(x, y) && Sprite::is_opaque(sprite.mask(x, y));
  };
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
  // Rows can run in parallel because only transparent pixels are written and only opaque ones are
  // read as donors. The mask stays unchanged, so colour spreads by one pixel and no further.
  for (int y = 0; y < sprite.image.h; ++y)
    for (int x = 0; x < sprite.image.w; ++x) {
      if (is_opaque(x, y))
        continue;
      const auto donor = std::ranges::find_if(
          neighbours, [&](Veci step) { return is_opaque(x + step.x, y + step.y); });
      if (donor != std::end(neighbours))
        sprite.image(x, y) = sprite.image(x + donor->x, y + donor->y);
    }
}

Sprite decode_sprite(cr<File> file) {
  const Bitmap bitmap = decode_for_image(file, Bitmap::rgba);
  return {to_indices(bitmap), mask_from_alpha(bitmap)};
}

void _data_to_sprite(Sprite& dst, cr<File> file) {
  if (file.data.empty())
    throw ryx::Error("_data_to_sprite: file is empty");
  Sprite sprite = decode_sprite(file);
  bleed_colors(sprite);
  dst = std::move(sprite);
  // Comes after the move, which does not carry a path.
  dst.set_path(file.path());
}

} // namespace

void load(Sprite& dst, cr<File> file) {
  ryx::log_debug() << "Sprite.load_file " << in_quotes(file.path());
  _data_to_sprite(dst, file);
}

void load(Sprite& dst, File&& file) {
  if (file.data.empty())
    throw ryx::Error("load sprite(M): file is empty");
  _data_to_sprite(dst, file);
}
