/*
 * Prints the measured times and rates in a box over the frame. Its performance figure is the rate
 * that tick and drawing work alone would allow, shown for this frame and as a mean over the kept
 * history.
 */
#include "main/app/perf-overlay.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>

#include "engine/frame-rate.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/timing.hpp"
#include "util/number-text.hpp"
#include "util/unicode.hpp"

namespace {

constexpr std::size_t history_size = 60;

Str fixed(double value, uint precision) { return to_str_fixed(value, precision); }

} // namespace

void draw_perf_overlay(Image& dst) {
  static std::deque<double> history;
  static int widest = 0;

  // A tick of 0.002 s and drawing of 0.003 s give 200. The lower bound caps the figure at 5000 and
  // prevents a division by zero.
  const float work =
      std::clamp(static_cast<float>(ryx::tick_time + graphic::soft_draw_time), 0.0002f, 10.f);
  const double performance = 1.0 / work;
  // Making room before the push keeps at most history_size values, and the push ensures that the
  // mean never divides by zero.
  if (history.size() == history_size)
    history.pop_front();
  history.push_back(performance);
  const double mean = std::reduce(history.begin(), history.end()) / history.size();

  const Str text =
      "Dt real         " + fixed(ryx::real_dt, 7) + "   Safe  " + fixed(ryx::safe_dt, 7) +
      "\nDraw time Soft. " + fixed(graphic::soft_draw_time, 7) + "   Hard. " +
      fixed(graphic::hard_draw_time, 7) + "\nTick time       " + fixed(ryx::tick_time, 7) +
      "   UPS   " + fixed(ryx::cur_ups, 1) + "\nFPS             " + fixed(graphic::cur_fps, 1) +
      "\nPerfomance      " + fixed(performance, 1) + "\nPerfomance avr. " +
      fixed(std::floor(mean), 0) + "\nRender lag      [" + (graphic::render_lag ? "#" : " ") + "]";
  const utf32 wide = to_utf32(text);

  const Font_base& font = *graphic::font_mono;
  const Veci size = font.text_size(wide);
  // Keeps the greatest width so far, so the box does not jitter as the numbers change length.
  widest = std::max(widest, size.x);
  const Rect box(12, 12, widest + 14, size.y + 20);
  draw_rect_readable(dst, box, Pal8(0));
  draw_rect_diff(dst, box);
  font.draw(dst, Veci(20, 20), wide, blend_past);
}
