// The five column sprites of the isometric background: 12 x 72 each, a diamond top over a left
// and a right face, on the lattice that steps 6 pixels across and 4 down. The columns differ in
// height, in seams across their faces and in a red light on top; a black rim goes round each.
#include <array>
#include <cmath>

#include "devkit/ink.hpp"

namespace {

constexpr int sprite_w = 12, sprite_h = 72;

struct Column {
  float top;   // of the diamond
  bool light;  // a red light in the middle of the top
  float seams; // rows between seams across the faces, 0 for none
};

constexpr std::array<Column, 5> columns{{
    {0, false, 0},
    {8, true, 0},
    {16, false, 10},
    {4, true, 14},
    {12, false, 0},
}};

enum class Face { none, top, left, right };

Face face_at(cr<Column> column, float x, float y) {
  const float slope = 4.f / 6;
  if (std::abs(x - 6) / 6 + std::abs(y - (column.top + 4)) / 4 <= 1)
    return Face::top;
  if (x < 0 || x >= sprite_w || y >= sprite_h)
    return Face::none;
  if (x < 6 && y >= column.top + 4 + x * slope && y < sprite_h - 4 + x * slope)
    return Face::left;
  if (x >= 6 && y >= column.top + 8 - (x - 6) * slope && y < sprite_h - (x - 6) * slope)
    return Face::right;
  return Face::none;
}

Ink paint(cr<Column> column, float x, float y) {
  const Face face = face_at(column, x, y);
  if (face == Face::none)
    return clear_ink;
  for (const auto& [dx, dy] : {std::pair{-1.f, 0.f}, {1.f, 0.f}, {0.f, -1.f}, {0.f, 1.f}})
    if (face_at(column, x + dx, y + dy) == Face::none)
      return grey(0);
  if (face == Face::top) {
    if (column.light && std::hypot(x - 6, y - (column.top + 4)) < 1.6f)
      return red(1);
    return grey(0.85f);
  }
  const bool seam = column.seams > 0 && std::fmod(y - column.top, column.seams) < 1;
  const float shade = face == Face::left ? 0.55f : 0.3f;
  return grey(seam ? shade - 0.15f : shade);
}

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    for (std::size_t i = 0; i < columns.size(); ++i)
      write_painting(root + "graphic/images/misc/columns/" + std::to_string(i) + ".png", sprite_w,
                     sprite_h, [&](float x, float y) { return paint(columns[i], x, y); });
  });
}
