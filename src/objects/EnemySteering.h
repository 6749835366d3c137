// An enemy's motion set-up and the wall and ledge turns of its movement.
#pragma once

#include "objects/Enemy.h"
#include "objects/PlatformSet.h"
#include "objects/World.h"

namespace vh::objects {

// The motion lengths and starting phase of the movement type, once after
// creation (the speeds and territory are set by then).
void SetUpMotion(Enemy& e, World& world);

// vx := facing sign × speed; turns at a wall ahead and, for a walking enemy
// with `ledgeCheck`, away from a drop. A walking enemy that a platform pushed
// turns back instead, carried by the platform it rides.
void WalkAndTurn(Enemy& e, const World& world, const PlatformSet& platforms, double speed,
                 bool ledgeCheck);

// Whether a block solid for the enemy lies where one vertical step of `vy`
// (plus a pixel) takes its leading edge.
bool SolidAheadVertically(const Enemy& e, const World& world, double vy);

}  // namespace vh::objects
