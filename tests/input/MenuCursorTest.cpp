/*
 * These tests drive the menu cursor helpers through fixed button presses. MoveMenuCursor moves a
 * column and row on a grid, wrapping at both ends, and recomputes the cursor's pixel position from
 * the cell size and origin. MoveListCursor moves an index through a scrolling window, either one
 * row at a time or a page at a time, and keeps a separate top-row variable. PlayCursorSound calls
 * its callback once for each requested axis that was pressed.
 */
#include "input/MenuCursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace vh::input {
namespace {

// Only the direction bits are set; every other InputState field keeps its default, so no test
// depends on buttons.
InputState Pressing(uint16_t directions) {
  InputState state;
  state.directions = directions;
  return state;
}

// Left wins over Right (1 goes to 0). Up wins over Down and combines with Right (1,1 goes to 2,0).
// Wrapping sends column 0 Left to 2 and row 3 Down to 0. Out of range on entry, column 7 lands on
// 0 and row -4 lands on 3.
TEST(MenuCursorGrid, MovesAndWrapsBothWays) {
  struct Case {
    int32_t column, row;
    uint16_t directions;
    int32_t wantColumn, wantRow;
  };
  // 3 columns (0..2) x 4 rows (0..3), cells of 100 x 32 from (10, 20).
  const Case cases[] = {
      {1, 1, 0, 1, 1},
      {1, 1, kLeft, 0, 1},
      {0, 1, kLeft, 2, 1},
      {2, 1, kRight, 0, 1},
      {1, 0, kUp, 1, 3},
      {1, 3, kDown, 1, 0},
      {1, 1, kLeft | kRight, 0, 1},
      {1, 1, kUp | kDown | kRight, 2, 0},
      {7, -4, 0, 0, 3},  // out of range on entry
  };
  for (const Case& c : cases) {
    MenuCursor cursor;
    cursor.column = c.column;
    cursor.row = c.row;
    // The arguments are cell width 100, height 32, origin (10, 20), highest column 2 and highest
    // row 3.
    MoveMenuCursor(Pressing(c.directions), cursor, 100, 32, 10, 20, 2, 3);
    EXPECT_EQ(cursor.column, c.wantColumn);
    EXPECT_EQ(cursor.row, c.wantRow);
    // Position is recomputed from the final cell, for example column 2 gives x = 10 + 200 = 210.
    EXPECT_EQ(cursor.x, 10 + 100 * c.wantColumn);
    EXPECT_EQ(cursor.y, 20 + 32 * c.wantRow);
  }
}

// A negative highest column or row means an empty menu. The cursor is left whole, including the x
// and y values 3 and 4, which match no grid cell.
TEST(MenuCursorGrid, EmptyMenuLeavesTheCursor) {
  MenuCursor cursor{1, 2, 3, 4, {}};
  MoveMenuCursor(Pressing(kDown), cursor, 10, 10, 0, 0, -1, 5);
  MoveMenuCursor(Pressing(kRight), cursor, 10, 10, 0, 0, 5, -1);
  EXPECT_EQ(cursor.column, 1);
  EXPECT_EQ(cursor.row, 2);
  EXPECT_EQ(cursor.x, 3);
  EXPECT_EQ(cursor.y, 4);
}

TEST(MenuCursorGrid, SaveAndRestore) {
  MenuCursor cursor{1, 2, 3, 4, {}};
  cursor.Save();
  // Every visible field is cleared while saved is carried over, so Restore can only get 1, 2, 3
  // and 4 back from saved.
  cursor = {0, 0, 0, 0, cursor.saved};
  cursor.Restore();
  EXPECT_EQ(cursor.column, 1);
  EXPECT_EQ(cursor.row, 2);
  EXPECT_EQ(cursor.x, 3);
  EXPECT_EQ(cursor.y, 4);
}

struct ListStep {
  uint16_t directions;
  int32_t wantIndex;
  int32_t wantTop;
};

// Drives the cursor's own row through a list and checks every step.
void RunList(int32_t total, int32_t visible, bool paging, int32_t index, int32_t top,
             const std::vector<ListStep>& steps) {
  // The index passed is cursor.row itself, so the call also updates x and y. The arguments are row
  // height 32, first row at y 128 and x 40.
  MenuCursor cursor;
  cursor.row = index;
  for (size_t i = 0; i < steps.size(); ++i) {
    MoveListCursor(Pressing(steps[i].directions), cursor, cursor.row, top, 32, 128, 40, visible,
                   total, paging);
    EXPECT_EQ(cursor.row, steps[i].wantIndex) << "step " << i;
    EXPECT_EQ(top, steps[i].wantTop) << "step " << i;
    // The row is drawn relative to the window top, for example row 10 with top 1 gives y = 128 +
    // 32 = 160.
    EXPECT_EQ(cursor.y, 128 + 32 * (cursor.row - top)) << "step " << i;
    EXPECT_EQ(cursor.x, 40);
  }
}

// Each page moves both index and top by visible - 1 = 9, clamped to index 0..24 and top 0..15. For
// example 9 + 9 = 18 keeps top 15, not 18, and 6 - 9 gives top 0.
TEST(ListCursor, PagesThroughTwentyFiveRows) {
  RunList(25, 10, true, 0, 0,
          {{kRight, 9, 9}, {kRight, 18, 15}, {kRight, 24, 15}, {kRight, 24, 15},
           {kLeft, 15, 6}, {kLeft, 6, 0}, {kLeft, 0, 0}});
}

// Down scrolls only when the index leaves the window (9 to 10 moves top to 1). Up inside the
// window leaves top alone. Without paging, Right does nothing, and unlike the grid nothing wraps
// at 0 or 24.
TEST(ListCursor, ScrollsAtTheWindowEdges) {
  RunList(25, 10, true, 8, 0,
          {{kDown, 9, 0}, {kDown, 10, 1}, {kUp, 9, 1}, {kUp, 8, 1}, {0, 8, 1}});
  RunList(25, 10, false, 1, 1, {{kUp, 0, 0}, {kUp, 0, 0}, {kRight, 0, 0}});
  RunList(25, 10, false, 24, 15, {{kDown, 24, 15}});
}

TEST(ListCursor, ShortAndEmptyLists) {
  // A page in a list shorter than the window stops at the last row, 2, and top never moves.
  RunList(3, 10, true, 0, 0, {{kRight, 2, 0}, {kDown, 2, 0}, {kLeft, 0, 0}, {kUp, 0, 0}});
  RunList(0, 10, true, 0, 0, {{kDown, 0, 0}, {kRight, 0, 0}});
}

// When the index is a separate variable, the index still moves from 3 to 4 but the cursor's x and
// y stay at 5 and 6.
TEST(ListCursor, ForeignIndexLeavesTheCursorWhereItIs) {
  MenuCursor cursor{0, 0, 5, 6, {}};
  int32_t index = 3;
  int32_t top = 0;
  MoveListCursor(Pressing(kDown), cursor, index, top, 32, 128, 40, 10, 25, false);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(cursor.x, 5);
  EXPECT_EQ(cursor.y, 6);
}

// The axes bitmask filters the sound: Left with only the vertical axis requested plays nothing,
// while Right and Up with both axes play twice.
TEST(CursorSound, OncePerAskedAxisThatMoved) {
  struct Case {
    uint16_t directions;
    int axes;
    int plays;
  };
  const Case cases[] = {
      {0, 3, 0},
      {kLeft, kCursorSoundHorizontal, 1},
      {kLeft, kCursorSoundVertical, 0},
      {kDown, kCursorSoundVertical, 1},
      {kRight | kUp, kCursorSoundHorizontal | kCursorSoundVertical, 2},
      {kRight | kUp, kCursorSoundVertical, 1},
  };
  for (const Case& c : cases) {
    std::vector<base::SoundId> played;
    PlayCursorSound(Pressing(c.directions), c.axes, base::SoundId::kCursor,
                    [&](base::SoundId id) { played.push_back(id); });
    EXPECT_EQ(played, std::vector<base::SoundId>(static_cast<size_t>(c.plays), base::SoundId::kCursor));
  }
}

}  // namespace
}  // namespace vh::input
