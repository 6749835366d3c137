// A flying body against the platforms: a deeper overlap across than along an
// axis is a contact on that axis. A body that blocks destroy is destroyed by
// any contact; one that blocks stop is set back, except from a platform that
// moves away from it, which is looked at again along the other axis.
#include "objects/PlatformContacts.h"

namespace vh::objects::platform {

namespace {

Targets ScanFlying(Character& c, const World& w, const PlatformSet& platforms) {
  const Box body = c.BodyBox();
  Targets t;
  for (const Enemy* p : platforms.All()) {
    const Box pb = p->BodyBox();
    if (!IsPlatformFor(*p, c, w) || !pb.Overlaps(body)) continue;
    if (DepthX(body, pb) > DepthY(body, pb)) TouchAxis(c, *p, true, t.up, t.down);
    else TouchAxis(c, *p, false, t.left, t.right);
  }
  return t;
}

// One side's set-back. `sign` is +1 for the left and upper sides, whose
// platform pushes towards +x or +y, and -1 for the others.
void SetBack(Character& c, World& w, const PlatformSet& platforms, const Target& side,
             bool horizontal, int sign, int32_t& contact) {
  if (!side.set) return;
  (horizontal ? c.inertiaVx : c.inertiaVy) = 0;
  const double platformV = horizontal ? side.by->vx : side.by->vy;
  const double bodyV = horizontal ? c.vx : c.vy;
  if (sign * platformV < 0 && sign * bodyV >= 0) {
    contact = 0;
    ResolveAxis(c, w, platforms, horizontal);
    return;
  }
  if (horizontal) {
    c.x = side.value;
    c.platformPushed = 1;
    c.SettleX(w);
  } else {
    c.y = side.value;
    c.SettleY(w);
  }
}

}  // namespace

PlatformResult ResolveFlying(Character& c, World& w, const PlatformSet& platforms) {
  const Targets t = ScanFlying(c, w, platforms);
  if (c.blockMode == BlockMode::kDestroyed) return t.Any() ? PlatformResult::kCrushed : PlatformResult::kNone;
  SetBack(c, w, platforms, t.left, true, 1, c.blockedLeft);
  SetBack(c, w, platforms, t.right, true, -1, c.blockedRight);
  SetBack(c, w, platforms, t.up, false, 1, c.blockedUp);
  SetBack(c, w, platforms, t.down, false, -1, c.blockedDown);
  return PlatformResult::kNone;
}

}  // namespace vh::objects::platform
