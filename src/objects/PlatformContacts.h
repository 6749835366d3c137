// What the platform collision works with while it scans the platforms: the
// set-back target of each side, the geometry of depths, edge lines and
// corners, and the steps shared by the flying and the walking bodies.
#pragma once

#include "objects/Character.h"
#include "objects/PlatformSet.h"
#include "objects/Platforms.h"
#include "objects/World.h"

namespace vh::objects::platform {

// Where one side sets the body back to, and the platform that set it.
struct Target {
  bool set = false;
  double value = 0;
  const Enemy* by = nullptr;

  void TakeLargest(double v, const Enemy& p) {
    if (!set || v > value) *this = {true, v, &p};
  }
  void TakeSmallest(double v, const Enemy& p) {
    if (!set || v < value) *this = {true, v, &p};
  }
};

struct Targets {
  Target left, right, up, down;
  bool Any() const { return left.set || right.set || up.set || down.set; }
};

// Depth of `a` into `b` along one axis, 0 when the boxes do not overlap.
double DepthX(const Box& a, const Box& b);
double DepthY(const Box& a, const Box& b);

// The edge lines of a box, without its corners.
Box TopLine(const Box& b);
Box BottomLine(const Box& b);
Box LeftLine(const Box& b);
Box RightLine(const Box& b);

// One platform against the edge lines of the body on one axis: touching the
// top (left) line sets the up (left) contact and offers the platform's far
// edge as the low target; the bottom (right) line likewise the high target.
void TouchAxis(Character& c, const Enemy& p, bool vertical, Target& low, Target& high);

Box PreviousBox(const Character& c);
// The body's box with its top at `y`.
Box BoxAtY(const Character& c, double y);

// One of the four map cells under the corners of `box` holds a block solid
// for the body's faction.
bool CornerSolid(const Character& c, const World& w, const Box& box);

// The side contacts of the walking body: pushed unless it is the ridden
// platform that touches it.
void ApplySideTargets(Character& c, World& w, const Targets& t);

// Resolution of a flying body that blocks stop; crushed when blocks destroy
// it and a platform touched it.
PlatformResult ResolveFlying(Character& c, World& w, const PlatformSet& platforms);
// Resolution of a walking body; true when it landed on a platform.
bool ResolveWalking(Character& c, World& w, const PlatformSet& platforms, const Box& entry);

// Crush, set-back against blocks and the riding upkeep.
PlatformResult FinalChecks(Character& c, World& w, const PlatformSet& platforms, const Box& entry,
                           bool wasRiding, bool landed);

}  // namespace vh::objects::platform
