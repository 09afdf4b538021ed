#include "support/overlap.hpp"

#include <algorithm>
#include <map>
#include <queue>

bool any_overlap(std::span<const Rect64> rects) {
  std::vector<std::size_t> by_left;
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (rects[i].w > 0 && rects[i].h > 0)
      by_left.push_back(i);
  std::ranges::sort(by_left, {}, [&](std::size_t i) { return rects[i].x; });

  // The rows [top, bottom) of the rectangles that the sweep is inside; they never overlap,
  // because the first overlap ends the sweep.
  std::map<std::int64_t, std::int64_t> rows;
  using Exit = std::pair<std::int64_t, std::int64_t>; // right edge, top
  std::priority_queue<Exit, std::vector<Exit>, std::greater<>> exits;

  for (const std::size_t i : by_left) {
    cr<Rect64> rect = rects[i];
    for (; !exits.empty() && exits.top().first <= rect.x; exits.pop())
      rows.erase(exits.top().second);
    const std::int64_t bottom = rect.y + rect.h;
    const auto next = rows.lower_bound(rect.y);
    if (next != rows.end() && next->first < bottom)
      return true;
    if (next != rows.begin() && std::prev(next)->second > rect.y)
      return true;
    rows.emplace_hint(next, rect.y, bottom);
    exits.emplace(rect.x + rect.w, rect.y);
  }
  return false;
}
