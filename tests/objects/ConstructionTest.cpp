/*
 * Checks how bodies are built and changed from their definitions. It covers giant scaling that
 * keeps feet and centre, platform rectangles, and territory and group decoding. It also covers
 * hit-point limits, the hit-point, size and flight effects of items, and the per-clone shift of
 * speed and range. Each test builds its own ObjectWorld, whose units the constructors and effects
 * read.
 */
#include <gtest/gtest.h>

#include "ObjectWorld.h"
#include "objects/Construction.h"
#include "objects/ItemEffects.h"

namespace vh::objects {
namespace {

using test::ObjectWorld;

TEST(Construction, AGiantEnemyKeepsTheFeetAndCentreOfItsNormalBody) {
  ObjectWorld w;
  stage::CharDef def = test::EnemyDef();
  Enemy normal, giant;
  InitEnemy(normal, w.world, 1, def, 10, 8, nullptr);
  def.giantScale = 3;
  InitEnemy(giant, w.world, 2, def, 10, 8, nullptr);
  EXPECT_EQ(giant.width, 48);
  // Scale 3 makes a 48 x 90 body. It grows upwards and to both sides, so its bottom and horizontal
  // centre match the normal body's.
  EXPECT_EQ(giant.height, 90);
  EXPECT_DOUBLE_EQ(giant.bottom, normal.bottom);
  EXPECT_DOUBLE_EQ(giant.x + giant.width / 2.0, normal.x + normal.width / 2.0);
}

TEST(Construction, PlatformRectanglesAreTheWholeBodyOnlyWhenScaled) {
  ObjectWorld w;
  stage::CharDef def = test::EnemyDef();
  def.becomesBlock = 1;
  Enemy plain, scaled;
  InitEnemy(plain, w.world, 1, def, 10, 8, nullptr);
  EXPECT_EQ(plain.contactRect, (IntRect{2, 8, 12, 22}));
  EXPECT_EQ(plain.hitRect, (IntRect{0, 0, 32, 32}));
  def.giantScale = 2;
  InitEnemy(scaled, w.world, 2, def, 10, 8, nullptr);
  EXPECT_EQ(scaled.contactRect, (IntRect{0, 0, 64, 64}));
  // Unscaled, the contact rectangle differs from the hit rectangle; scaled by 2, both become the
  // whole 64 x 64 body.
  EXPECT_EQ(scaled.hitRect, (IntRect{0, 0, 64, 64}));
}

TEST(Construction, TerritoryDecodingDiffersForThePlayerInFrontKinds) {
  struct Case { int v, kind, enemyRange, playerRange; };
  // Among these values, enemy and player ranges differ only at 24 and 42; the player gets half the
  // enemy's range there.
  const Case cases[] = {{0, 0, 0, 0},    {-1, 1, 0, 0},     {-2, 2, 0, 0},   {1, 3, 0, 0},
                        {11, 3, 320, 320}, {12, 4, 0, 0},   {24, 5, 64, 32}, {33, 6, 32, 32},
                        {42, 6, 320, 160}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(static_cast<int>(DecodeEnemyTerritory(c.v).kind), c.kind);
    EXPECT_EQ(DecodeEnemyTerritory(c.v).range, c.enemyRange);
    EXPECT_EQ(DecodePlayerTerritory(c.v).range, c.playerRange);
  }
}

TEST(Construction, GroupsDecodeIntoMaskKindAndIgnoredAxes) {
  ObjectWorld w;
  struct Case { int group; uint32_t mask; int kind, ignoreX, ignoreY; };
  // Groups 1, 5 and 126 set ignored view axes and no mask bit. Groups 6, 10, 66 and 125 set a
  // single mask bit, up to bit 19 for 125.
  const Case cases[] = {{0, 0, 0, 0, 0},      {1, 0, 0, 0, 1},       {5, 0, 1, 1, 0},
                        {6, 1, 0, 0, 0},      {10, 2, 0, 0, 1},      {66, 1, 1, 0, 0},
                        {125, 1u << 19, 1, 1, 0}, {126, 0, 2, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    stage::CharDef def = test::EnemyDef();
    def.group = static_cast<int8_t>(c.group);
    Enemy e;
    InitEnemy(e, w.world, 1, def, 3, 3, nullptr);
    EXPECT_EQ(e.groupMask, c.mask);
    EXPECT_EQ(static_cast<int>(e.groupKind), c.kind);
    EXPECT_EQ(e.ignoreViewX, c.ignoreX);
    EXPECT_EQ(e.ignoreViewY, c.ignoreY);
  }
}

TEST(HitPoints, ChangesStayWithinZeroAndTheMaximum) {
  ObjectWorld w;
  Player p;
  stage::CharDef def = test::PlayerDef();
  def.hp = 20;
  InitPlayer(p, w.world, 0, def, 3, 3, {});
  p.hpNow = 12;
  // Returns 0 while hit points stay above zero and 1 once they reach zero. Here 12 + 5 = 17 is
  // within the maximum of 20.
  EXPECT_EQ(p.ApplyHpChange(5), 0);
  EXPECT_EQ(p.hpNow, 17);
  EXPECT_EQ(p.ApplyHpChange(50), 0);
  EXPECT_EQ(p.hpNow, 20);
  // The bar is 50 long at full hit points; 17 + 50 is cut to 20, so its delta scales the gain of
  // 3.
  EXPECT_EQ(p.hpBar.length, 50);
  EXPECT_DOUBLE_EQ(p.hpBar.delta, 3 * 50 / 20.0);  // only what was gained
  EXPECT_EQ(p.ApplyHpChange(-19), 0);
  EXPECT_EQ(p.ApplyHpChange(-1), 1);
  EXPECT_EQ(p.hpNow, 0);
  p.def.hp = kInvincibleHp;
  p.hpNow = 5;
  // With kInvincibleHp as the maximum, even -1000 leaves hpNow unchanged.
  EXPECT_EQ(p.ApplyHpChange(-1000), 0);
  EXPECT_EQ(p.hpNow, 5);
}

TEST(ItemEffects, PercentHitPointChangeAndSize) {
  ObjectWorld w;
  w.Floor(12);
  Player p;
  stage::CharDef def = test::PlayerDef();
  def.hp = 20;
  InitPlayer(p, w.world, 0, def, 5, 11, {});
  const double feet = p.bottom;
  p.hpNow = 12;
  stage::ItemDef item{};
  // Every field that would otherwise change the player is set to kUnchanged, so each step tests
  // one effect.
  for (int8_t* f : {&item.giantScale, &item.damage, &item.impact, &item.flight, &item.speed,
                    &item.inertiaType, &item.maxSpeed, &item.scrollX, &item.scrollY})
    *f = kUnchanged;
  item.hpChangePercent = -50;
  EXPECT_FALSE(ApplyPlayerChanges(p, w.world, item).killed);
  // -50 percent of the maximum 20 is -10, so 12 becomes 2; the percentage is of the maximum, not
  // of the current value.
  EXPECT_EQ(p.hpNow, 2);
  item.hpChangePercent = 0;
  item.giantScale = 4;
  ApplyPlayerChanges(p, w.world, item);
  // Scale 4 turns the 16 x 24 body into 64 x 96, and the feet stay where they were.
  EXPECT_EQ(p.width, 64);
  EXPECT_EQ(p.height, 96);
  EXPECT_DOUBLE_EQ(p.bottom, feet);
  item.giantScale = kUnchanged;
  item.hpChangePercent = -100;
  // -100 percent of the maximum removes 20, more than the 2 left, so the player is killed.
  EXPECT_TRUE(ApplyPlayerChanges(p, w.world, item).killed);
}

TEST(ItemEffects, FlightChangesTheBodyAndBack) {
  ObjectWorld w;
  Player p;
  InitPlayer(p, w.world, 0, test::PlayerDef(), 5, 8, {});
  const double feet = p.bottom;
  // Flying shrinks the body to 16 high and walking restores 24, both keeping the feet; only the
  // change back to walking returns true.
  EXPECT_FALSE(SetFlight(p, w.world, FlightType::kStoppedByBlocks));
  EXPECT_EQ(p.flying, 1);
  EXPECT_EQ(p.height, 16);
  EXPECT_DOUBLE_EQ(p.bottom, feet);
  EXPECT_TRUE(SetFlight(p, w.world, FlightType::kWalks));
  EXPECT_EQ(p.flying, 0);
  EXPECT_EQ(p.height, 24);
  EXPECT_DOUBLE_EQ(p.bottom, feet);
  EXPECT_EQ(w.world.debugLog.back(), "Jump Clear 2 !");
}

TEST(Clones, SpeedAndRangeShiftWithinTheirLimits) {
  ObjectWorld w;
  stage::CharDef def = test::EnemyDef();
  def.speed = 55;
  def.cloneSpeed = 4;
  def.moveRange = 9;
  def.cloneRange = 1;
  // 55 + 4 = 59 and 9 + 1 = 10. The next call caps speed at 60 and range at 10, and a range of -1
  // is left alone.
  AdvanceClone(def, w.world.units);
  EXPECT_EQ(def.speed, 59);
  EXPECT_EQ(def.moveRange, 10);
  AdvanceClone(def, w.world.units);
  EXPECT_EQ(def.speed, 60);
  EXPECT_EQ(def.moveRange, 10);
  def.moveRange = -1;
  AdvanceClone(def, w.world.units);
  EXPECT_EQ(def.moveRange, -1);
}

}  // namespace
}  // namespace vh::objects
