// The runtime form of an action definition: the definition with its timers.
#pragma once

#include <cstdint>

#include "objects/TerritoryKind.h"
#include "stage/Definitions.h"

namespace vh::objects {

inline constexpr int32_t kNoCountdown = -9999;
inline constexpr int kAutomaticList = 4;
inline constexpr int kPlayerListCount = 5;

struct ActionSlot {
  stage::ActionDef def{};     // useKey normalised: 5..8 become 1..4
  int32_t list = 0;           // 0..3 keys A..D, 4 automatic
  int32_t ready = 0;
  int32_t interval = 0;
  int32_t countdown = 0;
  int32_t duration = 0;
  int32_t period = 0;
  int32_t remaining = 0;
  int32_t extraDelay = 0;
  int32_t territoryMet = 0;
  int32_t territoryLatched = 0;
  int32_t territoryRange = 0;
  TerritoryKind territoryKind = TerritoryKind::kAlways;
  double speed = 0;
  double maxSpeed = 0;
  double warpDistance = 0;
  int32_t started = 0;
  int32_t waitRelease = 0;
};

}  // namespace vh::objects
