#include <gtest/gtest.h>

#include <list>

#include "ObjectWorld.h"
#include "objects/BlockCollision.h"
#include "objects/Construction.h"
#include "objects/EnemySteering.h"
#include "objects/Physics.h"
#include "objects/Platforms.h"

namespace vh::objects {
namespace {

using test::ObjectWorld;

// An open sky (no floor) at one sub-step per frame, with platforms of 64 x 16
// pixels and a player of 16 x 24 above them.
class Platforms : public testing::Test {
 protected:
  Platforms() : w(32, 15, 1) { InitPlayer(player, w.world, 0, test::PlayerDef(), 4, 2, {}); }

  Enemy& AddPlatform(double x, double y, double vx = 0, double vy = 0, int height = 16) {
    stage::CharDef def = test::EnemyDef();
    def.becomesBlock = 1;
    def.flight = 2;
    Enemy& p = list.emplace_back();
    InitEnemy(p, w.world, static_cast<int32_t>(list.size()), def, 0, 0, nullptr);
    p.width = 64;
    p.height = height;
    Place(p, x, y);
    p.vx = vx;
    p.vy = vy;
    platforms.Add(&p);
    platforms.Refresh();
    return p;
  }
  void Place(Character& c, double x, double y) {
    c.x = x;
    c.y = y;
    c.SettleX(w.world);
    c.SettleY(w.world);
    c.SavePosition();
  }
  // One sub-step in the frame's order: the platforms move first, then the
  // body follows the one it rides, moves, and meets blocks and platforms.
  PlatformResult Step(Character& c) {
    for (Enemy& p : list) {
      p.SavePosition();
      p.x += p.vx;
      p.y += p.vy;
      p.SettleX(w.world);
      p.SettleY(w.world);
    }
    platforms.Refresh();
    c.ClearBlocked();
    c.SavePosition();
    if (c.riding) FollowRidden(c, platforms);
    c.MoveX(w.world);
    BlockPassX(c, w.world);
    ApplyGravity(c, w.world.units);
    c.MoveY(w.world);
    BlockPassY(c, w.world);
    return PlatformCollision(c, w.world, platforms);
  }
  // Drops the player onto `p` from 40 pixels above; true when it rides it.
  bool LandOn(const Enemy& p) {
    player.riding = 0;
    player.vy = 0;
    Place(player, p.x + 24, p.y - 64);
    for (int i = 0; i < 60 && !player.riding; ++i) {
      player.vx = 0;
      Step(player);
    }
    return player.riding && player.ridingId == p.id;
  }

  ObjectWorld w;
  Player player;
  std::list<Enemy> list;
  PlatformSet platforms;
};

TEST_F(Platforms, ABodyFallingFastOntoAPlatformLandsOnItsTopAndRides) {
  const Enemy& p = AddPlatform(w.ColX(3), w.RowY(8));
  ASSERT_TRUE(LandOn(p));
  EXPECT_EQ(player.bottom, p.y - 1);
  EXPECT_EQ(player.vy, 0);
  EXPECT_EQ(player.airborne, 0);
  EXPECT_EQ(player.rideX, p.x);
  EXPECT_EQ(player.rideY, p.y);
}

// A rider standing still is carried by exactly the platform's displacement,
// whichever way the platform moves, and keeps riding.
TEST_F(Platforms, ARiderMovesWithItsPlatform) {
  struct Case {
    double vx, vy;
  };
  for (const Case k : {Case{1.5, 0}, Case{-1.5, 0}, Case{0, -1.5}, Case{0, 1.5}}) {
    SCOPED_TRACE(testing::Message() << "vx " << k.vx << " vy " << k.vy);
    list.clear();
    platforms.Clear();
    Enemy& p = AddPlatform(w.ColX(10), w.RowY(8));
    ASSERT_TRUE(LandOn(p));
    p.vx = k.vx;
    p.vy = k.vy;
    const double dx = player.x - p.x, dy = player.y - p.y;
    for (int i = 0; i < 20; ++i) {
      player.vx = 0;
      ASSERT_EQ(Step(player), PlatformResult::kNone);
    }
    EXPECT_NEAR(player.x - p.x, dx, 1e-9);
    EXPECT_NEAR(player.y - p.y, dy, 1e-9);
    EXPECT_EQ(player.riding, 1);
  }
}

// The upper half of the body already overlaps the platform: only a fall
// faster than 2 pixels per frame counts as a landing; slower, the platform
// touches the body's side.
TEST_F(Platforms, OnlyAFastFallIntoTheUpperHalfIsALanding) {
  struct Case {
    double vy;
    int riding, blockedRight;
  };
  for (const Case k : {Case{1.5, 0, 1}, Case{2.0, 0, 1}, Case{2.5, 1, 0}, Case{5.0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "vy " << k.vy);
    list.clear();
    platforms.Clear();
    const Enemy& p = AddPlatform(w.ColX(10), w.RowY(8));
    player.riding = 0;
    player.ClearBlocked();
    Place(player, p.x + 8, p.y - k.vy - 10);
    player.y += k.vy;  // the fall of this sub-step, 10 pixels deep into it
    player.SettleY(w.world);
    player.vx = 0;
    player.vy = k.vy;
    EXPECT_EQ(PlatformCollision(player, w.world, platforms), PlatformResult::kNone);
    EXPECT_EQ(player.riding, k.riding);
    EXPECT_EQ(player.blockedRight, k.blockedRight);
    if (k.riding) EXPECT_EQ(player.bottom, p.y - 1);
    else EXPECT_EQ(player.right, p.x - 1.5);
  }
}

// A flying body that blocks destroy is crushed by any platform it touches;
// one that blocks stop is set back; one that passes through is left alone.
TEST_F(Platforms, AFlyingBodyTouchingAPlatformByItsBlockMode) {
  struct Case {
    BlockMode blockMode;
    PlatformResult result;
    double right;  // after the collision
  };
  const Enemy& p = AddPlatform(w.ColX(10), w.RowY(8));
  for (const Case k : {Case{BlockMode::kPasses, PlatformResult::kNone, p.x + 3},
                       Case{BlockMode::kStopped, PlatformResult::kNone, p.x - 1},
                       Case{BlockMode::kDestroyed, PlatformResult::kCrushed, p.x + 3}}) {
    SCOPED_TRACE(testing::Message() << "blockMode " << static_cast<int>(k.blockMode));
    player.flying = 1;
    player.blockMode = k.blockMode;
    player.ClearBlocked();
    player.vx = 2;
    Place(player, p.x + 3 - (player.width - 1), p.y - 4);
    EXPECT_EQ(PlatformCollision(player, w.world, platforms), k.result);
    EXPECT_EQ(player.right, k.right);
  }
}

// A flying body that blocks stop is not pulled by a platform moving away from
// it: the refused horizontal push is looked at again vertically.
TEST_F(Platforms, AFlyingBodyIsNotDraggedByAPlatformMovingAway) {
  const Enemy& p = AddPlatform(w.ColX(10), w.RowY(8), -1.0);
  player.flying = 1;
  player.blockMode = BlockMode::kStopped;
  player.vx = 0;
  Place(player, p.right - 2, p.y + 2);  // two pixels into its right end
  const double x = player.x;
  EXPECT_EQ(PlatformCollision(player, w.world, platforms), PlatformResult::kNone);
  EXPECT_EQ(player.x, x);
  EXPECT_EQ(player.blockedLeft, 0);
  EXPECT_EQ(player.platformPushed, 0);
  EXPECT_EQ(player.blockedUp, 1);
  EXPECT_EQ(player.y, p.bottom + 1);
}

// Two platforms taller than the body close in from left and right: the right
// one pushes the body until the left one reaches it too, and in that sub-step
// both hold its corners: it is crushed.
TEST_F(Platforms, ABodyBetweenTwoPlatformsClosingInIsCrushed) {
  w.Floor(9);
  const double floorY = w.RowY(9) - 32;
  const Enemy& left = AddPlatform(w.ColX(4) - 64, floorY, 1.0, 0, 32);
  const Enemy& right = AddPlatform(w.ColX(6), floorY, -1.0, 0, 32);
  Place(player, w.ColX(5), w.RowY(9) - player.height);
  PlatformResult result = PlatformResult::kNone;
  for (int i = 0; i < 80 && result == PlatformResult::kNone; ++i) {
    player.vx = 0;
    result = Step(player);
  }
  EXPECT_EQ(result, PlatformResult::kCrushed);
  EXPECT_EQ(player.platformPushed, 1);
  EXPECT_LT(right.x - left.right, player.width + 2);
}

// A platform that pushed a walking body to the right and then moves back
// leaves the body where the push ended.
TEST_F(Platforms, APlatformMovingAwayDoesNotDragAWalkingBody) {
  w.Floor(9);
  Enemy& p = AddPlatform(w.ColX(4) - 64, w.RowY(9) - 16, 1.0);
  Place(player, w.ColX(4) + 8, w.RowY(9) - player.height);
  for (int i = 0; i < 30; ++i) {
    player.vx = 0;
    Step(player);
  }
  EXPECT_EQ(player.platformPushed, 1);
  // Set back to 1.5 pixels past the platform whenever the platform reaches it.
  EXPECT_GT(player.x, p.right);
  EXPECT_LE(player.x, p.right + 1.5);
  const double pushedTo = player.x;
  p.vx = -1.0;
  for (int i = 0; i < 30; ++i) {
    player.vx = 0;
    EXPECT_EQ(Step(player), PlatformResult::kNone);
  }
  EXPECT_EQ(player.x, pushedTo);
}

// A rider whose platform is defeated under it stops riding and falls.
TEST_F(Platforms, ARiderLeavesRidingWhenItsPlatformIsGone) {
  Enemy& p = AddPlatform(w.ColX(10), w.RowY(8));
  ASSERT_TRUE(LandOn(p));
  const double y = player.y;
  p.dead = 1;
  for (int i = 0; i < 5; ++i) {
    player.vx = 0;
    Step(player);
  }
  EXPECT_EQ(player.riding, 0);
  EXPECT_GT(player.vy, 0);
  EXPECT_GT(player.y, y);
}

// A walking enemy that a platform pushed turns back, carried by the
// displacement of the platform it rides, and forgets the push.
TEST_F(Platforms, APushedWalkingEnemyTurnsBack) {
  const Enemy& p = AddPlatform(w.ColX(10), w.RowY(8));
  Enemy e;
  InitEnemy(e, w.world, 99, test::EnemyDef(), 11, 7, nullptr);
  e.facing = 1;
  e.platformPushed = 1;
  e.riding = 1;
  e.ridingId = p.id;
  e.rideX = p.x - 0.75;
  WalkAndTurn(e, w.world, platforms, 2.0, true);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.vx, -2.0 + 0.75);
  EXPECT_EQ(e.platformPushed, 0);
}

// A body that touches no platform is left alone, even pressed from above and
// below by blocks: that crush is the squash rule's, which restores the body.
TEST_F(Platforms, ABodyTouchingNoPlatformIsLeftAlone) {
  AddPlatform(w.ColX(20), w.RowY(2));
  Place(player, w.ColX(4), w.RowY(8));
  const double x = player.x, y = player.y;
  EXPECT_EQ(PlatformCollision(player, w.world, platforms), PlatformResult::kNone);
  EXPECT_EQ(player.x, x);
  EXPECT_EQ(player.y, y);
  player.blockedUp = player.blockedDown = 1;
  EXPECT_EQ(PlatformCollision(player, w.world, platforms), PlatformResult::kNone);
}

}  // namespace
}  // namespace vh::objects
