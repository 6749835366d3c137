/*
 * Moves an object along each axis and clamps its position against the camera's limits and the map.
 * It also derives the far edges, tile cells and screen rectangle from that position. The Move
 * methods limit the velocity, add it and then clamp. The Clamp methods run AxisClamp in one of
 * three modes and refresh right or bottom and the cell indices, so those fields are current after
 * any move or clamp. The returned code tells the caller which boundary was reached; the two axes
 * differ only in their codes.
 */
#include "objects/GameObject.h"

#include <algorithm>

#include "objects/Trunc.h"
#include "objects/World.h"
#include "stage/StageSettings.h"

namespace vh::objects {

namespace {

// The clamps of one axis; `pos`/`size` are x/width or y/height. Codes for the
// low side and the high side differ between the axes.
struct AxisClamp {
  double& pos;
  int32_t size;
  const CameraAxis& camera;
  int lowCode, highCode;           // mode 1
  int mapLowCode, mapHighCode;     // mode 2, map edges
  int marginLowCode, marginHighCode;

  // The last pixel the object covers.
  double Far() const { return pos + size - 1; }

  int Run(int mode) {
    const double nearEdge = camera.nearEdge, farEdge = camera.farEdge;
    // Limits mode silently pushes the object back inside [minimum, maximum) and always returns 0.
    if (mode == kClampLimits) {
      if (pos < camera.minimum) pos = camera.minimum;
      else if (Far() >= camera.maximum) pos = camera.maximum - size;
      return 0;
    }
    // Stage mode pins the object at the near and far edges. Past minimum or maximum it only
    // reports, without moving.
    if (mode == kClampStage) {
      if (pos < nearEdge) pos = nearEdge;
      else if (Far() >= farEdge) pos = farEdge - size;
      else if (pos < camera.minimum) return lowCode;
      else if (Far() >= camera.maximum) return highCode;
      return 0;
    }
    // In map mode only the map edges move pos. Margins and limits are only reported, checked in
    // the order map, margin, limits.
    if (pos < 0) {
      pos = 0;
      return mapLowCode;
    }
    if (Far() >= camera.mapPixels) {
      // A size above mapPixels makes pos negative; example: map 640, size 700 gives -60. The next
      // clamp then sets 0 and returns mapLowCode.
      pos = camera.mapPixels - size;
      return mapHighCode;
    }
    if (pos < nearEdge) return marginLowCode;
    if (Far() >= farEdge) return marginHighCode;
    if (pos < camera.minimum) return lowCode;
    if (Far() >= camera.maximum) return highCode;
    return 0;
  }
};

}  // namespace

int GameObject::ClampX(const World& world, int mode) {
  // Y uses separate high-side codes, so a caller can tell dropping past the bottom from leaving
  // the top.
  AxisClamp c{x, width, world.cameraX, kOutsideLimits, kOutsideLimits,
              kAtMapEdge, kAtMapEdge, kInMargin, kInMargin};
  const int code = c.Run(mode);
  right = x + width - 1;
  // Cell indices come from the truncated edges; a shift by 5 divides by 32.
  cellLeft = Trunc(x) >> 5;
  cellRight = Trunc(right) >> 5;
  return code;
}

int GameObject::ClampY(const World& world, int mode) {
  AxisClamp c{y, height, world.cameraY, kOutsideLimits, kBelowLimits,
              kAtMapEdge, kAtMapBottom, kInMargin, kInLowerMargin};
  const int code = c.Run(mode);
  bottom = y + height - 1;
  cellTop = Trunc(y) >> 5;
  cellBottom = Trunc(bottom) >> 5;
  return code;
}

int GameObject::MoveHorizontal(const World& world, int mode) {
  const double limit = world.units.stepSpeedLimit;
  // The stored vx is the clamped one, not only the step.
  vx = std::clamp(vx, -limit, limit);
  x += vx;
  return ClampX(world, mode);
}

int GameObject::MoveVertical(const World& world, int mode) {
  const double limit = world.units.stepSpeedLimit;
  vy = std::clamp(vy, -limit, limit);
  y += vy;
  return ClampY(world, mode);
}

ScreenPos GameObject::ScreenPosIn(const World& world) const {
  // The camera is truncated before subtracting, so its sub-pixel part never shifts the sprite.
  return {Trunc(x - drawOffsetX - Trunc(world.cameraX.pos)),
          Trunc(y - drawOffsetY - Trunc(world.cameraY.pos))};
}

void GameObject::ComputeScreenRect(const World& world) {
  const ScreenPos at = ScreenPosIn(world);
  screenLeft = at.left;
  screenRight = screenLeft + drawWidth - 1;
  screenTop = at.top;
  screenBottom = screenTop + drawHeight - 1;
}

bool GameObject::InView(const World& world) const {
  const double cx = world.cameraX.pos, cy = world.cameraY.pos;
  // An inclusive far edge is tested against an exclusive screen end, so a one-pixel overlap counts
  // as visible.
  return right >= cx && cx + stage::kScreenWidthPixels > x && bottom >= cy && cy + stage::kScreenHeightPixels > y;
}

}  // namespace vh::objects
