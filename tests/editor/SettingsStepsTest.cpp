/*
 * Checks the pure stepping helpers of the settings editor. Each case turns its direction into a
 * signed step with StepOf, using the range's small and large sizes. It passes that step to
 * StepWrapping with the range's ends, or to StepTimeLimit, and compares the result. Gravity is
 * stepped by StepGravity with an explicit delta.
 */
#include "editor/SettingsSteps.h"

#include <gtest/gtest.h>

#include "input/InputState.h"

namespace vh::editor {
namespace {

// One table row: a label printed on failure, a range supplying the ends and step sizes, the start
// value, input direction bits and the value expected after one step.
struct StepCase {
  const char* what;
  StepRange range;
  int value;
  uint16_t direction;
  int expected;
};

// A step that would cross an end stops on it, and only a step taken from the end wraps. For
// example, height 508 right overshoots to 512 and stays there, while height 512 up wraps to 15.
TEST(SettingsSteps, TheWrappingEditorWrapsOnlyFromAnEnd) {
  const StepCase cases[] = {
      {"auto-scroll 121 up", kAutoScrollRange, 121, input::kUp, -120},
      {"auto-scroll -120 down", kAutoScrollRange, -120, input::kDown, 121},
      {"auto-scroll 115 right", kAutoScrollRange, 115, input::kRight, 121},
      {"auto-scroll 115 left", kAutoScrollRange, 115, input::kLeft, 105},
      {"height 512 up", kHeightRange, 512, input::kUp, 15},
      {"height 15 down", kHeightRange, 15, input::kDown, 512},
      {"height 508 right", kHeightRange, 508, input::kRight, 512},
      {"hit-test 19 up", kHitTestRange, 19, input::kUp, 1},
      {"frame rate 35 left", kFrameRateRange, 35, input::kLeft, 30},
      {"scroll limit 12 up", ScrollLimitRange(32, 20), 12, input::kUp, -1},
      {"scroll limit -1 down", ScrollLimitRange(32, 20), -1, input::kDown, 12},
      {"no direction", kHeightRange, 100, 0, 100},
  };
  // The "no direction" row passes 0, which must leave 100 unchanged.
  for (const StepCase& c : cases) {
    const int step = StepOf(c.direction, c.range.small, c.range.large);
    EXPECT_EQ(StepWrapping(c.value, step, c.range.lo, c.range.hi), c.expected) << c.what;
  }
}

// 601 sits above 600 and is treated separately. Up from it wraps to 10, while down or left lands
// on 600. Reaching past 600 from below, as 595 up or 550 right does, gives 601. The row 300 left
// giving 200 shows a left step of 100 here.
TEST(SettingsSteps, TheTimeLimitLeavesNoLimitDownwardsAt600) {
  const StepCase cases[] = {
      {"601 up", kTimeLimitRange, 601, input::kUp, 10},
      {"601 down", kTimeLimitRange, 601, input::kDown, 600},
      {"601 left", kTimeLimitRange, 601, input::kLeft, 600},
      {"10 down", kTimeLimitRange, 10, input::kDown, 601},
      {"595 up", kTimeLimitRange, 595, input::kUp, 601},
      {"550 right", kTimeLimitRange, 550, input::kRight, 601},
      {"300 left", kTimeLimitRange, 300, input::kLeft, 200},
  };
  for (const StepCase& c : cases) {
    const int step = StepOf(c.direction, c.range.small, c.range.large);
    EXPECT_EQ(StepTimeLimit(c.value, step), c.expected) << c.what;
  }
}

TEST(SettingsSteps, GravityStaysInItsRangeOnTheTenths) {
  EXPECT_EQ(StepGravity(0.8, 1.0), 0.8);
  EXPECT_EQ(StepGravity(0.1, -1.0), 0.1);
  EXPECT_EQ(StepGravity(0.1, -0.1), 0.1);
  double g = 0.7;
  for (int i = 0; i < 3; ++i) g = StepGravity(g, -0.1);
  EXPECT_EQ(g, 0.4);
  // Truncating g * 10 turns a value just under 0.4 into 3, so exactness decides the shown digit.
  EXPECT_EQ(static_cast<int>(g * 10), 4) << "shown as the recommended value";
}

}  // namespace
}  // namespace vh::editor
