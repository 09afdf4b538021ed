/*
 * Clips the source against the destination once, then blends it row by row. The public functions
 * pick a blend, and `blend_in` wraps it into a routine for whole rows, which `for_visible_runs`
 * drives through `insert_runs` or `insert_masked_runs`. The same blend also travels along in a
 * per-pixel form, for the case where source and destination are one picture. A row band narrows
 * only the range of rows visited, so drawing in bands gives the same pixels as drawing at once.
 */
#include "engine/graphic/util/insert.hpp"

#include "engine/graphic/image/blend-table.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/table-run.hpp"
#include "util/log.hpp"

namespace {

// Destination rows [first, end).
struct Row_band {
  int first, end;
};

constexpr Row_band all_rows{0, Image::max_side};

struct Span {
  real start, length;
};

// Clips one axis and answers in source coordinates. With a destination side of 100 and a source
// side of 30, position -10 gives start 10 and length 20, and position 90 gives start 0 and length
// 10.
Span visible_span(int dst_side, real pos, int src_side) {
  if (!(pos > -src_side && pos < dst_side)) // NaN too
    return {pos < 0 ? static_cast<real>(src_side) : 0, 0};
  const real start = std::max(-pos, 0.f);
  return {start, std::min<real>(src_side, dst_side - pos) - start};
}

// Calls draw_run(first destination pixel, index of the first source pixel, count) for each row,
// top to bottom, of those within the band.
void for_visible_runs(Image& dst, cr<Image> src, Vec pos, auto draw_run, Row_band band = all_rows) {
  // Flooring first makes the clipped starts and lengths whole numbers, so the conversions to Veci
  // below drop no fraction. The return for an empty bound must come before them, since it also
  // stops NaN and far positions from being converted to integers.
  pos = vec_floor(pos);
  const Rect bound = insert_bound(dst.w, dst.h, pos, src.w, src.h);
  if (bound.w == 0 || bound.h == 0)
    return;
  const Veci from(bound.pos()), to(pos + bound.pos()), size(bound.size());
  // The band counts destination rows while y counts from the first visible row, hence the shift by
  // to.y. With to.y = 5, size.y = 20 and the band [10, 15), y runs from 5 to 9, which is
  // destination rows 10 to 14. A band that misses the picture leaves the loop nothing to do.
  const int first = std::max(0, band.first - to.y), end = std::min(size.y, band.end - to.y);
  for (int y = first; y < end; ++y)
    draw_run(&dst(to.x, to.y + y), (from.y + y) * src.w + from.x, size.x);
}

// run(source pixels, destination pixels, count) for each visible row. An image inserted into
// itself goes pixel by pixel, in order, through `blend`.
void insert_runs(Image& dst, cr<Image> src, Vec pos, auto run, auto blend,
                 Row_band band = all_rows) {
  // The functions made by `run_of` declare their pointers __restrict, a promise that breaks when
  // both pictures are the same, so that case must not reach `run`.
  const bool into_itself = dst.data() == src.data();
  for_visible_runs(
      dst, src, pos,
      [&](Pal8* out, int first, int count) {
        const Pal8* in = src.data() + first;
        if (into_itself) {
          for (int i = 0; i < count; ++i)
            out[i] = blend(in[i], out[i]);
        } else {
          run(in, out, count);
        }
      },
      band);
}

// run(source pixels, mask values, destination pixels, count) for each visible row; the mask must
// have the image's size. Pixels whose mask has bit 0 set keep their value.
void insert_masked_runs(Image& dst, cr<Sprite> src, Vec pos, auto run, auto blend,
                        Row_band band = all_rows) {
  if (src.empty())
    return;
  // One offset addresses both the image and the mask below, so the sizes have to be checked before
  // any row is read.
  src.check_mask();
  // The destination may also be the sprite's own mask, which breaks the __restrict promise of
  // `masked_run_of` just as its image would.
  const bool into_itself = dst.data() == src.image.data() || dst.data() == src.mask.data();
  for_visible_runs(
      dst, src.image, pos,
      [&](Pal8* out, int first, int count) {
        const Pal8* in = src.image.data() + first;
        const Pal8* mask = src.mask.data() + first;
        if (into_itself) {
          for (int i = 0; i < count; ++i) {
            const Pal8 blended = blend(in[i], out[i]);
            out[i] = Sprite::is_opaque(mask[i]) ? blended : out[i];
          }
        } else {
          run(in, mask, out, count);
        }
      },
      band);
}

// A run made of a pixel blend, for the blends without a table.
auto run_of(auto blend) {
  return [blend](const Pal8* __restrict in, Pal8* __restrict out, int count) {
    for (int i = 0; i < count; ++i)
      out[i] = blend(in[i], out[i]);
  };
}

auto masked_run_of(auto blend) {
  return [blend](const Pal8* __restrict in, const Pal8* __restrict mask, Pal8* __restrict out,
                 int count) {
    for (int i = 0; i < count; ++i) {
      // A select of bits rather than a choice, so that the compiler may vectorise the loop.
      const auto kept = static_cast<std::uint8_t>(-(mask[i] & 1));
      // A mask value of 1 makes `kept` 0xFF, which selects the old pixel; 0 makes it 0, which
      // selects the blend. The blend is evaluated for masked pixels too, so it must be harmless to
      // call there.
      out[i] = (blend(in[i], out[i]) & ~kept) | (out[i] & kept);
    }
  };
}

void blend_in(Image& dst, cr<Image> src, Vec pos, auto blend, Row_band band = all_rows) {
  insert_runs(dst, src, pos, run_of(blend), blend, band);
}

void blend_in(Image& dst, cr<Sprite> src, Vec pos, auto blend, Row_band band = all_rows) {
  insert_masked_runs(dst, src, pos, masked_run_of(blend), blend, band);
}

void blend_in(Image& dst, cr<Image> src, Vec pos, Blend_table table, Row_band band = all_rows) {
  // The table's kind is tested once per row, outside the pixel loop. The table itself is also
  // passed on below as the per-pixel blend.
  const auto run = [table](const Pal8* in, Pal8* out, int count) {
    if (table.by_level)
      blend_run_level(table.entries, in, out, count);
    else
      blend_run(table.entries, in, out, count);
  };
  insert_runs(dst, src, pos, run, table, band);
}

void blend_in(Image& dst, cr<Sprite> src, Vec pos, Blend_table table, Row_band band = all_rows) {
  const auto run = [table](const Pal8* in, const Pal8* mask, Pal8* out, int count) {
    if (table.by_level)
      blend_run_level_masked(table.entries, in, mask, out, count);
    else
      blend_run_masked(table.entries, in, mask, out, count);
  };
  insert_masked_runs(dst, src, pos, run, table, band);
}

// Table blends and the plain ones run inline, the others through the pointer.
template <class Source>
void blend_in_by(Image& dst, cr<Source> src, Vec pos, blend_pf bf, int optional,
                 Row_band band = all_rows) {
  // The blend is identified once per picture, so the comparisons cost nothing per pixel. Each
  // lambda has a type of its own, which gives its row loop a separate instantiation that the
  // compiler can inline.
  if (const std::optional<Blend_table> table = table_of(bf, optional))
    blend_in(dst, src, pos, *table, band);
  else if (bf == blend_past)
    blend_in(
        dst, src, pos, [](Pal8 in, Pal8) { return in; }, band);
  else if (bf == blend_no_black)
    blend_in(
        dst, src, pos, [](Pal8 in, Pal8 bg) { return blend_no_black(in, bg); }, band);
  else if (bf == blend_diff_no_black)
    blend_in(
        dst, src, pos,
        [diff = pair_table(table_diff)](Pal8 in, Pal8 bg) {
          return in == Pal8::black ? bg : diff(in, bg);
        },
        band);
  else
    blend_in(
        dst, src, pos, [=](Pal8 in, Pal8 bg) { return bf(in, bg, optional); }, band);
}

} // namespace

void insert(Image& dst, cr<Sprite> src, Vec pos, blend_pf bf, int optional) {
  if (src.empty() || dst.empty()) {
    ryx::log_warning() << "WARNING: src or dst is empty";
    return;
  }
  blend_in_by(dst, src, pos, bf, optional);
}

void insert_rows(Image& dst, cr<Sprite> src, Vec pos, blend_pf bf, int optional, int first_row,
                 int end_row) {
  if (src.empty() || dst.empty() || first_row >= end_row)
    return;
  blend_in_by(dst, src, pos, bf, optional, {first_row, end_row});
}

// Empty pictures need no test here: a side of zero makes `visible_span` return length 0, and
// `for_visible_runs` stops.
void insert_rows(Image& dst, cr<Image> src, Vec pos, blend_pf bf, int first_row, int end_row) {
  if (first_row < end_row)
    blend_in_by(dst, src, pos, bf, 0, {first_row, end_row});
}

void insert(Image& dst, cr<Image> src, Vec pos, blend_pf bf) {
  // A plain replacement needs no look at the old pixels, so whole rows can be copied.
  if (bf == blend_past)
    insert_fast(dst, src, pos);
  else
    blend_in_by(dst, src, pos, bf, 0);
}

void insert_fast(Image& dst, cr<Image> src, Vec pos) {
  for_visible_runs(dst, src, pos, [&](Pal8* out, int first, int count) {
    std::copy_n(src.data() + first, count, out);
  });
}

// Unlike the image overload this cannot copy whole rows, as the mask decides for each pixel.
void insert_fast(Image& dst, cr<Sprite> src, Vec pos) {
  blend_in(dst, src, pos, [](Pal8 in, Pal8) { return in; });
}

void insert_transparent(Image& dst, cr<Image> src, Vec pos) {
  blend_in(dst, src, pos, [](Pal8 in, Pal8 bg) { return blend_no_black(in, bg); });
}

void insert_max(Image& dst, cr<Image> src, Vec pos) {
  blend_in(dst, src, pos, pair_table(table_max));
}

void insert_min(Image& dst, cr<Image> src, Vec pos) {
  blend_in(dst, src, pos, pair_table(table_min));
}

void insert_diff(Image& dst, cr<Sprite> src, Vec pos) {
  blend_in(dst, src, pos, pair_table(table_diff));
}

// The axes are clipped independently, so a source outside on one axis may still have a length on
// the other; callers must test both. `pos` is not floored here. A 30x20 source at (-10, 45) in a
// 100x50 destination gives start (10, 0) and size 20x5.
Rect insert_bound(int dst_w, int dst_h, Vec pos, int src_w, int src_h) {
  const Span x = visible_span(dst_w, pos.x, src_w), y = visible_span(dst_h, pos.y, src_h);
  return {x.start, y.start, x.length, y.length};
}

Vec center_point(cr<Sprite> src) {
  if (src.empty()) {
    ryx::log_warning() << "WARNING: center_point src is empty";
    return {};
  }
  return Vec(src.image.w, src.image.h) * 0.5f;
}
