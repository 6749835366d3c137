/*
 * Checks what PlaySession::SetStage builds from a stage. It covers the player's start, camera
 * limits from the scroll settings, block appearance masks, cloned characters, carried items and
 * the clear total, the side lists, the snapshot used by a retry, and how damaged settings, sides
 * and body sizes are kept in range. Each test builds a stage from text rows through TestStage,
 * whose legends turn characters into cell contents. The test then plays it through Play or drives
 * a PlaySession directly.
 */
#include <gtest/gtest.h>

#include "TestStage.h"

namespace vh::game {
namespace {

using test::Play;
using test::Rows;
using test::TestStage;

TEST(SetStage, WithoutAPlayerStartThePlayerBeginsAtCellZero) {
  TestStage t;
  Play play(t.Build(Rows({})));
  const objects::Player& p = play.session.State().player;
  // With no 'P', the start is cell (16, 10) in 32-pixel cells plus 8 pixels on each axis and half
  // a pixel on x. That gives x = 520.5 and y = 328.
  EXPECT_DOUBLE_EQ(p.x, 16 * 32 + 8 + 0.5);
  EXPECT_DOUBLE_EQ(p.y, 10 * 32 + 8);
  EXPECT_EQ(p.id, 0);
}

TEST(SetStage, CameraLimitsComeFromTheScrollSettings) {
  struct Case { int minX, maxX, minY, maxY; int expectMinX, expectMaxX, expectMinY, expectMaxY; };
  const Case cases[] = {
      {-1, -1, -1, -1, 16 * 32, 48 * 32, 320, 25 * 32},
      {2, 5, 1, 3, 18 * 32, 41 * 32, 11 * 32, 28 * 32},
      {30, 2, 20, 0, 46 * 32, 46 * 32, 30 * 32, 30 * 32},  // maxima below minima are raised
  };
  for (const Case& c : cases) {
    TestStage t;
    t.Settings([&](stage::StageSettings& s) {
      s.scrollMinX = c.minX;
      s.scrollMaxX = c.maxX;
      s.scrollMinY = c.minY;
      s.scrollMaxY = c.maxY;
    });
    Play play(t.Build(Rows({"", "", "P"})));
    const objects::World& w = play.session.State().world;
    SCOPED_TRACE(c.minX);
    EXPECT_EQ(w.cameraX.minimum, c.expectMinX);
    EXPECT_EQ(w.cameraX.maximum, c.expectMaxX);
    EXPECT_EQ(w.cameraY.minimum, c.expectMinY);
    EXPECT_EQ(w.cameraY.maximum, c.expectMaxY);
    // The starting camera lies at or above its minima on both axes.
    EXPECT_GE(w.cameraX.pos, w.cameraX.minimum);
    EXPECT_GE(w.cameraY.pos, w.cameraY.minimum);
  }
}

TEST(SetStage, TheCameraCentresOnThePlayerWithinItsLimits) {
  TestStage t;
  std::string row(64, ' ');
  row[40] = 'P';
  // The rows are 64 wide so the camera can scroll on x, but 15 rows give only one screen of
  // height.
  Play play(t.Build({"", "", "", "", "", "", "", "", "", "", "", "", "", row, std::string(64, '#')}));
  const objects::Player& p = play.session.State().player;
  const objects::World& w = play.session.State().world;
  // Centring puts the player's middle 320 pixels right of the camera's left edge.
  EXPECT_DOUBLE_EQ(w.cameraX.pos, p.x + p.width / 2 - 320);
  EXPECT_DOUBLE_EQ(w.cameraY.pos, 320);  // one screen high: at its minimum
}

TEST(SetStage, BlocksTakeTheirAppearanceMask) {
  TestStage t;
  t.Legend('3', [](stage::StageMap& m, int i) {
    m.Block(i) = test::Block();
    m.Block(i).appearFlag = 3;
  });
  Play play(t.Build(Rows({"#3"})));
  const objects::World& w = play.session.State().world;
  const objects::BlockMap& map = w.blocks;
  EXPECT_EQ(objects::BlockMap::AppearMask(map.At(map.IndexOf(16, 10), w.fallbacks)), 0u);
  // The 'ー#' block gives mask 0, while appearFlag 3 gives mask 4.
  EXPECT_EQ(objects::BlockMap::AppearMask(map.At(map.IndexOf(17, 10), w.fallbacks)), 4u);
}

TEST(SetStage, ClonesMakeCountPlusOneCharactersWithRisingIds) {
  for (int clones : {-1, 0, 20}) {
    TestStage t;
    t.Legend('C', [clones](stage::StageMap& m, int i) {
      stage::CharDef d = test::EnemyDef();
      d.cloneCount = static_cast<int8_t>(clones);
      m.Characters().Set(i, d);
    });
    Play play(t.Build(Rows({"P", "", "  C E"})));
    const auto& chars = play.session.State().population.Characters();
    // Each C yields cloneCount + 1 characters and the E adds one. So -1 leaves 1 character, 0
    // leaves 2 and 20 leaves 22, with ids counting up from 1 in list order.
    ASSERT_EQ(chars.size(), static_cast<std::size_t>(clones + 1 + 1));
    int id = 1;
    for (const objects::Enemy& e : chars) EXPECT_EQ(e.id, id++);
  }
}

TEST(SetStage, ItemsInACharactersCellAreCarriedAndAllCountForTheClearRate) {
  TestStage t;
  t.Legend('i', [](stage::StageMap& m, int i) {
    stage::ItemDef d = test::ItemDef();
    d.score = 1;
    m.Items().Set(i, d, {});
  });
  t.Legend('c', [](stage::StageMap& m, int i) {
    stage::ItemDef d = test::ItemDef();
    d.score = 1;
    m.Items().Set(i, d, {});
    m.Characters().Set(i, test::EnemyDef());
  });
  // Two items lie free and one is carried by the character in the 'c' cell. All three count toward
  // clearItemsTotal.
  Play play(t.Build(Rows({"P", "", " i c i"})));
  EXPECT_EQ(play.session.State().items.size(), 2u);
  ASSERT_EQ(play.session.State().population.Characters().size(), 1u);
  EXPECT_NE(play.session.State().population.Characters().front().CarriedItem(), nullptr);
  EXPECT_EQ(play.session.State().clearItemsTotal, 3);
  EXPECT_EQ(play.session.State().clearItemsTaken, 0);
}

TEST(SetStage, FactionListsHoldThePlayerThenTheCharactersInListOrder) {
  TestStage t;
  t.Legend('F', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.faction = 0;
    m.Characters().Set(i, d);
  });
  Play play(t.Build(Rows({"P E F E"})));
  const auto& lists = play.session.State().population.BySide();
  ASSERT_EQ(lists[0].size(), 2u);
  EXPECT_EQ(lists[0][0], &play.session.State().player);
  ASSERT_EQ(lists[1].size(), 2u);
  // F has faction 0, so it joins the player in list 0. The two Es fill list 1 with ids 1 and 3,
  // since F took id 2.
  EXPECT_EQ(lists[1][0]->id, 1);
  EXPECT_EQ(lists[1][1]->id, 3);
}

TEST(SetStage, TheStageStartRecordsLivesAndScoreForTheRetry) {
  TestStage t;
  Play play(t.Build(Rows({"P"})));
  play.progress.lives = 5;
  play.progress.score = 70;
  // Calling SetStage again snapshots lives 5 and score 70. RetryFromPause restores that snapshot,
  // not the later 9 and 300.
  play.session.SetStage(t.stage);
  play.progress.lives = 9;
  play.progress.score = 300;
  play.session.RetryFromPause();
  EXPECT_EQ(play.progress.lives, 5);
  EXPECT_EQ(play.progress.score, 70);
}

}  // namespace
}  // namespace vh::game

namespace vh::game {
namespace {

TEST(SetStage, DamagedSettingsStayInRange) {
  test::TestStage t;
  t.Settings([](stage::StageSettings& s) {
    s.scrollMinX = -369098728;
    s.scrollMaxX = 2000000000;
    s.scrollMinY = 2000000000;
    s.scrollMaxY = -2000000000;
    // Written as -2147483647 - 1 because 2147483648 does not fit in an int, so a negated literal
    // of it would not have type int.
    s.timeLimit = -2147483647 - 1;
  });
  std::vector<std::string> rows(15);
  rows[13] = "  P";
  rows[14] = std::string(32, '#');
  test::Play play(t.Build(rows));
  // The negative time limit becomes no time left at all.
  EXPECT_EQ(play.session.State().timeLeft, 0);
  play.Frames(61, input::kRight);
  EXPECT_EQ(play.session.State().player.dead, 1);  // no time: the first second ends the life
  // Even with scroll limits near the int range, the camera's y stays within 2^24 pixels.
  EXPECT_LE(std::abs(play.session.State().world.cameraY.pos), 1 << 24);
}

}  // namespace
}  // namespace vh::game

namespace vh::game {
namespace {

// Damaged data: a side beyond the eight lists and a body larger than the
// stage. Both take the counted element-0 answer instead of reading outside
// memory.
TEST(SetStage, OutOfRangeSidesAndBodiesReadElementZeroAndAreCounted) {
  test::TestStage t;
  t.Legend('P', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::PlayerDef();
    // A giant scale of 100 makes the player's body larger than the stage.
    d.giantScale = 100;
    m.Characters().Set(i, d);
  });
  t.Legend('F', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.faction = 42;
    m.Characters().Set(i, d);
  });
  std::vector<std::string> rows(15);
  rows[13] = "  P  F";
  rows[14] = std::string(32, '#');
  PlayProgress progress;
  PlaySession session(progress, RunMode{});
  // The kCount policy makes each out-of-range read return element 0 and add to a counter.
  session.SetFallbacks(base::RangeFallbacks(base::RangeFallbacks::Policy::kCount));
  session.SetStage(t.Build(rows));
  // Side 42 is beyond the lists, so it is filed under list 0 with the player.
  EXPECT_EQ(session.State().population.BySide()[0].size(), 2u);  // the player and side 42
  for (int i = 0; i < 30; ++i) session.RunPlayFrame({input::kRight});
  // Walking the oversized body and the out-of-range side for 30 frames counts more than one
  // fallback read.
  EXPECT_GT(session.State().world.fallbacks.Count(), 1u);
}

}  // namespace
}  // namespace vh::game
