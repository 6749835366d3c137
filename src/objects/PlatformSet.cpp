/*
 * Keeps pointers to the block characters. Refresh must run after they move, because Near tests the
 * cached bounds before any per-platform check. Every query then filters with IsPlatformFor.
 * StoreCarry records the ridden platform's box, and FollowRidden and RideDisplacementX compare the
 * platform's current position with it.
 */
#include "objects/PlatformSet.h"

#include <algorithm>

namespace vh::objects {

void PlatformSet::Clear() {
  all_.clear();
  any_ = false;
}

// Erases every entry equal to `platform`; the bounds keep their last value until Refresh.
void PlatformSet::Remove(const Enemy* platform) { std::erase(all_, platform); }

void PlatformSet::Refresh() {
  any_ = !all_.empty();
  if (!any_) return;
  // Starting from the first box, rather than an empty one, keeps the min and max within the
  // platforms; dead and hidden ones are included.
  bounds_ = all_.front()->BodyBox();
  for (const Enemy* p : all_) {
    bounds_.left = std::min(bounds_.left, p->x);
    bounds_.top = std::min(bounds_.top, p->y);
    bounds_.right = std::max(bounds_.right, p->right);
    bounds_.bottom = std::max(bounds_.bottom, p->bottom);
  }
}

// Linear search; the first platform with a matching id is returned.
const Enemy* PlatformSet::Find(int32_t id) const {
  for (const Enemy* p : all_)
    if (p->id == id) return p;
  return nullptr;
}

bool IsPlatformFor(const Enemy& p, const Character& body, const World& world) {
  return !p.dead && p.Appears(world.activeFlagMask) && p.id != body.id;
}

void FollowRidden(Character& c, const PlatformSet& platforms) {
  if (c.flying) return;
  const Enemy* p = platforms.Find(c.ridingId);
  if (p == nullptr) return;
  // vx gains the displacement on top of its own value, while vy is replaced: a platform that moved
  // from x 100 to 104 adds 4.
  c.vx += p->x - c.rideX;
  c.vy = p->y - c.rideY;
}

void StoreCarry(Character& c, const Enemy& platform) {
  c.rideX = platform.x;
  c.rideY = platform.y;
  c.rideRight = platform.right;
  c.rideBottom = platform.bottom;
}

double RideDisplacementX(const Character& c, const PlatformSet& platforms) {
  if (!c.riding) return 0;
  const Enemy* p = platforms.Find(c.ridingId);
  return p == nullptr ? 0 : p->x - c.rideX;
}

bool StandsOnPlatform(const Character& c, const World& world, const PlatformSet& platforms,
                      bool onlyRidden) {
  // The box reaches 5 pixels below the feet, so a platform just under the body still counts.
  const Box feet{c.x, c.y, c.right, c.bottom + 5};
  // One bounds test rules out every platform when the box lies far from all of them.
  if (!platforms.Near(feet)) return false;
  for (const Enemy* p : platforms.All()) {
    if (onlyRidden && p->id != c.ridingId) continue;
    if (IsPlatformFor(*p, c, world) && p->BodyBox().Overlaps(feet)) return true;
  }
  return false;
}

bool OverlapsPlatform(const Character& c, const World& world, const PlatformSet& platforms,
                      const Box& box, int32_t exceptId) {
  if (!platforms.Near(box)) return false;
  // The body itself and dead or hidden platforms are also skipped, through IsPlatformFor.
  for (const Enemy* p : platforms.All())
    if (p->id != exceptId && IsPlatformFor(*p, c, world) && p->BodyBox().Overlaps(box)) return true;
  return false;
}

}  // namespace vh::objects
