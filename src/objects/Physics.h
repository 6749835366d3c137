// Inertia, friction, gravity, jump speeds and knock-back, in sub-step units.
#pragma once

#include "objects/Character.h"
#include "objects/Units.h"

namespace vh::objects {

enum Direction : int { kDirLeft = 0, kDirRight = 1, kDirUp = 2, kDirDown = 3 };

// One control input by the character's inertia type.
void Accelerate(Character& c, const Units& units, int direction, double amount);
// Moves `v` toward 0 by `friction`, never past it.
void ApplyFriction(double& v, double friction);
void ApplyGravity(Character& c, const Units& units);
// Initial speed of a jump of `power` (about 16 pixels per unit of power).
double JumpVelocity(const Units& units, int power, bool player);
// Sub-steps a jump key may be held: n plus the sub-steps to the apex.
int HoldLimit(const Units& units, double velocity);
// Knock-back of `strength` in direction (dx, dy).
void ImpactStart(Character& c, const Units& units, int strength, double dx, double dy);
void DecayImpact(Character& c, const Units& units);
// The vertical knock-back and flying inertia before a vertical move; `stands`:
// on a block solid for the character, or riding.
void ApplyVerticalCarry(Character& c, bool stands);

}  // namespace vh::objects
