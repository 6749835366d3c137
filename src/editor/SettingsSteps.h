// How the stage settings dialogs step their values: up and down by the small
// step, right and left by the large one. A step taken outward at an end of
// the range wraps to the other end; a step from inside stops at the end.
#pragma once

#include <cstdint>

namespace vh::editor {

struct StepRange {
  int lo;
  int hi;
  int small;
  int large;
};

// The signed step the frame's directions ask for (0 without one); up and
// right increase.
int StepOf(uint16_t directions, int small, int large);

// The wrapping editor.
int StepWrapping(int value, int step, int lo, int hi);

// The time limit: 10..600 and 601 for no limit; a decrease from no limit
// gives 600 whatever the step.
int StepTimeLimit(int value, int step);

// Gravity in tenths, 0.1..0.8 without wrapping; the result lies on the
// tenths so that 0.4 reads as 0.4 however it was reached.
double StepGravity(double value, double step);

inline constexpr StepRange kTimeLimitRange{10, 601, 10, 100};
inline constexpr StepRange kAutoScrollRange{-120, 121, 1, 10};
inline constexpr StepRange kHeightRange{15, 512, 1, 10};
inline constexpr StepRange kHitTestRange{1, 19, 1, 10};
inline constexpr StepRange kFrameRateRange{30, 120, 1, 10};
inline constexpr StepRange kGravityTenthsRange{1, 8, 1, 10};

// The scroll limits: -1 (no limit) up to the last view position.
inline StepRange ScrollLimitRange(int mapChips, int viewChips) { return {-1, mapChips - viewChips, 1, 10}; }

}  // namespace vh::editor
