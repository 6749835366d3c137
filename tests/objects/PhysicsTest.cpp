/*
 * Checks unit conversions and the motion helpers. It covers sub-step counts and speed limits from
 * the hit-test level, jump height and hold limits, knock-back decay, and inertia and friction. It
 * also covers the border codes and clamping that keep bodies inside the map. Units turns stage
 * settings into per-sub-step gravity and speed limits, and every helper here is called with those
 * units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ObjectWorld.h"
#include "objects/Construction.h"
#include "objects/Physics.h"
#include "objects/Player.h"

namespace vh::objects {
namespace {

using test::ObjectWorld;

// Builds units from a stage whose only set fields are the hit-test level and the gravity.
Units UnitsAt(int level, double gravity = 0.4) {
  stage::StageSettings s{};
  s.hitTestLevel = level;
  s.gravity = gravity;
  return Units::FromSettings(s);
}

struct LevelCase {
  int level;
  int subSteps;
  double framePixels;  // speed limit per frame
};

TEST(Units, SubStepsAndSpeedLimitsFollowTheHitTestLevel) {
  // Levels 1 to 10 take that many sub-steps and 6 pixels per sub-step, up to 60 a frame. Levels 11
  // to 19 take level - 10 sub-steps, with the limit fixed at 60.
  const LevelCase cases[] = {{1, 1, 6}, {5, 5, 30}, {10, 10, 60}, {11, 1, 60}, {19, 9, 60}};
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.level);
    const Units u = UnitsAt(c.level);
    EXPECT_EQ(u.n, c.subSteps);
    EXPECT_DOUBLE_EQ(u.speedLimit, c.framePixels);
    EXPECT_DOUBLE_EQ(u.stepSpeedLimit * u.n, c.framePixels);
    // Gravity per sub-step divides by n squared: at level 10, 0.4 / 100 = 0.004.
    EXPECT_DOUBLE_EQ(u.stepGravity, 0.4 / (c.subSteps * c.subSteps));
  }
}

TEST(Units, ALevelOutsideTheRangeRunsNoSubStepsAndStaysFinite) {
  // Level 0, negative levels, and 20 and above give n = 0; per-step gravity and speed limit must
  // still be finite numbers.
  for (int level : {0, -3, 20, 127}) {
    const Units u = UnitsAt(level);
    EXPECT_EQ(u.n, 0);
    EXPECT_TRUE(std::isfinite(u.stepGravity));
    EXPECT_TRUE(std::isfinite(u.stepSpeedLimit));
  }
}

// Rise of a body launched at `v` until its speed turns.
double Rise(const Units& u, double v) {
  // Upward speed is negative, so each sub-step adds -v to the height while gravity brings v up to
  // zero.
  double height = 0;
  while (v < 0) {
    height -= v;
    v += u.stepGravity;
  }
  return height;
}

// One sub-step per frame samples the rise coarsely; finer levels come closer.
TEST(Physics, AJumpOfPowerPRisesAboutSixteenPPixels) {
  struct Case { int level; double tolerance; };
  for (const Case& c : {Case{1, 0.2}, Case{5, 0.06}, Case{10, 0.04}}) {
    const Units u = UnitsAt(c.level);
    for (int power : {2, 4, 8}) {
      SCOPED_TRACE(testing::Message() << "level " << c.level << " power " << power);
      // The rise should be about 16 times the power, within 20 % at level 1, 6 % at level 5 and 4
      // % at level 10.
      EXPECT_NEAR(Rise(u, JumpVelocity(u, power, false)), 16.0 * power, c.tolerance * 16 * power);
    }
  }
}

TEST(Physics, ThePlayersJumpIsScaledByTheGravity) {
  const Units u = UnitsAt(10);
  // At gravity 0.4 the player's factor is 0.99 - 0.4 * 0.025 = 0.98.
  EXPECT_DOUBLE_EQ(JumpVelocity(u, 8, true), JumpVelocity(u, 8, false) * (0.99 - 0.4 * 0.025));
}

TEST(Physics, HoldLimitIsSubStepsPlusTheSubStepsToTheApex) {
  const Units u = UnitsAt(10);
  const double v = JumpVelocity(u, 8, true);
  // At level 10 the limit is 10 sub-steps plus -v / stepGravity, the sub-steps until the jump
  // speed turns, truncated.
  EXPECT_EQ(HoldLimit(u, v), static_cast<int>(10 - v / u.stepGravity));
}

TEST(Physics, HoldLimitWithoutGravityStaysDefined) {
  const Units u = UnitsAt(10, 0.0);
  // Without gravity the apex is never reached; the limit must still come out as a very large
  // count.
  EXPECT_GT(HoldLimit(u, -1.0), 1000000);
}

class ImpactTest : public testing::Test {
 protected:
  ImpactTest() { InitEnemy(enemy, w.world, 1, test::EnemyDef(), 5, 5, nullptr); }
  // Sums the knock speed before each decay until it is exactly zero, giving up after 10000 rounds.
  double Travel(double Character::*knock) {
    double distance = 0;
    for (int i = 0; i < 10000 && enemy.*knock != 0; ++i) {
      distance += enemy.*knock;
      DecayImpact(enemy, w.world.units);
    }
    return distance;
  }
  ObjectWorld w;
  Enemy enemy;
};

TEST_F(ImpactTest, StrengthFourStraightRightCarriesSixtyFourPixels) {
  ImpactStart(enemy, w.world.units, 4, 1, 0);
  EXPECT_EQ(enemy.knockVy, 0);
  EXPECT_EQ(enemy.knocked, 1);
  // Along a single axis, strength 4 carries about 64 pixels.
  EXPECT_NEAR(Travel(&Character::knockVx), 64.0, 2.0);
}

TEST_F(ImpactTest, ADiagonalSplitsTheStrengthOverBothAxes) {
  ImpactStart(enemy, w.world.units, 4, -3, 3);
  EXPECT_LT(enemy.knockVx, 0);
  EXPECT_DOUBLE_EQ(enemy.knockVy, -enemy.knockVx);
  // Direction (-3, 3) gives equal speeds left and down, and each axis carries about half of 64.
  EXPECT_NEAR(Travel(&Character::knockVy), 32.0, 2.0);
}

TEST_F(ImpactTest, OpposingInertiaAndFallAreCancelled) {
  enemy.inertiaVx = 1.0;
  enemy.vy = 2.0;
  ImpactStart(enemy, w.world.units, 2, -1, -1);
  EXPECT_EQ(enemy.inertiaVx, 0);
  // Knocked left and up, the rightward inertia and the downward fall of 2 are both zeroed.
  EXPECT_EQ(enemy.vy, 0);
}

TEST_F(ImpactTest, StrengthZeroDoesNothing) {
  ImpactStart(enemy, w.world.units, 0, 1, 0);
  EXPECT_EQ(enemy.knocked, 0);
  EXPECT_EQ(enemy.knockVx, 0);
}

class InertiaTest : public testing::Test {
 protected:
  InertiaTest() {
    stage::CharDef def = test::PlayerDef();
    def.maxSpeed = 4;
    def.inertiaType = 1;
    InitPlayer(player, w.world, 0, def, 3, 3, {});
  }
  ObjectWorld w;
  Player player;
};

TEST_F(InertiaTest, TypeAReversesTwiceAsFastAsItAccelerates) {
  const Units& u = w.world.units;
  // One acceleration step is 4.0 / u.nd / 60.
  const double step = 4.0 / u.nd / 60;
  Accelerate(player, u, kDirRight, 4.0);
  EXPECT_DOUBLE_EQ(player.inertiaVx, step);
  Accelerate(player, u, kDirLeft, 4.0);
  // Type 1 reverses at twice the step: from +step, one push left leaves -step.
  EXPECT_DOUBLE_EQ(player.inertiaVx, step - 2 * step);
  player.def.inertiaType = 2;
  player.inertiaVx = step;
  Accelerate(player, u, kDirLeft, 4.0);
  // Type 2 reverses at the plain step, so the same push stops at 0.
  EXPECT_DOUBLE_EQ(player.inertiaVx, 0.0);
}

TEST_F(InertiaTest, SpeedStopsAtTheMaximum) {
  for (int i = 0; i < 10000; ++i) Accelerate(player, w.world.units, kDirLeft, 4.0);
  EXPECT_DOUBLE_EQ(player.inertiaVx, -player.maxSpeed);
}

TEST(Physics, FrictionNeverCrossesZero) {
  struct Case { double v, friction, expected; };
  // Friction moves v towards zero by at most its size: 0.1 and -0.1 stop at 0 instead of changing
  // sign, and 0 stays 0.
  for (const Case& c : {Case{1.0, 0.25, 0.75}, Case{0.1, 0.25, 0}, Case{-0.1, 0.25, 0},
                        Case{-1.0, 0.5, -0.5}, Case{0, 0.5, 0}}) {
    double v = c.v;
    ApplyFriction(v, c.friction);
    EXPECT_DOUBLE_EQ(v, c.expected) << c.v;
  }
}

TEST(Clamp, BorderCodesOfTheWholeMapMode) {
  ObjectWorld w;  // map 64 x 35 cells; stage columns 16..47, rows 10..24
  Enemy e;
  InitEnemy(e, w.world, 1, test::EnemyDef(), 0, 0, nullptr);
  struct Case { double x, y; int codeX, codeY; };
  // Stage columns begin at pixel 512, so x 100 is in the margin and -5 is past the map edge. Stage
  // rows span pixels 320 to 799 and the map ends at 1120. So y 100 is in the upper margin, 820 in
  // the lower margin and 2000 below the map.
  const Case cases[] = {
      {600, 400, kInsideLimits, kInsideLimits},
      {-5, 400, kAtMapEdge, kInsideLimits},
      {100, 400, kInMargin, kInsideLimits},
      {600, -3, kInsideLimits, kAtMapEdge},
      {600, 100, kInsideLimits, kInMargin},
      {600, 820, kInsideLimits, kInLowerMargin},
      {600, 2000, kInsideLimits, kAtMapBottom},
  };
  for (const Case& c : cases) {
    e.x = c.x;
    e.y = c.y;
    EXPECT_EQ(e.ClampX(w.world, kClampMap), c.codeX) << c.x;
    EXPECT_EQ(e.ClampY(w.world, kClampMap), c.codeY) << c.y;
    EXPECT_GE(e.x, 0);
    EXPECT_LE(e.bottom, w.world.cameraY.mapPixels - 1);
    // Whatever the code, the clamp leaves the body inside the map and keeps right equal to x +
    // width - 1.
    EXPECT_EQ(e.right, e.x + e.width - 1);
  }
}

// A move clamps the body to the map. A body wider or taller than the map is
// put against the far edge, which leaves it before the near one, and ends at
// the near edge; any other body ends where the first clamp put it.
TEST(EnemyMoveClamp, ABodyLargerThanTheMapEndsAtTheNearEdge) {
  struct Case {
    int32_t extra;  // size beyond the map's pixels
    double start, expected;
  };
  ObjectWorld w;
  const int32_t mapX = w.world.cameraX.mapPixels, mapY = w.world.cameraY.mapPixels;
  // Extra sizes 100, 1 and 0 make a body at least as large as the map, so it ends at 0. At -32 the
  // body fits, so start 10 stays and start 5000 is clamped to mapPixels - size = 32.
  const Case cases[] = {{100, 10, 0}, {1, 10, 0}, {0, 10, 0}, {-32, 10, 10}, {-32, 5000, 32}};
  for (const Case& c : cases) {
    Enemy e;
    InitEnemy(e, w.world, 1, test::EnemyDef(), 4, 11, nullptr);
    e.flying = 1;
    e.width = mapX + c.extra;
    e.height = mapY + c.extra;
    e.x = e.y = c.start;
    e.vx = e.vy = 0;
    e.MoveX(w.world);
    e.MoveY(w.world);
    EXPECT_EQ(e.x, c.expected) << c.extra << " " << c.start;
    EXPECT_EQ(e.y, c.expected) << c.extra << " " << c.start;
    EXPECT_EQ(e.right, e.x + e.width - 1);
    EXPECT_EQ(e.bottom, e.y + e.height - 1);
  }
}

}  // namespace
}  // namespace vh::objects
