// Shots and sword swings that actions fire: the split copies of a formation,
// the fan's aim and the creation of each shot. Creation stops at the list
// cap, checked for every shot.
#include <algorithm>
#include <cmath>

#include "game/Spawner.h"
#include "objects/Aiming.h"
#include "objects/ShotMotion.h"
#include "objects/Trunc.h"

namespace vh::game {

using objects::Placement;
using objects::SpawnOrigin;
using objects::SpawnShape;

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr int kShotSize = 16;

}  // namespace

int Spawner::FrameRate() const {
  constexpr int kDefault = 60;
  if (t_.stage == nullptr) return kDefault;
  return std::clamp(t_.stage->settings.frameRate, stage::kMinFrameRate, stage::kMaxFrameRate);
}

// The owner's sprite rectangle in map pixels. An enemy's screen rectangle is
// brought up to date first; the player's is read where it is drawn now.
SpawnOrigin Spawner::OriginOf(objects::Character& owner) {
  objects::ScreenPos at{owner.screenLeft, owner.screenTop};
  if (&owner == &t_.player) {
    at = t_.player.PlayerScreenPosIn(t_.world);
  } else {
    owner.ComputeScreenRect(t_.world);
  }
  const int camX = objects::Trunc(t_.world.cameraX.pos), camY = objects::Trunc(t_.world.cameraY.pos);
  SpawnOrigin o;
  o.left = camX + at.left;
  o.top = camY + at.top;
  o.right = o.left + owner.drawWidth - 1;
  o.bottom = o.top + owner.drawHeight - 1;
  o.centreX = o.left + owner.drawWidth / 2;
  o.centreY = o.top + owner.drawHeight / 2;
  o.feet = owner.bottom;
  o.facing = owner.facing;
  return o;
}

bool Spawner::SpawnShot(std::list<objects::Shot>& list, const Placement& at,
                            const objects::Character& owner, const stage::ActionDef& def) {
  if (list.size() >= kListCap) return false;
  objects::Shot& s = list.emplace_back();
  objects::InitShot(s, t_.shots.TakeId(), owner, def, at.x, at.y, at.vx, at.vy);
  objects::FinishFiredShot(s, t_.world, FrameRate());
  t_.shots.Link(s, t_.world.fallbacks);
  return true;
}

// A probe shot leaves straight ahead, or aimed at the player for aiming
// shots; the fan spreads around its flight angle. The probe takes a shot id
// and is gone again before anything sees it.
double Spawner::FanCentre(const objects::Character& owner, const stage::ActionDef& def,
                              const SpawnOrigin& origin, const SpawnShape& shape) {
  double centre = objects::StraightAngle(shape.direction);
  objects::RunFormation({objects::kFan, 1, 0, def.speed}, origin, shape, [&](const Placement& at) {
    objects::Shot probe;
    objects::InitShot(probe, t_.shots.TakeId(), owner, def, at.x, at.y, at.vx, at.vy);
    objects::FinishFiredShot(probe, t_.world, FrameRate());
    if (def.moveType == objects::kShotAimOnce)
      objects::AimAt(probe, t_.player, def.speed / t_.world.units.nd, t_.world, {});
    if (probe.vx != 0 || probe.vy != 0) centre = std::atan2(-probe.vy, probe.vx) * kDegreesPerRadian;
    return false;
  });
  return centre;
}

void Spawner::SpawnShots(objects::Character& owner, const objects::ActionSlot& slot) {
  std::list<objects::Shot>& list = &owner == &t_.player ? t_.player.playerShots : t_.shots.CharacterShots();
  if (list.size() >= kListCap) return;
  const SpawnOrigin origin = OriginOf(owner);
  stage::ActionDef copy = slot.def;
  const int size = kShotSize * objects::ShotScale(copy);
  const SpawnShape shape{size, size, objects::SpawnDirectionOf(copy.direction, owner.facing)};
  const int limit = std::min(127, objects::Trunc(t_.world.units.speedLimit));
  const int copies = std::max<int>(copy.cloneCount, 0) + 1;
  int speed = copy.speed;
  bool room = true;
  for (int c = 0; c < copies && room; ++c) {
    copy.speed = static_cast<int8_t>(std::clamp(speed, -128, 127));
    objects::SpawnRule rule{copy.formation, copy.count, copy.formationValue, copy.speed};
    if (copy.formation == objects::kFan) {
      rule.fanOfShots = true;
      rule.fanCentre = FanCentre(owner, copy, origin, shape);
    }
    objects::RunFormation(rule, origin, shape, [&](const Placement& at) {
      return room = SpawnShot(list, at, owner, copy);
    });
    speed = std::clamp(speed + copy.cloneSpeed, -limit, limit);
  }
}

void Spawner::SwingSword(objects::Player& owner, const objects::ActionSlot& slot) {
  std::list<objects::Shot>& list = owner.playerShots;
  if (list.size() >= kListCap) return;
  objects::Shot& s = list.emplace_back();
  objects::InitShot(s, t_.shots.TakeId(), owner, slot.def, 0, 0, 0, 0);
  objects::PlaceSword(s, owner, t_.world);
  t_.shots.Link(s, t_.world.fallbacks);
}

}  // namespace vh::game
