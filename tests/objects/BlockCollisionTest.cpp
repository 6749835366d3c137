/*
 * Exercises the block-collision passes on a 32 x 15 stage whose row 12 is solid floor. The cases
 * are landing, walls, ceilings, deadly and faction-ignoring blocks, switched blocks, flight types,
 * giant probes, ledge grace and repushes. The fixture's Step replays one sub-step in a fixed
 * order: clear the blocked flags, move and resolve on x, apply gravity, move and resolve on y. It
 * stops early when the body dies. The last two tests check the block map alone: reads outside its
 * cells, and the class it keeps for each cell.
 */
#include <gtest/gtest.h>

#include "ObjectWorld.h"
#include "objects/BlockCollision.h"
#include "objects/Construction.h"
#include "objects/Physics.h"

namespace vh::objects {
namespace {

using test::ObjectWorld;

class BlockCollision : public testing::Test {
 protected:
  BlockCollision() {
    w.Floor(12);
    InitPlayer(player, w.world, 0, test::PlayerDef(), 4, 11, {});
  }
  // The moves and block passes of one sub-step; dies when the body died.
  PushResult Step(Character& c) {
    // Clearing first means the blocked flags a test reads after Step come only from this
    // sub-step's passes.
    c.ClearBlocked();
    c.MoveX(w.world);
    if (BlockPassX(c, w.world) == PushResult::kDies) return PushResult::kDies;
    ApplyGravity(c, w.world.units);
    // Falling out of the map on the vertical move is reported as a death, the same as a deadly
    // block.
    if (c.MoveY(w.world) == MoveResult::kFellOut) return PushResult::kDies;
    return BlockPassY(c, w.world);
  }
  // Discards the results; tests use it to let a body come to rest before the part they measure.
  void Settle(Character& c, int subSteps) {
    for (int i = 0; i < subSteps; ++i) Step(c);
  }
  Enemy MakeEnemy(stage::CharDef def, int col, int row) {
    Enemy e;
    InitEnemy(e, w.world, 1, def, col, row, nullptr);
    return e;
  }
  ObjectWorld w;
  Player player;
};

// A standing body sinks by gravity until its bottom pixel enters the floor
// cell, and is set back: the landing sub-steps are those that see the floor.
TEST_F(BlockCollision, LandingPutsTheBottomPixelJustAboveTheFloor) {
  int landings = 0;
  for (int i = 0; i < 200; ++i) {
    Step(player);
    if (player.blockedDown) {
      ++landings;
      // The floor is stage row 12, so RowY(12) is (12 + 10) * 32 = 704 and the bottom pixel must
      // be 703.
      EXPECT_EQ(Trunc(player.bottom), w.RowY(12) - 1);
      EXPECT_EQ(player.standingOn, w.Cell(4, 12));
      EXPECT_EQ(player.vy, 0);
    }
  }
  EXPECT_GT(landings, 3);
  EXPECT_EQ(player.airborne, 0);
  EXPECT_EQ(player.jumping, 0);
}

TEST_F(BlockCollision, WalkingIntoAWallStopsOnePixelBeforeIt) {
  // The wall is at stage column 8 on the player's row 11; the player starts at column 4.
  w.Solid(8, 11);
  Settle(player, 30);
  // Some inertia is given so the test can check that hitting the wall zeroes it.
  player.inertiaVx = 0.5;
  for (int i = 0; i < 200 && !player.blockedRight; ++i) {
    player.vx = 6;
    Step(player);
  }
  EXPECT_EQ(player.blockedRight, 1);
  // ColX(8) is (8 + 16) * 32 = 768, so the right pixel stops at 767.
  EXPECT_EQ(Trunc(player.right), w.ColX(8) - 1);
  EXPECT_EQ(player.inertiaVx, 0);
}

TEST_F(BlockCollision, AHeadOnACeilingStopsAtTheNextCellBoundary) {
  w.Solid(4, 9);
  Settle(player, 30);
  player.vy = -6;
  for (int i = 0; i < 40 && !player.blockedUp; ++i) {
    const double vy = player.vy;
    Step(player);
    // Restoring vy after each unblocked sub-step keeps gravity from ending the rise before the
    // head reaches the ceiling; only the blocked sub-step keeps its zeroed speed.
    player.vy = player.blockedUp ? player.vy : vy;
  }
  EXPECT_EQ(player.blockedUp, 1);
  // The ceiling block is row 9, so the head stops at the top of row 10: (10 + 10) * 32 = 640.
  EXPECT_EQ(Trunc(player.y), w.RowY(10));
  EXPECT_EQ(player.ceilingHit, 1);
  EXPECT_EQ(player.vy, 0);
}

TEST_F(BlockCollision, DeadlyFloorKillsThePlayerButCarriesAnEnemy) {
  w.Solid(4, 12, kDeadly);
  PushResult result = PushResult::kHeld;
  // Steps until the first result other than held, for at most 40 sub-steps.
  for (int i = 0; i < 40 && result == PushResult::kHeld; ++i) result = Step(player);
  EXPECT_EQ(result, PushResult::kDies);

  w.Solid(10, 12, kDeadly);
  Enemy e = MakeEnemy(test::EnemyDef(), 10, 11);
  // The enemy on the same kind of deadly floor is held on every sub-step and comes to rest on it.
  for (int i = 0; i < 40; ++i) ASSERT_EQ(Step(e), PushResult::kHeld);
  EXPECT_EQ(Trunc(e.bottom), w.RowY(12) - 1);
  EXPECT_EQ(e.airborne, 0);
}

TEST_F(BlockCollision, ABlockIgnoringAFactionIsEmptyForItOnly) {
  stage::BlockDef ignoring = w.Block(4, 12);
  ignoring.ignoreFaction = 0;
  // Cell (4, 12) under the player now ignores faction 0, the player's own.
  w.SetBlock(4, 12, ignoring);
  stage::BlockDef below = w.Block(5, 12);
  below.graphic = 1;
  // A solid floor record is copied one row lower, so the player has something to land on after
  // passing through.
  w.SetBlock(4, 13, below);
  Settle(player, 200);
  // RowY(13) - 1 = 735: the player fell through row 12 and stands on row 13.
  EXPECT_EQ(Trunc(player.bottom), w.RowY(13) - 1);

  Enemy e = MakeEnemy(test::EnemyDef(), 4, 11);  // faction 1
  Settle(e, 60);
  // The faction 1 enemy stands on row 12 in the same column.
  EXPECT_EQ(Trunc(e.bottom), w.RowY(12) - 1);
  EXPECT_EQ(e.airborne, 0);
}

TEST_F(BlockCollision, ABlockWithAnAppearanceFlagIsSolidOnlyWhileItIsOn) {
  stage::BlockDef b = w.Block(4, 12);
  b.appearFlag = 3;
  BlockMap::SetAppearMask(b, BlockMap::MaskOfFlag(3));
  // Flag 3 gives mask 4, the third bit, so flags are counted from one.
  EXPECT_EQ(BlockMap::AppearMask(b), 4u);
  w.SetBlock(4, 12, b);
  EXPECT_EQ(w.world.BlockClassAt(w.Cell(4, 12), 0), kPassable);
  w.world.activeFlagMask = 4;
  EXPECT_EQ(w.world.BlockClassAt(w.Cell(4, 12), 0), kSolid);
  // 0xFFFFFFFB has every bit set except that one, so the block counts as off again.
  w.world.activeFlagMask = 0xFFFFFFFBu;
  EXPECT_EQ(w.world.BlockClassAt(w.Cell(4, 12), 0), kPassable);
}

TEST_F(BlockCollision, FlightTypesDecideWhatBlocksDoToAnEnemy) {
  stage::CharDef def = test::EnemyDef();
  def.flight = 3;  // destroyed by blocks
  Enemy destroyed = MakeEnemy(def, 4, 11);
  destroyed.vy = 1;
  // Moving down into the floor at once, it dies on the first sub-step.
  EXPECT_EQ(Step(destroyed), PushResult::kDies);

  def.flight = 1;  // passes through
  Enemy ghost = MakeEnemy(def, 4, 11);
  ghost.vy = 3;
  for (int i = 0; i < 30; ++i) ASSERT_EQ(Step(ghost), PushResult::kHeld);
  // Its top has passed below the floor row's top, so the floor never stopped it.
  EXPECT_GT(ghost.y, w.RowY(12));
  EXPECT_EQ(ghost.blockedDown, 0);
}

TEST_F(BlockCollision, AGiantProbesEnoughPointsToFindANarrowBlock) {
  stage::CharDef def = test::EnemyDef();
  def.giantScale = 3;
  Enemy giant = MakeEnemy(def, 10, 11);
  Settle(giant, 30);
  ASSERT_EQ(giant.height, 90);
  // One block at mid height, right of the body: a two-point probe would miss it.
  const int col = (Trunc(giant.right) >> 5) + 1 - 16;
  w.Solid(col, 10);
  for (int i = 0; i < 200 && !giant.blockedRight; ++i) {
    giant.vx = 3;
    Step(giant);
  }
  EXPECT_EQ(giant.blockedRight, 1);
  EXPECT_EQ(Trunc(giant.right), w.ColX(col) - 1);
}

TEST_F(BlockCollision, WalkingOffALedgeStaysGroundedForSixFrames) {
  for (int i = 0; i < 200 && !player.blockedDown; ++i) Step(player);
  ASSERT_EQ(player.blockedDown, 1);
  // Clears the floor from column 5 to the stage's right edge, leaving column 4.
  for (int c = 5; c < 32; ++c) w.SetBlock(c, 12, stage::BlockDef{});
  player.x = w.ColX(5);
  // Moving x directly leaves right stale, so ClampX is called to refresh it along with the clamp.
  player.ClampX(w.world, kClampStage);
  int groundedSubSteps = 0;
  while (player.airborne == 0 && groundedSubSteps < 1000) {
    Step(player);
    ++groundedSubSteps;
  }
  // The grace lasts six frames of sub-steps; at the default level 10 that is 60 sub-steps.
  EXPECT_EQ(groundedSubSteps, 6 * w.world.units.n);
  EXPECT_EQ(player.jumpRearmed, 1);
}

TEST_F(BlockCollision, ARepushTriesTheRightSideFirst) {
  Settle(player, 30);
  w.Solid(4, 11);
  // The 16-pixel body lies wholly inside the 32-pixel block, so it could leave either way. The
  // right side is tried first, so the body is pushed out to the left with its right edge blocked.
  player.x = w.ColX(4) + 4;
  player.ClampX(w.world, kClampStage);
  player.ClearBlocked();
  EXPECT_EQ(RepushX(player, w.world), PushResult::kHeld);
  EXPECT_EQ(player.blockedRight, 1);
  EXPECT_EQ(player.blockedLeft, 0);
  EXPECT_EQ(player.right, w.ColX(4) - 1);
}

// The passes note the edges they found open; a repush skips only a body that
// still stands where they were noted, so one moved into a wall is pushed out.
TEST_F(BlockCollision, ARepushWithOpenEdgesStillPushesABodyThatMovedIntoAWall) {
  Settle(player, 30);
  w.Solid(6, 11);
  player.ClearBlocked();
  OpenEdges open;
  EXPECT_EQ(BlockPassX(player, w.world, open), PushResult::kHeld);
  EXPECT_EQ(BlockPassY(player, w.world, open), PushResult::kHeld);
  // Block (6, 11) is two columns away and out of reach, so both passes note their edges as open.
  EXPECT_TRUE(open.sidesOpen);
  // The body is moved into the wall only after the edges were noted.
  player.x = w.ColX(6) + 4;
  player.ClampX(w.world, kClampStage);
  EXPECT_EQ(RepushX(player, w.world, open), PushResult::kHeld);
  EXPECT_EQ(player.blockedRight, 1);
  EXPECT_EQ(player.right, w.ColX(6) - 1);
}

// A pass whose probes read a cell outside the map notes no open edges, so
// the repush reads it again and every use of the fall-back is counted.
TEST_F(BlockCollision, APassThatReadOutsideTheMapIsRepeatedByTheRepush) {
  // Under kCount, reads outside the map fall back and are tallied, so the test can compare the
  // tallies before and after.
  w.world.fallbacks = base::RangeFallbacks(base::RangeFallbacks::Policy::kCount);
  player.y = -8;
  // y was set directly, so bottom is kept as y + height - 1 by hand; y = -8 puts the top rows
  // outside the map.
  player.bottom = player.y + player.height - 1;
  player.ClearBlocked();
  OpenEdges open;
  EXPECT_EQ(BlockPassY(player, w.world, open), PushResult::kHeld);
  EXPECT_FALSE(open.rowsOpen);
  const std::size_t noted = w.world.fallbacks.Count();
  EXPECT_GT(noted, 0u);
  EXPECT_EQ(RepushY(player, w.world, open), PushResult::kHeld);
  EXPECT_GT(w.world.fallbacks.Count(), noted);
}

TEST(BlockMapRange, AnIndexOutsideTheMapReadsCellZero) {
  BlockMap map;
  // 64 x 35 cells with a shift of 6, since 1 << 6 = 64.
  map.Reset(64, 35, 6);
  stage::BlockDef solid{};
  solid.hitType = 2;
  map.Set(0, solid);
  base::RangeFallbacks counted(base::RangeFallbacks::Policy::kCount);
  EXPECT_EQ(map.ClassAt(-5, 3, 0, counted), kSolid);
  EXPECT_EQ(map.ClassAt(64 * 35, 3, 0, counted), kSolid);
  // Both -5 and 64 * 35, one past the last cell, fall back to cell 0, which was made solid, and
  // each read is counted.
  EXPECT_EQ(counted.Count(), 2u);
}

// The class the map keeps for each cell answers as the record itself does, for
// every kind of block, faction and switch state.
TEST(BlockMapClasses, TheKeptClassIsTheClassOfTheRecord) {
  struct Kind {
    int8_t hitType, ignoreFaction;
    uint32_t mask;
  };
  // Each entry is {hitType, ignoreFaction, appear mask}. Together they cover hit types 0, 1, 2 and
  // 5, no faction and several ignored factions, and blocks with and without mask 4.
  const Kind kinds[] = {{0, 0, 0},  {1, 0, 0},  {2, 0, 0}, {2, -1, 0}, {1, 3, 0},
                        {2, 7, 0},  {5, 1, 0},  {2, 1, 4}, {1, -1, 4}, {0, 0, 4}};
  BlockMap map;
  map.Reset(16, 1, 4);
  base::RangeFallbacks fallbacks(base::RangeFallbacks::Policy::kAbort);
  int index = 0;
  for (const Kind& k : kinds) {
    stage::BlockDef b{};
    b.graphic = 1;
    b.hitType = k.hitType;
    b.ignoreFaction = k.ignoreFaction;
    BlockMap::SetAppearMask(b, k.mask);
    map.Set(index, b);
    // Each cell is checked for factions -1, 0, 1, 3 and 7, with the active mask at zero, at 4, and
    // with every other bit set.
    for (const int faction : {-1, 0, 1, 3, 7})
      for (const uint32_t flags : {0u, 4u, 0xFFFFFFFBu})
        EXPECT_EQ(map.ClassAt(index, faction, flags, fallbacks), BlockMap::ClassOf(b, faction, flags))
            << "cell " << index << " faction " << faction << " flags " << flags;
    ++index;
  }
}

}  // namespace
}  // namespace vh::objects
