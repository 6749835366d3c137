// A walking body against the platforms. A platform in the upper half of the
// body is a landing when the body fell onto it fast enough from above, a head
// contact when the body came from below, else a side contact; a platform only
// in the lower part is a side contact when it is deeper across than along,
// else a landing on the feet.
#include "objects/BlockCollision.h"
#include "objects/PlatformContacts.h"

namespace vh::objects::platform {

namespace {

struct WalkScan {
  Targets t;
  const Enemy* landing = nullptr;     // the platform of the down target
  const Enemy* firstUpper = nullptr;  // the first platform in the upper half
};

// The down target and the landing candidate, whose box the body keeps as its
// carrying values.
void LandingContact(Character& c, const Enemy& p, WalkScan& s) {
  if (p.vy < 0) c.blockedDown = 1;
  const double target = p.y - c.height;
  if (s.t.down.set && target >= s.t.down.value) return;
  s.t.down.TakeSmallest(target, p);
  s.landing = &p;
  c.ridingId = p.id;
  StoreCarry(c, p);
}

void HeadContact(Character& c, const Enemy& p, WalkScan& s) {
  if (p.vy > 0) c.blockedUp = 1;
  s.t.up.TakeLargest(p.bottom + 1, p);
  if (c.riding && c.vy < 0) c.blockedDown = 1;
}

bool RightContact(Character& c, const Enemy& p, const Box& edge, WalkScan& s) {
  if (!p.BodyBox().Overlaps(edge)) return false;
  c.blockedRight = 1;
  s.t.right.TakeSmallest(p.x - c.width - 0.5, p);
  return true;
}

bool LeftContact(Character& c, const Enemy& p, const Box& edge, WalkScan& s) {
  if (!p.BodyBox().Overlaps(edge)) return false;
  c.blockedLeft = 1;
  s.t.left.TakeLargest(p.right + 1.5, p);
  return true;
}

void UpperContact(Character& c, const World& w, const Enemy& p, WalkScan& s) {
  const Box pb = p.BodyBox();
  const Box upper{c.x, c.y, c.right, c.y + c.height / 2};
  const Box extent{c.prevX, c.y, c.prevRight, c.bottom};
  const Box pPrev{p.prevX, p.prevY, p.prevRight, p.prevBottom};
  const bool alongPath = extent.Overlaps(pPrev);
  const double n = w.units.nd;
  if (c.vy > 2 / n && alongPath && c.prevY < p.prevY) {
    LandingContact(c, p, s);
    return;
  }
  const bool headFirst = DepthX(upper, pb) - DepthY(upper, pb) > 0.4 / n && c.bottom > pb.bottom;
  const bool fromBelow = alongPath && c.prevY > p.prevY && !PreviousBox(c).Overlaps(pb);
  if (headFirst || fromBelow) {
    HeadContact(c, p, s);
    return;
  }
  const Box rightEdge{c.right, c.y, c.right, upper.bottom};
  const Box leftEdge{c.x, c.y, c.x, upper.bottom};
  if (c.vx >= 0) {
    if (!RightContact(c, p, rightEdge, s)) LeftContact(c, p, leftEdge, s);
  } else if (!LeftContact(c, p, leftEdge, s)) {
    RightContact(c, p, rightEdge, s);
  }
}

void LowerContact(Character& c, const Enemy& p, WalkScan& s) {
  const Box body = c.BodyBox(), pb = p.BodyBox();
  if (DepthX(body, pb) < DepthY(body, pb)) {
    RightContact(c, p, {c.right, c.y, c.right, c.bottom}, s);
    LeftContact(c, p, {c.x, c.y, c.x, c.bottom}, s);
    return;
  }
  const Box feet{c.x + 1, c.bottom - c.height / 3, c.right - 1, c.bottom};
  if (pb.Overlaps(feet)) LandingContact(c, p, s);
}

WalkScan ScanWalking(Character& c, const World& w, const PlatformSet& platforms) {
  WalkScan s;
  const Box body = c.BodyBox();
  const Box upper{c.x, c.y, c.right, c.y + c.height / 2};
  for (const Enemy* p : platforms.All()) {
    const Box pb = p->BodyBox();
    if (!IsPlatformFor(*p, c, w) || !pb.Overlaps(body)) continue;
    if (pb.Overlaps(upper)) {
      if (s.firstUpper == nullptr) s.firstUpper = p;
      UpperContact(c, w, *p, s);
    } else {
      LowerContact(c, *p, s);
    }
  }
  return s;
}

// Pressed from both sides: the body goes below the first platform in its
// upper half, and the side contacts are dropped.
void SetBelow(Character& c, World& w, const Enemy* p, bool markUp) {
  if (p != nullptr) {
    c.jumping = c.jumpLocked = c.ceilingHit = 1;
    c.vy = p->vy;
    c.inertiaVy = 0;
    c.y = p->bottom + 1;
    c.SettleY(w);
    if (markUp && p->vy > 0) c.blockedUp = 1;
  }
  c.blockedLeft = c.blockedRight = 0;
}

// A platform moving down may not take the body into a block.
bool LandOn(Character& c, World& w, const WalkScan& s) {
  const double target = s.t.down.value;
  if (s.landing->vy > 0 && CornerSolid(c, w, BoxAtY(c, target))) {
    c.riding = 0;
    return false;
  }
  c.inertiaVy = 0;
  c.riding = 1;
  c.y = target;
  c.SettleY(w);
  c.vy = 0;
  c.fallCount = 0;
  c.jumping = c.jumpLocked = c.airborne = c.knocked = 0;
  c.OnPlatformLanding();
  return true;
}

// A platform rising into the head pushes the body down only where it finds
// room; one moving down always does.
void PushDown(Character& c, World& w, const PlatformSet& platforms, const Target& up) {
  const Enemy& p = *up.by;
  if (p.vy < 0) {
    const Box trial = BoxAtY(c, up.value);
    if (CornerSolid(c, w, trial) || OverlapsPlatform(c, w, platforms, trial, p.id)) return;
  }
  c.jumping = c.jumpLocked = c.ceilingHit = 1;
  c.vy = p.vy;
  c.y = up.value;
  c.inertiaVy = 0;
  c.SettleY(w);
  RepushY(c, w);
}

}  // namespace

bool ResolveWalking(Character& c, World& w, const PlatformSet& platforms, const Box& entry) {
  const WalkScan s = ScanWalking(c, w, platforms);
  const Targets& t = s.t;
  const bool bothSides = t.left.set && t.right.set;
  bool landed = false;
  if (!t.up.set || t.down.set) {
    if (bothSides && !t.down.set) {
      SetBelow(c, w, s.firstUpper, false);
      return false;
    }
    if (t.down.set && !bothSides) landed = LandOn(c, w, s);
  } else {
    PushDown(c, w, platforms, t.up);
  }
  ApplySideTargets(c, w, t);
  if (bothSides && !t.down.set) {
    c.x = entry.left;
    c.SettleX(w);
    SetBelow(c, w, s.firstUpper, true);
  }
  return landed;
}

}  // namespace vh::objects::platform
