// The resolver that bins the candidates into square cells over their bounding box and tests the
// pairs within each cell, one cell per parallel iteration.
#pragma once

#include "game/entity/collider/candidates.hpp"
#include "game/entity/collider/circles.hpp"
#include "game/entity/collider/collider.hpp"

class Collider_grid final : public Collider {
public:
  explicit Collider_grid(int cell_size);

  // Each candidate goes into every cell its circle's bounding square touches, clamped into
  // the grid, so every overlapping pair shares a cell; a pair is tested in the first cell the
  // two share only.
  void resolve(const std::vector<Entity*>& entities, Delta_time dt) override;
  // The cell lines and each cell's count.
  void debug_draw(Image& dst, Vec offset) override;

  int cols() const { return _cols; }
  int rows() const { return _rows; }
  // The candidates binned into a cell, in list order.
  std::vector<Collidable*> cell(int col, int row) const;

private:
  // The cells a candidate's circle covers, inclusive.
  struct Span {
    int first_col, last_col, first_row, last_row;
  };

  int _cell;
  int _cols = 0, _rows = 0;
  Vec _origin;
  Candidates _candidates;
  std::vector<Vec> _positions; // the candidates', in the same order
  std::vector<Span> _spans;
  // Every cell's entries side by side, row-major, each cell's in list order: cell c holds the
  // entries from _starts[c] to _starts[c + 1].
  std::vector<std::uint32_t> _starts;
  std::vector<std::uint32_t> _entry_candidates;
  std::vector<std::pair<int, int>> _entry_first_cells; // the entry's candidate's first column, row
  Circles _entry_circles;
  std::vector<std::uint32_t> _thread_counts; // per thread and cell while binning

  void test_cell(int cell);
};
