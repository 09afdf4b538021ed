/*
 * Copies pixels between images and nested vectors, so tests can compare whole pictures with ==.
 */
#include "support/pictures.hpp"

// The first row sets the width, so `rows` must not be empty; at() throws on a shorter row, and a
// longer one is cut.
Image image_of(cr<Rows> rows) {
  Image image(std::ssize(rows.front()), std::ssize(rows));
  for (int y = 0; y < image.h; ++y)
    for (int x = 0; x < image.w; ++x)
      image(x, y) = rows[y].at(x);
  return image;
}

Rows rows_of(cr<Image> image) {
  Rows rows;
  for (int y = 0; y < image.h; ++y)
    rows.emplace_back(image.row(y), image.row(y) + image.w);
  return rows;
}

Strs ink_rows(cr<Image> image, Pal8 ink) {
  Strs rows;
  for (int y = 0; y < image.h; ++y) {
    Str& row = rows.emplace_back();
    for (int x = 0; x < image.w; ++x)
      row += image(x, y) == ink ? '#' : '.';
  }
  return rows;
}
