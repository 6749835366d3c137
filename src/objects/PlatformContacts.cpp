/*
 * Shared parts of the platform collision: box geometry (depths, edge lines without corners, the
 * previous box), a test of one platform against the body's edge lines that sets contact flags and
 * set-back targets, and ResolveAxis, which scans every platform that counts for the body and moves
 * the body to each target on one axis. Low-side targets keep the largest value and high-side
 * targets the smallest, so the body clears every platform touching that side.
 */
#include "objects/PlatformContacts.h"

namespace vh::objects {

namespace platform {

double DepthX(const Box& a, const Box& b) {
  if (!a.Overlaps(b)) return 0;
  // `a` entered `b` from the left; both edge pixels count, so a.right 10 and b.left 8 give 3.
  if (a.right >= b.left && b.left > a.left) return a.right - b.left + 1;
  return b.right - a.left + 1;
}

double DepthY(const Box& a, const Box& b) {
  if (!a.Overlaps(b)) return 0;
  if (a.bottom >= b.top && b.top > a.top) return a.bottom - b.top + 1;
  return b.bottom - a.top + 1;
}

// The lines stop one pixel short of each corner, so a platform touching only a corner is not taken
// as a contact on both axes.
Box TopLine(const Box& b) { return {b.left + 1, b.top, b.right - 1, b.top}; }
Box BottomLine(const Box& b) { return {b.left + 1, b.bottom, b.right - 1, b.bottom}; }
Box LeftLine(const Box& b) { return {b.left, b.top + 1, b.left, b.bottom - 1}; }
Box RightLine(const Box& b) { return {b.right, b.top + 1, b.right, b.bottom - 1}; }

Box PreviousBox(const Character& c) { return {c.prevX, c.prevY, c.prevRight, c.prevBottom}; }

Box BoxAtY(const Character& c, double y) { return {c.x, y, c.right, y + c.height - 1}; }

bool CornerSolid(const Character& c, const World& w, const Box& box) {
  for (const double px : {box.left, box.right})
    for (const double py : {box.top, box.bottom})
      if (w.BlockClassAt(w.blocks.IndexAt(px, py), c.faction) == kSolid) return true;
  return false;
}

void ApplySideTargets(Character& c, World& w, const Targets& t) {
  const auto push = [&c, &w](const Target& side) {
    if (!side.set) return;
    c.inertiaVx = 0;
    // No pushed mark when the touching platform is the one the body rides.
    if (!c.riding || side.by->id != c.ridingId) c.platformPushed = 1;
    c.x = side.value;
    c.SettleX(w);
  };
  push(t.left);
  push(t.right);
}

void TouchAxis(Character& c, const Enemy& p, bool vertical, Target& low, Target& high) {
  const Box body = c.BodyBox(), pb = p.BodyBox();
  if (pb.Overlaps(vertical ? TopLine(body) : LeftLine(body))) {
    (vertical ? c.blockedUp : c.blockedLeft) = 1;
    // The low target is just past the platform's far edge: pb.bottom 99 gives a top of 100.
    low.TakeLargest((vertical ? pb.bottom : pb.right) + 1, p);
  }
  if (pb.Overlaps(vertical ? BottomLine(body) : RightLine(body))) {
    (vertical ? c.blockedDown : c.blockedRight) = 1;
    // y = pb.top - height puts the body's inclusive bottom one pixel above the platform's top.
    high.TakeSmallest(vertical ? pb.top - c.height : pb.left - c.width, p);
  }
}

}  // namespace platform

using platform::Target;

namespace {

// The platforms touching the low and the high edge line of the body on one
// axis (top and bottom, or left and right), with the set-back targets.
struct AxisTargets {
  Target low, high;
};

AxisTargets ScanAxis(Character& c, const World& w, const PlatformSet& platforms, bool vertical) {
  const Box body = c.BodyBox();
  AxisTargets t;
  for (const Enemy* p : platforms.All())
    if (IsPlatformFor(*p, c, w) && p->BodyBox().Overlaps(body))
      platform::TouchAxis(c, *p, vertical, t.low, t.high);
  return t;
}

}  // namespace

void ResolveAxis(Character& c, World& w, const PlatformSet& platforms, bool vertical) {
  const AxisTargets t = ScanAxis(c, w, platforms, vertical);
  // Low is applied before high, so when both are set the high target gives the final position.
  for (const Target* side : {&t.low, &t.high}) {
    if (!side->set) continue;
    if (vertical) {
      c.y = side->value;
      c.SettleY(w);
    } else {
      if (!c.riding || side->by->id != c.ridingId) c.platformPushed = 1;
      c.x = side->value;
      c.SettleX(w);
    }
  }
}

}  // namespace vh::objects
