/*
 * Clips a picture to the destination and to a band of its rows, then hands each remaining row to a
 * table blend as one run. Both inserts share the clipping and differ only in whether a mask is
 * read.
 */
#include "engine/graphic/util/band-insert.hpp"

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/table-run.hpp"

namespace {

// run(first destination pixel, index of the first source pixel, count) for each visible row of
// the band.
void for_band_runs(Image& dst, cr<Image> src, Vec pos, Row_band band, auto run) {
  pos = vec_floor(pos);
  const Rect bound = insert_bound(dst.w, dst.h, pos, src.w, src.h);
  if (bound.w == 0 || bound.h == 0)
    return;
  // `from` is in source pixels, `to` in destination pixels. With from.y = 3, to.y = 0 and size.y =
  // 7, a band of rows 4 to 7 draws rows 4 to 6 from source rows 7 to 9.
  const Veci from(bound.pos()), to(pos + bound.pos()), size(bound.size());
  const int first = std::max(to.y, band.first);
  const int last = std::min(to.y + size.y, band.first + band.count);
  for (int y = first; y < last; ++y)
    run(&dst(to.x, y), (from.y + y - to.y) * src.w + from.x, size.x);
}

} // namespace

void insert_band(Image& dst, cr<Image> src, Vec pos, cr<Color_table> pair, Row_band band) {
  for_band_runs(dst, src, pos, band, [&](Pal8* out, int first, int count) {
    blend_run(pair.data(), src.data() + first, out, count);
  });
}

void insert_band(Image& dst, cr<Sprite> src, Vec pos, cr<Color_table> pair, Row_band band) {
  if (src.empty() || dst.empty())
    return;
  // One offset indexes both image and mask, so their sizes must agree.
  src.check_mask();
  for_band_runs(dst, src.image, pos, band, [&](Pal8* out, int first, int count) {
    blend_run_masked(pair.data(), src.image.data() + first, src.mask.data() + first, out, count);
  });
}
