// The on-screen objects of one side sorted into cells of the view by their
// hit boxes, so that a shot looks only at the objects near it instead of at
// every object on the screen.
#pragma once

#include <array>
#include <vector>

#include "objects/GameObject.h"
#include "stage/StageSettings.h"

namespace vh::game {

class HitGrid {
 public:
  // Empties the grid over the view whose top-left corner is (x, y).
  void Reset(double x, double y);
  void Add(int index, const objects::Box& box);
  bool Empty() const { return count_ == 0; }
  // The indices added with a box in a cell that `box` touches, ascending and
  // each once, into `out`.
  void Near(const objects::Box& box, std::vector<int>& out) const;

 private:
  static constexpr int kCellPixels = 64;
  static constexpr int kColumns = stage::kScreenWidthPixels / kCellPixels;
  static constexpr int kRows = stage::kScreenHeightPixels / kCellPixels + 1;

  struct Span {
    int first, last;
  };
  Span Columns(const objects::Box& box) const;
  Span Rows(const objects::Box& box) const;

  std::array<std::vector<int>, kColumns * kRows> cells_;
  double x_ = 0, y_ = 0;
  int count_ = 0;
};

}  // namespace vh::game
