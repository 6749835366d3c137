// Steering a body toward (or away from) a target.
#pragma once

#include "objects/GameObject.h"
#include "objects/World.h"

namespace vh::objects {

// Walks toward the target's side: vx := ±speed, facing by the side.
void AimHorizontally(GameObject& self, const GameObject& target, double speed);

struct AimOptions {
  bool withScroll = false;    // add the camera's auto-scroll speeds
  bool screenCentres = false; // aim between sprite centres, not body centres
};

// Velocity of length `speed` toward the target; a negative speed flees
// diagonally. Facing follows vx.
void AimAt(GameObject& self, const GameObject& target, double speed, const World& world,
           AimOptions options);

}  // namespace vh::objects
