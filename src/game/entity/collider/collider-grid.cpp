#include "game/entity/collider/collider-grid.hpp"

#include <algorithm>

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/far-points.hpp"
#include "engine/graphic/util/threads.hpp"
#include "util/number-text.hpp"

namespace {

// The cells from the one holding `low` to the one holding `high`, clamped into [0, count).
std::pair<int, int> cell_range(real low, real high, real cell, int count) {
  const auto index = [&](real v) {
    return static_cast<int>(std::clamp(std::floor(v / cell), 0.f, static_cast<real>(count - 1)));
  };
  return {index(low), index(high)};
}

int cell_count(real extent, int cell) {
  return std::max(static_cast<int>(std::ceil(extent / static_cast<real>(cell))), 1);
}

} // namespace

Collider_grid::Collider_grid(int cell_size) : _cell(cell_size) {}

std::vector<Collidable*> Collider_grid::cell(int col, int row) const {
  std::vector<Collidable*> entities;
  for (std::size_t i : _cells.at(static_cast<std::size_t>(row * _cols + col)))
    entities.push_back(_candidates[i].entity);
  return entities;
}

void Collider_grid::resolve(const std::vector<Entity*>& entities, Delta_time) {
  gather_candidates_in_band(_candidates, entities);
  for (auto& list : _cells)
    list.clear();
  _cols = _rows = 0;
  _origin = {};
  if (_candidates.size() < 2)
    return;
  Vec low(1'000'000, 1'000'000), high(-1'000'000, -1'000'000);
  for (cr<Collision_candidate> candidate : _candidates) {
    const Vec pos = candidate.entity->phys.pos;
    low = {std::min(low.x, pos.x), std::min(low.y, pos.y)};
    high = {std::max(high.x, pos.x), std::max(high.y, pos.y)};
  }
  _origin = low;
  _cols = cell_count(high.x - low.x, _cell);
  _rows = cell_count(high.y - low.y, _cell);
  _cells.resize(static_cast<std::size_t>(_cols * _rows));

  const auto cell = static_cast<real>(_cell);
  _first_cells.resize(_candidates.size());
  for (std::size_t i = 0; i < _candidates.size(); ++i) {
    const Collision_candidate& candidate = _candidates[i];
    const Vec centre = candidate.centre - _origin;
    const real r = candidate.radius;
    const auto [first_col, last_col] = cell_range(centre.x - r, centre.x + r, cell, _cols);
    const auto [first_row, last_row] = cell_range(centre.y - r, centre.y + r, cell, _rows);
    _first_cells[i] = {first_col, first_row};
    for (int row = first_row; row <= last_row; ++row)
      for (int col = first_col; col <= last_col; ++col)
        _cells[static_cast<std::size_t>(row * _cols + col)].push_back(i);
  }

  const auto count = static_cast<std::int64_t>(_cells.size());
#pragma omp parallel for schedule(dynamic, 1) num_threads(graphic::pass_threads())
  for (std::int64_t c = 0; c < count; ++c) {
    const auto here = std::pair(static_cast<int>(c % _cols), static_cast<int>(c / _cols));
    cr<std::vector<std::size_t>> list = _cells[c];
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
      const auto [col_i, row_i] = _first_cells[list[i]];
      for (std::size_t j = i + 1; j < list.size(); ++j) {
        const auto [col_j, row_j] = _first_cells[list[j]];
        if (std::pair(std::max(col_i, col_j), std::max(row_i, row_j)) == here)
          pair_step(_candidates[list[i]], _candidates[list[j]]);
      }
    }
  }
}

void Collider_grid::debug_draw(Image& dst, Vec offset) {
  if (_cols == 0 || _rows == 0 || graphic::is_far(_origin + offset))
    return;
  const Vec base = vec_floor(_origin + offset);
  const auto cell = static_cast<real>(_cell);
  const real w = static_cast<real>(_cols) * cell, h = static_cast<real>(_rows) * cell;
  for (int i = 0; i < _rows; ++i)
    draw_line_diff(dst, base + Vec(0, i * cell), base + Vec(w, i * cell));
  for (int j = 0; j < _cols; ++j)
    draw_line_diff(dst, base + Vec(j * cell, 0), base + Vec(j * cell, h));
  if (!graphic::font)
    return;
  for (int i = 0; i < _rows; ++i)
    for (int j = 0; j < _cols; ++j)
      graphic::font->draw(dst, Veci(base + Vec(j * cell + 2, i * cell + 2)),
                          uint_to_utf32(static_cast<std::uint32_t>(
                              _cells[static_cast<std::size_t>(i * _cols + j)].size())),
                          blend_diff);
}
