#include "engine/graphic/util/draw.hpp"

#include <array>

#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/far-points.hpp"

namespace {

using i64 = std::int64_t;
using graphic::far_limit, graphic::is_far, graphic::to_pixel;

Pal8 diff_of_white(Pal8 bg) { return blend_diff(Pal8::white, bg); }

// Lines

struct Segment {
  double x0, y0, x1, y1;
};

// Moves the ends of the segment onto the square |x|, |y| <= limit, each coordinate that crosses
// it set exactly to the limit. False when the segment misses the square.
bool clip_to_square(Segment& s, double limit) {
  const auto outside = [limit](double x, double y) {
    return (x < -limit ? 1 : 0) | (x > limit ? 2 : 0) | (y < -limit ? 4 : 0) | (y > limit ? 8 : 0);
  };
  int a = outside(s.x0, s.y0), b = outside(s.x1, s.y1);
  for (int moves = 0; (a | b) != 0; ++moves) {
    if ((a & b) != 0 || moves == 8) // rounding cannot keep an end outside for longer
      return false;
    const int out = a != 0 ? a : b;
    double x, y;
    if ((out & 3) != 0) {
      x = (out & 1) != 0 ? -limit : limit;
      y = s.y0 + (s.y1 - s.y0) * ((x - s.x0) / (s.x1 - s.x0));
    } else {
      y = (out & 4) != 0 ? -limit : limit;
      x = s.x0 + (s.x1 - s.x0) * ((y - s.y0) / (s.y1 - s.y0));
    }
    if (out == a) {
      s.x0 = x, s.y0 = y, a = outside(x, y);
    } else {
      s.x1 = x, s.y1 = y, b = outside(x, y);
    }
  }
  return true;
}

i64 floor_div(i64 a, i64 b) { return a / b - (a % b < 0 ? 1 : 0); } // b > 0
i64 ceil_div(i64 a, i64 b) { return a / b + (a % b > 0 ? 1 : 0); }  // b > 0

struct Steps {
  i64 first, last;
};

// Narrows the steps to those k at which start + k * step lies in [lo, hi].
Steps steps_within(Steps k, i64 start, i64 step, i64 lo, i64 hi) {
  if (step > 0)
    return {std::max(k.first, ceil_div(lo - start, step)),
            std::min(k.last, floor_div(hi - start, step))};
  if (step < 0)
    return {std::max(k.first, ceil_div(start - hi, -step)),
            std::min(k.last, floor_div(start - lo, -step))};
  return start >= lo && start <= hi ? k : Steps{1, 0};
}

// One pixel per step along the longer axis; the other axis in 16.16 fixed point from the pixel
// centre. Only the steps that land inside the image are walked.
void walk_line(i64 x0, i64 y0, i64 x1, i64 y1, int w, int h, auto plot) {
  const bool steep = std::abs(x1 - x0) < std::abs(y1 - y0);
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
    std::swap(w, h);
  }
  constexpr i64 one = 1 << 16;
  const i64 length = std::abs(x1 - x0), dir = x1 < x0 ? -1 : 1;
  const i64 minor_step = length == 0 ? 0 : (y1 - y0) * one / length;
  const i64 minor_start = y0 * one + one / 2;

  // With both ends inside every step is, and the divisions of the narrowing are saved.
  const bool inside =
      x0 >= 0 && x0 < w && x1 >= 0 && x1 < w && y0 >= 0 && y0 < h && y1 >= 0 && y1 < h;
  Steps k{0, length};
  if (!inside) {
    k = steps_within(k, x0, dir, 0, w - 1);
    k = steps_within(k, minor_start, minor_step, 0, h * one - 1);
  }
  for (i64 i = k.first; i <= k.last; ++i) {
    const auto major = static_cast<int>(x0 + dir * i);
    const auto minor = static_cast<int>((minor_start + minor_step * i) >> 16);
    if (steep)
      plot(minor, major);
    else
      plot(major, minor);
  }
}

// `snap` turns the end coordinates into pixels.
void draw_segment(Image& dst, Vec a, Vec b, double (*snap)(double), auto paint) {
  Segment s{a.x, a.y, b.x, b.y};
  if (dst.empty() || !std::isfinite(s.x0 + s.y0 + s.x1 + s.y1)) // NaN or infinite
    return;
  if ((is_far(a) || is_far(b)) && !clip_to_square(s, far_limit))
    return;
  walk_line(to_pixel(snap(s.x0)), to_pixel(snap(s.y0)), to_pixel(snap(s.x1)), to_pixel(snap(s.y1)),
            dst.w, dst.h, [&](int x, int y) { paint(dst(x, y)); });
}

double round_half_away(double v) { return std::round(v); }
double round_down(double v) { return std::floor(v); }

// Rectangles

bool has_nan(cr<Rect> r) { return std::isnan(r.x + r.y + r.w + r.h); }

// Paints the pixels of row y from column x0 to x1, both included, that lie inside.
void paint_row(Image& dst, i64 y, i64 x0, i64 x1, auto paint) {
  if (y < 0 || y >= dst.h)
    return;
  Pal8* row = dst.row(static_cast<int>(y));
  for (i64 x = std::max<i64>(x0, 0); x <= std::min<i64>(x1, dst.w - 1); ++x)
    paint(row[x]);
}

void paint_column(Image& dst, i64 x, i64 y0, i64 y1, auto paint) {
  if (x < 0 || x >= dst.w)
    return;
  for (i64 y = std::max<i64>(y0, 0); y <= std::min<i64>(y1, dst.h - 1); ++y)
    paint(dst(static_cast<int>(x), static_cast<int>(y)));
}

void draw_outline(Image& dst, cr<Rect> r, auto paint) {
  if (!(r.w > 2 && r.h > 2) || has_nan(r))
    return;
  const double x = std::round(r.x), y = std::round(r.y);
  const i64 left = to_pixel(x), right = to_pixel(x + std::round(r.w) - 1);
  const i64 top = to_pixel(y), bottom = to_pixel(y + std::round(r.h) - 1);
  paint_row(dst, top, left, right, paint);
  paint_row(dst, bottom, left, right, paint);
  paint_column(dst, left, top + 1, bottom - 1, paint);
  paint_column(dst, right, top + 1, bottom - 1, paint);
}

void fill_rect(Image& dst, cr<Rect> r, auto paint) {
  if (!(r.w >= 1 && r.h >= 1) || has_nan(r))
    return;
  const i64 x0 = to_pixel(std::floor(r.x)), x1 = to_pixel(std::floor(r.x + r.w));
  const i64 y0 = to_pixel(std::floor(r.y)), y1 = to_pixel(std::floor(r.y + r.h));
  for (i64 y = std::max<i64>(y0, 0); y < std::min<i64>(y1, dst.h); ++y)
    paint_row(dst, y, x0, x1 - 1, paint);
}

// Circles

// Paints the pixel when it lies inside.
void plot_with(Image& dst, i64 x, i64 y, auto paint) {
  if (x >= 0 && x < dst.w && y >= 0 && y < dst.h)
    paint(dst(static_cast<int>(x), static_cast<int>(y)));
}

// The midpoint circle around the floored centre, eight points a step.
void trace_circle(Image& dst, Vec centre, int r, auto paint) {
  if (r <= 0 || is_far(centre))
    return;
  const Vec_base<i64> c(vec_floor(centre));
  if (c.x + r < 0 || c.x - r >= dst.w || c.y + r < 0 || c.y - r >= dst.h)
    return;
  i64 x = r, y = 0, err = 0;
  while (x >= y) {
    for (const auto& [dx, dy] : {std::pair{x, y}, {y, x}}) {
      plot_with(dst, c.x + dx, c.y + dy, paint);
      plot_with(dst, c.x - dx, c.y + dy, paint);
      plot_with(dst, c.x + dx, c.y - dy, paint);
      plot_with(dst, c.x - dx, c.y - dy, paint);
    }
    if (err <= 0) {
      y += 1;
      err += 2 * y + 1;
    }
    if (err > 0) {
      err += 1 - 2 * x;
      x -= 1;
    }
  }
}

} // namespace

void draw_line(Image& dst, Vec a, Vec b, Pal8 color) {
  draw_segment(dst, a, b, round_half_away, [=](Pal8& p) { p = color; });
}

void draw_line(Image& dst, Vec a, Vec b, Pal8 color, blend_pf bf) {
  draw_segment(dst, a, b, round_half_away, [=](Pal8& p) { p = bf(color, p, 0); });
}

void draw_line_diff(Image& dst, Vec a, Vec b) {
  draw_segment(dst, a, b, round_half_away, [](Pal8& p) { p = diff_of_white(p); });
}

void draw_spline(Image& dst, Vec p0, Vec p1, Vec p2, Vec p3, Pal8 color) {
  constexpr int pieces = 30;
  const Vec o = (p0 + p1 * 4 + p2) / 6, u = (p2 - p0) / 2, v = (p0 - p1 * 2 + p2) / 2;
  const Vec w = ((p1 - p2) * 3 - p0 + p3) / 6;
  const auto at = [&](real t) {
    const auto axis = [t](real w, real v, real u, real o) { return ((w * t + v) * t + u) * t + o; };
    return Vec(axis(w.x, v.x, u.x, o.x), axis(w.y, v.y, u.y, o.y));
  };
  for (int i = 1; i <= pieces; ++i)
    draw_segment(dst, at(static_cast<real>(i - 1) / pieces), at(static_cast<real>(i) / pieces),
                 round_down, [=](Pal8& p) { p = blend_past(color, p); });
}

void draw_rect(Image& dst, cr<Rect> rect, Pal8 color, blend_pf bf) {
  draw_outline(dst, rect, [=](Pal8& p) { p = bf(color, p, 0); });
}

void draw_rect_plain(Image& dst, cr<Rect> rect, Pal8 color) {
  draw_outline(dst, rect, [=](Pal8& p) { p = color; });
}

void draw_rect_diff(Image& dst, cr<Rect> rect) {
  draw_outline(dst, rect, [](Pal8& p) { p = diff_of_white(p); });
}

// A large box looks each pixel up in the blend of the colour over all 256 indices, made once.
void draw_rect_filled(Image& dst, cr<Rect> rect, Pal8 color, blend_pf bf) {
  constexpr real small_area = 256;
  if (!(rect.w * rect.h >= small_area))
    return fill_rect(dst, rect, [=](Pal8& p) { p = bf(color, p, 0); });
  std::array<Pal8, 256> over{};
  for (int bg = 0; bg < 256; ++bg)
    over[bg] = bf(color, bg, 0);
  fill_rect(dst, rect, [&over](Pal8& p) { p = over[p]; });
}

void draw_rect_readable(Image& dst, cr<Rect> rect, Pal8 color) {
  fill_rect(dst, rect, [=](Pal8& p) { p = blend_readable(color, p); });
}

void draw_circle(Image& dst, Vec centre, int r, Pal8 color) {
  trace_circle(dst, centre, r, [=](Pal8& p) { p = color; });
}

void draw_circle(Image& dst, Vec centre, int r, Pal8 color, blend_pf bf) {
  trace_circle(dst, centre, r, [=](Pal8& p) { p = bf(color, p, 0); });
}

void draw_circle_filled(Image& dst, Vec centre, int r, Pal8 color) {
  if (r < 0 || is_far(centre))
    return;
  // Columns from int(cx - half) while at most cx + half; the row is truncated toward zero.
  const auto span = [&](real row, int half) {
    const auto x0 = static_cast<i64>(centre.x - static_cast<real>(half));
    const auto x1 = static_cast<i64>(std::floor(centre.x + static_cast<real>(half)));
    paint_row(dst, static_cast<i64>(row), x0, x1, [=](Pal8& p) { p = color; });
  };
  i64 x = r, err = 0, step = 1 - 2 * i64{r};
  for (i64 y = 0; y <= x; ++y) {
    const auto fx = static_cast<real>(x), fy = static_cast<real>(y);
    span(centre.y + fy, static_cast<int>(x));
    span(centre.y - fy, static_cast<int>(x));
    span(centre.y + fx, static_cast<int>(y));
    span(centre.y - fx, static_cast<int>(y));
    err += 2 * y;
    if (2 * err + step > 0) {
      err += step;
      x -= 1;
      step += 2;
    }
  }
}

void draw_cross(Image& dst, Vec p, Pal8 color) {
  if (is_far(p))
    return;
  const auto ix = static_cast<i64>(p.x), iy = static_cast<i64>(p.y);
  // Pixels from int(from) while below `below`.
  const auto arm = [&](real from, real below, auto put) {
    for (auto i = static_cast<i64>(from); static_cast<real>(i) < below; ++i)
      put(i);
  };
  const auto put = [=](Pal8& p) { p = color; };
  const auto on_row = [&](i64 x) { plot_with(dst, x, iy, put); };
  const auto on_column = [&](i64 y) { plot_with(dst, ix, y, put); };
  arm(p.x - 3, p.x, on_row);
  arm(p.x + 1, p.x + 4, on_row);
  arm(p.y - 3, p.y, on_column);
  arm(p.y + 1, p.y + 4, on_column);
  plot_with(dst, ix, iy, put);
}
