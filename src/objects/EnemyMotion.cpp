// Enemy per-axis steps: clamped to the whole map; the border codes tell the
// frame to remove the enemy at the map edge or defeat it below the stage.
#include "objects/Enemy.h"
#include "objects/Physics.h"
#include "objects/World.h"

namespace vh::objects {

int Enemy::SettleX(World& world) {
  const int code = ClampX(world, kClampMap);
  UpdateBoxes();
  return code;
}

int Enemy::SettleY(World& world) {
  const int code = ClampY(world, kClampMap);
  UpdateBoxes();
  return code;
}

MoveResult Enemy::MoveX(World& world) {
  if (knockVx != 0) {
    vx = knockVx;
  } else if (inertiaVx != 0) {
    ApplyFriction(inertiaVx, friction);
    vx += inertiaVx;
  }
  const int r = MoveHorizontal(world, kClampMap);
  // The move clamped the body to the map already; a second clamp changes it
  // only when it is wider than the map.
  if (width > world.cameraX.mapPixels) ClampX(world, kClampMap);
  // No box update: MoveY always follows in the same update and places the
  // boxes, and nothing reads them in between.
  return r == kAtMapEdge ? MoveResult::kLeftMap : MoveResult::kMoved;
}

MoveResult Enemy::MoveY(World& world) {
  const bool stands =
      riding || (standingOn != kNoCell && world.BlockClassAt(standingOn, faction) != kPassable);
  ApplyVerticalCarry(*this, stands);
  const int r = MoveVertical(world, kClampMap);
  if (height > world.cameraY.mapPixels) ClampY(world, kClampMap);
  UpdateBoxes();
  if (flying && (r == kAtMapEdge || r == kAtMapBottom)) return MoveResult::kFlewOut;
  if (!flying && (r == kInLowerMargin || r == kAtMapBottom)) return MoveResult::kFellOut;
  return MoveResult::kMoved;
}

// A platform enemy that is scaled touches and is hit with its whole body.
void Enemy::ScaleRects(int scale) {
  if (IsBlock()) {
    contactRect = hitRect = IntRect{0, 0, width, height};
    return;
  }
  Character::ScaleRects(scale);
}

}  // namespace vh::objects
