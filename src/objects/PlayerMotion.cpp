// The player's per-axis steps: the camera follows it, walking bodies stay in
// the stage area and flying ones within the scroll limits.
#include "objects/Physics.h"
#include "objects/Player.h"
#include "objects/Trunc.h"
#include "objects/World.h"
#include "stage/StageSettings.h"

namespace vh::objects {

ScreenPos Player::PlayerScreenPosIn(const World& world) const {
  ScreenPos at = ScreenPosIn(world);
  const CameraAxis& cam = world.cameraX;
  // While the X camera follows and is inside its range, the player is drawn centred: a 32-wide
  // sprite starts 16 pixels left of the screen centre.
  if (cam.Follows() && cam.Inside()) at.left = stage::kScreenWidthPixels / 2 - (drawWidth >> 1);
  return at;
}

void Player::ComputePlayerScreenRect(const World& world) {
  const ScreenPos at = PlayerScreenPosIn(world);
  screenLeft = at.left;
  // Right and bottom are inclusive: a 32-wide sprite at left 100 spans 100..131.
  screenRight = screenLeft + drawWidth - 1;
  screenTop = at.top;
  screenBottom = screenTop + drawHeight - 1;
}

bool Player::Stands(const World& world) const {
  if (riding) return true;
  // Standing needs a known cell under the feet whose class for the player's faction is not
  // passable.
  return standingOn != kNoCell && world.BlockClassAt(standingOn, faction) != kPassable;
}

int Player::SettleX(World& world) {
  // The camera follows the unclamped position. A flying player is then clamped to the scroll
  // limits and a walking one to the stage area, and the boxes are rebuilt from the result.
  if (world.cameraX.Follows()) world.cameraX.Follow(x, width);
  const int code = ClampX(world, flying ? kClampLimits : kClampStage);
  UpdateBoxes();
  return code;
}

int Player::SettleY(World& world) {
  if (world.cameraY.Follows()) world.cameraY.Follow(y, height);
  const int code = ClampY(world, flying ? kClampLimits : kClampStage);
  UpdateBoxes();
  return code;
}

MoveResult Player::MoveX(World& world) {
  // Knockback replaces vx outright; otherwise the inertia, after friction, is added to vx.
  if (knockVx != 0) {
    vx = knockVx;
  } else if (inertiaVx != 0) {
    ApplyFriction(inertiaVx, friction);
    const int kind = blockEffect.left > 0 ? blockEffect.kind : 0;
    if (kind == 3 || kind == 4) {
      // Kinds 3 and 4 change the inertia each sub-step by (value - 1) times the per-sub-step walk
      // speed over 60. With value 1.5, walk speed 3 and nd 1, g is 0.025. Kind 3 grows the
      // magnitude; kind 4 shrinks it toward zero without crossing it.
      const double g = (blockEffect.value - 1) * (walkSpeed / world.units.nd) / 60;
      if (kind == 3) inertiaVx += inertiaVx > 0 ? g : (inertiaVx < 0 ? -g : 0);
      else if (inertiaVx > 0) inertiaVx = inertiaVx - g < 0 ? 0 : inertiaVx - g;
      else if (inertiaVx < 0) inertiaVx = inertiaVx + g > 0 ? 0 : inertiaVx + g;
    }
    vx += inertiaVx;
  }
  const double limit = world.units.stepSpeedLimit;
  vx = vx < -limit ? -limit : (vx > limit ? limit : vx);
  x += vx;
  SettleX(world);
  return MoveResult::kMoved;
}

MoveResult Player::MoveY(World& world) {
  ApplyVerticalCarry(*this, Stands(world));
  // Vertically a walker is clamped to the map, so reaching the lower margin or the map bottom
  // reports a fall-out; a flyer never does.
  const int r = MoveVertical(world, flying ? kClampLimits : kClampMap);
  SettleY(world);
  if (!flying && (r == kInLowerMargin || r == kAtMapBottom)) return MoveResult::kFellOut;
  return MoveResult::kMoved;
}

}  // namespace vh::objects
