/*
 * Checks how a fired shot moves and ends. Fire builds each shot with InitShot and FinishFiredShot,
 * which set its lifetime and per-sub-step velocity from the action's reach and speed. The tests
 * then step it as a frame does: ShotThink, and while that returns true, ShotMoveX or ShotMoveY.
 * ShotOutOfReach and ShotHitsBlock are called directly on a placed shot. The lifetime cases count
 * 10 sub-steps per frame and 16 pixels of flight per unit of reach, less the shot's width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ObjectWorld.h"
#include "objects/ShotMotion.h"

namespace vh::objects {
namespace {

using test::ObjectWorld;

// Speed and reach are narrowed to int8_t, so callers keep them within -128 to 127. A giantScale of
// 1 is the unscaled size that the other cases assume.
stage::ActionDef ShotAction(int speed, int reach) {
  stage::ActionDef d{};
  d.actionType = 1;
  d.giantScale = 1;
  d.speed = static_cast<int8_t>(speed);
  d.reach = static_cast<int8_t>(reach);
  return d;
}

struct Owner : Player {
  Owner() { party = Party::kPlayer; }
};

// A fired shot at stage cell (col, row) flying at (vx, vy) pixels per frame.
Shot Fire(const ObjectWorld& ow, const stage::ActionDef& d, int col, int row, double vx, double vy = 0) {
  Shot s;
  InitShot(s, 1, Owner{}, d, ow.ColX(col), ow.RowY(row), vx, vy);
  FinishFiredShot(s, ow.world, 60);
  return s;
}

// Reach 10 gives 10 × 16 = 160 pixels, less the 16-pixel width: 144. The 10000 cap only ends the
// loop if ShotThink never returns false.
TEST(ShotMotion, AShotWithReachTenAndSpeedEightFliesItsReachLessItsWidth) {
  ObjectWorld ow(64);
  Shot s = Fire(ow, ShotAction(8, 10), 2, 5, 8);
  const double start = s.x;
  int steps = 0;
  while (ShotThink(s, Owner{}, ow.world) && steps < 10000) {
    ShotMoveX(s, ow.world);
    ++steps;
  }
  EXPECT_NEAR(s.x - start, 160 - 16, 1e-6);
}

// Tracing the table: 144 pixels at 8 / 10 = 0.8 a sub-step last 180 sub-steps. Reach 2 at speed 20
// leaves 16 pixels, fewer sub-steps than one frame at 2 each, so the shot spreads them over 10
// sub-steps at 1.6.
TEST(ShotMotion, LifetimeByReachAndSpeed) {
  struct Case {
    int reach, speed;
    int lifetime;      // at 10 sub-steps per frame
    double stepVx;     // after the lifetime rule
  } cases[] = {
      {0, 8, 0, 0.8},      // unlimited
      {5, 0, 300, 0},      // standing: half a second at 60 frames per second
      {10, 8, 180, 0.8},   // 144 pixels at 0.8 a sub-step
      {2, 20, 10, 1.6},    // 16 pixels, less than a frame: covered in one frame
      {1, 8, 10, 0.8},     // no room beyond its width: one frame
      {1, 20, 10, 0},      // no room and faster than its width: stands one frame
  };
  ObjectWorld ow(64);
  for (const Case& c : cases) {
    const Shot s = Fire(ow, ShotAction(c.speed, c.reach), 2, 5, c.speed);
    EXPECT_EQ(s.lifetime, c.lifetime) << c.reach << " " << c.speed;
    EXPECT_NEAR(s.vx, c.stepVx, 1e-9) << c.reach << " " << c.speed;
  }
}

// Extreme definitions: nothing divides by zero, and a shot that cannot live
// ends on its first update.
TEST(ShotMotion, HostileReachSpeedAndScaleGiveFiniteLifetimes) {
  // Every mix of extreme int8_t values is fired with the speed on both axes. A negative lifetime
  // is accepted only if the first ShotThink ends the shot.
  ObjectWorld ow(64);
  for (const int reach : {-128, -1, 0, 1, 127})
    for (const int speed : {-128, -1, 0, 1, 127})
      for (const int scale : {-128, 0, 1, 127}) {
        stage::ActionDef d = ShotAction(speed, reach);
        d.giantScale = static_cast<int8_t>(scale);
        Shot s = Fire(ow, d, 2, 5, speed, speed);
        EXPECT_TRUE(std::isfinite(s.vx) && std::isfinite(s.vy));
        EXPECT_GE(s.width, 16);
        if (s.lifetime < 0) {
          EXPECT_FALSE(ShotThink(s, Owner{}, ow.world));
        }
      }
}

// A player shot at cam + 640 is already gone, while an enemy shot stays up to cam + 1279.
// Direction counts: at cam - 17, a player shot moving left is gone but one moving right stays, and
// an enemy shot at cam + 1400 heading left is kept.
TEST(ShotMotion, APlayerShotIsGoneOutOfViewAnEnemyShotAScreenLater) {
  ObjectWorld ow(128);
  const double cam = ow.world.cameraX.pos;
  struct Case {
    bool enemy;
    double x, vx;
    bool gone;
  } cases[] = {
      {false, cam + 640, 1, true},  {true, cam + 640, 1, false}, {true, cam + 1279, 1, false},
      {true, cam + 1280, 1, true},  {true, cam + 1400, -1, false}, {false, cam - 17, -1, true},
      {false, cam - 17, 1, false},  {true, cam - 17, -1, false},  {true, cam - 657, -1, true},
  };
  for (const Case& c : cases) {
    Shot s = Fire(ow, ShotAction(4, 0), 2, 5, 0);
    s.x = c.x;
    s.right = c.x + s.width - 1;
    s.vx = c.vx;
    s.enemyShot = c.enemy;
    s.active = s.InView(ow.world);
    EXPECT_EQ(ShotOutOfReach(s, ow.world), c.gone) << c.enemy << " " << c.x - cam << " " << c.vx;
  }
}

// Traced cases: pierce 0 ends on hit types 1 and 2, pierce 1 passes type 2, pierce 3 passes type
// 1, and pierce 2 ends on type 2. With no block the shot never ends.
TEST(ShotMotion, PiercingShotsPassBlocksOthersEndInSolidOrDeadlyCells) {
  struct Case {
    int pierce, hitType, scale;
    bool ends;
  } cases[] = {{0, 2, 1, true}, {0, 1, 1, true}, {1, 2, 1, false}, {3, 1, 1, false},
               {2, 2, 1, true}, {0, 0, 1, false}, {0, 2, 3, true}};
  for (const Case& c : cases) {
    ObjectWorld ow(64);
    stage::ActionDef d = ShotAction(4, 0);
    d.pierce = static_cast<int8_t>(c.pierce);
    d.giantScale = static_cast<int8_t>(c.scale);
    // A wide shot meets the block with its middle only.
    const int col = c.scale == 1 ? 5 : 4;
    Shot s = Fire(ow, d, col, 5, 4);
    // Shifting y and bottom together keeps the shot's height while moving it 24 pixels down onto
    // row 6, where the block is placed.
    s.y += 24;
    s.bottom += 24;
    if (c.hitType != 0) ow.Solid(5, 6, c.hitType);
    EXPECT_EQ(ShotHitsBlock(s, ow.world), c.ends) << c.pierce << " " << c.hitType << " " << c.scale;
  }
}

TEST(ShotMotion, AWaveShotSwingsNinetySixPixelsEachWayOverTwoSeconds) {
  for (const int type : {kShotWaveUp, kShotWaveDown}) {
    ObjectWorld ow(64, 30);
    stage::ActionDef d = ShotAction(2, 0);
    d.moveType = static_cast<int8_t>(type);
    Shot s = Fire(ow, d, 2, 12, 2);
    const double line = s.y;
    double low = line, high = line, firstVy = 0;
    const int n = ow.world.units.n;
    for (int step = 0; step < 120 * n; ++step) {
      ShotThink(s, Owner{}, ow.world);
      if (step == 0) firstVy = s.vy;
      ShotMoveY(s, ow.world);
      low = std::min(low, s.y);
      high = std::max(high, s.y);
    }
    EXPECT_NEAR(line - low, 96, 2) << type;
    EXPECT_NEAR(high - line, 96, 2) << type;
    EXPECT_NEAR(s.y, line, 2) << "a whole period: back on its line";
    EXPECT_EQ(firstVy < 0, type == kShotWaveUp) << "the up wave starts upwards";
  }
}

// Fire leaves the shot flying; the first ShotThink on a falling shot clears that flag.
TEST(ShotMotion, AFallingShotStartsFallingOnItsFirstUpdate) {
  ObjectWorld ow(64);
  stage::ActionDef d = ShotAction(2, 0);
  d.moveType = kShotFalling;
  Shot s = Fire(ow, d, 2, 5, 2);
  EXPECT_EQ(s.flying, 1);
  ShotThink(s, Owner{}, ow.world);
  EXPECT_EQ(s.flying, 0);
}

}  // namespace
}  // namespace vh::objects
