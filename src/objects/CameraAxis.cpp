/*
 * Moves one camera axis within [minimum, maximum - view]: Scroll adds the auto-scroll speed and
 * clamps, Follow centres a body within the limits, and SetAutoScroll picks the speed or fixes the
 * axis.
 */
#include "objects/CameraAxis.h"

#include "stage/StageSettings.h"

namespace vh::objects {

void CameraAxis::Clamp() {
  if (pos < minimum) {
    pos = minimum;
    clamped = 1;
  } else if (pos + view >= maximum) {
    pos = maximum - view;
    if (pos < minimum) pos = minimum;
    clamped = 1;
  } else {
    clamped = 0;
  }
}

void CameraAxis::Scroll() {
  pos += speed;
  Clamp();
}

void CameraAxis::Follow(double bodyPos, int32_t size) {
  pos = bodyPos - (view / 2 - size / 2);
  if (minimum > pos) pos = minimum;
  else if (maximum <= pos + view) pos = maximum - view;
}

void CameraAxis::SetAutoScroll(int setting, double subSteps) {
  if (setting == stage::kFixedScroll) {
    speed = 0.0;
    fixed = 1;
  } else {
    // Setting 20 with 4 sub-steps gives 0.5 pixels per sub-step.
    speed = setting * 0.1 / subSteps;
    fixed = 0;
  }
}

}  // namespace vh::objects
