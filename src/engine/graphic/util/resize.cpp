#include "engine/graphic/util/resize.hpp"

#include <cstring>

#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/table-run.hpp"
#include "engine/graphic/util/threads.hpp"

namespace {

// The result for the sizes that need no scaling; nothing when they do.
std::optional<Image> unscaled(cr<Image> src, uint w, uint h) {
  if (w == 0 || h == 0 || src.empty())
    return Image();
  if (static_cast<int>(w) == src.w && static_cast<int>(h) == src.h)
    return src;
  return {};
}

// Source pixels per destination pixel.
real scale_of(uint dst_side, int src_side) {
  return 1 / (static_cast<real>(dst_side) / static_cast<real>(src_side));
}

// Where a destination pixel falls between two source pixels: the near one, and the weight of
// the far one in 0..255.
struct Sample {
  int near;
  int weight;
};

Sample sample_at(int dst_at, real scale) {
  const real at = scale * static_cast<real>(dst_at), near = std::floor(at);
  return {static_cast<int>(near), std::clamp(static_cast<int>((at - near) * 255), 0, 255)};
}

// The mix of the four neighbours, read with get, for samples anywhere.
void mix_with_get(Image& dst, cr<Image> src, cr<std::vector<Sample>> columns,
                  cr<std::vector<Sample>> rows) {
  for (int y = 0; y < dst.h; ++y) {
    const Sample row = rows[y];
    for (int x = 0; x < dst.w; ++x) {
      const Sample column = columns[x];
      const auto mix_row = [&](int r) {
        return blend_alpha(src.get(column.near + 1, r), src.get(column.near, r), column.weight);
      };
      dst(x, y) = blend_alpha(mix_row(row.near + 1), mix_row(row.near), row.weight);
    }
  }
}

} // namespace

Image resize_neighbor(cr<Image> src, uint w, uint h) {
  if (std::optional<Image> same = unscaled(src, w, h))
    return std::move(*same);
  Image dst(static_cast<int>(w), static_cast<int>(h));
  const real kx = scale_of(w, src.w), ky = scale_of(h, src.h);
  const int dw = dst.w, dh = dst.h;
  // Rounding may reach the far edge on large images.
  const auto source_of = [](int at, real k, int side) {
    return std::min(static_cast<int>(std::floor(static_cast<real>(at) * k)), side - 1);
  };
  std::vector<int> columns(dw);
  for (int x = 0; x < dw; ++x)
    columns[x] = source_of(x, kx, src.w);
#pragma omp parallel for schedule(static) if (dst.size >= graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (int y = 0; y < dh; ++y) {
    const Pal8* in = src.row(source_of(y, ky, src.h));
    Pal8* out = dst.row(y);
    for (int x = 0; x < dw; ++x)
      out[x] = in[columns[x]];
  }
  return dst;
}

Image resize_bilinear(cr<Image> src, uint w, uint h) {
  if (std::optional<Image> same = unscaled(src, w, h))
    return std::move(*same);
  Image dst(static_cast<int>(w), static_cast<int>(h));
  if (dst.empty())
    return dst;
  std::vector<Sample> columns(dst.w), rows(dst.h);
  for (int x = 0; x < dst.w; ++x)
    columns[x] = sample_at(x, scale_of(w, src.w));
  for (int y = 0; y < dst.h; ++y)
    rows[y] = sample_at(y, scale_of(h, src.h));
  const auto within = [](cr<std::vector<Sample>> samples, int side) {
    return std::ranges::all_of(samples, [side](Sample s) { return s.near >= 0 && s.near <= side; });
  };
  if (!within(columns, src.w) || !within(rows, src.h)) {
    mix_with_get(dst, src, columns, rows);
    return dst;
  }
  // Each source row is mixed across once, into the row of tops of the destination rows that
  // start on it, which is also the row of bottoms of those that end on it. Rows beyond the
  // bottom edge, and the pixel beyond the right edge of every row, are black.
  std::vector<Pal8> padded(src.w + 2), upper(dst.w), lower(dst.w);
  // Per column the table level of its weight and its near pixel, in one word: one load.
  static_assert(Image::max_side < 0x10000);
  std::vector<std::uint32_t> mixes(dst.w);
  for (int x = 0; x < dst.w; ++x)
    mixes[x] = static_cast<std::uint32_t>(columns[x].weight << 16 | columns[x].near);
  int upper_row = -1, lower_row = -1;
  const auto mix_across = [&](std::vector<Pal8>& mixed, int r) {
    if (r < src.h)
      std::copy_n(src.row(r), src.w, padded.data());
    else
      std::fill_n(padded.data(), src.w, Pal8::black);
    const std::uint8_t* alpha = level_table(table_blend_alpha).data();
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(padded.data());
    for (int x = 0; x < dst.w; ++x) {
      const std::uint32_t mix = mixes[x];
      // blend_alpha(in, bg, level) is level_lookup(level, in, bg): [level][bg][in], the near
      // pixel the background. Both pixels in one load, swapped into place.
      std::uint16_t pair;
      std::memcpy(&pair, pixels + (mix & 0xFFFF), sizeof pair);
      mixed[x] = alpha[(mix & ~0xFFFFu) | __builtin_bswap16(pair)];
    }
  };
  for (int y = 0; y < dst.h; ++y) {
    const Sample row = rows[y];
    if (row.near == lower_row) {
      std::swap(upper, lower);
      std::swap(upper_row, lower_row);
    }
    if (row.near != upper_row)
      mix_across(upper, upper_row = row.near);
    if (row.near + 1 != lower_row)
      mix_across(lower, lower_row = row.near + 1);
    Pal8* out = dst.row(y);
    std::ranges::copy(upper, out);
    blend_run_level(level_table(table_blend_alpha).data() + (row.weight << 16), lower.data(), out,
                    dst.w);
  }
  return dst;
}
