/*
 * Takes a point off a stack, widens it to its whole horizontal run, paints the run and stacks the
 * matching runs that touch it in the rows above and below, until the stack is empty.
 */
#include "engine/graphic/util/flood-fill.hpp"

#include <algorithm>

namespace {

// Pushes the first point of every run of `target` in the row between the columns.
void push_runs(cr<Image> img, int y, int left, int right, Pal8 target, std::vector<Veci>& stack) {
  if (y < 0 || y >= img.h)
    return;
  const Pal8* row = img.row(y);
  for (int x = left; x <= right; ++x)
    if (row[x] == target && (x == left || row[x - 1] != target))
      stack.emplace_back(x, y);
}

} // namespace

void flood_fill(Image& dst, Veci seed, Pal8 color) {
  if (!dst.contains(seed.x, seed.y))
    return;
  const Pal8 target = dst(seed.x, seed.y);
  // Without this return, painted pixels would still match `target` and the loop would never end.
  if (target == color)
    return;
  std::vector<Veci> stack{seed};
  while (!stack.empty()) {
    const Veci point = stack.back();
    stack.pop_back();
    Pal8* row = dst.row(point.y);
    // Two filled runs can stack the same neighbour; the later entry finds it painted already.
    if (row[point.x] != target)
      continue;
    int left = point.x, right = point.x;
    while (left > 0 && row[left - 1] == target)
      --left;
    while (right + 1 < dst.w && row[right + 1] == target)
      ++right;
    std::fill(row + left, row + right + 1, color);
    push_runs(dst, point.y - 1, left, right, target, stack);
    push_runs(dst, point.y + 1, left, right, target, stack);
  }
}
