/*
 * Step arithmetic for the settings dialogs and the property page: it turns direction keys into a
 * signed step, runs the wrapping editor, and holds the special rules for the time limit and
 * gravity.
 */
#include "editor/SettingsSteps.h"

#include <algorithm>
#include <cmath>

#include "input/InputState.h"

namespace vh::editor {

namespace {

constexpr int kUnlimitedTime = 601;
constexpr double kMinGravity = kGravityTenthsRange.lo / 10.0;
constexpr double kMaxGravity = kGravityTenthsRange.hi / 10.0;

}  // namespace

int StepOf(uint16_t directions, int small, int large) {
  // Only one direction counts, tested in the order up, down, right, left, so up wins when several
  // are held.
  if ((directions & input::kUp) != 0) return small;
  if ((directions & input::kDown) != 0) return -small;
  if ((directions & input::kRight) != 0) return large;
  if ((directions & input::kLeft) != 0) return -large;
  return 0;
}

int StepWrapping(int value, int step, int lo, int hi) {
  // A step wraps only from the end it pushes against; any other step clamps. Example over 10..601:
  // 595 + 10 gives 601, and 601 + 10 gives 10.
  if (step > 0) return value == hi ? lo : std::clamp(value + step, lo, hi);
  if (step < 0) return value == lo ? hi : std::clamp(value + step, lo, hi);
  return value;
}

int StepTimeLimit(int value, int step) {
  // Example: 601 with a step of -100 gives 600, not 501.
  if (value == kUnlimitedTime && step < 0) return kUnlimitedTime - 1;
  return StepWrapping(value, step, kTimeLimitRange.lo, kTimeLimitRange.hi);
}

double StepGravity(double value, double step) {
  // Rounding to tenths keeps the result on tenths: 0.4 + 0.1 gives 5 and then 0.5. At the top
  // there is no wrap, so 0.8 + 0.1 stays 0.8.
  const double tenths = std::round((value + step) * 10.0);
  return std::clamp(tenths / 10.0, kMinGravity, kMaxGravity);
}

}  // namespace vh::editor
