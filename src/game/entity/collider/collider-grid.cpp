/*
 * Bins candidates into a uniform grid with a parallel counting sort, then tests each cell's
 * entries against each other. The grid spans the candidates' positions, and circles reaching past
 * it are clamped into the border cells. Counting, placing and testing run in one parallel region
 * and must follow in that order, with barriers between them. The resulting arrays stay until the
 * next resolve and serve the cell query and the debug drawing.
 */
#include "game/entity/collider/collider-grid.hpp"

#include <omp.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/far-points.hpp"
#include "engine/graphic/util/threads.hpp"
#include "util/number-text.hpp"

namespace {

// The cells from the one holding `low` to the one holding `high`, clamped into [0, count).
std::pair<int, int> cell_range(real low, real high, real cell, int count) {
  const auto index = [&](real v) {
    // With cells of 32 and a count of 4, −5 gives cell 0 and 130 gives 3 instead of 4. Clamping
    // keeps the order of values, so circles that overlap outside the grid still share a border
    // cell.
    return static_cast<int>(std::clamp(std::floor(v / cell), 0.f, static_cast<real>(count - 1)));
  };
  return {index(low), index(high)};
}

int cell_count(real extent, int cell) {
  // An extent of 100 with cells of 32 needs 4. Candidates in one line have no extent across it and
  // still get one cell.
  return std::max(static_cast<int>(std::ceil(extent / static_cast<real>(cell))), 1);
}

} // namespace

Collider_grid::Collider_grid(int cell_size) : _cell(cell_size) {}

// Needs a column and row inside the grid of the last resolve. After one with fewer than two
// candidates there are no starts, and at() throws.
std::vector<Collidable*> Collider_grid::cell(int col, int row) const {
  const auto index = static_cast<std::size_t>(row * _cols + col);
  std::vector<Collidable*> entities;
  for (std::uint32_t e = _starts.at(index); e < _starts.at(index + 1); ++e)
    entities.push_back(_candidates[_entry_candidates[e]].entity);
  return entities;
}

void Collider_grid::resolve(const std::vector<Entity*>& entities, Delta_time) {
  gather_candidates_in_band(_candidates, _positions, entities);
  // Emptied before the early return, so that a tick without pairs leaves an empty grid and not the
  // last one.
  _starts.clear();
  _cols = _rows = 0;
  _origin = {};
  if (_candidates.size() < 2)
    return;
  Vec low(1'000'000, 1'000'000), high(-1'000'000, -1'000'000);
  for (const Vec pos : _positions) {
    low = {std::min(low.x, pos.x), std::min(low.y, pos.y)};
    high = {std::max(high.x, pos.x), std::max(high.y, pos.y)};
  }
  _origin = low;
  _cols = cell_count(high.x - low.x, _cell);
  _rows = cell_count(high.y - low.y, _cell);
  const int cells = _cols * _rows;
  const auto n = static_cast<int>(_candidates.size());
  const int team = graphic::pass_threads();
  _starts.resize(static_cast<std::size_t>(cells) + 1);
  _spans.resize(_candidates.size());
  // One row of cell counters per thread, so counting needs no atomics.
  _thread_counts.resize(static_cast<std::size_t>(team * cells));

  // Counting sort: each thread counts and then places its block of candidates, its entries of a
  // cell following those of the threads before it, so every cell keeps the list order.
#pragma omp parallel num_threads(team)
  {
    const int thread = omp_get_thread_num(), threads = omp_get_num_threads();
    const graphic::Static_block block = graphic::static_block(n, thread, threads);
    std::uint32_t* const counts = &_thread_counts[static_cast<std::size_t>(thread * cells)];
    std::fill(counts, counts + cells, 0);
    const auto cell = static_cast<real>(_cell);
    // Remembers each candidate's cell span while counting; the placing loop reuses it and so
    // visits exactly the cells counted here.
    for (int i = block.first; i < block.first + block.count; ++i) {
      const Collision_candidate& candidate = _candidates[static_cast<std::size_t>(i)];
      const Vec centre = candidate.centre - _origin;
      const real r = candidate.radius;
      Span& span = _spans[static_cast<std::size_t>(i)];
      std::tie(span.first_col, span.last_col) = cell_range(centre.x - r, centre.x + r, cell, _cols);
      std::tie(span.first_row, span.last_row) = cell_range(centre.y - r, centre.y + r, cell, _rows);
      for (int row = span.first_row; row <= span.last_row; ++row)
        for (int col = span.first_col; col <= span.last_col; ++col)
          ++counts[row * _cols + col];
    }
#pragma omp barrier
#pragma omp single
    {
      // Turns counts into first slots, by cell and then by thread. If two threads counted 2 and 1
      // in cell 0, and 0 and 3 in cell 1, the starts become 0, 3, 6; the first thread writes from
      // slots 0 and 3, the second from 2 and 3.
      std::uint32_t placed = 0;
      for (int c = 0; c < cells; ++c) {
        _starts[static_cast<std::size_t>(c)] = placed;
        for (int t = 0; t < threads; ++t)
          placed += std::exchange(_thread_counts[static_cast<std::size_t>(t * cells + c)], placed);
      }
      _starts[static_cast<std::size_t>(cells)] = placed;
      _entry_candidates.resize(placed);
      _entry_first_cells.resize(placed);
      _entry_circles.resize(placed);
    }
    // Must walk the same block as the counting loop. The counters are now write positions, and the
    // ranges of different threads never meet, so the shared arrays are filled without a lock.
    for (int i = block.first; i < block.first + block.count; ++i) {
      const auto index = static_cast<std::size_t>(i);
      const Span& span = _spans[index];
      for (int row = span.first_row; row <= span.last_row; ++row)
        for (int col = span.first_col; col <= span.last_col; ++col) {
          const std::uint32_t slot = counts[row * _cols + col]++;
          _entry_candidates[slot] = static_cast<std::uint32_t>(i);
          _entry_first_cells[slot] = {span.first_col, span.first_row};
          _entry_circles.set(slot, _candidates[index]);
        }
    }
#pragma omp barrier
#pragma omp for schedule(dynamic, 1)
    // The barrier before this loop is needed because a cell's entries may come from several
    // threads. Cells are handed out singly, as their loads can differ widely.
    for (int c = 0; c < cells; ++c)
      test_cell(c);
  }
}

void Collider_grid::test_cell(int cell) {
  const int here_col = cell % _cols, here_row = cell / _cols;
  const std::size_t last = _starts[static_cast<std::size_t>(cell) + 1];
  // Written as i + 1 < last, since last − 1 would wrap round for an empty first cell.
  for (std::size_t i = _starts[static_cast<std::size_t>(cell)]; i + 1 < last; ++i) {
    const std::pair<int, int> first_i = _entry_first_cells[i];
    cr<Collision_candidate> a = _candidates[_entry_candidates[i]];
    for_each_overlap(_entry_circles, i, last, [&](std::size_t j) {
      const std::pair<int, int> first_j = _entry_first_cells[j];
      // The first shared cell has the larger of the two first columns and the larger of the two
      // first rows. Spans over columns 1 to 3 and 2 to 4, both in row 0, share columns 2 and 3 but
      // are tested in column 2 only.
      if (std::max(first_i.first, first_j.first) == here_col &&
          std::max(first_i.second, first_j.second) == here_row)
        pair_step(a, _candidates[_entry_candidates[j]]);
    });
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
  // These are entries, not distinct candidates: one that covers four cells is counted in all four.
  for (int i = 0; i < _rows; ++i)
    for (int j = 0; j < _cols; ++j)
      graphic::font->draw(dst, Veci(base + Vec(j * cell + 2, i * cell + 2)),
                          uint_to_utf32(_starts[static_cast<std::size_t>(i * _cols + j) + 1] -
                                        _starts[static_cast<std::size_t>(i * _cols + j)]),
                          blend_diff);
}
