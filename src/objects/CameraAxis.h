// One axis of the camera: the view origin with its limits, and whether the
// axis follows the player, scrolls on its own or stays fixed.
#pragma once

#include <cstdint>

#include "stage/StageSettings.h"

namespace vh::objects {

// The runtime map has this many empty rows above the stage and as many below.
inline constexpr int32_t kMarginRows = 10;
inline constexpr int32_t kMarginPixels = kMarginRows * stage::kChipPixels;

struct CameraAxis {
  double pos = 0.0;
  int32_t clamped = 0;
  int32_t axis = 0;         // 0 horizontal, 1 vertical
  int32_t view = stage::kScreenWidthPixels;
  int32_t minimum = 0;
  int32_t maximum = 0;      // largest pos + view
  int32_t nearEdge = 0;     // first stage pixel
  int32_t farEdge = 0;      // end of the stage area
  int32_t marginCells = 0;
  int32_t mapPixels = 0;
  int32_t mapCells = 0;
  int32_t mapShift = 0;
  double speed = 0.0;       // auto-scroll, pixels per sub-step; 0 = follow the player
  int32_t fixed = 0;

  bool Follows() const { return speed == 0.0 && fixed == 0; }
  bool ScrollsOrFixed() const { return speed != 0.0 || fixed != 0; }
  // Strictly between its limits.
  bool Inside() const { return pos > minimum && pos + view < maximum; }

  // Keeps pos within [minimum, maximum - view]; minimum wins.
  void Clamp();
  // One auto-scroll sub-step.
  void Scroll();
  // Centres a body of `size` pixels at `bodyPos`, within the limits.
  void Follow(double bodyPos, int32_t size);
  // An item's auto-scroll setting: 121 fixes the axis, v scrolls at v/10 per frame.
  void SetAutoScroll(int setting, double subSteps);
};

}  // namespace vh::objects
