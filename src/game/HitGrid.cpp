/*
 * Sorts indices into a fixed grid of 64-pixel cells laid over the view, starting at (x_, y_).
 * Reset sets the view's corner and empties the cells. Add puts an index into every cell its box
 * spans, and Near gathers the indices from the cells a query box spans. Columns and Rows turn a
 * box into clamped cell ranges, so Add and Near always agree on which cells a box covers.
 */
#include "game/HitGrid.h"

#include <algorithm>
#include <cmath>

namespace vh::game {

namespace {

// The cell of a pixel offset, held inside the grid: objects reaching past
// the view's edge count in its edge cells.
int CellOf(double offset, int cellPixels, int cells) {
  // floor, not truncation, so small negative offsets go to cell -1 and are clamped to 0. For
  // example, offset -10 gives -1 and then 0, and offset 130 with 64-pixel cells gives cell 2.
  const double cell = std::floor(offset / cellPixels);
  return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(cells - 1)));
}

}  // namespace

void HitGrid::Reset(double x, double y) {
  x_ = x;
  y_ = y;
  // Nothing was added since the last reset, so the cells are already empty and clearing them is
  // skipped.
  if (count_ == 0) return;
  for (auto& cell : cells_) cell.clear();
  count_ = 0;
}

HitGrid::Span HitGrid::Columns(const objects::Box& b) const {
  return {CellOf(b.left - x_, kCellPixels, kColumns), CellOf(b.right - x_, kCellPixels, kColumns)};
}

HitGrid::Span HitGrid::Rows(const objects::Box& b) const {
  return {CellOf(b.top - y_, kCellPixels, kRows), CellOf(b.bottom - y_, kCellPixels, kRows)};
}

void HitGrid::Add(int index, const objects::Box& box) {
  const Span cols = Columns(box), rows = Rows(box);
  for (int r = rows.first; r <= rows.last; ++r)
    for (int c = cols.first; c <= cols.last; ++c) cells_[static_cast<std::size_t>(r * kColumns + c)].push_back(index);
  count_ += 1;
}

void HitGrid::Near(const objects::Box& box, std::vector<int>& out) const {
  out.clear();
  const Span cols = Columns(box), rows = Rows(box);
  for (int r = rows.first; r <= rows.last; ++r)
    for (int c = cols.first; c <= cols.last; ++c) {
      const auto& cell = cells_[static_cast<std::size_t>(r * kColumns + c)];
      out.insert(out.end(), cell.begin(), cell.end());
    }
  // A single cell holds an index once per Add, so it has no duplicates and sorting is skipped; the
  // order is then the order of adding. Over several cells, a box that spans them was added to
  // each, so sort and unique drop the repeats.
  if (rows.first == rows.last && cols.first == cols.last) return;
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace vh::game
