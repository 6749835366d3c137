// Physics units of one stage: a frame is `n` logic sub-steps, velocities are
// pixels per sub-step and timers count sub-steps, so motion per frame does not
// depend on the hit-test level.
#pragma once

#include "stage/StageSettings.h"

namespace vh::objects {

struct Units {
  int n = 1;                     // sub-steps per frame; 0 when the stage runs none
  double nd = 1.0;               // divisor for per-frame values
  double n2 = 1.0;               // divisor for per-frame-squared values
  double speedLimit = 6.0;       // pixels per frame
  double stepSpeedLimit = 6.0;   // pixels per sub-step
  double gravity = 0.4;          // the stage's per-frame gravity
  double stepGravity = 0.4;      // per sub-step
  int n6 = 6;
  int n30 = 30;

  // A level outside 1..19 runs no sub-steps; its divisors stay at 1 so no
  // value becomes infinite or NaN.
  static Units FromSettings(const stage::StageSettings& settings);
};

}  // namespace vh::objects
