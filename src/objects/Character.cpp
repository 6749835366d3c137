/*
 * Keeps a character's hit points and the bar that shows each change, places its contact and hit
 * boxes from its truncated position, rescales its body about its feet, and counts down its contact
 * guard.
 */
#include "objects/Character.h"

#include <algorithm>

#include "objects/Trunc.h"
#include "objects/World.h"

namespace vh::objects {

int Character::ApplyHpChange(int delta) {
  const int hp = def.hp;
  if (hp == kInvincibleHp) return 0;
  // Healing is capped at the missing points, so the bar shows only what was gained; a fall to 0
  // returns before the bar is set.
  if (delta > 0) delta = std::min(delta, hp - hpNow);
  hpNow = std::clamp(hpNow + delta, 0, hp);
  if (hpNow <= 0) {
    hpNow = 0;
    return 1;
  }
  if (delta != 0) {
    hpBar.timer = 120;
    // Bar values are out of 50: with hp 40, hpNow 30 after delta -10 gives length 37 and delta
    // -12.5.
    hpBar.length = hpNow * 50 / hp;
    hpBar.delta = static_cast<double>(delta) * 50 / hp;
    hpBar.decay = hpBar.delta / 60;
    hpBar.fresh = true;
  }
  return 0;
}

// Called after every move and push; the position is truncated once for both
// boxes.
void Character::UpdateBoxes() {
  const int32_t left = Trunc(x), top = Trunc(y);
  const auto place = [left, top](Box& box, const IntRect& r) {
    box.left = left + r.dx;
    box.right = box.left + r.width - 1;
    box.top = top + r.dy;
    box.bottom = box.top + r.height - 1;
  };
  place(contactBox, contactRect);
  place(hitBox, hitRect);
}

void Character::ScaleRects(int scale) {
  const auto scaled = [scale](const IntRect& r) {
    return IntRect{r.dx * scale, r.dy * scale, r.width * scale, r.height * scale};
  };
  contactRect = scaled(baseContactRect);
  hitRect = scaled(baseHitRect);
}

void Character::SetBodyScale(World& world, int newScale, int oldScale) {
  if (newScale == oldScale) return;
  width = newScale * baseWidth;
  height = newScale * baseHeight;
  drawOffsetX = newScale * baseDrawOffsetX;
  drawOffsetY = newScale * baseDrawOffsetY;
  drawWidth = newScale * baseDrawWidth;
  drawHeight = newScale * baseDrawHeight;
  // From scale 1 to 2 with base 16x24, x moves 8 left and y 24 up, so the centre and the feet stay
  // where they were.
  x -= (newScale - oldScale) * (baseWidth >> 1);
  y -= (newScale - oldScale) * baseHeight;
  ClampX(world, kClampMap);
  ClampY(world, kClampMap);
  ScaleRects(newScale);
  UpdateBoxes();
}

void Character::ResetCharacterState() {
  knockVx = knockVy = prevKnockVy = 0;
  knocked = jumpLocked = jumping = fallCount = 0;
  standingOn = kNoCell;
  dead = deathTimer = 0;
  ClearBlocked();
  riding = ridingId = platformPushed = 0;
  rideX = rideY = rideRight = rideBottom = 0;
  hpBar = HpBar{};
  airborne = 1;
}

bool Character::Guarded(int32_t otherId) const {
  return std::any_of(contactGuard.begin(), contactGuard.end(),
                     [otherId](const ContactGuardEntry& e) { return e.otherId == otherId; });
}

void Character::CountDownGuardEntries() {
  for (ContactGuardEntry& e : contactGuard) e.left -= 1;
  // An entry added with n sub-steps is dropped on the nth call.
  std::erase_if(contactGuard, [](const ContactGuardEntry& e) { return e.left <= 0; });
}

}  // namespace vh::objects
