#include <gtest/gtest.h>

#include <stdexcept>

#include "TestStage.h"

namespace vh::game {
namespace {

using test::Play;
using test::Rows;
using test::TestStage;

// 'B' a platform character, 'F' a flying character, 'H' a character shown
// only under switch flag 1 (off at the start), 'S' a platform moving right.
TestStage PlatformStage() {
  TestStage t;
  t.Legend('B', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.becomesBlock = 1;
    d.flight = 1;
    m.Characters().Set(i, d);
  });
  t.Legend('F', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.flight = 2;
    m.Characters().Set(i, d);
  });
  t.Legend('H', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.appearFlag = 1;
    m.Characters().Set(i, d);
  });
  t.Legend('S', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.becomesBlock = 1;
    d.flight = 1;
    d.moveType = 2;
    d.speed = 2;
    d.facing = 1;
    m.Characters().Set(i, d);
  });
  return t;
}

const objects::Enemy& CharacterAt(const PlaySession& s, int stageCol, int stageRow) {
  for (const objects::Enemy& e : s.State().population.Characters())
    if (static_cast<int>(e.x) / 32 == stageCol + 16 && static_cast<int>(e.y) / 32 == stageRow + 10)
      return e;
  throw std::runtime_error("no character there");
}

// Set-up: a walking, present non-platform right above a platform rides it.
TEST(PlatformRiding, SetUpPutsRidersOnThePlatformsRightBelowThem) {
  struct Case {
    const char* upper;
    int rides;
  };
  for (const Case k : {Case{"E", 1}, Case{"F", 0}, Case{"B", 0}, Case{"H", 0}}) {
    SCOPED_TRACE(k.upper);
    TestStage t = PlatformStage();
    Play play(t.Build(Rows({"", "", "", "", "", "", "", "", "", "", "",
                            std::string("..P..") + k.upper, "..B..B"})));
    const PlaySession& s = play.session;
    const objects::Enemy& platform = CharacterAt(s, 5, 12);
    const objects::Enemy& upper = CharacterAt(s, 5, 11);
    EXPECT_EQ(upper.riding, k.rides);
    if (k.rides) {
      EXPECT_EQ(upper.ridingId, platform.id);
      EXPECT_EQ(upper.rideX, platform.x);
      EXPECT_EQ(upper.rideY, platform.y);
    }
    EXPECT_EQ(s.State().player.riding, 1);
    EXPECT_EQ(s.State().player.ridingId, CharacterAt(s, 2, 12).id);
  }
}

// In play a rider stands on its platform while it moves: the player keeps
// its place on it, frame after frame.
TEST(PlatformRiding, ThePlayerIsCarriedByTheMovingPlatform) {
  TestStage t = PlatformStage();
  Play play(t.Build(Rows({"", "", "", "", "", "", "", "", "", "", "", "..P", "..S"})));
  const PlaySession& s = play.session;
  const objects::Enemy& platform = CharacterAt(s, 2, 12);
  const double startX = platform.x;
  const double offset = s.State().player.x - platform.x;
  play.Frames(40);
  EXPECT_GT(platform.x, startX + 60);
  EXPECT_NEAR(s.State().player.x - platform.x, offset, 1e-6);
  EXPECT_EQ(s.State().player.riding, 1);
  EXPECT_EQ(s.State().player.bottom, platform.y - 1);
}

}  // namespace
}  // namespace vh::game
