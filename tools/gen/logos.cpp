// The main menu's logos: the game's name "R.Y.X" lettered in four sizes, one for each step of the
// menu's enlargement (x8 up to 31 x 15, x4 up to 63 x 31, x2 up to 127 x 63, none above), each in
// a style of its own, and the list that names them.
#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "devkit/ink.hpp"
#include "util/file/json-file.hpp"

namespace {

const Str logo_dir = "graphic/images/main logos/";

struct Point {
  float x = 0, y = 0;
};

// Distance from p to the segment a-b.
float segment(Point p, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Distance from p to the right half of the circle around c.
float right_arc(Point p, Point c, float radius) {
  if (p.x >= c.x)
    return std::abs(std::hypot(p.x - c.x, p.y - c.y) - radius);
  return std::min(std::hypot(p.x - c.x, p.y - c.y + radius),
                  std::hypot(p.x - c.x, p.y - c.y - radius));
}

// The centre lines of the letters in a cell of height 1 and width `letter_w`; a dot is a square.
constexpr float letter_w = 0.72f, dot_w = 0.22f, gap = 0.16f;
constexpr float name_w = 3 * letter_w + 2 * (dot_w + 2 * gap);

float letter_r(Point p) {
  const float bowl = 0.25f, bowl_x = letter_w - bowl;
  return std::min({segment(p, {0, 0}, {0, 1}), segment(p, {0, 0}, {bowl_x, 0}),
                   right_arc(p, {bowl_x, bowl}, bowl),
                   segment(p, {0, 2 * bowl}, {bowl_x, 2 * bowl}),
                   segment(p, {0.32f, 2 * bowl}, {letter_w, 1})});
}

float letter_y(Point p) {
  const Point fork{letter_w / 2, 0.5f};
  return std::min(
      {segment(p, {0, 0}, fork), segment(p, {letter_w, 0}, fork), segment(p, fork, {fork.x, 1})});
}

float letter_x(Point p) {
  return std::min(segment(p, {0, 0}, {letter_w, 1}), segment(p, {letter_w, 0}, {0, 1}));
}

// Signed distance to the lettering "R.Y.X" whose strokes are `stroke` wide, in name units: the
// centre lines run through a box of name_w x 1 inset by half a stroke.
float lettering(Point p, float stroke) {
  const float half = stroke / 2;
  const float scale = 1 - stroke; // the centre lines' height, so the strokes end inside the cell
  const auto in_cell = [&](float left) {
    return Point{(p.x - half - left) / scale, (p.y - half) / scale};
  };
  const auto dot = [&](float left) {
    const float cx = left + dot_w / 2 + half, cy = 1 - dot_w / 2 - half;
    return std::max(std::abs(p.x - cx), std::abs(p.y - cy)) - dot_w / 2 - half;
  };
  const float step = letter_w + dot_w + 2 * gap;
  const float strokes =
      std::min({letter_r(in_cell(0)), letter_y(in_cell(step)), letter_x(in_cell(2 * step))}) *
          scale -
      half;
  return std::min({strokes, dot(letter_w + gap), dot(step + letter_w + gap)});
}

// Where a picture of w x h pixels puts the name: its pixel p in name units, with `margin` pixels
// free on each side and the name's proportions kept (centred in the other direction).
struct Layout {
  float scale = 1; // pixels per name unit
  float left = 0, top = 0;

  Layout(int w, int h, float margin_x, float margin_y) {
    scale = std::min((w - 2 * margin_x) / name_w, h - 2 * margin_y);
    left = (w - scale * name_w) / 2;
    top = (h - scale) / 2;
  }
  Point at(float x, float y) const { return {(x - left) / scale, (y - top) / scale}; }
};

// The name drawn pixel by pixel with strokes two pixels wide, for the smallest logo.
constexpr std::array<Cstr, 10> pixel_name{
    "######.....##...##....##...##", "#######....##...##....##...##",
    "##...##.....##.##......##.##.", "##...##.....##.##......#####.",
    "#######......###........###..", "######.......###........###..",
    "##.##........###.......#####.", "##..##.......###.......##.##.",
    "##...##.##...###...##.##...##", "##...##.##...###...##.##...##",
};
constexpr int pixel_name_w = 29;

// 30 x 13, enlarged x8: solid white strokes with a dark grey shadow one pixel down and right.
Ink pixel_logo(float x, float y) {
  const auto stroke_at = [](int column, int row) {
    return row >= 0 && row < static_cast<int>(pixel_name.size()) && column >= 0 &&
           column < pixel_name_w && pixel_name[row][column] == '#';
  };
  const int column = static_cast<int>(x), row = static_cast<int>(y) - 1;
  if (stroke_at(column, row))
    return grey(1);
  return stroke_at(column - 1, row - 1) ? grey(0.35f) : clear_ink;
}

// 61 x 29, enlarged x4: letters shaded from white at the top to grey, inside a red rim.
Ink rimmed_logo(float x, float y) {
  static const Layout layout(61, 29, 2, 2);
  const float d = lettering(layout.at(x, y), 0.16f) * layout.scale;
  if (d < -1)
    return grey(1 - 0.45f * y / 29);
  return d < 1 ? red(0.85f) : clear_ink;
}

// 121 x 57, enlarged x2: a white outline around red scanlines.
Ink scanline_logo(float x, float y) {
  static const Layout layout(121, 57, 3, 3);
  const float d = lettering(layout.at(x, y), 0.17f) * layout.scale;
  if (d >= 0)
    return clear_ink;
  if (d > -1.5f)
    return grey(1);
  return red(static_cast<int>(y) % 3 == 0 ? 0.45f : 0.9f);
}

// 240 x 100 at its own size: letters in grey bands over a long red stroke, with a soft shadow.
Ink banner_logo(float x, float y) {
  constexpr int w = 240, h = 100;
  static const Layout layout(w, h - 14, 6, 4);
  const float d = lettering(layout.at(x, y), 0.15f) * layout.scale;
  if (d < -1.2f) {
    const float band = std::floor(y / 6);
    return grey(0.95f - 0.07f * std::fmod(band, 4.f));
  }
  if (d < 0)
    return grey(0.3f);
  const float underline = std::abs(y - (h - 7)) - 2.5f + 2.f * (x / w - 0.5f) * (x / w - 0.5f);
  if (underline < 0 && x > 8 && x < w - 8)
    return red(0.95f - 0.4f * std::abs(x / w - 0.5f));
  if (lettering(layout.at(x - 3, y - 3), 0.15f) < 0)
    return grey(0.15f);
  return clear_ink;
}

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    struct Logo {
      Str name;
      int w, h;
      Ink (*paint)(float, float);
    };
    const Logo logos[]{{"pixel.png", 30, 13, pixel_logo},
                       {"rimmed.png", 61, 29, rimmed_logo},
                       {"scanlines.png", 121, 57, scanline_logo},
                       {"banner.png", 240, 100, banner_logo}};
    json list = {{"logos", json::array()}};
    for (const Logo& logo : logos) {
      write_painting(root + logo_dir + logo.name, logo.w, logo.h, logo.paint);
      list["logos"].push_back(logo_dir + logo.name);
    }
    write_text(root + logo_dir + "list.json", list.dump(2) + "\n");
  });
}
