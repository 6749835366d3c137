#include "objects/Platforms.h"

#include "objects/PlatformContacts.h"

namespace vh::objects {

namespace platform {

namespace {

constexpr int kSetBackSteps = 15;
constexpr double kSetBackStep = 0.1;

bool InsideSomePlatform(const Character& c, const World& w, const PlatformSet& platforms,
                        double px, double py) {
  const Box point{px, py, px, py};
  for (const Enemy* p : platforms.All())
    if (IsPlatformFor(*p, c, w) && p->BodyBox().Overlaps(point)) return true;
  return false;
}

// Every corner of `box` (the lower ones a pixel above its bottom) lies in a
// platform.
bool Buried(const Character& c, const World& w, const PlatformSet& platforms, const Box& box) {
  if (!platforms.Near(box)) return false;
  for (const double px : {box.left, box.right})
    for (const double py : {box.top, box.bottom - 1})
      if (!InsideSomePlatform(c, w, platforms, px, py)) return false;
  return true;
}

// A contact may have set the body into a block: it moves back towards that
// side by tenths of a pixel, at most a pixel and a half.
void SetBackFromBlocks(Character& c, World& w) {
  const auto back = [&c, &w](int32_t contact, double& pos, double step, bool horizontal) {
    if (!contact) return;
    for (int i = 0; i < kSetBackSteps && CornerSolid(c, w, c.BodyBox()); ++i) {
      pos += step;
      if (horizontal) c.SettleX(w);
      else c.SettleY(w);
    }
  };
  back(c.blockedLeft, c.x, -kSetBackStep, true);
  back(c.blockedRight, c.x, kSetBackStep, true);
  back(c.blockedUp, c.y, -kSetBackStep, false);
  back(c.blockedDown, c.y, kSetBackStep, false);
}

// A rider still on its platform keeps riding; one that left it falls, and a
// walker of the ledge-turning kind is told to turn.
void KeepRiding(Character& c, const World& w, const PlatformSet& platforms) {
  if (c.knockVy >= 0 && StandsOnPlatform(c, w, platforms, true)) {
    if (const Enemy* p = platforms.Find(c.ridingId)) StoreCarry(c, *p);
    c.fallCount = 0;
    c.knocked = 0;
    return;
  }
  c.riding = 0;
  if (c.knockVy == 0) c.vy = 0;
  constexpr int kWalkTurningAtLedges = 1;
  if (c.def.moveType == kWalkTurningAtLedges &&
      (c.knockVy < 0 || !StandsOnPlatform(c, w, platforms, false)))
    c.platformPushed = 1;
}

}  // namespace

PlatformResult FinalChecks(Character& c, World& w, const PlatformSet& platforms, const Box& entry,
                           bool wasRiding, bool landed) {
  if ((c.blockedLeft && c.blockedRight) || (c.blockedUp && c.blockedDown) ||
      Buried(c, w, platforms, c.BodyBox()) || Buried(c, w, platforms, entry))
    return PlatformResult::kCrushed;
  SetBackFromBlocks(c, w);
  if (wasRiding && !landed) KeepRiding(c, w, platforms);
  return PlatformResult::kNone;
}

}  // namespace platform

// A body that neither rides nor touches a platform is left alone: its block
// contacts are the squash rule's to judge, which puts a crushed player back
// where the sub-step began.
PlatformResult PlatformCollision(Character& c, World& w, const PlatformSet& platforms) {
  if (c.PassesBlocks()) return PlatformResult::kNone;
  const Box entry = c.BodyBox();
  const bool wasRiding = c.riding != 0;
  if (!wasRiding && !OverlapsPlatform(c, w, platforms, entry, c.id)) return PlatformResult::kNone;
  if (c.flying) {
    const PlatformResult result = platform::ResolveFlying(c, w, platforms);
    if (result != PlatformResult::kNone) return result;
    return platform::FinalChecks(c, w, platforms, entry, wasRiding, false);
  }
  const bool landed = platform::ResolveWalking(c, w, platforms, entry);
  return platform::FinalChecks(c, w, platforms, entry, wasRiding, landed);
}

}  // namespace vh::objects
