// The size of a grid of map cells and how its cells are numbered: a cell's
// index is x + (y << Shift()), so scanning indices in order is the row order
// (rows from the top, cells from the left) that files and the game rely on.
#pragma once

namespace vh::stage {

class GridShape {
 public:
  GridShape() = default;
  // The width must be a power of two, or 0.
  GridShape(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Shift() const { return shift_; }
  int CellCount() const { return width_ * height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  int IndexOf(int x, int y) const { return x + (y << shift_); }
  int ColumnOf(int index) const { return index & (width_ - 1); }
  int RowOf(int index) const { return index >> shift_; }

 private:
  int width_ = 0;
  int height_ = 0;
  int shift_ = 0;
};

}  // namespace vh::stage
