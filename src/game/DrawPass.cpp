/*
 * Decides which objects the drawing pass shows: an object's sprite rectangle, placed by the
 * camera, must overlap the view. It also runs a hit-point bar down one drawing at a time.
 */
#include "game/DrawPass.h"

namespace vh::game {

bool OnScreen(objects::ScreenPos at, int32_t width, int32_t height) {
  // Overlap is strict on each side, so a sprite whose right edge is exactly at 0, or whose top is
  // exactly at the view's height, counts as off screen.
  return at.left < kViewWidth && at.left + width > 0 && at.top < kViewHeight && at.top + height > 0;
}

bool OnScreen(const objects::GameObject& o, const objects::World& world) {
  return OnScreen(o.ScreenPosIn(world), o.drawWidth, o.drawHeight);
}

bool ShowsCharacter(const objects::Enemy& e, const objects::World& world) {
  return e.dead == 0 && e.Appears(world.activeFlagMask) && OnScreen(e, world);
}

bool ShowsItem(const objects::Item& item, const objects::World& world) {
  return item.itemDef.transparent != 1 && item.Appears(world.activeFlagMask) && OnScreen(item, world);
}

bool ShowsShot(const objects::Shot& s, const objects::World& world, bool characterShot, bool playerDead) {
  if (characterShot && playerDead && s.isProjectile == 0) return false;
  return OnScreen(s, world);
}

void RunDownHpBar(objects::HpBar& bar) {
  if (bar.fresh) {
    bar.fresh = false;
    return;
  }
  // The frame is counted first. While the remaining timer is still 60 or more, the changed part
  // shrinks by `decay`; below 60 it is zeroed.
  bar.timer -= 1;
  if (bar.timer >= 60)
    bar.delta -= bar.decay;
  else
    bar.delta = 0;
}

}  // namespace vh::game
