// The base of every runtime object: its body box, sprite placement, velocities
// and the per-axis clamps against the camera limits and the map.
#pragma once

#include <cstdint>

#include "objects/Animation.h"

namespace vh::objects {

struct World;

// Border codes of ClampX (0..3) and ClampY (0..6).
enum Border : int {
  kInsideLimits = 0,
  kOutsideLimits = 1,      // y: above the scroll minimum
  kInMargin = 2,           // y: in the upper margin
  kAtMapEdge = 3,          // y: stopped at y < 0
  kBelowLimits = 4,
  kInLowerMargin = 5,
  kAtMapBottom = 6,
};

// The side an object belongs to for the blocks and shots: the player's side
// (the player and items) or the enemies'.
enum class Party : int32_t { kNone = 0, kPlayer = 1, kEnemy = 2 };

// What blocks do to a flying body: it passes through, is stopped, or is destroyed.
enum class BlockMode : int8_t { kPasses = 0, kStopped = 1, kDestroyed = 2 };

// Clamp modes: 0 scroll limits, 1 stage area, 2 whole map.
enum ClampMode : int { kClampLimits = 0, kClampStage = 1, kClampMap = 2 };

struct IntRect {
  int32_t dx = 0, dy = 0, width = 0, height = 0;
  friend bool operator==(const IntRect&, const IntRect&) = default;
};

// The top-left corner of a sprite on the 640 x 480 screen.
struct ScreenPos {
  int32_t left = 0, top = 0;
  friend bool operator==(const ScreenPos&, const ScreenPos&) = default;
};

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool Overlaps(const Box& o) const {
    return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
  }
};

class GameObject {
 public:
  virtual ~GameObject() = default;

  Party party = Party::kNone;
  int32_t faction = 0;
  int32_t id = 0;
  int32_t cellLeft = 0, cellTop = 0, cellRight = 0, cellBottom = 0;
  int32_t graphic = 0;
  Animation anim;
  int32_t screenLeft = 0, screenTop = 0, screenRight = 0, screenBottom = 0;
  int32_t drawOffsetX = 0, drawOffsetY = 0, drawWidth = 0, drawHeight = 0;
  int32_t baseDrawOffsetX = 0, baseDrawOffsetY = 0, baseDrawWidth = 0, baseDrawHeight = 0;
  double vx = 0, vy = 0;
  double inertiaVx = 0, inertiaVy = 0;
  double friction = 0;
  double maxSpeed = 0;
  int32_t width = 0, height = 0;
  int32_t baseWidth = 0, baseHeight = 0;
  int32_t facing = 1;
  int32_t flying = 0;
  BlockMode blockMode = BlockMode::kStopped;
  int32_t phase = 0;
  // Last, next to what subclasses read every sub-step, so that the frame's
  // pass over a long character list touches few cache lines per object.
  int32_t active = 0;
  double x = 0, y = 0, right = 0, bottom = 0;

  int FacingSign() const { return facing == 1 ? 1 : -1; }
  bool PassesBlocks() const { return flying != 0 && blockMode == BlockMode::kPasses; }

  int ClampX(const World& world, int mode);
  int ClampY(const World& world, int mode);
  // Adds the step velocity (limited to the step speed limit) and clamps.
  int MoveHorizontal(const World& world, int mode);
  int MoveVertical(const World& world, int mode);

  void ComputeScreenRect(const World& world);
  // Where ComputeScreenRect would put the sprite now, without storing it.
  ScreenPos ScreenPosIn(const World& world) const;
  bool InView(const World& world) const;
  Box BodyBox() const { return {x, y, right, bottom}; }

 protected:
  GameObject() = default;
  GameObject(const GameObject&) = default;
  GameObject& operator=(const GameObject&) = default;
};

}  // namespace vh::objects
