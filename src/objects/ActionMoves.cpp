/*
 * Applies move, accelerated move, warp and transparency uses to any Character. Directions 0..5
 * count from the character, with its facing turning front and back into left or right, and 6..11
 * count from a target. A warp places and settles the body, then undoes the move when the body is
 * outside the map or the host finds it blocked.
 */
#include "objects/ActionMoves.h"

#include <algorithm>

#include "objects/ActionSlots.h"
#include "objects/BlockCollision.h"

namespace vh::objects {

namespace {

// 0..5 are relative to the moving character and 6..11 to a target; 6..9 minus kTargetFront give
// back 0..3.
enum Direction : int {
  kFront = 0,
  kBack = 1,
  kLeft = 2,
  kRight = 3,
  kUp = 4,
  kDown = 5,
  kTargetFront = 6,
  kTargetBack = 7,
  kTargetLeft = 8,
  kTargetRight = 9,
  kAbove = 10,
  kBelow = 11,
};

// Front and back turn into left or right by the facing; -1 for up, down and
// unknown directions.
int SideOf(int direction, int facing) {
  switch (direction) {
    case kFront: return facing == 1 ? kRight : kLeft;
    case kBack: return facing == 1 ? kLeft : kRight;
    case kLeft:
    case kRight: return direction;
    default: return -1;
  }
}

// Only a walking character's up or down use ends; a flying one moves vertically.
bool EndsAtOnce(const Character& c, const ActionSlot& s) {
  const int d = s.def.direction;
  return !c.flying && (d == kUp || d == kDown);
}

// Where a body beside or above the target stands: level with the target's
// centre when flying, else with its feet.
double LevelWith(const Character& c, const Character& target) {
  // Centres line up: with target y 100 and height 32 and a body 16 high, y is 100 + 16 - 8 = 108.
  if (c.flying) return target.y + (target.height >> 1) - (c.height >> 1);
  // Otherwise the body's top sits height - 1 above target.bottom, e.g. bottom 131 and height 16
  // give 116.
  return target.bottom - (c.height - 1);
}

double CentredOn(const Character& c, const Character& target) {
  return target.x + (target.width >> 1) - (c.width >> 1);
}

// Puts `c` at its warp destination; false for an unknown direction.
bool MoveToWarpPlace(Character& c, int direction, const Character& target, double d,
                     World& world) {
  const int side = SideOf(direction, c.facing);
  // Relative moves shift and settle only the moved axis; the other axis is left as it is.
  if (side == kLeft || side == kRight) {
    c.x += side == kRight ? d : -d;
    c.SettleX(world);
    return true;
  }
  if (direction == kUp || direction == kDown) {
    c.y += direction == kDown ? d : -d;
    c.SettleY(world);
    return true;
  }
  if (direction >= kTargetFront && direction <= kTargetRight) {
    // Front and back follow the target's facing: kTargetFront with the target facing 1 puts the
    // body d to the right of the target's centre.
    const int targetSide = SideOf(direction - kTargetFront, target.facing);
    c.x = CentredOn(c, target) + (targetSide == kRight ? d : -d);
    c.y = LevelWith(c, target);
  } else if (direction == kAbove || direction == kBelow) {
    c.x = CentredOn(c, target);
    c.y = LevelWith(c, target) + (direction == kBelow ? d : -d);
  } else {
    return false;
  }
  c.SettleX(world);
  c.SettleY(world);
  return true;
}

}  // namespace

void ApplyMove(Character& c, const ActionSlot& s) {
  if (s.speed == 0) {
    c.vx = c.vy = c.inertiaVx = c.inertiaVy = 0;
    return;
  }
  const int side = SideOf(s.def.direction, c.facing);
  // Adds to the velocity already held rather than setting it.
  if (side == kLeft) c.vx -= s.speed;
  else if (side == kRight) c.vx += s.speed;
  else if (s.def.direction == kUp) c.vy -= s.speed;
  else if (s.def.direction == kDown) c.vy += s.speed;
}

void ApplyAcceleratedMove(Character& c, const ActionSlot& s) {
  if (s.speed == 0) c.inertiaVx = c.inertiaVy = 0;
  const double top = s.maxSpeed;
  // Velocity already beyond the limit is left alone, not pulled back: top 3, speed 1 and v 2.5
  // give 3, while v 3.5 stays 3.5.
  const auto less = [&](double& v) {
    if (v > -top) v = std::max(v - s.speed, -top);
  };
  const auto more = [&](double& v) {
    if (v < top) v = std::min(v + s.speed, top);
  };
  const int side = SideOf(s.def.direction, c.facing);
  if (side == kLeft) less(c.inertiaVx);
  else if (side == kRight) more(c.inertiaVx);
  else if (s.def.direction == kUp) less(c.inertiaVy);
  else if (s.def.direction == kDown) more(c.inertiaVy);
}

bool Warp(Character& c, const ActionSlot& s, const Character& target, World& world,
          const ActionHost& host) {
  const double x = c.x, y = c.y;
  if (MoveToWarpPlace(c, s.def.direction, target, s.warpDistance, world) &&
      InsideMap(c, world, true) && !host.SpawnBlocked(c))
    return true;
  c.x = x;
  c.y = y;
  c.SettleY(world);
  c.SettleX(world);
  return false;
}

void RunMoveUse(Character& c, ActionSlot& s) {
  if (EndsAtOnce(c, s)) {
    s.remaining = 0;
    return;
  }
  if (s.remaining < 1) return;
  ApplyMove(c, s);
  s.remaining -= 1;
}

void RunAcceleratedMoveUse(Character& c, ActionSlot& s) {
  if (EndsAtOnce(c, s)) {
    s.remaining = 0;
    return;
  }
  if (s.remaining < 1) return;
  ApplyAcceleratedMove(c, s);
  s.remaining -= 1;
}

void RunTransparencyUse(Character& c, ActionSlot& s, World& world) {
  if (s.remaining < 1) return;
  // The vanish sound plays only on the first sub-step, when nothing of the use has been spent yet.
  if (s.remaining == s.duration) world.PlaySound(base::SoundId::kVanish);
  c.transparentNow = 1;
  s.remaining -= 1;
}

}  // namespace vh::objects
