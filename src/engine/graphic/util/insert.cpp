#include "engine/graphic/util/insert.hpp"

#include "engine/graphic/image/blend.hpp"
#include "util/log.hpp"

namespace {

struct Span {
  real start, length;
};

Span visible_span(int dst_side, real pos, int src_side) {
  if (!(pos > -src_side && pos < dst_side)) // NaN too
    return {pos < 0 ? static_cast<real>(src_side) : 0, 0};
  const real start = std::max(-pos, 0.f);
  return {start, std::min<real>(src_side, dst_side - pos) - start};
}

// Calls draw_run(first destination pixel, index of the first source pixel, count) for each row.
void for_visible_runs(Image& dst, cr<Image> src, Vec pos, auto draw_run) {
  pos = vec_floor(pos);
  const Rect bound = insert_bound(dst.w, dst.h, pos, src.w, src.h);
  if (bound.w == 0 || bound.h == 0)
    return;
  const Veci from(bound.pos()), to(pos + bound.pos()), size(bound.size());
  for (int y = 0; y < size.y; ++y)
    draw_run(&dst(to.x, to.y + y), (from.y + y) * src.w + from.x, size.x);
}

void blend_in(Image& dst, cr<Image> src, Vec pos, auto blend) {
  for_visible_runs(dst, src, pos, [&](Pal8* out, int first, int count) {
    const Pal8* in = src.data() + first;
    for (int i = 0; i < count; ++i)
      out[i] = blend(in[i], out[i]);
  });
}

void blend_in(Image& dst, cr<Sprite> src, Vec pos, auto blend) {
  if (src.empty())
    return;
  src.check_mask();
  for_visible_runs(dst, src.image, pos, [&](Pal8* out, int first, int count) {
    const Pal8* in = src.image.data() + first;
    const Pal8* mask = src.mask.data() + first;
    for (int i = 0; i < count; ++i) {
      const Pal8 blended = blend(in[i], out[i]);
      out[i] = Sprite::is_opaque(mask[i]) ? blended : out[i];
    }
  });
}

// One lookup in a pair table, whose address is read once.
auto by_table(cr<Color_table> table) {
  return [t = table.data()](Pal8 in, Pal8 bg) { return Pal8(t[in << 8 | bg]); };
}

// One lookup in the slice of a three-operand table for one level.
auto by_level_table(cr<Color_table> table, int level) {
  return [t = table.data() + (level << 16)](Pal8 in, Pal8 bg) { return Pal8(t[bg << 8 | in]); };
}

// The pair table that a blend looks its result up in, or null for the other blends.
const Color_table* pair_table_of(blend_pf bf) {
  static const std::pair<blend_pf, const Color_table*> tables[]{
      {blend_or, &table_or},
      {blend_sub, &table_sub},
      {blend_add, &table_add},
      {blend_mul, &table_mul},
      {blend_and, &table_and},
      {blend_min, &table_min},
      {blend_max, &table_max},
      {blend_avr, &table_avr},
      {blend_avr_max, &table_avr_max},
      {blend_readable, &table_blend_readable},
      {blend_diff, &table_diff},
      {blend_xor, &table_xor},
      {blend_xor_safe, &table_xor_safe},
      {blend_overlay, &table_overlay},
      {blend_or_safe, &table_or_safe},
      {blend_add_safe, &table_add_safe},
      {blend_sub_safe, &table_sub_safe},
      {blend_mul_safe, &table_mul_safe},
      {blend_and_safe, &table_and_safe},
      {blend_softlight, &table_softlight},
  };
  const auto found = std::ranges::find(tables, bf, [](auto& entry) { return entry.first; });
  return found == std::end(tables) ? nullptr : found->second;
}

// Table blends and the plain paste run inline, the others through the pointer.
template <class Source>
void blend_in_by(Image& dst, cr<Source> src, Vec pos, blend_pf bf, int optional) {
  if (bf == blend_past)
    blend_in(dst, src, pos, [](Pal8 in, Pal8) { return in; });
  else if (const Color_table* table = pair_table_of(bf))
    blend_in(dst, src, pos, by_table(*table));
  else if (bf == blend_alpha)
    blend_in(dst, src, pos, by_level_table(table_blend_alpha, std::clamp(optional, 0, 255)));
  else
    blend_in(dst, src, pos, [=](Pal8 in, Pal8 bg) { return bf(in, bg, optional); });
}

} // namespace

void insert(Image& dst, cr<Sprite> src, Vec pos, blend_pf bf, int optional) {
  if (src.empty() || dst.empty()) {
    ryx::log_warning() << "WARNING: src or dst is empty";
    return;
  }
  blend_in_by(dst, src, pos, bf, optional);
}

void insert(Image& dst, cr<Image> src, Vec pos, blend_pf bf) {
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

void insert_fast(Image& dst, cr<Sprite> src, Vec pos) {
  blend_in(dst, src, pos, [](Pal8 in, Pal8) { return in; });
}

void insert_transparent(Image& dst, cr<Image> src, Vec pos) {
  blend_in(dst, src, pos, [](Pal8 in, Pal8 bg) { return blend_no_black(in, bg); });
}

void insert_max(Image& dst, cr<Image> src, Vec pos) {
  blend_in(dst, src, pos, by_table(table_max));
}

void insert_min(Image& dst, cr<Image> src, Vec pos) {
  blend_in(dst, src, pos, by_table(table_min));
}

void insert_diff(Image& dst, cr<Sprite> src, Vec pos) {
  blend_in(dst, src, pos, by_table(table_diff));
}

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
