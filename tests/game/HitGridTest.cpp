#include <gtest/gtest.h>

#include <vector>

#include "game/HitGrid.h"

namespace vh::game {
namespace {

// A grid over the view at (1000, 500) with objects inside, across cell
// borders and reaching past the view's edges.
TEST(HitGrid, NearFindsEveryObjectWhoseCellsTheBoxTouchesOnceAndInOrder) {
  HitGrid grid;
  grid.Reset(1000, 500);
  const std::vector<objects::Box> boxes = {
      {1010, 510, 1020, 520},    // 0: top-left cell
      {1050, 510, 1080, 520},    // 1: across the first column border
      {980, 700, 1005, 720},     // 2: reaching past the left edge
      {1630, 960, 1700, 1000},   // 3: past the bottom-right corner
      {1300, 700, 1310, 710},    // 4: in the middle
  };
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) grid.Add(i, boxes[static_cast<std::size_t>(i)]);
  struct Case {
    objects::Box query;
    std::vector<int> found;
  } cases[] = {
      {{1000, 500, 1070, 530}, {0, 1}},
      {{1064, 500, 1070, 510}, {1}},
      {{900, 690, 1001, 730}, {2}},
      {{1620, 950, 1640, 979}, {3}},
      {{1000, 500, 1639, 979}, {0, 1, 2, 3, 4}},
      {{1400, 600, 1410, 610}, {}},
  };
  std::vector<int> out;
  for (const Case& c : cases) {
    grid.Near(c.query, out);
    EXPECT_EQ(out, c.found) << c.query.left << "," << c.query.top;
  }
  grid.Reset(1000, 500);
  grid.Near({1000, 500, 1639, 979}, out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(grid.Empty());
}

}  // namespace
}  // namespace vh::game
