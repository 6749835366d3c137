/*
 * Checks how animations step through the pose tables of players, shots and items. It covers which
 * cell each tick yields, when a one-shot pose hands control back to standing, where a swing ends,
 * and that reading the cell does not move the timer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "objects/Animation.h"

namespace vh::objects {
namespace {

// Takes the animation by value, so the caller's copy never advances. Records the cell that each of
// `ticks` successive advances returns, in order.
std::vector<int> Cells(Animation a, int ticks) {
  std::vector<int> cells;
  for (int i = 0; i < ticks; ++i) cells.push_back(a.Advance());
  return cells;
}

TEST(Animation, PlayerWalkLoopsEverySixteenTicks) {
  Animation a{0, 0, PlayerPoses(), 0};
  a.SetPose(1);
  const std::vector<int> cells = Cells(a, 33);
  EXPECT_EQ(cells[14], 1);
  EXPECT_EQ(cells[15], 0);   // the 16th tick moves to the second frame
  EXPECT_EQ(cells[31], 1);   // and the 32nd loops back
  EXPECT_EQ(cells[32], 1);
}

TEST(Animation, ActionPoseSwitchesBackToStanding) {
  Animation a{0, 0, PlayerPoses(), 0};
  a.SetPose(3);
  EXPECT_FALSE(a.SwitchesNext());
  for (int i = 0; i < 6; ++i) a.Advance();
  EXPECT_EQ(a.Cell(), 3);
  EXPECT_TRUE(a.SwitchesNext());
  for (int i = 0; i < 6; ++i) a.Advance();
  EXPECT_EQ(a.pose, 0);
  EXPECT_EQ(a.Cell(), 0);
}

TEST(Animation, SwordSwingEndsOnTheFinishedMarker) {
  Animation a{0, 0, ShotPoses(), 0};
  std::vector<int> cells = Cells(a, 21);
  EXPECT_EQ(cells[6], 1);
  EXPECT_EQ(cells[20], kFinished);
  EXPECT_EQ(a.Advance(), cells[0]);  // the copy above did not move `a`
}

TEST(Animation, ReadingTheCellDoesNotAdvance) {
  Animation a{0, 0, ItemPoses(), 0};
  for (int i = 0; i < 14; ++i) a.Advance();
  EXPECT_EQ(a.Cell(), 0);
  EXPECT_EQ(a.Cell(), 0);
  EXPECT_EQ(a.Advance(), 1);
}

}  // namespace
}  // namespace vh::objects
