/*
 * Builds shots and sword swings from action definitions and runs them each sub-step. InitShot sets
 * body, sprite, faction and motion, and FinishFiredShot then clamps the shot, divides its velocity
 * by nd, sets the lifetime, the pierce flags and the wave phase. ShotThink places a swing or
 * applies the movement type's behaviour and counts the lifetime down. The move functions and the
 * end tests ShotOutOfReach and ShotHitsBlock follow it. `age` is shared: 0 marks a projectile's
 * first sub-step for Behave, and for a swing it counts sub-steps for PlaceSword.
 */
#include "objects/ShotMotion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "objects/Aiming.h"
#include "objects/Oscillators.h"
#include "objects/Physics.h"
#include "objects/Trunc.h"
#include "stage/StageSettings.h"

namespace vh::objects {

namespace {

// The wave of wave shots: 96 pixels up and down, 3 degrees a frame.
constexpr double kWaveAmplitude = 96;
constexpr int kWaveDegreesPerFrame = 3;
// A wave that starts upwards begins half a period (180 degrees) in.
constexpr int kWaveUpStartFrames = 180 / kWaveDegreesPerFrame;
// How far out of view an enemy shot may fly before it is gone.
constexpr int kEnemyMarginX = stage::kScreenWidthPixels;
constexpr int kEnemyMarginY = stage::kScreenHeightPixels;
constexpr int kCell = stage::kChipPixels;
// The body of a projectile, and of a sword swing, at scale 1.
constexpr int kProjectileSize = 16;
constexpr int kSwordWidth = kCell;
constexpr int kSwordHeight = 24;

bool IsWave(const Shot& s) {
  return s.shotDef.moveType == kShotWaveUp || s.shotDef.moveType == kShotWaveDown;
}

void SetSize(Shot& s, int baseWidth, int baseHeight, int scale) {
  // Base and drawn sizes match and the body is the base times the scale, so a scale-2 projectile
  // is 32 by 32; zero offsets make the sprite cover the body exactly.
  s.baseWidth = s.baseDrawWidth = baseWidth;
  s.baseHeight = s.baseDrawHeight = baseHeight;
  s.width = s.drawWidth = baseWidth * scale;
  s.height = s.drawHeight = baseHeight * scale;
  s.drawOffsetX = s.drawOffsetY = s.baseDrawOffsetX = s.baseDrawOffsetY = 0;
}

void Behave(Shot& s, const Player& player, const World& w) {
  // Behave sets age to 1 at the end, so the first-sub-step set-up runs once per shot.
  const bool first = s.age == 0;
  switch (s.shotDef.moveType) {
    case kShotAimOnce:
      // A fan was aimed as a whole when it was fired.
      if (first && s.shotDef.formation != kFormationFan)
        AimAt(s, player, s.shotDef.speed / w.units.nd, w, {.withScroll = true});
      break;
    case kShotWaveUp:
    case kShotWaveDown:
      // The first sub-step gives a wave shot its starting velocity at its phase; every sub-step
      // then adds the wave's acceleration.
      if (first) s.vy += WaveVelocity(w.units, w.cosines, kWaveAmplitude, kWaveDegreesPerFrame, s.phase, 0, 0);
      s.vy += WaveAcceleration(w.units, kWaveAmplitude, kWaveDegreesPerFrame, s.phase, 1, 0);
      break;
    case kShotFalling:
      // Only flying shots get vertical inertia in ShotMoveY.
      if (first) s.flying = 0;
      break;
    default: break;
  }
  s.age = 1;
}

// Whether the cell under a pixel stops the shot.
bool Stops(const Shot& s, const World& w, double px, double py) {
  return w.BlockClassAt(w.blocks.IndexAt(px, py), s.faction) != kPassable;
}

// The probe points along one side: every cell's width from `low`, and `high`.
template <typename F>
bool AnyAlong(double low, double high, F&& test) {
  // With low 0, high 70 and a cell of 32, this tests 0, 32, 64 and then 70, so the far edge is
  // always tested.
  for (double p = low; p < high; p += kCell)
    if (test(p)) return true;
  return test(high);
}

}  // namespace

int ShotScale(const stage::ActionDef& def) { return std::max<int>(1, def.giantScale); }

void InitShot(Shot& shot, int32_t id, const Character& owner, const stage::ActionDef& def, double x,
              double y, double vx, double vy) {
  shot = Shot{};
  // Copies the 20 bytes starting at def.graphic, so the ActionDef fields from graphic on must lie
  // in ShotDef's order.
  std::memcpy(&shot.shotDef, &def.graphic, sizeof(ShotDef));
  shot.isProjectile = def.actionType != kActionSword ? 1 : 0;
  shot.party = owner.party;
  shot.id = id;
  // The owner-faction marker makes the shot take the faction of its owner's definition.
  shot.faction = def.faction == stage::kOwnerFaction ? owner.def.faction : def.faction;
  shot.graphic = def.graphic;
  shot.anim.table = ShotPoses();
  shot.anim.SetPose(shot.isProjectile);
  if (shot.isProjectile) SetSize(shot, kProjectileSize, kProjectileSize, ShotScale(def));
  else SetSize(shot, kSwordWidth, kSwordHeight, ShotScale(def));
  // A zero vx faces left (0).
  shot.facing = vx > 0 ? 1 : 0;
  shot.flying = 1;
  shot.blockMode = BlockMode::kPasses;
  shot.x = x;
  shot.y = y;
  shot.right = x + shot.width - 1;
  shot.bottom = y + shot.height - 1;
  shot.vx = vx;
  shot.vy = vy;
}

void FinishFiredShot(Shot& s, const World& w, int frameRate) {
  ClampShotX(s, w);
  s.ClampY(w, kClampMap);
  // nd is at least 1, so these divisions stay finite.
  s.vx /= w.units.nd;
  s.vy /= w.units.nd;
  SetShotLifetime(s, w.units, frameRate);
  const int pierce = s.shotDef.pierce;
  // Pierce 1 passes blocks, 2 vanishes on shots, 3 does both, and any other value neither.
  s.piercesBlocks = pierce == 1 || pierce == 3 ? 1 : 0;
  s.vanishesOnShots = pierce == 2 || pierce == 3 ? 1 : 0;
  s.enemyShot = s.party != Party::kPlayer ? 1 : 0;
  s.age = 0;
  // An upward wave starts 60 frames of sub-steps in, that is 180 degrees; n is taken as at least
  // 1.
  s.phase = s.shotDef.moveType == kShotWaveUp ? kWaveUpStartFrames * std::max(w.units.n, 1) : 0;
}

void SetShotLifetime(Shot& s, const Units& u, int frameRate) {
  const int reach = s.shotDef.reach, speed = s.shotDef.speed;
  const int n = std::max(u.n, 1);
  // ShotThink never counts down a shot of reach 0.
  if (reach == 0) {
    s.lifetime = 0;
    return;
  }
  if (speed == 0) {
    // A standing shot lives `reach` tenths of a second.
    s.lifetime = n * Trunc(reach * frameRate / 10.0);
    return;
  }
  // o is the reach in pixels (16 per unit) beyond the shot's own width. v is the speed per
  // sub-step. Reach 4, width 16, speed 6 and nd 2 give o 48, v 3 and a lifetime of 16.
  const double o = std::max(0, reach * 16 - s.width);
  const double v = std::fabs(speed / u.nd);
  int lifetime = n;
  if (o > 0) lifetime = Trunc(o / v);
  else if (s.width < Trunc(v * n)) lifetime = Trunc(s.width / v);
  if (lifetime < n) {
    // Too short to live a frame: fly exactly one frame over the reach.
    const double perStep = o / u.nd, total = std::fabs(s.vx) + std::fabs(s.vy);
    // The velocity keeps its direction but is scaled so that |vx| + |vy| is o / nd per sub-step.
    s.vx = total > 0 ? perStep * s.vx / total : 0;
    s.vy = total > 0 ? perStep * s.vy / total : 0;
    lifetime = n;
  }
  s.lifetime = lifetime;
}

void ClampShotX(Shot& s, const World& w) {
  const int mapWidth = w.cameraX.mapPixels;
  if (s.x < 0) s.x = 0;
  else if (s.x + s.width - 1 >= mapWidth) s.x = mapWidth - s.width;
  s.right = s.x + s.width - 1;
  // The shift by 5 gives 32-pixel cell columns.
  s.cellLeft = Trunc(s.x) >> 5;
  s.cellRight = Trunc(s.right) >> 5;
}

void PlaceSword(Shot& s, const Player& owner, const World& w) {
  s.facing = owner.facing;
  const double cameraX = w.cameraX.pos;
  const int left = owner.PlayerScreenPosIn(w).left;
  const int right = left + owner.drawWidth - 1;
  // Facing right, the swing starts just right of the owner's drawn right edge; otherwise it ends
  // just left of its left edge. Adding the camera X turns screen columns into map ones.
  s.x = s.facing == 1 ? right + 1 + cameraX : left - s.width + cameraX;
  ClampShotX(s, w);
  const int sixth = s.height / 6, n = std::max(w.units.n, 1);
  int drop = 0;
  // Height 24 gives a sixth of 4: the swing starts 8 above the owner's centre line. After 7 frames
  // of sub-steps it is 4 above, and after 14 it is on the line.
  if (s.age > 14 * n) drop = 2 * sixth;
  else if (s.age > 7 * n) drop = sixth;
  s.y = owner.y + (owner.height >> 1) - (s.height >> 1) - 2 * sixth + drop;
  s.ClampY(w, kClampMap);
}

bool ShotThink(Shot& s, const Player& player, const World& w) {
  // ShotThink always answers true for a swing.
  if (!s.isProjectile) {
    PlaceSword(s, player, w);
    s.age += 1;
    return true;
  }
  Behave(s, player, w);
  if (s.shotDef.reach == 0) return true;
  // A lifetime of 2 answers true twice, then false.
  if (s.lifetime < 1) return false;
  s.lifetime -= 1;
  return true;
}

void ShotMoveY(Shot& s, const World& w) {
  if (s.flying && s.inertiaVy != 0) {
    ApplyFriction(s.inertiaVy, s.friction);
    s.vy += s.inertiaVy;
  }
  s.MoveVertical(w, kClampMap);
}

void ShotMoveX(Shot& s, const World& w) {
  if (s.inertiaVx != 0) {
    ApplyFriction(s.inertiaVx, s.friction);
    s.vx += s.inertiaVx;
  }
  const double limit = w.units.stepSpeedLimit;
  s.vx = std::clamp(s.vx, -limit, limit);
  s.x += s.vx;
  ClampShotX(s, w);
}

bool ShotOutOfReach(const Shot& s, const World& w) {
  // An active shot is never out of reach.
  if (s.active) return false;
  // Enemy shots may fly a whole screen beyond the view; player shots go at the view's edge.
  const int mx = s.enemyShot ? kEnemyMarginX : 0, my = s.enemyShot ? kEnemyMarginY : 0;
  const double cx = w.cameraX.pos, cy = w.cameraY.pos;
  // Each side counts only while the shot is still or moving away from the view.
  if (s.right < cx - mx && s.vx <= 0) return true;
  if (s.x >= cx + mx + w.cameraX.view && s.vx >= 0) return true;
  // Wave shots skip the vertical view test because they swing up and down.
  if (!IsWave(s)) {
    if (s.bottom < cy - my && s.vy <= 0) return true;
    if (s.y >= cy + my + w.cameraY.view && s.vy >= 0) return true;
  }
  // Any shot touching the map border is gone, whatever its motion.
  return s.x <= 0 || s.right >= w.cameraX.mapPixels - 1 || s.y <= 0 ||
         s.bottom >= w.cameraY.mapPixels - 1;
}

bool ShotHitsBlock(const Shot& s, const World& w) {
  if (s.piercesBlocks) return false;
  // A body within one cell is tested at its four corners. A larger one is probed in a grid at cell
  // spacing, so no cell under it is skipped.
  if (s.width <= kCell && s.height <= kCell)
    return Stops(s, w, s.x, s.y) || Stops(s, w, s.right, s.y) || Stops(s, w, s.x, s.bottom) ||
           Stops(s, w, s.right, s.bottom);
  return AnyAlong(s.y, s.bottom, [&](double py) {
    return AnyAlong(s.x, s.right, [&](double px) { return Stops(s, w, px, py); });
  });
}

}  // namespace vh::objects
