#include "engine/graphic/util/blur.hpp"

#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/threads.hpp"
#include "engine/timing.hpp"

namespace {

constexpr int box_radius = 5;
constexpr int box_side = 2 * box_radius + 1;

void box_blur_row(Pal8* out, const Pal8* in, int w) {
  if (w < box_side) {
    for (int x = 0; x < w; ++x) {
      const int from = std::max(x - box_radius, 0), to = std::min(x + box_radius, w - 1);
      int sum = 0;
      for (int i = from; i <= to; ++i)
        sum += in[i];
      out[x] = sum / (to - from + 1);
    }
    return;
  }
  int sum = 0;
  for (int i = 0; i < box_side; ++i)
    sum += in[i];
  for (int x = box_radius;; ++x) {
    out[x] = sum / box_side;
    if (x == w - box_radius - 1)
      break;
    sum += in[x + box_radius + 1] - in[x - box_radius];
  }
  std::fill_n(out, box_radius, out[box_radius]);
  std::fill_n(out + w - box_radius, box_radius, out[w - box_radius - 1]);
}

constexpr int disc_radius = 5;
constexpr int disc_side = 2 * disc_radius + 1;

struct Disc_tap {
  int dx, dy;
  real weight;
};

// The taps with a weight, row by row; the weights are centred half a pixel down and right.
const std::vector<Disc_tap>& disc_taps() {
  static const std::vector<Disc_tap> taps = [] {
    constexpr real mid = disc_side * 0.5f;
    real weights[disc_side][disc_side];
    real sum = 0;
    for (int r = 0; r < disc_side; ++r)
      for (int c = 0; c < disc_side; ++c) {
        const real d = std::sqrt((mid - r) * (mid - r) + (mid - c) * (mid - c));
        sum += weights[r][c] = 1 - std::min(1.f, std::max(0.f, d / mid));
      }
    std::vector<Disc_tap> taps;
    for (int r = 0; r < disc_side; ++r)
      for (int c = 0; c < disc_side; ++c)
        if (sum != 0 && weights[r][c] != 0)
          taps.push_back({c - disc_radius, r - disc_radius, weights[r][c] / sum});
    return taps;
  }();
  return taps;
}

// What a pixel adds to the disc: its brightness, a third of it for red.
constexpr std::array<real, 256> disc_values = [] {
  std::array<real, 256> values{};
  for (int i = 0; i < 256; ++i)
    values[i] = Pal8(i).is_red() ? Pal8(i).to_real() / 3 : Pal8(i).to_real();
  return values;
}();

} // namespace

void box_blur_h(Image& dst, cr<Image> src) {
  if (src.empty())
    return;
  dst.init(src.w, src.h);
  const int w = src.w, h = src.h;
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y)
    box_blur_row(dst.row(y), src.row(y), w);
}

void blur_grey(Image& dst, cr<Image> src) {
  thread_local Image grey;
  red_to_grey_body(grey, src);
  box_blur_h(dst, grey);
}

void blur_disc(Image& dst, cr<Image> src) {
  if (src.empty())
    return;
  dst.init(src.w, src.h);
  const std::vector<Disc_tap>& taps = disc_taps();
  const int w = src.w, h = src.h;
  // The values of src with a mirrored border wide enough for every tap.
  const int padded_w = w + 2 * disc_radius;
  thread_local std::vector<real> buffer; // the workers share the calling thread's
  std::vector<real>& padded = buffer;
  padded.resize(std::size_t{1} * padded_w * (h + 2 * disc_radius));
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < h + 2 * disc_radius; ++y) {
    for (int x = 0; x < padded_w; ++x)
      padded[y * padded_w + x] =
          disc_values[src.get(x - disc_radius, y - disc_radius, Image_get_mode::mirror)];
  }

  // Tap by tap over a whole row: every pixel still sums its taps in order, and the inner loop
  // runs over neighbouring values.
#pragma omp parallel num_threads(graphic::pass_threads())
  {
    std::vector<real> sums(w);
#pragma omp for schedule(static)
    for (int y = 0; y < h; ++y) {
      std::ranges::fill(sums, 0);
      for (const Disc_tap& tap : taps) {
        const real* in = &padded[(y + disc_radius + tap.dy) * padded_w + disc_radius + tap.dx];
        for (int x = 0; x < w; ++x)
          sums[x] += tap.weight * in[x];
      }
      for (int x = 0; x < w; ++x)
        dst(x, y) = Pal8::from_real(sums[x]);
    }
  }
}

void apply_blur(Image& dst, cr<Image> src) {
  using enum Blur_mode;
  const Blur_mode mode = graphic::blur_mode;
  if (mode == low || (mode != high && graphic::render_lag))
    blur_grey(dst, src);
  else
    blur_disc(dst, src);
}
