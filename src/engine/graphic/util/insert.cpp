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
    for (int i = 0; i < count; ++i)
      if (Sprite::is_opaque(mask[i]))
        out[i] = blend(in[i], out[i]);
  });
}

template <blend_pf bf>
constexpr auto inlined = [](Pal8 in, Pal8 bg) { return bf(in, bg, 0); };

} // namespace

void insert(Image& dst, cr<Sprite> src, Vec pos, blend_pf bf, int optional) {
  if (src.empty() || dst.empty()) {
    ryx::log_warning() << "WARNING: src or dst is empty";
    return;
  }
  blend_in(dst, src, pos, [=](Pal8 in, Pal8 bg) { return bf(in, bg, optional); });
}

void insert(Image& dst, cr<Image> src, Vec pos, blend_pf bf) {
  blend_in(dst, src, pos, [=](Pal8 in, Pal8 bg) { return bf(in, bg, 0); });
}

void insert_fast(Image& dst, cr<Image> src, Vec pos) {
  for_visible_runs(dst, src, pos, [&](Pal8* out, int first, int count) {
    std::copy_n(src.data() + first, count, out);
  });
}

void insert_fast(Image& dst, cr<Sprite> src, Vec pos) {
  blend_in(dst, src, pos, inlined<blend_past>);
}

void insert_transparent(Image& dst, cr<Image> src, Vec pos) {
  blend_in(dst, src, pos, inlined<blend_no_black>);
}

void insert_max(Image& dst, cr<Image> src, Vec pos) { blend_in(dst, src, pos, inlined<blend_max>); }

void insert_min(Image& dst, cr<Image> src, Vec pos) { blend_in(dst, src, pos, inlined<blend_min>); }

void insert_diff(Image& dst, cr<Sprite> src, Vec pos) {
  blend_in(dst, src, pos, inlined<blend_diff>);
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
